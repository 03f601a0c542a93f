// The Tree view: a table of the current folder's children with exact figures, expandable in place,
// sortable by its headings. Every visible row is painted each frame; rows outside the view are
// only laid out (their heights make m_content_height and the scroll range).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "app.h"
#include "format.h"
#include "i18n.h"

namespace {

constexpr double ROW_H = 24;
constexpr double HEADER_H = 26;
constexpr double INDENT = 16;
constexpr double COL_SIZE = 110;
constexpr double COL_FILES = 90;
constexpr double COL_DATE = 104;
constexpr double COL_SHARE = 70;
constexpr double SHARE_BAR_W = 60;
using paint::JUNK_YELLOW;

using paint::rect;

struct Columns {
    double xs, xd, xf, xz;   // left edges of Share, Date, Files, Size
};

Columns columns_of(const RectF& content) {
    Columns c;
    const double right = content.x + content.w;
    c.xs = right - 12 - COL_SHARE;
    c.xd = c.xs - COL_DATE;
    c.xf = c.xd - COL_FILES;
    c.xz = c.xf - COL_SIZE;
    return c;
}

// A closed "Small files" group has a disclosure too: opening it reads its files.
bool expandable(const FileNode& n) { return n.can_enter() || App::is_closed_group(n); }

// The part of `r` between the heights `top` and `bottom` (empty when none).
RectF visible_part(const RectF& r, double top, double bottom) {
    const double y0 = std::max((double)r.y, top);
    const double y1 = std::min((double)r.y + r.h, bottom);
    return rect(r.x, y0, r.w, std::max(0.0, y1 - y0));
}

// Rows that the children of expanded folders occupy, kept between frames: counting them walks
// every child of every expanded folder below (or above) the view, which on a table of 10,000
// expanded rows costs as much as painting a few rows. A count depends on the node object (whose
// children never change) and on the set of expanded folders, so the memo is emptied whenever
// that set differs from the one its counts were made with. Nodes are held weakly and checked to
// be the same object, so a node freed and another made at its address is never mistaken for it.
class RowsMemo {
public:
    void sync(const std::set<std::uint64_t>& expanded) {
        // Entries of nodes replaced since (a deletion builds new objects with the old ids) are
        // dropped with the rest once they outnumber the expanded folders.
        if (expanded == m_expanded && m_rows.size() <= 2 * m_expanded.size() + 64) return;
        m_expanded = expanded;
        m_rows.clear();
    }
    // Rows of the children of `folder` (an expanded folder), their expanded folders included.
    // Counted children first, with a stack of its own: expanded folders nested to any depth.
    std::size_t below(const FileNodePtr& folder) {
        if (const std::size_t* rows = known(folder)) return *rows;
        struct Step {
            const FileNodePtr* node;
            std::size_t next, rows;
        };
        std::vector<Step> stack{Step{&folder, 0, folder->children.size()}};
        for (;;) {
            Step& s = stack.back();
            const std::vector<FileNodePtr>& kids = (*s.node)->children;
            if (s.next < kids.size()) {
                const FileNodePtr& c = kids[s.next++];
                if (expandable(*c) && m_expanded.count(c->id) != 0) {
                    if (const std::size_t* rows = known(c)) s.rows += *rows;
                    else stack.push_back(Step{&c, 0, c->children.size()});   // `s` is not used after this
                }
                continue;
            }
            const Step done = s;
            stack.pop_back();
            m_rows[done.node->get()] = Entry{*done.node, done.rows};
            if (stack.empty()) return done.rows;
            stack.back().rows += done.rows;
        }
    }
    // Rows that `nodes` occupy: one each, plus the rows of every expanded folder among them. The
    // order of the rows does not change their number, so nothing is sorted here.
    std::size_t count(std::span<const FileNodePtr> nodes) {
        std::size_t rows = nodes.size();
        if (m_expanded.empty()) return rows;
        for (const FileNodePtr& node : nodes) {
            if (expandable(*node) && m_expanded.count(node->id) != 0) rows += below(node);
        }
        return rows;
    }

private:
    struct Entry {
        std::weak_ptr<const FileNode> node;
        std::size_t rows;
    };
    const std::size_t* known(const FileNodePtr& folder) const {
        auto it = m_rows.find(folder.get());
        if (it != m_rows.end() && !it->second.node.expired() && it->second.node.lock() == folder) return &it->second.rows;
        return nullptr;
    }
    std::set<std::uint64_t> m_expanded;
    std::unordered_map<const FileNode*, Entry> m_rows;
};

RowsMemo& rows_memo() {
    static RowsMemo memo;
    return memo;
}

}  // namespace

