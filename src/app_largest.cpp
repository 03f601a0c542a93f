// Tools › Largest files: the largest files below the shown folder in a panel of their own, made
// from the tree (tree_figures::largest_files), each with its size, its path below the folder and
// its date. A row shows its file in the map; its box marks it for deletion.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "format.h"
#include "i18n.h"
#include "strutil.h"

namespace {

using paint::rect;

// Drawing, scrolling and paging all rely on every row having this height: a row's top is its index
// times ROW_H, and the first row to paint comes from dividing the scroll offset by it.
constexpr double ROW_H = 24;
constexpr double PANEL_W = 860;
constexpr double COL_SIZE = 96;
constexpr double COL_DATE = 104;
constexpr double MARK_W = 26;        // the mark box and its room

}  // namespace

// Does nothing without a shown folder or while a scan runs. Scroll and highlight start afresh,
// with -1 meaning that no row is highlighted. The list is made before the overlay is announced, so
// m_largest is already set by then; the panel's rectangle stays empty until draw_largest_files
// places it.
void App::open_largest_files() {
    if (!current() || m_scanning) return;
    m_overlay = Overlay::Largest;
    m_largest_scroll = 0;
    m_largest_at = -1;
    m_dialog_rect = RectF{};
    largest_list();
    overlay_opened();
    a11y::notify(*this, a11y::Change::Overlay);
    request_repaint();
}

// Returns the cached list, made anew when the root, the shown folder or the filter differs from
// those it was made with. Root and folder are held weakly, so the cache keeps no old tree alive
// through them, and an expired handle locks to null and no longer matches a live node. The
// reference holds only until the next rebuild.
const tree_figures::Largest& App::largest_list() {
    const FileNodePtr folder = current();
    if (!m_largest || m_largest_root.lock() != m_root || m_largest_folder.lock() != folder ||
        !(m_largest_made_with == m_largest_filter)) {
        // A tree changed under the open panel (a deletion, an opened group) gives a fresh list.
        if (m_largest) m_reaper.drop(std::move(m_largest));
        const LargestFilter filter = m_largest_filter;
        std::function<bool(const FileNode&)> keep;
        // With the filter off, keep stays empty. The lambda captures its own copy, and that same
        // copy is recorded below as the filter the list was made with.
        if (filter.on)
            keep = [filter](const FileNode& f) {
                return f.category == filter.category && su::extension_of(f.name) == filter.extension;
            };
        m_largest = std::make_shared<const tree_figures::Largest>(
            tree_figures::largest_files(folder, tree_figures::LARGEST_COUNT, keep, m_size_kind));
        m_largest_made_with = filter;
        m_largest_root = m_root;
        m_largest_folder = folder;
        // A shorter list pulls the highlight back to its last row: index 9 with 7 files left
        // becomes 6. An empty list gives -1, which is again no highlight.
        m_largest_at = std::min(m_largest_at, (int)m_largest->files.size() - 1);
    }
    return *m_largest;
}

// With the folder /data/a, the file /data/a/b/c.bin reads b/c.bin. The slash added to the folder
// keeps /data/ab from matching, and a folder that already ends in one, such as /, gets no second.
// A path that isn't below the folder is returned whole. Sanitizing comes last, so the prefix is
// compared on the raw bytes.
std::string App::largest_path_text(const FileNode& file) const {
    const std::string path = file.path();
    const FileNodePtr folder = current();
    std::string top = folder ? folder->path() : std::string();
    if (!top.empty() && top.back() != '/') top += '/';
    return su::sanitize_utf8(top.size() < path.size() && path.compare(0, top.size(), top) == 0 ? path.substr(top.size()) : path);
}

