// View › Details panel: everything known about the selection (or the shown folder), beside the
// views or below them in a narrow window. The tree's figures are shown at once; what only the disk
// knows (owner, permissions, apparent size, links) is read for that one entry by a short job.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "accessible.h"
#include "app.h"
#include "debug_log.h"
#include "file_details.h"
#include "format.h"
#include "history.h"
#include "i18n.h"
#include "settings.h"
#include "strutil.h"
#include "tree_figures.h"

namespace {

using paint::rect;

constexpr double WIDE_MIN = 900;          // narrower windows get the panel below the views
constexpr double SIDE_W_MIN = 280;
constexpr double SIDE_W_MAX = 400;
constexpr double BELOW_H = 210;
constexpr double PAD = 12;
constexpr double COLUMN_W = 320;          // a column of rows when the panel lies below the views
constexpr double BUTTON_H = 26;
constexpr const char* ELLIPSIS = "\u2026";
constexpr const char* RLM = "\u200F";   // RIGHT-TO-LEFT MARK, in front of a wrapped right-to-left line

}  // namespace

std::string details_cut(const std::string& text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    std::size_t end = max_bytes;
    // Back to the first byte of a character, so the cut leaves valid UTF-8.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + ELLIPSIS;
}

FileNodePtr App::details_node() const {
    if (m_view.selected) return m_view.selected;
    return current();
}

