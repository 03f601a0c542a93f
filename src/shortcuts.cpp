/*
 * Holds a fixed table of key rows and turns a row's accelerator string into readable text.
 * canvas_keys gives a view of the table, section_title the heading for a row's section, and
 * label_of the label GTK makes for its keys. The code here binds no key; a row only describes one.
 */
#include "shortcuts.h"

#include <gtk/gtk.h>

#include <string_view>

namespace shortcuts {
namespace {

// Rows of a section need not be adjacent: the last row is Focus, after DeleteList, so grouping
// must go by the section field.
const Key KEYS[] = {
    {Section::Navigation, "Left|Right|Up|Down", "Move the selection"},
    {Section::Navigation, "Home|End", "First or last item"},
    {Section::Navigation, "Return", "Open the selected item"},
    {Section::Navigation, "BackSpace", "Up one level"},
    {Section::Navigation, "Escape", "Cancel the scan, or up one level"},
    {Section::Navigation, "<Control>Down", "Into the selected folder"},
    {Section::Navigation, "<Control>Up", "Out to the folder above"},
    {Section::Navigation, "Page_Up|Page_Down", "Scroll the Tree view"},
    {Section::Navigation, "<Control>Left|<Control>Right", "Previous or next cell of the row"},
    {Section::Navigation, "Menu|<Shift>F10", "Menu of the selection"},
    {Section::Focus, "Tab|<Shift>Tab", "Next or previous control"},
    {Section::Focus, "F6|<Shift>F6", "Next or previous region"},
    {Section::Focus, "space|Return", "Press the focused control"},
    {Section::Search, "<Control>f", "Search"},
    {Section::Search, "Return", "Next match"},
    {Section::Search, "Escape", "Close the search"},
    {Section::Search, "<Control>a", "Select all text"},
    {Section::Search, "<Control>c|<Control>x|<Control>v", "Copy, cut or paste text"},
    {Section::Search, "<Control>BackSpace", "Delete a word"},
    {Section::DeleteList, "Delete", "Mark or unmark for deletion"},
    {Section::Focus, "F1|<Control>question", "Keyboard shortcuts"},
};

}  // namespace

const char* section_title(Section section) {
    switch (section) {
    case Section::Navigation: return "Navigation";
    case Section::Focus: return "Keyboard focus";
    case Section::Search: return "Search";
    case Section::DeleteList: return "Delete list";
    }
    // Reached only by a value outside the enum, for instance from a cast int.
    return "";
}

std::span<const Key> canvas_keys() { return KEYS; }

std::string label_of(const char* accels) {
    std::string out;
    std::string_view rest(accels);
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        const std::string one(rest.substr(0, bar));
        // Without the npos test, bar + 1 would wrap to 0 and the loop would never end.
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        guint key = 0;
        GdkModifierType mods = static_cast<GdkModifierType>(0);
        gtk_accelerator_parse(one.c_str(), &key, &mods);
        // GTK sets the key to 0 when it cannot parse the text; such an alternative is left out,
        // with no separator.
        if (key == 0) continue;
        gchar* label = gtk_accelerator_get_label(key, mods);
        if (!out.empty()) out += " / ";
        out += label ? label : one.c_str();
        g_free(label);
    }
    return out;
}

}  // namespace shortcuts
