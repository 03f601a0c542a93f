// In-canvas menus and dialogs: the overlay state that the painter shows and input operates.
#include <algorithm>
#include <cmath>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "deletion_guard.h"
#include "format.h"
#include "i18n.h"
#include "shell_ops.h"
#include "strutil.h"

namespace {

void begin_menu(App& app, const RectF& anchor) {
    app.m_menu_rect = anchor;
    app.m_menu_hover = -1;
    app.m_dialog_rect = RectF{};   // the painter records the new box
    app.m_overlay = App::Overlay::Menu;
    app.overlay_opened();
    a11y::notify(app, a11y::Change::Overlay);
    app.request_repaint();
}

App::MenuEntry item(int id, std::string label, bool enabled = true, std::string note = {}) {
    App::MenuEntry e;
    e.id = id;
    e.label = std::move(label);
    e.enabled = enabled;
    e.note = std::move(note);
    return e;
}

App::MenuEntry separator() {
    App::MenuEntry e;
    e.separator = true;
    e.enabled = false;
    return e;
}

}  // namespace

const char* App::mark_refusal(const FileNode& node) const {
    // A scan opened from a file stands for entries of another moment or machine: every node is
    // refused, first, with its own reason.
    if (m_opened_scan) return OPENED_SCAN_REFUSAL;
    if (m_root && node.id == m_root->id) return "The scanned folder itself";
    if (node.is_aggregate) return "A group, not a single item";
    // A name repaired in a saved scan that lost its bytes does not name the entry on disk.
    if (node.path_repaired) return "Name is not valid UTF-8";
    if (node.is_readonly) return "Read-only location";
    return deletion_guard::reason_key(node.path());
}

void App::open_tile_menu(const FileNodePtr& node, double x, double y) {
    if (!node || node->is_aggregate) return;
    m_menu.clear();
    m_menu_node = node;
    for (const MenuRow& row : commands::tile_menu()) {
        if (row.shown && !row.shown(*this, *node)) continue;
        if (row.kind == MenuRow::Kind::Separator) {
            m_menu.push_back(separator());
            continue;
        }
        const Offer offer = row.offer ? row.offer(*this, node.get()) : Offer{};
        m_menu.push_back(item(cmd(row.command), commands::label_of(*this, row), offer.enabled, offer.why));
    }
    begin_menu(*this, RectF{(float)x, (float)y, 0, 0});
}

void App::open_selection_menu() {
    if (!m_view.selected || m_overlay != Overlay::None) return;
    // At the selection's tile or row of the last frame (the shown folder: its crumb); the centre
    // of the content area when it is not painted.
    RectF at{(float)(m_r_content.x + m_r_content.w / 2), (float)(m_r_content.y + m_r_content.h / 2), 0, 0};
    const FileNodePtr cur = current();
    for (const HitTarget& t : m_targets) {
        const bool own = (t.act == Act::Tile || t.act == Act::TreeRow) && t.node && t.node->id == m_view.selected->id;
        const bool crumb = t.act == Act::CurrentFolder && cur && cur->id == m_view.selected->id;
        if (own || crumb) {
            at = RectF{t.rect.x + std::min(t.rect.w / 2, 48.0f), t.rect.y + std::min(t.rect.h, 24.0f), 0, 0};
            break;
        }
    }
    open_tile_menu(m_view.selected, at.x, at.y);
    if (m_overlay != Overlay::Menu) return;
    // Opened from the keyboard: the first row is highlighted, so Return chooses it.
    for (const MenuEntry& e : m_menu) {
        if (e.enabled && !e.separator && e.id != 0) {
            m_menu_hover = e.id;
            break;
        }
    }
}

// What a file manager hands out for a copied item as text: the full path as shown (the host's
// path inside a sandbox), without a URI scheme, quoting or line feed. A path that is not valid
// UTF-8 cannot be text as it is: it is handed out as the desktop's location entries take it back
// (shell_ops::path_as_text).
bool App::copy_path(const FileNodePtr& node) {
    if (!node || node->path_repaired) return false;
    return copy_text(shell_ops::path_as_text(node->path()));
}

void App::open_crumb_menu(const RectF& rect) {
    if (m_crumbs_hidden.empty()) return;
    m_menu.clear();
    for (std::size_t i = 0; i < m_crumbs_hidden.size(); ++i)
        m_menu.push_back(item(cmd(Command::CrumbFirst, i), m_crumbs_hidden[i].label));
    begin_menu(*this, rect);
}

