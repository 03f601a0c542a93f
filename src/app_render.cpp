// The frame and its chrome: the per-frame layout of bars and content, the toolbar, the path bar,
// the banners and the search bar, plus the small painting toolkit (fonts, text measurement,
// truncation, wrapping, shapes, labels, buttons, hit targets) that every painter uses.
//
// Everything here runs on the GTK main thread between the start and the end of draw_all; the
// primitives paint into m_cr and never change the model.
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "format.h"
#include "i18n.h"
#include "paths.h"
#include "strutil.h"
#include "text_fit.h"
#include "theme.h"
#include "tile_color.h"
#include "treemap.h"

namespace {

constexpr const char* CAPTION_WHITE = paint::WHITE;   // captions on accent-filled buttons and segments
constexpr const char* ELLIPSIS = "\u2026";
constexpr const char* RLM = "\u200F";   // RIGHT-TO-LEFT MARK

// Frame geometry.
constexpr double TOOLBAR_H = 38;
constexpr double PATHBAR_H = 26;
constexpr double SEARCH_H = 30;
constexpr double BANNER_H = 28;
constexpr double BASKET_H = 34;
constexpr double LEGEND_H = 28;
constexpr double STATUS_H = 30;
constexpr double BUTTON_H = 26;
constexpr double SEGMENT_H = 24;
constexpr double CRUMB_MAX_W = 220;
constexpr double CRUMB_GAP = 14;
constexpr double CRUMB_TOTALS_GAP = 10;   // between the shown folder's name and its figures
constexpr double MAP_INSET = 3;
constexpr double LAYOUT_SLACK = 0.5;   // content-size changes below this keep the layout

struct FontSpec {
    bool mono;
    int px;
    bool bold;
};

FontSpec font_spec(App::Font f) {
    switch (f) {
    case App::Font::Body: return {false, 13, false};
    case App::Font::BodyBold: return {false, 13, true};
    case App::Font::Caption: return {false, 11, false};
    case App::Font::CaptionBold: return {false, 11, true};
    case App::Font::Title: return {false, 17, true};
    case App::Font::Mono: return {true, 11, false};
    }
    return {false, 13, false};
}

// A context for measurements made before the first frame created m_pango (nothing paints then,
// but input code may measure). It shares the default cairo font map, so sizes agree with frames.
PangoContext* fallback_context() {
    static PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    return ctx;
}

bool set_source_hex(cairo_t* cr, const std::string& hex, double alpha) {
    Rgb c;
    if (!cr || !hex_to_rgb(hex, c)) return false;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    return true;
}

// A primitive's call while a band's painter runs with a log (band_cache.h).
void log_call(PaintLog& log, char code, cairo_t* cr, const RectF& r) {
    log.call(code, cr);
    for (double v : {(double)r.x, (double)r.y, (double)r.w, (double)r.h}) log.number(v);
}

void log_rgb(PaintLog& log, const Rgb& c, double alpha) {
    for (double v : {c.r, c.g, c.b, alpha}) log.number(v);
}

bool whole_pixels(const RectF& r) {
    return r.w > 0 && r.h > 0 && r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
           r.h == std::floor(r.h);
}

// App::can_zoom_in for the toolbar, which asks in every frame: it looks through all children of
// the shown folder (10,000 files take longer than the rest of the toolbar), and the answer holds
// for as long as that node object lives, since a sealed node's children never change.
bool can_zoom_in_memo(const App& app) {
    static std::weak_ptr<const FileNode> folder;
    static const FileNode* raw = nullptr;
    static bool answer = false;
    const FileNodePtr cur = app.current();
    if (!cur) return app.can_zoom_in();
    if (cur.get() != raw || folder.expired()) {
        answer = app.can_zoom_in();
        folder = cur;
        raw = cur.get();
    }
    return answer;
}

// Kinds of shortened texts in the text cache.
enum ShortenedKind { CUT_END = 1, CUT_MIDDLE = 2, CUT_START = 3 };

// The profile text_fit searches over: every character's advance and the cursor positions, read
// from the one layout the text was set in.
void read_profile(PangoLayout* layout, text_fit::Profile& out) {
    const char* text = pango_layout_get_text(layout);
    out.offset.clear();
    for (const char* p = text; *p; p = g_utf8_next_char(p)) out.offset.push_back((std::uint32_t)(p - text));
    const std::size_t n = out.offset.size();
    out.offset.push_back((std::uint32_t)std::strlen(text));
    out.advance.assign(n, 0);
    out.cut.assign(n + 1, true);
    gint n_attrs = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout, &n_attrs);
    for (std::size_t i = 0; i <= n && i < (std::size_t)n_attrs; ++i) out.cut[i] = attrs[i].is_cursor_position;
    std::vector<int> widths;
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        for (GSList* r = static_cast<PangoLayoutLine*>(l->data)->runs; r; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            const PangoItem* item = run->item;
            const auto at = std::lower_bound(out.offset.begin(), out.offset.end() - 1, (std::uint32_t)item->offset);
            const std::size_t first = (std::size_t)(at - out.offset.begin());
            if (item->num_chars <= 0 || first + (std::size_t)item->num_chars > n) continue;
            widths.assign((std::size_t)item->num_chars, 0);
            pango_glyph_item_get_logical_widths(run, text, widths.data());
            for (std::size_t j = 0; j < widths.size(); ++j) out.advance[first + j] += widths[j];
        }
    }
}

// Empties the text cache when the context, its fonts or the language changed since it was filled.
void validate_text_cache(const App& app) {
    I18n& i18n = I18n::instance();
    app.m_text_cache.validate(app.m_pango ? app.m_pango : fallback_context(), i18n.effective_language(),
                              i18n.ui_font_family(), i18n.mono_font_family(), i18n.is_rtl());
}

// A text longer than MEASURE_WINDOW_BYTES is measured by its start first; when that is wider than
// MEASURE_BEYOND_PIXELS, its width is given as that of the start (a lower bound).
constexpr std::size_t MEASURE_WINDOW_BYTES = 8192;
constexpr int MEASURE_BEYOND_PIXELS = 8192;   // wider than any screen

// Widths of at most this many pixels are keys of the shortened-text table.
constexpr double MAX_KEYED_WIDTH = 1 << 20;

text_fit::Ruler text_ruler(const App& app, App::Font font) {
    text_fit::Ruler r;
    r.width = [&app, font](std::string_view text) { return (int)app.measure_text(std::string(text), font); };
    r.profile = [&app, font](std::string_view text, text_fit::Profile& out) {
        const std::string t(text);
        if (const TextCache::Shaped* s = app.shaped_text(t, font)) {
            read_profile(s->layout, out);
            return;
        }
        PangoLayout* layout = app.layout_for(t, font);
        read_profile(layout, out);
        g_object_unref(layout);
    };
    return r;
}

