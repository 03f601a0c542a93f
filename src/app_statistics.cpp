// Tools › File types and Tools › Size distribution: figures of the shown folder's files from the
// tree (file_stats), counted by a short job off the main thread. File types is a table in the
// side panel's place, whose picked row highlights its files in the map and the Tree view; Return
// lists that extension's largest files. Size distribution is an overlay of two histograms.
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

// Both the drawing and the scroll arithmetic in pick_types_line use this height, and every line,
// category or extension, takes exactly one. A line of another height would put the scroll position
// and the picked line out of step.
constexpr double ROW_H = 22;
constexpr double PAD = 12;
// Stands for a figure a row does not have, and joins the two ends of a size range in
// size_distribution_lines.
constexpr const char* DASH = "\u2013";

// "(no extension)" for names without one, else ".jpg".
std::string extension_text(const file_stats::TypeRow& row) {
    // Tested before the extension, so that an unopened row gets this text whatever its extension
    // field holds.
    if (row.unopened) return tr("(in unopened groups)");
    if (row.extension.empty()) return tr("(no extension)");
    return "." + row.extension;
}

}  // namespace

// Opening needs a shown folder and no running scan; closing is allowed at any time. Either way the
// pick and the scroll start afresh, while the figures in m_stats stay and serve again if folder
// and size kind still match. The counting itself is started by request_stats, not here.
void App::set_types_panel(bool open) {
    if (open && (!current() || m_scanning)) return;
    if (m_types_open == open) return;
    m_types_open = open;
    m_types_at = -1;
    // An invalid pick also switches the highlight off: type_highlighted returns before it looks at
    // m_types_holders, so the ids left in that set do no harm.
    m_types_pick = TypesPick{};
    m_types_scroll = 0;
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

void App::open_size_distribution() {
    if (!current() || m_scanning) return;
    m_overlay = Overlay::Sizes;
    // Emptied until draw_size_distribution has worked out the panel's place and stores it here.
    m_dialog_rect = RectF{};
    overlay_opened();
    a11y::notify(*this, a11y::Change::Overlay);
    request_repaint();
}

// Can be called repeatedly: it returns at once unless one of the two views is open, no count or
// scan is running, and the figures held are for another folder or size kind. One job makes the
// figures of both views, so going from the table to the histograms of the same folder counts
// nothing again.
void App::request_stats() {
    if (!(m_types_open || m_overlay == Overlay::Sizes) || m_stats_job.running() || m_scanning) return;
    const FileNodePtr folder = current();
    if (!folder || (m_stats.folder_id == folder->id && m_stats.kind == m_size_kind)) return;
    // File ages are counted back from the start of the scan, not from the present moment, so the
    // same tree gives the same age groups however long it stays open.
    const std::int64_t now = m_scan_start_time;
    // Copied on the main thread, as m_size_kind may change while the job runs. The result carries
    // the kind it was counted for, and the draw methods compare it with the current one.
    const SizeKind kind = m_size_kind;
    // The job holds the folder (immutable) while it counts and lets go of it on its thread.
    m_stats_job.start(
        [folder, now, kind] {
            Stats made;
            made.folder_id = folder->id;
            made.kind = kind;
            // Shared and const: the figures are not altered once made, only replaced whole by
            // take_stats.
            made.types = std::make_shared<const file_stats::Types>(file_stats::by_extension(folder, kind));
            made.sizes = std::make_shared<const file_stats::Distribution>(file_stats::distribution(*folder, now, kind));
            return made;
        },
        [this](Stats&& made) {
            // The path for a result that comes after the wait below: accessibility and the window
            // are told, because the panel was last drawn as still counting.
            take_stats(std::move(made));
            a11y::notify(*this, a11y::Change::View);
            request_repaint();
        });
    // A folder of a few hundred thousand entries is counted within the wait; a larger one arrives
    // through the main loop while the panel says it is counting.
    if (m_details_wait.count() > 0)
        if (std::optional<Stats> made = m_stats_job.wait(m_details_wait)) take_stats(std::move(*made));
}

// Both ways a result can arrive, the callback and the short wait in request_stats, end here, so
// the pick is reset in either case.
void App::take_stats(Stats made) {
    // The old figures hold files of the tree; they go with the reaper.
    m_reaper.drop(std::move(m_stats.types));
    m_stats = std::move(made);
    // The line number and the pick belong to the old list; in the new one the same number may be
    // another extension or a category heading.
    m_types_at = -1;
    m_types_pick = TypesPick{};
}

// Turns the counted rows into the lines on screen: for each category a heading (row -1, with the
// sum of its bytes), then its rows in the chosen order. Image rows of 300 and 100 bytes and a
// video row of 900 give five lines: heading 400, 300, 100, heading 900, 900. Line numbers
// elsewhere (m_types_at, click targets) count in this list, headings included.
std::vector<App::TypesLine> App::types_lines() const {
    std::vector<TypesLine> lines;
    if (!m_stats.types) return lines;
    const std::vector<file_stats::TypeRow>& rows = m_stats.types->rows;
    std::size_t i = 0;
    while (i < rows.size()) {
        // Finds where the category's run ends. Rows of one category must stand next to each other,
        // or the category would get a second heading. The order of the categories themselves is
        // that of the rows and does not follow the sort column.
        std::size_t end = i;
        std::int64_t bytes = 0;
        while (end < rows.size() && rows[end].category == rows[i].category) bytes += rows[end++].bytes;
        lines.push_back(TypesLine{rows[i].category, -1, bytes});
        // Indexes are sorted rather than the rows, which are shared and const; each line then
        // points back to its row by index.
        std::vector<int> order;
        for (std::size_t k = i; k < end; ++k) order.push_back((int)k);
        const int col = m_types_sort;
        const bool asc = m_types_ascending;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const file_stats::TypeRow& x = rows[(std::size_t)a];
            const file_stats::TypeRow& y = rows[(std::size_t)b];
            // The unopened row goes last in its category whichever way the column is sorted: this
            // answer is given before the direction is looked at.
            if (x.unopened != y.unopened) return y.unopened;
            // Both directions are worked out as strict comparisons. Using "not less" for
            // descending order would call equal rows smaller than each other, which
            // std::stable_sort does not allow. Equal rows keep the order they were counted in.
            bool less = false, more = false;
            switch (col) {
            case TYPES_EXTENSION: less = x.extension < y.extension; more = y.extension < x.extension; break;
            case TYPES_FILES: less = x.files < y.files; more = y.files < x.files; break;
            case TYPES_LARGEST: {
                // Measured with size_of, so the order follows the size kind in use; a row without
                // a largest file counts as 0.
                const std::int64_t lx = x.largest ? size_of(*x.largest) : 0, ly = y.largest ? size_of(*y.largest) : 0;
                less = lx < ly;
                more = ly < lx;
                break;
            }
            default: less = x.bytes < y.bytes; more = y.bytes < x.bytes; break;
            }
            return asc ? less : more;
        });
        for (int k : order) lines.push_back(TypesLine{rows[(std::size_t)k].category, k, rows[(std::size_t)k].bytes});
        i = end;
    }
    return lines;
}