void App::show_largest_entry(int index) {
    // The shared handle and the copied entry outlast close_overlay, whatever closing does to
    // m_largest.
    const std::shared_ptr<const tree_figures::Largest> list = m_largest;
    if (!list || index < 0 || (std::size_t)index >= list->files.size()) return;
    const tree_figures::LargeFile entry = list->files[(std::size_t)index];
    close_overlay();
    if (m_view_mode == ViewMode::Tree) {
        // The rows above it open, as the user would open them.
        for (const FileNodePtr& step : entry.way) {
            m_search_expanded.erase(step->id);
            m_view.expanded.insert(step->id);
        }
    } else if (!entry.way.empty()) {
        // The entry's way continues from the shown folder, so appending it makes its last folder
        // the current one. An empty way needs no move.
        m_view.path.insert(m_view.path.end(), entry.way.begin(), entry.way.end());
        reset_view();
    }
    // Selecting must follow reset_view, which clears the selection. The scroll acts only in the
    // Tree view, and finds the row because the folders above it were expanded first.
    select(entry.node);
    scroll_to_selection();
}

// Moves by pixels within the list: 100 rows make 2400, so with 600 showing the offset stops at
// 1800. The visible height is the one the last frame stored in m_largest_rows.
void App::scroll_largest(double delta) {
    if (!m_largest || !std::isfinite(delta)) return;
    const double content = ROW_H * (double)m_largest->files.size();
    const double next = std::clamp(m_largest_scroll + delta, 0.0, std::max(0.0, content - (double)m_largest_rows.h));
    if (next != m_largest_scroll) {
        m_largest_scroll = next;
        request_repaint();
    }
}

bool App::largest_key(guint keyval) {
    if (m_overlay != Overlay::Largest) return false;
    // Brings the list up to date first, so that count, the highlight and the m_largest used below
    // belong together.
    const int count = (int)largest_list().files.size();
    // One row less than fits, so that a row of the old page stays in sight: 480 pixels hold 20
    // rows and a page moves 19. It is at least 1, even before the rows have a height.
    const int page = std::max(1, (int)(m_largest_rows.h / ROW_H) - 1);
    int at = m_largest_at;
    switch (keyval) {
    case GDK_KEY_Escape: close_overlay(); return true;
    case GDK_KEY_Return: case GDK_KEY_KP_Enter:
        if (at >= 0) show_largest_entry(at);
        return true;
    case GDK_KEY_Delete: case GDK_KEY_KP_Delete: case GDK_KEY_space:
        if (at >= 0 && at < count) {
            const FileNodePtr node = m_largest->files[(std::size_t)at].node;
            // A null refusal means that the file may be marked; otherwise the key is swallowed
            // without effect.
            if (!mark_refusal(*node)) toggle_basket(node);
        }
        return true;
    // Without a highlight, Down starts at the first row and Up at the last. Steps past either end
    // are clamped below.
    case GDK_KEY_Down: case GDK_KEY_KP_Down: at = at < 0 ? 0 : at + 1; break;
    case GDK_KEY_Up: case GDK_KEY_KP_Up: at = at < 0 ? count - 1 : at - 1; break;
    case GDK_KEY_Page_Down: case GDK_KEY_KP_Page_Down: at = at < 0 ? 0 : at + page; break;
    case GDK_KEY_Page_Up: case GDK_KEY_KP_Page_Up: at = at - page; break;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: at = 0; break;
    case GDK_KEY_End: case GDK_KEY_KP_End: at = count - 1; break;
    default: return true;   // the panel is modal: nothing else reaches what lies beneath
    }
    // Needed before the clamp, whose upper bound would be -1, below its lower bound.
    if (count == 0) return true;
    m_largest_at = std::clamp(at, 0, count - 1);
    // The highlighted row stays in view.
    const double top = ROW_H * m_largest_at;
    // Scrolls only as far as needed: with 240 pixels showing from offset 0, row 10 spans 240 to
    // 264, so the list moves by 24.
    if (top < m_largest_scroll) scroll_largest(top - m_largest_scroll);
    else if (top + ROW_H > m_largest_scroll + m_largest_rows.h) scroll_largest(top + ROW_H - m_largest_scroll - m_largest_rows.h);
    a11y::notify(*this, a11y::Change::Overlay);
    request_repaint();
    return true;
}

