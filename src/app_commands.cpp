// The menus as tables (the menu bar's File, View, Tools and Help, and the tile menu) and the one
// command dispatcher. A row says what a command is called, its shortcut, when it can be chosen and
// why not, and what it does; the GTK menu bar (app_menu_bar.cpp), the tile menu (open_tile_menu),
// the canvas's keys (on_key_cb) and, through the rows those make, the screen reader all read the
// same row. Adding a menu command is adding its row here (and its text to the translations).
#include <gtk/gtk.h>

#include <array>

#include "app.h"
#include "commands.h"
#include "i18n.h"
#include "shell_ops.h"

namespace {

// Filled into the About label after translation, so the translated text carries a %s and not the
// name itself.
constexpr const char* PRODUCT_NAME = "Kelvora";
// Added after translation: the texts handed to tr() carry no ellipsis, and a row asks for one with
// its ellipsis flag.
constexpr const char* ELLIPSIS = "\xE2\x80\xA6";   // U+2026
// A plain 0 does not convert to the enum in C++, hence the cast. Rows whose key is pressed without
// a modifier, such as F5 and F9, use it.
constexpr auto NO_MODS = static_cast<GdkModifierType>(0);

constexpr MenuRow separator() { return MenuRow{.kind = MenuRow::Kind::Separator}; }
// For rows that are refused without an explanation: the reason stays empty. Rows that can say why
// build their Offer themselves.
Offer when(bool enabled) { return Offer{enabled, {}}; }

// Designated initializers have to follow the order in which MenuRow declares its fields, so a new
// entry cannot list them freely. The callbacks in the menu bar's tables leave their node argument
// unnamed: they work on the App's own state, and a null node is fine for them.
const MenuRow FILE_ROWS[] = {
    {.label = "Choose folder", .command = Command::ChooseFolder, .shortcut = {GDK_KEY_o, GDK_CONTROL_MASK},
     .ellipsis = true,
     .run = [](App& a, const FileNodePtr&) {
         // Without a window yet, the picker is opened with no parent.
         const std::string path = shell_ops::pick_folder(a.m_window ? GTK_WINDOW(a.m_window) : nullptr);
         // An empty path means no folder was picked; the present scan then stays as it is.
         if (!path.empty()) a.start_scan(path);
     }},
    {.label = "Rescan", .command = Command::Rescan, .shortcut = {GDK_KEY_F5, NO_MODS}, .canvas_key = true,
     .offer = [](const App& a, const FileNode*) { return when(!a.m_scan_root.empty() && !a.m_scanning); },
     .run = [](App& a, const FileNodePtr&) { a.rescan(); }},   // start_scan cancels a running scan first
    // The selected folder, else the shown one; refused with a dialog saying why (refresh_folder).
    {.label = "Refresh this folder", .command = Command::RefreshFolder, .shortcut = {GDK_KEY_F5, GDK_SHIFT_MASK},
     .canvas_key = true,
     .offer = [](const App& a, const FileNode*) { return when(static_cast<bool>(a.m_root)); },
     .run = [](App& a, const FileNodePtr&) { a.refresh_folder(); }},
    {.label = "Cancel scan", .command = Command::CancelScan,
     .offer = [](const App& a, const FileNode*) { return when(a.m_scanning); },
     .run = [](App& a, const FileNodePtr&) { a.cancel_scan(); }},
    separator(),
    {.label = "Open scan", .command = Command::OpenScan, .ellipsis = true,
     .run = [](App& a, const FileNodePtr&) { a.choose_and_open_scan(); }},
    {.label = "Save scan", .command = Command::SaveScan, .shortcut = {GDK_KEY_s, GDK_CONTROL_MASK}, .ellipsis = true,
     .offer = [](const App& a, const FileNode*) { return when(static_cast<bool>(a.m_root) && !a.m_scanning && !a.m_saving); },
     .run = [](App& a, const FileNodePtr&) { a.choose_and_save_scan(); }},
    separator(),
    {.label = "Open in file manager", .command = Command::RevealCurrent,
     .offer = [](const App& a, const FileNode*) { return when(static_cast<bool>(a.current()) && !a.m_opened_scan); },
     .run = [](App& a, const FileNodePtr&) {
         // Asked again although the offer tested it: handle_menu_command calls run without
         // consulting offer, so a state in which nothing is shown has to be caught here.
         if (const FileNodePtr folder = a.current()) a.reveal(folder->path());
     }},
    separator(),
    {.label = "Undo", .command = Command::Undo, .shortcut = {GDK_KEY_z, GDK_CONTROL_MASK},
     .offer = [](const App& a, const FileNode*) { return when(a.undo_offered()); },
     .run = [](App& a, const FileNodePtr&) { a.undo_last_trash(); }},
    {.label = "Empty Trash", .command = Command::EmptyTrash, .ellipsis = true,
     .offer = [](const App& a, const FileNode*) { return when(a.empty_trash_offered()); },
     // The size of the trash the last job used, once measured.
     .label_now = [](const App& a) {
         // label_of returns this text unchanged and does not look at the ellipsis flag once
         // label_now is set, so the fallback has to append the ellipsis itself.
         const App::CleanupBanner banner = a.cleanup_banner();
         return banner.empty_trash.empty() ? std::string(tr("Empty Trash")) + ELLIPSIS : banner.empty_trash;
     },
     .run = [](App& a, const FileNodePtr&) { a.confirm_empty_trash(); }},
    separator(),
    {.label = "E&xit", .command = Command::Quit, .shortcut = {GDK_KEY_q, GDK_CONTROL_MASK},
     .run = [](App& a, const FileNodePtr&) {
         // Geometry and view settings are saved while the main loop still runs and the App is
         // intact; quitting comes last.
         a.save_geometry();
         a.save_view_settings();
         a.cancel_scan();
         // gtk_main_quit needs a running main loop, and the level is 0 outside of one.
         if (gtk_main_level() > 0) gtk_main_quit();
     }},
};

// View › Map depth: how many levels the map nests, one of them chosen.
template <int DEPTH>
constexpr MenuRow depth_row(const char* label, Command command) {
    // The depth is a template argument because the two lambdas can then use it without a capture.
    // depth_row<2> gives a row that calls set_map_depth(2) and carries the mark while m_map_depth
    // is 2.
    return MenuRow{.label = label, .command = command,
                   .run = [](App& a, const FileNodePtr&) { a.set_map_depth(DEPTH); },
                   .chosen = [](const App& a) { return a.m_map_depth == DEPTH; }};
}
// Has to stand before VIEW_ROWS, which refers to it. row_of finds these rows through their parent,
// but shortcut_row does not descend into submenus, so a shortcut given to one of them would not be
// found there.
const MenuRow DEPTH_ROWS[] = {
    depth_row<1>("One level", Command::MapDepthOne),
    depth_row<2>("Two levels", Command::MapDepthTwo),
    depth_row<3>("Three levels", Command::MapDepthThree),
    depth_row<nested_map::ALL_LEVELS>("All levels", Command::MapDepthAll),
};

// View › Sizes: which of a node's sizes every figure counts, one of them chosen.
template <SizeKind KIND>
constexpr MenuRow size_row(const char* label, Command command) {
    // Built like depth_row. The mark is read from m_size_kind and not remembered from the last
    // choice, so it stays right when the setting is changed elsewhere.
    return MenuRow{.label = label, .command = command,
                   .run = [](App& a, const FileNodePtr&) { a.set_size_kind(KIND); },
                   .chosen = [](const App& a) { return a.m_size_kind == KIND; }};
}
const MenuRow SIZE_ROWS[] = {
    size_row<SizeKind::Disk>("On disk", Command::SizesOnDisk),
    size_row<SizeKind::Apparent>("Apparent", Command::SizesApparent),
};

// Map and Tree form one group, Type, Age and Growth another; within a group each row compares the
// same field with a different value, so no two carry the mark together. "Compare with" has no rows
// of its own: the ids of its entries are found in no table and are handled near the end of
// handle_menu_command.
const MenuRow VIEW_ROWS[] = {
    // Two choices, each shown with the radio mark of the one in use.
    {.label = "Map", .command = Command::ViewMap, .run = [](App& a, const FileNodePtr&) { a.set_view_mode(ViewMode::Map); },
     .chosen = [](const App& a) { return a.m_view_mode == ViewMode::Map; }},
    {.label = "Tree", .command = Command::ViewTree,
     .run = [](App& a, const FileNodePtr&) { a.set_view_mode(ViewMode::Tree); },
     .chosen = [](const App& a) { return a.m_view_mode == ViewMode::Tree; }},
    separator(),
    {.label = "Type", .command = Command::ColorType,
     .run = [](App& a, const FileNodePtr&) { a.set_color_mode(ColorMode::Category); },
     .chosen = [](const App& a) { return a.m_color_mode == ColorMode::Category; }},
    {.label = "Age", .command = Command::ColorAge,
     .run = [](App& a, const FileNodePtr&) { a.set_color_mode(ColorMode::Heat); },
     .chosen = [](const App& a) { return a.m_color_mode == ColorMode::Heat; }},
    {.label = "Growth", .command = Command::ColorGrowth,
     .run = [](App& a, const FileNodePtr&) { a.set_color_mode(ColorMode::Growth); },
     .chosen = [](const App& a) { return a.m_color_mode == ColorMode::Growth; }},
    // The earlier scans, filled each time the submenu opens (App::fill_compare_menu).
    {.kind = MenuRow::Kind::Submenu, .label = "Compare with", .command = Command::CompareWith,
     .offer = [](const App& a, const FileNode*) { return when(a.history_applies()); }},
    separator(),
    {.label = "Details panel", .command = Command::DetailsPanel, .shortcut = {GDK_KEY_F9, NO_MODS}, .canvas_key = true,
     .run = [](App& a, const FileNodePtr&) { a.set_details_panel(!a.m_details_open); }},
    {.kind = MenuRow::Kind::Submenu, .label = "Map depth", .command = Command::MapDepth, .rows = DEPTH_ROWS},
    {.kind = MenuRow::Kind::Submenu, .label = "Sizes", .command = Command::Sizes, .rows = SIZE_ROWS},
    separator(),
    {.label = "Up one level", .command = Command::ZoomOut, .shortcut = {GDK_KEY_Up, GDK_MOD1_MASK}, .canvas_key = true,
     .offer = [](const App& a, const FileNode*) { return when(a.can_zoom_out()); },
     .run = [](App& a, const FileNodePtr&) {
         // Repeats the offer's test, since the dispatcher does not make it.
         if (a.can_zoom_out()) a.zoom_out();
     }},
    {.label = "Into the largest subfolder", .command = Command::ZoomLargest, .shortcut = {GDK_KEY_Down, GDK_MOD1_MASK},
     .canvas_key = true, .offer = [](const App& a, const FileNode*) { return when(a.can_zoom_in()); },
     .run = [](App& a, const FileNodePtr&) { a.zoom_into_largest(); }},
};

// keeps_overlay stops the dispatcher from closing the open overlay before run. Rows that put
// another overlay in its place therefore close the old one themselves; Settings leaves that to
// open_settings.
const MenuRow TOOLS_ROWS[] = {
    {.label = "Largest files", .command = Command::LargestFiles, .shortcut = {GDK_KEY_l, GDK_CONTROL_MASK},
     .keeps_overlay = true,
     .offer = [](const App& a, const FileNode*) { return when(static_cast<bool>(a.current()) && !a.m_scanning); },
     .run = [](App& a, const FileNodePtr&) {   // replaces whatever overlay is open
         // Closing has to come first: after open_largest_files it would close the list just
         // opened.
         if (a.m_overlay != App::Overlay::None) a.close_overlay();
         a.open_largest_files();
     }},
    {.label = "File types", .command = Command::FileTypes, .shortcut = {GDK_KEY_F3, NO_MODS}, .canvas_key = true,
     .offer = [](const App& a, const FileNode*) { return when(static_cast<bool>(a.current()) && !a.m_scanning); },
     .run = [](App& a, const FileNodePtr&) { a.set_types_panel(!a.m_types_open); }},
    {.label = "Size distribution", .command = Command::SizeDistribution, .keeps_overlay = true,
     .offer = [](const App& a, const FileNode*) { return when(static_cast<bool>(a.current()) && !a.m_scanning); },
     .run = [](App& a, const FileNodePtr&) {
         if (a.m_overlay != App::Overlay::None) a.close_overlay();
         a.open_size_distribution();
     }},
    separator(),
    {.label = "Settings", .command = Command::Settings, .ellipsis = true, .keeps_overlay = true,
     .run = [](App& a, const FileNodePtr&) { a.open_settings(); }},
    {.label = "Forget scan history", .command = Command::ForgetHistory, .ellipsis = true,
     .run = [](App& a, const FileNodePtr&) { a.confirm_forget_history(); }},
};

// The label of About is only the translation key with its %s; label_now supplies the text to show.
const MenuRow HELP_ROWS[] = {
    {.label = "Keyboard shortcuts", .command = Command::KeyboardShortcuts, .shortcut = {GDK_KEY_F1, NO_MODS},
     .canvas_key = true, .keeps_overlay = true, .run = [](App& a, const FileNodePtr&) {
         if (a.m_overlay != App::Overlay::None) a.close_overlay();
         a.open_shortcuts();
     }},
    {.label = "About %s", .command = Command::About, .keeps_overlay = true,
     .label_now = [](const App&) { return I18n::instance().trf("About %s", PRODUCT_NAME); },
     .run = [](App& a, const FileNodePtr&) { a.open_about(); }},
};

// The order is also the search order of row_of and shortcut_row, where the earlier row wins a tie.
const MenuTable MENU_BAR[] = {
    {"&File", FILE_ROWS},
    {"&View", VIEW_ROWS},
    {"&Tools", TOOLS_ROWS},
    {"&Help", HELP_ROWS},
};

// Used by the tile menu's shown callbacks: for files and for folders that could not be read, the
// rows to zoom, refresh and compress are left out, not greyed.
bool enterable_folder(const FileNode& n) { return n.is_directory && !n.is_denied; }

// Why a tile menu row that writes to the disk or names the entry is refused: a scan opened from a
// file (its files may not be on this computer), or a path repaired in a saved scan that lost the
// name's bytes (it does not name the entry on disk).
std::string elsewhere(const App& a) { return a.m_opened_scan ? a.opened_scan_reason() : std::string(); }
// Empty for an intact name, so that an enabled Offer carries no reason.
std::string repaired(const FileNode& n) { return n.path_repaired ? tr("Name is not valid UTF-8") : ""; }

// mark_refusal gives an untranslated text or null; translation happens here. No node or no refusal
// yields the default Offer. toggle_basket asks the same rule again and explains a refusal in a
// dialog.
Offer markable(const App& a, const FileNode* n) {
    const char* refusal = n ? a.mark_refusal(*n) : nullptr;
    return refusal ? Offer{false, tr(refusal)} : Offer{};
}

// shown decides whether a row appears for the node, offer whether it can be chosen. The offers for
// copying, refreshing and compressing dereference the node, so unlike the menu bar's they must be
// called with one. The run callbacks can get a null node, because the dispatcher passes
// m_menu_node as it is.
const MenuRow TILE_ROWS[] = {
    {.label = "Open in file manager", .command = Command::TileReveal,
     .offer = [](const App& a, const FileNode*) { return Offer{!a.m_opened_scan, elsewhere(a)}; },
     .run = [](App& a, const FileNodePtr& n) {
         if (n) a.reveal(n->path());
     }},
    {.label = "Copy path", .command = Command::TileCopyPath,
     .offer = [](const App&, const FileNode* n) { return Offer{!n->path_repaired, repaired(*n)}; },
     .run = [](App& a, const FileNodePtr& n) { a.copy_path(n); }},
    {.label = "Zoom in", .command = Command::TileZoomIn,
     .shown = [](const App& a, const FileNode& n) {
         // With no folder shown, cur is null and the id comparison is skipped. A folder without
         // children gets no row either, as there is nothing to enter.
         const FileNodePtr cur = a.current();   // the shown folder is not entered again
         return enterable_folder(n) && !n.children.empty() && !(cur && cur->id == n.id);
     },
     .run = [](App& a, const FileNodePtr& n) { a.zoom_into(n); }},
    {.label = "Refresh this folder", .command = Command::TileRefresh,
     .shown = [](const App&, const FileNode& n) { return enterable_folder(n) && !n.is_aggregate; },
     .offer = [](const App&, const FileNode* n) { return Offer{!n->path_repaired, repaired(*n)}; },
     .run = [](App& a, const FileNodePtr& n) {
         // Refreshes the tile's own folder; the File menu's row calls the form without an
         // argument, which picks the folder itself.
         if (n) a.refresh_folder(n);
     }},
    {.label = "📦 Compress folder (tar.gz)", .command = Command::TileCompress,
     .shown = [](const App&, const FileNode& n) { return enterable_folder(n); },
     .offer = [](const App& a, const FileNode* n) {
         // During a packing job the row is refused, with an empty reason unless one of the other
         // two causes applies as well. An opened scan takes precedence over a repaired name.
         return Offer{!a.m_compressing && !n->path_repaired && !a.m_opened_scan,
                      a.m_opened_scan ? elsewhere(a) : repaired(*n)};
     },
     .run = [](App& a, const FileNodePtr& n) {
         if (n) a.compress_folder(n);
     }},
    separator(),
    {.label = "Remove from delete list", .command = Command::TileUnmark,
     .shown = [](const App& a, const FileNode& n) { return a.is_in_basket(n); }, .offer = markable,
     .run = [](App& a, const FileNodePtr& n) {
         if (n) a.remove_from_basket(n);
     }},
    {.label = "🗑 Mark for deletion", .command = Command::TileMark,
     .shown = [](const App& a, const FileNode& n) { return !a.is_in_basket(n); }, .offer = markable,
     .run = [](App& a, const FileNodePtr& n) {
         // The row appears only for a node that is not listed, so the toggle adds here. It can
         // also change nothing: with /a listed, marking /a/b returns early, because the folder
         // covers it.
         if (n) a.toggle_basket(n);
     }},
};

}  // namespace