// The text of one cell. The share is of all the bytes counted for the folder, not of the row's
// category.
std::string App::types_cell(const file_stats::TypeRow& row, int column) const {
    switch (column) {
    case TYPES_EXTENSION: return extension_text(row);
    case TYPES_FILES: return row.unopened ? DASH : fmt::count(row.files);
    case TYPES_SIZE: return fmt::bytes(row.bytes);
    case TYPES_SHARE: return m_stats.types ? fmt::percent(row.bytes, m_stats.types->total) : "";
    case TYPES_LARGEST: return row.largest ? row.largest->name + " (" + size_text(*row.largest) + ")" : DASH;
    default: return "";
    }
}

// A second click on the same column turns the order round; another column starts in its own
// natural direction. Only the order within each category changes.
void App::sort_types(int column) {
    if (column < 0 || column >= TYPES_COLUMNS) return;
    if (column == m_types_sort) {
        m_types_ascending = !m_types_ascending;
    } else {
        m_types_sort = column;
        m_types_ascending = column == TYPES_EXTENSION;   // names A to Z, figures largest first
    }
    // The picked row stays picked where the new order puts it.
    if (m_types_pick.valid) {
        // m_types_at is a line number, which the new order has made stale, so the row is looked up
        // again by what identifies it: category, extension and the unopened flag. The set of
        // marked folders needs no new walk, since the pick is the same.
        const std::vector<TypesLine> lines = types_lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].row < 0) continue;
            const file_stats::TypeRow& r = m_stats.types->rows[(std::size_t)lines[i].row];
            if (r.category == m_types_pick.category && r.extension == m_types_pick.extension &&
                r.unopened == m_types_pick.unopened)
                m_types_at = (int)i;
        }
    }
    request_repaint();
}

