// Pointer and keyboard input: events resolved against the hit targets of the last painted frame.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "commands.h"
#include "build_config.h"
#include "format.h"
#include "i18n.h"
#include "shell_ops.h"

namespace {

bool is_return(guint keyval) { return keyval == GDK_KEY_Return || keyval == GDK_KEY_KP_Enter; }
bool is_space(guint keyval) { return keyval == GDK_KEY_space || keyval == GDK_KEY_KP_Space; }
bool is_tab(guint keyval) { return keyval == GDK_KEY_Tab || keyval == GDK_KEY_ISO_Left_Tab || keyval == GDK_KEY_KP_Tab; }
bool is_left(guint keyval) { return keyval == GDK_KEY_Left || keyval == GDK_KEY_KP_Left; }
bool is_right(guint keyval) { return keyval == GDK_KEY_Right || keyval == GDK_KEY_KP_Right; }

// The walk's keys (arrows, Home, End, the Menu key, Shift+F10), keypad forms included. GTK would
// otherwise move the keyboard focus off the canvas with the arrows, so they stop at the canvas.
bool is_walk_key(guint keyval, GdkModifierType state) {
    switch (keyval) {
    case GDK_KEY_Up: case GDK_KEY_Down: case GDK_KEY_Left: case GDK_KEY_Right: case GDK_KEY_Home: case GDK_KEY_End:
    case GDK_KEY_KP_Up: case GDK_KEY_KP_Down: case GDK_KEY_KP_Left: case GDK_KEY_KP_Right: case GDK_KEY_KP_Home:
    case GDK_KEY_KP_End: case GDK_KEY_Menu:
        return true;
    case GDK_KEY_F10: return (state & GDK_SHIFT_MASK) != 0;
    default: return false;
    }
}

}  // namespace

const App::HitTarget* App::target_at(double x, double y) const {
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it)
        if (it->rect.contains(x, y)) return &*it;
    return nullptr;
}

gboolean App::on_button_press_cb(GtkWidget* widget, GdkEventButton* event, gpointer self) {
    auto* app = static_cast<App*>(self);
    if (widget) gtk_widget_grab_focus(widget);
    // A press outside an overlay that opened a moment ago is the second half of a screen
    // reader's click (or a double click) on the control that opened it: it must not dismiss it.
    const bool fresh_overlay = app->m_overlay != Overlay::None &&
                               g_get_monotonic_time() - app->m_overlay_opened_us < OVERLAY_CLICK_GRACE_US &&
                               !app->m_dialog_rect.contains(event->x, event->y);
    if (fresh_overlay) return TRUE;
    if (event->type == GDK_BUTTON_PRESS && (event->button == 1 || event->button == 3)) {
        app->on_press(event->x, event->y, event->button, (event->state & GDK_SHIFT_MASK) != 0);
    } else if (event->type == GDK_BUTTON_PRESS && event->button == 2) {
        // The middle button pastes the PRIMARY selection where it is pressed in the search field.
        const HitTarget* hit = app->target_at(event->x, event->y);
        if (hit && hit->act == Act::SearchField && app->m_overlay == Overlay::None) {
            app->search_pointer_press(event->x, false, false);
            app->m_search_dragging = false;
            app->paste_into_search(true);
        }
    } else if (event->type == GDK_3BUTTON_PRESS && event->button == 1) {
        // A triple click selects the whole path in the details panel, as in a GTK label.
        const HitTarget* hit = app->target_at(event->x, event->y);
        if (hit && hit->act == Act::DetailsPath && app->m_overlay == Overlay::None)
            app->details_path_press(event->x, event->y, false, 3);
    } else if (event->type == GDK_2BUTTON_PRESS && event->button == 1) {
        // The double click acts now; the release that ends it chooses nothing more.
        app->m_press = Press{};
        const HitTarget* hit = app->target_at(event->x, event->y);
        if (hit && hit->act == Act::SearchField && app->m_overlay == Overlay::None) {
            app->search_pointer_press(event->x, false, true);   // a word
            return TRUE;
        }
        if (hit && hit->act == Act::DetailsPath && app->m_overlay == Overlay::None) {
            app->details_path_press(event->x, event->y, false, 2);   // a word
            return TRUE;
        }
        if (app->m_overlay != Overlay::None) return TRUE;
        // Nothing behind an overlay is activated. The hover is refreshed from the press first:
        // when the first press closed an overlay, no motion has updated it since it opened.
        app->on_motion(event->x, event->y);
        FileNodePtr node = app->m_view.hovered;   // a copy: activation may clear the hover
        app->activate(node);
    }
    return TRUE;
}

