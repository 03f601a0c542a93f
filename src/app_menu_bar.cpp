// The GTK menu bar above the canvas, the one command dispatcher shared by the menu bar, the
// in-canvas menus and the settings overlay, and the small view and settings commands behind it.
#include <string>

#include "accessible.h"
#include "app.h"
#include "i18n.h"
#include "settings.h"
#include "shell_ops.h"

namespace {

constexpr const char* PRODUCT_NAME = "Kelvora";
constexpr const char* ELLIPSIS = "\xE2\x80\xA6";   // U+2026

// One row of a submenu; a null key is a separator.
struct ItemSpec {
    const char* key;
    int id;
    guint accel_key;
    GdkModifierType accel_mods;
    bool ellipsis;
};

constexpr GdkModifierType NO_MODS = static_cast<GdkModifierType>(0);

const ItemSpec FILE_ITEMS[] = {
    {"Choose folder", 700, GDK_KEY_o, GDK_CONTROL_MASK, true},
    {"Rescan", 701, GDK_KEY_F5, NO_MODS, false},
    {"Cancel scan", 702, 0, NO_MODS, false},
    {nullptr, 0, 0, NO_MODS, false},
    {"Open scan", 712, 0, NO_MODS, true},
    {"Save scan", 713, GDK_KEY_s, GDK_CONTROL_MASK, true},
    {nullptr, 0, 0, NO_MODS, false},
    {"Open in file manager", 703, 0, NO_MODS, false},
    {nullptr, 0, 0, NO_MODS, false},
    {"Undo", 714, GDK_KEY_z, GDK_CONTROL_MASK, false},
    {"Empty Trash", 715, 0, NO_MODS, true},
    {nullptr, 0, 0, NO_MODS, false},
    {"E&xit", 704, GDK_KEY_q, GDK_CONTROL_MASK, false},
};

const ItemSpec VIEW_ITEMS[] = {
    {"Map", 705, 0, NO_MODS, false},
    {"Tree", 706, 0, NO_MODS, false},
    {nullptr, 0, 0, NO_MODS, false},
    {"Type", 707, 0, NO_MODS, false},
    {"Age", 708, 0, NO_MODS, false},
    {"Growth", 720, 0, NO_MODS, false},
    {nullptr, 0, 0, NO_MODS, false},
    {"Details panel", 740, GDK_KEY_F9, NO_MODS, false},
    {nullptr, 0, 0, NO_MODS, false},
    {"Up one level", 709, GDK_KEY_Up, GDK_MOD1_MASK, false},
    {"Into the largest subfolder", 710, GDK_KEY_Down, GDK_MOD1_MASK, false},
};

const ItemSpec TOOLS_ITEMS[] = {
    {"Largest files", 730, GDK_KEY_l, GDK_CONTROL_MASK, false},
    {nullptr, 0, 0, NO_MODS, false},
    {"Settings", 711, 0, NO_MODS, true},
    {"Forget scan history", 721, 0, NO_MODS, true},
};

// View › Compare with: a submenu of the earlier scans, filled each time it opens. It sits below
// the colour modes (after the Growth item).
constexpr int CMD_COMPARE_WITH = 722;
void on_compare_menu_show(GtkWidget* menu, gpointer self) { static_cast<App*>(self)->fill_compare_menu(menu); }

void add_compare_submenu(App* app, GtkWidget* bar) {
    GList* tops = gtk_container_get_children(GTK_CONTAINER(bar));
    GList* last = g_list_last(tops);
    GtkWidget* view = last ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(last->data)) : nullptr;
    g_list_free(tops);
    if (!view) return;
    int position = 0;
    GList* items = gtk_container_get_children(GTK_CONTAINER(view));
    for (GList* i = items; i; i = i->next, ++position) {
        if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(i->data), "cmd")) == 720) break;
    }
    g_list_free(items);
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(mnemonic(tr("Compare with")).c_str());
    g_object_set_data(G_OBJECT(item), "cmd", GINT_TO_POINTER(CMD_COMPARE_WITH));
    GtkWidget* menu = gtk_menu_new();
    g_signal_connect(menu, "show", G_CALLBACK(on_compare_menu_show), app);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
    gtk_menu_shell_insert(GTK_MENU_SHELL(view), item, position + 1);
    app->fill_compare_menu(menu);
}