void App::set_details_panel(bool open) {
    if (m_details_open == open) return;
    m_details_open = open;
    SettingsStore& store = SettingsStore::instance();
    store.mutable_get().details_panel = open;
    store.save();
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

void App::place_details(RectF& content) {
    m_r_details = RectF{};
    if (!(m_details_open || m_types_open) || !m_root || m_scanning || content.w <= 0 || content.h <= 0) return;
    if (m_width >= WIDE_MIN) {
        // The File types table wants room for five columns.
        const double w = m_types_open ? std::clamp(m_width * 0.34, 420.0, 520.0) : std::clamp(m_width * 0.26, SIDE_W_MIN, SIDE_W_MAX);
        m_r_details = rect(content.x + content.w - w, content.y, w, content.h);
        content.w = (float)std::max(0.0, (double)content.w - w);
    } else {
        const double h = std::min(BELOW_H, (double)content.h * 0.5);
        m_r_details = rect(content.x, content.y + content.h - h, content.w, h);
        content.h = (float)std::max(0.0, (double)content.h - h);
    }
}

void App::request_details() {
    if (m_r_details.h <= 0 || m_details_job.running()) return;   // a running job's completion asks again
    const FileNodePtr node = details_node();
    if (!node || m_details.node_id == node->id) return;
    const bool from_disk = !m_opened_scan && !node->is_aggregate && !node->path_repaired;
    const std::string path = from_disk ? disk_path(node->path()) : std::string();
    // The job holds the node (immutable) to count the folders below it, and lets go of it on its
    // thread.
    m_details_job.start(
        [node, path, from_disk] {
            DetailsFacts facts;
            facts.node_id = node->id;
            facts.from_disk = from_disk;
            if (from_disk) facts.disk = file_details::read(path);
            if (node->is_directory) facts.folders = tree_figures::folders_below(*node);
            return facts;
        },
        [this](DetailsFacts&& facts) { finish_details(std::move(facts)); });
    // One lstat on a local disk is done within the wait, so the panel is complete in the frame
    // that asked; a slow look-up (a network home, a huge folder to count) arrives later.
    if (m_details_wait.count() > 0)
        if (std::optional<DetailsFacts> facts = m_details_job.wait(m_details_wait)) m_details = std::move(*facts);
}

void App::finish_details(DetailsFacts facts) {
    m_details = std::move(facts);
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

// The folder whose share the node is of: its folder in the shown tree, or for the shown folder
// itself the folder above it on the zoom path.
static const FileNode* share_parent(const App& app, const FileNode& node) {
    if (const FileNode* p = app.parent_in_view(node)) return p;
    const FileNodePtr cur = app.current();
    if (!cur || cur->id != node.id) return nullptr;
    if (app.m_view.path.size() >= 2) return app.m_view.path[app.m_view.path.size() - 2].get();
    if (!app.m_view.path.empty() && app.m_root) return app.m_root.get();
    return nullptr;
}

std::vector<App::DetailsRow> App::details_rows() const {
    std::vector<DetailsRow> rows;
    const FileNodePtr ptr = details_node();
    if (!ptr) return rows;
    const FileNode& n = *ptr;
    I18n& i18n = I18n::instance();
    const bool facts_here = m_details.node_id == n.id;
    const file_details::Facts* disk = facts_here && m_details.from_disk ? &m_details.disk : nullptr;
    const bool pending = !facts_here;
    auto add = [&](const char* key, std::string value, bool wrap = false, bool mono = false) {
        if (!value.empty()) rows.push_back(DetailsRow{tr(key), std::move(value), wrap, mono});
    };

    add("Name", details_cut(shown_name(n), DETAILS_TEXT_MAX), true);
    add("Path", details_cut(n.readable_path(), DETAILS_TEXT_MAX), true);
    if (!rows.empty() && rows.back().label == tr("Path")) rows.back().selectable = true;

    std::string kind;
    if (n.is_aggregate) kind = tr(shown_name(n) == tr("Small files") || is_closed_group(n) ? "Small files" : "Folder");
    else if (n.is_directory) kind = tr("Folder");
    else if (disk && disk->read && S_ISLNK(disk->mode)) kind = tr("Symbolic link");
    else kind = std::string(tr("File")) + " \u00B7 " + tr(category::label_key(n.category));
    add("Kind", kind);

    // The tree's figures are what the map and the totals count (a hard link counted once, a
    // folder's own entry included); a file's own are the disk's, read for it now.
    std::int64_t on_disk = n.size, apparent = n.apparent;
    if (disk && disk->read && !n.is_directory) {
        on_disk = disk->on_disk;
        apparent = disk->apparent;
    }
    add("Size on disk", fmt::bytes(on_disk));
    add("Apparent size", fmt::bytes(apparent));
    if (!n.is_directory && !n.is_aggregate && sparse_sizes(on_disk, apparent))
        add("Sparse file", sparse_sizes_text(apparent, on_disk));

    std::string share;
    const FileNode* parent = share_parent(*this, n);
    if (parent && size_of(*parent) > 0) share = fmt::share_of(size_of(n), size_of(*parent), shown_name(*parent));
    if (m_root && m_root->id != n.id && m_root.get() != parent && size_of(*m_root) > 0) {
        if (!share.empty()) share += "\n";
        share += fmt::share_of(size_of(n), size_of(*m_root), m_root->name);
    }
    add("Share", share, true);

    if (n.is_directory || n.is_aggregate) {
        std::string contents = fmt::files(n.file_count);
        if (n.is_directory && facts_here && m_details.folders >= 0)
            contents += " \u00B7 " + i18n.trn("%s folder|%s folders", m_details.folders, fmt::count(m_details.folders).c_str());
        add("Contents", contents);
    }

    const std::int64_t modified = disk && disk->read ? disk->modified : n.modified;
    add("Modified", fmt::date_time(modified));

    if (disk && disk->read) {
        add("Owner", disk->owner);
        add("Group", disk->group);
        add("Permissions", file_details::mode_string(disk->mode), false, true);
        add("Hard links", fmt::count((std::int64_t)disk->links));
    }

    if (std::string change = change_since_text(folder_change(n)); !change.empty()) add("Change", change);
    if (DetailsRow gone = gone_row(ptr); !gone.value.empty()) {
        // Asked for by a click on the count: right below the path, where a short panel shows it.
        if (m_details_gone_for == n.id && rows.size() >= 2) rows.insert(rows.begin() + 2, std::move(gone));
        else rows.push_back(std::move(gone));
    }

    // The tooltip's lines on the node's state, without the date the Modified row shows.
    std::vector<std::string> state = detail_lines(n);
    if (n.modified > 0 && !state.empty()) state.erase(state.begin());
    if (!n.is_junk && !m_opened_scan && !n.is_readonly)
        if (const char* refusal = mark_refusal(n); refusal && !is_closed_group(n) && m_root && n.id != m_root->id)
            state.push_back(std::string(tr("Protected")) + ": " + tr(refusal));
    if (m_opened_scan) state.push_back(tr("Only what the scan file holds is shown"));
    if (pending && !m_opened_scan && !n.is_aggregate) state.push_back(tr("Reading…"));
    if (disk && disk->gone) state.push_back(tr("No longer on disk: removed after the scan"));
    if (disk && !disk->read && !disk->gone)
        state.push_back(i18n.trf("Could not be read: %s", std::strerror(disk->error)));
    std::string joined;
    for (const std::string& s : state) joined += (joined.empty() ? "" : "\n") + s;
    add("State", joined, true);
    return rows;
}

App::DetailsRow App::gone_row(const FileNodePtr& folder) const {
    DetailsRow row{tr("Gone"), {}, true, false};
    if (!m_comparison || !folder || !folder->is_directory) return row;
    const std::vector<history::GoneFolder> gone = m_comparison->gone_folders(folder);
    const std::string path = folder->path();
    for (std::size_t i = 0; i < gone.size() && i < DETAILS_GONE_MAX; ++i) {
        if (!row.value.empty()) row.value += "\n";
        row.value += su::one_line(gone[i].name) + "  \u2212" + fmt::bytes(gone[i].size) + "\n" +
                     details_cut(su::one_line(su::join_path(path, gone[i].name)), DETAILS_TEXT_MAX);
    }
    if (gone.size() > DETAILS_GONE_MAX) {
        const auto rest = (std::int64_t)(gone.size() - DETAILS_GONE_MAX);
        row.value += "\n" + I18n::instance().trn("and %s more|and %s more", rest, fmt::count(rest).c_str());
    }
    return row;
}

void App::show_gone_folders() {
    const FileNodePtr folder = current();
    if (!folder) return;
    if (m_view.selected) select(nullptr);
    m_details_gone_for = folder->id;
    if (m_types_open) set_types_panel(false);
    set_details_panel(true);
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

bool App::copy_text(const std::string& text) {
    GdkDisplay* display = m_window ? gtk_widget_get_display(m_window) : gdk_display_get_default();
    if (!display) return false;
    GtkClipboard* clipboard = gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD);
    if (!clipboard) return false;
    gtk_clipboard_set_text(clipboard, text.c_str(), (gint)text.size());
    // A clipboard manager may keep the text after the program ends.
    gtk_clipboard_set_can_store(clipboard, nullptr, 0);
    return true;
}

void App::draw_details() {
    const RectF& r = m_r_details;
    if (r.w <= 0 || r.h <= 0 || !m_cr) return;
    const bool side = m_width >= WIDE_MIN;
    fill_rect(r, m_palette.bar);
    if (side) fill_rect(rect(r.x, r.y, 1, r.h), m_palette.divider);
    else fill_rect(rect(r.x, r.y, r.w, 1), m_palette.divider);

    cairo_save(m_cr);
    cairo_rectangle(m_cr, r.x, r.y, r.w, r.h);
    cairo_clip(m_cr);

    const double x0 = r.x + PAD;
    double y = r.y + PAD / 2;
    const double title_h = font_height(Font::BodyBold) + 8;
    draw_label(tr("Details"), Font::BodyBold, rect(x0, y, r.w - 2 * PAD, title_h), m_palette.text);

    // The Copy buttons at the title's right end, right to left.
    const FileNodePtr node = details_node();
    double bx = r.x + r.w - PAD;
    const double by = y + (title_h - BUTTON_H) / 2;
    auto button = [&](const char* key, Act act) {
        const std::string label = tr(key);
        const double bw = measure_text(label, Font::Body) + 22;
        bx -= bw;
        const RectF b = draw_button(bx, by, label, false, node && !node->path_repaired);
        add_target(b, act, 0, node);
        bx -= 6;
    };
    button("Copy path", Act::DetailsCopyPath);
    button("Copy name", Act::DetailsCopyName);
    y += title_h + 4;

    // Rows as a grid: the captions in a column as wide as the widest (at most 40 % of the
    // column), each value beside its caption, wrapped or shortened to the rest.
    const std::vector<DetailsRow> rows = details_rows();
    const double col_w = side ? r.w - 2 * PAD : std::min<double>(COLUMN_W, r.w - 2 * PAD);
    double label_w = 0;
    for (const DetailsRow& row : rows) label_w = std::max(label_w, measure_text(row.label, Font::Caption));
    label_w = std::min(label_w + 10, col_w * 0.4);
    const double value_w = std::max(0.0, col_w - label_w);
    double x = x0;
    const double top = y;
    const double line_h = font_height(Font::Body) + 3;
    const double bottom = r.y + r.h - PAD / 2;
    m_details_path_lines.clear();
    const text_edit::State path_edit = details_path_state();
    for (const DetailsRow& row : rows) {
        std::vector<std::string> lines;
        std::vector<std::size_t> starts;   // of each line in the value (npos: not found there)
        std::size_t start = 0;
        // Hard breaks first, then each part wrapped to the column (a long name or path).
        while (start <= row.value.size()) {
            std::size_t nl = row.value.find('\n', start);
            const std::string part = row.value.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (row.wrap) {
                std::size_t at = start;
                for (std::string& l : details_wrap(part, value_w)) {
                    // A wrapped line is the text's own bytes (a right-to-left one may carry a
                    // mark in front and lose the space it was broken at).
                    const std::string own = l.rfind(RLM, 0) == 0 ? l.substr(std::strlen(RLM)) : l;
                    const std::size_t found = own.empty() ? std::string::npos : row.value.find(own, at);
                    starts.push_back(found);
                    if (found != std::string::npos) at = found + own.size();
                    lines.push_back(std::move(l));
                }
            } else {
                lines.push_back(truncate_to_width(part, Font::Body, value_w));
                starts.push_back(std::string::npos);
            }
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        if (y + line_h > bottom) {
            if (side || x + 2 * col_w + PAD > r.x + r.w) break;   // no room left for the rest
            x += col_w + PAD;
            y = top;
        }
        draw_label(truncate_to_width(row.label, Font::Caption, label_w - 6), Font::Caption, rect(x, y, label_w, line_h),
                   m_palette.secondary);
        RectF text_area;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            if (y + line_h > bottom) break;
            const RectF line_rect = rect(x + label_w, y, value_w, line_h);
            if (row.selectable && starts[i] != std::string::npos && path_edit.text == row.value) {
                const std::string own = l.rfind(RLM, 0) == 0 ? l.substr(std::strlen(RLM)) : l;
                m_details_path_lines.push_back(DetailsLine{line_rect, starts[i], own});
                // The lines stand one below the other in one column: their box grows down.
                if (text_area.w <= 0) text_area = line_rect;
                else text_area.h = line_rect.max_y() - text_area.y;
                const std::size_t from = std::max(path_edit.selection_start(), starts[i]);
                const std::size_t to = std::min(path_edit.selection_end(), starts[i] + own.size());
                if (path_edit.has_selection() && from < to) {
                    PangoLayout* layout = layout_for(own, Font::Body);
                    PangoRectangle a, b;
                    pango_layout_index_to_pos(layout, (int)(from - starts[i]), &a);
                    pango_layout_index_to_pos(layout, (int)(to - starts[i]), &b);
                    g_object_unref(layout);
                    const double xa = (double)std::min(a.x, b.x) / PANGO_SCALE, xb = (double)std::max(a.x, b.x) / PANGO_SCALE;
                    fill_rect(rect(line_rect.x + xa, y + 1, xb - xa, line_h - 2), m_palette.accent, 0.3);
                }
            }
            draw_label(l, row.mono ? Font::Mono : Font::Body, line_rect, m_palette.text);
            y += line_h;
        }
        if (text_area.w > 0) add_target(text_area, Act::DetailsPath, 0, node);
        y += 5;
    }
    cairo_restore(m_cr);
}

// ---- The path's selection: the search field's editing model over the painted lines ----

text_edit::State App::details_path_state() const {
    const FileNodePtr node = details_node();
    text_edit::State s;
    if (!node) return s;
    s.text = details_cut(node->readable_path(), DETAILS_TEXT_MAX);
    if (m_details_path_node == node->id && m_details_path_edit.text == s.text) {
        s.caret = m_details_path_edit.caret;
        s.anchor = m_details_path_edit.anchor;
    }
    text_edit::clamp(s);
    return s;
}

void App::set_details_path_edit(text_edit::State state) {
    const FileNodePtr node = details_node();
    if (!node) return;
    text_edit::clamp(state);
    if (state.has_selection()) offer_primary(state.selected());
    m_details_path_edit = std::move(state);
    m_details_path_node = node->id;
    request_repaint();
}

std::size_t App::details_path_offset_at(double x, double y) const {
    if (m_details_path_lines.empty()) return 0;
    // The line at the pointer's height; above the first or below the last, that one.
    const DetailsLine* line = &m_details_path_lines.front();
    for (const DetailsLine& l : m_details_path_lines)
        if (y >= l.rect.y) line = &l;
    if (y >= line->rect.max_y() && line == &m_details_path_lines.back()) return line->start + line->text.size();
    PangoLayout* layout = layout_for(line->text, Font::Body);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout, (int)((x - line->rect.x) * PANGO_SCALE), 0, &index, &trailing);
    g_object_unref(layout);
    std::size_t at = (std::size_t)std::max(0, index);
    // A press on the right half of a character puts the caret after it.
    for (; trailing > 0 && at < line->text.size(); --trailing)
        at = (std::size_t)(g_utf8_next_char(line->text.c_str() + at) - line->text.c_str());
    return line->start + std::min(at, line->text.size());
}

void App::details_path_press(double x, double y, bool extend, int presses) {
    text_edit::State s = details_path_state();
    const std::size_t at = details_path_offset_at(x, y);
    if (presses >= 3) text_edit::select_all(s);
    else if (presses == 2) text_edit::select_word(s, at);
    else text_edit::place(s, at, extend);
    m_details_path_dragging = presses == 1;
    set_details_path_edit(std::move(s));
}

bool App::details_path_key(guint keyval, GdkModifierType mods) {
    if ((mods & GDK_CONTROL_MASK) == 0 || (mods & GDK_MOD1_MASK) != 0) return false;
    text_edit::State s = details_path_state();
    switch (keyval) {
    case GDK_KEY_c: case GDK_KEY_C: case GDK_KEY_Insert:
        if (s.has_selection()) copy_text(s.selected());
        return true;
    case GDK_KEY_a: case GDK_KEY_A:
        text_edit::select_all(s);
        set_details_path_edit(std::move(s));
        return true;
    default: return false;
    }
}

void App::offer_primary(const std::string& text) {
    GdkDisplay* display = m_window ? gtk_widget_get_display(m_window) : gdk_display_get_default();
    if (GtkClipboard* primary = display ? gtk_clipboard_get_for_display(display, GDK_SELECTION_PRIMARY) : nullptr)
        gtk_clipboard_set_text(primary, text.c_str(), (gint)text.size());
}

// A 4 KB name is shaped once, not in every frame the pointer moves over the map.
std::vector<std::string> App::details_wrap(const std::string& text, double width) const {
    for (const DetailsWrap& w : m_details_wraps)
        if (w.width == width && w.text == text) return w.lines;
    if (m_details_wraps.size() >= DETAILS_WRAP_MEMO) m_details_wraps.erase(m_details_wraps.begin());
    m_details_wraps.push_back(DetailsWrap{text, width, wrap_text(text, Font::Body, width)});
    return m_details_wraps.back().lines;
}
