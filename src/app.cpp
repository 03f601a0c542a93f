// Construction, the main window, the colour theme and the orderly shutdown of the one App.
#include <algorithm>
#include <cstdlib>

#include "app.h"

#include "build_config.h"
#include "command_line.h"

#include <clocale>

#include "accessible.h"
#include "command_line.h"
#include "debug_log.h"
#include "desktop_theme.h"
#include "format.h"
#include "i18n.h"
#include "icon_data.h"
#include "settings.h"
#include "strutil.h"
#include "window_manager.h"

namespace {

SortField sort_field_from(const std::string& word) {
    if (word == "name") return SortField::Name;
    if (word == "files") return SortField::Files;
    if (word == "created") return SortField::Created;
    if (word == "modified") return SortField::Modified;
    if (word == "change") return SortField::Change;
    return SortField::Size;
}

// Decodes the built-in PNG; null when it cannot be decoded (the icon name alone then stays).
GdkPixbuf* decode_builtin_icon() {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GdkPixbuf* pixbuf = nullptr;
    const bool written = gdk_pixbuf_loader_write(loader, icon_data::PNG, icon_data::PNG_SIZE, nullptr);
    // The loader must be closed even after a failed write, or releasing it complains.
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    if (written && closed) {
        pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pixbuf) g_object_ref(pixbuf);
    }
    g_object_unref(loader);
    return pixbuf;
}

// The window is gone (closed by the user, or destroyed by ~App): forget the widget handles so
// that nothing queues a redraw on, or reparents into, freed widgets afterwards.
void on_window_destroyed(GtkWidget*, gpointer self) {
    auto* app = static_cast<App*>(self);
    app->m_window = nullptr;
    app->m_canvas = nullptr;
    app->m_menu_bar = nullptr;
    app->m_menu_container = nullptr;
}

// gtk_main_quit outside a running main loop is a programming error to GTK; the Exit and close
// paths are also driven directly (tests, a close before the loop starts).
void quit_main_loop() {
    if (gtk_main_level() > 0) gtk_main_quit();
}

constexpr const char* PREFER_DARK = "gtk-application-prefer-dark-theme";

// GTK's "prefer dark" setting as the desktop left it, taken before this program first writes its
// own choice into it. The desktop's preference is read back from that same setting when the
// portal gives none, so under "auto" it must hold the desktop's value again while it is asked;
// otherwise an earlier "Dark" choice of this run would read back as the desktop's preference and
// "auto" would stay dark on a light desktop.
struct DesktopPreferDark {
    bool known = false;
    gboolean value = FALSE;
};
DesktopPreferDark g_desktop_prefer_dark;

void remember_desktop_prefer_dark(GtkSettings* settings) {
    if (!settings || g_desktop_prefer_dark.known) return;
    g_object_get(settings, PREFER_DARK, &g_desktop_prefer_dark.value, nullptr);
    g_desktop_prefer_dark.known = true;
}

void restore_desktop_prefer_dark(GtkSettings* settings) {
    if (!settings || !g_desktop_prefer_dark.known) return;
    gboolean current = FALSE;
    g_object_get(settings, PREFER_DARK, &current, nullptr);
    if (current != g_desktop_prefer_dark.value) g_object_set(settings, PREFER_DARK, g_desktop_prefer_dark.value, nullptr);
}

}  // namespace

App::App() {
    SettingsStore& store = SettingsStore::instance();
    store.load();
    const Settings& s = store.get();
    I18n::instance().set_language(s.language);
    fmt::set_units(s.size_units == "si" ? fmt::Units::Si : fmt::Units::Binary);
    m_color_mode = s.color_mode == "category" ? ColorMode::Category
                   : s.color_mode == "growth" ? ColorMode::Growth
                                              : ColorMode::Heat;
    m_view_mode = s.view_mode == "tree" ? ViewMode::Tree : ViewMode::Map;
    m_sort.field = sort_field_from(s.sort_field);
    m_sort.ascending = s.sort_ascending;
    m_details_open = s.details_panel;
    m_map_depth = nested_map::depth_from_setting(s.map_depth);
    m_size_kind = s.size_kind == "apparent" ? SizeKind::Apparent : SizeKind::Disk;
}

