// In-canvas menus and dialogs: the overlay state that the painter shows and input operates.
#include "app.h"
#include "deletion_guard.h"
#include "i18n.h"
#include "shell_ops.h"
#include "strutil.h"

namespace {

void begin_menu(App& app, const RectF& anchor) {
    app.m_menu_rect = anchor;
    app.m_menu_hover = -1;
    app.m_dialog_rect = RectF{};   // the painter records the new box
    app.m_overlay = App::Overlay::Menu;
    app.request_repaint();
}

App::MenuEntry item(int id, std::string label, bool enabled = true) {
    App::MenuEntry e;
    e.id = id;
    e.label = std::move(label);
    e.enabled = enabled;
    return e;
}

App::MenuEntry separator() {
    App::MenuEntry e;
    e.separator = true;
    e.enabled = false;
    return e;
}

}  // namespace

void App::open_tile_menu(const FileNodePtr& node, double x, double y) {
    if (!node || node->is_aggregate) return;
    m_menu.clear();
    m_menu_node = node;
    const bool folder = node->is_directory;
    // Nodes whose shown path was repaired from invalid UTF-8 do not name the entry on disk, so
    // nothing that writes to the disk is offered for them.
    const bool real_path = !node->path_repaired;
    m_menu.push_back(item(500, tr("Open in file manager")));
    if (folder && !node->is_denied && !node->children.empty()) m_menu.push_back(item(501, tr("Zoom in")));
    if (folder && !node->is_denied)
        m_menu.push_back(item(504, tr("📦 Compress folder (tar.gz)"), !m_compressing && real_path));
    m_menu.push_back(separator());
    const bool markable = real_path && !node->is_readonly && !deletion_guard::is_protected(node->path());
    if (is_in_basket(node)) m_menu.push_back(item(503, tr("Remove from delete list"), markable));
    else m_menu.push_back(item(502, tr("🗑 Mark for deletion"), markable));
    begin_menu(*this, RectF{(float)x, (float)y, 0, 0});
}

void App::open_crumb_menu(const RectF& rect) {
    if (m_crumbs_hidden.empty()) return;
    m_menu.clear();
    for (std::size_t i = 0; i < m_crumbs_hidden.size(); ++i)
        m_menu.push_back(item(1000 + (int)i, m_crumbs_hidden[i].label));
    begin_menu(*this, rect);
}

void App::open_quick_pick_menu(const RectF& rect) {
    m_menu.clear();
    m_menu.push_back(item(100, tr("Home Folder")));
    m_menu.push_back(item(101, tr("Entire system (/)")));
    std::vector<std::string> roots = shell_ops::quick_pick_roots();
    if (!roots.empty()) {
        m_menu.push_back(separator());
        m_menu.push_back(item(0, tr("Mount points"), false));
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == "/") continue;   // already offered as "Entire system (/)"
            if (110 + (int)i > 199) break;   // the identifiers 110..199 are all the space there is
            m_menu.push_back(item(110 + (int)i, roots[i]));
        }
    }
    begin_menu(*this, rect);
}

void App::close_overlay() {
    m_overlay = Overlay::None;
    m_menu.clear();
    m_menu_node.reset();
    m_menu_hover = -1;
    m_dialog_buttons.clear();
    m_dialog_rect = RectF{};
    request_repaint();
}

void App::show_dialog(const std::string& title, const std::string& message, std::vector<DialogButton> buttons) {
    m_dialog_title = title;
    m_dialog_message = message;
    m_dialog_buttons = std::move(buttons);
    m_dialog_file.clear();
    m_dialog_file_size.clear();
    m_dialog_path.clear();
    m_dialog_reveal.clear();
    m_menu.clear();
    m_menu_node.reset();
    m_menu_hover = -1;
    m_dialog_rect = RectF{};
    m_overlay = Overlay::Dialog;
    request_repaint();
}

void App::show_result_dialog(const std::string& title, const std::string& file, const std::string& file_size,
                             const std::string& path, const std::string& message, std::vector<DialogButton> buttons) {
    show_dialog(title, message, std::move(buttons));
    m_dialog_file = file;
    m_dialog_file_size = file_size;
    m_dialog_path = path;
    m_dialog_reveal = su::join_path(path, file);
    request_repaint();
}

void App::handle_dialog_command(int id) {
    const std::string reveal = m_dialog_reveal;
    close_overlay();
    switch (id) {
    case 601: empty_basket_to_trash(); break;
    case 603: delete_no_trash_items(); break;
    case 610: forget_history(); break;
    case 604:
        if (!reveal.empty()) shell_ops::reveal_in_file_manager(reveal);
        break;
    default: {   // 600 Cancel, 602 OK and anything else drop the offer of permanent deletion
        std::lock_guard<std::mutex> lock(m_result_mutex);
        m_no_trash.clear();
        break;
    }
    }
}
