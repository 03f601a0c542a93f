/*
 * Decides whether a bar's stored picture can be reused by comparing recorded paint calls byte for
 * byte. PaintLog gathers the bytes, and find returns a slot's surface only if bytes, rectangle and
 * surface type all match. After a miss the order is canvas_for, painting, then keep: canvas_for
 * marks the slot invalid and only keep makes it valid again. The slots own their surfaces, so
 * returned pointers are borrowed.
 */
#include "band_cache.h"

#include <cmath>
#include <cstring>

namespace {

bool whole(double v) { return v == std::floor(v); }

}  // namespace

// The record has a fixed length: one code byte, ten doubles and one operator byte, 82 bytes with
// 8-byte doubles. The arguments follow through number and text.
void PaintLog::call(char code, cairo_t* cr) {
    ++m_calls;
    m_bytes.push_back(code);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) number(v);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    for (double v : {x0, y0, x1, y1}) number(v);
    m_bytes.push_back((char)cairo_get_operator(cr));
}

// Raw bytes make the comparison exact, with no rounding; 0.0 and -0.0 differ, which merely costs a
// repaint.
void PaintLog::number(double v) {
    char raw[sizeof v];
    std::memcpy(raw, &v, sizeof v);
    m_bytes.append(raw, sizeof raw);
}

void PaintLog::text(std::string_view s) {
    // The length keeps neighbouring strings apart: "ab" then "c" would otherwise log the same
    // bytes as "a" then "bc".
    number((double)s.size());
    m_bytes.append(s.data(), s.size());
}

void PaintLog::first_covers(const RectF& r, double alpha, cairo_t* cr) {
    if (m_calls != 1) return;   // called after call() of the first call only
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The rectangle is compared with the band untransformed, which holds only under the identity
    // matrix.
    const bool identity = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const bool unclipped = x0 <= m_band.x && y0 <= m_band.y && x1 >= m_band.x + m_band.w && y1 >= m_band.y + m_band.h;
    m_covered = identity && unclipped && alpha >= 1 && cairo_get_operator(cr) == CAIRO_OPERATOR_OVER &&
                r.x <= m_band.x && r.y <= m_band.y && r.x + r.w >= m_band.x + m_band.w &&
                r.y + r.h >= m_band.y + m_band.h;
}

cairo_t* BandCache::begin_dry_run() {
    if (!m_dry) m_dry = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    return cairo_create(m_dry);
}

bool BandCache::dry_run_drew() {
    if (!m_dry) return false;
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(m_dry, &x, &y, &w, &h);
    // An empty recording is kept for the next dry run. One with ink must go, since its extents
    // would still report the old drawing.
    if (w <= 0 && h <= 0) return false;
    cairo_surface_destroy(m_dry);   // a fresh one next time
    m_dry = nullptr;
    return true;
}

bool BandCache::usable(cairo_t* cr) {
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !whole(m.x0) || !whole(m.y0)) return false;
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(cairo_get_target(cr), &ox, &oy);
    return sx == 1 && sy == 1 && whole(ox) && whole(oy);
}

cairo_surface_t* BandCache::find(int slot, const RectF& rect, const std::string& log, cairo_surface_t* target) const {
    if (slot < 0 || slot >= SLOTS) return nullptr;
    const Slot& s = m_slots[slot];
    if (!s.valid || !s.surface || s.target_type != cairo_surface_get_type(target)) return nullptr;
    if (s.rect.x != rect.x || s.rect.y != rect.y || s.rect.w != rect.w || s.rect.h != rect.h) return nullptr;
    return s.log == log ? s.surface : nullptr;
}

cairo_surface_t* BandCache::canvas_for(int slot, const RectF& rect, cairo_surface_t* target) {
    if (slot < 0 || slot >= SLOTS) return nullptr;
    Slot& s = m_slots[slot];
    // Invalid until keep, so a painting abandoned halfway is never found.
    s.valid = false;
    const int w = (int)rect.w, h = (int)rect.h;
    const cairo_surface_type_t type = cairo_surface_get_type(target);
    // Position doesn't matter here: a bar that only moved reuses its surface, which still holds
    // the earlier pixels.
    if (s.surface && (s.rect.w != rect.w || s.rect.h != rect.h || s.target_type != type)) {
        cairo_surface_destroy(s.surface);
        s.surface = nullptr;
    }
    if (!s.surface) {
        s.surface = cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR_ALPHA, w, h);
        // Cairo reports failure through an error surface rather than null, hence the status check.
        if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s.surface);
            s.surface = nullptr;
            return nullptr;
        }
    }
    s.rect = rect;
    s.target_type = type;
    return s.surface;
}

void BandCache::keep(int slot, const std::string& log) {
    if (slot < 0 || slot >= SLOTS || !m_slots[slot].surface) return;
    m_slots[slot].log = log;
    m_slots[slot].valid = true;
}

void BandCache::forget(int slot) {
    if (slot >= 0 && slot < SLOTS) m_slots[slot].valid = false;
}

void BandCache::clear() {
    for (Slot& s : m_slots) {
        if (s.surface) cairo_surface_destroy(s.surface);
        // Resetting the slot lets clear run again, as the destructor does, without a second
        // destroy.
        s = Slot{};
    }
    if (m_dry) cairo_surface_destroy(m_dry);
    m_dry = nullptr;
}