App::~App() {
    // 1. A scan, a folder read again and a save's walk are of no use any more: each stops at its
    // next entry or folder (a save's temporary file is removed), so the reaper's joins are short.
    cancel_scan();
    if (m_refresh_progress) m_refresh_progress->cancel();
    if (m_save_progress) m_save_progress->cancel();
    // 2. Timers that carry the App's address.
    if (m_compress_tick) {
        g_source_remove(m_compress_tick);
        m_compress_tick = 0;
    }
    if (m_search_pulse_source) {
        g_source_remove(m_search_pulse_source);
        m_search_pulse_source = 0;
    }
    if (m_nest_source) {
        g_source_remove(m_nest_source);
        m_nest_source = 0;
    }
    // 3. Every job slot lets go of its job: a completion waiting for the main loop (it holds this
    // App's address) never runs, and a busy job goes on on the reaper's thread without the App (it
    // uses nothing of it) and is joined when the reaper stops below. So a deletion or packing job
    // is never interrupted (the process waits for it), and a history snapshot being written is
    // finished rather than left as a temporary file.
    for (JobSlotBase* slot : job_slots()) slot->cut_off();
    // The desktop watch callback captures this App; leave a harmless one behind.
    if (m_watching_theme) desktop_theme::watch([] {});

    // Every handle into a tree goes to the reaper, which is then stopped: it frees what it was
    // given and is joined, so no tree outlives the App.
    release_tree();
    m_reaper.drop(std::shared_ptr<const DeletionJob>(std::move(m_job)));
    m_reaper.stop();
    // A Forget that waited for the history job: that job has been joined now.
    if (m_history_forget) history::Store(history::Store::default_dir()).forget_all();

    // 5. Resources created by this App.
    discard_treemap_cache();
    if (m_about_icon) {
        g_object_unref(m_about_icon);
        m_about_icon = nullptr;
    }
    clear_text_cache();   // its layouts belong to m_pango
    if (m_pango) {
        g_object_unref(m_pango);
        m_pango = nullptr;
    }
    // A window that is still open (the App was destroyed without the window being closed) must
    // not call back into the destroyed object.
    if (m_window) {
        GtkWidget* window = m_window;
        gtk_widget_destroy(window);   // on_window_destroyed clears the handles
    }
    if (m_accel_group) {
        g_object_unref(m_accel_group);
        m_accel_group = nullptr;
    }
}

std::vector<JobSlotBase*> App::job_slots() {
    return {&m_scan_job,   &m_open_job,   &m_history_job, &m_group_job,   &m_details_job,       &m_stats_job,
            &m_refresh_job, &m_save_job, &m_delete_job,  &m_restore_job, &m_empty_job,         &m_compress_job,
            &m_trash_measure_job};
}

std::string command_line_path(const std::string& arg) {
    if (!arg.empty() && arg[0] == '/') return su::absolute_path("/", arg);
    gchar* cwd = g_get_current_dir();
    std::string out = su::absolute_path(cwd ? cwd : "/", arg);
    g_free(cwd);
    return out;
}

