// The Map view. Tiles are painted once into an off-screen picture (the treemap cache) that every
// frame copies; what changes with the pointer or the delete list (hover, selection, marks, search
// highlights, tooltip) is drawn over the copy, so moving the pointer over a folder of thousands of
// tiles costs one surface copy and one pass over the tiles without any text work.
#include <glib.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "app.h"
#include "format.h"
#include "i18n.h"
#include "paths.h"
#include "theme.h"
#include "tile_color.h"

namespace {

using paint::JUNK_YELLOW;
constexpr const char* HOVER_ON_DARK = "#FFFFFF";   // hover outline on the dark palette
constexpr const char* HOVER_ON_LIGHT = "#000000";  // hover outline on the light palette
constexpr Rgb LABEL_LIGHT{1.0, 1.0, 1.0};          // tile text on dark tiles
constexpr Rgb LABEL_DARK{0.08, 0.08, 0.08};        // tile text on light tiles
constexpr double TILE_GAP = 1.5;                   // inset of a tile's body on each side
constexpr double HATCH_STEP = 7;
constexpr double MARK_RADIUS = 4;
constexpr const char* SNAP_CONNECT_COMMAND = "snap connect kelvora:system-backup";
constexpr double SKIPPED_TINT = 0.35;              // share of the tile colour in a skipped folder's fill
constexpr double SKIPPED_DASH = 4;                 // dash length of a skipped folder's outline
constexpr double BAND_DASH[2] = {5, 4};            // the strip band's divider: dash and gap
constexpr double TRAY_RADIUS = 6;                  // the strip's tray
constexpr double TRAY_ALPHA = 0.6;
constexpr double ENLARGED_FACTOR = 1.05;           // a strip tile this much above its share says so

// Why a skipped folder was not entered, as its tooltip says.
const char* skip_reason_key(SkipReason why) {
    switch (why) {
    case SkipReason::OtherFilesystem: return "Another file system \u2013 not scanned";
    case SkipReason::Remote: return "Remote or FUSE mount \u2013 not scanned";
    case SkipReason::System: return "System area or disk image \u2013 not scanned";
    case SkipReason::Repeated: return "Already counted at another place \u2013 not scanned again";
    case SkipReason::None: break;
    }
    return "Read error (skipped mount)";
}

using paint::rect;

std::unordered_set<std::uint64_t> ids_of(const std::vector<FileNodePtr>& nodes) {
    std::unordered_set<std::uint64_t> ids;
    ids.reserve(nodes.size());
    for (const FileNodePtr& n : nodes) {
        if (n) ids.insert(n->id);
    }
    return ids;
}

}  // namespace

void App::discard_treemap_cache() {
    if (m_treemap_cache) cairo_surface_destroy(m_treemap_cache);
    m_treemap_cache = nullptr;
    m_treemap_dirty = true;
}