namespace commands {

// The spans and the row pointers handed out below refer to static tables, so callers may keep
// them.
std::span<const MenuTable> menu_bar() { return MENU_BAR; }

std::span<const MenuRow> tile_menu() { return TILE_ROWS; }

// Returns null for a command without a row; handle_menu_command relies on that to go on to its id
// ranges. The first match wins, so a command should stand in one row only. That is why the tile's
// "Open in file manager" has an id apart from the File menu's.
const MenuRow* row_of(Command command) {
    // Answered before the search, so that a row left without a command, such as a separator,
    // cannot be taken for a match.
    if (command == Command::None) return nullptr;
    for (const MenuRow& r : TILE_ROWS)
        if (r.command == command) return &r;
    for (const MenuTable& t : MENU_BAR)
        for (const MenuRow& r : t.rows) {
            if (r.command == command) return &r;
            // One level of submenu is searched; rows nested deeper would not be found.
            for (const MenuRow& sub : r.rows)
                if (sub.command == command) return &sub;
        }
    return nullptr;
}

const MenuRow* shortcut_row(guint keyval, GdkModifierType state) {
    // Of the rows whose key matches, the one that asks for the most of the held modifiers: Shift+F5
    // is its own row, not F5's.
    const MenuRow* best = nullptr;
    // Only the top rows of the menu bar are looked at, not the tile menu. The result says nothing
    // about whether the row can be chosen now or has canvas_key set; that is for the caller to
    // test.
    for (const MenuTable& t : MENU_BAR)
        for (const MenuRow& r : t.rows)
            if (r.shortcut.matches(keyval, state) &&
                (!best || __builtin_popcount(r.shortcut.mods) > __builtin_popcount(best->shortcut.mods)))
                best = &r;
    // Shift+F5 has one modifier bit against none for F5, so it wins if both match. The comparison
    // is strict, so of two equal rows the earlier stays. Null means no row has this key.
    return best;
}

std::string label_of(const App& app, const MenuRow& row) {
    if (row.label_now) return row.label_now(app);
    // Translated on each call, since the tables hold only the keys.
    std::string label = tr(row.label);
    if (row.ellipsis) label += ELLIPSIS;
    return label;
}

}  // namespace commands