// Makes a line the pick, marks the folders that hold such files and scrolls the line into view.
// Headings and numbers outside the list are ignored, leaving the earlier pick as it was.
void App::pick_types_line(int line) {
    const std::vector<TypesLine> lines = types_lines();
    if (line < 0 || (std::size_t)line >= lines.size() || lines[(std::size_t)line].row < 0) return;
    const file_stats::TypeRow& r = m_stats.types->rows[(std::size_t)lines[(std::size_t)line].row];
    m_types_at = line;
    // Set before the walk below, which asks type_highlighted about each file and so needs the new
    // pick in place.
    m_types_pick = TypesPick{true, r.category, r.extension, r.unopened};
    // The folders below the shown one that hold such files, found once per pick: a folder is
    // marked after its children, from the bottom of the walk up.
    m_types_holders.clear();
    const FileNodePtr top = current();
    // Records which folder the marks were made for; 0 when none is shown.
    m_types_holders_for = top ? top->id : 0;
    if (top) {
        // One level of the walk: the folder, the index of its next child, and whether a match has
        // been found below it so far. Keeping the levels in a vector instead of recursing means
        // that a very deep tree cannot exhaust the call stack.
        struct Frame {
            const FileNode* node;
            std::size_t next;
            bool holds;
        };
        std::vector<Frame> stack{Frame{top.get(), 0, false}};
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next == f.node->children.size()) {
                // Copied out first, because pop_back ends the life of the frame that `f` refers
                // to.
                const bool holds = f.holds;
                if (holds) m_types_holders.insert(f.node->id);
                stack.pop_back();
                // Hands the match up one level. For a/b/x.jpg, b is marked and passes it to a,
                // which passes it to the shown folder, so the way down to each file is
                // highlighted.
                if (!stack.empty() && holds) stack.back().holds = true;
                continue;
            }
            const FileNode& c = *f.node->children[f.next++];
            // The same test for "has children to look into" as in type_highlighted. The two must
            // agree: a node walked here is looked up in m_types_holders there, and any other is
            // judged by its own data.
            if (c.is_directory || (c.is_aggregate && !c.children.empty())) {
                stack.push_back(Frame{&c, 0, false});   // `f` is not used after this
            } else if (type_highlighted(c)) {
                f.holds = true;
            }
        }
    }
    // The highlighted row stays in view.
    const double top_y = ROW_H * line;
    if (top_y < m_types_scroll) m_types_scroll = top_y;
    else if (top_y + ROW_H > m_types_scroll + m_types_rows.h) m_types_scroll = top_y + ROW_H - m_types_rows.h;
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