int App::run(int argc, char** argv) {
    // The window's class and the Wayland application id are the desktop file's name, so that
    // docks and task switchers match the window to its launcher and icon.
    g_set_prgname(KELVORA_APP_ID);
    g_set_application_name("Kelvora");
    gtk_init(&argc, &argv);
    // After gtk_init, which sets the class from the program name (capitalised) without freeing
    // one set before it.
    gdk_set_program_class(KELVORA_APP_ID);
    // GTK's initialisation takes the locale from the environment again; numbers stay "C".
    std::setlocale(LC_NUMERIC, "C");
    reload_theme();
    desktop_theme::watch([this] {
        if (SettingsStore::instance().get().theme == "auto") reload_theme();
    });
    m_watching_theme = true;
    build_window();
    // What to show first: a saved scan named with -f, or standard input ("-"), or the first
    // operand, which is opened as a scan when it is a saved one (or a pipe) and scanned
    // otherwise (main already refused arguments that are not understood). A relative path is
    // taken against the current folder: the tree, the guard and every file operation work with
    // absolute paths.
    const command_line::Arguments args = command_line::parse(argc, argv);
    // Options for this run only: the stored settings stay as they are.
    m_run_one_filesystem = args.has("--one-file-system");
    std::string excludes_error;   // refused before the window was made (command_line::run_without_window)
    command_line::run_excludes(args, m_run_excludes, excludes_error);
    if (args.has("--si")) fmt::set_units(fmt::Units::Si);
    if (args.has("--apparent-size")) m_size_kind = SizeKind::Apparent;
    debug_log::line("sizes counted: %s", m_size_kind == SizeKind::Apparent ? "apparent" : "on disk");
    const std::string* saved = args.value("--file");
    if (saved && !saved->empty()) {
        open_scan_file(*saved == "-" ? *saved : command_line_path(*saved));
    } else if (!args.operands.empty() && args.operands[0] == "-") {
        open_scan_file(args.operands[0]);
    } else if (!args.operands.empty() && !args.operands[0].empty()) {
        const std::string path = command_line_path(args.operands[0]);
        if (scan_file::looks_like_scan_file(path)) open_scan_file(path);
        else start_scan(path);
    }
    // A file manager passes every folder dropped on the launcher (%F); one is shown, and the
    // notice says the others were not (as for a drop of several).
    if (args.operands.size() > 1 && !(saved && !saved->empty())) {
        const auto others = static_cast<std::int64_t>(args.operands.size() - 1);
        debug_log::line("operands not scanned %lld", (long long)others);
        show_notice(I18n::instance().trn("%s other folder given was not scanned|%s other folders given were not scanned",
                                         others, fmt::count(others).c_str()),
                    false);
    }
    debug_log::line("main loop starts");
    gtk_main();
    debug_log::line("main loop ended");
    return 0;
}

void App::build_window() {
    if (m_window) return;   // built once
    m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(m_window);
    m_window_title = window_title();
    gtk_window_set_title(window, m_window_title.c_str());
    gtk_window_set_icon_name(window, KELVORA_APP_ID);
    if (GdkPixbuf* icon = decode_builtin_icon()) {
        gtk_window_set_icon(window, icon);
        g_object_unref(icon);
    }

    const WindowGeometry geometry = WindowManager::instance().load();
    if (geometry.valid) {
        gtk_window_set_default_size(window, geometry.width, geometry.height);
    } else {
        gtk_window_set_default_size(window, WindowManager::DEFAULT_WIDTH, WindowManager::DEFAULT_HEIGHT);
    }
    GdkGeometry hints{};
    hints.min_width = WindowManager::MIN_WIDTH;
    hints.min_height = WindowManager::MIN_HEIGHT;
    gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
    if (geometry.valid && geometry.maximized) {
        gtk_window_maximize(window);
    } else {
        gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    }

    m_menu_container = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(m_window), m_menu_container);

    build_menu_bar();

    // A drawing area that paints through on_draw_cb and tells screen readers what it painted.
    m_canvas = a11y::canvas_new(this);
    gtk_widget_set_can_focus(m_canvas, TRUE);
    gtk_widget_add_events(m_canvas, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                        GDK_KEY_PRESS_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK |
                                        GDK_SMOOTH_SCROLL_MASK);
    gtk_box_pack_start(GTK_BOX(m_menu_container), m_canvas, TRUE, TRUE, 0);

    g_signal_connect(m_canvas, "button-press-event", G_CALLBACK(on_button_press_cb), this);
    g_signal_connect(m_canvas, "button-release-event", G_CALLBACK(on_button_release_cb), this);
    g_signal_connect(m_canvas, "motion-notify-event", G_CALLBACK(on_motion_cb), this);
    g_signal_connect(m_canvas, "leave-notify-event", G_CALLBACK(on_leave_cb), this);
    g_signal_connect(m_canvas, "scroll-event", G_CALLBACK(on_scroll_cb), this);
    g_signal_connect(m_window, "key-press-event", G_CALLBACK(on_key_cb), this);
    g_signal_connect(m_window, "configure-event", G_CALLBACK(on_configure_cb), this);
    g_signal_connect(m_window, "window-state-event", G_CALLBACK(on_window_state_cb), this);
    g_signal_connect(m_window, "delete-event", G_CALLBACK(on_delete_cb), this);
    g_signal_connect(m_window, "destroy", G_CALLBACK(on_window_destroyed), this);
    enable_drops();

    gtk_widget_show_all(m_window);
    gtk_widget_grab_focus(m_canvas);
}