gboolean App::on_button_release_cb(GtkWidget*, GdkEventButton* event, gpointer self) {
    if (event->type == GDK_BUTTON_RELEASE) static_cast<App*>(self)->on_release(event->x, event->y, event->button);
    return TRUE;
}

App::Press App::press_at(double x, double y, guint button) const {
    Press p;
    p.button = button;
    if (const HitTarget* hit = target_at(x, y)) {
        p.on_target = true;
        p.act = hit->act;
        p.index = hit->index;
        p.node_id = hit->node ? hit->node->id : 0;
    }
    return p;
}

void App::on_press(double x, double y, guint button, bool shift) {
    // The right button opens the menu of what it is pressed on at once, as context menus do.
    if (button == 3) {
        m_press = Press{};
        on_click(x, y, true);
        return;
    }
    m_press = press_at(x, y, button);
    // In the search field the press places the caret (Shift: extends the selection) and a drag
    // selects, as in a GTK entry; its release gives the field the focus.
    if (m_press.act == Act::SearchField && m_overlay == Overlay::None) search_pointer_press(x, shift, false);
    // The details panel's path is selected the same way (a text that cannot be edited).
    if (m_press.act == Act::DetailsPath && m_overlay == Overlay::None) details_path_press(x, y, shift, 1);
}

void App::on_release(double x, double y, guint button) {
    if (button == 1) m_search_dragging = m_details_path_dragging = false;
    const Press pressed = m_press;
    m_press = Press{};
    if (pressed.button == 0 || pressed.button != button) return;
    // What lies under the pointer now, in the frame painted last: a press on "Cancel scan" whose
    // release finds a tile there (the scan ended meanwhile) chooses neither.
    const Press released = press_at(x, y, button);
    if (released.on_target != pressed.on_target || released.act != pressed.act || released.index != pressed.index ||
        released.node_id != pressed.node_id)
        return;
    on_click(x, y, button == 3);
}

gboolean App::on_motion_cb(GtkWidget*, GdkEventMotion* event, gpointer self) {
    static_cast<App*>(self)->on_motion(event->x, event->y);
    return TRUE;
}

gboolean App::on_leave_cb(GtkWidget*, GdkEventCrossing*, gpointer self) {
    static_cast<App*>(self)->on_leave();
    return TRUE;
}

gboolean App::on_key_cb(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto* app = static_cast<App*>(self);
    const guint keyval = event->keyval;
    const auto state = static_cast<GdkModifierType>(event->state);
    const bool alt = (state & GDK_MOD1_MASK) != 0;
    // Some menu accelerators (F5, F9, Alt+Up, Alt+Down: MenuRow::canvas_key) are keys of the canvas
    // too. It handles them itself from the current state (the menu's sensitivity is only refreshed
    // when the pointer enters the bar), so when it acts on one of them the event stops here and
    // the accelerator does not fire again.
    const MenuRow* shortcut = commands::shortcut_row(keyval, state);
    const bool accel_key = shortcut && shortcut->canvas_key;
    const bool overlay_open = app->m_overlay != Overlay::None;
    app->on_key(keyval, state);
    if (is_walk_key(keyval, state) && !alt) return TRUE;
    // Tab and F6 walk the canvas's own controls: GTK must not move the focus off it.
    if (is_tab(keyval) || keyval == GDK_KEY_F6 || keyval == GDK_KEY_F1) return TRUE;
    return (accel_key && !overlay_open) ? TRUE : FALSE;
}