// Whether a node belongs to the picked row. Folders and opened groups are answered from the set
// made by pick_types_line, so no subtree is walked here.
bool App::type_highlighted(const FileNode& n) const {
    const TypesPick& p = m_types_pick;
    if (!p.valid) return false;
    if (n.is_directory || (n.is_aggregate && !n.children.empty())) return m_types_holders.count(n.id) != 0;
    // An unopened group has no files to compare, only bytes per category, so it matches the
    // unopened row of each category it has bytes in.
    if (n.is_aggregate) return p.unopened && n.category_bytes.get(p.category) > 0;
    // Category and extension must both match, as they do in the row's own identity.
    return !p.unopened && n.category == p.category && su::extension_of(n.name) == p.extension;
}

// Returns true when the key was used up. With an overlay open the keys are left to it.
bool App::types_key(guint keyval) {
    if (!m_types_open || m_overlay != Overlay::None) return false;
    const std::vector<TypesLine> lines = types_lines();
    const int count = (int)lines.size();
    int at = m_types_at;
    auto step = [&](int from, int dir) {
        for (int i = from; i >= 0 && i < count; i += dir)
            if (lines[(std::size_t)i].row >= 0) return i;
        return at;
    };
    switch (keyval) {
    case GDK_KEY_Escape: set_types_panel(false); return true;
    case GDK_KEY_Return: case GDK_KEY_KP_Enter: {
        // Nothing to list without a pick or for unopened groups, yet the key still counts as
        // handled.
        if (at < 0 || !m_types_pick.valid || m_types_pick.unopened) return true;
        // That extension's largest files, in the Largest files panel.
        m_largest_filter = LargestFilter{true, m_types_pick.category, m_types_pick.extension};
        open_largest_files();
        return true;
    }
    // With nothing picked, Down starts from the top and Up from the bottom.
    case GDK_KEY_Down: case GDK_KEY_KP_Down: at = step(at < 0 ? 0 : at + 1, 1); break;
    case GDK_KEY_Up: case GDK_KEY_KP_Up: at = step(at < 0 ? count - 1 : at - 1, -1); break;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: at = step(0, 1); break;
    case GDK_KEY_End: case GDK_KEY_KP_End: at = step(count - 1, -1); break;
    default: return false;
    }
    // A key that did not move the pick stops here, which spares the tree walk in pick_types_line.
    // An empty list leaves `at` at -1.
    if (at >= 0 && at != m_types_at) pick_types_line(at);
    return true;
}

