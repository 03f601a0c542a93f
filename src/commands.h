#pragma once
// What a menu row, a GTK menu item, a dialog button or a shortcut asks the App to do, by name.
// The values are the numbers App::handle_menu_command and App::handle_dialog_command take (and
// MenuEntry::id, DialogButton::id and the hit targets carry), so they must stay as they are: tests
// and the screen reader's keys use them. A range (first and last) numbers rows made at run time.
//
// The menus themselves are tables of MenuRow (app_commands.cpp): the GTK menu bar, the tile menu,
// the canvas's shortcuts and, through the rows they make, the screen reader read them.
#include <gdk/gdk.h>

#include <cstdint>
#include <span>
#include <string>

#include "file_node.h"

class App;

enum class Command : std::int32_t {
    None = 0,

    // Toolbar › quick pick: the home folder, "/", and mounted volumes (m_quick_pick_paths[i]).
    QuickHome = 100,
    QuickRoot = 101,
    QuickMountFirst = 110,
    QuickMountLast = 199,

    // Settings panel: the language grid (first: "Automatic", then I18n::available()[i]) and the
    // theme buttons.
    LanguageAuto = 200,
    LanguageFirst = 201,
    LanguageLast = 299,
    ThemeAuto = 300,
    ThemeLight = 301,
    ThemeDark = 302,

    // Help menu.
    About = 400,
    KeyboardShortcuts = 401,

    // The tile menu (a tile's or a row's own menu).
    TileReveal = 500,
    TileZoomIn = 501,
    TileMark = 502,
    TileUnmark = 503,
    TileCompress = 504,
    TileCopyPath = 505,
    TileRefresh = 506,

    // Dialog buttons.
    DialogCancel = 600,            // drops the offer of permanent deletion, as OK does
    DialogMoveToTrash = 601,
    DialogOk = 602,                // also the Close of the settings panel and the about box
    DialogDeletePermanently = 603,
    DialogRevealResult = 604,      // "In file manager": the result dialog's file
    DialogForgetHistory = 610,
    DialogKeepHistory = 611,
    DialogStopPacking = 620,
    DialogEmptyTrash = 630,        // irreversible: Return never presses it
    LargestClose = 650,            // the Largest files panel's Close

    // The menu bar.
    ChooseFolder = 700,
    Rescan = 701,
    CancelScan = 702,
    RevealCurrent = 703,
    Quit = 704,
    ViewMap = 705,
    ViewTree = 706,
    ColorType = 707,
    ColorAge = 708,
    ZoomOut = 709,
    ZoomLargest = 710,
    Settings = 711,
    OpenScan = 712,
    SaveScan = 713,
    Undo = 714,
    EmptyTrash = 715,
    RefreshFolder = 716,
    ColorGrowth = 720,
    ForgetHistory = 721,
    CompareWith = 722,             // the submenu below
    LargestFiles = 730,
    FileTypes = 731,
    SizeDistribution = 732,
    DetailsPanel = 740,
    MapDepth = 745,                // the submenu of the four below
    MapDepthOne = 746,
    MapDepthTwo = 747,
    MapDepthThree = 748,
    MapDepthAll = 749,
    Sizes = 750,                   // the submenu of the two below
    SizesOnDisk = 751,
    SizesApparent = 752,

    // View › Compare with: "Nothing", then earlier scan i (m_history_scans[i]).
    CompareNothing = 800,
    CompareFirst = 801,
    CompareLast = 899,

    // Toolbar › quick pick › Recent: the folders scanned last (m_quick_pick_recent[i]).
    QuickRecentFirst = 900,
    QuickRecentLast = 909,

    // The path bar's overflow menu: hidden crumb i (m_crumbs_hidden[i]), without an end.
    CrumbFirst = 1000,
};

// The number a command travels as.
constexpr int cmd(Command c) { return static_cast<int>(c); }

// Row `i` of a range that starts at `first`.
constexpr int cmd(Command first, std::size_t i) { return static_cast<int>(first) + static_cast<int>(i); }

// The row of `id` in the range first..last, or -1 when it is not in it.
constexpr int index_in(int id, Command first, Command last) {
    return id >= cmd(first) && id <= cmd(last) ? id - cmd(first) : -1;
}

// A key that runs a command: a key value and the modifiers that must be held (others may be too).
struct Shortcut {
    guint key = 0;   // 0: none
    GdkModifierType mods = static_cast<GdkModifierType>(0);
    bool matches(guint keyval, GdkModifierType state) const {
        return key != 0 && keyval == key && (state & mods) == mods;
    }
};

// Whether a row can be chosen now, and if not, why (already translated; may be empty).
struct Offer {
    bool enabled = true;
    std::string why;
};

// One row of a menu. `node` is what a tile menu was opened for, null in the menu bar.
struct MenuRow {
    enum class Kind : std::int32_t { Item = 0, Separator = 1, Submenu = 2 };
    Kind kind = Kind::Item;
    const char* label = nullptr;   // English key (tr); "&" marks the mnemonic in the menu bar
    Command command = Command::None;
    Shortcut shortcut;             // a GTK accelerator of the menu bar
    bool ellipsis = false;         // the label ends in "…": the command asks before it acts
    // The canvas handles the shortcut's key itself too (from its own state), so its key handler
    // stops the event once it acted, lest the accelerator run it a second time.
    bool canvas_key = false;
    // Runs without closing the overlay that is open (it opens one of its own over it).
    bool keeps_overlay = false;
    bool (*shown)(const App&, const FileNode&) = nullptr;   // tile menu only; null: always
    Offer (*offer)(const App&, const FileNode*) = nullptr;  // null: always enabled
    // The label as it is now, where it follows the state (null: tr(label), with "…").
    std::string (*label_now)(const App&) = nullptr;
    // What it does (null: nothing; the menu of a range hands its rows to the dispatcher).
    void (*run)(App&, const FileNodePtr&) = nullptr;
    // A submenu's own rows when they are fixed (empty: filled each time it opens, Compare with).
    std::span<const MenuRow> rows = {};
    // A radio row of a choice: whether it is the one chosen now (null: a plain row).
    bool (*chosen)(const App&) = nullptr;
};

// A submenu of the menu bar: its title and its rows, in order.
struct MenuTable {
    const char* title;             // English key with its "&" mnemonic
    std::span<const MenuRow> rows;
};

namespace commands {

// The menu bar's menus, left to right (File, View, Tools, Help).
std::span<const MenuTable> menu_bar();
// The tile menu's rows, in order; `shown` decides for a node which of them it offers.
std::span<const MenuRow> tile_menu();
// The row that runs `command` in any of the tables above; null when none does (ranges, dialogs).
const MenuRow* row_of(Command command);
// The menu-bar row whose shortcut is this key; null when none.
const MenuRow* shortcut_row(guint keyval, GdkModifierType state);
// A row's label as the menu bar and the tile menu show it: translated, with its "…".
std::string label_of(const App& app, const MenuRow& row);

}  // namespace commands