// Takes ids from the tables as well as ids from ranges that have no row. Theme and language
// choices return before any close_overlay here, so the overlay they were made in is not closed by
// the dispatcher.
void App::handle_menu_command(int id) {
    if (index_in(id, Command::ThemeAuto, Command::ThemeDark) >= 0) {
        apply_theme_choice(id);
        return;
    }
    if (index_in(id, Command::LanguageAuto, Command::LanguageLast) >= 0) {
        apply_language_choice(id);
        return;
    }
    // This range has no upper end, so a command handled further down must have an id below
    // CrumbFirst.
    if (id >= cmd(Command::CrumbFirst)) {
        // An overflowed path-bar element.
        const std::size_t i = static_cast<std::size_t>(id - cmd(Command::CrumbFirst));
        // With two hidden elements the valid ids are CrumbFirst and CrumbFirst + 1; a later one
        // only closes the menu.
        if (i >= m_crumbs_hidden.size()) {
            close_overlay();
            return;
        }
        // Copied before close_overlay, so that the choice does not depend on what closing does to
        // the list.
        const Crumb crumb = m_crumbs_hidden[i];
        close_overlay();
        if (crumb.act == Act::ScanAncestor) {
            scan_ancestor(crumb.index);
        } else {
            zoom_to(crumb.index);
        }
        return;
    }

    // close_overlay forgets the node a tile menu was opened for.
    const FileNodePtr node = m_menu_node;
    // The node was copied into an owning pointer above, which keeps it alive while run works, even
    // if the tree drops it. The row's offer is not asked here.
    const MenuRow* row = commands::row_of(static_cast<Command>(id));
    if (row && row->keeps_overlay) {
        if (row->run) row->run(*this, node);
        return;
    }
    // Before run, because a command may open a dialog of its own, as compress_folder does, and
    // closing afterwards would take that away.
    close_overlay();
    if (row) {
        if (row->run) row->run(*this, node);
        return;
    }
    // The id after CompareNothing gives i = 1 and so comparison 0, the first one.
    if (const int i = index_in(id, Command::CompareNothing, Command::CompareLast); i >= 0) {
        choose_comparison(i - 1);   // "Nothing" is -1
        return;
    }
    if (index_in(id, Command::QuickHome, Command::QuickMountLast) >= 0 ||
        index_in(id, Command::QuickRecentFirst, Command::QuickRecentLast) >= 0) {
        // Empty when the index lies beyond the remembered list; no scan is started then.
        const std::string path = quick_path_for(id);
        if (!path.empty()) start_scan(path);
    }
}

std::string App::quick_path_for(int id) const {
    if (id == cmd(Command::QuickHome)) return shell_ops::home_directory();
    if (id == cmd(Command::QuickRoot)) return "/";
    // An index past the end falls through to the empty result below instead of reading outside the
    // vector.
    if (const int i = index_in(id, Command::QuickMountFirst, Command::QuickMountLast); i >= 0) {
        // The paths the menu was built from: the mount table may have changed since it opened.
        if (static_cast<std::size_t>(i) < m_quick_pick_paths.size()) return m_quick_pick_paths[(std::size_t)i];
    }
    if (const int i = index_in(id, Command::QuickRecentFirst, Command::QuickRecentLast); i >= 0)
        if (static_cast<std::size_t>(i) < m_quick_pick_recent.size()) return m_quick_pick_recent[(std::size_t)i];
    return "";
}
