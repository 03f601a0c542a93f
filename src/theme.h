#pragma once
// Colour arithmetic of the interface and the two named palettes.
#include <string>

struct Rgb {
    double r = 0, g = 0, b = 0;   // each 0..1
};

// Chrome colours as "#RRGGBB" strings, converted when painting.
struct Palette {
    bool dark = false;
    std::string window, bar, divider, text, secondary, accent, control, control_edge, track;
    // The empty part of the share and volume bars: it must show on the window, on the bars and
    // on every row highlight, and the accent fill must stand out against it.
    std::string meter_track;
    std::string warn_bg, warn_fg, danger_bg, danger_fg, ok_bg, ok_fg;
    std::string tile_neutral;   // a tile that has no colour of its own (Growth mode: unchanged)

    static Palette light();
    static Palette dark_();
};

// Parses "#RRGGBB" or "RRGGBB" (either case); on failure returns false and leaves `out` alone.
bool hex_to_rgb(const std::string& hex, Rgb& out);
std::string rgb_to_hex(const Rgb& c);                    // "#RRGGBB", upper-case, clamped
Rgb mix(const Rgb& fg, const Rgb& bg, double alpha);     // fg * alpha + bg * (1 - alpha)
std::string mix_hex(const std::string& fg, const std::string& bg, double alpha);   // fg if either fails
Rgb hsb(double h, double s, double v);                   // hue wraps, s and v clamped