// Besides painting, this stores the panel and row rectangles that keys and scrolling use until the
// next frame, and registers the click targets.
void App::draw_largest_files() {
    const tree_figures::Largest& list = largest_list();
    const FileNodePtr folder = current();
    const double title_h = font_height(Font::Title);
    const double cap_h = font_height(Font::Caption);
    const double pw = std::min(m_width - 40, PANEL_W);
    const bool note = list.unopened_groups;
    // Adds up the same steps by which y advances below, down to the first row. A change to one
    // must be made in the other, or the rows no longer fit the panel's height.
    const double head = 20 + title_h + 6 + cap_h + 4 + (note ? cap_h + 4 : 0) + 10 + cap_h + 6;
    // An empty list still gets the height of one row, for its message.
    const double rows_wanted = ROW_H * (double)std::max<std::size_t>(list.files.size(), 1);
    const double height = std::min(std::max(120.0, m_height - 40), head + rows_wanted + 16);
    const double px = std::floor((m_width - pw) / 2);
    const double py = std::floor(std::max(20.0, (m_height - height) / 2));
    const RectF panel = rect(px, py, pw, height);
    m_dialog_rect = panel;
    fill_round_rect(panel, 10, m_palette.bar);
    stroke_round_rect(panel, 10, m_palette.control_edge, 1);

    const double x0 = px + 20, inner = pw - 40;
    double y = py + 20;
    const double close_w = measure_text(tr("Close"), Font::Body) + 22;   // as draw_button makes it
    const double title_w = std::max(0.0, inner - close_w - 12);
    std::string title = tr("Largest files");
    if (m_largest_filter.on)
        title += " · " + (m_largest_filter.extension.empty() ? std::string(tr("(no extension)")) : "." + m_largest_filter.extension);
    draw_label(truncate_to_width(title, Font::Title, title_w), Font::Title, rect(x0, y, title_w, title_h), m_palette.text);
    y += title_h + 6;
    const std::string where = folder ? folder->readable_path() : std::string();
    draw_label(truncate_path_middle(where, Font::Caption, title_w), Font::Caption, rect(x0, y, title_w, cap_h),
               m_palette.secondary);
    y += cap_h + 4;
    if (note) {
        draw_label(truncate_to_width(tr("Files under 256 KiB in “Small files” groups are listed once their group is opened."),
                                     Font::Caption, inner),
                   Font::Caption, rect(x0, y, inner, cap_h), m_palette.secondary);
        y += cap_h + 4;
    }
    y += 10;

    // Columns: mark box, size, path, date.
    const double xs = x0 + MARK_W, xp = xs + COL_SIZE + 14, xd = x0 + inner - COL_DATE;
    const double path_w = std::max(0.0, xd - 14 - xp);
    auto right = [&](const std::string& text, double left, double w, double top, Font font, const std::string& hex) {
        const double tw = measure_text(text, font);
        draw_label(text, font, rect(left + w - tw, top, tw, ROW_H), hex);
    };
    // Lifting the ROW_H-high box by half the difference centres it on the caption line: with a
    // 14-pixel caption it starts 5 pixels higher.
    right(tr("Size"), xs, COL_SIZE, y - (ROW_H - cap_h) / 2, Font::CaptionBold, m_palette.secondary);
    draw_label(tr("Path"), Font::CaptionBold, rect(xp, y, path_w, cap_h), m_palette.secondary);
    right(tr("Modified"), xd, COL_DATE, y - (ROW_H - cap_h) / 2, Font::CaptionBold, m_palette.secondary);
    y += cap_h + 6;
    draw_hairline(y - 3, x0, x0 + inner);

    m_largest_rows = rect(px + 8, y, pw - 16, std::max(0.0, py + height - 16 - y));
    const RectF& rows = m_largest_rows;
    const double content = ROW_H * (double)list.files.size();
    // The list may have become shorter or the window taller since the offset was set, so it is
    // clamped again before it is used.
    m_largest_scroll = std::clamp(m_largest_scroll, 0.0, std::max(0.0, content - rows.h));
    if (list.files.empty()) {
        const std::string none = tr("Nothing to show here.");
        const double tw = measure_text(none, Font::Body);
        draw_label(none, Font::Body, rect(px + (pw - tw) / 2, rows.y + 8, tw, font_height(Font::Body)), m_palette.secondary);
    }
    // The first and last rows may show only in part; the clip keeps them off the heading and the
    // panel's lower margin.
    cairo_save(m_cr);
    cairo_rectangle(m_cr, rows.x, rows.y, rows.w, rows.h);
    cairo_clip(m_cr);
    // Rows above the view are skipped: at offset 60 painting starts with row 2, whose top lies 12
    // pixels above the area.
    const std::size_t first = (std::size_t)(m_largest_scroll / ROW_H);
    for (std::size_t i = first; i < list.files.size(); ++i) {
        const double ry = rows.y + ROW_H * (double)i - m_largest_scroll;
        if (ry > rows.y + rows.h) break;
        const FileNodePtr& node = list.files[i].node;
        const FileNode& n = *node;
        const RectF row = rect(rows.x, ry, rows.w, ROW_H);
        const bool marked = is_in_basket(node);
        // The highlight takes precedence over the tint of a marked row; the filled box still shows
        // the mark.
        if ((int)i == m_largest_at) fill_round_rect(row, 4, m_palette.accent, 0.16);
        else if (marked) fill_rect(row, m_palette.danger_fg, 0.10);

        const char* refusal = mark_refusal(n);
        const RectF box = rect(x0 + 2, ry + (ROW_H - 14) / 2, 14, 14);
        if (marked) {
            fill_round_rect(box, 3, m_palette.danger_fg);
            const double cw = measure_text("\u2713", Font::CaptionBold);
            draw_label("\u2713", Font::CaptionBold, rect(box.x + (14 - cw) / 2, box.y, cw, 14), paint::WHITE);
        } else {
            // A file that can't be marked gets a fainter box, and below no target for it.
            stroke_round_rect(box, 3, refusal ? m_palette.secondary : m_palette.control_edge, 1.2, refusal ? 0.4 : 1.0);
        }
        const std::string size = size_text(n);
        const double sw = measure_text(size, Font::Caption);
        draw_label(size, Font::Caption, rect(xs + COL_SIZE - sw, ry, sw, ROW_H), m_palette.text);
        draw_label(truncate_path_middle(largest_path_text(n), Font::Caption, path_w), Font::Caption,
                   rect(xp, ry, path_w, ROW_H), m_palette.text);
        const std::string date = fmt::date(n.modified);
        const double dw = measure_text(date, Font::Caption);
        draw_label(date, Font::Caption, rect(xd + COL_DATE - dw, ry, dw, ROW_H), m_palette.secondary);

        // Targets only where the row shows; the box's after the row's, so that it wins.
        const double top = std::max((double)rows.y, ry), bottom = std::min((double)rows.y + rows.h, ry + ROW_H);
        // A row that only touches the lower edge passes the break above but has no visible height,
        // so it gets no target.
        if (bottom > top) {
            add_target(rect(row.x, top, row.w, bottom - top), Act::LargestRow, (int)i, node);
            if (!refusal) {
                const double bt = std::max(top, ry + 2), bb = std::min(bottom, ry + ROW_H - 2);
                if (bb > bt) add_target(rect(x0 - 4, bt, MARK_W, bb - bt), Act::LargestMark, (int)i, node);
            }
        }
    }
    cairo_restore(m_cr);
    if (content > rows.h + 1 && rows.h > 0) {
        // The thumb's share of the track is the visible share of the list, but at least 30 pixels:
        // 480 of 2400 gives 96. It travels the remaining 384 as the offset goes from 0 to 1920.
        // The condition above also keeps the divisor above zero.
        const double t = std::max(rows.h * rows.h / content, 30.0);
        const double ty = rows.y + (rows.h - t) * m_largest_scroll / (content - rows.h);
        fill_round_rect(rect(rows.x + rows.w - 6, ty, 4, t), 2, m_palette.secondary, 0.45);
    }

    // Drawn after the clip is lifted, since the button lies outside the rows. The target takes the
    // rectangle draw_button returns.
    const RectF placed = draw_button(px + pw - 20 - close_w, py + 18, tr("Close"), false, true);
    add_target(placed, Act::DialogButton, cmd(Command::LargestClose));
}
