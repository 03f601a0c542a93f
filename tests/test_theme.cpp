// Colour arithmetic: hexadecimal strings, mixing, HSB conversion and the two palettes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "theme.h"

namespace {

// Runs tables of inputs through the colour functions of theme.h and compares the results with
// values worked out by hand. Parsing and formatting are pinned first, because the later checks
// build on them: the palette strings must survive a round trip through both, and the contrast
// checks parse palette strings and mix them before measuring. Channels are doubles from 0 to 1, so
// comparisons allow this small error unless a caller passes a tolerance of its own. The tests
// share no mutable state and can run in any order.
constexpr double TOL = 1e-9;

void expect_rgb(const Rgb& got, const Rgb& want, const std::string& what, double tol = TOL) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}

TEST(Theme, HexToRgbParsesBothFormsAndCases) {
    struct Case {
        std::string in;
        int r, g, b;
    } cases[] = {
        {"#3578F7", 0x35, 0x78, 0xF7},
        {"3578f7", 0x35, 0x78, 0xF7},
        {"#3578f7", 0x35, 0x78, 0xF7},
        {"#000000", 0, 0, 0},
        {"FFFFFF", 255, 255, 255},
        {"#aBcDeF", 0xAB, 0xCD, 0xEF},
    };
    for (const auto& c : cases) {
        // Starts from 9, which no parsed channel can equal, so a parser that returns true but
        // skips a channel is caught.
        Rgb out{9, 9, 9};
        ASSERT_TRUE(hex_to_rgb(c.in, out)) << c.in;
        expect_rgb(out, Rgb{c.r / 255.0, c.g / 255.0, c.b / 255.0}, c.in);
    }
}

TEST(Theme, HexToRgbFailuresLeaveTheOutputAlone) {
    // Several entries have an acceptable length and fail on content alone. "#-12345" and "#+12345"
    // would pass a number parser that takes a sign. The entry with an explicit length of 7 keeps
    // the bytes after its NUL, and the last one is six bytes long but holds only three characters.
    const std::string bad[] = {"",        "#",        "#3578F",   "#3578F7A", "#35G8F7", "##3578F7",
                               " 3578F7", "3578F7 ",  "0x3578",   "#-12345",  "#+12345", std::string("#35\0" "8F7", 7),
                               "#3578F7\n", "\xC3\xA9\xC3\xA9\xC3\xA9"};
    for (const auto& s : bad) {
        Rgb out{0.1, 0.2, 0.3};
        EXPECT_FALSE(hex_to_rgb(s, out)) << s;
        // A tolerance of 0 demands the exact starting values, so even a partly written result
        // fails.
        expect_rgb(out, Rgb{0.1, 0.2, 0.3}, s, 0.0);
    }
}

// A channel is clamped to 0..1, multiplied by 255 and rounded to the nearest integer. 0.5 gives
// 127.5, which goes up to 128 (80), while 0.998 gives 254.49, which goes down to 254 (FE).
TEST(Theme, RgbToHexRoundsAndClamps) {
    struct Case {
        Rgb in;
        const char* want;
    } cases[] = {
        {{1.2, -0.1, 0.5}, "#FF0080"},
        {{0, 0, 0}, "#000000"},
        {{1, 1, 1}, "#FFFFFF"},
        {{0.5, 0.5, 0.5}, "#808080"},
        {{0x35 / 255.0, 0x78 / 255.0, 0xF7 / 255.0}, "#3578F7"},
        {{0.001, 0.998, 1e9}, "#00FEFF"},
        {{-1e300, 2.0 / 255.0, 254.4 / 255.0}, "#0002FE"},
        // A NaN channel has no value to show; it is written as 0 rather than left undefined.
        {{std::numeric_limits<double>::quiet_NaN(), 1, 0}, "#00FF00"},
    };
    for (const auto& c : cases) EXPECT_EQ(rgb_to_hex(c.in), c.want);
}

TEST(Theme, MixBlendsEachChannel) {
    expect_rgb(mix(Rgb{1, 0, 0}, Rgb{0, 0, 1}, 0.25), Rgb{0.25, 0, 0.75}, "quarter red");
    expect_rgb(mix(Rgb{0.2, 0.4, 0.6}, Rgb{1, 1, 1}, 1.0), Rgb{0.2, 0.4, 0.6}, "alpha 1 is fg");
    expect_rgb(mix(Rgb{0.2, 0.4, 0.6}, Rgb{1, 1, 1}, 0.0), Rgb{1, 1, 1}, "alpha 0 is bg");
}