void App::draw_tree() {
    const RectF c = m_r_content;
    const RectF heading = rect(c.x, c.y, c.w, HEADER_H);
    paint_band(Band::TreeHeader, heading, [&] { draw_tree_header(heading); });
    FileNodePtr cur = current();
    if (!cur || cur->children.empty()) {
        m_content_height = 0;
        draw_nothing_found();
        return;
    }
    cairo_save(m_cr);
    cairo_rectangle(m_cr, c.x, c.y + HEADER_H, c.w, std::max(0.0, (double)c.h - HEADER_H));
    cairo_clip(m_cr);
    rows_memo().sync(m_view.expanded);
    const double y0 = c.y + HEADER_H - m_scroll;
    const double end = draw_tree_rows(cur->children, sorted_order(cur).get(), y0, 0, size_of(*cur));
    m_content_height = end - y0;
    cairo_restore(m_cr);

    const double visible = c.h - HEADER_H;
    if (m_content_height > 1 + visible && visible > 0) {
        const double t = std::max(visible * visible / m_content_height, 30.0);
        // The offset can be left beyond the rows for a frame (a folder just collapsed while
        // scrolled down); the thumb still stays on its track.
        const double offset = std::clamp(m_scroll, 0.0, m_content_height - visible);
        const double y = c.y + HEADER_H + (visible - t) * offset / (m_content_height - visible);
        fill_round_rect(rect(c.x + c.w - 8, y, 5, t), 2.5, m_palette.secondary, 0.45);
    }
}

RectF App::tree_cell_rect(const RectF& row, int column) const {
    const Columns col = columns_of(m_r_content);
    switch (column) {
    case 0: return rect(row.x, row.y, std::max(0.0, col.xz - row.x), row.h);
    case 1: return rect(col.xz, row.y, COL_SIZE, row.h);
    case 2: return rect(col.xf, row.y, COL_FILES, row.h);
    case 3: return rect(col.xd, row.y, COL_DATE, row.h);
    case 4: return rect(col.xs, row.y, COL_SHARE, row.h);
    default: return RectF{};
    }
}

void App::draw_tree_header(const RectF& r) {
    fill_rect(r, m_palette.bar);
    draw_hairline(r.y + r.h - 1, r.x, r.x + r.w);   // the heading's last pixel row, as the bars do
    const Columns col = columns_of(m_r_content);
    struct Heading {
        const char* key;
        SortField field;
        double left, width;
        bool left_aligned;
    };
    const bool growth = m_color_mode == ColorMode::Growth;
    const Heading headings[4] = {
        {"Name", SortField::Name, m_r_content.x + 12, col.xz - (m_r_content.x + 12), true},
        {"Size", SortField::Size, col.xz, COL_SIZE, false},
        {"Files", SortField::Files, col.xf, COL_FILES, false},
        // In Growth mode the date column shows, and sorts by, the change since the compared scan.
        {growth ? "Change" : "Modified", growth ? SortField::Change : SortField::Modified, col.xd, COL_DATE, false},
    };
    const TreeSort sort = view_sort();
    for (const auto& h : headings) {
        std::string text = tr(h.key);
        const bool active = sort.field == h.field;
        if (active) text += sort.ascending ? " \u25B2" : " \u25BC";
        const std::string& hex = active ? m_palette.accent : m_palette.secondary;
        const double tw = measure_text(text, Font::CaptionBold);
        const double x = h.left_aligned ? h.left : h.left + h.width - 8 - tw;
        draw_label(text, Font::CaptionBold, rect(x, r.y, tw, r.h), hex);
        add_target(rect(h.left, r.y, h.width, HEADER_H), Act::SortColumn, (int)h.field);
    }
    draw_label(tr("Share"), Font::CaptionBold, rect(col.xs, r.y, COL_SHARE, r.h), m_palette.secondary);
}

