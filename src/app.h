#pragma once
// The one application object: the whole user-interface state and every operation on it. It lives
// on the stack of main and is touched on the GTK main thread only, except where a member says
// otherwise. Members stay public so that tests can set up a state, paint a frame into an image
// surface and inspect hit targets.
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "band_cache.h"
#include "file_details.h"
#include "file_stats.h"
#include "nested_map.h"
#include "file_node.h"
#include "group_listing.h"
#include "scan_file.h"
#include "history.h"
#include "job_slot.h"
#include "scan_root.h"
#include "settings.h"
#include "scanner.h"
#include "shell_ops.h"
#include "text_cache.h"
#include "text_edit.h"
#include "theme.h"
#include "tile_color.h"
#include "tree_figures.h"
#include "tree_reaper.h"
#include "treemap.h"
#include "view_state.h"

enum class ViewMode : std::int32_t { Map = 0, Tree = 1 };
// Change: by the change since the compared scan, which only the Growth mode shows; kept as the
// chosen field in the other modes, which then sort by size (App::view_sort).
enum class SortField : std::int32_t { Name = 0, Size = 1, Files = 2, Created = 3, Modified = 4, Change = 5 };

struct TreeSort {
    SortField field = SortField::Size;
    bool ascending = false;
    // The active field reverses the direction; another field starts ascending for Name and
    // descending (largest or newest first) for the others.
    void select(SortField f) {
        if (f == field) {
            ascending = !ascending;
        } else {
            field = f;
            ascending = (f == SortField::Name);
        }
    }
};

class App {
public:
    // ---- Nested types ----
    // What the details and statistics jobs make (defined with their state below).
    struct DetailsFacts;
    struct Stats;
    enum class Font : std::int32_t { Body = 0, BodyBold = 1, Caption = 2, CaptionBold = 3, Title = 4, Mono = 5 };

    enum class Act : std::int32_t {
        None = 0, ChooseFolder, QuickPick, Up, Down, ModeCategory, ModeHeat, Rescan, CancelScan, AppMenu,
        SettingsTheme, SettingsLang, SettingsDedupe, SettingsOneFs, Breadcrumb, ScanAncestor, CrumbMore,
        RevealCurrent, DismissDenied, DismissFreed, BasketClear, BasketDelete, BasketRemove, StatusReveal,
        StatusToggleBasket, MarkReclaimable, Tile, ViewMap, ViewTree, SortColumn, TreeRow, TreeDisclosure,
        MenuItem, DialogButton, LinkWebsite, SearchClose, SearchNext, ModeGrowth, SettingsHistory,
        CurrentFolder,   // the path bar's last crumb: the shown folder itself (selectable)
        BannerUndo, BannerEmptyTrash,   // the cleanup banner's buttons
        LargestRow,      // a row of the Largest files list (index: its place in m_largest->files)
        LargestMark,     // the mark box of such a row (index likewise)
        DetailsCopyName, DetailsCopyPath,   // the details panel's buttons (node: the entry described)
        TypesRow,        // a row of the File types panel (index: its line in types_lines())
        TypesSort,       // a column heading of it (index: the column)
        SearchField,     // the search bar's text field: a click gives it the keyboard focus
        // A setting's control in the settings panel, for the settings that have no action of their
        // own (App::setting_target): a choice (index: its place in settings::table() times 256
        // plus the word's place) and a switch (index: its place in the table).
        SettingsChoice, SettingsFlag,
        DismissNotice,   // the close mark of the notice banner (m_notice)
        SettingsList,    // a list setting's Edit button (index: its place in settings::table())
        GoneFolders,     // a count of gone folders (the Growth legend's, the status bar's): shows their list
        DetailsPath,     // the details panel's path text, selectable (node: the entry described)
    };

    struct HitTarget {
        RectF rect;
        Act act = Act::None;
        int index = 0;
        FileNodePtr node;
    };

    struct Crumb {
        std::string label;
        Act act = Act::Breadcrumb;
        int index = 0;
    };

    enum class Overlay : std::int32_t { None = 0, Menu = 1, Dialog = 2, About = 3, Settings = 4, Largest = 5, Sizes = 6, Shortcuts = 7 };

    struct MenuEntry {
        int id = 0;            // command for handle_menu_command; 0 for separators and headings
        std::string label;     // already translated
        bool checked = false;
        bool separator = false;
        bool enabled = true;
        std::string note;      // already translated; a second, smaller line (why a row is disabled)
    };

    struct DialogButton {
        int id = 0;            // command for handle_dialog_command
        std::string label;
        bool destructive = false;
        bool cancel = false;   // the button Escape presses; the focus does not start on it
        // Its action cannot be undone (permanent deletion, Empty Trash): the focus starts on the
        // cancel button instead, so that a Return typed for one dialog cannot destroy data in
        // the next; Return presses it only once the user moved the focus onto it.
        bool irreversible = false;
    };

    // A row of a dialog's list of what it acts on (the confirmation's items).
    struct DialogItem {
        std::string name;   // already told apart from its namesakes (basket_label)
        std::string size;
    };
    static constexpr std::size_t DIALOG_ITEMS_MAX = 8;   // rows named before "and N more"

    // One deletion job: what it was given and what became of it. Made on the main thread when the
    // job starts, from the delete list as it is then (later changes to the list change nothing of
    // what the job reports), and completed there when its result arrives; the job's thread only
    // ever sees a copy of the paths.
    struct DeletionJob {
        enum class Kind : std::int32_t { Trash = 0, Permanent = 1 };
        struct Item {
            FileNodePtr node;          // as listed; null for a path known only by name
            std::string path;          // display path handed to the job
            std::int64_t size = 0;     // the node's size when the job started
        };
        Kind kind = Kind::Trash;
        std::vector<Item> items;       // in delete-list order
        // Filled by the completion:
        std::vector<Item> removed;     // the items that went, in item order
        std::int64_t freed = 0;        // the sum of their sizes
        // The nodes the tree update took out of the tree, kept with the record (and released with
        // it off the main thread) so that what went can still be shown or put back.
        std::vector<FileNodePtr> cut;
        // A trash job: one record per item moved into a trash folder, in the disk's terms (none
        // for what the desktop portal took inside a sandbox). Undo restores exactly these; Empty
        // Trash empties their trash folders.
        std::vector<shell_ops::TrashRecord> records;
    };

    // What the cleanup banner reports about the last finished job record: the job itself, or
    // what Undo or Empty Trash did with it afterwards.
    enum class BannerNews : std::int32_t { Job = 0, Restored = 1, Emptied = 2 };

    // The cleanup banner as it is to be painted (cleanup_banner): its text, whether it reports a
    // failure, and the buttons it offers.
    struct CleanupBanner {
        bool shown = false;
        bool failed = false;          // danger colours: the text is a failure summary
        std::string text;
        bool undo = false;            // "Undo"
        std::string empty_trash;      // "Empty Trash (4.30 GB)…"; empty when not offered
    };

    // An undo job's outcome, in the shown paths.
    struct RestoreReport {
        std::vector<std::string> restored;                          // back at their paths, in record order
        std::vector<std::pair<std::string, std::string>> stayed;   // still in the trash, and why
        std::vector<std::string> gone;   // no longer in the trash: restored or removed by another program
    };