void App::draw_map() {
    if (m_tiles.empty()) {
        draw_nothing_found();
        return;
    }
    if (!m_treemap_cache || m_treemap_dirty) draw_treemap_into_cache();
    else if (m_tiles_painted < m_tiles.size()) paint_tiles_into_cache();

    const RectF& content = m_r_content;
    if (m_treemap_cache) {
        cairo_save(m_cr);
        cairo_rectangle(m_cr, content.x, content.y, content.w, content.h);
        cairo_clip(m_cr);
        cairo_set_source_surface(m_cr, m_treemap_cache, m_tiles_rect.x, m_tiles_rect.y);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }

    // Nested tiles follow the tiles of their folder, so the deepest tile under the pointer is the
    // last target that holds it; a folder's header and frame stay its own. The index is the
    // tile's place in m_tiles.
    m_targets.reserve(m_targets.size() + m_tiles.size());
    // A tile is a target where it can be seen: the bars over the map's bottom cover the rest.
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const TreemapTile& tile = m_tiles[i];
        if (tile.rect.max_y() > content.min_y() && tile.rect.min_y() < content.max_y()) {
            RectF seen = tile.rect;
            const float bottom = std::min(seen.max_y(), content.max_y());
            seen.h = bottom - seen.y;
            add_target(seen, Act::Tile, (int)i, tile.node);
        }
    }

    cairo_save(m_cr);
    cairo_rectangle(m_cr, content.x, content.y, content.w, content.h);
    cairo_clip(m_cr);

    if (!m_search_hits.empty()) {
        std::unordered_set<std::uint64_t> hits = ids_of(m_search_hits);
        double width = 2.5, alpha = 0.9;
        if (m_search_hits.size() == 1) {
            double p = search_pulse();
            width = 2.5 + 2.5 * p;
            alpha = 0.55 + 0.45 * p;
        }
        for (const TreemapTile& tile : m_tiles) {
            if (tile.node && hits.count(tile.node->id)) {
                stroke_round_rect(tile.rect, MARK_RADIUS, m_palette.accent, width, alpha);
            }
        }
        draw_search_way_marks(hits, width, alpha);
    }

    // File types' picked row: every tile that is none of its files and holds none is dimmed.
    if (type_picked()) {
        for (const TreemapTile& tile : m_tiles)
            if (tile.node && !tile.frame && !type_highlighted(*tile.node))
                fill_rect(tile.rect, m_palette.window, m_palette.dark ? 0.72 : 0.66);
    }

    // One rule per tile, the first that applies: selection, then hover, then delete-list mark.
    std::unordered_set<std::uint64_t> marked = ids_of(m_view.basket);
    const std::uint64_t selected = m_view.selected ? m_view.selected->id : 0;
    const std::uint64_t hovered = m_view.hovered ? m_view.hovered->id : 0;
    for (const TreemapTile& tile : m_tiles) {
        if (!tile.node) continue;
        const std::uint64_t id = tile.node->id;
        bool in_basket = !marked.empty() && marked.count(id);
        if (id == selected) {
            stroke_round_rect(tile.rect, MARK_RADIUS, in_basket ? m_palette.danger_fg : m_palette.accent, 2.5);
            // A white line just inside tells the selection from the outlines of search hits.
            if (tile.rect.w > 12 && tile.rect.h > 12)
                stroke_round_rect(tile.rect.inset(2.5f, 2.5f), MARK_RADIUS - 1, paint::WHITE, 1.5, 0.9);
        } else if (id == hovered) {
            if (in_basket) {
                stroke_round_rect(tile.rect, MARK_RADIUS, m_palette.danger_fg, 2.5);
            } else {
                stroke_round_rect(tile.rect, MARK_RADIUS, m_palette.dark ? HOVER_ON_DARK : HOVER_ON_LIGHT, 1.5,
                                  0.45);
            }
        } else if (in_basket) {
            stroke_round_rect(tile.rect, MARK_RADIUS, m_palette.danger_fg, 2.5);
        }
    }
    cairo_restore(m_cr);

    if (m_view.hovered && m_overlay == Overlay::None) draw_tooltip(m_view.hovered, m_hover_x, m_hover_y);
}

// A folder tile that holds hits further down gets a dashed outline and, where it has room, a badge
// with the number of hits inside; the outline throbs with a single hit like a hit's own.
void App::draw_search_way_marks(const std::unordered_set<std::uint64_t>& hits, double width, double alpha) {
    if (m_search_ways.empty()) return;
    const double badge_h = font_height(Font::Caption) + 2;
    for (const TreemapTile& tile : m_tiles) {
        if (!tile.node || hits.count(tile.node->id)) continue;
        const auto way = m_search_ways.find(tile.node->id);
        if (way == m_search_ways.end() || way->second == 0) continue;
        const double dash[2] = {6, 4};
        cairo_save(m_cr);
        cairo_set_dash(m_cr, dash, 2, 0);
        stroke_round_rect(tile.rect, MARK_RADIUS, m_palette.accent, width, alpha);
        cairo_restore(m_cr);
        const std::string count = fmt::count((std::int64_t)way->second);
        const double bw = measure_text(count, Font::Caption) + 10;
        if (tile.rect.w < bw + 12 || tile.rect.h < badge_h + 8) continue;
        const RectF badge = rect(tile.rect.x + tile.rect.w - bw - 4, tile.rect.y + 4, bw, badge_h);
        fill_round_rect(badge, badge_h / 2, m_palette.accent, 0.95);
        draw_label(count, Font::Caption, rect(badge.x + 5, badge.y, bw - 10, badge_h), paint::WHITE);
    }
}