int command_of(GtkWidget* item) { return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "cmd")); }

void on_item_activate(GtkMenuItem* item, gpointer self) {
    static_cast<App*>(self)->handle_menu_command(command_of(GTK_WIDGET(item)));
}

gboolean on_bar_enter(GtkWidget*, GdkEventCrossing*, gpointer self) {
    static_cast<App*>(self)->sync_menu_state();
    return FALSE;
}

// A submenu opened from the keyboard (F10, Alt+F) shows the current state as well.
void on_submenu_show(GtkWidget*, gpointer self) { static_cast<App*>(self)->sync_menu_state(); }

// Asked by GTK before an accelerator activates an item: refresh the sensitivities from the
// current state first, so that an accelerator never runs a command that is not possible now
// (the default handler then tests the fresh sensitivity).
gboolean on_can_activate_accel(GtkWidget*, guint, gpointer self) {
    static_cast<App*>(self)->sync_menu_state();
    return FALSE;
}

GtkWidget* add_item(App* app, GtkWidget* menu, GtkAccelGroup* group, const std::string& label, int id, guint key,
                    GdkModifierType mods) {
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(mnemonic(label).c_str());
    g_object_set_data(G_OBJECT(item), "cmd", GINT_TO_POINTER(id));
    g_signal_connect(item, "activate", G_CALLBACK(on_item_activate), app);
    if (key != 0) {
        gtk_widget_add_accelerator(item, "activate", group, key, mods, GTK_ACCEL_VISIBLE);
        g_signal_connect(item, "can-activate-accel", G_CALLBACK(on_can_activate_accel), app);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    return item;
}

template <std::size_t N>
void add_submenu(App* app, GtkWidget* bar, GtkAccelGroup* group, const char* title, const ItemSpec (&items)[N]) {
    GtkWidget* top = gtk_menu_item_new_with_mnemonic(mnemonic(tr(title)).c_str());
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_set_accel_group(GTK_MENU(menu), group);
    for (const ItemSpec& spec : items) {
        if (!spec.key) {
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
            continue;
        }
        std::string label = tr(spec.key);
        if (spec.ellipsis) label += ELLIPSIS;
        add_item(app, menu, group, label, spec.id, spec.accel_key, spec.accel_mods);
    }
    g_signal_connect(menu, "show", G_CALLBACK(on_submenu_show), app);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
}

const char* sort_word(SortField field) {
    switch (field) {
    case SortField::Name: return "name";
    case SortField::Files: return "files";
    case SortField::Created: return "created";
    case SortField::Modified: return "modified";
    case SortField::Change: return "change";
    case SortField::Size: break;
    }
    return "size";
}

}  // namespace

std::string mnemonic(const std::string& label) {
    std::string out = label;
    for (char& c : out) {
        if (c == '&') c = '_';
    }
    return out;
}

void App::build_menu_bar() {
    if (!m_menu_container) return;   // no window (yet, or any more)
    // GTK's widgets (this bar, its menus, the native dialogs) take the language's direction, so
    // the bar reads from the right in Arabic and Hebrew; the canvas lays itself out and stays
    // left to right. gtk_init chose a direction from the process locale, which need not be the
    // language in use; windows already open follow the change at once.
    gtk_widget_set_default_direction(I18n::instance().is_rtl() ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
    if (m_menu_bar) {
        gtk_widget_destroy(m_menu_bar);   // its accelerators leave the group with it
        m_menu_bar = nullptr;
    }
    if (!m_accel_group) {
        m_accel_group = gtk_accel_group_new();
        if (m_window) gtk_window_add_accel_group(GTK_WINDOW(m_window), m_accel_group);
    }

    m_menu_bar = gtk_menu_bar_new();
    gtk_box_pack_start(GTK_BOX(m_menu_container), m_menu_bar, FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(m_menu_container), m_menu_bar, 0);

    add_submenu(this, m_menu_bar, m_accel_group, "&File", FILE_ITEMS);
    add_submenu(this, m_menu_bar, m_accel_group, "&View", VIEW_ITEMS);
    add_compare_submenu(this, m_menu_bar);
    add_submenu(this, m_menu_bar, m_accel_group, "&Tools", TOOLS_ITEMS);

    GtkWidget* help_top = gtk_menu_item_new_with_mnemonic(mnemonic(tr("&Help")).c_str());
    GtkWidget* help = gtk_menu_new();
    gtk_menu_set_accel_group(GTK_MENU(help), m_accel_group);
    add_item(this, help, m_accel_group, I18n::instance().trf("About %s", PRODUCT_NAME), 400, 0, NO_MODS);
    g_signal_connect(help, "show", G_CALLBACK(on_submenu_show), this);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(help_top), help);
    gtk_menu_shell_append(GTK_MENU_SHELL(m_menu_bar), help_top);

    gtk_widget_add_events(m_menu_bar, GDK_ENTER_NOTIFY_MASK);
    g_signal_connect(m_menu_bar, "enter-notify-event", G_CALLBACK(on_bar_enter), this);
    gtk_widget_show_all(m_menu_bar);
    sync_menu_state();
}