// A text as Pango may be given it: one line (su::one_line), and valid UTF-8 whatever it came from
// (a path or a message naming a file whose name is not). Empty when `given` is so already.
std::string label_form(const std::string& given) {
    if (su::is_one_line(given) && su::is_valid_utf8(given)) return {};
    return su::one_line(su::sanitize_utf8(given));
}

// Shortened texts are kept by the width in whole pixels: a text fits when its pixel width is at
// most max_width, which only its integer part decides.
std::string shorten(const App& app, int kind, const std::string& given, App::Font font, double max_width) {
    if (max_width <= 0) return {};
    const std::string converted = label_form(given);
    const std::string& text = converted.empty() ? given : converted;
    const bool keyed = text.size() <= TextCache::MAX_KEY_BYTES && max_width < MAX_KEYED_WIDTH;
    const int width = keyed ? (int)std::floor(max_width) : 0;
    if (keyed) {
        validate_text_cache(app);
        if (const std::string* hit = app.m_text_cache.find_text(kind, (int)font, width, text)) return *hit;
    }
    const text_fit::Ruler ruler = text_ruler(app, font);
    std::string out = kind == CUT_END      ? text_fit::end(text, max_width, ruler)
                      : kind == CUT_MIDDLE ? text_fit::middle(text, max_width, ruler)
                                           : text_fit::start(text, max_width, ruler);
    if (keyed) app.m_text_cache.add_text(kind, (int)font, width, text, out);
    return out;
}

using paint::rect;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Text

