#pragma once
// Pictures of the frame's bars (toolbar, path bar, bottom bars, the table's heading) kept between
// frames. A bar is painted again only when what its painter draws changes, and that is decided by
// running the painter "dry" first: the drawing primitives then write each call they receive, with
// all its arguments and the cairo state it would paint under, into a PaintLog instead of painting.
// The log of this frame equal to the log the kept picture was painted from means the picture is
// what the painter would paint now, pixel for pixel, so it is copied; otherwise the painter runs
// again for real into the picture.
//
// What the log cannot see makes a band uncacheable for the frame, and it is then painted directly
// as before: a painter that draws with cairo itself (found afterwards as ink on the dry run's
// recording surface), a band whose first call does not cover it opaquely (its pixels would depend
// on what lies beneath), a band off whole pixels, or a frame whose target is scaled or not an
// integer translation away from the canvas.
//
// Main thread only, like all painting.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "treemap.h"

// The painting calls of one band in one frame, as bytes.
class PaintLog {
public:
    explicit PaintLog(const RectF& band) : m_band(band) {}
    // Starts a call: its code and the cairo state it would paint under (matrix, clip, operator).
    void call(char code, cairo_t* cr);
    void number(double v);
    void text(std::string_view s);
    // Records that the first call fills the whole band with an opaque colour.
    void first_covers(const RectF& r, double alpha, cairo_t* cr);
    const std::string& bytes() const { return m_bytes; }
    bool covered() const { return m_covered; }

private:
    RectF m_band;
    std::string m_bytes;
    std::size_t m_calls = 0;
    bool m_covered = false;
};

class BandCache {
public:
    static constexpr int SLOTS = 8;

    BandCache() = default;
    ~BandCache() { clear(); }
    BandCache(const BandCache&) = delete;
    BandCache& operator=(const BandCache&) = delete;

    // A context on a recording surface for a dry run (identity matrix, no clip); the caller
    // destroys the context and then asks dry_run_drew whether anything was painted through it.
    cairo_t* begin_dry_run();
    bool dry_run_drew();

    // The kept picture of band `slot` when it was painted from `log` at `rect` for a target like
    // `target`, else null.
    cairo_surface_t* find(int slot, const RectF& rect, const std::string& log, cairo_surface_t* target) const;
    // A picture for band `slot` at `rect`, similar to `target`, to paint into (the caller then
    // calls keep); null when none can be made.
    cairo_surface_t* canvas_for(int slot, const RectF& rect, cairo_surface_t* target);
    void keep(int slot, const std::string& log);
    void forget(int slot);
    void clear();

    // Whether the frame's context is one bands can be copied into: an integer translation of its
    // target, which is not scaled.
    static bool usable(cairo_t* cr);

private:
    struct Slot {
        cairo_surface_t* surface = nullptr;
        RectF rect;
        cairo_surface_type_t target_type = CAIRO_SURFACE_TYPE_IMAGE;
        std::string log;
        bool valid = false;
    };
    Slot m_slots[SLOTS];
    cairo_surface_t* m_dry = nullptr;   // kept while dry runs leave it empty
};
