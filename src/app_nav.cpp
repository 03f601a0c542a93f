// Navigation through the scanned tree (the zoom path), selection, double-click activation, the
// ordering of the Tree view and its scrolling.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app.h"
#include "accessible.h"
#include "debug_log.h"
#include "i18n.h"
#include "shell_ops.h"

namespace {

// The Tree view's row pitch and heading, as app_render_tree.cpp paints them: a row's place in
// the scroll range follows from its index.
constexpr double TREE_ROW_H = 24;
constexpr double TREE_HEADING_H = 26;
constexpr float EDGE_SLACK = 0.5f;   // tiles touch; rounding must not put a neighbour behind

// The tile next to tiles[from] in an arrow's direction, among its siblings (the tiles of the same
// folder in the nested map): among the tiles lying wholly on that side,
// those that overlap it across the direction come first, then the nearest, then the one whose
// centre is closest across. Without such a tile, `from` itself.
std::size_t neighbour_tile(const std::vector<TreemapTile>& tiles, std::size_t from, App::Step step) {
    const RectF& s = tiles[from].rect;
    const bool horizontal = step == App::Step::Left || step == App::Step::Right;
    std::size_t best = from;
    bool best_overlaps = false;
    double best_distance = 0, best_offset = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i == from || !tiles[i].node || tiles[i].parent != tiles[from].parent) continue;
        const RectF& t = tiles[i].rect;
        double gap = 0;
        switch (step) {
        case App::Step::Right: gap = t.min_x() - s.max_x(); break;
        case App::Step::Left: gap = s.min_x() - t.max_x(); break;
        case App::Step::Down: gap = t.min_y() - s.max_y(); break;
        case App::Step::Up: gap = s.min_y() - t.max_y(); break;
        default: return from;
        }
        if (gap < -EDGE_SLACK) continue;   // not wholly on that side
        gap = std::max(0.0, gap);
        // Overlap across the direction; negative: the distance between the two spans.
        const double overlap = horizontal ? std::min(s.max_y(), t.max_y()) - std::max(s.min_y(), t.min_y())
                                          : std::min(s.max_x(), t.max_x()) - std::max(s.min_x(), t.min_x());
        const bool overlaps = overlap > EDGE_SLACK;
        const double distance = gap + (overlaps ? 0.0 : -std::min(0.0, overlap));
        const double offset = horizontal ? std::fabs((t.min_y() + t.max_y()) - (s.min_y() + s.max_y()))
                                         : std::fabs((t.min_x() + t.max_x()) - (s.min_x() + s.max_x()));
        bool better = best == from;
        if (!better && overlaps != best_overlaps) better = overlaps;
        else if (!better && std::fabs(distance - best_distance) > EDGE_SLACK) better = distance < best_distance;
        else if (!better) better = offset < best_offset;
        if (better) {
            best = i;
            best_overlaps = overlaps;
            best_distance = distance;
            best_offset = offset;
        }
    }
    return best;
}

}  // namespace

FileNodePtr App::current() const { return m_view.path.empty() ? m_root : m_view.path.back(); }

namespace {

// `folder`, or the opened group of it whose files hold `node` (its row and tile stand below the
// group's).
const FileNode* holder_in(const FileNode* folder, const FileNode& node) {
    if (!folder || node.is_aggregate) return folder;
    for (const FileNodePtr& g : folder->children) {
        if (!g->is_aggregate || g->children.empty()) continue;
        for (const FileNodePtr& f : g->children)
            if (f->id == node.id) return g.get();
    }
    return folder;
}

}  // namespace

const FileNode* App::parent_in_view(const FileNode& node) const {
    const FileNodePtr cur = current();
    if (!cur) return nullptr;
    std::string path = node.path();
    if (!node.is_aggregate) {   // a "Small files" group carries its folder's own path
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) return nullptr;
        path.resize(slash == 0 ? 1 : slash);
    }
    std::string top = cur->path();
    if (path == top) return cur->is_aggregate ? cur.get() : holder_in(cur.get(), node);
    if (top.empty() || top.back() != '/') top += '/';
    if (path.compare(0, top.size(), top) != 0) return nullptr;
    const FileNode* at = cur.get();
    std::size_t from = top.size();
    while (at && from <= path.size()) {
        const std::size_t end = std::min(path.find('/', from), path.size());
        const std::string part = path.substr(from, end - from);
        const FileNode* next = nullptr;
        for (const FileNodePtr& child : at->children)
            if (child && !child->is_aggregate && child->disk_name() == part) {
                next = child.get();
                break;
            }
        at = next;
        if (end == path.size()) return holder_in(at, node);
        from = end + 1;
    }
    return nullptr;
}

bool App::can_zoom_out() const { return !m_view.path.empty(); }