// Leaves the picture dirty (and absent) when it cannot be made, so the next frame tries again.
void App::draw_treemap_into_cache() {
    discard_treemap_cache();
    const RectF& area = m_tiles_rect;
    if (area.w < 1 || area.h < 1 || !m_cr) return;

    cairo_surface_t* surface = cairo_surface_create_similar(cairo_get_target(m_cr), CAIRO_CONTENT_COLOR_ALPHA,
                                                            (int)std::ceil(area.w), (int)std::ceil(area.h));
    if (!surface) return;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    cairo_t* cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return;
    }
    cairo_t* frame_cr = m_cr;
    m_cr = cr;
    cairo_translate(cr, -area.x, -area.y);
    draw_strip_band(m_tiles_strip, m_tiles_band);
    cairo_destroy(cr);
    m_cr = frame_cr;
    m_treemap_cache = surface;
    m_treemap_dirty = false;
    m_tiles_painted = 0;
    m_bands_in_picture = 0;
    paint_tiles_into_cache();
}

// Tiles are painted in their order, so a nested folder's children cover its inner area; the
// colours' prominence is a tile's size against the largest of its siblings (which lie side by
// side in m_tiles).
void App::paint_tiles_into_cache() {
    if (!m_treemap_cache || !m_cr || m_tiles_painted >= m_tiles.size()) return;
    cairo_t* cr = cairo_create(m_treemap_cache);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        return;
    }
    cairo_t* frame_cr = m_cr;
    m_cr = cr;
    cairo_translate(cr, -m_tiles_rect.x, -m_tiles_rect.y);
    const std::size_t painted_before = m_tiles_painted;
    std::size_t run_end = m_tiles_painted;
    std::int64_t max_size = 0;
    for (std::size_t i = m_tiles_painted; i < m_tiles.size(); ++i) {
        if (i >= run_end) {
            // A folder painted as a plain tile before its children were laid out is a frame now.
            const std::int32_t up = m_tiles[i].parent;
            if (up >= 0 && (std::size_t)up < painted_before && m_tiles[(std::size_t)up].frame)
                draw_frame_tile(m_tiles[(std::size_t)up]);
            // The siblings of tile i: back to the first of them, on to the last.
            std::size_t a = i;
            while (a > 0 && m_tiles[a - 1].parent == m_tiles[i].parent) --a;
            run_end = i;
            while (run_end < m_tiles.size() && m_tiles[run_end].parent == m_tiles[i].parent) ++run_end;
            max_size = 0;
            for (std::size_t k = a; k < run_end; ++k)
                if (m_tiles[k].node) max_size = std::max(max_size, size_of(*m_tiles[k].node));
        }
        while (m_bands_in_picture < m_nested_bands.size() && m_nested_bands[m_bands_in_picture].first <= i) {
            const nested_map::NestedBand& b = m_nested_bands[m_bands_in_picture++];
            draw_strip_band(b.strip, b.band);
        }
        const TreemapTile& tile = m_tiles[i];
        if (tile.frame) draw_frame_tile(tile);
        else draw_tile(tile, max_size);
    }
    m_tiles_painted = m_tiles.size();
    cairo_destroy(cr);
    m_cr = frame_cr;
}

