/*
 * Converts colours between hex strings and channels of 0 to 1, blends them, builds them from hue,
 * saturation and brightness, and fills the two palettes. Blending two strings runs through the
 * parser, the channel blend and the formatter, so rounding to bytes happens once, at the end. The
 * functions share no state and can be called in any order.
 */
#include "theme.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// Channel 0..1 to 0..255 with rounding; out-of-range and NaN channels are clamped first, so the
// conversion to an integer is always defined.
int to_byte(double channel) {
    const double v = channel * 255.0 + 0.5;
    if (!(v >= 0.0)) return 0;   // also catches NaN
    // The added half turns truncation into rounding: 0.5 gives 128.0 and so 128, while 1.0 gives
    // 255.5 and stops here at 255.
    if (v >= 255.0) return 255;
    return static_cast<int>(v);
}

double clamp01(double v) {
    if (!(v >= 0.0)) return 0.0;   // also catches NaN
    return v > 1.0 ? 1.0 : v;
}

}  // namespace

Palette Palette::light() {
    Palette p;
    p.dark = false;
    p.window = "#ECECEC";
    p.bar = "#FFFFFF";
    p.divider = "#E6E6E6";
    p.text = "#1E1E1E";
    p.secondary = "#808080";
    p.accent = "#3578F7";
    p.control = "#FFFFFF";
    p.control_edge = "#C8C8C8";
    p.track = "#ECECEC";
    p.meter_track = "#BEBEC3";
    p.warn_bg = "#FDF0DF";
    p.warn_fg = "#B26A00";
    p.danger_bg = "#FDECEB";
    p.danger_fg = "#C4342A";
    p.ok_bg = "#E4F6E8";
    p.ok_fg = "#1E8E3E";
    p.tile_neutral = "#C9C9CD";
    return p;
}

Palette Palette::dark_() {
    Palette p;
    p.dark = true;
    p.window = "#1C1C1E";
    p.bar = "#2C2C2E";
    p.divider = "#3A3A3C";
    p.text = "#E5E5E7";
    p.secondary = "#98989D";
    p.accent = "#0A84FF";
    p.control = "#3A3A3C";
    p.control_edge = "#4E4E50";
    p.track = "#3A3A3C";
    p.meter_track = "#48484A";
    p.warn_bg = "#3A3324";
    p.warn_fg = "#F0A030";
    p.danger_bg = "#3A2725";
    p.danger_fg = "#FF6B60";
    p.ok_bg = "#233529";
    p.ok_fg = "#4CD964";
    p.tile_neutral = "#5A5A5F";
    return p;
}

bool hex_to_rgb(const std::string& hex, Rgb& out) {
    std::string s = hex;
    if (s.empty()) return false;
    if (s[0] == '#') s.erase(0, 1);
    // Short forms such as "#FFF" and eight-digit forms with alpha end here; six digits also keep
    // the value within 24 bits.
    if (s.size() != 6) return false;
    unsigned value = 0;
    for (char ch : s) {
        // A negative char passed to the cctype functions would be undefined behaviour.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!std::isxdigit(c)) return false;
        const unsigned digit = std::isdigit(c) ? c - '0' : static_cast<unsigned>(std::tolower(c) - 'a' + 10);
        value = value * 16 + digit;
    }
    out.r = static_cast<double>((value >> 16) & 0xFF) / 255.0;
    out.g = static_cast<double>((value >> 8) & 0xFF) / 255.0;
    out.b = static_cast<double>(value & 0xFF) / 255.0;
    return true;
}

std::string rgb_to_hex(const Rgb& c) {
    // Exactly "#", six digits and the terminator; the clamp in to_byte keeps each channel to two
    // digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", to_byte(c.r), to_byte(c.g), to_byte(c.b));
    return buf;
}

Rgb mix(const Rgb& fg, const Rgb& bg, double alpha) {
    // Alpha is not clamped: outside 0..1 the channels can leave their range.
    return Rgb{fg.r * alpha + bg.r * (1 - alpha), fg.g * alpha + bg.g * (1 - alpha),
               fg.b * alpha + bg.b * (1 - alpha)};
}

std::string mix_hex(const std::string& fg, const std::string& bg, double alpha) {
    Rgb a, b;
    // The fallback is the caller's string as given, not normalised to upper case or a leading "#".
    if (!hex_to_rgb(fg, a) || !hex_to_rgb(bg, b)) return fg;
    return rgb_to_hex(mix(a, b, alpha));
}

Rgb hsb(double h, double s, double v) {
    // A non-finite hue has no place on the circle; it is read as red rather than feeding NaN
    // into the sector index.
    if (!std::isfinite(h)) h = 0.0;
    // Keeps the fractional turn, also for negative hues: -0.25 becomes 0.75.
    h -= std::floor(h);
    s = clamp01(s);
    v = clamp01(v);
    const double scaled = h * 6.0;
    const double sector = std::floor(scaled);
    const double f = scaled - sector;
    // The lowest channel, then the falling and the rising one. Hue 0.25 at full s and v gives
    // sector 1, f 0.5, q 0.5, hence (0.5, 1, 0).
    const double p = (1 - s) * v;
    const double q = (1 - s * f) * v;
    const double t = (1 - s * (1 - f)) * v;
    // h is in [0, 1], so the sector is 0..6; 6 (h rounded up to 1) is sector 0 again.
    switch (static_cast<int>(sector) % 6) {
        case 0: return Rgb{v, t, p};
        case 1: return Rgb{q, v, p};
        case 2: return Rgb{p, v, t};
        case 3: return Rgb{p, q, v};
        case 4: return Rgb{t, p, v};
        default: return Rgb{v, p, q};
    }
}