void App::draw_types_panel() {
    const RectF& r = m_r_details;
    if (r.w <= 0 || r.h <= 0 || !m_cr) return;
    fill_rect(r, m_palette.bar);
    // The dividing line runs down the left edge in a window at least 900 wide, and along the top
    // edge in a narrower one.
    fill_rect(m_width >= 900 ? rect(r.x, r.y, 1, r.h) : rect(r.x, r.y, r.w, 1), m_palette.divider);
    cairo_save(m_cr);
    cairo_rectangle(m_cr, r.x, r.y, r.w, r.h);
    cairo_clip(m_cr);
    const double x0 = r.x + PAD, inner = r.w - 2 * PAD;
    double y = r.y + PAD / 2;
    const double title_h = font_height(Font::BodyBold) + 8;
    draw_label(tr("File types"), Font::BodyBold, rect(x0, y, inner, title_h), m_palette.text);
    y += title_h;
    const FileNodePtr folder = current();
    const double cap_h = font_height(Font::Caption) + 2;
    if (folder) {
        draw_label(truncate_path_middle(folder->readable_path(), Font::Caption, inner), Font::Caption, rect(x0, y, inner, cap_h),
                   m_palette.secondary);
        y += cap_h + 6;
    }
    // The same match of folder and size kind as in request_stats, so figures of another folder or
    // kind are not shown under this folder's path.
    if (!m_stats.types || !folder || m_stats.folder_id != folder->id || m_stats.kind != m_size_kind) {
        draw_label(tr("Counting…"), Font::Body, rect(x0, y, inner, ROW_H), m_palette.secondary);
        // Undoes the save above before leaving early; otherwise the clip to this panel would stay
        // on for whatever is drawn next.
        cairo_restore(m_cr);
        return;
    }
    // Columns: extension, files, size, share, largest file (the rest of the width).
    const double w_ext = 92, w_files = 64, w_size = 76, w_share = 52;
    // The first four columns have fixed widths and start 0, 92, 156 and 232 from the left; the
    // last starts at 294 and takes what remains, or no width at all in a narrow panel.
    const double xs[TYPES_COLUMNS] = {x0, x0 + w_ext, x0 + w_ext + w_files, x0 + w_ext + w_files + w_size,
                                      x0 + w_ext + w_files + w_size + w_share + 10};
    const double ws[TYPES_COLUMNS] = {w_ext - 6, w_files, w_size, w_share, std::max(0.0, x0 + inner - xs[4])};
    const bool right[TYPES_COLUMNS] = {false, true, true, true, false};
    const char* heads[TYPES_COLUMNS] = {"Extension", "Files", "Size", "Share", "Largest file"};
    for (int c = 0; c < TYPES_COLUMNS; ++c) {
        // Keeps 12 free for the arrow, which is added after the cut so that a long heading cannot
        // push it out.
        std::string head = truncate_to_width(tr(heads[c]), Font::CaptionBold, ws[c] - 12);
        if (c == m_types_sort) head += m_types_ascending ? " \u25B4" : " \u25BE";
        const double tw = measure_text(head, Font::CaptionBold);
        const double hx = right[c] ? xs[c] + ws[c] - tw : xs[c];
        draw_label(head, Font::CaptionBold, rect(hx, y, tw, cap_h), c == m_types_sort ? m_palette.text : m_palette.secondary);
        add_target(rect(xs[c], y, ws[c], cap_h), Act::TypesSort, c);
    }
    y += cap_h + 4;
    draw_hairline(y - 2, x0, x0 + inner);

    // Kept for pick_types_line, which needs the height of the visible area to scroll.
    m_types_rows = rect(r.x, y, r.w, std::max(0.0, r.y + r.h - y - 4));
    const std::vector<TypesLine> lines = types_lines();
    const double content = ROW_H * (double)lines.size();
    // Brought back into range at each drawing, as the list or the panel may have changed size.
    // Thirty lines are 660 high, so an area of 400 allows a scroll up to 260; a list that fits
    // allows only 0.
    m_types_scroll = std::clamp(m_types_scroll, 0.0, std::max(0.0, content - m_types_rows.h));
    cairo_save(m_cr);
    cairo_rectangle(m_cr, m_types_rows.x, m_types_rows.y, m_types_rows.w, m_types_rows.h);
    cairo_clip(m_cr);
    for (std::size_t i = (std::size_t)(m_types_scroll / ROW_H); i < lines.size(); ++i) {
        const double ry = m_types_rows.y + ROW_H * (double)i - m_types_scroll;
        if (ry > m_types_rows.max_y()) break;
        const TypesLine& line = lines[i];
        const RectF row = rect(r.x + 4, ry, r.w - 8, ROW_H);
        // A heading gets no click target, in keeping with pick_types_line, which refuses it.
        if (line.row < 0) {
            // The category: its swatch, name and bytes.
            fill_rgb(rect(x0, ry + (ROW_H - 10) / 2, 10, 10), tile_color::swatch(line.category));
            const std::string name = tr(category::label_key(line.category));
            draw_label(name, Font::CaptionBold, rect(x0 + 16, ry, xs[2] - x0 - 16, ROW_H), m_palette.text);
            const std::string bytes = fmt::bytes(line.bytes);
            const double bw = measure_text(bytes, Font::CaptionBold);
            draw_label(bytes, Font::CaptionBold, rect(xs[2] + ws[2] - bw, ry, bw, ROW_H), m_palette.text);
            const std::string share = fmt::percent(line.bytes, m_stats.types->total);
            const double sw = measure_text(share, Font::Caption);
            draw_label(share, Font::Caption, rect(xs[3] + ws[3] - sw, ry, sw, ROW_H), m_palette.secondary);
            continue;
        }
        const file_stats::TypeRow& tr_row = m_stats.types->rows[(std::size_t)line.row];
        if ((int)i == m_types_at) fill_round_rect(row, 4, m_palette.accent, 0.18);
        for (int c = 0; c < TYPES_COLUMNS; ++c) {
            const std::string text = truncate_to_width(types_cell(tr_row, c), Font::Caption, ws[c]);
            const double tw = measure_text(text, Font::Caption);
            draw_label(text, Font::Caption, rect(right[c] ? xs[c] + ws[c] - tw : xs[c] + (c == 0 ? 16 : 0), ry, tw, ROW_H),
                       c == TYPES_EXTENSION || c == TYPES_SIZE ? m_palette.text : m_palette.secondary);
        }
        // The cairo clip limits only what is painted. The click target is cut to the visible part
        // by hand, or a half-scrolled row would also take clicks meant for the column headings
        // above.
        const double top = std::max((double)m_types_rows.y, ry), bottom = std::min((double)m_types_rows.max_y(), ry + ROW_H);
        if (bottom > top) add_target(rect(row.x, top, row.w, bottom - top), Act::TypesRow, (int)i, tr_row.largest);
    }
    cairo_restore(m_cr);
    cairo_restore(m_cr);
}

