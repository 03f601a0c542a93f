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
    if (parent && size_of(*parent) > 0) share = fmt::share_of(size_of(n), size_of(*parent), parent->name);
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
    for (const DetailsRow& row : rows) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Hard breaks first, then each part wrapped to the column (a long name or path).
        while (start <= row.value.size()) {
            std::size_t nl = row.value.find('\n', start);
            const std::string part = row.value.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (row.wrap) {
                for (std::string& l : details_wrap(part, value_w)) lines.push_back(std::move(l));
            } else {
                lines.push_back(truncate_to_width(part, Font::Body, value_w));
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
        for (const std::string& l : lines) {
            if (y + line_h > bottom) break;
            draw_label(l, row.mono ? Font::Mono : Font::Body, rect(x + label_w, y, value_w, line_h), m_palette.text);
            y += line_h;
        }
        y += 5;
    }
    cairo_restore(m_cr);
}

// A 4 KB name is shaped once, not in every frame the pointer moves over the map.
std::vector<std::string> App::details_wrap(const std::string& text, double width) const {
    for (const DetailsWrap& w : m_details_wraps)
        if (w.width == width && w.text == text) return w.lines;
    if (m_details_wraps.size() >= DETAILS_WRAP_MEMO) m_details_wraps.erase(m_details_wraps.begin());
    m_details_wraps.push_back(DetailsWrap{text, width, wrap_text(text, Font::Body, width)});
    return m_details_wraps.back().lines;
}
