/*
 * Keeps shaped layouts and shortened texts in two bounded tables, and replays a layout's glyphs
 * straight through cairo. validate has to run before look-ups, because the keys hold neither the
 * context nor the font families; after a miss the caller makes the value and hands it to
 * add_layout or add_text. Both tables are an Lru, a list in order of use with a hash index into
 * it, and Held ties a layout's reference to the life of its entry. GlyphRuns reads a layout once
 * in its constructor, and show is meant for those that report plain().
 */
#include "text_cache.h"

#include <pango/pangocairo.h>

#include <cstring>
#include <utility>

namespace {

// Going through 32 bits stops a negative font from spreading its sign: -1 gives
// 0x00000000FFFFFFFF.
std::uint64_t layout_tag(int font) { return (std::uint64_t)(std::uint32_t)font; }

// Kind takes the top byte, font the next and width the low 32 bits: 1, 2 and 300 give
// 0x010200000000012C. Kind and font must fit in a byte, since 256 would share the tag of 0.
std::uint64_t text_tag(int kind, int font, int width) {
    return ((std::uint64_t)(std::uint8_t)kind << 56) | ((std::uint64_t)(std::uint8_t)font << 48) |
           (std::uint64_t)(std::uint32_t)width;
}

}  // namespace

GlyphRuns::GlyphRuns(PangoLayout* layout) {
    // A context made from a cairo context carries that context's matrix, the identity on screen.
    const PangoMatrix* m = pango_context_get_matrix(pango_layout_get_context(layout));
    const bool identity = !m || (m->xx == 1 && m->yy == 1 && m->xy == 0 && m->yx == 0 && m->x0 == 0 && m->y0 == 0);
    // Returning here leaves m_plain false and no runs. When a later run turns out not to be plain,
    // those already collected stay until the destructor drops their font references.
    if (!identity || pango_layout_get_attributes(layout)) return;
    bool plain = true;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        // As pango_renderer_draw_layout places lines and pango_renderer_draw_layout_line runs.
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(iter);
        // Sums the widths of the runs already passed on this line; logical.x adds the line's own
        // offset, such as that of centred text.
        int x_off = 0;
        for (GSList* l = line->runs; l && plain; l = l->next) {
            const auto* run = static_cast<PangoGlyphItem*>(l->data);
            const PangoItem* item = run->item;
            if (item->analysis.extra_attrs || (item->analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) ||
                run->y_offset != 0 || run->start_x_offset != 0 || run->end_x_offset != 0 ||
                !PANGO_IS_CAIRO_FONT(item->analysis.font)) {
                plain = false;
                break;
            }
            cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->analysis.font));
            if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) {
                plain = false;
                break;
            }
            // The PangoFont owns the scaled font, so a reference of our own keeps it usable after
            // the layout is gone.
            Run r{cairo_scaled_font_reference(font), logical.x + x_off, baseline, {}};
            int x_position = 0;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& gi = run->glyphs->glyphs[i];
                if (gi.glyph != PANGO_GLYPH_EMPTY) {
                    if (gi.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                        // A space without a glyph is skipped; anything else is drawn as a box.
                        if (gi.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) plain = false;
                    } else {
                        r.glyphs.push_back(Glyph{gi.glyph, x_position + gi.geometry.x_offset, gi.geometry.y_offset,
                                                 gi.geometry.y_offset != 0});
                    }
                }
                // Skipped glyphs advance the position too; otherwise the text after an empty glyph
                // or a space would move left.
                x_position += gi.geometry.width;
            }
            m_runs.push_back(std::move(r));
            x_off += pango_glyph_string_get_width(run->glyphs);
        }
    } while (plain && pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    m_plain = plain;
}

GlyphRuns::~GlyphRuns() {
    for (Run& r : m_runs) cairo_scaled_font_destroy(r.font);
}