bool App::can_zoom_in() const {
    const FileNodePtr folder = current();
    if (!folder) return false;
    return std::any_of(folder->children.begin(), folder->children.end(),
                       [](const FileNodePtr& child) { return child && child->can_enter(); });
}

void App::reset_view() {
    a11y::notify(*this, a11y::Change::View);   // first: what follows is told with the next frame
    m_view.hovered.reset();
    select(nullptr);
    m_scroll = 0;
    m_tiles_node_id = 0;
    discard_treemap_cache();
    debug_log::line("zoom depth %zu", m_view.path.size());
    request_repaint();
}

// Any folder with children may be pushed, not only a direct child of the current folder: the
// Tree view enters folders from expanded rows. An opened group is entered like a folder; closed
// groups and unreadable folders are never entered.
void App::zoom_into(const FileNodePtr& node) {
    if (!node || !node->can_enter()) return;
    // The shown folder can be selected (its crumb); entering it again would repeat it in the path.
    if (const FileNodePtr cur = current(); cur && cur->id == node->id) return;
    // A tile of the nested map is entered through the folders that hold it, so that the path bar
    // and Up go back through them.
    if (m_view_mode == ViewMode::Map)
        for (const FileNodePtr& folder : tile_way(tile_index(*node))) m_view.path.push_back(folder);
    m_view.path.push_back(node);
    reset_view();
}

void App::walk_level(bool into) {
    if (m_view_mode != ViewMode::Map || m_scanning) return;
    const FileNodePtr cur = current();
    if (!cur) return;
    if (m_tiles_node_id != cur->id) compute_layout();
    const int at = m_view.selected ? tile_index(*m_view.selected) : -1;
    if (at < 0) {
        if (into && !m_tiles.empty() && m_tiles[0].node) select(m_tiles[0].node);
        return;
    }
    if (!into) {
        const std::int32_t up = m_tiles[(std::size_t)at].parent;
        if (up >= 0 && m_tiles[(std::size_t)up].node) select(m_tiles[(std::size_t)up].node);
        return;
    }
    // The folder's tiles are laid out by the slices still to come; lay them out now.
    while (!nest_done() && m_tiles[(std::size_t)at].frame == false) nest_more();
    for (std::size_t i = (std::size_t)at + 1; i < m_tiles.size(); ++i)
        if (m_tiles[i].parent == at && m_tiles[i].node) {
            select(m_tiles[i].node);
            return;
        }
}

void App::zoom_out() {
    if (m_view.path.empty()) return;
    m_view.path.pop_back();
    reset_view();
}

void App::zoom_to(int index) {
    if (index < 0) {
        m_view.path.clear();
    } else if (static_cast<std::size_t>(index) < m_view.path.size()) {
        m_view.path.resize(static_cast<std::size_t>(index) + 1);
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

// The one place where the selection changes.
void App::carry_view(const TreeChange& change) {
    m_reaper.drop_all(m_view.carry(change));
    if (change.anew && change.kept) {
        if (m_view.selected) select(m_view.selected);
        debug_log::line("zoom depth %zu", m_view.path.size());
    }
}

void App::select(const FileNodePtr& node) {
    m_view.selected = node;
    if (debug_log::enabled()) {
        if (node) debug_log::line("select %s", node->path().c_str());
        else debug_log::line("selection cleared");
    }
    a11y::notify(*this, a11y::Change::Selection);
    request_repaint();
}

void App::go_up() {
    if (!can_zoom_out()) return;
    const FileNodePtr left = current();
    zoom_out();
    select(left);
    scroll_to_selection();
}

std::vector<App::VisibleRow> App::visible_rows() const {
    std::vector<VisibleRow> rows;
    const FileNodePtr cur = current();
    if (!cur) return rows;
    // Depth first with a stack of its own: expanded folders may nest deeper than the call stack.
    struct Level {
        FileNodePtr folder;   // whose children this level lists
        SortedOrder order;    // their order as the view sorts them (the painter's memo)
        std::size_t next = 0;
        int parent = -1;
        int depth = 0;
    };
    std::vector<Level> stack;
    stack.push_back(Level{cur, sorted_order(cur), 0, -1, 0});
    while (!stack.empty()) {
        Level& level = stack.back();
        const std::vector<FileNodePtr>& list = level.folder->children;
        if (level.next == list.size()) {
            stack.pop_back();
            continue;
        }
        const std::size_t i = level.next++;
        FileNodePtr node = level.order ? list[(*level.order)[i]] : list[i];
        const int depth = level.depth;
        const int index = (int)rows.size();
        rows.push_back(VisibleRow{node, depth, level.parent});
        if (node->can_enter() && m_view.expanded.count(node->id) != 0)
            stack.push_back(Level{node, sorted_order(node), 0, index, depth + 1});
    }
    return rows;
}

void App::scroll_to_selection() {
    if (m_view_mode != ViewMode::Tree || !m_view.selected) return;
    const std::vector<VisibleRow> rows = visible_rows();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const VisibleRow& r) { return r.node->id == m_view.selected->id; });
    if (it == rows.end()) return;
    scroll_to_row((std::size_t)(it - rows.begin()), rows.size());
}

