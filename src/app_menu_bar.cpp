// The GTK menu bar above the canvas, built from the menu tables (app_commands.cpp), and the small
// view and settings commands behind them.
#include <string>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "i18n.h"
#include "settings.h"
#include "shell_ops.h"

namespace {

// View › Compare with: a submenu of the earlier scans, filled each time it opens.
void on_compare_menu_show(GtkWidget* menu, gpointer self) { static_cast<App*>(self)->fill_compare_menu(menu); }

// An item on which no number was set, such as a separator, gives 0.
int command_of(GtkWidget* item) { return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "cmd")); }

void on_item_activate(GtkMenuItem* item, gpointer self) {
    static_cast<App*>(self)->handle_menu_command(command_of(GTK_WIDGET(item)));
}

// Refreshes the items as the pointer reaches the bar, before a menu is opened with it. Returning
// FALSE lets GTK go on handling the event.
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

GtkWidget* add_item(App* app, GtkWidget* menu, GtkAccelGroup* group, const MenuRow& row) {
    const std::string label = mnemonic(commands::label_of(*app, row));
    GtkWidget* item = nullptr;
    if (row.chosen) {
        item = gtk_check_menu_item_new_with_mnemonic(label.c_str());
        gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(item), TRUE);
    } else {
        item = gtk_menu_item_new_with_mnemonic(label.c_str());
    }
    g_object_set_data(G_OBJECT(item), "cmd", GINT_TO_POINTER(cmd(row.command)));
    if (row.kind == MenuRow::Kind::Submenu && !row.rows.empty()) {
        GtkWidget* submenu = gtk_menu_new();
        gtk_menu_set_accel_group(GTK_MENU(submenu), group);
        for (const MenuRow& sub : row.rows) add_item(app, submenu, group, sub);
        g_signal_connect(submenu, "show", G_CALLBACK(on_submenu_show), app);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
    } else if (row.kind == MenuRow::Kind::Submenu) {
        GtkWidget* submenu = gtk_menu_new();
        g_signal_connect(submenu, "show", G_CALLBACK(on_compare_menu_show), app);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
        app->fill_compare_menu(submenu);
    } else {
        g_signal_connect(item, "activate", G_CALLBACK(on_item_activate), app);
    }
    if (row.shortcut.key != 0) {
        gtk_widget_add_accelerator(item, "activate", group, row.shortcut.key, row.shortcut.mods, GTK_ACCEL_VISIBLE);
        g_signal_connect(item, "can-activate-accel", G_CALLBACK(on_can_activate_accel), app);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    return item;
}

void add_submenu(App* app, GtkWidget* bar, GtkAccelGroup* group, const MenuTable& table) {
    GtkWidget* top = gtk_menu_item_new_with_mnemonic(mnemonic(tr(table.title)).c_str());
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_set_accel_group(GTK_MENU(menu), group);
    for (const MenuRow& row : table.rows) {
        if (row.kind == MenuRow::Kind::Separator) gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
        else add_item(app, menu, group, row);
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

// Turns the & of the translation keys into the underscore by which GTK marks a mnemonic: "E&xit"
// becomes "E_xit".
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

    for (const MenuTable& table : commands::menu_bar()) add_submenu(this, m_menu_bar, m_accel_group, table);

    gtk_widget_add_events(m_menu_bar, GDK_ENTER_NOTIFY_MASK);
    g_signal_connect(m_menu_bar, "enter-notify-event", G_CALLBACK(on_bar_enter), this);
    gtk_widget_show_all(m_menu_bar);
    sync_menu_state();
}

namespace {

// Sensitivities, labels that follow the state and the chosen radio rows of one menu and of its
// fixed submenus. A radio row is set with its handler blocked: showing the state runs nothing.
void sync_rows(App& app, GtkWidget* menu) {
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* i = items; i; i = i->next) {
        GtkWidget* item = GTK_WIDGET(i->data);
        const MenuRow* row = commands::row_of(static_cast<Command>(command_of(item)));
        if (!row) continue;
        const bool sensitive = !row->offer || row->offer(app, nullptr).enabled;
        if (row->label_now) {
            const std::string label = mnemonic(row->label_now(app));
            const gchar* now = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
            if (!now || label != now) gtk_menu_item_set_label(GTK_MENU_ITEM(item), label.c_str());
        }
        if (row->chosen && GTK_IS_CHECK_MENU_ITEM(item)) {
            GtkCheckMenuItem* check = GTK_CHECK_MENU_ITEM(item);
            const bool on = row->chosen(app);
            if (gtk_check_menu_item_get_active(check) != on) {
                g_signal_handlers_block_by_func(check, (gpointer)on_item_activate, &app);
                gtk_check_menu_item_set_active(check, on);
                g_signal_handlers_unblock_by_func(check, (gpointer)on_item_activate, &app);
            }
        }
        if (!row->rows.empty())
            if (GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item))) sync_rows(app, sub);
        if (gtk_widget_get_sensitive(item) != sensitive) gtk_widget_set_sensitive(item, sensitive);
    }
    g_list_free(items);
}

}  // namespace

void App::sync_menu_state() {
    if (!m_menu_bar) return;
    GList* tops = gtk_container_get_children(GTK_CONTAINER(m_menu_bar));
    for (GList* t = tops; t; t = t->next)
        if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(t->data))) sync_rows(*this, submenu);
    g_list_free(tops);
}

// Choosing the mode already shown does nothing, not even a save. Otherwise the scroll goes back to
// the top, since an offset in one view means nothing in the other, and the cached tiles are
// dropped.
void App::set_view_mode(ViewMode mode) {
    if (m_view_mode == mode) return;
    m_view_mode = mode;
    m_scroll = 0;
    m_tiles_node_id = 0;
    discard_treemap_cache();
    save_view_settings();
    request_repaint();
}

// Unlike a change of view, this keeps the scroll, because only the colours differ and not the
// layout.
void App::set_color_mode(ColorMode mode) {
    if (m_color_mode == mode) return;
    m_color_mode = mode;
    discard_treemap_cache();   // the tile colours change
    save_view_settings();
    request_repaint();
}

// Copies the modes and the sort order into the settings as words and writes them out. A colour
// mode that is neither Category nor Growth is stored as "heat", and a view that is not Tree as
// "map".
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

void App::open_settings() {
    m_overlay = Overlay::Settings;
    overlay_opened();
    a11y::notify(*this, a11y::Change::Overlay);
    request_repaint();
}

void App::open_shortcuts() {
    m_overlay = Overlay::Shortcuts;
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
