#include "settings.h"

#include <cstdio>
#include <initializer_list>

#include <unistd.h>

#include "i18n.h"
#include "paths.h"

namespace {

constexpr std::size_t SETTINGS_MAX_BYTES = 1 << 20;

// The value of `key` in `text`: the first quoted occurrence of the key, then the next ':', then
// the text between the next two '"'. Empty when any of the four searches fails. This is not a
// JSON parser: escapes are not interpreted and an unquoted value yields whatever quoted text
// follows it, which then fails the field's check.
std::string scan_value(const std::string& text, const char* key) {
    const std::string quoted = std::string("\"") + key + "\"";
    std::size_t at = text.find(quoted);
    if (at == std::string::npos) return {};
    std::size_t colon = text.find(':', at + quoted.size());
    if (colon == std::string::npos) return {};
    std::size_t open = text.find('"', colon + 1);
    if (open == std::string::npos) return {};
    std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) return {};
    return text.substr(open + 1, close - open - 1);
}

bool is_one_of(const std::string& value, std::initializer_list<const char*> accepted) {
    for (const char* a : accepted)
        if (value == a) return true;
    return false;
}

void take_if_accepted(std::string& field, const std::string& value,
                      std::initializer_list<const char*> accepted) {
    if (is_one_of(value, accepted)) field = value;
}

// "yes" and "no" set the flag; anything else leaves it.
void take_flag(bool& field, const std::string& value) {
    if (value == "yes") field = true;
    else if (value == "no") field = false;
}

bool language_is_known(const std::string& code) {
    for (const LanguageInfo& l : I18n::instance().available())
        if (l.code == code) return true;
    return false;
}

const char* yes_no(bool b) { return b ? "yes" : "no"; }


}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

std::string SettingsStore::path() const { return config_dir() + "/settings.json"; }

void SettingsStore::load() {
    // Anything but a regular file of sane size (a FIFO, a link to a device, a huge file) reads as
    // a file without valid keys.
    std::string text;
    if (!read_small_file(path(), SETTINGS_MAX_BYTES, text)) return;
    apply_settings_text(text, m_settings);
}

void apply_settings_text(const std::string& text, Settings& s) {
    const std::string language = scan_value(text, "language");
    if (language == "auto" || (!language.empty() && language_is_known(language))) s.language = language;
    take_if_accepted(s.theme, scan_value(text, "theme"), {"auto", "light", "dark"});
    take_if_accepted(s.color_mode, scan_value(text, "color_mode"), {"category", "heat", "growth"});
    take_if_accepted(s.view_mode, scan_value(text, "view_mode"), {"map", "tree"});
    take_if_accepted(s.sort_field, scan_value(text, "sort_field"),
                     {"name", "size", "files", "created", "modified"});
    // Unlike the other flags, a missing or unknown direction reads as descending rather than
    // keeping the current value.
    s.sort_ascending = scan_value(text, "sort_ascending") == "yes";
    take_flag(s.dedupe_hard_links, scan_value(text, "dedupe_hard_links"));
    take_flag(s.one_filesystem, scan_value(text, "one_filesystem"));
    take_flag(s.keep_history, scan_value(text, "keep_history"));
    take_flag(s.details_panel, scan_value(text, "details_panel"));
    // Any other value is one level, whatever the current one.
    const std::string depth = scan_value(text, "map_depth");
    s.map_depth = is_one_of(depth, {"1", "2", "3", "all"}) ? depth : "1";
}

void SettingsStore::save() {
    const Settings& s = m_settings;
    std::string text;
    text += "{\n";
    text += "  \"language\": \"" + s.language + "\",\n";
    text += "  \"theme\": \"" + s.theme + "\",\n";
    text += "  \"color_mode\": \"" + s.color_mode + "\",\n";
    text += "  \"view_mode\": \"" + s.view_mode + "\",\n";
    text += "  \"sort_field\": \"" + s.sort_field + "\",\n";
    text += std::string("  \"sort_ascending\": \"") + yes_no(s.sort_ascending) + "\",\n";
    text += std::string("  \"dedupe_hard_links\": \"") + yes_no(s.dedupe_hard_links) + "\",\n";
    text += std::string("  \"one_filesystem\": \"") + yes_no(s.one_filesystem) + "\",\n";
    text += std::string("  \"keep_history\": \"") + yes_no(s.keep_history) + "\",\n";
    text += std::string("  \"details_panel\": \"") + yes_no(s.details_panel) + "\",\n";
    text += "  \"map_depth\": \"" + s.map_depth + "\"\n";
    text += "}\n";
    replace_file_atomically(path(), text);
}