void App::scroll_to_row(std::size_t index, std::size_t count) {
    const double top = TREE_ROW_H * (double)index;
    const double visible = std::max(0.0, (double)m_r_content.h - TREE_HEADING_H);
    // The painter measures the rows again in the next frame; until then scroll_by works from this.
    m_content_height = TREE_ROW_H * (double)count;
    double next = m_scroll;
    if (top < next) next = top;
    else if (top + TREE_ROW_H > next + visible) next = top + TREE_ROW_H - visible;
    next = std::clamp(next, 0.0, std::max(0.0, m_content_height - visible));
    if (next != m_scroll) {
        m_scroll = next;
        request_repaint();
    }
}

void App::set_expanded(const FileNodePtr& node, bool expanded) {
    if (!node) return;
    if (expanded && is_closed_group(*node)) {   // its files are read first, then it opens
        open_group(node, GroupThen::Expand);
        return;
    }
    m_search_expanded.erase(node->id);
    if (expanded) m_view.expanded.insert(node->id);
    else m_view.expanded.erase(node->id);
    request_repaint();
}

void App::move_selection(Step step) {
    const FileNodePtr cur = current();
    if (!cur || m_scanning) return;
    if (m_view_mode == ViewMode::Map) {
        // The tiles of a folder just entered are laid out by the next frame; lay them out now.
        if (m_tiles_node_id != cur->id) compute_layout();
        if (m_tiles.empty()) return;
        std::size_t at = m_tiles.size();
        for (std::size_t i = 0; m_view.selected && i < m_tiles.size(); ++i)
            if (m_tiles[i].node && m_tiles[i].node->id == m_view.selected->id) at = i;
        std::size_t next = 0;   // nothing selected among the tiles: the first (the largest)
        // Home and End go to the first and last of the selected tile's siblings.
        const std::int32_t level = at < m_tiles.size() ? m_tiles[at].parent : -1;
        if (step == Step::Last) {
            for (std::size_t i = 0; i < m_tiles.size(); ++i)
                if (m_tiles[i].parent == level) next = i;
        } else if (step == Step::First) {
            for (std::size_t i = m_tiles.size(); i-- > 0;)
                if (m_tiles[i].parent == level) next = i;
        } else if (at < m_tiles.size()) {
            next = neighbour_tile(m_tiles, at, step);
        }
        if (m_tiles[next].node) select(m_tiles[next].node);
        return;
    }

    const std::vector<VisibleRow> rows = visible_rows();
    if (rows.empty()) return;
    int at = -1;
    for (std::size_t i = 0; m_view.selected && i < rows.size(); ++i)
        if (rows[i].node->id == m_view.selected->id) at = (int)i;
    const int last = (int)rows.size() - 1;
    int next = 0;
    if (step == Step::Last) {
        next = last;
    } else if (step == Step::First || at < 0) {
        next = 0;
    } else {
        const FileNodePtr& node = rows[(std::size_t)at].node;
        const bool open = node->can_enter() && m_view.expanded.count(node->id) != 0;
        switch (step) {
        case Step::Up: next = std::max(0, at - 1); break;
        case Step::Down: next = std::min(last, at + 1); break;
        case Step::Left:
            if (open) {
                set_expanded(node, false);
                return;
            }
            next = rows[(std::size_t)at].parent >= 0 ? rows[(std::size_t)at].parent : at;
            break;
        case Step::Right:
            if ((node->can_enter() || is_closed_group(*node)) && !open) {
                set_expanded(node, true);
                return;
            }
            // Already open: into its first row.
            next = open && at < last ? at + 1 : at;
            break;
        default: break;
        }
    }
    select(rows[(std::size_t)next].node);
    scroll_to_row((std::size_t)next, rows.size());   // the rows just walked, not made again
}

void App::activate(const FileNodePtr& node) {
    if (!node) return;
    if (node->is_aggregate) {   // a "Small files" group or the overflow tile: shows what it stands for
        open_aggregate(node);
        return;
    }
    if (node->is_directory && !node->is_denied && !node->children.empty()) {
        zoom_into(node);
        return;
    }
    reveal(node->path());
}

