#pragma once
// The one application object: the whole user-interface state and every operation on it. It lives
// on the stack of main and is touched on the GTK main thread only, except where a member says
// otherwise. Members stay public so that tests can set up a state, paint a frame into an image
// surface and inspect hit targets.
#include <gtk/gtk.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "band_cache.h"
#include "file_node.h"
#include "scanner.h"
#include "text_cache.h"
#include "theme.h"
#include "tile_color.h"
#include "treemap.h"

enum class ViewMode : std::int32_t { Map = 0, Tree = 1 };
enum class SortField : std::int32_t { Name = 0, Size = 1, Files = 2, Created = 3, Modified = 4 };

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
    enum class Font : std::int32_t { Body = 0, BodyBold = 1, Caption = 2, CaptionBold = 3, Title = 4, Mono = 5 };

    enum class Act : std::int32_t {
        None = 0, ChooseFolder, QuickPick, Up, Down, ModeCategory, ModeHeat, Rescan, CancelScan, AppMenu,
        SettingsTheme, SettingsLang, SettingsDedupe, SettingsOneFs, Breadcrumb, ScanAncestor, CrumbMore,
        RevealCurrent, DismissDenied, DismissFreed, BasketClear, BasketDelete, BasketRemove, StatusReveal,
        StatusToggleBasket, MarkReclaimable, Tile, ViewMap, ViewTree, SortColumn, TreeRow, TreeDisclosure,
        MenuItem, DialogButton, LinkWebsite, SearchClose, SearchNext,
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

    enum class Overlay : std::int32_t { None = 0, Menu = 1, Dialog = 2, About = 3, Settings = 4 };

    struct MenuEntry {
        int id = 0;            // command for handle_menu_command; 0 for separators and headings
        std::string label;     // already translated
        bool checked = false;
        bool separator = false;
        bool enabled = true;
    };

    struct DialogButton {
        int id = 0;            // command for handle_dialog_command
        std::string label;
        bool destructive = false;
        bool cancel = false;   // the button Return must not press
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
    // The one way a background thread hands control back: attaches a one-shot idle source running
    // `fn(data)` on the main loop at default priority, so that no stream of redraws can starve it,
    // and lists it in m_pending_idles (`notify` frees `data` when the source goes). Called on the
    // job's thread after it stored its result under m_result_mutex.
    void post_to_main(GSourceFunc fn, gpointer data, GDestroyNotify notify = nullptr);
    // First step of every such callback: takes the running source off m_pending_idles.
    void unlist_posted();
    static gboolean on_draw_cb(GtkWidget* widget, cairo_t* cr, gpointer self);
    static gboolean on_configure_cb(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
    static gboolean on_window_state_cb(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
    static gboolean on_delete_cb(GtkWidget* widget, GdkEvent* event, gpointer self);

    // ---- Scan control (app_scan.cpp) ----
    void start_scan(const std::string& path);
    void cancel_scan();
    static gboolean on_poll_cb(gpointer self);
    void on_poll();
    void finish_scan();
    void scan_ancestor(int length);
    void toggle_hard_link_dedupe();
    void toggle_one_filesystem();

    // ---- Navigation and ordering (app_nav.cpp) ----
    FileNodePtr current() const;
    bool can_zoom_out() const;
    bool can_zoom_in() const;
    void zoom_into(const FileNodePtr& node);
    void zoom_out();
    void zoom_to(int index);
    void zoom_into_largest();
    void select(const FileNodePtr& node);
    void activate(const FileNodePtr& node);
    std::vector<FileNodePtr> sorted(const std::vector<FileNodePtr>& nodes) const;
    void scroll_by(double delta);
    static gboolean on_scroll_cb(GtkWidget* widget, GdkEventScroll* event, gpointer self);
    void reset_view();   // the common tail of the zoom operations

    // ---- Pointer and keys (app_input.cpp) ----
    static gboolean on_button_press_cb(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean on_motion_cb(GtkWidget* widget, GdkEventMotion* event, gpointer self);
    static gboolean on_leave_cb(GtkWidget* widget, GdkEventCrossing* event, gpointer self);
    static gboolean on_key_cb(GtkWidget* widget, GdkEventKey* event, gpointer self);
    void on_click(double x, double y, bool right);
    void on_motion(double x, double y);
    void on_leave();
    void on_key(guint keyval, GdkModifierType state);
    const HitTarget* target_at(double x, double y) const;   // the last target containing the point
    void open_delete_confirmation();

    // ---- Menus and dialogs (app_overlay.cpp) ----
    void open_tile_menu(const FileNodePtr& node, double x, double y);
    void open_crumb_menu(const RectF& rect);
    void open_quick_pick_menu(const RectF& rect);
    void close_overlay();
    void show_dialog(const std::string& title, const std::string& message, std::vector<DialogButton> buttons);
    void show_result_dialog(const std::string& title, const std::string& file, const std::string& file_size,
                            const std::string& path, const std::string& message, std::vector<DialogButton> buttons);
    void handle_dialog_command(int id);

    // ---- GTK menu bar and commands (app_menu_bar.cpp) ----
    void build_menu_bar();
    void sync_menu_state();
    void handle_menu_command(int id);
    std::string quick_path_for(int id) const;
    void set_view_mode(ViewMode mode);
    void set_color_mode(ColorMode mode);
    void save_view_settings();
    void apply_theme_choice(int id);
    void apply_language_choice(int id);
    void open_settings();
    void open_about();

    // ---- Search (app_search.cpp) ----
    void open_search();
    void update_search();
    bool matches_search(const FileNodePtr& node) const;
    void search_jump_next();
    void close_search();
    double search_pulse() const;

    // ---- Delete list, deletion and packing jobs (app_cleanup.cpp) ----
    bool is_in_basket(const FileNodePtr& node) const;
    std::int64_t basket_total_bytes() const;
    void toggle_basket(const FileNodePtr& node);
    void remove_from_basket(const FileNodePtr& node);
    void recompute_reclaimable();
    void add_reclaimable_to_basket();
    void empty_basket_to_trash();
    void delete_no_trash_items();
    void apply_deletion(const std::vector<std::string>& removed);
    FileNodePtr removing(const std::vector<std::string>& removed, const FileNodePtr& node) const;
    void compress_folder(const FileNodePtr& node);

    // ---- Frame, primitives and chrome (app_render.cpp) ----
    void draw_all(cairo_t* cr);
    void clear_canvas();
    void compute_layout();
    void draw_toolbar();
    void draw_path_bar();
    void draw_banners();
    void draw_search_bar();
    double draw_segmented(double x, const char* left, const char* right, bool left_selected, Act left_act,
                          Act right_act);
    PangoLayout* layout_for(const std::string& text, Font font) const;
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

    // ---- Map view (app_render_map.cpp) ----
    void draw_map();
    void discard_treemap_cache();
    void draw_treemap_into_cache();
    void draw_tile(const TreemapTile& tile, std::int64_t max_size);
    void draw_tile_label(const FileNode& node, const RectF& body, double prominence);
    void draw_tooltip(const FileNodePtr& node, double x, double y);
    void draw_nothing_found();
    // Where a tile's text goes inside its body; `text` false when the body has no room for any.
    struct TileLabelLayout {
        bool text = false;
        bool size_line = false;
        double inset_x = 0, inset_y = 0, text_w = 0, line_h = 0;
    };
    TileLabelLayout tile_label_layout(const RectF& body) const;
    std::vector<std::string> tooltip_lines(const FileNode& node) const;
    RectF tooltip_rect(const std::vector<std::string>& lines, double x, double y) const;

    // ---- Tree view (app_render_tree.cpp) ----
    void draw_tree();
    void draw_tree_header(const RectF& rect);
    double draw_tree_rows(const std::vector<FileNodePtr>& nodes, double y, int depth, std::int64_t parent_size);
    // The same for `list` taken in the order of `order` (positions in it), or as it is when null.
    double draw_tree_rows(const std::vector<FileNodePtr>& list, const std::vector<std::uint32_t>* order, double y,
                          int depth, std::int64_t parent_size);

    // ---- Screens and overlays (app_render_overlays.cpp) ----
    void draw_empty_state();
    void draw_scanning();
    void draw_overlay();
    void draw_menu();
    void draw_dialog();
    void draw_settings();
    void draw_about();

    // ---- Status, legend and delete-list bars (app_render_bars.cpp) ----
    void draw_basket_bar();
    void draw_legend();
    void draw_status_bar();

    // ======================= State =======================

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
    mutable TextCache m_text_cache;          // shaped layouts and shortened texts between frames
    mutable std::uint64_t m_text_layouts_made = 0;   // layouts layout_for made: the texts Pango set
                                                     // (observed by tests)
    PaintLog* m_paint_log = nullptr;         // set by paint_band while a painter runs dry: primitives
                                             // log their calls instead of painting
    BandCache m_bands;                       // kept pictures of bands; filled by paint_band
    std::uint64_t m_bands_painted = 0;       // pictures of bands paint_band painted (observed by tests)

    // ---- Tree and view state (app_nav.cpp) ----
    FileNodePtr m_root;                      // set by finish_scan and apply_deletion; cleared by start_scan
    std::vector<FileNodePtr> m_path;         // entered folders below the root, outermost first
    ColorMode m_color_mode = ColorMode::Heat;     // from the settings; set_color_mode
    ViewMode m_view_mode = ViewMode::Map;         // from the settings; set_view_mode
    TreeSort m_sort;                         // from the settings; sort headings
    std::set<std::uint64_t> m_expanded;      // ids of folders expanded in the Tree view
    FileNodePtr m_hovered;                   // set by on_motion; cleared by navigation and on_leave
    FileNodePtr m_selected;                  // set by select and search_jump_next
    double m_scroll = 0;                     // Tree view offset in pixels; scroll_by clamps it
    double m_content_height = 0;             // rows' total height (Tree) or content height (Map)
    double m_hover_x = 0;                    // last pointer position, for the tooltip
    double m_hover_y = 0;

    // ---- Delete list (app_cleanup.cpp) ----
    std::vector<FileNodePtr> m_basket;       // in the order items were added; compared by id

    // ---- Search (app_search.cpp) ----
    bool m_search_open = false;
    std::string m_search_query;
    std::vector<FileNodePtr> m_search_hits;
    std::size_t m_search_index = 0;
    RectF m_r_search;                        // written by compute_layout
    std::int64_t m_search_pulse_start = 0;   // monotonic microseconds
    guint m_search_pulse_source = 0;         // 40 ms pulse timer; 0 when none

    // ---- Scan control (app_scan.cpp) ----
    bool m_scanning = false;                 // set by start_scan, cleared by finish_scan and cancel_scan
    std::int64_t m_scanned_bytes = 0;        // copied from the progress record by on_poll
    std::int64_t m_scanned_files = 0;
    std::string m_current_path;              // folder being read, copied by on_poll
    double m_scan_duration = 0;              // seconds, monotonic, start_scan to finish_scan
    std::int64_t m_scan_start_time = 0;      // calendar seconds; also "now" of the age colouring
    std::int64_t m_scan_start_us = 0;        // monotonic microseconds
    std::int32_t m_denied_folders = 0;       // copied from the progress record by finish_scan
    std::int32_t m_skipped_folders = 0;
    std::string m_scan_root;                 // path the last scan was started with; rescans use it

    // ---- Volume figures (app_scan.cpp, taken by start_scan) ----
    std::int64_t m_reclaimable = 0;          // junk bytes of the current tree (recompute_reclaimable)
    std::int64_t m_volume_total = 0;
    std::int64_t m_volume_free = 0;
    std::int64_t m_volume_used = 0;
    std::string m_volume_name;

    // ---- Deletion and compression state (app_cleanup.cpp) ----
    bool m_deleting = false;                 // a deletion job runs (main thread only)
    std::int64_t m_last_freed = 0;           // bytes freed by the last deletion
    std::string m_delete_error;
    std::string m_protected_note;
    // Progress of the current or last scan. Replaced only after its scan thread was joined, so the
    // thread's plain pointer stays valid; the record synchronises itself.
    std::unique_ptr<ScanProgress> m_progress;
    std::thread m_scan_thread;               // joined by cancel_scan and finish_scan before reuse
    std::thread m_delete_thread;
    std::thread m_compress_thread;
    bool m_compressing = false;
    std::string m_compress_name;
    std::string m_compress_result;           // guarded by m_result_mutex
    std::int64_t m_compress_size = 0;        // guarded by m_result_mutex
    std::atomic<std::int64_t> m_compress_done{0};   // written by the compression thread
    std::int64_t m_compress_total = 0;
    guint m_compress_tick = 0;               // 100 ms repaint timer; 0 when none

    // ---- Results handed back by background threads (guarded by m_result_mutex) ----
    FileNodePtr m_scan_result;               // written by the scan thread, taken by finish_scan
    std::mutex m_result_mutex;               // never held together with another lock
    std::vector<std::string> m_trashed;
    std::vector<std::string> m_no_trash;
    std::string m_trash_error;
    std::int32_t m_trash_failed = 0;

    // ---- Layout rectangles and hit targets (app_render.cpp, every frame) ----
    RectF m_r_toolbar, m_r_pathbar, m_r_denied, m_r_content, m_r_freed, m_r_basket, m_r_legend, m_r_status;
    std::vector<HitTarget> m_targets;        // emptied at the start of every frame
    std::vector<Crumb> m_crumbs_hidden;      // path-bar crumbs that did not fit this frame
    std::vector<TreemapTile> m_tiles;        // layout of the shown folder (compute_layout)
    RectF m_tiles_rect;                      // content rectangle the tiles were laid out for
    std::uint64_t m_tiles_node_id = 0;       // folder the tiles belong to; 0 forces a new layout

    // ---- Overlay, menu and dialog state (app_overlay.cpp) ----
    Overlay m_overlay = Overlay::None;
    std::vector<MenuEntry> m_menu;
    RectF m_menu_rect;                       // anchor the painter places the menu from
    std::int32_t m_menu_hover = -1;          // command id of the highlighted row
    std::string m_dialog_title, m_dialog_message;
    std::vector<DialogButton> m_dialog_buttons;
    std::string m_dialog_file, m_dialog_file_size, m_dialog_path, m_dialog_reveal;
    RectF m_dialog_rect;                     // box of the overlay painted last; empty when none
    FileNodePtr m_menu_node;                 // node the open tile menu acts on

    // ---- Generation and polling (app_scan.cpp) ----
    std::uint32_t m_scan_generation = 0;     // bumped by every start and cancel; stale results dropped
    guint m_poll_source = 0;                 // the 120 ms progress timer; 0 when none
    // Idle sources that background threads (scan, deletion, packing) attached to carry their results
    // home and that have not run yet (each holds one reference). Appended by post_to_main on the
    // job's thread and removed by unlist_posted in the callback, both under m_result_mutex; ~App
    // destroys what is left, so no callback outlives the App.
    std::vector<GSource*> m_pending_idles;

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

// Strips a leading pictograph (U+1F300..U+1FAFF, or U+2600..U+27BF except the gear U+2699) and
// the spaces after it.
std::string strip_emoji(const std::string& text);

// The line under the packing progress bar: "<done> / <total>  ·  <percent> %" while the total
// is known (positive), otherwise the bytes done alone (app_render_overlays.cpp).
std::string compress_progress_text(std::int64_t done, std::int64_t total);
// The version line of the about box, with the snap revision when SNAP_REVISION is set.
std::string about_version_text();

// GTK's mnemonic form of a menu label written with the program's marker: every "&" becomes "_"
// (all of them; GTK takes the first as the mnemonic), every other byte is kept (app_menu_bar.cpp).
std::string mnemonic(const std::string& label);

// Appends the reclaimable junk folders below `node` (depth first, junk not descended into).
void collect_reclaimable(const FileNodePtr& node, std::vector<FileNodePtr>& out);