bool App::resolve_dark() const {
    const std::string& theme = SettingsStore::instance().get().theme;
    if (theme == "dark") return true;
    if (theme == "light") return false;
    GtkSettings* settings = gtk_settings_get_default();
    restore_desktop_prefer_dark(settings);
    // The GTK theme's own dark variant (GTK_THEME=Adwaita:dark, "Adwaita-dark") paints the menu
    // bar dark whatever the preference says: the canvas follows it, as it follows the portal.
    std::string theme_name;
    if (settings) {
        gchar* name = nullptr;
        g_object_get(settings, "gtk-theme-name", &name, nullptr);
        if (name) theme_name = name;
        g_free(name);
    }
    return desktop_theme::prefers_dark() || desktop_theme::gtk_theme_is_dark(std::getenv("GTK_THEME"), theme_name);
}

void App::reload_theme() {
    GtkSettings* settings = gtk_settings_get_default();
    remember_desktop_prefer_dark(settings);
    m_dark = resolve_dark();
    m_palette = m_dark ? Palette::dark_() : Palette::light();
    // The menu bar and the native dialogs follow through GTK's own preference.
    if (settings) g_object_set(settings, PREFER_DARK, static_cast<gboolean>(m_dark), nullptr);
    // The text cache stays: a palette changes colours only, and the cache empties itself when the
    // fonts or the language change.
    discard_treemap_cache();
    request_repaint();
}

void App::save_geometry() {
    if (!m_window) return;
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(m_window), &width, &height);
    bool maximized = false;
    if (GdkWindow* gdk_window = gtk_widget_get_window(m_window)) {
        maximized = (gdk_window_get_state(gdk_window) & GDK_WINDOW_STATE_MAXIMIZED) != 0;
    }
    WindowManager::instance().save(width, height, maximized);
}

void App::request_repaint() {
    ++m_repaint_requests;
    // Every change of what is shown ends here, so the title cannot fall behind the view.
    sync_window_title();
    if (m_canvas) gtk_widget_queue_draw(m_canvas);
}

std::string App::window_title() const {
    const std::string product = tr("Kelvora");
    std::string shown;
    if (const FileNodePtr folder = current()) shown = shown_name(*folder);
    else if (m_scanning) shown = su::sanitize_utf8(su::basename_of(m_scan_root));   // the folder being scanned
    return shown.empty() ? product : shown + " \u2014 " + product;
}

void App::sync_window_title() {
    if (!m_window) return;
    std::string title = window_title();
    if (title == m_window_title) return;
    m_window_title = std::move(title);
    gtk_window_set_title(GTK_WINDOW(m_window), m_window_title.c_str());
}

gboolean App::on_draw_cb(GtkWidget* widget, cairo_t* cr, gpointer self) {
    auto* app = static_cast<App*>(self);
    app->m_width = gtk_widget_get_allocated_width(widget);
    app->m_height = gtk_widget_get_allocated_height(widget);
    app->draw_all(cr);
    return TRUE;
}

gboolean App::on_configure_cb(GtkWidget*, GdkEventConfigure*, gpointer self) {
    // Only the layout is invalidated; the geometry is stored when the window closes.
    auto* app = static_cast<App*>(self);
    app->discard_treemap_cache();
    app->m_tiles_node_id = 0;
    return FALSE;
}

gboolean App::on_window_state_cb(GtkWidget*, GdkEventWindowState*, gpointer) {
    // The maximised state is read from the GDK window when the geometry is saved.
    return FALSE;
}

gboolean App::on_delete_cb(GtkWidget*, GdkEvent*, gpointer self) {
    auto* app = static_cast<App*>(self);
    app->save_geometry();
    app->save_view_settings();
    app->cancel_scan();
    // The window goes at once; the tree is freed meanwhile on the reaper's thread.
    app->release_tree();
    quit_main_loop();
    return FALSE;   // GTK goes on and destroys the window
}