std::vector<FileNodePtr> App::sorted(const std::vector<FileNodePtr>& nodes) const {
    ++m_lists_sorted;
    std::vector<FileNodePtr> out = nodes;
    const TreeSort sort = view_sort();
    const bool asc = sort.ascending;
    // Descending is the ascending comparison with the operands exchanged; there is no secondary
    // key, so equal elements end in an unspecified order (std::sort is not stable).
    auto by = [asc](auto key) {
        return [asc, key](const FileNodePtr& a, const FileNodePtr& b) {
            return asc ? key(*a) < key(*b) : key(*b) < key(*a);
        };
    };
    switch (sort.field) {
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
        std::sort(out.begin(), out.end(), by([kind = m_size_kind](const FileNode& n) { return n.bytes(kind); }));
        break;
    case SortField::Files:
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.file_count; }));
        break;
    case SortField::Created:
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.created; }));
        break;
    case SortField::Modified:
        std::sort(out.begin(), out.end(), by([](const FileNode& n) { return n.modified; }));
        break;
    case SortField::Change:
        // The Growth mode's date column; without a comparison nothing has a change, and
        // sort_by_change leaves everything largest first.
        sort_by_change(out, asc);
        break;
    }
    return out;
}

namespace {

// Sorted orders of child lists, kept between frames and key presses. Sorting a folder's children
// by collation key costs more than painting the rows that show (several milliseconds for 10,000
// names), and scrolling repaints at the pointer's rate; handing the sorted list over as a new
// vector of handles costs as much again for a long list. A node's children never change once it
// is sealed (a deletion builds new node objects, though with the old ids), so the order found for
// one node object, one sort order, one language and, for an order by change, one comparison
// holds for as long as that object lives: the memo is keyed by the object itself, held weakly,
// and stores positions rather than handles, so it never keeps a discarded tree alive (nor frees
// one here). Main thread only, like painting and keys.
class SortMemo {
public:
    using Order = App::SortedOrder;
    // With `keep` false the order is made for this call only.
    Order order(const App& app, const FileNodePtr& folder) {
        const std::vector<FileNodePtr>& children = folder->children;
        if (children.size() < 2) return nullptr;
        const std::string& language = I18n::instance().effective_language();
        const std::uint64_t dates = app.date_order_key();
        const TreeSort sort = app.view_sort();
        std::erase_if(m_slots, [](const Slot& s) { return s.folder.expired(); });
        for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
            if (it->raw != folder.get() || it->sort.field != sort.field || it->sort.ascending != sort.ascending ||
                it->kind != app.m_size_kind || it->language != language || it->dates != dates)
                continue;
            std::rotate(it, it + 1, m_slots.end());   // most recently used last
            return m_slots.back().order;
        }
        const std::vector<FileNodePtr> out = app.sorted(children);
        auto positions = std::make_shared<std::vector<std::uint32_t>>();
        positions->reserve(out.size());
        if (children.size() <= 64) {
            for (const FileNodePtr& n : out) {
                const auto at = std::find(children.begin(), children.end(), n);
                positions->push_back((std::uint32_t)(at - children.begin()));
            }
        } else {
            std::unordered_map<const FileNode*, std::uint32_t> position;
            position.reserve(children.size());
            for (std::size_t i = 0; i < children.size(); ++i) position.emplace(children[i].get(), (std::uint32_t)i);
            for (const FileNodePtr& n : out) positions->push_back(position.at(n.get()));
        }
        if (m_slots.size() >= SLOTS) m_slots.erase(m_slots.begin());
        m_slots.push_back(Slot{folder, folder.get(), sort, app.m_size_kind, language, dates, std::move(positions)});
        return m_slots.back().order;
    }

private:
    static constexpr std::size_t SLOTS = 64;   // expanded folders on screen, and a few more
    struct Slot {
        std::weak_ptr<const FileNode> folder;
        const FileNode* raw;   // compared first; the weak handle says whether it is still this node
        TreeSort sort;
        SizeKind kind;         // the size an order by size (or by change, among equals) follows
        std::string language;
        std::uint64_t dates;   // App::date_order_key: the comparison an order by change was made with
        Order order;           // positions in folder->children
    };
    std::vector<Slot> m_slots;
};

}  // namespace

App::SortedOrder App::sorted_order(const FileNodePtr& folder) const {
    static SortMemo memo;
    return memo.order(*this, folder);
}

void App::scroll_by(double delta) {
    if (m_overlay == Overlay::Largest) {   // the wheel scrolls the open list
        scroll_largest(delta);
        return;
    }
    // Over the File types panel, its rows (draw_types_panel clamps the offset).
    if (m_overlay == Overlay::None && m_types_open && m_r_details.contains(m_hover_x, m_hover_y)) {
        if (std::isfinite(delta)) m_types_scroll = std::max(0.0, m_types_scroll + delta);
        request_repaint();
        return;
    }
    if (m_view_mode != ViewMode::Tree) return;
    if (!std::isfinite(delta)) return;
    // The rows scroll below the 26-pixel heading of the Tree view, so that is the height they are
    // seen in; measured against the whole content area the last row could never be reached.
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