// Rows are only painted where they meet the area below the heading. A run of rows that lies
// wholly outside it only advances y by its number of rows (24 pixels each): a subtree above the
// view is neither sorted nor walked row by row, and everything after the bottom edge is counted.
// The result, the targets and the pixels are the same as when every row is laid out in order,
// but a frame costs what its visible rows cost plus a count of the expanded rows.
double App::draw_tree_rows(const std::vector<FileNodePtr>& list, const std::vector<std::uint32_t>* order, double y,
                           int depth, std::int64_t parent_size) {
    const RectF c = m_r_content;
    const Columns col = columns_of(c);
    const double top = c.y + HEADER_H;
    const double bottom = c.y + c.h;
    const bool one_hit = m_search_hits.size() == 1;
    const double pulse = one_hit ? search_pulse() : 0.0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (y > bottom) {
            // This row and all after it lie below the view: their number does not depend on the
            // order, so the rest of the list in its own order is counted (all of it when it starts).
            std::size_t rows = 0;
            if (!order || i == 0) {
                rows = rows_memo().count(std::span<const FileNodePtr>(list).subspan(order ? 0 : i));
            } else {
                for (std::size_t j = i; j < order->size(); ++j)
                    rows += rows_memo().count(std::span<const FileNodePtr>(&list[(*order)[j]], 1));
            }
            return y + ROW_H * (double)rows;
        }
        const FileNodePtr& node = order ? list[(*order)[i]] : list[i];
        const FileNode& n = *node;
        const bool visible = y + ROW_H >= top && y <= bottom;
        const bool can_expand = expandable(n);
        const bool expanded = can_expand && m_view.expanded.count(n.id) != 0;
        if (visible) {
            const RectF row = rect(c.x, y, c.w, ROW_H);
            // Limitation: a linear look-up per painted row; with tens of thousands of hits a set
            // of their ids built once per frame would be cheaper.
            const bool hit = std::any_of(m_search_hits.begin(), m_search_hits.end(),
                                         [&](const FileNodePtr& h) { return h->id == n.id; });
            const bool selected = m_view.selected && m_view.selected->id == n.id;
            if (hit) {
                // A selected hit (the one stepped to) stays told apart from the other hits.
                fill_rect(row, m_palette.accent, (one_hit ? 0.2 + 0.25 * pulse : 0.2) + (selected ? 0.2 : 0.0));
                stroke_round_rect(rect(c.x + 1, y, c.w - 2, ROW_H), 3, m_palette.accent, 1.5, 0.7 + 0.3 * pulse);
            } else if (selected) {
                fill_rect(row, m_palette.accent, 0.18);
            } else if (is_in_basket(node)) {
                fill_rect(row, m_palette.danger_fg, 0.12);
            } else if (m_view.hovered && m_view.hovered->id == n.id) {
                fill_rect(row, m_palette.text, 0.05);
            }
            // File types' picked row: its files and the folders holding them, with a bar at the left.
            if (type_picked() && type_highlighted(n)) {
                fill_rect(row, m_palette.accent, 0.10);
                fill_rect(rect(c.x, y + 2, 3, ROW_H - 4), m_palette.accent);
            }

            const double xi = c.x + depth * INDENT + 12;
            if (can_expand) {
                const char* glyph = expanded ? "\u25BE" : "\u25B8";
                const double gw = measure_text(glyph, Font::Caption);
                draw_label(glyph, Font::Caption, rect(xi + std::max(0.0, (14 - gw) / 2), y, gw, ROW_H), m_palette.secondary);
            }
            const double prominence = parent_size > 0 ? (double)size_of(n) / (double)parent_size : 0.0;
            fill_rgb(rect(xi + 16, y + 7, 10, 10), tile_fill(n, prominence));
            const double name_w = col.xz - (xi + 32) - 8;
            const double shown_w = draw_label(truncate_to_width(shown_name(n), Font::Caption, name_w), Font::Caption,
                                              rect(xi + 32, y, std::max(0.0, name_w), ROW_H),
                                              n.is_denied ? m_palette.secondary : m_palette.text);
            // After the name: a group whose files are being read, a sparse file.
            const char* after = n.is_aggregate && group_pending(n.id) ? "Reading…" : n.is_sparse() ? "sparse" : nullptr;
            if (after) {
                const double rest = name_w - shown_w - 10;
                if (rest > 12)
                    draw_label(truncate_to_width(tr(after), Font::Caption, rest), Font::Caption,
                               rect(xi + 32 + shown_w + 10, y, rest, ROW_H), m_palette.secondary);
            }

            auto right_aligned = [&](const std::string& text, double col_left, double col_w) {
                const double tw = measure_text(text, Font::Caption);
                draw_label(text, Font::Caption, rect(col_left + col_w - 8 - tw, y, tw, ROW_H), m_palette.secondary);
            };
            right_aligned(fmt::bytes(size_of(n)), col.xz, COL_SIZE);
            right_aligned(fmt::count(n.file_count), col.xf, COL_FILES);
            if (m_color_mode == ColorMode::Growth) {
                right_aligned(truncate_to_width(compared_through_folder(n) ? std::string(tr("not compared"))
                                                                          : change_text(folder_change(n)),
                                                Font::Caption, COL_DATE - 16),
                              col.xd,
                              COL_DATE);
            } else {
                right_aligned(shown_date(n.modified), col.xd, COL_DATE);
            }

            fill_round_rect(rect(col.xs, y + 8, SHARE_BAR_W, 8), 4, m_palette.meter_track);
            const double share = parent_size > 0 ? (double)size_of(n) / (double)parent_size : 0.0;
            if (share > 0) {
                const double w = share >= 1 ? SHARE_BAR_W : std::max(2.0, SHARE_BAR_W * share);
                fill_round_rect(rect(col.xs, y + 8, w, 8), 4, m_palette.accent, 0.85);
            }
            if (n.is_junk) stroke_round_rect(rect(c.x + 1, y, c.w - 2, ROW_H), 3, JUNK_YELLOW, 1, 0.8);

            // The targets cover only the part of the row that is shown: a row half under the
            // heading must not take the heading's clicks (targets added later win).
            const RectF shown = visible_part(row, top, bottom);
            if (shown.h > 0) {
                add_target(shown, Act::TreeRow, 0, node);
                if (can_expand) add_target(visible_part(rect(xi, y, 14, ROW_H), top, bottom), Act::TreeDisclosure, 0, node);
            }
        }
        y += ROW_H;
        if (!expanded) continue;
        if (y + ROW_H < top) {
            // The children start above the view; skip them when the last one ends above it too.
            const double below = y + ROW_H * (double)rows_memo().below(node);
            if (below < top) {
                y = below;
                continue;
            }
        }
        const SortedOrder inner = sorted_order(node);
        y = draw_tree_rows(n.children, inner.get(), y, depth + 1, size_of(n));
    }
    return y;
}
