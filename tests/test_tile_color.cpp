// Tile colours by file type and by age, legend swatches and heat stops. Reference colours were
// computed with an independent HSV conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tile_color.h"

namespace {

// Builds file nodes, asks tile_color for their colours and takes the results apart again into hue,
// saturation and brightness, so that the influence of prominence, name, category and age can be
// checked separately. Complete reference colours then pin how these parts combine. The current
// time is an argument fixed here, in seconds, so ages do not depend on the clock. The legend
// swatches and heat stops take no node and are compared directly.
constexpr std::int64_t DAY = 86400;
constexpr std::int64_t NOW = 1'700'000'000;

void expect_rgb(const Rgb& got, const Rgb& want, const std::string& what, double tol = 1e-9) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}

// The default modification time equals NOW, an age of zero, so tests that are not about age can
// leave it out.
FileNode node(const std::string& name, FileCategory cat, std::int64_t modified = NOW) {
    FileNode n;
    n.name = name;
    n.category = cat;
    n.modified = modified;
    return n;
}

double value_of(const Rgb& c) { return std::max({c.r, c.g, c.b}); }
double saturation_of(const Rgb& c) {
    const double mx = value_of(c);
    // Black has no largest channel to divide by, so its saturation is taken as 0.
    return mx > 0 ? (mx - std::min({c.r, c.g, c.b})) / mx : 0.0;
}
// Hue 0..1 of a colour (for colours whose saturation is not 0).
double hue_of(const Rgb& c) {
    const double mx = value_of(c), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    double h;
    // When two channels tie for the largest, the branches agree: for yellow (1, 1, 0) the red one
    // gives 1 and the green one would give -1 + 2 = 1.
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d, 6.0);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    h /= 6;
    // A reddish colour with more blue than green comes out negative: (1, 0, 0.5) gives -0.5 / 6,
    // which wraps to about 0.917.
    return h < 0 ? h + 1 : h;
}

TEST(TileColor, ProminenceSetsBrightnessAndSaturation) {
    // The rows follow one curve, k = prominence^0.45: brightness is 0.97 - 0.5k and saturation
    // 0.45 + 0.5k. At 0.25, k is about 0.536, giving about 0.702 and 0.718. More prominent tiles
    // are therefore darker and stronger in colour.
    struct Case {
        double prominence;
        double brightness;
        double saturation;   // for a category of base saturation 0.62
    } cases[] = {
        {1.0, 0.47, 0.95},
        {0.0, 0.97, 0.45},
        {7.5, 0.47, 0.95},   // clamped to 1
        {-2.0, 0.97, 0.45},  // clamped to 0
        {std::numeric_limits<double>::quiet_NaN(), 0.97, 0.45},
        {0.25, 0.97 - 0.5 * std::pow(0.25, 0.45), 0.45 + 0.5 * std::pow(0.25, 0.45)},
    };
    for (const auto& c : cases) {
        const Rgb col = tile_color::color(node("report.pdf", FileCategory::Document), ColorMode::Category, NOW,
                                          c.prominence);
        EXPECT_NEAR(value_of(col), c.brightness, 1e-12) << c.prominence;
        EXPECT_NEAR(saturation_of(col), c.saturation, 1e-9) << c.prominence;
    }
    // Heat mode uses the same brightness.
    EXPECT_NEAR(value_of(tile_color::color(node("x", FileCategory::Other), ColorMode::Heat, NOW, 1.0)), 0.47, 1e-12);
    EXPECT_NEAR(value_of(tile_color::color(node("x", FileCategory::Other), ColorMode::Heat, NOW, 0.0)), 0.97, 1e-12);
}

// The name's hash j, from 0 to 1, moves the hue by (j - 0.5) * 0.04. For photo.jpg that is 0.011 *
// 0.04 = 0.00044, taking the Image hue from 0.83 to 0.83044.
TEST(TileColor, CategoryColours) {
    struct Case {
        const char* what;
        FileNode n;
        double prominence;
        Rgb want;
    } cases[] = {
        // The empty name hashes to j = 0.6037: Folder hue 0.58 + 0.1037 * 0.04.
        {"empty-named folder", node("", FileCategory::Folder), 1.0, {0.0235, 0.244567508, 0.47}},
        // j("photo.jpg") = 0.511.
        {"image", node("photo.jpg", FileCategory::Image), 0.25, {0.6933065537308465, 0.1980197314235233, 0.7020566343659267}},
        // Low base saturation scales the tile's saturation down; the hue wraps below 0.
        {"system", node("Downloads", FileCategory::System), 0.0, {0.97, 0.9347983870967742, 0.9361315425806451}},
    };
    for (const auto& c : cases) {
        expect_rgb(tile_color::color(c.n, ColorMode::Category, NOW, c.prominence), c.want, c.what, 1e-8);
    }
    // The per-name shift stays within ±0.02 of the base hue.
    for (const char* name : {"a", "b", "Makefile", "photo.jpg", "", "\xE2\x80\xA6"}) {
        // Full prominence gives a strong saturation, so the hue can be recovered accurately from
        // the channels.
        const double h = hue_of(tile_color::color(node(name, FileCategory::Code), ColorMode::Category, NOW, 1.0));
        EXPECT_NEAR(h, 0.5, 0.02 + 1e-9) << name;
    }
}