void App::open_quick_pick_menu(const RectF& rect) {
    m_menu.clear();
    m_menu.push_back(item(cmd(Command::QuickHome), tr("Home Folder")));
    m_menu.push_back(item(cmd(Command::QuickRoot), tr("Entire system (/)")));
    // A row scans the place it showed, even when a volume comes or goes while the menu is open.
    m_quick_pick_paths = shell_ops::quick_pick_roots();
    m_quick_pick_recent = shell_ops::quick_pick_recent();
    // The menu opens below the button and must fit the window (a low one offers fewer recent
    // folders, the newest, but always a few): rows are 26 pixels, separators 9.
    if (m_height > 0 && !m_quick_pick_recent.empty()) {
        const std::size_t mounts = m_quick_pick_paths.size();
        const double room = m_height - (rect.y + rect.h + 4) - 8 - 8 - 2 * 9;
        const double fixed = 26.0 * (2 + 1 + (mounts > 0 ? 1 + (double)mounts : 0));
        const auto fit = (std::size_t)std::max(3.0, std::floor((room - fixed) / 26));
        if (m_quick_pick_recent.size() > fit) m_quick_pick_recent.resize(fit);
    }
    if (!m_quick_pick_recent.empty()) {
        m_menu.push_back(separator());
        m_menu.push_back(item(0, tr("Recent"), false));
        for (std::size_t i = 0; i < m_quick_pick_recent.size(); ++i) {
            if (cmd(Command::QuickRecentFirst, i) > cmd(Command::QuickRecentLast)) break;
            m_menu.push_back(item(cmd(Command::QuickRecentFirst, i), m_quick_pick_recent[i]));
        }
    }
    const std::vector<std::string>& roots = m_quick_pick_paths;
    if (!roots.empty()) {
        m_menu.push_back(separator());
        m_menu.push_back(item(0, tr("Mount points"), false));
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == "/") continue;   // already offered as "Entire system (/)"
            // the identifiers of the range are all the space there is
            if (cmd(Command::QuickMountFirst, i) > cmd(Command::QuickMountLast)) break;
            m_menu.push_back(item(cmd(Command::QuickMountFirst, i), roots[i]));
        }
    }
    begin_menu(*this, rect);
}

void App::close_overlay() {
    if (m_overlay == Overlay::Largest) m_reaper.drop(std::move(m_largest));   // it holds files and folders
    m_largest_filter = LargestFilter{};
    m_overlay = Overlay::None;
    m_menu.clear();
    m_menu_node.reset();
    m_menu_hover = -1;
    m_dialog_buttons.clear();
    m_dialog_rect = RectF{};
    // The pointer may have moved on while the overlay was open.
    refresh_hover();
    a11y::notify(*this, a11y::Change::Overlay);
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
    m_dialog_items.clear();
    m_dialog_items_total = 0;
    m_dialog_items_shown = 0;
    m_menu.clear();
    m_menu_node.reset();
    m_menu_hover = -1;
    m_dialog_rect = RectF{};
    m_overlay = Overlay::Dialog;
    overlay_opened();
    a11y::notify(*this, a11y::Change::Overlay);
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

std::string App::dialog_more_text(std::size_t shown) const {
    const std::int64_t rest = m_dialog_items_total - (std::int64_t)shown;
    if (rest <= 0) return {};
    return I18n::instance().trn("and %s more|and %s more", rest, fmt::count(rest).c_str());
}

App::DialogButton App::ok_button() { return DialogButton{cmd(Command::DialogOk), "OK", false, true}; }

const App::DialogButton* App::return_button() const {
    if (m_overlay != Overlay::Dialog || m_overlay_focus.act != Act::DialogButton) return nullptr;
    for (const auto& b : m_dialog_buttons)
        if (b.id == m_overlay_focus.index) return &b;
    return nullptr;
}

void App::handle_dialog_command(int id) {
    const std::string reveal = m_dialog_reveal;
    close_overlay();
    switch (static_cast<Command>(id)) {
    case Command::DialogMoveToTrash: empty_basket_to_trash(); break;
    case Command::DialogDeletePermanently: delete_no_trash_items(); break;
    case Command::DialogEmptyTrash: empty_job_trash(); break;
    case Command::DialogStopPacking: m_compress_progress->cancel.store(true); break;
    case Command::DialogForgetHistory: forget_history(); break;
    case Command::DialogRevealResult:
        if (!reveal.empty()) this->reveal(reveal);
        break;
    default:   // Cancel, OK and anything else drop the offer of permanent deletion
        m_no_trash.clear();
        break;
    }
}

void App::reveal(const std::string& path) {
    if (path.empty() || refuse_for_opened_scan() || shell_ops::reveal_in_file_manager(path)) return;
    DialogButton close;
    close.id = cmd(Command::DialogOk);
    close.label = tr("Close");
    show_result_dialog(tr("No file manager found"), su::basename_of(path), "", su::parent_of(path),
                       tr("No file manager answered, and no program for opening folders is installed. Install a file "
                          "manager, or open this location yourself."),
                       {close});
}
