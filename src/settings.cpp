#include "settings.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include <unistd.h>

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>

#include "i18n.h"
#include "json_stack.h"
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

// The JSON array that follows `key` in `text` (the first quoted occurrence of the key, then ':'
// and white space), as it is written there; empty when there is none. The array is read by
// RapidJSON, which stops at its end: whatever surrounds it in the file need not be JSON.
std::string scan_array(const std::string& text, const char* key) {
    const std::string quoted = std::string("\"") + key + "\"";
    const std::size_t at = text.find(quoted);
    if (at == std::string::npos) return {};
    std::size_t i = text.find_first_not_of(" \t\r\n", at + quoted.size());
    if (i == std::string::npos || text[i] != ':') return {};
    i = text.find_first_not_of(" \t\r\n", i + 1);
    if (i == std::string::npos || text[i] != '[') return {};
    json_stack::Reader reader;
    rapidjson::BaseReaderHandler<> any;
    rapidjson::StringStream in(text.c_str() + i);
    if (reader.Parse<rapidjson::kParseStopWhenDoneFlag>(in, any).IsError()) return {};
    return text.substr(i, in.Tell());
}

// The strings of a JSON array; false when `json` is no array of strings (a string holding a NUL
// byte, which no pattern can hold, is refused too).
// The strings of the one array the text holds; anything else (a nested value, an object, a
// number) stops the parse.
struct StringList : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, StringList> {
    std::vector<std::string> items;
    int depth = 0;
    bool Default() { return false; }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        if (depth != 1) return false;
        items.emplace_back(s, n);
        return true;
    }
    bool StartArray() { return ++depth == 1; }
    bool EndArray(rapidjson::SizeType) { return --depth == 0; }
};

bool read_list(const std::string& json, std::vector<std::string>& out) {
    json_stack::Reader reader;
    StringList list;
    rapidjson::MemoryStream bytes(json.data(), json.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    try {
        if (reader.Parse<rapidjson::kParseStopWhenDoneFlag>(in, list).IsError()) return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const std::string& item : list.items)
        if (item.find('\0') != std::string::npos) return false;
    out = std::move(list.items);
    return true;
}

// A JSON array of strings, escaped as RapidJSON's writer escapes them (quote, backslash, the short
// escapes, other control characters as \u00XX; every other byte as it is). Written by hand: the
// writer's level stack has the same first-push fault as the parser's.
std::string write_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += '"';
        for (const char ch : items[i]) {
            const unsigned char c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\u%04X", c);
                    out += hex;
                } else {
                    out += ch;
                }
            }
        }
        out += '"';
    }
    out += ']';
    return out;
}

const char* yes_no(bool b) { return b ? "yes" : "no"; }

bool language_is_known(const std::string& code) {
    for (const LanguageInfo& l : I18n::instance().available())
        if (l.code == code) return true;
    return false;
}

using settings::Change;
using settings::Choice;
using settings::Section;
using settings::Spec;
using settings::Type;

constexpr Choice THEMES[] = {{"auto", "Automatic"}, {"light", "Light"}, {"dark", "Dark"}};
constexpr Choice COLOR_MODES[] = {{"category", nullptr}, {"heat", nullptr}, {"growth", nullptr}};
constexpr Choice VIEW_MODES[] = {{"map", nullptr}, {"tree", nullptr}};
constexpr Choice MAP_DEPTHS[] = {{"1", nullptr}, {"2", nullptr}, {"3", nullptr}, {"all", nullptr}};
constexpr Choice SIZE_UNITS[] = {{"binary", "1 KB = 1024 bytes"}, {"si", "1 kB = 1000 bytes"}};
constexpr Choice SIZE_KINDS[] = {{"disk", nullptr}, {"apparent", nullptr}};
constexpr Choice SORT_FIELDS[] = {
    {"name", nullptr}, {"size", nullptr}, {"files", nullptr}, {"created", nullptr}, {"modified", nullptr},
    {"change", nullptr}};