// Every text Pango sets is made here, so m_text_layouts_made counts what shaping costs.
PangoLayout* App::layout_for(const std::string& text, Font font) const {
    ++m_text_layouts_made;
    m_text_bytes_laid_out += text.size();
    PangoLayout* layout = pango_layout_new(m_pango ? m_pango : fallback_context());
    pango_layout_set_text(layout, text.c_str(), (int)text.size());
    FontSpec spec = font_spec(font);
    PangoFontDescription* desc = pango_font_description_new();
    I18n& i18n = I18n::instance();
    pango_font_description_set_family(desc, spec.mono ? i18n.mono_font_family() : i18n.ui_font_family());
    pango_font_description_set_absolute_size(desc, (double)spec.px * PANGO_SCALE);
    pango_font_description_set_weight(desc, spec.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    return layout;
}

const TextCache::Shaped* App::shaped_text(const std::string& text, Font font) const {
    if (text.size() > TextCache::MAX_LAYOUT_BYTES) return nullptr;
    validate_text_cache(*this);
    if (const TextCache::Shaped* s = m_text_cache.find_layout((int)font, text)) return s;
    return &m_text_cache.add_layout((int)font, text, layout_for(text, font));
}

void App::clear_text_cache() { m_text_cache.clear(); }

// Labels are set as one line (su::one_line): whatever a name holds, it starts no new line or
// paragraph, so the work per label follows the width it is given.
double App::measure_text(const std::string& given, Font font) const {
    const std::string converted = label_form(given);
    const std::string& text = converted.empty() ? given : converted;
    if (const TextCache::Shaped* s = shaped_text(text, font)) return s->width;
    if (text.size() > MEASURE_WINDOW_BYTES) {
        // Its start alone is wider than any window: that is all a painter needs to know, and the
        // rest of a text of any length is not set.
        std::size_t at = MEASURE_WINDOW_BYTES;
        while (at > 0 && ((unsigned char)text[at] & 0xC0) == 0x80) --at;
        PangoLayout* head = layout_for(text.substr(0, at), font);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(head, &w, &h);
        g_object_unref(head);
        if (w > MEASURE_BEYOND_PIXELS) return w;
    }
    PangoLayout* layout = layout_for(text, font);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
}

double App::font_height(Font font) const { return shaped_text("Ag", font)->height; }

std::string App::truncate_to_width(const std::string& text, Font font, double max_width) const {
    return shorten(*this, CUT_END, text, font, max_width);
}

// The cut starts at half of the text rather than one character short of it: for paths the head
// and the tail carry the meaning, and a balanced cut is found after few measurements.
std::string App::truncate_path_middle(const std::string& text, Font font, double max_width) const {
    return shorten(*this, CUT_MIDDLE, text, font, max_width);
}

std::string App::truncate_path_start(const std::string& text, Font font, double max_width) const {
    return shorten(*this, CUT_START, text, font, max_width);
}

std::vector<std::string> App::wrap_text(const std::string& text, Font font, double max_width) const {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    PangoLayout* layout = layout_for(text, font);
    pango_layout_set_width(layout, std::max(0, (int)(max_width * PANGO_SCALE)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Lines refer to byte ranges of the layout's own copy of the text, which equals `text`.
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        std::size_t start = (std::size_t)line->start_index;
        std::size_t length = (std::size_t)line->length;
        if (start > text.size()) break;
        lines.push_back(text.substr(start, std::min(length, text.size() - start)));
        // A line cut from the middle of a right-to-left paragraph is painted on its own; the mark
        // keeps it right to left when it happens to start with a number or a name. The space it
        // was broken at would stand at its left end, before the first word, so it is dropped.
        if (line->resolved_dir == PANGO_DIRECTION_RTL) {
            std::string& last = lines.back();
            while (!last.empty() && last.back() == ' ') last.pop_back();
            if (!line->is_paragraph_start) last.insert(0, RLM);
        }
    }
    g_object_unref(layout);
    return lines;
}

std::string strip_emoji(const std::string& text) {
    if (text.empty()) return text;
    gunichar c = g_utf8_get_char_validated(text.c_str(), (gssize)text.size());
    if (c == (gunichar)-1 || c == (gunichar)-2) return text;
    bool pictograph = (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF && c != 0x2699);
    if (!pictograph) return text;
    std::size_t pos = (std::size_t)(g_utf8_next_char(text.c_str()) - text.c_str());
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return text.substr(pos);
}

// ---------------------------------------------------------------------------------------------
// Shapes

void App::fill_rect(const RectF& r, const std::string& hex, double alpha) {
    if (m_paint_log) {
        log_call(*m_paint_log, 'F', m_cr, r);
        m_paint_log->text(hex);
        m_paint_log->number(alpha);
        Rgb c;
        if (hex_to_rgb(hex, c)) m_paint_log->first_covers(r, alpha, m_cr);
        return;
    }
    if (!set_source_hex(m_cr, hex, alpha)) return;
    cairo_rectangle(m_cr, r.x, r.y, r.w, r.h);
    cairo_fill(m_cr);
}

void App::fill_rgb(const RectF& r, const Rgb& rgb, double alpha) {
    if (!m_cr) return;
    if (m_paint_log) {
        log_call(*m_paint_log, 'G', m_cr, r);
        log_rgb(*m_paint_log, rgb, alpha);
        m_paint_log->first_covers(r, alpha, m_cr);
        return;
    }
    cairo_set_source_rgba(m_cr, rgb.r, rgb.g, rgb.b, alpha);
    cairo_rectangle(m_cr, r.x, r.y, r.w, r.h);
    cairo_fill(m_cr);
}

void App::round_rect_path(const RectF& r, double radius) {
    if (!m_cr) return;
    double x = r.x, y = r.y, w = r.w, h = r.h;
    double rad = std::min(radius, std::min(w, h) / 2);
    if (rad <= 0.5) {
        cairo_rectangle(m_cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - rad, y + rad, rad, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - rad, y + h - rad, rad, 0, M_PI / 2);
    cairo_arc(m_cr, x + rad, y + h - rad, rad, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + rad, y + rad, rad, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void App::fill_round_rect(const RectF& r, double radius, const std::string& hex, double alpha) {
    if (m_paint_log) {
        log_call(*m_paint_log, 'R', m_cr, r);
        m_paint_log->number(radius);
        m_paint_log->text(hex);
        m_paint_log->number(alpha);
        return;
    }
    if (!set_source_hex(m_cr, hex, alpha)) return;
    round_rect_path(r, radius);
    cairo_fill(m_cr);
}

// Thin outlines are moved onto pixel centres so that a one-pixel line covers exactly the pixels
// just inside the rectangle instead of blurring over two.
void App::stroke_round_rect(const RectF& r, double radius, const std::string& hex, double width, double alpha) {
    if (m_paint_log) {
        log_call(*m_paint_log, 'S', m_cr, r);
        m_paint_log->number(radius);
        m_paint_log->text(hex);
        m_paint_log->number(width);
        m_paint_log->number(alpha);
        return;
    }
    if (!set_source_hex(m_cr, hex, alpha)) return;
    cairo_set_line_width(m_cr, width);
    RectF shape = width <= 1.5 ? RectF{r.x + 0.5f, r.y + 0.5f, r.w - 1, r.h - 1} : r;
    round_rect_path(shape, radius);
    cairo_stroke(m_cr);
}

void App::draw_hairline(double y, double x0, double x1) {
    if (m_paint_log) {
        log_call(*m_paint_log, 'H', m_cr, RectF{});
        for (double v : {y, x0, x1}) m_paint_log->number(v);
        m_paint_log->text(m_palette.divider);
        return;
    }
    if (!set_source_hex(m_cr, m_palette.divider, 1.0)) return;
    double py = std::floor(y) + 0.5;
    cairo_set_line_width(m_cr, 1);
    cairo_move_to(m_cr, x0, py);
    cairo_line_to(m_cr, x1, py);
    cairo_stroke(m_cr);
}

double App::draw_label(const std::string& text, Font font, const RectF& r, const std::string& hex, double alpha) {
    Rgb c;
    if (text.empty() || !hex_to_rgb(hex, c)) return 0;
    return draw_label_rgb(text, font, r, c, alpha);
}

double App::draw_label_rgb(const std::string& given, Font font, const RectF& r, const Rgb& rgb, double alpha) {
    if (given.empty() || !m_cr) return 0;
    const std::string converted = label_form(given);
    const std::string& text = converted.empty() ? given : converted;
    const TextCache::Shaped* s = shaped_text(text, font);
    PangoLayout* layout = s ? s->layout : layout_for(text, font);
    int tw = 0, th = 0;
    if (s) {
        tw = s->width;
        th = s->height;
    } else {
        pango_layout_get_pixel_size(layout, &tw, &th);
    }
    // Missing glyphs are counted in the dry run too: a band copied from its picture paints no
    // label, yet its labels are on screen.
    m_unknown_glyphs += pango_layout_get_unknown_glyphs_count(layout);
    if (m_paint_log) {
        log_call(*m_paint_log, 'L', m_cr, r);
        m_paint_log->text(text);
        m_paint_log->number((double)font);
        log_rgb(*m_paint_log, rgb, alpha);
        if (!s) g_object_unref(layout);
        return tw;
    }
    cairo_set_source_rgba(m_cr, rgb.r, rgb.g, rgb.b, alpha);
    cairo_move_to(m_cr, r.x, r.y + (r.h - th) * 0.5);
    if (s && !s->runs) s->runs = std::make_shared<GlyphRuns>(layout);
    // A kept plain layout is shown from its glyphs; what a surface with text clusters (PDF)
    // keeps of the text needs PangoCairo's own path.
    if (s && s->runs->plain() && !cairo_surface_has_show_text_glyphs(cairo_get_target(m_cr))) {
        s->runs->show(m_cr);
    } else {
        pango_cairo_show_layout(m_cr, layout);
    }
    if (!s) g_object_unref(layout);
    return tw;
}

RectF App::draw_button(double x, double y, const std::string& label, bool prominent, bool enabled,
                       const std::string& glyph) {
    std::string text = strip_emoji(label);
    std::string g = strip_emoji(glyph);
    std::string caption = (!g.empty() && !text.empty()) ? g + "  " + text : (g.empty() ? text : g);
    double tw = caption.empty() ? 0 : measure_text(caption, Font::Body);
    RectF r = rect(x, y, tw + 22, BUTTON_H);
    double alpha = enabled ? 1.0 : 0.45;
    if (prominent) {
        fill_round_rect(r, 5, m_palette.accent, alpha);
        draw_label(caption, Font::Body, rect(x + 11, y, tw, BUTTON_H), CAPTION_WHITE, alpha);
    } else {
        fill_round_rect(r, 5, m_palette.control, alpha);
        stroke_round_rect(r, 5, m_palette.control_edge, 1, alpha);
        draw_label(caption, Font::Body, rect(x + 11, y, tw, BUTTON_H), m_palette.text, alpha);
    }
    return r;
}

void App::add_target(const RectF& r, Act act, int index, FileNodePtr node) {
    m_targets.push_back(HitTarget{r, act, index, std::move(node)});
}

// The painter runs first against a recording surface with the primitives logging only; its hit
// targets are kept when the kept picture is copied. A painter that painted by itself, or a band
// its first call does not cover opaquely, is painted directly onto the canvas. A picture that
// must be repainted is painted by a second run and kept with the first run's log (painters are
// functions of the state, which does not change in between).
void App::paint_band(Band band, const RectF& r, const std::function<void()>& painter) {
    if (m_paint_log || !whole_pixels(r) || !BandCache::usable(m_cr)) {
        painter();
        return;
    }
    const int slot = (int)band;
    const std::size_t targets = m_targets.size();
    const std::int64_t glyphs = m_unknown_glyphs;   // each label's missing glyphs counted once
    cairo_t* const frame = m_cr;
    auto direct = [&] {
        m_bands.forget(slot);
        m_targets.resize(targets);
        m_unknown_glyphs = glyphs;
        painter();
    };

    PaintLog dry(r);
    validate_text_cache(*this);   // first: the painter's first text would change the generation
    dry.number((double)m_text_cache.generation());
    m_cr = m_bands.begin_dry_run();
    m_paint_log = &dry;
    painter();
    m_paint_log = nullptr;
    cairo_destroy(m_cr);
    m_cr = frame;
    if (m_bands.dry_run_drew() || !dry.covered()) return direct();
    const std::int64_t glyphs_counted = m_unknown_glyphs;

    cairo_surface_t* const target = cairo_get_target(frame);
    cairo_surface_t* picture = m_bands.find(slot, r, dry.bytes(), target);
    if (!picture) {
        picture = m_bands.canvas_for(slot, r, target);
        if (!picture) return direct();
        cairo_t* cr = cairo_create(picture);
        cairo_translate(cr, -r.x, -r.y);
        m_targets.resize(targets);
        m_cr = cr;
        painter();
        m_cr = frame;
        cairo_destroy(cr);
        ++m_bands_painted;
        m_bands.keep(slot, dry.bytes());
        m_unknown_glyphs = glyphs_counted;
    }
    // The band is opaque, so copying its pixels is the same as painting it here.
    cairo_save(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(m_cr, picture, r.x, r.y);
    cairo_rectangle(m_cr, r.x, r.y, r.w, r.h);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

// ---------------------------------------------------------------------------------------------
// The frame

// Layers from back to front; hit targets are recorded in the same order, so the overlay's,
// recorded last, win over everything beneath.
void App::draw_all(cairo_t* cr) {
    m_cr = cr;
    if (!m_pango) m_pango = pango_cairo_create_context(cr);
    m_targets.clear();
    m_crumbs_hidden.clear();
    m_unknown_glyphs = 0;
    compute_layout();
    if (m_types_open) request_stats();
    else request_details();
    if (m_overlay == Overlay::Sizes) request_stats();

    clear_canvas();
    paint_band(Band::Toolbar, m_r_toolbar, [this] { draw_toolbar(); });
    if (m_r_pathbar.h > 0) paint_band(Band::PathBar, m_r_pathbar, [this] { draw_path_bar(); });
    if (m_r_search.h > 0) paint_band(Band::SearchBar, m_r_search, [this] { draw_search_bar(); });
    draw_banners();

    if (m_scanning) {
        draw_scanning();
    } else if (!m_root) {
        draw_empty_state();
    } else if (m_view_mode == ViewMode::Tree) {
        draw_tree();
    } else {
        draw_map();
    }
    if (m_r_details.h > 0 && !m_scanning) {
        if (m_types_open) draw_types_panel();
        else draw_details();
    }

    if (m_r_basket.h > 0) paint_band(Band::BasketBar, m_r_basket, [this] { draw_basket_bar(); });
    if (m_r_legend.h > 0) paint_band(Band::Legend, m_r_legend, [this] { draw_legend(); });
    paint_band(Band::StatusBar, m_r_status, [this] { draw_status_bar(); });
    if (m_r_basket.h > 0) draw_chip_tooltip();

    m_overlay_targets_begin = m_targets.size();
    if (m_overlay != Overlay::None) draw_overlay();
    draw_focus_ring();   // the canvas's focused control, or the overlay's while one is open
    draw_drop_hint();
    m_cr = nullptr;
}

// The window background, under everything but the bars that paint themselves opaquely over their
// whole rectangle first (all of those that compute_layout places): filling those rows too would
// only be painted over.
void App::clear_canvas() {
    const RectF* opaque[] = {&m_r_toolbar, &m_r_pathbar, &m_r_search, &m_r_denied, &m_r_notice,
                             &m_r_freed,   &m_r_basket,  &m_r_legend, &m_r_status};
    std::vector<std::pair<double, double>> covered;   // rows [y0, y1) of full-width bars
    for (const RectF* r : opaque) {
        if (r->h > 0 && r->x <= 0 && r->x + r->w >= m_width && whole_pixels(rect(0, r->y, 1, r->h)))
            covered.emplace_back(r->y, r->y + r->h);
    }
    std::sort(covered.begin(), covered.end());
    double y = 0;
    for (const auto& [y0, y1] : covered) {
        if (y0 > y) fill_rect(rect(0, y, m_width, y0 - y), m_palette.window);
        y = std::max(y, y1);
    }
    if (y < m_height) fill_rect(rect(0, y, m_width, m_height - y), m_palette.window);
}

// Must run first in every frame: the painters and pointer input rely on the rectangles, and the
// treemap layout is refreshed here (only) when the shown folder or the content area changed.
void App::compute_layout() {
    const double w = m_width;
    m_r_toolbar = rect(0, 0, w, TOOLBAR_H);
    double top = TOOLBAR_H;
    m_r_pathbar = RectF{};
    if (m_root) {
        m_r_pathbar = rect(0, top, w, PATHBAR_H);
        top += PATHBAR_H;
    }
    m_r_search = RectF{};
    if (m_search_open) {
        m_r_search = rect(0, top, w, SEARCH_H);
        top += SEARCH_H;
    }
    m_r_opened = RectF{};
    if (m_opened_scan && m_root) {
        m_r_opened = rect(0, top, w, BANNER_H);
        top += BANNER_H;
    }
    m_r_denied = RectF{};
    if (m_denied_folders > 0 || m_skipped_folders > 0 || m_excluded_entries > 0) {
        m_r_denied = rect(0, top, w, BANNER_H);
        top += BANNER_H;
    }
    m_r_notice = RectF{};
    if (!m_notice.empty()) {
        m_r_notice = rect(0, top, w, BANNER_H);
        top += BANNER_H;
    }

    double bottom = m_height - STATUS_H;
    m_r_status = rect(0, bottom, w, STATUS_H);
    m_r_legend = RectF{};
    if (m_root) {   // both views: the Tree view's swatches take the same colours
        m_r_legend = rect(0, bottom - LEGEND_H, w, LEGEND_H);
        bottom -= LEGEND_H;
    }
    // The map is laid out down to the legend: the delete-list bar and the cleanup banner are
    // painted over its bottom, so that they come and go without moving a tile.
    const double map_bottom = bottom;
    m_r_basket = RectF{};
    if (!m_view.basket.empty()) {
        m_r_basket = rect(0, bottom - BASKET_H, w, BASKET_H);
        bottom -= BASKET_H;
    }
    m_r_freed = RectF{};
    if (cleanup_banner_up()) {
        m_r_freed = rect(0, bottom - BANNER_H, w, BANNER_H);
        bottom -= BANNER_H;
    }
    // The views' area down to the legend, the details panel carved out of it, is the map's; what
    // the bars leave of it is the content area (and of the panel, the panel).
    RectF c = rect(0, top, w, std::max(map_bottom - top, 0.0));
    place_details(c);
    auto above_bars = [bottom](RectF r) {
        r.h = (float)std::max(0.0, std::min((double)r.max_y(), bottom) - r.y);
        return r;
    };
    m_r_content = above_bars(c);
    if (m_r_details.h > 0) m_r_details = above_bars(m_r_details);
    const RectF& t = m_tiles_rect;
    bool changed = std::fabs(c.x - t.x) > LAYOUT_SLACK || std::fabs(c.y - t.y) > LAYOUT_SLACK ||
                   std::fabs(c.w - t.w) > LAYOUT_SLACK || std::fabs(c.h - t.h) > LAYOUT_SLACK;
    FileNodePtr cur = current();
    if (!cur) {
        if (!m_tiles.empty()) {
            m_tiles.clear();
            m_tiles_strip = m_tiles_band = RectF{};
            m_tiles_node_id = 0;
            discard_treemap_cache();
        }
    } else if (m_view_mode == ViewMode::Map && (changed || cur->id != m_tiles_node_id)) {
        auto fold_label = [](std::size_t n) {
            return I18n::instance().trn("%s more item|%s more items", (std::int64_t)n, fmt::count((std::int64_t)n).c_str());
        };
        treemap::Layout laid = treemap::layout_with_strip(cur->children, c.inset((float)MAP_INSET, (float)MAP_INSET),
                                                          fold_label, m_size_kind, true);
        m_tiles = std::move(laid.tiles);
        m_tiles_strip = laid.strip;
        m_tiles_band = laid.band;
        m_tiles_rect = c;
        m_tiles_node_id = cur->id;
        m_nesting = nested_map::Nesting(m_map_depth, fold_label, m_size_kind);
        m_nested_bands.clear();
        discard_treemap_cache();
    }
    if (m_view_mode == ViewMode::Map && cur && !nest_done()) nest_more();
    if (m_view_mode == ViewMode::Map) m_content_height = m_r_content.h;
}

// ---------------------------------------------------------------------------------------------
// Toolbar

double App::draw_segments(double x, const char* const* labels, const Act* acts, int count, int selected, double pad,
                          double gap) {
    const double top = (TOOLBAR_H - SEGMENT_H) / 2;
    std::vector<double> widths;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        widths.push_back(measure_text(labels[i], Font::Body) + 2 * pad);
        total += widths.back();
    }
    fill_round_rect(rect(x, top, total, SEGMENT_H), 5, m_palette.track);
    double sx = x;
    for (int i = 0; i < count; ++i) {
        const RectF r = rect(sx, top, widths[(std::size_t)i], SEGMENT_H);
        if (i == selected) fill_round_rect(r, 5, m_palette.accent);
        draw_label(labels[i], Font::Body, rect(sx + pad, top, widths[(std::size_t)i] - 2 * pad, SEGMENT_H),
                   i == selected ? CAPTION_WHITE : m_palette.text);
        add_target(r, acts[i]);
        sx += widths[(std::size_t)i];
    }
    return x + total + gap;
}

void App::draw_toolbar() {
    const RectF& bar = m_r_toolbar;
    fill_rect(bar, m_palette.bar);
    // On the bar's own last pixel row, so that the bar below, painted later, does not cover it.
    draw_hairline(bar.y + bar.h - 1, 0, m_width);

    const double top = (TOOLBAR_H - BUTTON_H) / 2;
    RectF r = draw_button(12, top, tr("Choose folder"), true, true);
    add_target(r, Act::ChooseFolder);
    r = draw_button(r.max_x() + 6, top, "", true, true, "\u25BE");
    add_target(r, Act::QuickPick);

    bool up = !m_view.path.empty();
    r = draw_button(r.max_x() + 14, top, "", up, up, "\u2191");
    if (up) add_target(r, Act::Up);
    bool down = can_zoom_in_memo(*this);
    r = draw_button(r.max_x() + 4, top, "", down, down, "\u2193");
    if (down) add_target(r, Act::Down);

    double x = r.max_x() + 14;
    const char* const modes[3] = {tr(tile_color::mode_label_key(ColorMode::Category)),
                                  tr(tile_color::mode_label_key(ColorMode::Heat)),
                                  tr(tile_color::mode_label_key(ColorMode::Growth))};
    const Act mode_acts[3] = {Act::ModeCategory, Act::ModeHeat, Act::ModeGrowth};
    const char* const views[2] = {tr("Map"), tr("Tree")};
    const Act view_acts[2] = {Act::ViewMap, Act::ViewTree};
    // The two controls with their usual padding, or tighter ones where they would run under the
    // button at the right: a window near its minimum width in a language of long words.
    double pad = 12, gap = 14;
    {
        double labels_w = 0;
        for (const char* l : modes) labels_w += measure_text(l, Font::Body);
        for (const char* l : views) labels_w += measure_text(l, Font::Body);
        const char* right = m_scanning ? tr("Cancel scan") : !m_scan_root.empty() ? tr("Rescan") : nullptr;
        const double limit = m_width - 48 - (right ? measure_text(right, Font::Body) + 22 : 0) - 8;
        if (x + labels_w + 5 * 2 * pad + gap > limit) {
            pad = 6;
            gap = 8;
        }
    }
    x = draw_segments(x, modes, mode_acts, 3, static_cast<int>(m_color_mode), pad, gap);
    draw_segments(x, views, view_acts, 2, m_view_mode == ViewMode::Map ? 0 : 1, pad, gap);

    RectF menu = rect(m_width - 42, top, 30, BUTTON_H);
    fill_round_rect(menu, 5, m_palette.control);
    stroke_round_rect(menu, 5, m_palette.control_edge, 1);
    draw_label("\u2699", Font::Body, rect(menu.x + 9, top, 12, BUTTON_H), m_palette.text);
    add_target(menu, Act::AppMenu);

    const char* action_label = nullptr;
    Act action = Act::None;
    if (m_scanning) {
        action_label = tr("Cancel scan");
        action = Act::CancelScan;
    } else if (!m_scan_root.empty() || m_opened_scan) {
        // An opened scan whose folder this machine lacks cannot be rescanned: shown disabled.
        action_label = tr("Rescan");
        action = m_scan_root.empty() ? Act::None : Act::Rescan;
    }
    if (action_label) {
        double bw = measure_text(action_label, Font::Body) + 22;
        r = draw_button(m_width - 48 - bw, top, action_label, false, action != Act::None);
        if (action != Act::None) add_target(r, action);
    }
}

// ---------------------------------------------------------------------------------------------
// Path bar

void App::draw_path_bar() {
    const RectF& bar = m_r_pathbar;
    fill_rect(bar, m_palette.bar);
    draw_hairline(bar.y + bar.h - 1, 0, m_width);
    if (!m_root) return;

    // The crumbs: the scan root's ancestors (a click rescans there), the scan root, the entered
    // folders below it. The entered folders are looked at from the shown one back, and only as
    // far as the bar holds them: a path of any depth costs what is shown.
    std::vector<Crumb> top;
    std::string p = m_root->path();
    while (p.size() > 1 && p.back() == '/') p.pop_back();   // "/home/ann/" names /home/ann
    if (p == "/" || p.empty()) {
        top.push_back(Crumb{"/", Act::Breadcrumb, -1});
    } else {
        top.push_back(Crumb{"/", Act::ScanAncestor, 1});
        std::size_t prev = 0;
        for (std::size_t pos = p.find('/', 1); pos != std::string::npos; pos = p.find('/', pos + 1)) {
            std::string part = p.substr(prev + 1, pos - prev - 1);
            if (!part.empty()) top.push_back(Crumb{su::sanitize_utf8(part), Act::ScanAncestor, (int)pos});
            prev = pos;
        }
        top.push_back(Crumb{su::sanitize_utf8(p.substr(prev + 1)), Act::Breadcrumb, -1});
    }
    const std::size_t count = top.size() + m_view.path.size();
    auto crumb_at = [&](std::size_t i) {
        if (i < top.size()) return top[i];
        const std::size_t k = i - top.size();
        return Crumb{m_view.path[k] ? shown_name(*m_view.path[k]) : std::string(), Act::Breadcrumb, (int)k};
    };

    // Fitting: the leading crumbs fold into "…" until the rest fits; the shown folder stays.
    // The right end is left to the "In file manager" link: 90 pixels, or the link's own width
    // where a translation is wider, so that crumbs never run under it.
    const char* reveal = tr("In file manager");
    const double rw = measure_text(reveal, Font::Caption);
    const double avail = m_width - 24 - std::max(90.0, rw);
    const double more_w = measure_text(ELLIPSIS, Font::Caption);
    // The shown folder's own figures follow its crumb and count into its width when fitting, so
    // the leading crumbs fold first.
    const FileNodePtr shown = current();
    const std::string totals = shown ? folder_totals_text(*shown) : std::string();
    const double totals_w = totals.empty() ? 0 : measure_text(totals, Font::Caption);
    // Labels and widths of crumbs first .. count-1, gathered from the end (so reversed until done).
    std::vector<std::string> labels;
    std::vector<double> widths;
    auto measure = [&](std::size_t i) {
        labels.push_back(truncate_to_width(crumb_at(i).label, Font::Caption, CRUMB_MAX_W));
        widths.push_back(measure_text(labels.back(), Font::Caption));
        ++m_crumbs_measured;
    };
    m_crumbs_measured = 0;
    measure(count - 1);
    if (totals_w > 0) widths.back() += CRUMB_TOTALS_GAP + totals_w;
    // Crumbs first .. count-1 fit after "…" while 12 + their widths and gaps + "…" fit in avail;
    // with every crumb shown there is no "…", which the first crumb may be narrower than.
    std::size_t first = count - 1;
    double rest = widths.back();
    while (first > 0) {
        measure(first - 1);
        const double with = rest + widths.back() + CRUMB_GAP;
        const bool fits = first - 1 == 0 ? 12 + with <= avail : 12 + with + more_w + CRUMB_GAP <= avail;
        if (!fits) {
            const double w1 = widths.back();
            labels.pop_back();
            widths.pop_back();
            // Crumb 1 did not fit after "…"; all of them may still fit where crumb 0 is narrower.
            if (first == 2) {
                measure(0);
                if (12 + rest + w1 + CRUMB_GAP + widths.back() + CRUMB_GAP <= avail) {
                    const std::string l0 = labels.back();
                    const double w0 = widths.back();
                    labels.pop_back();
                    widths.pop_back();
                    labels.push_back(truncate_to_width(crumb_at(1).label, Font::Caption, CRUMB_MAX_W));
                    widths.push_back(w1);
                    labels.push_back(l0);
                    widths.push_back(w0);
                    first = 0;
                } else {
                    labels.pop_back();
                    widths.pop_back();
                }
            }
            break;
        }
        rest = with;
        --first;
    }
    std::reverse(labels.begin(), labels.end());
    std::reverse(widths.begin(), widths.end());
    // The overflow menu: the scan root's ancestors and the scan root, then the entered folders
    // nearest to the shown ones (a bounded number of them, whatever the depth).
    constexpr std::size_t MENU_ENTERED_MAX = 64;
    m_crumbs_hidden.clear();
    for (std::size_t i = 0; i < std::min(first, top.size()); ++i) m_crumbs_hidden.push_back(top[i]);
    if (first > top.size()) {
        const std::size_t hidden = first - top.size();
        for (std::size_t i = top.size() + hidden - std::min(hidden, MENU_ENTERED_MAX); i < first; ++i)
            m_crumbs_hidden.push_back(crumb_at(i));
    }

    const double y = bar.y, h = bar.h;
    double x = 12;
    if (first > 0) {
        draw_label(ELLIPSIS, Font::Caption, rect(x, y, more_w, h), m_palette.accent);
        add_target(rect(x, y, more_w, h), Act::CrumbMore);
        draw_label("\u203A", Font::Caption, rect(x + more_w + 4, y, 10, h), m_palette.secondary);
        x += more_w + CRUMB_GAP;
    }
    for (std::size_t i = first; i < count; ++i) {
        const std::size_t at = i - first;
        double cw = widths[at];
        bool with_totals = i + 1 == count && totals_w > 0;
        if (with_totals && x + cw > avail) {   // too narrow for the figures: the name alone
            cw -= CRUMB_TOTALS_GAP + totals_w;
            with_totals = false;
        }
        if (x + cw > avail) break;
        if (i + 1 == count) {
            // The shown folder: selectable like a tile (its crumb and figures), marked when selected.
            const double lw = measure_text(labels[at], Font::Caption);
            const RectF own = rect(x - 4, y + 3, cw + 8, h - 6);
            if (m_view.selected && shown && m_view.selected->id == shown->id) fill_round_rect(own, 4, m_palette.accent, 0.18);
            draw_label(labels[at], Font::Caption, rect(x, y, lw, h), m_palette.text);
            if (with_totals)
                draw_label(totals, Font::Caption, rect(x + lw + CRUMB_TOTALS_GAP, y, totals_w, h), m_palette.secondary);
            if (shown) add_target(rect(x, y, cw, h), Act::CurrentFolder, 0, shown);
        } else {
            draw_label(labels[at], Font::Caption, rect(x, y, cw, h), m_palette.accent);
            const Crumb c = crumb_at(i);
            add_target(rect(x, y, cw, h), c.act, c.index);
            draw_label("\u203A", Font::Caption, rect(x + cw + 4, y, 10, h), m_palette.secondary);
        }
        x += cw + CRUMB_GAP;
    }

    // In the nested map, the way from the shown folder to the hovered tile follows, faint: where
    // in the levels the pointer is. Its start gives way where the bar is short.
    if (m_view_mode == ViewMode::Map && m_map_depth > 1 && m_view.hovered) {
        const int at = tile_index(*m_view.hovered);
        if (at >= 0 && m_tiles[(std::size_t)at].depth > 0) {
            std::string way;
            for (const FileNodePtr& f : tile_way(at)) way += "› " + f->name + "  ";
            way += "› " + m_view.hovered->name;
            const double room = avail - x;
            if (room > 40) {
                const std::string shown_way = truncate_path_start(way, Font::Caption, room);
                draw_label(shown_way, Font::Caption, rect(x, y, measure_text(shown_way, Font::Caption), h), m_palette.secondary);
            }
        }
    }

    RectF rr = rect(m_width - 12 - rw, y, rw, h);
    // Faint for an opened scan; a click then says why (refuse_for_opened_scan).
    if (m_opened_scan) draw_label(reveal, Font::Caption, rr, m_palette.secondary, 0.6);
    else draw_label(reveal, Font::Caption, rr, m_palette.accent);
    add_target(rr, Act::RevealCurrent);
}

// ---------------------------------------------------------------------------------------------
// Banners

// One counted text per cause, joined by " · ": folders that could not be read, then the folders
// skipped by rule, reason by reason, then the entries the exclude patterns left out.
std::string App::denied_banner_text() const {
    struct Cause {
        SkipReason reason;   // None: the unreadable folders
        const char* key;
    };
    static constexpr Cause CAUSES[] = {
        {SkipReason::None, "%s folder skipped (no access)|%s folders skipped (no access)"},
        {SkipReason::OtherFilesystem, "%s folder skipped (another file system)|%s folders skipped (other file systems)"},
        {SkipReason::Remote, "%s folder skipped (remote or FUSE mount)|%s folders skipped (remote or FUSE mounts)"},
        {SkipReason::System,
         "%s folder skipped (system area or disk image)|%s folders skipped (system areas or disk images)"},
        {SkipReason::Repeated,
         "%s folder skipped (already counted elsewhere)|%s folders skipped (already counted elsewhere)"},
    };
    I18n& i18n = I18n::instance();
    std::string text;
    for (const Cause& c : CAUSES) {
        const std::int32_t n = c.reason == SkipReason::None ? m_denied_folders : m_skipped_by[(int)c.reason];
        if (n <= 0) continue;
        if (!text.empty()) text += " \u00B7 ";
        text += i18n.trn(c.key, n, fmt::count(n).c_str());
    }
    if (m_excluded_entries > 0) {
        if (!text.empty()) text += " \u00B7 ";
        text += i18n.trn("%s entry excluded by pattern|%s entries excluded by pattern", m_excluded_entries,
                         fmt::count(m_excluded_entries).c_str());
    }
    if (running_in_snap() && !hostfs_available()) {
        text += " \u2014 ";
        text += tr("System folders are not visible in this sandbox.");
    }
    return text;
}

std::string App::folder_totals_text(const FileNode& folder) const {
    return fmt::bytes(size_of(folder)) + " \u00B7 " + fmt::files(folder.file_count);
}

std::string App::freed_banner_text() const { return cleanup_banner().text; }

void App::draw_banners() {
    auto close_mark = [&](const RectF& banner, const std::string& hex, Act act) {
        RectF box = rect(m_width - 26, banner.y, 18, banner.h);
        double mw = measure_text("\u2715", Font::Caption);
        draw_label("\u2715", Font::Caption, rect(box.x + (box.w - mw) / 2, box.y, mw, box.h), hex, 0.8);
        add_target(box, act);
    };

    if (m_r_opened.h > 0) draw_opened_banner();

    if (m_r_denied.h > 0) {
        const RectF& b = m_r_denied;
        fill_rect(b, m_palette.warn_bg);
        draw_hairline(b.y + b.h - 1, 0, m_width);
        std::string text = denied_banner_text();
        double box_w = m_width - 60;
        draw_label(truncate_to_width(text, Font::Caption, box_w), Font::Caption, rect(12, b.y, box_w, b.h),
                   m_palette.warn_fg);
        close_mark(b, m_palette.warn_fg, Act::DismissDenied);
    }

    draw_notice_banner();

    if (m_r_freed.h > 0) {
        const CleanupBanner banner = cleanup_banner();
        draw_cleanup_banner(banner);
        close_mark(m_r_freed, banner.failed ? m_palette.danger_fg : m_palette.ok_fg, Act::DismissFreed);
    }
}

// What the last cleanup job, or Undo or Empty Trash after it, did (cleanup_banner), with the
// buttons it offers at the right end, before the close mark.
void App::draw_cleanup_banner(const CleanupBanner& banner) {
    const RectF& b = m_r_freed;
    const std::string& bg = banner.failed ? m_palette.danger_bg : m_palette.ok_bg;
    const std::string& fg = banner.failed ? m_palette.danger_fg : m_palette.ok_fg;
    fill_rect(b, bg);
    draw_hairline(b.y, 0, m_width);
    double right = m_width - 34;
    auto button = [&](const std::string& label, Act act) {
        const double tw = measure_text(label, Font::CaptionBold);
        const RectF r = rect(right - tw - 18, b.y + 4, tw + 18, b.h - 8);
        fill_round_rect(r, 4, fg, 0.10);
        stroke_round_rect(r, 4, fg, 1, 0.55);
        draw_label(label, Font::CaptionBold, rect(r.x + 9, r.y, tw, r.h), fg);
        add_target(r, act);
        right = r.x - 8;
    };
    if (!banner.empty_trash.empty()) button(banner.empty_trash, Act::BannerEmptyTrash);
    if (banner.undo) button(tr("Undo"), Act::BannerUndo);
    const double box_w = std::max(0.0, right - 16);
    draw_label(truncate_to_width(banner.text, Font::Caption, box_w), Font::Caption, rect(12, b.y, box_w, b.h), fg);
}

// The banner of an opened scan: where it comes from, and why its files are not acted on here.
void App::draw_opened_banner() {
    const RectF& b = m_r_opened;
    fill_rect(b, m_palette.bar);
    draw_hairline(b.y + b.h - 1, 0, m_width);
    const std::string text = opened_banner_text() + "  ·  " + tr("Marking, deleting, packing and the file manager are off.");
    const double box_w = m_width - 24;
    draw_label(truncate_to_width(text, Font::Caption, box_w), Font::Caption, rect(12, b.y, box_w, b.h), m_palette.text);
}

// ---------------------------------------------------------------------------------------------
// Search bar

// Empty while the query is empty: the bar then shows only the placeholder.
std::string App::search_count_text() const {
    if (m_search_query.empty()) return {};
    I18n& i18n = I18n::instance();
    // Groups within reach are still being read: what is found so far, and that more may come.
    if (m_search_groups_pending > 0) {
        const auto n = (std::int64_t)m_search_groups_pending;
        const std::string reading = i18n.trn("reading %s “Small files” group…|reading %s “Small files” groups…", n,
                                             fmt::count(n).c_str());
        const auto hits = (std::int64_t)m_search_hits.size();
        return (hits == 0 ? std::string(tr("No matches yet")) : i18n.trn("%s match|%s matches", hits, fmt::count(hits).c_str())) +
               " · " + reading;
    }
    if (!m_search_complete) {
        // The work bound or the hit cap ended the search: what was found is a lower bound.
        if (m_search_hits.empty())
            return i18n.trf("No matches in the first %s items", fmt::count((std::int64_t)m_search_visited).c_str());
        const std::size_t n = std::min(m_search_hits.size(), SEARCH_MAX_HITS);
        // "N+" stands for more than N: the noun takes the form of a number above N.
        return i18n.trn("%s match|%s matches", (std::int64_t)n + 1, (fmt::count((std::int64_t)n) + "+").c_str());
    }
    if (m_search_hits.empty()) return tr("No matches");
    const auto n = (std::int64_t)m_search_hits.size();
    return I18n::instance().trn("%s match|%s matches", n, fmt::count(n).c_str());
}

void App::draw_search_bar() {
    const RectF& bar = m_r_search;
    fill_rect(bar, m_palette.bar);
    draw_hairline(bar.y + bar.h - 1, 0, m_width);

    const char* heading = tr("Search");
    double hw = measure_text(heading, Font::CaptionBold);
    draw_label(heading, Font::CaptionBold, rect(12, bar.y, hw, bar.h), m_palette.secondary);

    const double fx = 12 + hw + 10;
    const double fw = std::min(0.4 * m_width, 360.0);
    const double fy = bar.y + 4, fh = bar.h - 8;
    RectF field = rect(fx, fy, fw, fh);
    fill_round_rect(field, 4, m_palette.control);
    stroke_round_rect(field, 4, m_palette.accent, 1);
    add_target(field, Act::SearchField);

    // The close mark sits at the right whatever else the bar shows.
    RectF close_box = rect(m_width - 26, bar.y, 18, bar.h);
    double mw = measure_text("\u2715", Font::Caption);
    draw_label("\u2715", Font::Caption, rect(close_box.x + (close_box.w - mw) / 2, bar.y, mw, bar.h),
               m_palette.secondary);
    add_target(close_box, Act::SearchClose);

    RectF text_box = rect(fx + 8, fy, fw - 16, fh);
    m_search_text_rect = text_box;
    m_search_text_x = text_box.x;
    if (m_search_query.empty()) {
        draw_label(truncate_to_width(tr("Type to search"), Font::Body, fw - 16), Font::Body, text_box,
                   m_palette.secondary);
        return;
    }

    // The query as an entry shows it: scrolled just far enough for the caret to be seen, the
    // selection behind the text, the caret a bar at its place.
    const text_edit::State edit = search_edit_state();
    PangoLayout* layout = layout_for(m_search_query, Font::Body);
    auto x_of = [&](std::size_t offset) {
        PangoRectangle pos;
        pango_layout_index_to_pos(layout, (int)offset, &pos);
        return (double)pos.x / PANGO_SCALE;
    };
    const double caret_at = x_of(edit.caret);
    const double sel_from = x_of(edit.selection_start()), sel_to = x_of(edit.selection_end());
    g_object_unref(layout);
    const double room = text_box.w - 3;
    const double scroll = std::max(0.0, caret_at - room);
    m_search_text_x = text_box.x - scroll;
    cairo_save(m_cr);
    cairo_rectangle(m_cr, text_box.x - 2, text_box.y, text_box.w + 4, text_box.h);
    cairo_clip(m_cr);
    if (edit.has_selection())
        fill_rect(rect(m_search_text_x + sel_from, fy + 3, sel_to - sel_from, fh - 6), m_palette.accent, 0.3);
    draw_label(m_search_query, Font::Body, rect(m_search_text_x, fy, measure_text(m_search_query, Font::Body), fh),
               m_palette.text);
    fill_rect(rect(m_search_text_x + caret_at, fy + 4, 1.5, fh - 8), m_palette.text, 0.7);
    cairo_restore(m_cr);

    double cx = fx + fw + 12;
    const std::string& color = m_search_hits.empty() ? m_palette.danger_fg : m_palette.secondary;
    double cw = draw_label(search_count_text(), Font::Caption, rect(cx, bar.y, 0, bar.h), color);

    if (m_search_hits.size() >= 2) {
        const char* next = tr("Next");
        double bw = measure_text(next, Font::Caption) + 18;
        RectF nb = rect(cx + cw + 12, fy, bw, fh);
        fill_round_rect(nb, 4, m_palette.control);
        stroke_round_rect(nb, 4, m_palette.control_edge, 1);
        draw_label(next, Font::Caption, rect(nb.x + 9, fy, bw - 18, fh), m_palette.text);
        add_target(nb, Act::SearchNext);
    }
}