TEST(TileColor, SameInputsSameColourAndNamesShiftHue) {
    const FileNode a1 = node("holiday.mov", FileCategory::Video, NOW - 5 * DAY);
    const FileNode a2 = node("holiday.mov", FileCategory::Video, NOW - 900 * DAY);   // mtime ignored by type
    const FileNode b = node("holiday2.mov", FileCategory::Video, NOW - 5 * DAY);
    const Rgb c1 = tile_color::color(a1, ColorMode::Category, NOW, 0.4);
    const Rgb c2 = tile_color::color(a2, ColorMode::Category, NOW, 0.4);
    EXPECT_EQ(c1.r, c2.r);
    EXPECT_EQ(c1.g, c2.g);
    EXPECT_EQ(c1.b, c2.b);
    const Rgb cb = tile_color::color(b, ColorMode::Category, NOW, 0.4);
    // A name changes the hue but not the saturation or brightness, so the largest and smallest
    // levels stay the same and perhaps one channel alone differs. Asking for all three to differ
    // would be too strict.
    EXPECT_FALSE(c1.r == cb.r && c1.g == cb.g && c1.b == cb.b);
    // By age, name and category do not matter.
    const Rgb h1 = tile_color::color(a1, ColorMode::Heat, NOW, 0.4);
    const Rgb hb = tile_color::color(node("other", FileCategory::Folder, NOW - 5 * DAY), ColorMode::Heat, NOW, 0.4);
    expect_rgb(h1, hb, "heat ignores name and category", 0.0);
}

// The hue runs from 0.02 for new files to 0.66 at 730 days, by 0.02 + 0.64 * ln(1 + days) /
// ln(731). Thirty days give 3.434 / 6.594 = 0.521 and a hue of about 0.353. The logarithm spends
// most of the range on recent files; future times count as age 0.
TEST(TileColor, HeatHueByAge) {
    struct Case {
        const char* what;
        std::int64_t modified;
        double hue;
    } cases[] = {
        {"modified at now", NOW, 0.02},
        {"modified in the future", NOW + 365 * DAY, 0.02},
        {"one second in the future", NOW + 1, 0.02},
        {"one day old", NOW - DAY, 0.08727121346971134},
        {"thirty days old", NOW - 30 * DAY, 0.35327479756689173},
        {"a year old", NOW - 365 * DAY, 0.5928614616651922},
        {"exactly 730 days", NOW - 730 * DAY, 0.66},
        {"ten years", NOW - 3650 * DAY, 0.66},
        {"epoch start", 0, 0.66},
        {"far before the epoch", std::numeric_limits<std::int64_t>::min(), 0.66},
    };
    for (const auto& c : cases) {
        const Rgb col = tile_color::color(node("f", FileCategory::Other, c.modified), ColorMode::Heat, NOW, 0.0);
        EXPECT_NEAR(hue_of(col), c.hue, 1e-9) << c.what;
        // Heat saturation: min(1, S * 0.45 + 0.55) with S = 0.45 at prominence 0.
        EXPECT_NEAR(saturation_of(col), 0.45 * 0.45 + 0.55, 1e-9) << c.what;
    }
    // A full reference colour: 30 days old at prominence 0.5.
    expect_rgb(tile_color::color(node("f", FileCategory::Other, NOW - 30 * DAY), ColorMode::Heat, NOW, 0.5),
               Rgb{0.05000360326096452, 0.6039785760135936, 0.11628603589356273}, "30 days", 1e-8);
    // The extremes of the 64-bit range do not overflow.
    const Rgb far = tile_color::color(node("f", FileCategory::Other, std::numeric_limits<std::int64_t>::min()),
                                      ColorMode::Heat, std::numeric_limits<std::int64_t>::max(), 1.0);
    // The true difference of these two times is 2^64 - 1, which a signed 64-bit integer cannot
    // hold, yet the file must still land on the oldest hue.
    EXPECT_NEAR(hue_of(far), 0.66, 1e-9);
}

