#pragma once
// Screen-reader access to the painted canvas. Everything below the menu bar is painted, so what a
// screen reader can learn is described here from what the last frame painted: its hit targets
// (rectangle, action, index, node) and the App state those targets were painted from.
//
// Two layers:
//  - the description (accessible_model.cpp): plain records of the exposed objects (role, name,
//    description, rectangle, states, actions), made by `describe` from an App; no ATK, testable
//    on frames painted into image surfaces;
//  - the ATK objects (accessible.cpp): the canvas widget (a drawing area whose accessible type is
//    ours), its accessible and the item objects, made only when an assistive technology asks for
//    them, cached per item and answering every call from the current description.
//
// Main thread only.
#include <gtk/gtk.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app.h"

namespace a11y {

enum class Role : std::int32_t {
    Panel, ToolBar, StatusBar, InfoBar, Label, PushButton, ToggleButton, RadioButton, CheckBox, Link, Entry,
    List, ListItem, TreeTable, ColumnHeader, TableCell, Menu, MenuItem, CheckMenuItem, Separator, Dialog,
    Notification,
};

// What an object can be asked to do; the names are those screen readers know.
enum Action : unsigned {
    ACTIVATE = 1u << 0,   // "activate": what a click on it does
    ZOOM = 1u << 1,       // "zoom": enter the folder
    MENU = 1u << 2,       // "menu": the tile menu, as a right click opens it
    MARK = 1u << 3,       // "mark": onto or off the delete list
    EXPAND = 1u << 4,     // "expand or contract": a Tree view folder row
    CLICK = 1u << 5,      // "click": the same as "activate", the name GTK's buttons offer
};
constexpr int ACTION_COUNT = 6;
const char* action_name(int bit_index);   // "activate", "zoom", ...; null past the last

// Columns of the Tree view's table, in painting order.
enum Column : int { COL_NAME = 0, COL_SIZE, COL_FILES, COL_MODIFIED, COL_SHARE, COLUMN_COUNT };

struct Element {
    std::string key;            // the same object for the same thing across frames
    Role role = Role::Label;
    std::string name;           // the translated text the frame paints (or its meaning, for glyphs)
    std::string description;
    RectF rect;                 // canvas coordinates; empty when not painted
    int parent = -1;            // index of the containing element; -1: a child of the canvas
    std::vector<int> children;  // indices, in reading order
    unsigned actions = 0;
    bool enabled = true;        // false for controls painted faint and for everything under an overlay
    bool focusable = false;
    bool selectable = false;
    bool selected = false;      // the keyboard selection, the highlighted menu row
    bool checkable = false;
    bool checked = false;
    bool expandable = false;
    bool expanded = false;
    bool modal = false;
    bool is_default = false;    // the dialog button Return presses
    bool manages_descendants = false;   // a container of many items (tiles, table cells)
    // What a click on it does: the target it was made from (act None when it has none).
    App::Act act = App::Act::None;
    int index = 0;
    FileNodePtr node;
    // Table cells: row and column; headers have row -1.
    int row = -1;
    int column = -1;
    int row_parent = -1;        // cells of the Name column: index of the parent row's name cell
    // The search field (an editable text): its text, and the caret and selection in characters.
    std::string text;
    int caret = 0;
    int selection_start = 0, selection_end = 0;
};

struct Model {
    std::vector<Element> elements;
    std::vector<int> top;   // children of the canvas, in reading order
    std::unordered_map<std::string, int> by_key;
    int focus = -1;         // the accessible focus: the selection, or the focused control of an overlay
    int table = -1;         // the Tree view's table; its children are the headers, then row after row
    int table_rows = 0;

    const Element* find(const std::string& key) const {
        auto it = by_key.find(key);
        return it == by_key.end() ? nullptr : &elements[(std::size_t)it->second];
    }
};

// The objects the last painted frame shows. Cheap enough to run after a frame while a screen
// reader is connected; never run while none is.
Model describe(const App& app);

// The one place that names a painted control from its target, with the keys the painter uses;
// "" for an action this does not know (the object is still exposed and clickable).
std::string target_name(const App& app, const App::HitTarget& target);
// "photos, folder, 2.18 GB, 350 files, 12.4 % of work": name, kind, size, files, share of `parent`,
// in `kind`'s size (a sparse file says so after its size).
std::string node_name(const FileNode& node, const FileNode* parent, SizeKind kind = SizeKind::Disk);
// What the tooltip adds (App::detail_lines: modified date, skip reason or no access, junk,
// read-only), after "on the delete list" and an enlarged strip tile.
// `modified`: false where the date is said by a cell of its own (the Tree view's Modified).
std::string node_description(const App& app, const FileNode& node, bool modified = true);
// The text of one cell of the Tree view, as the column paints it.
std::string cell_text(const FileNode& node, int column, const FileNode* parent, SizeKind kind = SizeKind::Disk);

// Does what the action of `e` does in the App; false when it cannot (no longer applies).
bool perform(App& app, const Element& e, unsigned action);

// ---- ATK side (accessible.cpp) ----

// The drawing area of the window: a GtkDrawingArea whose accessible exposes the description
// above. Paints by calling App::on_draw_cb.
GtkWidget* canvas_new(App* app);

// Hooks from App: something a screen reader follows changed. Does nothing while no accessible
// object exists; otherwise the events go out now (selection) or after the next frame (the rest).
enum class Change : std::int32_t { Selection, Focus, View, Overlay, Language, Tree };
void notify(App& app, Change change);

// Says `text` to a screen reader, as a notification that shows (what GTK's info bars and
// notifications do): the end of a scan, a search's count. With a delay, a newer announcement
// made before it went out replaces it (a count while typing is said once typing pauses).
// Does nothing while no screen reader asked for the canvas.
void announce(App& app, const std::string& text, unsigned delay_ms = 0);

// Item objects made so far in this process, and whether any accessible of the canvas exists
// (for the measurement and the tests).
std::size_t items_created();
bool canvas_accessible_exists(GtkWidget* canvas);

}  // namespace a11y
