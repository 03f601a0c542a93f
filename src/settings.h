#pragma once
// The user's persistent choices, in settings.json of the configuration folder, and the one table
// that describes each of them (settings::table): its key in the file, its type and allowed values,
// its default, its label and note in the settings panel, and what a change does. The store reads
// and writes, the settings panel paints and lays itself out, its clicks are handled, the screen
// reader names its controls and the tests go through the settings from that table alone.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Settings {
    // Every field starts at its table default (settings::table).
    Settings();
    std::string language;
    std::string theme;
    std::string color_mode;
    std::string view_mode;
    std::string sort_field;
    bool sort_ascending;
    bool dedupe_hard_links;
    bool one_filesystem;
    bool keep_history;    // snapshots of completed scans, for the Growth mode (history.h)
    bool details_panel;   // View › Details panel
    std::string map_depth;   // View › Map depth: "1", "2", "3", "all"
    std::string size_units;  // "binary" (powers of 1024) or "si" (powers of 1000): fmt::units
    std::string size_kind;   // View › Sizes: "disk" (space on disk) or "apparent" (bytes in the files)
    std::vector<std::string> exclude_patterns;   // left out of every scan (exclude_patterns.h)
};

namespace settings {

enum class Type : std::int32_t {
    Choice = 0,     // one word of `choices`
    Flag = 1,       // "yes" or "no"
    Language = 2,   // "auto" or the code of a language the program has (I18n::available)
    List = 3,       // a JSON array of strings (in the file an array, not a quoted word)
};

// Where the settings panel shows a setting, in this order; None: kept in the file only (the
// menus and the views change it).
enum class Section : std::int32_t { None = 0, Theme = 1, Language = 2, Sizes = 4, Scan = 3 };

// What the window does after the setting changed (App::setting_changed).
enum class Change : std::int32_t {
    Stored = 0,     // nothing more: the setting is read where it is used
    Theme = 1,      // the palette is chosen again
    Language = 2,   // texts, the menu bar and the tile labels follow the new language
    Recount = 3,    // the shown tree is made again: a rescan, or an opened scan read again
    Rescan = 4,     // a scanned tree is scanned again; an opened scan's tree stays
    History = 5,    // the comparison is dropped, or the history job runs for the shown tree
    Units = 6,      // every size is written again in the chosen units
};

// One allowed word and its label key in the panel (null where the panel does not show it).
struct Choice {
    const char* word;
    const char* label;
};

struct Spec {
    const char* key;                             // the name in settings.json
    Type type;
    std::span<const Choice> choices;             // Choice only
    std::string Settings::*text = nullptr;       // Choice and Language
    bool Settings::*flag = nullptr;              // Flag
    std::vector<std::string> Settings::*list = nullptr;   // List
    const char* initial;                         // the default, as it is written in the file
    // A value missing from the file or not allowed reads as the default; otherwise (the rule for
    // every other setting) the setting keeps the value it had.
    bool missing_is_default = false;
    Section section = Section::None;
    const char* label = nullptr;                 // the panel's label key (Flag)
    const char* note = nullptr;                  // the panel's explanation below the control
    Change change = Change::Stored;
};

// Every setting, in the order of the file.
std::span<const Spec> table();
// The setting written under `key`; null when there is none.
const Spec* find(const char* key);
// The section's heading key in the panel and the screen reader's key of its group.
const char* section_title(Section section);
const char* section_key(Section section);
// The value as it is written in the file (a List: its JSON array, `["a", "b"]`).
std::string word(const Settings& s, const Spec& spec);
// Takes `value` when it is allowed for the setting; false (nothing changed) when it is not.
bool take(Settings& s, const Spec& spec, const std::string& value);

}  // namespace settings

// Takes the allowed values found in the text of a settings file into `s`; every other setting
// keeps its value, or reads as its default where its rule says so (settings::Spec).
void apply_settings_text(const std::string& text, Settings& s);

// Main thread only.
class SettingsStore {
public:
    static SettingsStore& instance();
    const Settings& get() const { return m_settings; }
    Settings& mutable_get() { return m_settings; }
    // Takes the valid values found in the file; every other field keeps its value. Silent.
    void load();
    // Writes all fields through "<file>.tmp" and a rename. Silent on failure.
    void save();

private:
    SettingsStore() = default;
    std::string path() const;
    Settings m_settings;
};
