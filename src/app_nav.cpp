// Navigation through the scanned tree (the zoom path), selection, double-click activation, the
// ordering of the Tree view and its scrolling.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "app.h"
#include "debug_log.h"
#include "shell_ops.h"

FileNodePtr App::current() const { return m_path.empty() ? m_root : m_path.back(); }

bool App::can_zoom_out() const { return !m_path.empty(); }

bool App::can_zoom_in() const {
    const FileNodePtr folder = current();
    if (!folder) return false;
    return std::any_of(folder->children.begin(), folder->children.end(),
                       [](const FileNodePtr& child) { return child && child->can_enter(); });
}

void App::reset_view() {
    m_hovered.reset();
    m_selected.reset();
    m_scroll = 0;
    m_tiles_node_id = 0;
    discard_treemap_cache();
    debug_log::line("zoom depth %zu", m_path.size());
    request_repaint();
}

// Any folder with children may be pushed, not only a direct child of the current folder: the
// Tree view enters folders from expanded rows. Groups of small files and unreadable folders are
// never entered.
void App::zoom_into(const FileNodePtr& node) {
    if (!node || !node->can_enter()) return;
    m_path.push_back(node);
    reset_view();
}

void App::zoom_out() {
    if (m_path.empty()) return;
    m_path.pop_back();
    reset_view();
}

void App::zoom_to(int index) {
    if (index < 0) {
        m_path.clear();
    } else if (static_cast<std::size_t>(index) < m_path.size()) {
        m_path.resize(static_cast<std::size_t>(index) + 1);
    }
    // Choosing the folder already shown still clears the selection and the scroll.
    reset_view();
}

void App::zoom_into_largest() {
    const FileNodePtr folder = current();
    if (!folder) return;
    // Children are stored largest first.
    for (const FileNodePtr& child : folder->children) {
        if (child && child->can_enter()) {
            zoom_into(child);
            return;
        }
    }
}

void App::select(const FileNodePtr& node) {
    m_selected = node;
    request_repaint();
}

void App::activate(const FileNodePtr& node) {
    if (!node || node->is_aggregate) return;
    if (node->is_directory && !node->is_denied && !node->children.empty()) {
        zoom_into(node);
        return;
    }
    shell_ops::reveal_in_file_manager(node->path());
}

std::vector<FileNodePtr> App::sorted(const std::vector<FileNodePtr>& nodes) const {
    std::vector<FileNodePtr> out = nodes;
    const bool asc = m_sort.ascending;
    // Descending is the ascending comparison with the operands exchanged; there is no secondary
    // key, so equal elements end in an unspecified order (std::sort is not stable).
    auto by = [asc](auto key) {
        return [asc, key](const FileNodePtr& a, const FileNodePtr& b) {
            return asc ? key(*a) < key(*b) : key(*b) < key(*a);
        };
    };
    switch (m_sort.field) {
    case SortField::Name: {
        // g_utf8_collate(a, b) orders exactly as strcmp of the two collation keys, so each name
        // is turned into its key once instead of at every comparison.
        std::vector<std::pair<std::string, FileNodePtr>> keyed;
        keyed.reserve(out.size());
        for (FileNodePtr& node : out) {
            gchar* key = g_utf8_collate_key(node->name.c_str(), static_cast<gssize>(node->name.size()));
            keyed.emplace_back(key ? key : "", std::move(node));
            g_free(key);
        }
        std::sort(keyed.begin(), keyed.end(), [asc](const auto& a, const auto& b) {
            const int c = std::strcmp(a.first.c_str(), b.first.c_str());
            return asc ? c < 0 : c > 0;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = std::move(keyed[i].second);
        break;
    }
    case SortField::Size:
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.size; }));
        break;
    case SortField::Files:
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.file_count; }));
        break;
    case SortField::Created:
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.created; }));
        break;
    case SortField::Modified:
        if (sorts_by_change()) {
            sort_by_change(out, asc);   // the column shows the change in Growth mode
            break;
        }
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.modified; }));
        break;
    }
    return out;
}

void App::scroll_by(double delta) {
    if (m_view_mode != ViewMode::Tree) return;
    if (!std::isfinite(delta)) return;
    // The rows scroll below the 26-pixel heading of the Tree view, so that is the height they are
    // seen in; measured against the whole content area the last row could never be reached.
    constexpr double TREE_HEADING_H = 26;
    const double visible = std::max(0.0, (double)m_r_content.h - TREE_HEADING_H);
    const double largest = std::max(0.0, m_content_height - visible);
    const double next = std::clamp(m_scroll + delta, 0.0, largest);
    if (next != m_scroll) {
        m_scroll = next;
        request_repaint();
    }
}

gboolean App::on_scroll_cb(GtkWidget*, GdkEventScroll* event, gpointer self) {
    auto* app = static_cast<App*>(self);
    switch (event->direction) {
    case GDK_SCROLL_UP:
        app->scroll_by(-60);
        break;
    case GDK_SCROLL_DOWN:
        app->scroll_by(60);
        break;
    case GDK_SCROLL_SMOOTH: {
        gdouble dx = 0;
        gdouble dy = 0;
        if (gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy)) app->scroll_by(60 * dy);
        break;
    }
    default:   // left and right
        break;
    }
    return TRUE;
}