// The file is written in this order; the panel shows its sections in the order of Section and,
// within one, the settings in this order.
const Spec TABLE[] = {
    {.key = "language", .type = Type::Language, .text = &Settings::language, .initial = "auto",
     .section = Section::Language, .change = Change::Language},
    {.key = "theme", .type = Type::Choice, .choices = THEMES, .text = &Settings::theme, .initial = "auto",
     .section = Section::Theme, .change = Change::Theme},
    {.key = "color_mode", .type = Type::Choice, .choices = COLOR_MODES, .text = &Settings::color_mode,
     .initial = "heat"},
    {.key = "view_mode", .type = Type::Choice, .choices = VIEW_MODES, .text = &Settings::view_mode, .initial = "map"},
    {.key = "sort_field", .type = Type::Choice, .choices = SORT_FIELDS, .text = &Settings::sort_field,
     .initial = "size"},
    // Unlike the other flags, a missing or unknown direction reads as descending rather than
    // keeping the current value.
    {.key = "sort_ascending", .type = Type::Flag, .flag = &Settings::sort_ascending, .initial = "no",
     .missing_is_default = true},
    {.key = "dedupe_hard_links", .type = Type::Flag, .flag = &Settings::dedupe_hard_links, .initial = "yes",
     .section = Section::Scan, .label = "Count hard links only once",
     .note = "Files under several names count once — otherwise the total exceeds the space in use.",
     .change = Change::Recount},
    {.key = "one_filesystem", .type = Type::Flag, .flag = &Settings::one_filesystem, .initial = "no",
     .section = Section::Scan, .label = "Stay on one filesystem",
     .note = "Otherwise everything mounted below the chosen folder is included.", .change = Change::Rescan},
    {.key = "keep_history", .type = Type::Flag, .flag = &Settings::keep_history, .initial = "yes",
     .section = Section::Scan, .label = "Keep scan history",
     .note = "Folder sizes of every scan stay on this computer, to show what grew since.", .change = Change::History},
    {.key = "details_panel", .type = Type::Flag, .flag = &Settings::details_panel, .initial = "no"},
    // Any other value is one level, whatever the current one.
    {.key = "map_depth", .type = Type::Choice, .choices = MAP_DEPTHS, .text = &Settings::map_depth, .initial = "1",
     .missing_is_default = true},
    {.key = "size_units", .type = Type::Choice, .choices = SIZE_UNITS, .text = &Settings::size_units,
     .initial = "binary", .missing_is_default = true, .section = Section::Sizes,
     .note = "KB, MB and GB stand for powers of 1024 (as du counts) or of 1000 (SI, as the file manager shows).",
     .change = Change::Units},
    // Any other value is the size on disk, whatever the current one.
    {.key = "size_kind", .type = Type::Choice, .choices = SIZE_KINDS, .text = &Settings::size_kind, .initial = "disk",
     .missing_is_default = true},
    {.key = "exclude_patterns", .type = Type::List, .list = &Settings::exclude_patterns, .initial = "[]",
     .section = Section::Scan, .label = "Exclude patterns",
     .note = "Left out of every scan, as du --exclude does: one pattern a line, such as *.o or node_modules.",
     .change = Change::Rescan},
};

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

std::string SettingsStore::path() const { return config_dir() + "/settings.json"; }

namespace settings {

std::span<const Spec> table() { return TABLE; }

const Spec* find(const char* key) {
    for (const Spec& spec : TABLE)
        if (std::strcmp(spec.key, key) == 0) return &spec;
    return nullptr;
}

const char* section_title(Section section) {
    switch (section) {
    case Section::Theme: return "Theme";
    case Section::Language: return "Language";
    case Section::Sizes: return "Sizes";
    case Section::Scan: return "Scan";
    case Section::None: break;
    }
    return "";
}

const char* section_key(Section section) {
    switch (section) {
    case Section::Theme: return "settings:theme";
    case Section::Language: return "settings:language";
    case Section::Sizes: return "settings:sizes";
    case Section::Scan: return "settings:scan";
    case Section::None: break;
    }
    return "settings";
}

std::string word(const Settings& s, const Spec& spec) {
    if (spec.type == Type::Flag) return yes_no(s.*spec.flag);
    if (spec.type == Type::List) return write_list(s.*spec.list);
    return s.*spec.text;
}

bool take(Settings& s, const Spec& spec, const std::string& value) {
    switch (spec.type) {
    case Type::Flag:
        // "yes" and "no" set the flag; anything else leaves it.
        if (value != "yes" && value != "no") return false;
        s.*spec.flag = value == "yes";
        return true;
    case Type::Choice:
        for (const Choice& c : spec.choices) {
            if (value == c.word) {
                s.*spec.text = value;
                return true;
            }
        }
        return false;
    case Type::Language:
        if (value != "auto" && (value.empty() || !language_is_known(value))) return false;
        s.*spec.text = value;
        return true;
    case Type::List: return read_list(value, s.*spec.list);
    }
    return false;
}

}  // namespace settings

Settings::Settings() {
    for (const Spec& spec : TABLE) settings::take(*this, spec, spec.initial);
}

void SettingsStore::load() {
    // Anything but a regular file of sane size (a FIFO, a link to a device, a huge file) reads as
    // a file without valid keys.
    std::string text;
    if (!read_small_file(path(), SETTINGS_MAX_BYTES, text)) return;
    apply_settings_text(text, m_settings);
}

void apply_settings_text(const std::string& text, Settings& s) {
    for (const Spec& spec : TABLE) {
        const std::string value = spec.type == Type::List ? scan_array(text, spec.key) : scan_value(text, spec.key);
        if (!settings::take(s, spec, value) && spec.missing_is_default)
            settings::take(s, spec, spec.initial);
    }
}

void SettingsStore::save() {
    std::string text = "{\n";
    for (std::size_t i = 0; i < std::size(TABLE); ++i) {
        if (TABLE[i].type == Type::List)
            text += std::string("  \"") + TABLE[i].key + "\": " + settings::word(m_settings, TABLE[i]);
        else
            text += std::string("  \"") + TABLE[i].key + "\": \"" + settings::word(m_settings, TABLE[i]) + "\"";
        text += i + 1 < std::size(TABLE) ? ",\n" : "\n";
    }
    text += "}\n";
    replace_file_atomically(path(), text);
}