void App::on_motion(double x, double y) {
    m_hover_x = x;
    m_hover_y = y;
    m_pointer_inside = true;
    if (m_search_dragging && m_search_open) {
        text_edit::State s = search_edit_state();
        text_edit::place(s, search_offset_at(x), true);
        set_search_edit(std::move(s));
        return;
    }
    if (m_details_path_dragging && m_overlay == Overlay::None) {
        text_edit::State s = details_path_state();
        text_edit::place(s, details_path_offset_at(x, y), true);
        set_details_path_edit(std::move(s));
        return;
    }
    if (m_overlay == Overlay::Menu) {
        int hover = -1;
        for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it) {
            if (it->act == Act::MenuItem && it->rect.contains(x, y)) {
                hover = it->index;
                break;
            }
        }
        if (hover != m_menu_hover) {
            m_menu_hover = hover;
            request_repaint();
        }
        return;
    }
    if (m_overlay == Overlay::Largest) {
        int row = -1;
        for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it) {
            if (it->act == Act::LargestRow && it->rect.contains(x, y)) {
                row = it->index;
                break;
            }
        }
        if (row >= 0 && row != m_largest_at) {
            m_largest_at = row;
            request_repaint();
        }
        return;
    }
    if (m_overlay != Overlay::None) return;
    std::uint64_t chip = 0;
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it) {
        if (it->act == Act::BasketRemove && it->node && it->rect.contains(x, y)) {
            chip = it->node->id;
            break;
        }
    }
    if (chip != m_hovered_chip) {
        m_hovered_chip = chip;
        request_repaint();
    }
    FileNodePtr candidate;
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it) {
        if ((it->act == Act::Tile || it->act == Act::TreeRow) && it->rect.contains(x, y)) {
            candidate = it->node;
            break;
        }
    }
    const bool same = (candidate && m_view.hovered && candidate->id == m_view.hovered->id) || (!candidate && !m_view.hovered);
    if (!same) {
        m_view.hovered = candidate;
        request_repaint();
    } else if (candidate) {
        request_repaint();   // the tooltip follows the pointer
    }
}

void App::refresh_hover() {
    if (m_overlay != Overlay::None) return;
    if (!m_pointer_inside) {
        if (m_view.hovered) {
            m_view.hovered.reset();
            request_repaint();
        }
        return;
    }
    on_motion(m_hover_x, m_hover_y);
}

bool App::menu_key(guint keyval) {
    if (m_overlay != Overlay::Menu) return false;
    std::vector<int> ids;   // the rows that can be chosen, top to bottom
    for (const MenuEntry& e : m_menu)
        if (e.enabled && !e.separator && e.id != 0) ids.push_back(e.id);
    if (is_return(keyval)) {
        if (std::find(ids.begin(), ids.end(), m_menu_hover) == ids.end()) return true;
        handle_menu_command(m_menu_hover);
        return true;
    }
    if (ids.empty()) return false;
    const auto at = std::find(ids.begin(), ids.end(), m_menu_hover);
    const std::ptrdiff_t i = at - ids.begin(), n = (std::ptrdiff_t)ids.size();
    std::ptrdiff_t next = -1;
    switch (keyval) {
    case GDK_KEY_Down: case GDK_KEY_KP_Down: next = at == ids.end() ? 0 : (i + 1) % n; break;
    case GDK_KEY_Up: case GDK_KEY_KP_Up: next = at == ids.end() ? n - 1 : (i + n - 1) % n; break;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: next = 0; break;
    case GDK_KEY_End: case GDK_KEY_KP_End: next = n - 1; break;
    default: return false;
    }
    m_menu_hover = ids[(std::size_t)next];
    request_repaint();
    return true;
}

void App::on_leave() {
    m_pointer_inside = false;
    if (m_view.hovered || m_hovered_chip != 0 || m_menu_hover != -1) {
        m_view.hovered.reset();
        m_hovered_chip = 0;
        m_menu_hover = -1;
        request_repaint();
    }
}

void App::open_delete_confirmation() {
    if (m_view.basket.empty()) {
        show_dialog(tr("Delete list"), tr("The delete list is empty."), {ok_button()});
        return;
    }
    std::string message = I18n::instance().trn("Move %s item · %s to Trash?|Move %s items · %s to Trash?",
                                                (std::int64_t)m_view.basket.size(),
                                                fmt::count((std::int64_t)m_view.basket.size()).c_str(),
                                                fmt::bytes(basket_total_bytes()).c_str());
    show_dialog(tr("Move to Trash"), message,
                {DialogButton{cmd(Command::DialogCancel), tr("Cancel"), false, true},
                 DialogButton{cmd(Command::DialogMoveToTrash), tr("Move to Trash"), true, false}});
    // What will go, by name: two items of one name say which folder each is in.
    for (std::size_t i = 0; i < m_view.basket.size() && i < DIALOG_ITEMS_MAX; ++i)
        m_dialog_items.push_back(DialogItem{basket_label(i), fmt::bytes(size_of(*m_view.basket[i]))});
    m_dialog_items_total = (std::int64_t)m_view.basket.size();
}