// The histograms as text, one line for each size bucket that holds files and one for each age.
// Empty before the first count.
std::vector<std::string> App::size_distribution_lines() const {
    std::vector<std::string> out;
    if (!m_stats.sizes) return out;
    I18n& i18n = I18n::instance();
    const file_stats::Distribution& d = *m_stats.sizes;
    for (int b = 0; b < file_stats::SIZE_BUCKETS; ++b) {
        const file_stats::Counts& c = d.sizes[(std::size_t)b];
        if (c.files == 0) continue;
        // Bucket 0 is for empty files and has a single value rather than a range. For the others
        // the upper end is where the next bucket starts.
        const std::string range = b == 0 ? fmt::bytes(0)
                                         : fmt::bytes(file_stats::bucket_low(b)) + " " + DASH + " " +
                                               fmt::bytes(file_stats::bucket_low(b + 1));
        out.push_back(range + ": " + fmt::files(c.files) + ", " + fmt::bytes(c.bytes));
    }
    // In the order of the age buckets in file_stats; an added bucket needs a name here too, or its
    // entry would be null.
    const char* ages[file_stats::AGE_BUCKETS] = {"Last week", "Last month", "Last year", "Older"};
    for (int a = 0; a < file_stats::AGE_BUCKETS; ++a) {
        const file_stats::Counts& c = d.ages[(std::size_t)a];
        out.push_back(std::string(tr(ages[a])) + ": " + fmt::files(c.files) + ", " + fmt::bytes(c.bytes));
    }
    if (d.unopened.files > 0)
        out.push_back(i18n.trf("In unopened groups: %s", fmt::size_and_files(d.unopened.bytes, d.unopened.files).c_str()));
    return out;
}

