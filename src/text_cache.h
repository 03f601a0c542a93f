#pragma once
// Text that painters set again in every frame, kept between frames: shaped Pango layouts keyed
// by font and text, and shortened texts keyed by the rule, the font, the width in whole pixels
// and the text. Shaping is most of what a frame's text costs; a frame that shows what the last
// one showed shapes nothing.
//
// Both tables are bounded (least recently used entries go first) and emptied as a whole when
// anything that decides how a text is set changes: the Pango context (the first frame's replaces
// the one measurements use before it), the context's serial (Pango bumps it when the font map
// changes — fonts installed or removed, a new fontconfig configuration — and when its font
// options, language or direction change), the language, the font families or the direction of
// the interface. A theme change keeps it: a palette changes colours only, never how a text is
// set. Main thread only, like painting.
#include <cairo.h>
#include <pango/pango.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The glyphs of a layout as PangoCairo shows them, each run with its cairo font and positions
// relative to the point the layout is shown at, so that showing it again needs neither the
// layout's iterator nor the renderer. Only plain layouts have them: no attributes, no glyph Pango
// draws as a box, no offsets or vertical runs; the others are shown by PangoCairo itself.
class GlyphRuns {
public:
    explicit GlyphRuns(PangoLayout* layout);
    ~GlyphRuns();
    GlyphRuns(const GlyphRuns&) = delete;
    GlyphRuns& operator=(const GlyphRuns&) = delete;
    bool plain() const { return m_plain; }
    // Shows the glyphs at the current point of `cr` as pango_cairo_show_layout does, pixel for
    // pixel: the same positions, computed in the same order, and the same fonts.
    void show(cairo_t* cr) const;

private:
    struct Glyph {
        unsigned long index;
        int dx;        // Pango units from the run's origin
        int dy;
        bool shifted;  // dy applies
    };
    struct Run {
        cairo_scaled_font_t* font;   // one reference
        int x, y;                    // Pango units: the run's origin from the shown point
        std::vector<Glyph> glyphs;
    };
    std::vector<Run> m_runs;
    bool m_plain = false;
};

class TextCache {
public:
    // A layout with its pixel size; the cache holds the one reference. `runs` is made on the
    // first show.
    struct Shaped {
        PangoLayout* layout = nullptr;
        int width = 0;
        int height = 0;
        mutable std::shared_ptr<GlyphRuns> runs;
    };

    static constexpr std::size_t LAYOUT_BOUND = 1024;   // a frame of the table sets about 200 texts
    static constexpr std::size_t TEXT_BOUND = 1024;
    static constexpr std::size_t MAX_LAYOUT_BYTES = 512;   // longer texts are set for each use
    static constexpr std::size_t MAX_KEY_BYTES = 4096;     // longest text a shortened one is kept for

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empties both tables when any of these differs from the previous call's.
    void validate(PangoContext* context, const std::string& language, const char* ui_family,
                  const char* mono_family, bool rtl);

    // The layout of `text` in `font`, or null. Valid until the entry is evicted: at the earliest
    // by the second insertion after this look-up.
    const Shaped* find_layout(int font, std::string_view text);
    // Keeps `layout` (taking over the caller's reference) and returns its entry.
    const Shaped& add_layout(int font, std::string_view text, PangoLayout* layout);

    // A shortened text by rule (`kind`), font and width in whole pixels, or null.
    const std::string* find_text(int kind, int font, int width, std::string_view text);
    void add_text(int kind, int font, int width, std::string_view text, std::string shortened);

    void clear();
    // Counts the times the cache was emptied: a picture of text painted in another generation
    // may show other glyphs.
    std::uint64_t generation() const { return m_generation; }
    std::size_t layouts() const { return m_layouts.size(); }
    std::size_t texts() const { return m_texts.size(); }

private:
    template <class V>
    class Lru {
    public:
        explicit Lru(std::size_t bound) : m_bound(bound) {}
        V* find(std::uint64_t tag, std::string_view text);
        V& add(std::uint64_t tag, std::string_view text, V value);
        void clear() {
            m_index.clear();
            m_entries.clear();
        }
        std::size_t size() const { return m_entries.size(); }

    private:
        struct Entry {
            std::uint64_t tag;
            std::string text;
            V value;
        };
        struct Key {
            std::uint64_t tag;
            std::string_view text;   // views the entry's own text
            bool operator==(const Key& o) const { return tag == o.tag && text == o.text; }
        };
        struct Hash {
            std::size_t operator()(const Key& k) const {
                return std::hash<std::string_view>{}(k.text) ^ (std::size_t)(k.tag * 0x9E3779B97F4A7C15ull);
            }
        };
        std::size_t m_bound;
        std::list<Entry> m_entries;   // most recently used first
        std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> m_index;
    };

    struct Held {   // owns one reference to its layout
        Shaped shaped;
        Held() = default;
        explicit Held(const Shaped& s) : shaped(s) {}
        Held(Held&& o) noexcept : shaped(o.shaped) { o.shaped.layout = nullptr; }
        Held& operator=(Held&& o) noexcept;
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();
    };

    Lru<Held> m_layouts{LAYOUT_BOUND};
    Lru<std::string> m_texts{TEXT_BOUND};

    std::uint64_t m_generation = 0;
    PangoContext* m_context = nullptr;
    guint m_serial = 0;
    std::string m_language;
    std::string m_ui_family;
    std::string m_mono_family;
    bool m_rtl = false;
};
