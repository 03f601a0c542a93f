#pragma once
// The user's persistent choices, in settings.json of the configuration folder.
#include <string>

struct Settings {
    std::string language = "auto";
    std::string theme = "auto";
    std::string color_mode = "heat";
    std::string view_mode = "map";
    std::string sort_field = "size";
    bool sort_ascending = false;
    bool dedupe_hard_links = true;
    bool one_filesystem = false;
    bool keep_history = true;   // snapshots of completed scans, for the Growth mode (history.h)
    bool details_panel = false;   // View › Details panel
    std::string map_depth = "1";  // View › Map depth: "1", "2", "3", "all"
};

// Takes the valid values found in the text of a settings file into `s`; every other field keeps
// its value (the sort direction reads as descending unless the text says otherwise).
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