void App::draw_size_distribution() {
    // As tall as its rows: the title, the size buckets holding files, the four ages, the note.
    int buckets = 0;
    if (m_stats.sizes) {
        // Counted ahead of the drawing because the panel's height depends on it. Empty buckets
        // between the smallest and the largest used one keep their row: files in buckets 2 and 5
        // alone give 5 - 2 + 1 = 4 rows.
        int lo = file_stats::SIZE_BUCKETS, hi = -1;
        for (int b = 0; b < file_stats::SIZE_BUCKETS; ++b) {
            if (m_stats.sizes->sizes[(std::size_t)b].files == 0) continue;
            lo = std::min(lo, b);
            hi = std::max(hi, b);
        }
        buckets = hi < 0 ? 0 : hi - lo + 1;
    }
    // Ten buckets ask for 20 + 110 + 240 + 14 + 40 + 104 + 40 = 568. A window 500 high gives 460
    // instead, and the size rows below are made lower to suit.
    const double wanted = 20 + 110 + 24.0 * std::max(buckets, 1) + 14 + 40 + 4 * 26 + 40;
    const double pw = std::min(m_width - 40, 760.0), ph = std::min(m_height - 40, wanted);
    // Rounded down to whole pixels: a window 901 wide leaves a margin of 70.5, and the panel
    // starts at 70.
    const double px = std::floor((m_width - pw) / 2), py = std::floor((m_height - ph) / 2);
    const RectF panel = rect(px, py, pw, ph);
    m_dialog_rect = panel;
    fill_round_rect(panel, 10, m_palette.bar);
    stroke_round_rect(panel, 10, m_palette.control_edge, 1);
    const double x0 = px + 20, inner = pw - 40;
    double y = py + 20;
    const double title_h = font_height(Font::Title), cap_h = font_height(Font::Caption) + 2;
    const double close_w = measure_text(tr("Close"), Font::Body) + 22;
    draw_label(tr("Size distribution"), Font::Title, rect(x0, y, inner - close_w - 12, title_h), m_palette.text);
    const RectF close = draw_button(px + pw - 20 - close_w, py + 18, tr("Close"), false, true);
    add_target(close, Act::DialogButton, cmd(Command::DialogOk));
    y += title_h + 4;
    const FileNodePtr folder = current();
    if (folder)
        draw_label(truncate_path_middle(folder->readable_path(), Font::Caption, inner), Font::Caption, rect(x0, y, inner, cap_h),
                   m_palette.secondary);
    y += cap_h + 10;
    // Leaves only after the frame and the Close button are in place, so the overlay can be closed
    // while the count is still running.
    if (!m_stats.sizes || !folder || m_stats.folder_id != folder->id || m_stats.kind != m_size_kind) {
        draw_label(tr("Counting…"), Font::Body, rect(x0, y, inner, ROW_H), m_palette.secondary);
        return;
    }
    const file_stats::Distribution& d = *m_stats.sizes;
    // Sizes: the buckets from the smallest to the largest that holds files, each a row with two
    // bars (files, bytes) against the largest of each and their figures.
    int lo = file_stats::SIZE_BUCKETS, hi = -1;
    // Starting at 1 keeps the bar widths from dividing by zero when the only files are empty ones
    // and every bucket has 0 bytes.
    std::int64_t max_files = 1, max_bytes = 1;
    for (int b = 0; b < file_stats::SIZE_BUCKETS; ++b) {
        const file_stats::Counts& c = d.sizes[(std::size_t)b];
        if (c.files == 0) continue;
        lo = std::min(lo, b);
        hi = std::max(hi, b);
        max_files = std::max(max_files, c.files);
        max_bytes = std::max(max_bytes, c.bytes);
    }
    draw_label(tr("File sizes"), Font::BodyBold, rect(x0, y, inner, cap_h + 4), m_palette.text);
    const double legend_x = x0 + inner - 220;
    fill_rect(rect(legend_x, y + 5, 10, 10), m_palette.accent);
    draw_label(tr("Files"), Font::Caption, rect(legend_x + 14, y, 90, cap_h + 4), m_palette.secondary);
    fill_rect(rect(legend_x + 100, y + 5, 10, 10), m_palette.secondary, 0.7);
    draw_label(tr("Size"), Font::Caption, rect(legend_x + 114, y, 90, cap_h + 4), m_palette.secondary);
    y += cap_h + 8;
    buckets = hi < 0 ? 0 : hi - lo + 1;
    const double ages_h = 4 * 26 + cap_h + 30;
    // The size rows share the height left once the ages' part is set aside, each between 10 and
    // 24.
    const double row_h = buckets > 0 ? std::clamp((py + ph - 20 - ages_h - y) / buckets, 10.0, 24.0) : 24;
    const double label_w = 150, figures_w = 170;
    const double bar_x = x0 + label_w, bar_w = std::max(20.0, inner - label_w - figures_w - 10);
    for (int b = lo; b <= hi && buckets > 0; ++b) {
        const file_stats::Counts& c = d.sizes[(std::size_t)b];
        const std::string range = b == 0 ? fmt::bytes(0) : "\u2265 " + fmt::bytes(file_stats::bucket_low(b));
        // Rows lower than the caption text go without label and figures and show only their bars.
        if (row_h >= cap_h) draw_label(range, Font::Caption, rect(x0, y, label_w - 8, row_h), m_palette.secondary);
        // The row's height less a margin of 4, split between the two bars: 10 each in a row of 24,
        // 3 each in a row of 10.
        const double half = std::max(2.0, (row_h - 4) / 2);
        // Files and bytes are each scaled to their own largest bucket, so the two bars of a row
        // cannot be compared with each other. A bucket with 50 files where the fullest has 200
        // fills a quarter of the width.
        if (c.files > 0) fill_rect(rect(bar_x, y + 1, bar_w * (double)c.files / (double)max_files, half), m_palette.accent);
        if (c.bytes > 0)
            fill_rect(rect(bar_x, y + 1 + half, bar_w * (double)c.bytes / (double)max_bytes, half), m_palette.secondary, 0.7);
        if (row_h >= cap_h && c.files > 0) {
            const std::string fig = fmt::count(c.files) + "  \u00B7  " + fmt::bytes(c.bytes);
            draw_label(truncate_to_width(fig, Font::Caption, figures_w), Font::Caption,
                       rect(bar_x + bar_w + 10, y, figures_w, row_h), m_palette.text);
        }
        y += row_h;
    }
    y += 14;
    draw_label(tr("Modified"), Font::BodyBold, rect(x0, y, inner, cap_h + 4), m_palette.text);
    y += cap_h + 8;
    const char* ages[file_stats::AGE_BUCKETS] = {"Last week", "Last month", "Last year", "Older"};
    // The ages have a scale of their own, again starting at 1 against division by zero, so their
    // bars do not compare with those of the sizes.
    std::int64_t age_files = 1, age_bytes = 1;
    for (const file_stats::Counts& c : d.ages) {
        age_files = std::max(age_files, c.files);
        age_bytes = std::max(age_bytes, c.bytes);
    }
    for (int a = 0; a < file_stats::AGE_BUCKETS; ++a) {
        const file_stats::Counts& c = d.ages[(std::size_t)a];
        draw_label(tr(ages[a]), Font::Caption, rect(x0, y, label_w - 8, 24), m_palette.secondary);
        fill_rect(rect(bar_x, y + 2, bar_w * (double)c.files / (double)age_files, 10), m_palette.accent);
        fill_rect(rect(bar_x, y + 12, bar_w * (double)c.bytes / (double)age_bytes, 10), m_palette.secondary, 0.7);
        const std::string fig = fmt::count(c.files) + "  \u00B7  " + fmt::bytes(c.bytes);
        draw_label(truncate_to_width(fig, Font::Caption, figures_w), Font::Caption, rect(bar_x + bar_w + 10, y, figures_w, 24),
                   m_palette.text);
        y += 26;
    }
    // The note gives way when the panel is too low for it; size_distribution_lines includes it
    // regardless of room.
    if (d.unopened.files > 0 && y + cap_h < py + ph - 8) {
        const std::string note = I18n::instance().trf("In unopened groups: %s",
                                                      fmt::size_and_files(d.unopened.bytes, d.unopened.files).c_str());
        draw_label(truncate_to_width(note, Font::Caption, inner), Font::Caption, rect(x0, y + 4, inner, cap_h), m_palette.secondary);
    }
}