// If either string does not parse, the foreground comes back exactly as given, even when it is the
// bad one. In the last row red is 196 * 0.12 + 255 * 0.88 = 247.92, rounded to 248 (F8).
TEST(Theme, MixHex) {
    struct Case {
        const char* fg;
        const char* bg;
        double alpha;
        const char* want;
    } cases[] = {
        {"#FFFFFF", "#000000", 0.5, "#808080"},
        {"oops", "#000000", 0.5, "oops"},
        {"#FFFFFF", "bad", 0.5, "#FFFFFF"},
        {"", "#000000", 0.5, ""},
        {"ffffff", "000000", 1.0, "#FFFFFF"},   // written back in the program's own form
        {"#3578F7", "#ECECEC", 0.0, "#ECECEC"},
        {"#C4342A", "#FFFFFF", 0.12, "#F8E7E5"},
    };
    for (const auto& c : cases) EXPECT_EQ(mix_hex(c.fg, c.bg, c.alpha), c.want) << c.fg << " over " << c.bg;
}

// Hue times six selects the sector and its fraction the position inside it. For hue 0.75 that is
// 4.5: sector 4, halfway, so blue is v = 0.8, green v * (1 - s) = 0.4 and red halfway between them
// at 0.6. For -1e-20, adding 1 rounds to exactly 1.0 in a double, so the sector must not run past
// the last one.
TEST(Theme, HsbSectorsWrapAndClamp) {
    struct Case {
        double h, s, v;
        Rgb want;
    } cases[] = {
        {0.0, 1, 1, {1, 0, 0}},
        {1.0 / 6, 1, 1, {1, 1, 0}},
        {1.0 / 3, 1, 1, {0, 1, 0}},
        {0.5, 1, 1, {0, 1, 1}},
        {2.0 / 3, 1, 1, {0, 0, 1}},
        {5.0 / 6, 1, 1, {1, 0, 1}},
        {1.0, 1, 1, {1, 0, 0}},
        {0.25, 1, 1, {0.5, 1, 0}},
        {0.75, 0.5, 0.8, {0.6, 0.4, 0.8}},
        {0.9, 1, 0.5, {0.5, 0, 0.3}},
        {-1e-20, 1, 1, {1, 0, 0}},      // wraps to just below 1: still red
        {0.3, 0, 0.4, {0.4, 0.4, 0.4}},   // no saturation: grey of level v
        {0.77, 0, 0.4, {0.4, 0.4, 0.4}},
        {0.0, 2, 1, {1, 0, 0}},          // saturation clamped to 1
        {0.0, -1, 0.5, {0.5, 0.5, 0.5}},
        {0.5, 1, -3, {0, 0, 0}},         // brightness clamped
        {0.5, 1, 7, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        expect_rgb(hsb(c.h, c.s, c.v), c.want,
                   "hsb(" + std::to_string(c.h) + ", " + std::to_string(c.s) + ", " + std::to_string(c.v) + ")", 1e-12);
    }
    // The hue wraps by its floor.
    const double wraps[][2] = {{-0.02, 0.98}, {1.3, 0.3}, {-2.75, 0.25}, {7.5, 0.5}};
    // Subtracting the floor takes -2.75 to -2.75 + 3 = 0.25, where truncation would leave -0.75.
    // The subtraction can round, hence a looser tolerance than in the table.
    for (const auto& w : wraps) {
        expect_rgb(hsb(w[0], 0.7, 0.9), hsb(w[1], 0.7, 0.9), "wrap " + std::to_string(w[0]), 1e-9);
    }
    // Non-finite hues read as 0 (red) rather than an undefined sector.
    expect_rgb(hsb(std::numeric_limits<double>::quiet_NaN(), 1, 1), Rgb{1, 0, 0}, "NaN hue");
    // Infinity minus its floor is NaN, so wrapping alone cannot bring this hue into range.
    expect_rgb(hsb(std::numeric_limits<double>::infinity(), 1, 1), Rgb{1, 0, 0}, "infinite hue");
}

TEST(Theme, Palettes) {
    struct Case {
        const char* field;
        // A pointer to member lets one row read the same field from both palettes.
        std::string Palette::*member;
        const char* light;
        const char* dark;
    } cases[] = {
        {"window", &Palette::window, "#ECECEC", "#1C1C1E"},
        {"bar", &Palette::bar, "#FFFFFF", "#2C2C2E"},
        {"divider", &Palette::divider, "#E6E6E6", "#3A3A3C"},
        {"text", &Palette::text, "#1E1E1E", "#E5E5E7"},
        {"secondary", &Palette::secondary, "#808080", "#98989D"},
        {"accent", &Palette::accent, "#3578F7", "#0A84FF"},
        {"control", &Palette::control, "#FFFFFF", "#3A3A3C"},
        {"control_edge", &Palette::control_edge, "#C8C8C8", "#4E4E50"},
        {"track", &Palette::track, "#ECECEC", "#3A3A3C"},
        {"meter_track", &Palette::meter_track, "#BEBEC3", "#48484A"},
        {"warn_bg", &Palette::warn_bg, "#FDF0DF", "#3A3324"},
        {"warn_fg", &Palette::warn_fg, "#B26A00", "#F0A030"},
        {"danger_bg", &Palette::danger_bg, "#FDECEB", "#3A2725"},
        {"danger_fg", &Palette::danger_fg, "#C4342A", "#FF6B60"},
        {"ok_bg", &Palette::ok_bg, "#E4F6E8", "#233529"},
        {"ok_fg", &Palette::ok_fg, "#1E8E3E", "#4CD964"},
    };
    const Palette light = Palette::light();
    const Palette dark = Palette::dark_();
    EXPECT_FALSE(light.dark);
    EXPECT_TRUE(dark.dark);
    for (const auto& c : cases) {
        EXPECT_EQ(light.*c.member, c.light) << c.field;
        EXPECT_EQ(dark.*c.member, c.dark) << c.field;
        // Every palette colour parses and is written back unchanged.
        for (const std::string* s : {&(light.*c.member), &(dark.*c.member)}) {
            Rgb rgb;
            ASSERT_TRUE(hex_to_rgb(*s, rgb)) << c.field;
            // Equality here also requires palette strings to be in the form rgb_to_hex writes: a
            // leading # and upper-case digits.
            EXPECT_EQ(rgb_to_hex(rgb), *s) << c.field;
        }
    }
}

// WCAG 2 relative luminance and contrast ratio of two colours.
double luminance(const Rgb& c) {
    // Undoes the sRGB encoding, since luminance weights apply to linear light: a straight line
    // near black, a power curve above it.
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker makes the argument order irrelevant and the ratio at least 1. The 0.05
    // keeps black from dividing by zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb rgb_of(const std::string& hex) {
    Rgb c;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
    EXPECT_TRUE(hex_to_rgb(hex, c)) << hex;
    return c;
}

// The empty part of the share and volume bars shows on everything it is painted on in both
// palettes: the window and the bars, and each row highlight of the Tree view (search hit,
// selection, delete-list mark, hover, as painted there); the accent fill stands out against it.
TEST(Theme, MeterTrackShowsOnEveryBackground) {
    for (const Palette& p : {Palette::light(), Palette::dark_()}) {
        SCOPED_TRACE(p.dark ? "dark" : "light");
        const Rgb track = rgb_of(p.meter_track);
        const Rgb window = rgb_of(p.window);
        // For the light palette the luminances are about 0.517 and 0.839, so the ratio is 0.889 /
        // 0.567, about 1.57.
        EXPECT_GE(contrast(track, window), 1.4);
        EXPECT_GE(contrast(track, rgb_of(p.bar)), 1.4);
        const struct {
            const char* what;
            // Refers to the palette's own string, which outlives this array within the loop pass.
            const std::string& hex;
            double alpha;
        } highlights[] = {
            {"search hit", p.accent, 0.2},
            {"selection", p.accent, 0.18},
            {"delete list", p.danger_fg, 0.12},
            {"hover", p.text, 0.05},
        };
        for (const auto& h : highlights) {
            // The highlight is translucent, so it is blended over the window first; the track is
            // compared with the colour that results.
            EXPECT_GE(contrast(track, mix(rgb_of(h.hex), window, h.alpha)), 1.2) << h.what;
        }
        EXPECT_GE(contrast(mix(rgb_of(p.accent), track, 0.85), track), 1.9);
    }
}

}  // namespace