// A folder of the nested map is a frame around its children with its name and size in the
// header band. In Growth mode, where folders carry the colour, the frame takes the folder's
// growth colour; otherwise a neutral shade a step darker per level, so the eye reads the levels
// and the leaves keep the colour mode's colours.
void App::draw_frame_tile(const TreemapTile& tile) {
    if (!tile.node || tile.rect.w < 2 || tile.rect.h < 2) return;
    const FileNode& node = *tile.node;
    Rgb fill;
    if (m_color_mode == ColorMode::Growth) {
        fill = tile_fill(node, 1.0);
    } else {
        Rgb base, ink;
        if (!hex_to_rgb(m_palette.control_edge, base) || !hex_to_rgb(m_palette.text, ink)) return;
        fill = mix(ink, base, std::min(0.12 + 0.06 * tile.depth, 0.4));
    }
    const RectF body = tile.rect.inset(0.5f, 0.5f);
    cairo_set_source_rgb(m_cr, fill.r, fill.g, fill.b);
    round_rect_path(body, 3);
    cairo_fill(m_cr);
    if (tile.header <= 0) return;
    const double luminance = 0.2126 * fill.r + 0.7152 * fill.g + 0.0722 * fill.b;
    const Rgb& ink = luminance <= 0.55 ? LABEL_LIGHT : LABEL_DARK;
    const double text_w = body.w - 8;
    const double lh = font_height(Font::Caption);
    const RectF line = rect(body.x + 4, body.y + (tile.header - lh) / 2, text_w, lh);
    const std::string size = fmt::bytes(size_of(node));
    const double size_w = measure_text(size, Font::Caption);
    // The name first; the size after it where both fit, else the name alone.
    if (node.is_junk && !node.is_readonly) stroke_round_rect(body, 3, JUNK_YELLOW, 2, 0.95);
    const std::string name = shown_name(node);
    if (measure_text(name, Font::CaptionBold) + 8 + size_w <= text_w) {
        const double name_w = draw_label_rgb(name, Font::CaptionBold, line, ink, 1.0);
        draw_label_rgb(size, Font::Caption, rect(line.x + name_w + 8, line.y, size_w, lh), ink, 0.8);
    } else {
        draw_label_rgb(truncate_to_width(name, Font::CaptionBold, text_w), Font::CaptionBold, line, ink, 1.0);
    }
}