void App::sync_menu_state() {
    if (!m_menu_bar) return;
    const bool has_current = static_cast<bool>(current());
    GList* tops = gtk_container_get_children(GTK_CONTAINER(m_menu_bar));
    for (GList* t = tops; t; t = t->next) {
        GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(t->data));
        if (!submenu) continue;
        GList* items = gtk_container_get_children(GTK_CONTAINER(submenu));
        for (GList* i = items; i; i = i->next) {
            GtkWidget* item = GTK_WIDGET(i->data);
            const int cmd = command_of(item);
            if (cmd == 0) continue;
            bool sensitive = true;
            switch (cmd) {
            case 701: sensitive = !m_scan_root.empty() && !m_scanning; break;
            case 702: sensitive = m_scanning; break;
            case 703: sensitive = has_current && !m_opened_scan; break;
            case 713: sensitive = static_cast<bool>(m_root) && !m_scanning; break;
            case 709: sensitive = can_zoom_out(); break;
            case 710: sensitive = can_zoom_in(); break;
            case 714: sensitive = undo_offered(); break;
            case 715: {
                // The size of the trash the last job used, once measured.
                sensitive = empty_trash_offered();
                const CleanupBanner banner = cleanup_banner();
                const std::string label =
                    mnemonic(banner.empty_trash.empty() ? std::string(tr("Empty Trash")) + ELLIPSIS : banner.empty_trash);
                const gchar* now = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
                if (!now || label != now) gtk_menu_item_set_label(GTK_MENU_ITEM(item), label.c_str());
                break;
            }
            case 730: sensitive = has_current && !m_scanning; break;
            case CMD_COMPARE_WITH: sensitive = history_applies(); break;
            default: break;
            }
            if (gtk_widget_get_sensitive(item) != sensitive) gtk_widget_set_sensitive(item, sensitive);
        }
        g_list_free(items);
    }
    g_list_free(tops);
}