void App::on_click(double x, double y, bool right) {
    // A press is where the pointer is: an overlay closed by it re-reads the hover from here.
    m_hover_x = x;
    m_hover_y = y;
    m_pointer_inside = true;
    const HitTarget* hit = target_at(x, y);
    // A click on an overlay's own box that hits none of its controls (a heading, a disabled row,
    // the text of a dialog) leaves the overlay open; only clicks outside the box dismiss it.
    const bool in_box = m_overlay != Overlay::None && m_dialog_rect.contains(x, y);
    // Closes the overlay for a click that chose nothing: a dialog without buttons (a progress
    // notice) stays.
    auto dismiss = [&] {
        if (in_box) return;
        if (m_overlay == Overlay::Dialog && m_dialog_buttons.empty()) return;
        close_overlay();
    };
    if (!hit) {
        if (m_overlay != Overlay::None) dismiss();
        return;
    }
    // Copy the target: the actions below may repaint or rebuild the target list.
    const HitTarget t = *hit;

    switch (m_overlay) {
    case Overlay::Menu:
        if (t.act == Act::MenuItem) handle_menu_command(t.index);
        else dismiss();
        return;
    case Overlay::Dialog:
        if (t.act == Act::DialogButton) handle_dialog_command(t.index);
        else dismiss();
        return;
    case Overlay::About:
    case Overlay::Shortcuts:
    case Overlay::Settings:
        if (const SettingHit setting = setting_hit(t.act, t.index); setting.spec) {
            choose_setting(*setting.spec, setting.value);
            return;
        }
        switch (t.act) {
        case Act::LinkWebsite: shell_ops::open_url(KELVORA_WEBSITE); break;
        case Act::DialogButton: close_overlay(); break;   // "Close"
        default: dismiss(); break;
        }
        return;
    case Overlay::Sizes:
        if (t.act == Act::DialogButton) close_overlay();
        else dismiss();
        return;
    case Overlay::Largest:
        switch (t.act) {
        case Act::LargestRow: show_largest_entry(t.index); break;
        case Act::LargestMark:
            if (t.node && !mark_refusal(*t.node)) toggle_basket(t.node);
            break;
        case Act::DialogButton: close_overlay(); break;   // "Close"
        default: dismiss(); break;
        }
        return;
    case Overlay::None: break;
    }

    switch (t.act) {
    case Act::ChooseFolder: {
        std::string path = shell_ops::pick_folder(m_window ? GTK_WINDOW(m_window) : nullptr);
        if (!path.empty()) start_scan(path);
        break;
    }
    case Act::QuickPick: open_quick_pick_menu(t.rect); break;
    case Act::Up:
        if (can_zoom_out()) zoom_out();
        break;
    case Act::Down: zoom_into_largest(); break;
    case Act::ModeCategory:
        if (m_color_mode != ColorMode::Category) set_color_mode(ColorMode::Category);
        break;
    case Act::ModeHeat:
        if (m_color_mode != ColorMode::Heat) set_color_mode(ColorMode::Heat);
        break;
    case Act::ModeGrowth: set_color_mode(ColorMode::Growth); break;
    case Act::Rescan:
        rescan();
        break;
    case Act::CancelScan: cancel_scan(); break;
    case Act::AppMenu: open_settings(); break;
    case Act::Breadcrumb: zoom_to(t.index); break;
    case Act::ScanAncestor: scan_ancestor(t.index); break;
    case Act::CrumbMore: open_crumb_menu(t.rect); break;
    case Act::RevealCurrent:
        if (FileNodePtr cur = current()) reveal(cur->path());
        break;
    case Act::DismissNotice:
        m_notice.clear();
        a11y::notify(*this, a11y::Change::View);
        request_repaint();
        break;
    case Act::DismissDenied:
        m_denied_folders = 0;
        m_skipped_folders = 0;
        m_excluded_entries = 0;
        request_repaint();
        break;
    case Act::DismissFreed:
        m_last_freed = 0;
        m_last_items = 0;
        m_delete_error.clear();
        request_repaint();
        break;
    case Act::BasketClear:
        m_view.basket.clear();
        request_repaint();
        break;
    case Act::BasketDelete: open_delete_confirmation(); break;
    case Act::BannerUndo: undo_last_trash(); break;
    case Act::BannerEmptyTrash: confirm_empty_trash(); break;
    case Act::BasketRemove: remove_from_basket(t.node); break;
    case Act::StatusReveal:
        if (m_view.selected) reveal(m_view.selected->path());
        break;
    case Act::StatusToggleBasket:
        if (m_view.selected) toggle_basket(m_view.selected);
        break;
    case Act::MarkReclaimable: add_reclaimable_to_basket(); break;
    case Act::GoneFolders: show_gone_folders(); break;
    case Act::DetailsCopyName:
        if (t.node) copy_text(t.node->name);
        break;
    case Act::DetailsCopyPath: copy_path(t.node); break;
    case Act::TypesRow: pick_types_line(t.index); break;
    case Act::TypesSort: sort_types(t.index); break;
    case Act::Tile:
    case Act::TreeRow:
        set_focus(FocusStop{});   // the keys walk the view again
        if (right) open_tile_menu(t.node, x, y);
        else select(t.node);
        break;
    case Act::SearchField: set_focus(FocusStop{Act::SearchField, 0, 0}); break;
    case Act::DetailsPath: set_focus(FocusStop{Act::DetailsPath, 0, t.node ? t.node->id : 0}); break;
    case Act::ViewMap:
        if (m_view_mode != ViewMode::Map) set_view_mode(ViewMode::Map);
        break;
    case Act::ViewTree:
        if (m_view_mode != ViewMode::Tree) set_view_mode(ViewMode::Tree);
        break;
    case Act::SortColumn: {
        // From the order shown: outside the Growth mode a kept "Change" shows as by size.
        TreeSort sort = view_sort();
        sort.select(static_cast<SortField>(t.index));
        m_sort = sort;
        save_view_settings();
        request_repaint();
        break;
    }
    case Act::TreeDisclosure:
        if (t.node) set_expanded(t.node, m_view.expanded.count(t.node->id) == 0);
        break;
    case Act::CurrentFolder:
        if (FileNodePtr cur = current()) {
            if (right) open_tile_menu(cur, x, y);
            else select(cur);
        }
        break;
    case Act::SearchClose: close_search(); break;
    case Act::SearchNext: search_jump_next(); break;
    default: break;
    }
}