// The small-tile strip's tiles are shown larger than their shares, and the eye must not compare
// them with the others: the strip lies on a tray of its own (it shows in the gaps between its
// tiles), and a dashed divider runs along the middle of the empty band before it. Nothing is
// painted without a band (no proportional tiles to tell the strip from).
void App::draw_strip_band(const RectF& strip, const RectF& band) {
    if (band.w <= 0 || band.h <= 0) return;
    fill_round_rect(strip, TRAY_RADIUS, m_palette.meter_track, TRAY_ALPHA);
    Rgb ink;
    if (!hex_to_rgb(m_palette.secondary, ink)) return;
    const bool column = band.h >= band.w;
    cairo_save(m_cr);
    cairo_set_dash(m_cr, BAND_DASH, 2, 0);
    cairo_set_line_width(m_cr, 1.5);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(m_cr, ink.r, ink.g, ink.b, 0.75);
    if (column) {
        cairo_move_to(m_cr, band.mid_x(), band.y + 4);
        cairo_line_to(m_cr, band.mid_x(), band.max_y() - 4);
    } else {
        cairo_move_to(m_cr, band.x + 4, band.mid_y());
        cairo_line_to(m_cr, band.max_x() - 4, band.mid_y());
    }
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

// The colour of the mode (in Growth mode by the node's change); a skipped folder's is faded into
// the window background.
Rgb App::tile_fill(const FileNode& node, double prominence) const {
    const Rgb color = m_color_mode == ColorMode::Growth
                          ? growth_fill(node)
                          : tile_color::color(node, m_color_mode, m_scan_start_time, prominence);
    Rgb background;
    if (!is_skipped(node) || !hex_to_rgb(m_palette.window, background)) return color;
    return mix(color, background, SKIPPED_TINT);
}

void App::draw_tile(const TreemapTile& tile, std::int64_t max_size) {
    if (!tile.node || tile.rect.w < 2 || tile.rect.h < 2) return;
    const FileNode& node = *tile.node;
    double prominence = max_size < 1 ? 0.0 : (double)size_of(node) / (double)max_size;
    const bool skipped = is_skipped(node);
    Rgb color = tile_fill(node, prominence);

    RectF body = tile.rect.inset((float)TILE_GAP, (float)TILE_GAP);
    double radius = std::min(0.18 * std::min(body.w, body.h), 10.0);
    cairo_set_source_rgb(m_cr, color.r, color.g, color.b);
    round_rect_path(body, radius);
    cairo_fill(m_cr);

    if (skipped) {
        // Not an error: a pale placeholder with a dashed edge, the way the folder's place is kept
        // without its contents.
        Rgb edge;
        if (hex_to_rgb(m_palette.secondary, edge)) {
            cairo_save(m_cr);
            const double dash = SKIPPED_DASH;
            cairo_set_dash(m_cr, &dash, 1, 0);
            cairo_set_line_width(m_cr, 1.5);
            cairo_set_source_rgb(m_cr, edge.r, edge.g, edge.b);
            round_rect_path(body.inset(0.75f, 0.75f), radius);
            cairo_stroke(m_cr);
            cairo_restore(m_cr);
        }
    } else if (node.is_denied) {
        cairo_save(m_cr);
        round_rect_path(body, radius);
        cairo_clip(m_cr);
        cairo_set_source_rgba(m_cr, 0, 0, 0, m_palette.dark ? 0.28 : 0.18);
        cairo_set_line_width(m_cr, 1);
        for (double d = -body.h; d < body.w; d += HATCH_STEP) {
            cairo_move_to(m_cr, body.x + d, body.y);
            cairo_line_to(m_cr, body.x + d + body.h, body.y + body.h);
        }
        cairo_stroke(m_cr);
        cairo_restore(m_cr);
    }

    if (node.is_junk && !node.is_readonly) stroke_round_rect(body, radius, JUNK_YELLOW, 2, 0.95);

    draw_tile_label(node, body, prominence);
}

App::TileLabelLayout App::tile_label_layout(const RectF& body) const {
    TileLabelLayout out;
    const bool narrow = body.w < 80;
    const double margin = narrow ? 6 : 10;
    out.inset_x = out.inset_y = narrow ? 3 : 5;
    out.text_w = body.w - margin;
    out.line_h = font_height(Font::Caption);
    const double lh = out.line_h;
    if (margin + lh > body.h) {
        // A low tile: one line centred vertically, with the same inset at the left.
        out.inset_x = out.inset_y = std::max(1.0, (body.h - lh) / 2);
    }
    out.text = out.text_w >= 12 && body.h >= lh + 2;
    // The size goes below the name when a second line fits above the bottom inset.
    double second_top = body.y + out.inset_y + lh + 1;
    out.size_line = out.text && body.y + body.h - out.inset_y >= second_top + lh;
    return out;
}

void App::draw_tile_label(const FileNode& node, const RectF& body, double prominence) {
    const TileLabelLayout box = tile_label_layout(body);
    if (!box.text) return;

    Rgb fill = tile_fill(node, prominence);
    double luminance = 0.2126 * fill.r + 0.7152 * fill.g + 0.0722 * fill.b;
    const Rgb& ink = luminance <= 0.55 ? LABEL_LIGHT : LABEL_DARK;

    const double x = body.x + box.inset_x, lh = box.line_h, text_w = box.text_w;
    double y = body.y + box.inset_y;
    std::string name = truncate_to_width(shown_name(node), Font::Caption, text_w);
    draw_label_rgb(name, Font::Caption, rect(x, y, text_w, lh), ink, 1.0);
    if (!name.empty()) y += lh + 1;

    if (body.y + body.h - box.inset_y < y + lh) return;
    if (is_skipped(node)) {
        // Its size was never counted; the second line says so instead of showing 0 B.
        draw_label_rgb(truncate_to_width(tr("Not scanned"), Font::Caption, text_w), Font::Caption, rect(x, y, text_w, lh),
                       ink, 0.85);
        return;
    }
    const std::int64_t bytes = size_of(node);
    std::string full = size_text(node);
    if (node.is_directory) full += " \u00B7 " + fmt::count(node.file_count);
    std::string label;
    if (measure_text(full, Font::Caption) <= text_w) {
        label = full;
    } else if (std::string b = fmt::bytes(bytes); measure_text(b, Font::Caption) <= text_w) {
        label = b;
    } else {
        label = truncate_to_width(fmt::bytes_short(bytes), Font::Caption, text_w);
    }
    draw_label_rgb(label, Font::Caption, rect(x, y, text_w, lh), ink, 0.85);
}

std::string App::share_text(const FileNode& node, double name_max) const {
    const FileNode* parent = parent_in_view(node);
    if (!parent || size_of(*parent) <= 0) return {};
    return fmt::share_of(size_of(node), size_of(*parent),
                         name_max > 0 ? truncate_to_width(shown_name(*parent), Font::Caption, name_max) : shown_name(*parent));
}

// A strip tile's area against its share of the laid-out area (the tiles and the band): the
// proportional tiles are never above it, a strip tile lifted to the floor is. A tile only a few
// per cent above its share passes for what it is.
bool App::tile_enlarged(const FileNode& node) const {
    if (m_view_mode != ViewMode::Map) return false;   // the tiles of the Tree view's folder are not shown
    const int at = tile_index(node);
    if (at < 0) return false;
    // Against its siblings and their band (the shown folder's, or its nested folder's).
    const std::int32_t level = m_tiles[(std::size_t)at].parent;
    RectF band = m_tiles_band;
    if (level >= 0) {
        band = RectF{};
        for (const nested_map::NestedBand& b : m_nested_bands)
            if (b.parent == level) band = b.band;
    }
    const TreemapTile* own = nullptr;
    double weight_sum = 0, area_sum = (double)band.w * (double)band.h;
    std::size_t siblings = 0;
    for (const TreemapTile& t : m_tiles) {
        if (!t.node || t.parent != level) continue;
        if (t.node->id == node.id) own = &t;
        weight_sum += (double)std::max<std::int64_t>(size_of(*t.node), 0);
        area_sum += (double)t.rect.w * (double)t.rect.h;
        ++siblings;
    }
    if (!own || !own->in_strip || area_sum <= 0) return false;
    const double share = weight_sum > 0 ? (double)std::max<std::int64_t>(size_of(node), 0) / weight_sum * area_sum
                                        : area_sum / (double)siblings;
    return (double)own->rect.w * (double)own->rect.h > share * ENLARGED_FACTOR;
}

std::vector<std::string> App::junk_lines(const FileNode& node) const {
    if (!node.is_junk) return {};
    // The rule the reclaimable figure and the delete list apply: junk they leave alone is not
    // offered as safe to remove. An opened scan refuses every node for being one, which says
    // nothing about the junk itself.
    const char* refusal = mark_refusal(node);
    if (!refusal || std::strcmp(refusal, OPENED_SCAN_REFUSAL) == 0) return {tr("Detected junk \u2013 usually safe to remove")};
    // ~/.cache: the reclaimable figure counts what it holds, entry by entry.
    if (junk_contents_reclaimable(node)) return {tr("Its contents are reclaimable junk; the folder itself stays")};
    std::vector<std::string> lines{tr("Detected junk \u2013 protected, cannot be removed")};
    // A read-only node's own line names that reason already.
    if (!node.is_readonly) lines.push_back(tr(refusal));
    return lines;
}

std::string App::shown_date(std::int64_t t) const {
    const std::int64_t now = m_scan_start_time > 0 ? m_scan_start_time : (std::int64_t)std::time(nullptr);
    std::string out = fmt::date(t);
    if (t > 0 && t <= now + 60 && now - t < 7 * 86400) {
        const std::time_t tt = static_cast<std::time_t>(t);
        std::tm local{};
        char buf[16];
        if (localtime_r(&tt, &local) && std::strftime(buf, sizeof buf, "%H:%M", &local) > 0) out += std::string(" ") + buf;
    }
    return out;
}

std::vector<std::string> App::detail_lines(const FileNode& node) const {
    std::vector<std::string> lines;
    if (node.modified > 0) lines.push_back(std::string(tr("Modified")) + ": " + shown_date(node.modified));
    if (is_skipped(node)) {
        lines.push_back(tr(skip_reason_key(node.skip_reason)));
    } else if (node.is_denied) {
        lines.push_back(tr("No access \u2013 size unknown"));
    }
    for (std::string& junk : junk_lines(node)) lines.push_back(std::move(junk));
    if (node.is_readonly) lines.push_back(tr("Read-only location"));
    return lines;
}

std::vector<std::string> App::tooltip_lines(const FileNode& node) const {
    std::vector<std::string> lines;
    lines.push_back(shown_name(node));
    lines.push_back(fmt::size_and_files(size_of(node), node.file_count) + sparse_mark(node));
    if (node.is_sparse()) lines.push_back(sparse_sizes_text(node.apparent, node.size));
    if (std::string share = share_text(node); !share.empty()) lines.push_back(std::move(share));
    if (tile_enlarged(node)) lines.push_back(tr("Tile enlarged: shown larger than its share"));
    if (std::string change = change_since_text(folder_change(node)); !change.empty()) lines.push_back(std::move(change));
    else if (m_color_mode == ColorMode::Growth && compared_through_folder(node))
        lines.push_back(tr("Not compared: files are compared through their folders"));
    for (std::string& detail : detail_lines(node)) lines.push_back(std::move(detail));
    // A closed group or the overflow tile opens on a double click (a saved scan's groups say why not).
    if (is_closed_group(node) && !m_opened_scan)
        lines.push_back(tr(group_pending(node.id) ? "Reading…" : "Double-click to show the files"));
    return lines;
}

// Below and right of the pointer; flipped to the other side of it where the window ends (or,
// below, the map: the bars painted after it would cover the box), and never closer than 4 pixels
// to the top or left edge.
RectF App::tooltip_rect(const std::vector<std::string>& lines, double x, double y) const {
    double widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, measure_text(l, Font::Caption));
    const double bw = std::min(widest + 16, 420.0);
    const double lh = font_height(Font::Caption) + 2;
    const double bh = (double)lines.size() * lh + 16;
    double bx = x + 16, by = y + 18;
    if (bx + bw > m_width - 4) bx = x - bw - 12;
    double bottom = m_height - 4;
    if (m_r_content.h > 0) bottom = std::min(bottom, (double)m_r_content.max_y() - 4);
    if (by + bh > bottom) by = y - bh - 12;
    return rect(std::max(bx, 4.0), std::max(by, 4.0), bw, bh);
}