    // What the deletion-kind and packing jobs make on their threads, in the shown paths (the
    // records stay in the disk's). `volume`: the scanned folder's volume figures taken after the
    // job (free space moves with a permanent deletion or an emptied trash); a total of 0 when none
    // were taken (set_volume_figures then keeps the shown ones).
    struct DeletionOutcome {
        std::vector<std::string> trashed;    // the items that went
        std::vector<std::string> no_trash;   // items without a usable trash (a trash job's)
        std::string error;                   // the system's text of the first failure
        std::string error_path;              // the item `error` is about
        std::int32_t failed = 0;
        std::vector<shell_ops::TrashRecord> records;   // a trash job's records
        std::vector<std::pair<std::string, std::string>> failures;   // every failed item, with its reason
        std::vector<std::string> gone_before;   // items a permanent deletion found gone already
        std::vector<FileNodePtr> partly_removed;   // folders a permanent deletion left in part, read again
        shell_ops::VolumeInfo volume;
    };
    struct RestoreOutcome {
        RestoreReport report;
        shell_ops::VolumeInfo volume;
    };
    struct EmptyOutcome {
        shell_ops::EmptyResult result;
        std::vector<FileNodePtr> rereads;    // trash folders of the tree as read after emptying
        shell_ops::VolumeInfo volume;
    };
    struct PackOutcome {
        std::string archive;                 // the archive's shown path; empty when packing failed or stopped
        std::int64_t size = 0;
    };
    // Shared by the packing job and the window: tar's latest count (written by the job, painted
    // by a 100 ms timer) and the packing dialog's Cancel (set on the main thread, read by the job).
    struct PackProgress {
        std::atomic<std::int64_t> done{0};
        std::atomic<bool> cancel{false};
    };

    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // ---- Lifecycle and window (app.cpp) ----
    int run(int argc, char** argv);
    void build_window();
    void reload_theme();
    bool resolve_dark() const;
    void save_geometry();
    void request_repaint();
    // "work — Kelvora": the shown folder's name (while a scan runs, the scanned folder's), and
    // "Kelvora" alone when there is neither.
    std::string window_title() const;
    void sync_window_title();   // sets the window's title when window_title() changed
    // Every job slot the App has (each background job's thread, hand-over and message home):
    // ~App cuts them all off, tests look at them.
    std::vector<JobSlotBase*> job_slots();
    static gboolean on_draw_cb(GtkWidget* widget, cairo_t* cr, gpointer self);
    static gboolean on_configure_cb(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
    static gboolean on_window_state_cb(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
    static gboolean on_delete_cb(GtkWidget* widget, GdkEvent* event, gpointer self);

    // ---- Scan control (app_scan.cpp) ----
    void start_scan(const std::string& path);
    void cancel_scan();
    static gboolean on_poll_cb(gpointer self);
    void on_poll();
    void finish_scan(FileNodePtr tree);   // the scan job's completion, on the main thread
    void scan_ancestor(int length);
    // Scans m_scan_root again and, once the new tree is in, shows the folder that was shown with
    // its selection and the Tree view's open rows, where they still exist (ViewState::keep, then
    // carry_view).
    void rescan();

    // ---- Refreshing one folder (app_refresh.cpp) ----
    // The folder a refresh reads: the selected folder, else the shown one.
    FileNodePtr refresh_target() const;
    // Why a refresh cannot run now (translated), or "" when it can.
    std::string refresh_refusal() const;
    // Reads `folder` (null: refresh_target()) again in m_refresh_job with the scan's options
    // and splices it into the tree (tree_update::replace_subtrees): the folders above follow, the
    // zoom, selection, open rows, delete list and comparison stay where their paths still are. No
    // snapshot is written. Refused with a dialog saying why (refresh_refusal).
    void refresh_folder(const FileNodePtr& folder = nullptr);
    void finish_refresh(FileNodePtr fresh);   // the job's completion, on the main thread
    void toggle_hard_link_dedupe();   // choose_setting of its switch
    void toggle_one_filesystem();
    // Hands the tree and every handle into it that App keeps (root, zoom path, selection, hover,
    // delete list, tiles, hit targets, tile menu node, the finished deletion job) to m_reaper and
    // leaves them empty, so that dropping a big tree never stalls the main loop.
    void release_tree();

    // ---- Opened scans (app_scan_file.cpp) ----
    // Reads a saved scan on the scan thread; the tree shown stays until the file has been read
    // completely, and stays too when it cannot be (a dialog says why).
    void open_scan_file(const std::string& path);
    void finish_open(std::unique_ptr<scan_file::Opened> result);   // the reading job's completion
    // Saves the scan: read again from the disk as --export reads it when the scanned folder is
    // still there (a background job; finish_save ends it), else the tree shown. False, with a
    // dialog, when it cannot even start.
    bool save_scan_file(const std::string& path);
    struct SaveResult {
        bool ok = false;
        std::string error;                   // why not, when it failed
    };
    void finish_save(SaveResult result);   // the save job's completion
    void choose_and_open_scan();
    void choose_and_save_scan();
    // Everything that would touch the files themselves (marking, trashing, deleting, packing, the
    // file manager) asks this first: true, with the reason shown, when the tree is an opened scan.
    bool refuse_for_opened_scan();
    std::string opened_scan_reason() const;   // tr(OPENED_SCAN_REFUSAL)
    static constexpr const char* OPENED_SCAN_REFUSAL =
        "Not available for a scan opened from a file: its files may not be on this computer.";
    std::string opened_banner_text() const;   // "" unless an opened scan is shown

    // ---- Navigation and ordering (app_nav.cpp) ----
    FileNodePtr current() const;
    // The folder that holds `node` in the shown tree (the shown folder itself or one below it),
    // found by walking down from the shown folder along the names of the node's path; null when
    // the node is not below it. The one parent that shares ("12.4 % of work") are taken of.
    const FileNode* parent_in_view(const FileNode& node) const;
    bool can_zoom_out() const;
    bool can_zoom_in() const;
    void zoom_into(const FileNodePtr& node);
    void zoom_out();
    void zoom_to(int index);
    void zoom_into_largest();
    void select(const FileNodePtr& node);
    // The one way the view follows a new version of the tree (ViewState::carry's rule): what it
    // lets go is freed on the reaper's thread; a place kept by a rescan that is found again is
    // told as a change of zoom and selection.
    void carry_view(const TreeChange& change);
    void activate(const FileNodePtr& node);
    std::vector<FileNodePtr> sorted(const std::vector<FileNodePtr>& nodes) const;
    // Positions in folder->children in the order of sorted(folder->children); null when that is
    // the order of the list itself (fewer than two children). Kept between frames and key presses
    // for as long as the folder object, the sort order, the language and date_order_key() stay
    // (SortMemo), so the painter and the keyboard walk sort a folder once. Shared, so that evicting
    // it while a caller still walks it (a frame that opens more folders than the memo keeps) is
    // harmless.
    using SortedOrder = std::shared_ptr<const std::vector<std::uint32_t>>;
    SortedOrder sorted_order(const FileNodePtr& folder) const;
    void scroll_by(double delta);
    static gboolean on_scroll_cb(GtkWidget* widget, GdkEventScroll* event, gpointer self);
    void reset_view();   // the common tail of the zoom operations
    // The keyboard walk. Every change of the selection goes through select(); these pick what to
    // select: in the Map view by tile geometry, in the Tree view by the rows as painted.
    enum class Step : std::int32_t { Left, Right, Up, Down, First, Last };
    void move_selection(Step step);
    void go_up();   // zoom_out, then select the folder that was left
    // Ctrl+Down and Ctrl+Up in the nested map: the first tile inside the selected folder's tile,
    // or the tile of the folder holding the selected one.
    void walk_level(bool into);
    // One row of the Tree view as it is painted: `parent` is the index of the row above it in the
    // tree (-1 for children of the shown folder).
    struct VisibleRow {
        FileNodePtr node;
        int depth = 0;
        int parent = -1;
    };
    std::vector<VisibleRow> visible_rows() const;
    void scroll_to_selection();   // Tree view: scrolls just far enough to show the selected row
    // The same for row `index` of the `count` rows that visible_rows() made.
    void scroll_to_row(std::size_t index, std::size_t count);
    // Expands or collapses a folder row at the user's request: the search no longer owns it.
    void set_expanded(const FileNodePtr& node, bool expanded);

    // ---- Pointer and keys (app_input.cpp) ----
    static gboolean on_button_press_cb(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean on_button_release_cb(GtkWidget* widget, GdkEventButton* event, gpointer self);
    // A click is a press and a release on the same target of the frames painted then: the press
    // notes what it began on, the release acts (on_click) only when the same target, by action,
    // index and node, is under the pointer at its end. The right button acts at its press (the
    // tile menu opens there, as context menus do).
    struct Press {
        guint button = 0;        // 0: no press is pending
        bool on_target = false;  // it began on a target (else: on nothing, which closes an overlay)
        Act act = Act::None;
        int index = 0;
        std::uint64_t node_id = 0;
    };
    Press press_at(double x, double y, guint button) const;
    void on_press(double x, double y, guint button, bool shift = false);
    void on_release(double x, double y, guint button);
    static gboolean on_motion_cb(GtkWidget* widget, GdkEventMotion* event, gpointer self);
    static gboolean on_leave_cb(GtkWidget* widget, GdkEventCrossing* event, gpointer self);
    static gboolean on_key_cb(GtkWidget* widget, GdkEventKey* event, gpointer self);
    void on_click(double x, double y, bool right);
    void on_motion(double x, double y);
    void on_leave();
    void on_key(guint keyval, GdkModifierType state);
    const HitTarget* target_at(double x, double y) const;   // the last target containing the point
    // Re-reads the node under the pointer from the last frame's targets (after an overlay closed,
    // nothing else updates it until the pointer moves).
    void refresh_hover();
    bool menu_key(guint keyval);   // keys of an open menu: moving the highlight, choosing a row
    void open_delete_confirmation();

    // ---- Keyboard focus on the canvas (app_focus.cpp) ----
    // A place the keyboard focus can stand: a painted control, found again in every frame's
    // targets by its action, index and node; act None is the view itself (the selection that
    // the arrows walk: tiles, rows, or the rows of the Largest files list).
    struct FocusStop {
        Act act = Act::None;
        int index = 0;
        std::uint64_t node = 0;   // the target's node id; 0 without one
        bool operator==(const FocusStop&) const = default;
    };
    // The bars and areas F6 jumps between, in the order Tab walks them.
    enum class FocusRegion : std::int32_t {
        Toolbar, PathBar, View, Details, Search, Banners, DeleteList, Legend, Status, Count
    };
    static FocusStop stop_of(const HitTarget& target);
    // The canvas's stops in reading order, each with its region, from the last frame's targets
    // (the view is a stop of its own while a folder is shown).
    struct FocusEntry {
        FocusStop stop;
        FocusRegion region;
    };
    std::vector<FocusEntry> focus_chain() const;
    // The open overlay's stops: a dialog's buttons, the settings' choices (each radio group one
    // stop, at its checked choice) and Close, the Largest files list and Close. Empty for menus,
    // which move their highlight with the arrows.
    std::vector<FocusStop> overlay_focus_chain() const;
    // The target of the last frame the focus stands on; null for the view or a control no longer painted.
    const HitTarget* focused_target() const;
    const FocusStop& active_focus() const { return m_overlay == Overlay::None ? m_focus : m_overlay_focus; }
    void set_focus(const FocusStop& stop);   // on the canvas or, with an overlay open, inside it
    void move_focus(int step);               // Tab (+1) and Shift+Tab (-1), wrapping
    void move_focus_region(int step);        // F6 and Shift+F6: the first stop of the next region
    // Left/Right on a focused control: its neighbour in the same region (a radio group's next
    // choice); false at the end or when the focus is on the view.
    bool move_focus_within(int step);
    bool press_focused();                    // Return and Space on a control: what a click on it does
    // Every overlay opener calls this once it set m_overlay: the time a click outside must not
    // dismiss it yet, the focus inside it, and the window's keyboard focus on the canvas (for
    // overlays opened from the GTK menu bar).
    void overlay_opened();
    // The dialog button the focus starts on: the first that is not the cancel button, or the
    // cancel button where that one cannot be undone; null when there is none such (a dialog
    // of a cancel button alone: Tab reaches it).
    const DialogButton* initial_dialog_button() const;
    void draw_focus_ring();                  // at the end of a frame, around the focused control
    // A click outside an overlay this soon after it opened is ignored: a screen reader's click
    // on a button is two quick clicks, and the second must not dismiss what the first opened.
    static constexpr std::int64_t OVERLAY_CLICK_GRACE_US = 300000;

    // ---- Menus and dialogs (app_overlay.cpp) ----
    void open_tile_menu(const FileNodePtr& node, double x, double y);
    void open_crumb_menu(const RectF& rect);
    void open_quick_pick_menu(const RectF& rect);
    void close_overlay();
    void show_dialog(const std::string& title, const std::string& message, std::vector<DialogButton> buttons);
    void show_result_dialog(const std::string& title, const std::string& file, const std::string& file_size,
                            const std::string& path, const std::string& message, std::vector<DialogButton> buttons);
    void handle_dialog_command(int id);
    static DialogButton ok_button();   // "OK", the cancel button: Command::DialogOk
    // "and N more" after `shown` of the dialog's items; "" when they are all shown.
    std::string dialog_more_text(std::size_t shown) const;
    // Why `node` may not go onto the delete list, as an English key for tr(), or null when it
    // may. The one rule the tile menu, the status bar and the keys share.
    const char* mark_refusal(const FileNode& node) const;
    void open_selection_menu();   // the tile menu of the selection, placed at its tile or row
    bool copy_path(const FileNodePtr& node);   // the path on the CLIPBOARD selection; false without a display
    // The button Return presses in the open dialog: the focused one (it starts on
    // initial_dialog_button); null when Return does nothing.
    const DialogButton* return_button() const;
    // Shows `path` in the file manager (refused, with the reason, for an opened scan); when nothing could show it, a dialog says so and names
    // the place, so that the user can open it another way.
    void reveal(const std::string& path);

    // ---- GTK menu bar and commands (app_menu_bar.cpp) ----
    void build_menu_bar();
    void sync_menu_state();
    void handle_menu_command(int id);
    std::string quick_path_for(int id) const;
    void set_view_mode(ViewMode mode);
    void set_color_mode(ColorMode mode);
    void save_view_settings();
    void apply_theme_choice(int id);      // Command::ThemeAuto..ThemeDark
    void apply_language_choice(int id);   // Command::LanguageAuto, LanguageFirst + i
    void open_settings();
    void open_about();
    // Help › Keyboard shortcuts (F1, Ctrl+?): every key, in a panel of the canvas.
    void open_shortcuts();
    // The panel's rows as it lists them: a section title (keys empty), or a key and what it does,
    // translated: the canvas's keys (shortcuts::canvas_keys) and then the menu bar's accelerators
    // under their menus' titles.
    struct ShortcutRow {
        std::string keys;
        std::string text;
    };
    std::vector<ShortcutRow> shortcut_rows() const;
    void draw_shortcuts();

    // ---- Settings (app_settings.cpp): the panel's controls as settings::table() describes them ----
    // A setting's control in the panel: the action and index of its hit target for `value` (the
    // place of a choice's word, of a language in I18n::available() with -1 for "auto"; 0 for a
    // switch).
    std::pair<Act, int> setting_target(const settings::Spec& spec, int value) const;
    // The setting and value a hit target of the panel stands for; a null spec for any other.
    struct SettingHit {
        const settings::Spec* spec = nullptr;
        int value = 0;
    };
    SettingHit setting_hit(Act act, int index) const;
    // A click on a control: a switch turns over, a choice takes its value; then the file is
    // written and the window follows the change (setting_changed).
    void choose_setting(const settings::Spec& spec, int value);
    void setting_changed(const settings::Spec& spec);   // what spec.change says
    // Whether the control is on: the theme and language chosen, the switches set.
    bool setting_chosen(Act act, int index) const;
    // The control's label as the panel paints it (translated); "" for no setting's control.
    std::string setting_label(Act act, int index) const;
    // A list setting: edited in a GTK dialog of one item a line (the canvas has no text field of
    // several lines); set_setting_list takes the lines (empty ones left out), writes the file and
    // follows the change when the list differs. The summary is the items on one line ("None").
    void edit_setting_list(const settings::Spec& spec);
    void set_setting_list(const settings::Spec& spec, std::vector<std::string> items);
    std::string setting_list_summary(const settings::Spec& spec) const;
    GtkWidget* m_list_dialog = nullptr;                  // the open list dialog, or null (main thread)
    const settings::Spec* m_list_dialog_spec = nullptr;  // the setting it edits

    // ---- Search (app_search.cpp) ----
    void open_search();
    void update_search();
    bool matches_search(const FileNodePtr& node) const;
    void search_jump_next();
    void read_groups_for_search(const std::vector<FileNodePtr>& groups);
    void close_search();
    double search_pulse() const;
    // The search field's editing model (a GTK entry's): the query with its caret and selection.
    // A query set from outside (m_search_query assigned) has its caret at the end.
    text_edit::State search_edit_state() const;
    // Installs `state` as the field's query, caret and selection: the search runs again when the
    // text changed, and a selection becomes the PRIMARY selection as in any X text field.
    void set_search_edit(text_edit::State state);
    // A key for the open search field; true when the field took it. `focused`: the field has the
    // keyboard focus (then it takes the caret keys too; otherwise they walk the view).
    bool search_field_key(guint keyval, GdkModifierType state, bool focused);
    // The byte offset of the query nearest to the canvas x, by the last painted field.
    std::size_t search_offset_at(double x) const;
    // Pastes the CLIPBOARD (Ctrl+V) or PRIMARY (the middle button) selection at the caret when
    // its text arrives; nothing without a display.
    void paste_into_search(bool primary);
    void search_pointer_press(double x, bool extend, bool word);   // a press or double click in the field

    // ---- Delete list, deletion and packing jobs (app_cleanup.cpp) ----
    bool is_in_basket(const FileNodePtr& node) const;   // false for null
    bool is_in_basket(const FileNode& node) const;      // by id, as every test of the list goes
    std::int64_t basket_total_bytes() const;
    // What a chip and the confirmation call the listed item `i`: its name, or where two listed
    // items share a name, the name with the folder that tells it apart ("node_modules in web").
    std::string basket_label(std::size_t i) const;
    void toggle_basket(const FileNodePtr& node);
    void remove_from_basket(const FileNodePtr& node);
    void recompute_reclaimable();
    void add_reclaimable_to_basket();
    // Appends `node` unless it is null, already listed or inside a listed folder, after dropping
    // the listed items inside it: the one way in that keeps the list's rule (nothing listed lies
    // inside another listed folder, so each byte is counted once). No protection test here.
    void add_to_basket(const FileNodePtr& node);
    void empty_basket_to_trash();
    void delete_no_trash_items();
    void start_deletion_job(std::unique_ptr<DeletionJob> job);
    void finish_deletion_job(DeletionOutcome out);   // the job's completion, on the main thread
    // Takes the entries at the display paths `removed` out of the tree (tree_update::without),
    // then after_tree_change. Returns the nodes taken out; nothing when the root itself is among
    // them (the tree then stays as it was).
    std::vector<FileNodePtr> apply_deletion(const std::vector<std::string>& removed);
    // Every update of the tree shown ends here (a deletion, an undo, an opened group, a subtree
    // read again): `change.root` is installed (the old root freed on the reaper's thread), the view
    // carried over (carry_view), the reclaimable figure and the search hits made again, and the
    // layout with them.
    void after_tree_change(const TreeChange& change);
    void compress_folder(const FileNodePtr& node);

    // ---- Drops from the file manager and the notice banner (app_drop.cpp) ----
    // Makes the window a drop target for text/uri-list (build_window).
    void enable_drops();
    // A dropped text/uri-list: its first folder is scanned or its first saved scan opened as the
    // folder button and File › Open scan do (a running scan is cancelled first); the notice banner
    // says what was left out or why nothing was done. False when the drop was refused.
    bool drop_uri_list(std::string_view uri_list);
    // The banner below the path bar with one line of news (`warn`: in the warning colours) until
    // it is dismissed or the next scan or opened scan starts.
    void show_notice(std::string text, bool warn);
    void set_drop_hover(bool hover);
    void draw_notice_banner();
    void draw_drop_hint();   // over everything while a drop would be taken
    static gboolean on_drag_motion_cb(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time,
                                      gpointer self);
    static void on_drag_leave_cb(GtkWidget* widget, GdkDragContext* context, guint time, gpointer self);
    static gboolean on_drag_drop_cb(GtkWidget* widget, GdkDragContext* context, gint x, gint y, guint time,
                                    gpointer self);
    static void on_drag_data_received_cb(GtkWidget* widget, GdkDragContext* context, gint x, gint y,
                                         GtkSelectionData* data, guint info, guint time, gpointer self);

    // ---- Undo, Empty Trash, the cleanup banner, the disk's paths (app_undo.cpp) ----
    // The path a file operation must be given for the tree's `path` (the scan root's prefix
    // replaced by its resolved form, m_root_on_disk), and back.
    std::string disk_path(const std::string& path) const;
    std::string shown_path(const std::string& path) const;
    // Asked by every file operation on the tree before it starts: true, with a dialog saying so,
    // when the scanned folder's resolved place no longer holds the folder that was scanned.
    bool refuse_for_moved_root();
    // The status bar's volume figures, as a job's thread took them after the job (free space
    // moves with a permanent deletion or an emptied trash); figures that could not be taken
    // (a total of 0) leave the shown ones.
    void set_volume_figures(const shell_ops::VolumeInfo& volume);
    // Undo is offered for the last finished trash job while its banner shows what it did: no job
    // runs, no scan started since (the record would be gone), and it left records.
    bool undo_offered() const;
    bool cleanup_banner_up() const { return m_last_freed > 0 || m_last_items > 0; }
    // Empty Trash is offered after a trash job or its undo, once its trash folders were measured
    // and hold something.
    bool empty_trash_offered() const;
    std::vector<std::string> job_trash_dirs() const;   // the finished trash job's trash folders, once each
    // Puts every item of the last trash job back through its record (a job thread; one deletion-
    // kind job at a time); the completion puts the nodes the job cut back into the tree.
    void undo_last_trash();
    void finish_restore(RestoreOutcome out);   // the job's completion, on the main thread
    void confirm_empty_trash();   // the dialog whose button (Command::DialogEmptyTrash) Return never presses
    void empty_job_trash();       // deletes the contents of the job's trash folders for good
    void finish_empty_trash(EmptyOutcome out);   // the job's completion, on the main thread
    // Measures the job's trash folders on a thread of their own (shell_ops::trash_size); a
    // result that arrives after the record, a job or a scan moved on is dropped.
    // Measures the job's trash folders; `keep_figure`: the figure shown stays offered until the new
    // one comes (the confirmation dialog measures again while it is open).
    void measure_job_trash(bool keep_figure = false);
    std::string empty_trash_message() const;   // the confirmation's text: the figure and the folders
    // The measurement's completion: `generation` is the m_trash_generation it started with.
    void finish_trash_measure(std::uint32_t generation, const shell_ops::TrashUsage& usage);
    // Where a trash folder the job used lies inside the shown tree: its shown path ("" when not).
    std::string trash_in_tree(const std::string& trash_dir) const;
    // Replaces the entries at the paths of `fresh` by them, for trees re-read from disk (keeping
    // each old node's id, name and place), and refreshes what holds the old nodes.
    // False when nothing of `fresh` went in.
    bool replace_subtrees(const std::vector<FileNodePtr>& fresh);
    // The banner's states in one place: after a trash job, a permanent deletion, an undo, an
    // emptied trash, and failures.
    CleanupBanner cleanup_banner() const;
    // ---- "Small files" groups and the overflow tile (app_groups.cpp) ----
    // What follows once a group's files have been read.
    // Search: read for the search (its files can then be found): not waited for, no dialog when it
    // cannot be read, nothing follows; a user's own wish for the same group wins over it.
    enum class GroupThen : std::int32_t { Nothing = 0, Expand = 1, Zoom = 2, Search = 3 };
    // Opens the "Small files" group `group` of the tree: its folder is listed again
    // (group_listing) on a thread of its own, whose result is awaited for a moment (a local
    // folder opens at once) and otherwise arrives through the main loop; the group then takes its
    // place in the tree with its files (tree_update::replaced), and is expanded in the Tree view
    // or entered, as `then` says. A group already open is expanded or entered at once; one that
    // cannot be opened says why in a dialog. One listing runs at a time; requests wait in order.
    void open_group(const FileNodePtr& group, GroupThen then);
    void finish_group_listing(group_listing::Listing listing);   // the listing job's completion, on the main thread
    void start_next_group();       // starts the first waiting request whose group is still closed
    // A group of the tree whose files have not been read (what a disclosure or double click opens).
    static bool is_closed_group(const FileNode& node) { return node.is_aggregate && node.children.empty(); }
    // Why `group` cannot be opened, as an English key for tr(); null when it can.
    const char* group_refusal(const FileNode& group) const;
    bool group_pending(std::uint64_t id) const;   // its listing runs or waits
    // Double click (or Return) on an aggregate tile or row: a group is opened and entered, the
    // map's overflow tile shows the items it folds (open_overflow).
    void open_aggregate(const FileNodePtr& node);
    // Enters a copy of the overflow tile `tile` (one of m_tiles) whose children are the shown
    // folder's items that got no tile of their own, so the map lays them out by themselves.
    void open_overflow(const FileNodePtr& tile);

    // ---- Largest files (app_largest.cpp) ----
    // Tools › Largest files: the list for the shown folder, in an overlay of its own.
    void open_largest_files();
    // The list as the panel shows it: made for the shown folder of the tree shown, made again
    // (and the panel's scroll kept) when either has changed since.
    const tree_figures::Largest& largest_list();
    // Zooms to the folder of entry `index` (in the Tree view: opens the rows above it) and selects
    // the file; the list closes.
    void show_largest_entry(int index);
    bool largest_key(guint keyval);   // keys while the list is open; true when taken
    void draw_largest_files();
    void scroll_largest(double delta);
    std::string largest_path_text(const FileNode& file) const;   // the entry's path below the folder

    // ---- Details panel (app_details.cpp) ----
    // What the panel describes: the selection, or the shown folder when nothing is selected.
    FileNodePtr details_node() const;
    void set_details_panel(bool open);   // View › Details panel (F9); remembered in the settings
    // Takes the panel's room out of `content` (compute_layout): at the right of the views, or
    // below them when the window is narrower than 900 pixels; m_r_details is zero when it is closed.
    void place_details(RectF& content);
    // Starts reading the described entry's disk facts when the panel shows an entry whose facts
    // it lacks (draw_all, after compute_layout). Waits m_details_wait for them, so that a local
    // file is complete in the frame that asked; a slow one arrives through finish_details.
    void request_details();
    void finish_details(DetailsFacts facts);   // the job's completion, on the main thread
    // One row of the panel as it is painted: a caption and its value (lines broken at '\n';
    // `wrap`: wrapped to the panel's width rather than shortened).
    struct DetailsRow {
        std::string label;
        std::string value;
        bool wrap = false;
        bool mono = false;   // in the fixed-width font (the permission string)
        bool selectable = false;   // its text is selected with the pointer and copied (the path)
    };
    // The rows for details_node(): name and path whole (cut at DETAILS_TEXT_MAX bytes), kind,
    // size on disk and apparent size, shares, contents, modified date and time, owner, group,
    // permissions and links (from the disk), the change since the compared scan, and its state.
    std::vector<DetailsRow> details_rows() const;
    static constexpr std::size_t DETAILS_TEXT_MAX = 4096;
    // The "Gone" row of a folder with subfolders that the compared scan had and it has no more:
    // each by name with its size then, and its path; DETAILS_GONE_MAX of them, then the count of
    // the rest. Empty without a comparison or such folders.
    DetailsRow gone_row(const FileNodePtr& folder) const;
    static constexpr std::size_t DETAILS_GONE_MAX = 12;
    // A click on a count of gone folders: the shown folder described in the panel (the selection
    // given up), the panel opened, the list of gone folders right below the name and path.
    void show_gone_folders();
    void draw_details();
    std::vector<std::string> details_wrap(const std::string& text, double width) const;   // memoised wrap_text
    bool copy_text(const std::string& text);   // onto the CLIPBOARD selection; false without a display
    // The PRIMARY selection of the display becomes `text`, as a selection in any X text does.
    void offer_primary(const std::string& text);
    // The path row's text with its selection: the kept one while it belongs to the described
    // entry's path, else that path with nothing selected.
    text_edit::State details_path_state() const;
    void set_details_path_edit(text_edit::State state);
    // The place in the path's text under (x, y), from the lines the last frame painted.
    std::size_t details_path_offset_at(double x, double y) const;
    // A press on the path: one places the caret (Shift extends the selection) and a drag from
    // there selects, a double press selects a word, a triple press the whole path.
    void details_path_press(double x, double y, bool extend, int presses);
    // Ctrl+C and Ctrl+A while the path has the focus; false for other keys.
    bool details_path_key(guint keyval, GdkModifierType mods);

    // ---- Statistics: File types and Size distribution (app_statistics.cpp) ----
    // Tools › File types (F3): the table by extension in the side panel's place (the details
    // panel gives way while it shows), for the shown folder.
    void set_types_panel(bool open);
    void open_size_distribution();   // Tools › Size distribution: an overlay of two histograms
    // Starts the figures' job for the shown folder when a statistic shows and lacks them (draw_all);
    // waits m_details_wait for it like the details job, so a folder of a normal size is complete
    // in the frame that asked.
    void request_stats();
    void take_stats(Stats made);   // the job's figures into m_stats (its completion, or the frame that waited)
    // The File types panel's lines in order: per category a heading (row -1), then its rows of
    // m_stats.types by the chosen column, the unopened row last.
    struct TypesLine {
        FileCategory category = FileCategory::Other;
        int row = -1;
        std::int64_t bytes = 0;   // a heading's: the category's
    };
    std::vector<TypesLine> types_lines() const;
    enum TypesColumn : int { TYPES_EXTENSION = 0, TYPES_FILES, TYPES_SIZE, TYPES_SHARE, TYPES_LARGEST, TYPES_COLUMNS };
    std::string types_cell(const file_stats::TypeRow& row, int column) const;   // as painted
    void sort_types(int column);          // a heading: that column, again reverses
    void pick_types_line(int line);       // selects a row: its files are highlighted in the views
    bool types_key(guint keyval);         // keys while the panel shows; true when taken
    // In the views: the picked row's files, and the folders (and closed groups) that hold some.
    bool type_picked() const { return m_types_open && m_types_pick.valid; }
    bool type_highlighted(const FileNode& node) const;
    void draw_types_panel();
    void draw_size_distribution();
    // The histograms' lines as the overlay paints them ("256 KiB – 512 KiB: 12 files, 4.1 MB"),
    // for the screen reader.
    std::vector<std::string> size_distribution_lines() const;

    // ---- Scan history and the Growth mode (app_history.cpp) ----
    // Whether the shown tree takes part in the history: history on, a scanned folder. A scan
    // opened from a file must answer false here once the App marks one (it is neither stored nor
    // compared with this machine's scans); this is the one test every history path makes.
    bool history_applies() const;
    // Starts the history job for the shown tree: compares it with `compare_with` (a snapshot
    // file; empty: the newest earlier one with the same options) when `compare`, and stores a
    // snapshot of it when `store`. While a job runs, the request waits for its completion (the
    // latest request wins), so that the running one's snapshot and list of earlier scans are
    // taken first; the main thread never waits for it.
    void start_history_job(bool store, bool compare, const std::string& compare_with);
    // The job's completion: `generation` is m_history_generation when it started (an older one's
    // outcome belongs to a tree that went); then a Forget or a request that waited.
    void finish_history_job(std::uint32_t generation, history::Outcome outcome);
    void take_history_outcome(history::Outcome outcome);   // a current outcome into the view
    // The one way m_comparison is set or reset: each call gives m_comparison_order_key a value no
    // earlier comparison of any App had, so the Tree view's kept orders by change are remade.
    void set_comparison(std::unique_ptr<history::Comparison> comparison);
    void drop_comparison();        // a new tree is coming: forget the comparison and the job's result
    void choose_comparison(int index);   // View › Compare with: -1 "Nothing", else m_history_scans[index]
    void confirm_forget_history();
    // Deletes every stored scan; while a history job runs, once it has ended (its snapshot would
    // be left behind otherwise).
    void forget_history();
    void toggle_history();
    // The figures of the comparison as the painters show them.
    history::FolderChange folder_change(const FileNode& node) const;
    std::string change_text(const history::FolderChange& change) const;   // "+1.20 GB", "new", ...
    // A file (or group) whose folder was in the compared scan: snapshots hold folders only, so it
    // has no change of its own, and the Change cell and tooltip say why.
    bool compared_through_folder(const FileNode& node) const;
    std::string change_since_text(const history::FolderChange& change) const;   // with "since <date>"
    std::string gone_text(const FileNodePtr& folder) const;   // "3 folders gone · −4.10 GB" or ""
    std::string compared_date() const;   // date of the snapshot compared with; "" without one
    // The Growth legend's text after the scale: the date compared with and the shown folder's
    // own change, or why there is nothing to show ("" while the job runs).
    std::string growth_legend_text() const;
    // The Growth mode's fill of a tile or a tree row's swatch: by the node's change against the
    // largest change among the shown folder's subfolders (tile_fill picks it in Growth mode).
    Rgb growth_fill(const FileNode& node) const;
    // The Tree view's date column sorts by change (Growth mode with a comparison).
    bool sorts_by_change() const;
    // The order the Tree view shows and its headings mark: m_sort, but by size, largest first,
    // while the chosen field is Change and the Growth mode is off (the choice itself is kept).
    TreeSort view_sort() const;
    // What the date column's order depends on besides the sort heading: the comparison's
    // m_comparison_order_key when it sorts by change, else 0 (the modification dates).
    std::uint64_t date_order_key() const;
    void sort_by_change(std::vector<FileNodePtr>& nodes, bool ascending) const;
    void fill_compare_menu(GtkWidget* menu);   // the View › Compare with submenu, on each opening

    // ---- Frame, primitives and chrome (app_render.cpp) ----
    void draw_all(cairo_t* cr);
    void clear_canvas();
    void compute_layout();
    void draw_toolbar();
    void draw_path_bar();
    void draw_banners();
    void draw_opened_banner();
    void draw_cleanup_banner(const CleanupBanner& banner);
    void draw_search_bar();
    // A segmented control of `count` segments, each its label plus `pad` at both sides; `selected`
    // is an index. Returns the next item's x, `gap` after the control.
    double draw_segments(double x, const char* const* labels, const Act* acts, int count, int selected,
                         double pad = 12, double gap = 14);
    PangoLayout* layout_for(const std::string& text, Font font) const;
    // Width in pixels of `text` set as one line. Beyond the first 8 KB, a width past 8,192 pixels
    // is a lower bound: a text that long is not set whole just to be measured.
    double measure_text(const std::string& text, Font font) const;
    double font_height(Font font) const;
    std::string truncate_to_width(const std::string& text, Font font, double max_width) const;
    std::string truncate_path_middle(const std::string& text, Font font, double max_width) const;
    // `text`, or "…" followed by its longest tail that fits, or "…" alone (the end stays visible).
    std::string truncate_path_start(const std::string& text, Font font, double max_width) const;
    std::vector<std::string> wrap_text(const std::string& text, Font font, double max_width) const;
    void fill_rect(const RectF& r, const std::string& hex, double alpha = 1.0);
    void fill_rgb(const RectF& r, const Rgb& rgb, double alpha = 1.0);
    void round_rect_path(const RectF& r, double radius);
    void fill_round_rect(const RectF& r, double radius, const std::string& hex, double alpha = 1.0);
    void stroke_round_rect(const RectF& r, double radius, const std::string& hex, double width, double alpha = 1.0);
    void draw_hairline(double y, double x0, double x1);
    double draw_label(const std::string& text, Font font, const RectF& rect, const std::string& hex, double alpha = 1.0);
    double draw_label_rgb(const std::string& text, Font font, const RectF& rect, const Rgb& rgb, double alpha = 1.0);
    RectF draw_button(double x, double y, const std::string& label, bool prominent, bool enabled,
                      const std::string& glyph = "");
    void add_target(const RectF& rect, Act act, int index = 0, FileNodePtr node = nullptr);
    // The kept layout of `text` in `font` (made on first use), borrowed: valid until the next text
    // primitive is called. Texts longer than TextCache::MAX_LAYOUT_BYTES are not kept: null.
    const TextCache::Shaped* shaped_text(const std::string& text, Font font) const;
    void clear_text_cache();   // the cache notices font and language changes itself
    // Bands whose pictures are kept between frames (band_cache.h).
    enum class Band : std::int32_t { Toolbar, PathBar, SearchBar, BasketBar, Legend, StatusBar, TreeHeader };
    // Paints `rect` with `painter`, or copies the picture kept from an earlier frame when the
    // painter would paint the same: every painting call it makes must go through the primitives
    // above, else the band is painted directly. The painter must not change the model; it runs
    // once or twice per frame.
    void paint_band(Band band, const RectF& rect, const std::function<void()>& painter);
    std::string denied_banner_text() const;   // the texts the banners and the search bar show
    std::string freed_banner_text() const;
    std::string search_count_text() const;
    std::string folder_totals_text(const FileNode& folder) const;   // "<size> · <files>" after the last crumb

    // ---- Map view (app_render_map.cpp) ----
    void draw_map();
    void discard_treemap_cache();
    void draw_treemap_into_cache();
    // Paints m_tiles from m_tiles_painted on into the picture (the nested levels laid out since
    // it was painted), each strip's tray just before its first tile.
    void paint_tiles_into_cache();
    // View › Map depth: 1, 2, 3 or nested_map::ALL_LEVELS; remembered in the settings.
    void set_map_depth(int depth);

    // ---- Sizes (app_sizes.cpp) ----
    // View › Sizes: every figure counts the size on disk or the apparent size; remembered in the
    // settings (--apparent-size chooses it for one run without storing it).
    void set_size_kind(SizeKind kind);
    // The node's size as every figure counts it now.
    std::int64_t size_of(const FileNode& n) const { return n.bytes(m_size_kind); }
    // fmt::bytes of size_of(n), with the sparse mark for a sparse file ("1.00 GB, sparse").
    std::string size_text(const FileNode& n) const;
    // The mark alone (" · sparse", translated) for a sparse file; empty otherwise.
    static std::string sparse_mark(const FileNode& n);
    // "5.00 GB apparent · 1.00 MB on disk": a sparse file's two sizes.
    static std::string sparse_sizes_text(std::int64_t apparent, std::int64_t on_disk);

    // Lays out more of the nested levels (compute_layout, every frame until done): at most
    // m_nest_slice of work per frame, after which the next frame goes on (nest_continue).
    void nest_more();
    bool nest_done() const { return m_nesting.done(m_tiles); }
    static gboolean nest_continue(gpointer self);
    // The index in m_tiles of the tile of `node`, or -1.
    int tile_index(const FileNode& node) const;
    // The folders from below the shown folder down to the one holding tile `index`, outermost
    // first (its ancestors in the nested map).
    std::vector<FileNodePtr> tile_way(int index) const;
    void draw_frame_tile(const TreemapTile& tile);   // a folder whose children are laid out inside it
    void draw_tile(const TreemapTile& tile, std::int64_t max_size);
    void draw_strip_band(const RectF& strip, const RectF& band);   // into the picture, under the tiles
    // The fill of a tile or a tree row's swatch in the current colour mode.
    Rgb tile_fill(const FileNode& node, double prominence) const;
    void draw_tile_label(const FileNode& node, const RectF& body, double prominence);
    void draw_tooltip(const FileNodePtr& node, double x, double y);
    void draw_tooltip_lines(const std::vector<std::string>& lines, double x, double y);   // first line stronger
    // The path of the delete-list chip under the pointer (m_hovered_chip, when this frame
    // painted it there), over the bars.
    void draw_chip_tooltip();
    void draw_nothing_found();
    void draw_search_way_marks(const std::unordered_set<std::uint64_t>& hits, double width, double alpha);
    // Where a tile's text goes inside its body; `text` false when the body has no room for any.
    struct TileLabelLayout {
        bool text = false;
        bool size_line = false;
        double inset_x = 0, inset_y = 0, text_w = 0, line_h = 0;
    };
    TileLabelLayout tile_label_layout(const RectF& body) const;
    std::vector<std::string> tooltip_lines(const FileNode& node) const;
    // "12.4 % of work": the node's share of the folder holding it in the shown tree, as the Tree
    // view's share bar shows it; "" when that folder is not found or empty. The tooltip, the
    // status bar and the screen-reader names all say it with fmt::share_of. A positive
    // `name_max` shortens the folder's name to that width in the Caption font.
    std::string share_text(const FileNode& node, double name_max = 0) const;
    // In the Map view, the node has a tile in the small-tile strip that is larger than its share
    // of the map (the tooltip and the screen reader say so).
    bool tile_enlarged(const FileNode& node) const;
    // What the tooltip says of junk: usually safe to remove, or protected (with the reason) when
    // the delete list would refuse it (mark_refusal); nothing for other nodes.
    std::vector<std::string> junk_lines(const FileNode& node) const;
    // The tooltip's lines on the node's state, in its order: the modified date, why it was not
    // read (the skip reason, or no access), the junk lines, read-only. The screen reader's
    // description says the same lines (a11y::node_description).
    std::vector<std::string> detail_lines(const FileNode& node) const;
    // A date as the Tree view and the tooltip show it: with the time of day when it lies within
    // the week before the scan (rows of one day then read in order), as file managers do.
    std::string shown_date(std::int64_t t) const;
    RectF tooltip_rect(const std::vector<std::string>& lines, double x, double y) const;

    // ---- Tree view (app_render_tree.cpp) ----
    void draw_tree();
    void draw_tree_header(const RectF& rect);
    // The part of a painted row (or of the heading) that column `column` (Name, Size, Files,
    // Modified, Share, as painted left to right) takes.
    RectF tree_cell_rect(const RectF& row, int column) const;
    // Paints the rows of `list` from `y` at `depth`, taken in the order of `order` (positions in
    // it), or as it is when null; returns the y below the last row.
    double draw_tree_rows(const std::vector<FileNodePtr>& list, const std::vector<std::uint32_t>* order, double y,
                          int depth, std::int64_t parent_size);

    // ---- Screens and overlays (app_render_overlays.cpp) ----
    void draw_empty_state();
    void draw_scanning();
    // The scanning screen's three lines as draw_scanning paints them, the folder's path before it
    // is shortened to the width: "Scanning … on 2 of 8 CPU cores" (or "Opening “x.json” …"), the
    // bytes and files read so far, the folder being read as the user knows its path.
    struct ScanningTexts {
        std::string head, counts, folder;
    };
    ScanningTexts scanning_texts() const;
    void draw_overlay();
    void draw_menu();
    void draw_dialog();
    void draw_settings();
    void draw_about();

    // ---- Status, legend and delete-list bars (app_render_bars.cpp) ----
    void draw_basket_bar();
    void draw_legend();
    void draw_status_bar();
    // The status bar's texts as draw_status_bar paints them, before a text is shortened to its
    // room (the links are targets and named by theirs). Left, with a selection: its name; its
    // figures (size and files, share, change since the compared scan, subfolders gone); the mark
    // link's text unless the tree is an opened scan; a note: why the links are missing on an
    // opened scan, or "(reason)" after a mark that is refused. Left, without one: the volume's
    // figures when known, then the shown folder's subfolders gone since the compared scan. Right:
    // the summary of the finished scan, painted where it fits. Texts not painted are "".
    struct StatusTexts {
        std::string name, figures, mark, note;
        std::string volume, gone;
        std::string summary;
    };
    StatusTexts status_texts() const;
    // The Type legend's entries for the shown folder: each category with bytes below it, largest
    // first, and the bytes (computed once per shown folder object, kept in m_legend_memo).
    struct LegendEntry {
        FileCategory category;
        std::int64_t bytes;
    };
    std::vector<LegendEntry> legend_entries() const;
    std::string legend_entry_text(const LegendEntry& entry) const;   // "Images 2.31 GB"

    // ======================= State =======================

    // ---- Lifecycle (app.cpp) ----
    // Frees dropped trees on its own thread (release_tree, the deletion records) and joins the
    // threads of jobs cut off (every JobSlot below hands them to it); stopped, after everything
    // App holds was handed to it, at the end of ~App's body. Declared first, so that it outlives
    // the slots.
    TreeReaper m_reaper;

    // ---- Window and drawing (app.cpp, app_render*.cpp) ----
    GtkWidget* m_window = nullptr;           // set once by build_window
    GtkWidget* m_canvas = nullptr;           // the drawing area; null until build_window
    GtkWidget* m_menu_bar = nullptr;         // rebuilt by build_menu_bar on language changes
    GtkWidget* m_menu_container = nullptr;   // vertical box: menu bar above the canvas; set once
    double m_width = 0;                      // canvas size, taken from the allocation in on_draw_cb
    double m_height = 0;
    cairo_t* m_cr = nullptr;                 // context of the frame being painted; null outside draw_all
    PangoFontMap* m_font_map = nullptr;      // not used; stays null
    PangoContext* m_pango = nullptr;         // created from the first frame's context; released in ~App
    cairo_surface_t* m_treemap_cache = nullptr;   // off-screen picture of the tiles (app_render_map.cpp)
    bool m_treemap_dirty = true;             // the picture must be repainted before use
    GdkPixbuf* m_about_icon = nullptr;       // decoded on first use by draw_about; released in ~App
    Palette m_palette = Palette::light();    // installed by reload_theme
    bool m_dark = false;                     // set by reload_theme
    std::uint64_t m_repaint_requests = 0;    // calls of request_repaint (observed by tests)
    std::string m_window_title;              // the title last given to m_window (sync_window_title)
    // Characters of this frame's labels that no installed font has (Pango draws a box with the
    // code point instead): reset by draw_all, counted by draw_label_rgb. Zero when the fonts are
    // complete; observed by tests.
    std::int64_t m_unknown_glyphs = 0;
    mutable TextCache m_text_cache;          // shaped layouts and shortened texts between frames
    mutable std::uint64_t m_text_layouts_made = 0;   // layouts layout_for made: the texts Pango set
    mutable std::uint64_t m_text_bytes_laid_out = 0; // bytes of those texts (layout_for)
                                                     // (observed by tests)
    PaintLog* m_paint_log = nullptr;         // set by paint_band while a painter runs dry: primitives
                                             // log their calls instead of painting
    BandCache m_bands;                       // kept pictures of bands; filled by paint_band
    std::uint64_t m_bands_painted = 0;       // pictures of bands paint_band painted (observed by tests)

    // ---- Tree and view state (app_nav.cpp) ----
    // Set by finish_scan and finish_open, replaced by every tree update (each then calls
    // after_tree_change); cleared by release_tree.
    FileNodePtr m_root;
    // The entered folders, selection, hover, open rows, delete list and the place a rescan
    // returns to (view_state.h).
    ViewState m_view;
    ColorMode m_color_mode = ColorMode::Heat;     // from the settings; set_color_mode
    ViewMode m_view_mode = ViewMode::Map;         // from the settings; set_view_mode
    TreeSort m_sort;                         // from the settings; sort headings
    mutable std::uint64_t m_lists_sorted = 0;   // calls of sorted(): what ordering the Tree view
                                                // cost (observed by tests and benchmarks)
    // The Tree view's column the keyboard focus stands on in the selected row (Ctrl+Left and
    // Ctrl+Right; 0 Name): what a screen reader reads, and where the focus ring goes.
    int m_tree_column = 0;
    static constexpr int TREE_COLUMNS = 5;   // Name, Size, Files, Modified, Share
    double m_scroll = 0;                     // Tree view offset in pixels; scroll_by clamps it
    double m_content_height = 0;             // rows' total height (Tree) or content height (Map)
    double m_hover_x = 0;                    // last pointer position, for the tooltip
    double m_hover_y = 0;
    bool m_pointer_inside = false;           // set by on_motion, cleared by on_leave
    Press m_press;                           // the pending press: set by on_press, taken by on_release
                                             // and dropped by a double click

    // ---- Delete list (app_cleanup.cpp) ----
    // The places basket_label shows (su::telling_places of the listed paths), kept for the list
    // they were found for (its ids in order), so a frame does not find them again.
    mutable std::vector<std::uint64_t> m_basket_places_ids;
    mutable std::vector<std::string> m_basket_places;
    std::uint64_t m_hovered_chip = 0;       // id of the delete-list chip under the pointer: its path is shown

    // ---- Search (app_search.cpp) ----
    bool m_search_open = false;
    std::string m_search_query;
    // The field's caret and the other end of its selection, byte offsets into m_search_query at
    // character boundaries; they belong to the query m_search_edited (search_edit_state puts the
    // caret at the end of a query assigned from outside). Written by set_search_edit.
    std::size_t m_search_caret = 0;
    std::size_t m_search_anchor = 0;
    std::string m_search_edited;
    bool m_search_dragging = false;          // button 1 went down in the field and is held
    RectF m_search_text_rect;                // where the query is painted (draw_search_bar)
    double m_search_text_x = 0;              // canvas x of the query's first byte (scrolled)
    // Lives as long as the App: a clipboard answer that comes after it is dropped.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    std::vector<FileNodePtr> m_search_hits;
    std::size_t m_search_index = 0;
    RectF m_r_search;                        // written by compute_layout
    std::int64_t m_search_pulse_start = 0;   // monotonic microseconds
    guint m_search_pulse_source = 0;         // 40 ms pulse timer; 0 when none
    // Set by update_search, reset by close_search:
    bool m_search_complete = true;           // false when the work bound or the hit cap ended the search
    std::size_t m_search_visited = 0;        // entries the last search looked at
    static constexpr std::size_t SEARCH_MAX_HITS = 500;   // the search ends soon after this many hits
    // Closed "Small files" groups within the search's reach are read for it (GroupThen::Search),
    // nearest first, at most this many asked for per update; each one read searches again.
    static constexpr std::size_t SEARCH_GROUP_READS = 64;
    std::size_t m_search_groups_pending = 0;   // groups within reach still being read (update_search)
    std::unordered_set<std::uint64_t> m_search_unreadable;   // groups whose folder could not be read for it
    static constexpr unsigned SEARCH_COUNT_SAY_MS = 600;  // a screen reader says the count after this pause
    FileNodePtr m_search_origin;             // folder the hits were collected below (update_search)
    // Folder a hit step zoomed to (search_jump_next); edits there keep the origin. Cleared by
    // every update_search, once it has used it, and by close_search.
    std::uint64_t m_search_jumped_to = 0;
    // Folders on the way from the origin (included) to the hits, with the number of hits below
    // each: the Map view marks the tiles that contain hits, the Tree view expands them. Made by
    // update_search, emptied by close_search.
    std::unordered_map<std::uint64_t, std::uint32_t> m_search_ways;
    // Ids that only the search put into m_view.expanded (update_search, search_jump_next); a row the
    // user opens or closes (set_expanded, show_largest_entry) leaves it.
    std::set<std::uint64_t> m_search_expanded;

    // ---- "Small files" groups (app_groups.cpp) ----
    struct GroupRequest {
        std::uint64_t group_id = 0;   // the group, found again by id below its folder
        std::string folder_path;      // its folder's display path (the group's own)
        GroupThen then = GroupThen::Nothing;
        std::uint32_t generation = 0; // m_scan_generation when asked: a listing of an older tree is dropped
    };
    std::vector<GroupRequest> m_group_queue;   // waiting, in order: open_group appends, start_next_group takes
    // A listing thread runs, for m_group_running: set by start_next_group, cleared by
    // finish_group_listing (main thread only).
    bool m_group_reading = false;
    GroupRequest m_group_running;
    JobSlot<group_listing::Listing> m_group_job{m_reaper};   // the listing of m_group_running
    // How long open_group waits for a listing before the window goes on; 0: not at all, the
    // listing always arrives through the main loop (tests take the way of a slow folder so).
    std::chrono::milliseconds m_group_wait{30};

    // ---- Largest files (app_largest.cpp) ----
    // The list shown, kept while the panel is open: it holds handles into the tree, so
    // release_tree hands it to the reaper. Made by largest_list.
    std::shared_ptr<const tree_figures::Largest> m_largest;
    std::weak_ptr<const FileNode> m_largest_root;     // the tree and folder it was made for
    std::weak_ptr<const FileNode> m_largest_folder;
    // Only one extension's files (File types' Return): set before open_largest_files, cleared by
    // close_overlay; the list is made again when it differs from the one it was made with.
    struct LargestFilter {
        bool on = false;
        FileCategory category = FileCategory::Other;
        std::string extension;
        bool operator==(const LargestFilter&) const = default;
    };
    LargestFilter m_largest_filter;
    LargestFilter m_largest_made_with;
    double m_largest_scroll = 0;             // rows' offset in pixels (scroll_largest clamps it)
    // The highlighted row: moved by on_motion and largest_key, reset by open_largest_files,
    // clamped by largest_list to a new list; -1 none.
    int m_largest_at = -1;
    RectF m_largest_rows;                    // where the rows are painted (draw_largest_files)

    // ---- Details panel (app_details.cpp) ----
    bool m_details_open = false;             // from the settings; set_details_panel
    std::uint64_t m_details_gone_for = 0;    // the folder whose gone folders show_gone_folders asked for
    RectF m_r_details;                       // the panel (place_details); zero when not shown
    // What the disk said about one entry, and the folders below it (-1: not counted).
    struct DetailsFacts {
        std::uint64_t node_id = 0;
        bool from_disk = false;              // read from the disk (not for opened scans and groups)
        file_details::Facts disk;
        std::int64_t folders = -1;
    };
    DetailsFacts m_details;                  // for the entry shown last (finish_details, request_details)
    // Refreshing one folder: the job's thread, its progress (cancelled by ~App and a new scan),
    // what it reads, and what the tree was when it started.
    bool m_refreshing = false;               // main thread only
    JobSlot<FileNodePtr> m_refresh_job{m_reaper};
    std::shared_ptr<ScanProgress> m_refresh_progress;
    std::string m_refresh_path;              // display path of the folder being read
    FileNodePtr m_refresh_root;              // m_root when it started: a tree changed since reads again
    std::uint32_t m_refresh_scan_generation = 0;   // m_scan_generation when it started
    JobSlot<DetailsFacts> m_details_job{m_reaper};   // reads one entry's facts (request_details)
    std::chrono::milliseconds m_details_wait{25};   // how long request_details waits for the job
    struct DetailsWrap {
        std::string text;
        double width = 0;
        std::vector<std::string> lines;
    };
    static constexpr std::size_t DETAILS_WRAP_MEMO = 8;
    mutable std::vector<DetailsWrap> m_details_wraps;   // the latest wraps of details_wrap
    // The path row's selection (details_path_state): its text, caret and anchor, and the entry
    // whose path it is; a drag from a press on it goes on selecting until the release.
    text_edit::State m_details_path_edit;
    std::uint64_t m_details_path_node = 0;
    bool m_details_path_dragging = false;
    // The path's lines as the last frame painted them: where each stands and where it starts in
    // the text (draw_details).
    struct DetailsLine {
        RectF rect;
        std::size_t start = 0;
        std::string text;
    };
    std::vector<DetailsLine> m_details_path_lines;

    // ---- Statistics (app_statistics.cpp) ----
    bool m_types_open = false;               // Tools › File types; set_types_panel
    struct Stats {
        std::uint64_t folder_id = 0;         // the folder they were made for
        SizeKind kind = SizeKind::Disk;      // the size they count
        std::shared_ptr<const file_stats::Types> types;
        std::shared_ptr<const file_stats::Distribution> sizes;
    };
    Stats m_stats;                           // for the shown folder (take_stats); holds files: released with the tree
    JobSlot<Stats> m_stats_job{m_reaper};    // counts the shown folder's figures (request_stats)
    JobSlot<SaveResult> m_save_job{m_reaper};   // Save scan's walk
    bool m_saving = false;
    std::shared_ptr<ScanProgress> m_save_progress;   // the save's walk, shared with it; cancelled by ~App
    std::string m_save_path;                 // the save's target
    int m_types_sort = TYPES_SIZE;           // the column rows are ordered by within their category
    bool m_types_ascending = false;
    int m_types_at = -1;                     // the picked line of types_lines(); -1 none
    struct TypesPick {
        bool valid = false;
        FileCategory category = FileCategory::Other;
        std::string extension;
        bool unopened = false;
    };
    TypesPick m_types_pick;                  // the picked row (pick_types_line)
    std::unordered_set<std::uint64_t> m_types_holders;   // folders below the shown one holding its files
    std::uint64_t m_types_holders_for = 0;   // the shown folder they were found in
    RectF m_types_rows;                      // where the rows are painted
    double m_types_scroll = 0;               // rows' offset in pixels

    // ---- Legend (app_render_bars.cpp) ----
    // Bytes per category below the folders shown last (at most LEGEND_MEMO, the latest last), by
    // the folder object they were counted for: going back up to a folder counts nothing again.
    struct LegendSums {
        std::weak_ptr<const FileNode> folder;
        CategorySums sums{};
    };
    static constexpr std::size_t LEGEND_MEMO = 8;
    mutable std::vector<LegendSums> m_legend_memo;
    mutable std::uint64_t m_legend_counted = 0;   // folders legend_entries counted (observed by tests)

    // ---- Scan control (app_scan.cpp) ----
    bool m_scanning = false;                 // set by start_scan, cleared by finish_scan and cancel_scan
    std::int64_t m_scanned_bytes = 0;        // copied from the progress record by on_poll
    std::int64_t m_scanned_files = 0;
    std::string m_current_path;              // folder being read, copied by on_poll
    double m_scan_duration = 0;              // seconds, monotonic, start_scan to finish_scan
    std::int64_t m_scan_start_time = 0;      // calendar seconds; also "now" of the age colouring
    std::int64_t m_scan_start_us = 0;        // monotonic microseconds
    std::int32_t m_denied_folders = 0;       // copied from the progress record by finish_scan
    std::int32_t m_skipped_folders = 0;      // all skipped folders; the banner shows while positive
    std::int32_t m_skipped_by[SKIP_REASON_COUNT] = {};   // the same by SkipReason (finish_scan); the banner's texts
    std::string m_scan_root;                 // path the last scan was started with; rescans use it
    bool m_run_one_filesystem = false;       // -x on the command line (run): every scan of this run
                                             // stays on one file system, whatever the setting
    // --exclude and --exclude-from (run): left out of every scan of this run besides the
    // patterns of the settings, which stay as stored.
    std::vector<std::string> m_run_excludes;
    std::int64_t m_excluded_entries = 0;     // left out by the patterns: from the progress record by finish_scan

    // ---- Opened scans (app_scan_file.cpp) ----
    // The tree shown was read from a saved scan, not scanned on this machine (so nothing in it is
    // touched on disk, and it is no local scan for the history). Set by finish_open, cleared by
    // start_scan.
    bool m_opened_scan = false;
    std::string m_opened_file;               // the file it was read from (set by finish_open)
    std::string m_opened_program;            // the program that wrote it, its version, and when
    std::string m_opened_version;            // (0: the file does not say)
    std::int64_t m_opened_date = 0;
    bool m_opening = false;                  // the running job reads a file (open_scan_file); cleared by
                                             // start_scan and finish_open; read only while m_scanning
    std::string m_opening_file;              // the file being read
    RectF m_r_opened;                        // the opened-scan banner (compute_layout); zero when none

    // ---- Volume figures (app_scan.cpp, taken by start_scan) ----
    std::int64_t m_reclaimable = 0;          // junk bytes of the current tree (recompute_reclaimable)
    std::int64_t m_volume_total = 0;
    std::int64_t m_volume_free = 0;
    std::int64_t m_volume_used = 0;
    std::string m_volume_name;

    // ---- Deletion and compression state (app_cleanup.cpp) ----
    bool m_deleting = false;                 // a deletion job runs (main thread only)
    std::unique_ptr<DeletionJob> m_job;      // the running job's record; set by start_deletion_job,
                                             // taken by finish_deletion_job (main thread only)
    // The last finished job's record, which the freed banner reports; replaced by the next
    // completion and released (through m_reaper) by release_tree.
    std::unique_ptr<DeletionJob> m_finished_job;
    std::int64_t m_last_freed = 0;           // bytes freed by the last deletion
    // Items the banner's news is about (removed, restored or left in the Trash, emptied): the
    // banner shows while this or m_last_freed is above 0, so items of no size are reported too.
    std::size_t m_last_items = 0;
    std::string m_delete_error;
    std::string m_protected_note;
    // The job's trash folders, measured (measure_job_trash) for the Empty Trash button.
    bool m_trash_measuring = false;          // a measurement thread runs (main thread only)
    bool m_trash_measure_again = false;      // another was asked for while it ran: started by its completion
    bool m_trash_measured = false;           // m_trash_bytes belongs to the finished record as it is now
    std::int64_t m_trash_bytes = 0;
    std::int64_t m_trash_unknown = 0;        // items in it whose record is missing or damaged
    // Bumped by every measurement start and whenever the record or its trash changes (a job
    // start, release_tree); a measurement of an older one is dropped. Main thread only.
    std::uint32_t m_trash_generation = 0;
    JobSlot<shell_ops::TrashUsage> m_trash_measure_job{m_reaper};
    // Progress of the current or last scan, shared with its thread (which may outlive a cancel);
    // the record synchronises itself.
    std::shared_ptr<ScanProgress> m_progress;
    // The scan and the reading of a saved scan: started by start_scan and open_scan_file, cut off
    // by cancel_scan (a thread still busy then frees its own result and is joined by m_reaper).
    JobSlot<FileNodePtr> m_scan_job{m_reaper};
    JobSlot<std::unique_ptr<scan_file::Opened>> m_open_job{m_reaper};
    // The deletion-kind jobs (one at a time: m_deleting) and packing.
    JobSlot<DeletionOutcome> m_delete_job{m_reaper};
    JobSlot<RestoreOutcome> m_restore_job{m_reaper};
    JobSlot<EmptyOutcome> m_empty_job{m_reaper};
    JobSlot<PackOutcome> m_compress_job{m_reaper};
    bool m_compressing = false;
    std::string m_compress_name;
    // The running or last packing's; a new one for every packing.
    std::shared_ptr<PackProgress> m_compress_progress = std::make_shared<PackProgress>();
    std::int64_t m_compress_total = 0;
    guint m_compress_tick = 0;               // 100 ms repaint timer; 0 when none

    // Items of the last trash job without a usable trash, which its failure dialog offers to
    // delete permanently: set by finish_deletion_job, taken by delete_no_trash_items, dropped by
    // the dialog's other answers (main thread only).
    std::vector<std::string> m_no_trash;

    // ---- Undo, Empty Trash and the disk's paths (app_undo.cpp) ----
    // What the cleanup banner reports about m_finished_job: Job again at every deletion job's
    // completion, Restored by the undo's, Emptied by Empty Trash's.
    BannerNews m_banner_news = BannerNews::Job;
    // The scan root in the disk's terms, resolved by start_scan; not known for trees that were
    // not scanned here (then paths go to the disk layer as they are).
    scan_root::Root m_root_on_disk;

    // ---- Drops and the notice banner (app_drop.cpp) ----
    std::string m_notice;                    // the notice banner's text; none when empty
    bool m_notice_warn = false;              // a refusal, in the warning colours
    bool m_drop_hover = false;               // a drop that would be taken is over the window

    // ---- Layout rectangles and hit targets (app_render.cpp, every frame) ----
    RectF m_r_notice;                        // the notice banner (compute_layout); zero when none
    RectF m_r_toolbar, m_r_pathbar, m_r_denied, m_r_content, m_r_freed, m_r_basket, m_r_legend, m_r_status;
    std::vector<HitTarget> m_targets;        // emptied at the start of every frame
    std::vector<Crumb> m_crumbs_hidden;      // path-bar crumbs that did not fit this frame (those the menu offers)
    std::size_t m_crumbs_measured = 0;       // crumbs draw_path_bar measured in the last frame
    std::vector<TreemapTile> m_tiles;        // layout of the shown folder (compute_layout)
    RectF m_tiles_strip;                     // the small-tile strip and the band before it
    RectF m_tiles_band;                      // (compute_layout, with m_tiles); zero when none
    RectF m_tiles_rect;                      // content rectangle the tiles were laid out for
    std::uint64_t m_tiles_node_id = 0;       // folder the tiles belong to; 0 forces a new layout
    // The nested map (nested_map.h): the setting's depth, the layout's progress below the shown
    // folder's tiles (the nested tiles follow them in m_tiles, parents first) and the nested
    // folders' strips; made again with every new layout of the shown folder.
    int m_map_depth = 1;                     // from the settings; set_map_depth
    SizeKind m_size_kind = SizeKind::Disk;   // from the settings or --apparent-size; set_size_kind
    nested_map::Nesting m_nesting;
    std::vector<nested_map::NestedBand> m_nested_bands;
    std::size_t m_tiles_painted = 0;         // tiles in the picture (draw_treemap_into_cache)
    std::size_t m_bands_in_picture = 0;      // of m_nested_bands
    guint m_nest_source = 0;                 // the idle source asking for the next slice; 0 when none
    std::uint64_t m_nest_slices = 0;         // slices nest_more ran (observed by tests and benchmarks)
    // Work per frame on the nested levels (tests set 0: one folder per frame).
    std::chrono::microseconds m_nest_slice{8000};

    // ---- Keyboard focus (app_focus.cpp) ----
    FocusStop m_focus;                       // on the canvas; the view by default; set_focus, the search's opening and closing
    FocusStop m_overlay_focus;               // inside the open overlay; set by overlay_opened and set_focus
    std::int64_t m_overlay_opened_us = 0;    // monotonic time of the last overlay_opened
    std::size_t m_overlay_targets_begin = 0; // first of m_targets the open overlay painted (draw_all)

    // ---- Overlay, menu and dialog state (app_overlay.cpp) ----
    Overlay m_overlay = Overlay::None;
    std::vector<MenuEntry> m_menu;
    RectF m_menu_rect;                       // anchor the painter places the menu from
    std::int32_t m_menu_hover = -1;          // command id of the highlighted row
    std::string m_dialog_title, m_dialog_message;
    std::vector<DialogButton> m_dialog_buttons;
    std::string m_dialog_file, m_dialog_file_size, m_dialog_path, m_dialog_reveal;
    std::vector<DialogItem> m_dialog_items;  // at most DIALOG_ITEMS_MAX, below the message
    std::int64_t m_dialog_items_total = 0;   // what they are the first of: the rest is "and N more"
    std::size_t m_dialog_items_shown = 0;    // rows the last frame had room for (a low window has fewer)
    RectF m_dialog_rect;                     // box of the overlay painted last; empty when none
    FileNodePtr m_menu_node;                 // node the open tile menu acts on
    std::vector<std::string> m_quick_pick_paths;   // rows 110.. of the quick-pick menu, kept by
                                                   // open_quick_pick_menu until the next one opens
    std::vector<std::string> m_quick_pick_recent;  // its "Recent" rows 900.., kept the same way

    // ---- Generation and polling (app_scan.cpp) ----
    std::uint32_t m_scan_generation = 0;     // the tree's: bumped by every start and cancel; listings and refreshes of an older tree are dropped
    guint m_poll_source = 0;                 // the 120 ms progress timer; 0 when none

    // ---- Scan history (app_history.cpp) ----
    scanner::Options m_scan_options;         // options of the running or last scan (start_scan)
    // The shown tree against an earlier snapshot; null when there is nothing to compare with.
    // Main thread only (its look-ups remember what they found); built by the history thread and
    // handed over by its completion (m_history_job).
    std::unique_ptr<history::Comparison> m_comparison;   // written only by set_comparison
    std::uint64_t m_comparison_order_key = 0;   // bumped by set_comparison from a process-wide count
                                                // (the sort memo is shared by every App); never 0
                                                // once set
    std::vector<history::SnapshotInfo> m_history_scans;   // earlier scans of the root, newest first
    std::string m_history_own_file;          // the snapshot stored of this tree; never listed above
    bool m_compare_nothing = false;          // the user chose "Nothing" for this tree
    bool m_history_pending = false;          // a job for this tree runs; its result is awaited
    std::uint32_t m_history_generation = 0;  // bumped by every job start and drop_comparison
    JobSlot<history::Outcome> m_history_job{m_reaper};   // one job at a time, never cut off but by ~App
    struct HistoryAsk {
        bool store = false;
        bool compare = false;
        std::string compare_with;
    };
    // Asked for while a job ran: started by its completion; dropped by drop_comparison.
    std::optional<HistoryAsk> m_history_next;
    bool m_history_forget = false;           // Forget asked for while a job ran: done by its completion
    // The job's work (history::refresh; tests put in one that takes its time). Runs on the job's
    // thread.
    std::function<history::Outcome(const history::Store&, const history::Request&)> m_history_work = history::refresh;

    // ---- Lifecycle (app.cpp) ----
    bool m_watching_theme = false;           // run registered a desktop_theme::watch callback

    // ---- Menu bar (app_menu_bar.cpp) ----
    GtkAccelGroup* m_accel_group = nullptr;  // created on the first build, attached to the window once
};

// Shared by the painters: the few fixed colours the design names (everything else comes from the
// palette) and a rectangle from double coordinates.
namespace paint {
constexpr const char* JUNK_YELLOW = "#E8B830";   // junk outlines and the reclaimable pill
constexpr const char* WHITE = "#FFFFFF";         // captions and marks on accent- and danger-filled shapes
inline RectF rect(double x, double y, double w, double h) { return RectF{(float)x, (float)y, (float)w, (float)h}; }
}  // namespace paint

// A folder that the scan did not enter by rule (another file system, a remote or system mount, a
// folder met twice), as opposed to one it could not read: drawn as skipped, not as denied.
inline bool is_skipped(const FileNode& n) { return n.is_timeout || n.skip_reason != SkipReason::None; }

// The name as the views show it: a "Small files" group's and an entered overflow tile's ("N more
// items") in the language in use (they were named in the language of their time), every other
// node's own (app_groups.cpp).
std::string shown_name(const FileNode& node);

// `text` cut at `max_bytes` (at a character's start) with "…" after it; whole when it fits.
std::string details_cut(const std::string& text, std::size_t max_bytes);

// Strips a leading pictograph (U+1F300..U+1FAFF, or U+2600..U+27BF except the gear U+2699) and
// the spaces after it.
std::string strip_emoji(const std::string& text);

// The line under the packing progress bar: "<done> / <total>  ·  <percent> %" while the total
// is known (positive), otherwise the bytes done alone (app_render_overlays.cpp).
std::string compress_progress_text(std::int64_t done, std::int64_t total);
// The version line of the about box, with the snap revision when SNAP_REVISION is set.
std::string about_version_text();

// A folder given on the command line as an absolute path (relative ones are taken against the
// current folder; "." and ".." are resolved by name, links are not).
std::string command_line_path(const std::string& arg);

// GTK's mnemonic form of a menu label written with the program's marker: every "&" becomes "_"
// (all of them; GTK takes the first as the mnemonic), every other byte is kept (app_menu_bar.cpp).
std::string mnemonic(const std::string& label);

// Appends the reclaimable junk folders below `node` (depth first; a junk folder that is taken is
// not descended into, nor is one protected with its whole tree, read-only or empty; one the guard
// protects only as itself, like ~/.cache, gives its junk entries instead).
void collect_reclaimable(const FileNodePtr& node, std::vector<FileNodePtr>& out);
// `node` is a junk folder that stays itself (the guard protects it alone) while the junk inside
// it is reclaimable: ~/.cache.
bool junk_contents_reclaimable(const FileNode& node);