void App::on_key(guint keyval, GdkModifierType state) {
    const bool ctrl = (state & GDK_CONTROL_MASK) != 0;
    const bool alt = (state & GDK_MOD1_MASK) != 0;

    const bool shift = (state & GDK_SHIFT_MASK) != 0;

    // 1. Ctrl+F opens the search bar over anything.
    if (ctrl && (keyval == GDK_KEY_f || keyval == GDK_KEY_F)) {
        if (m_overlay != Overlay::None) close_overlay();
        open_search();
        return;
    }
    // F1 and Ctrl+? list the keys over anything (F1 is the Help menu's accelerator as well).
    if (keyval == GDK_KEY_F1 || (ctrl && (keyval == GDK_KEY_question || keyval == GDK_KEY_slash))) {
        if (m_overlay != Overlay::None) close_overlay();
        open_shortcuts();
        return;
    }

    // The keyboard focus: Tab and Shift+Tab (also with Ctrl, which leaves a text field in GTK)
    // walk the controls, F6 and Shift+F6 the regions; an open menu keeps its own keys.
    if (is_tab(keyval)) {
        if (m_overlay != Overlay::Menu) move_focus(shift || keyval == GDK_KEY_ISO_Left_Tab ? -1 : 1);
        return;
    }
    if (keyval == GDK_KEY_F6) {
        move_focus_region(shift ? -1 : 1);
        return;
    }
    // A focused control of the canvas takes Return and Space, and Left and Right move to its
    // neighbours in the same bar; the other walking keys give the focus back to the view.
    const bool on_control = m_overlay == Overlay::None && m_focus.act != Act::None && m_focus.act != Act::SearchField;
    if (on_control) {
        if ((is_return(keyval) || is_space(keyval)) && !ctrl && !alt && press_focused()) return;
        if ((is_left(keyval) || is_right(keyval)) && !ctrl && !alt) {
            move_focus_within(is_right(keyval) ? 1 : -1);
            return;
        }
        if (is_walk_key(keyval, state) && !alt) set_focus(FocusStop{});
    }

    // The details panel's path copies its selection with Ctrl+C while it has the focus.
    if (m_focus.act == Act::DetailsPath && m_overlay == Overlay::None && details_path_key(keyval, state)) return;

    // 2. The search bar takes typed characters while no overlay is open and the focus is in the
    // field or on the view (typing there goes on searching).
    const bool search_keys = m_focus.act == Act::None || m_focus.act == Act::SearchField;
    if (m_search_open && m_overlay == Overlay::None && search_keys) {
        if (keyval == GDK_KEY_Escape) {
            close_search();
            return;
        }
        if (is_return(keyval)) {
            search_jump_next();
            return;
        }
        // Text, its editing keys and the clipboard; with the focus in the field, the caret keys.
        if (search_field_key(keyval, state, m_focus.act == Act::SearchField)) return;
        // Up, Down, paging, F5, Delete at the end … fall through to the normal keys.
    }

    // 3. An open overlay takes its keys and swallows everything else. A menu moves its
    // highlight with the arrows and chooses the highlighted row with Return; the Largest files
    // list walks its rows while the focus is on it. Elsewhere Return and Space press the focused
    // control (a dialog's focused button even before the dialog was painted), Left and Right move
    // between a dialog's buttons or a group's choices, and Escape closes the overlay without
    // answering it.
    if (menu_key(keyval)) return;
    const bool overlay_control = m_overlay != Overlay::None && m_overlay_focus.act != Act::None;
    if (m_overlay == Overlay::Largest && !overlay_control && largest_key(keyval)) return;
    if (m_overlay != Overlay::None) {
        if (keyval == GDK_KEY_Escape) {
            close_overlay();
        } else if ((is_return(keyval) || is_space(keyval)) && overlay_control) {
            if (m_overlay == Overlay::Dialog) {
                if (const DialogButton* b = return_button()) handle_dialog_command(int{b->id});
            } else {
                press_focused();
            }
        } else if (is_left(keyval) || is_right(keyval) ||
                   ((keyval == GDK_KEY_Up || keyval == GDK_KEY_Down) && m_overlay != Overlay::Dialog)) {
            move_focus_within(is_right(keyval) || keyval == GDK_KEY_Down ? 1 : -1);
        }
        return;
    }

    // 4. The File types panel's keys while it shows (its rows, Return, Escape).
    if (types_key(keyval)) return;

    // 5. Normal keys.
    const double page = 0.9 * m_r_content.h;
    switch (keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: {
        FileNodePtr node = m_view.selected ? m_view.selected : m_view.hovered;
        activate(node);
        break;
    }
    case GDK_KEY_Escape:
        if (m_scanning) cancel_scan();
        else if (can_zoom_out()) zoom_out();
        break;
    case GDK_KEY_BackSpace: go_up(); break;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        if (alt) go_up();
        else if (ctrl) walk_level(false);
        else move_selection(Step::Up);
        break;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        if (alt) zoom_into_largest();
        else if (ctrl) walk_level(true);
        else move_selection(Step::Down);
        break;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        // In the Tree view Ctrl moves between the selected row's cells; without it the arrows
        // expand and collapse as they do in GTK's tree view.
        if (ctrl && m_view_mode == ViewMode::Tree) {
            const int column = std::clamp(m_tree_column + (is_right(keyval) ? 1 : -1), 0, TREE_COLUMNS - 1);
            if (column != m_tree_column) {
                m_tree_column = column;
                a11y::notify(*this, a11y::Change::Focus);
                request_repaint();
            }
        } else {
            move_selection(is_right(keyval) ? Step::Right : Step::Left);
        }
        break;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: move_selection(Step::First); break;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: move_selection(Step::Last); break;
    case GDK_KEY_Menu: open_selection_menu(); break;
    case GDK_KEY_F10:
        if ((state & GDK_SHIFT_MASK) != 0) open_selection_menu();
        break;
    case GDK_KEY_Page_Up: scroll_by(-page); break;
    case GDK_KEY_Page_Down: scroll_by(page); break;
    case GDK_KEY_F5:
        if ((state & GDK_SHIFT_MASK) != 0) refresh_folder();
        else if (!m_scanning) rescan();
        break;
    case GDK_KEY_F9: set_details_panel(!m_details_open); break;
    case GDK_KEY_F3: set_types_panel(!m_types_open); break;
    case GDK_KEY_Delete: {
        FileNodePtr node = m_view.selected ? m_view.selected : m_view.hovered;
        if (node) toggle_basket(node);
        break;
    }
    case GDK_KEY_z:
    case GDK_KEY_Z:
        // The File menu's accelerator takes Ctrl+Z first while Undo applies (and a window has it).
        if (ctrl) undo_last_trash();
        break;
    default: break;
    }
}