void GlyphRuns::show(cairo_t* cr) const {
    double x = 0, y = 0;
    // Without a current point cairo reports 0, 0, and the text is placed from there.
    cairo_get_current_point(cr, &x, &y);
    std::vector<cairo_glyph_t> glyphs;
    for (const Run& r : m_runs) {
        // Dividing as double keeps fractions of a pixel: 1536 units are 1.5 pixels.
        const double base_x = x + (double)r.x / PANGO_SCALE;
        const double base_y = y + (double)r.y / PANGO_SCALE;
        glyphs.clear();
        for (const Glyph& g : r.glyphs) {
            const double cx = base_x + (double)g.dx / PANGO_SCALE;
            const double cy = g.shifted ? base_y + (double)g.dy / PANGO_SCALE : base_y;
            glyphs.push_back(cairo_glyph_t{g.index, cx, cy});
        }
        cairo_save(cr);
        cairo_set_scaled_font(cr, r.font);
        cairo_show_glyphs(cr, glyphs.data(), (int)glyphs.size());
        cairo_restore(cr);
    }
    cairo_move_to(cr, x, y);
}

template <class V>
V* TextCache::Lru<V>::find(std::uint64_t tag, std::string_view text) {
    auto it = m_index.find(Key{tag, text});
    if (it == m_index.end()) return nullptr;
    // Moves the list node itself, so the iterator in m_index and the text its key views both stay
    // valid.
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    return &it->second->value;
}

template <class V>
V& TextCache::Lru<V>::add(std::uint64_t tag, std::string_view text, V value) {
    if (V* existing = find(tag, text)) {
        *existing = std::move(value);
        return *existing;
    }
    // Makes room before inserting, so the size never exceeds a bound of at least 1. The index
    // entry goes first, because its key views text that pop_back destroys.
    while (!m_entries.empty() && m_entries.size() >= m_bound) {
        const Entry& last = m_entries.back();
        m_index.erase(Key{last.tag, last.text});
        m_entries.pop_back();
    }
    m_entries.push_front(Entry{tag, std::string(text), std::move(value)});
    // The key must view the copy inside the node, as the caller's text may not outlive the call.
    m_index.emplace(Key{tag, m_entries.front().text}, m_entries.begin());
    return m_entries.front().value;
}

TextCache::Held& TextCache::Held::operator=(Held&& o) noexcept {
    // Assigning to itself would otherwise release the layout it goes on holding. The runs are
    // replaced along with the layout, so old glyphs never stay with a new one.
    if (this != &o) {
        if (shaped.layout) g_object_unref(shaped.layout);
        shaped = o.shaped;
        o.shaped.layout = nullptr;
    }
    return *this;
}

TextCache::Held::~Held() {
    if (shaped.layout) g_object_unref(shaped.layout);
}

TextCache::~TextCache() { clear(); }

void TextCache::validate(PangoContext* context, const std::string& language, const char* ui_family,
                         const char* mono_family, bool rtl) {
    const guint serial = context ? pango_context_get_serial(context) : 0;
    // The family names are compared by content, not by pointer, and must not be null.
    if (context == m_context && serial == m_serial && rtl == m_rtl && language == m_language &&
        m_ui_family == ui_family && m_mono_family == mono_family)
        return;
    clear();
    m_context = context;
    m_serial = serial;
    m_language = language;
    m_ui_family = ui_family;
    m_mono_family = mono_family;
    m_rtl = rtl;
}

const TextCache::Shaped* TextCache::find_layout(int font, std::string_view text) {
    Held* h = m_layouts.find(layout_tag(font), text);
    return h ? &h->shaped : nullptr;
}

const TextCache::Shaped& TextCache::add_layout(int font, std::string_view text, PangoLayout* layout) {
    Shaped s;
    s.layout = layout;
    pango_layout_get_pixel_size(layout, &s.width, &s.height);
    // Shaped releases nothing itself, so copying s is harmless; from here Held owns the reference.
    // Adding a key again releases the layout it held before.
    return m_layouts.add(layout_tag(font), text, Held(s)).shaped;
}

const std::string* TextCache::find_text(int kind, int font, int width, std::string_view text) {
    return m_texts.find(text_tag(kind, font, width), text);
}

void TextCache::add_text(int kind, int font, int width, std::string_view text, std::string shortened) {
    m_texts.add(text_tag(kind, font, width), text, std::move(shortened));
}

// Pointers and references from earlier look-ups and additions dangle after this. The generation
// rises even when both tables were already empty.
void TextCache::clear() {
    ++m_generation;
    m_layouts.clear();
    m_texts.clear();
}
