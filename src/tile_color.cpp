#include "tile_color.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tile_color {
namespace {

// Stable per-name value in [0, 1): 64-bit FNV-1a of the name bytes, modulo 10000.
double hash01(const std::string& name) {
    std::uint64_t h = 14695981039346656037ULL;
    for (char ch : name) {
        h ^= static_cast<unsigned char>(ch);
        h *= 1099511628211ULL;
    }
    return static_cast<double>(h % 10000) / 10000.0;
}

// log10(731): two years of days, plus one so that "modified now" maps to 0.
constexpr double LOG10_731 = 2.8639173769578603;

double heat_hue(std::int64_t modified, std::int64_t now) {
    if (modified >= now) return 0.02;
    // In doubles: the difference of two arbitrary 64-bit times can overflow an integer.
    const double days = (static_cast<double>(now) - static_cast<double>(modified)) / SECONDS_PER_DAY;
    const double x = std::log10(days + 1.0) / LOG10_731;
    return x < 1.0 ? 0.66 - (1.0 - x) * 0.64 : 0.66;
}

}  // namespace

Rgb color(const FileNode& node, ColorMode mode, std::int64_t now, double prominence) {
    // NaN prominence (a zero reference divided by zero upstream) reads as "not prominent".
    const double p = prominence >= 0.0 ? std::min(prominence, 1.0) : 0.0;
    const double k = std::pow(p, 0.45);
    const double brightness = 0.97 - 0.5 * k;
    const double sat = 0.45 + 0.5 * k;
    // The painters colour Growth tiles from the comparison; without one a tile is grey.
    if (mode == ColorMode::Growth) return hsb(0.0, 0.0, brightness);
    if (mode == ColorMode::Heat) {
        return hsb(heat_hue(node.modified, now), std::min(1.0, sat * 0.45 + 0.55), brightness);
    }
    const double j = hash01(node.name);
    const double hue = category::base_hue(node.category) + (j - 0.5) * 0.04;
    const double saturation = std::min(1.0, sat * category::base_saturation(node.category) / 0.62);
    return hsb(hue, saturation, brightness);
}

Rgb swatch(FileCategory c) {
    return hsb(category::base_hue(c), std::min(1.0, category::base_saturation(c) / 0.62 * 0.85), 0.82);
}

Rgb heat_stop(int index) {
    static constexpr double HUES[5] = {0.66, 0.5, 0.33, 0.16, 0.02};
    return hsb(HUES[std::clamp(index, 0, 4)], 0.72, 0.92);
}

const char* mode_label_key(ColorMode mode) {
    switch (mode) {
    case ColorMode::Heat: return "Age";
    case ColorMode::Growth: return "Growth";
    case ColorMode::Category: break;
    }
    return "Type";
}

Rgb growth(double t, const Rgb& neutral) {
    // The ends are those of the heat scale (red for new, blue for old), slightly deeper so that
    // the strongest tiles stand out of a neutral map.
    static const Rgb WARM = hsb(0.02, 0.85, 0.90);
    static const Rgb COOL = hsb(0.60, 0.75, 0.85);
    if (!(t == t)) t = 0.0;   // NaN
    t = std::clamp(t, -1.0, 1.0);
    if (t == 0.0) return neutral;
    // A square root: small changes beside one large one still show.
    const double k = std::sqrt(std::fabs(t));
    return mix(t > 0 ? WARM : COOL, neutral, k);
}

Rgb growth_bytes(std::int64_t delta, const Rgb& neutral) {
    static const Rgb WARM = hsb(0.02, 0.85, 0.90);
    static const Rgb COOL = hsb(0.60, 0.75, 0.85);
    const double size = std::fabs((double)delta);
    if (size < (double)GROWTH_SCALE_MIN) return neutral;
    const double span = std::log2((double)GROWTH_SCALE_MAX) - std::log2((double)GROWTH_SCALE_MIN);
    const double t = std::clamp((std::log2(size) - std::log2((double)GROWTH_SCALE_MIN)) / span, 0.0, 1.0);
    // The faintest tint still tells a change from none.
    return mix(delta > 0 ? WARM : COOL, neutral, 0.18 + 0.82 * t);
}

Rgb growth_stop(int index, const Rgb& neutral) {
    static constexpr double STOPS[5] = {-1.0, -0.25, 0.0, 0.25, 1.0};
    return growth(STOPS[std::clamp(index, 0, 4)], neutral);
}

}  // namespace tile_color