void App::draw_tooltip(const FileNodePtr& node, double x, double y) {
    if (node) draw_tooltip_lines(tooltip_lines(*node), x, y);
}

void App::draw_tooltip_lines(const std::vector<std::string>& lines, double x, double y) {
    if (lines.empty()) return;
    const RectF box = tooltip_rect(lines, x, y);
    const double lh = font_height(Font::Caption) + 2;
    fill_round_rect(box, 6, m_palette.bar, 0.98);
    stroke_round_rect(box, 6, m_palette.control_edge, 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RectF line = rect(box.x + 8, box.y + 8 + (double)i * lh, box.w - 16, lh);
        draw_label(truncate_to_width(lines[i], Font::Caption, box.w - 16), Font::Caption, line,
                   i == 0 ? m_palette.text : m_palette.secondary);
    }
}

void App::draw_nothing_found() {
    if (!m_root || m_scanning) return;
    struct Line {
        std::string text;
        Font font;
        const std::string* color;
    };
    std::vector<Line> lines;
    if (running_in_snap() && !hostfs_available()) {
        lines.push_back({tr("System folders are not visible in this sandbox."), Font::Body, &m_palette.secondary});
        lines.push_back({tr("Run this once in a terminal, then start the app again:"), Font::Caption,
                         &m_palette.secondary});
        lines.push_back({SNAP_CONNECT_COMMAND, Font::Mono, &m_palette.accent});
    } else {
        lines.push_back({tr("Nothing to show here."), Font::Body, &m_palette.secondary});
    }

    std::vector<double> heights;
    double total = 0;
    for (const Line& l : lines) {
        heights.push_back(font_height(l.font) + 8);
        total += heights.back();
    }
    const RectF& c = m_r_content;
    double y = c.y + (c.h - total) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        double tw = measure_text(lines[i].text, lines[i].font);
        draw_label(lines[i].text, lines[i].font, rect(c.x + (c.w - tw) / 2, y, tw, heights[i]),
                   *lines[i].color);
        y += heights[i];
    }
}