// Swatches carry no name shift: brightness is 0.82 and saturation 0.85 for Image, whose smallest
// channel is 0.82 * 0.15 = 0.123. System and Other come out paler, and COUNT still yields a
// colour.
TEST(TileColor, Swatches) {
    struct Case {
        FileCategory cat;
        Rgb want;
    } cases[] = {
        {FileCategory::Image, {0.80606, 0.123, 0.82}},
        {FileCategory::System, {0.82, 0.763790322580645, 0.763790322580645}},
        {FileCategory::Other, {0.6176451612903225, 0.6985870967741936, 0.82}},
        {FileCategory::COUNT, {0.123, 0.4018, 0.82}},
    };
    for (const auto& c : cases) {
        expect_rgb(tile_color::swatch(c.cat), c.want, category::label_key(c.cat), 1e-9);
    }
}

TEST(TileColor, HeatStops) {
    // Stops run from old to recent, with hues 0.66, 0.5, 0.33, 0.16 and 0.02, so the ends match
    // the age limits of the tiles. Brightness 0.92 and saturation 0.72 are constant, which makes
    // the smallest channel 0.92 * 0.28 = 0.2576.
    const Rgb want[5] = {
        {0.2576, 0.284096, 0.92}, {0.2576, 0.92, 0.92}, {0.270848, 0.92, 0.2576},
        {0.92, 0.893504, 0.2576}, {0.92, 0.337088, 0.2576},
    };
    for (int i = 0; i < 5; ++i) expect_rgb(tile_color::heat_stop(i), want[i], "stop " + std::to_string(i));
    const int clamped[][2] = {{-3, 0}, {-1, 0}, {5, 4}, {9, 4}, {std::numeric_limits<int>::min(), 0},
                              {std::numeric_limits<int>::max(), 4}};
    // Out-of-range indices must return exactly the nearest end stop, including the extreme int
    // values, where arithmetic done before clamping could overflow.
    for (const auto& c : clamped) {
        expect_rgb(tile_color::heat_stop(c[0]), tile_color::heat_stop(c[1]), "stop " + std::to_string(c[0]), 0.0);
    }
}

TEST(TileColor, ModeLabelKeys) {
    // Compares characters, not pointers, so the keys may live in different string literals.
    EXPECT_STREQ(tile_color::mode_label_key(ColorMode::Category), "Type");
    EXPECT_STREQ(tile_color::mode_label_key(ColorMode::Heat), "Age");
}

}  // namespace

namespace {

// The Growth colours sit on one fixed scale of absolute change: a change has its colour whatever
// else changed in the view, warmer and deeper the larger it is, from 4 KiB to 1 TiB.
TEST(TileColor, GrowthByBytesIsOneFixedLogarithmicScale) {
    const Rgb neutral{0.79, 0.79, 0.80};
    auto same = [](const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    auto distance = [&](const Rgb& c) { return std::fabs(c.r - neutral.r) + std::fabs(c.g - neutral.g) + std::fabs(c.b - neutral.b); };
    EXPECT_TRUE(same(tile_color::growth_bytes(0, neutral), neutral));
    EXPECT_TRUE(same(tile_color::growth_bytes(4095, neutral), neutral)) << "under 4 KiB is no change";
    EXPECT_FALSE(same(tile_color::growth_bytes(4096, neutral), neutral));
    // Deeper with every step of size, gains and losses alike; saturated from 1 TiB.
    const std::int64_t steps[] = {4096, 1 << 20, 300 << 20, std::int64_t{1} << 30, std::int64_t{1} << 40};
    for (std::size_t i = 1; i < std::size(steps); ++i) {
        EXPECT_GT(distance(tile_color::growth_bytes(steps[i], neutral)), distance(tile_color::growth_bytes(steps[i - 1], neutral)));
        EXPECT_GT(distance(tile_color::growth_bytes(-steps[i], neutral)), distance(tile_color::growth_bytes(-steps[i - 1], neutral)));
    }
    EXPECT_TRUE(same(tile_color::growth_bytes(std::int64_t{1} << 41, neutral), tile_color::growth_bytes(std::int64_t{1} << 40, neutral)));
    // Warm for gains, cool for losses.
    const Rgb gain = tile_color::growth_bytes(1 << 30, neutral), loss = tile_color::growth_bytes(-(1 << 30), neutral);
    EXPECT_GT(gain.r, gain.b);
    EXPECT_GT(loss.b, loss.r);
    // A 4 KB gain is far fainter than a 300 MB one (the scale followed the largest change in view).
    EXPECT_LT(distance(tile_color::growth_bytes(4096, neutral)) * 2, distance(tile_color::growth_bytes(300 << 20, neutral)));
}

}  // namespace