void App::handle_menu_command(int id) {
    if (id >= 300 && id <= 302) {
        apply_theme_choice(id);
        return;
    }
    if (id >= 200 && id <= 299) {
        apply_language_choice(id);
        return;
    }
    if (id >= 1000) {
        // An overflowed path-bar element.
        const std::size_t i = static_cast<std::size_t>(id - 1000);
        if (i >= m_crumbs_hidden.size()) {
            close_overlay();
            return;
        }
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
    if (id == 400) {
        open_about();
        return;
    }
    if (id == 711) {
        open_settings();
        return;
    }
    if (id == 730) {   // replaces whatever overlay is open
        if (m_overlay != Overlay::None) close_overlay();
        open_largest_files();
        return;
    }
    close_overlay();

    if (id >= 800 && id <= 899) {
        choose_comparison(id - 801);   // 800 "Nothing" is -1
        return;
    }
    if (id >= 100 && id <= 199) {
        const std::string path = quick_path_for(id);
        if (!path.empty()) start_scan(path);
        return;
    }
    switch (id) {
    case 500:
        if (node) reveal(node->path());
        break;
    case 501:
        zoom_into(node);
        break;
    case 502:
        if (node) toggle_basket(node);
        break;
    case 503:
        if (node) remove_from_basket(node);
        break;
    case 504:
        if (node) compress_folder(node);
        break;
    case 505:
        copy_path(node);
        break;
    case 700: {
        const std::string path = shell_ops::pick_folder(m_window ? GTK_WINDOW(m_window) : nullptr);
        if (!path.empty()) start_scan(path);
        break;
    }
    case 701:
        // start_scan cancels a running scan first.
        rescan();
        break;
    case 702:
        cancel_scan();
        break;
    case 703:
        if (const FileNodePtr folder = current()) reveal(folder->path());
        break;
    case 704:
        save_geometry();
        save_view_settings();
        cancel_scan();
        if (gtk_main_level() > 0) gtk_main_quit();
        break;
    case 712: choose_and_open_scan(); break;
    case 714: undo_last_trash(); break;
    case 715: confirm_empty_trash(); break;
    case 713: choose_and_save_scan(); break;
    case 705: set_view_mode(ViewMode::Map); break;
    case 706: set_view_mode(ViewMode::Tree); break;
    case 707: set_color_mode(ColorMode::Category); break;
    case 708: set_color_mode(ColorMode::Heat); break;
    case 720: set_color_mode(ColorMode::Growth); break;
    case 721: confirm_forget_history(); break;
    case 740: set_details_panel(!m_details_open); break;
    case 709:
        if (can_zoom_out()) zoom_out();
        break;
    case 710:
        zoom_into_largest();
        break;
    default:
        break;
    }
}

std::string App::quick_path_for(int id) const {
    if (id == 100) return shell_ops::home_directory();
    if (id == 101) return "/";
    if (id >= 110 && id <= 199) {
        // The paths the menu was built from: the mount table may have changed since it opened.
        const std::size_t i = static_cast<std::size_t>(id - 110);
        if (i < m_quick_pick_paths.size()) return m_quick_pick_paths[i];
    }
    return "";
}

void App::set_view_mode(ViewMode mode) {
    if (m_view_mode == mode) return;
    m_view_mode = mode;
    m_scroll = 0;
    m_tiles_node_id = 0;
    discard_treemap_cache();
    save_view_settings();
    request_repaint();
}

void App::set_color_mode(ColorMode mode) {
    if (m_color_mode == mode) return;
    m_color_mode = mode;
    discard_treemap_cache();   // the tile colours change
    save_view_settings();
    request_repaint();
}

void App::save_view_settings() {
    SettingsStore& store = SettingsStore::instance();
    Settings& s = store.mutable_get();
    s.color_mode = m_color_mode == ColorMode::Category ? "category"
                   : m_color_mode == ColorMode::Growth ? "growth"
                                                       : "heat";
    s.view_mode = m_view_mode == ViewMode::Tree ? "tree" : "map";
    s.sort_field = sort_word(m_sort.field);
    s.sort_ascending = m_sort.ascending;
    store.save();
}

void App::apply_theme_choice(int id) {
    SettingsStore& store = SettingsStore::instance();
    store.mutable_get().theme = id == 301 ? "light" : id == 302 ? "dark" : "auto";
    store.save();
    reload_theme();   // the settings overlay stays open
}

void App::apply_language_choice(int id) {
    std::string language;
    if (id == 200) {
        language = "auto";
    } else {
        const std::vector<LanguageInfo> languages = I18n::instance().available();
        const int i = id - 201;
        if (i < 0 || static_cast<std::size_t>(i) >= languages.size()) return;
        language = languages[static_cast<std::size_t>(i)].code;
    }
    SettingsStore& store = SettingsStore::instance();
    store.mutable_get().language = language;
    store.save();
    I18n::instance().set_language(language);
    build_menu_bar();
    discard_treemap_cache();   // tile labels are translated
    m_details_wraps.clear();   // right-to-left lines carry marks
    a11y::notify(*this, a11y::Change::Language);
    request_repaint();         // the settings overlay stays open, now in the new language
}

void App::open_settings() {
    m_overlay = Overlay::Settings;
    overlay_opened();
    a11y::notify(*this, a11y::Change::Overlay);
    request_repaint();
}

void App::open_about() {
    m_overlay = Overlay::About;
    overlay_opened();
    a11y::notify(*this, a11y::Change::Overlay);
    request_repaint();
}
