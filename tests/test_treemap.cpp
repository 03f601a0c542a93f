// Squarified layout of one folder level: proportional large tiles, the small-tile strip, folding
// into the overflow tile, and invariants over many random folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "treemap.h"

namespace {

constexpr std::int64_t KB = 1024;
constexpr std::int64_t GB = 1024LL * 1024 * 1024;

FileNodePtr make_node(const std::string& name, std::int64_t size, std::int64_t modified = 0,
                      std::int64_t created = 0, std::int64_t file_count = 1) {
    auto n = std::make_shared<FileNode>();
    n->name = name;
    n->place = make_place(nullptr, "/data/" + name);
    n->size = size;
    n->file_count = file_count;
    n->modified = modified;
    n->created = created;
    n->category = FileCategory::Document;
    n->seal();
    return n;
}

// Children as the scanner keeps them: sorted by size, largest first.
std::vector<FileNodePtr> make_children(std::vector<std::int64_t> sizes) {
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    std::vector<FileNodePtr> out;
    out.reserve(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) out.push_back(make_node("f" + std::to_string(i), sizes[i]));
    return out;
}

// A fold_label that records every call.
struct LabelSpy {
    std::vector<std::size_t> calls;
    treemap::FoldLabel fn() {
        return [this](std::size_t n) {
            calls.push_back(n);
            return std::to_string(n) + " more items";
        };
    }
};

double area(const RectF& r) { return static_cast<double>(r.w) * static_cast<double>(r.h); }

double overlap_area(const RectF& a, const RectF& b) {
    const double w = std::min<double>(a.max_x(), b.max_x()) - std::max<double>(a.x, b.x);
    const double h = std::min<double>(a.max_y(), b.max_y()) - std::max<double>(a.y, b.y);
    return (w > 0 && h > 0) ? w * h : 0.0;
}

bool is_input(const TreemapTile& t, const std::vector<FileNodePtr>& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const FileNodePtr& n) { return n.get() == t.node.get(); });
}

void expect_rect_near(const RectF& got, const RectF& want, double tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.w, want.w, tol) << what;
    EXPECT_NEAR(got.h, want.h, tol) << what;
}

TEST(TreemapHelpers, MinSideAndRequiredArea) {
    EXPECT_DOUBLE_EQ(treemap::min_side(), 70.71067811865476);
    EXPECT_DOUBLE_EQ(treemap::min_side() * treemap::min_side(), treemap::MIN_TILE_AREA);
    EXPECT_DOUBLE_EQ(treemap::required_area(0), 0.0);
    EXPECT_DOUBLE_EQ(treemap::required_area(1), 10000.0);
    EXPECT_DOUBLE_EQ(treemap::required_area(70), 700000.0);
}

TEST(TreemapLayout, DegenerateInputsGiveNoTiles) {
    struct Case {
        const char* what;
        std::size_t children;
        RectF rect;
    } cases[] = {
        {"no children", 0, {0, 0, 1000, 700}},
        {"one pixel wide", 3, {0, 0, 1, 700}},
        {"one pixel high", 3, {0, 0, 700, 1}},
        {"zero size", 3, {5, 5, 0, 0}},
        {"negative width", 3, {5, 5, -20, 300}},
        {"half pixel", 1, {0, 0, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        std::vector<std::int64_t> sizes(c.children, 4096);
        LabelSpy spy;
        EXPECT_TRUE(treemap::layout(make_children(sizes), c.rect, spy.fn()).empty()) << c.what;
        EXPECT_TRUE(spy.calls.empty()) << c.what;
    }
}

TEST(TreemapLayout, OneChildFillsTheRectangle) {
    struct Case {
        std::int64_t size;
        RectF rect;
    } cases[] = {
        {10 * GB, {3, 3, 994, 694}},
        {0, {10, 20, 300, 200}},       // empty file: equal share A / 1
        {-5, {0, 0, 50, 40}},          // negative size counts as 0
        {4096, {0, 0, 60, 60}},        // less than MIN_TILE_AREA: the strip is the whole rect
        {4096, {0, 0, 1.5f, 900}},
    };
    for (const auto& c : cases) {
        auto nodes = make_children({c.size});
        auto tiles = treemap::layout(nodes, c.rect, nullptr);
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tiles[0].node, nodes[0]);
        expect_rect_near(tiles[0].rect, c.rect, 1e-3, "single child");
    }
}

// One 10 GB child and 200 children of 1 KB in 1000 x 700: capacity is 70, so 69 small children
// keep tiles and 131 fold; the strip is a 500-pixel column at the right (column and row tie),
// and the band of STRIP_GAP before it is taken from the large child.
TEST(TreemapLayout, WorkedExampleWithOverflow) {
    std::vector<FileNodePtr> nodes;
    nodes.push_back(make_node("big", 10 * GB, 1000, 10));
    for (int i = 0; i < 200; ++i)
        nodes.push_back(make_node("s" + std::to_string(i), KB, /*modified=*/100 + i, /*created=*/7000 + i,
                                  /*file_count=*/2));
    LabelSpy spy;
    const RectF rect{0, 0, 1000, 700};
    auto tiles = treemap::layout(nodes, rect, spy.fn());

    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0], 131u);
    ASSERT_EQ(tiles.size(), 1u + 69u + 1u);

    // Large tiles come first.
    EXPECT_EQ(tiles[0].node, nodes[0]);
    expect_rect_near(tiles[0].rect, RectF{0, 0, 500 - treemap::STRIP_GAP, 700}, 1e-3, "large child");

    const RectF strip{500, 0, 500, 700};
    std::size_t overflow_count = 0;
    double strip_area = 0;
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        const RectF& r = tiles[i].rect;
        EXPECT_GE(r.x, strip.x - 1e-3);
        EXPECT_LE(r.max_x(), strip.max_x() + 1e-3);
        EXPECT_GE(r.y, strip.y - 1e-3);
        EXPECT_LE(r.max_y(), strip.max_y() + 1e-3);
        // Every strip tile gets the floor of MIN_TILE_AREA (the overflow tile too).
        EXPECT_NEAR(area(r), 5000.0, 0.5);
        strip_area += area(r);
        if (!is_input(tiles[i], nodes)) ++overflow_count;
    }
    EXPECT_EQ(overflow_count, 1u);
    EXPECT_NEAR(strip_area, 350000.0, 5.0);

    // The kept small children are the first 69 of the small list.
    for (int k = 1; k <= 69; ++k) {
        EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [&](const TreemapTile& t) { return t.node == nodes[k]; }))
            << "child " << k;
    }

    auto it = std::find_if(tiles.begin(), tiles.end(), [](const TreemapTile& t) { return t.node->is_aggregate; });
    ASSERT_NE(it, tiles.end());
    const FileNode& o = *it->node;
    EXPECT_EQ(o.name, "131 more items");
    EXPECT_EQ(o.path(), nodes[70]->path());   // the first folded child
    EXPECT_EQ(o.size, 131 * KB);
    EXPECT_EQ(o.file_count, 262);
    EXPECT_EQ(o.modified, 100 + 199);     // the newest of the folded
    EXPECT_EQ(o.created, nodes[70]->created);
    EXPECT_FALSE(o.is_directory);
    EXPECT_TRUE(o.children.empty());
    EXPECT_EQ(o.category, FileCategory::Other);
    EXPECT_FALSE(o.is_junk);
    EXPECT_FALSE(o.is_denied);
    EXPECT_FALSE(o.is_timeout);
    EXPECT_FALSE(o.is_readonly);
    EXPECT_EQ(o.reclaimable, 0);
    EXPECT_FALSE(o.can_enter());
    EXPECT_NE(o.id, 0u);
    for (const auto& n : nodes) EXPECT_NE(o.id, n->id);

    // A second layout of the same folder makes a new overflow node with a new id.
    auto again = treemap::layout(nodes, rect, spy.fn());
    auto it2 = std::find_if(again.begin(), again.end(), [](const TreemapTile& t) { return t.node->is_aggregate; });
    ASSERT_NE(it2, again.end());
    EXPECT_NE(it2->node->id, o.id);
}

TEST(TreemapLayout, OverflowFieldsClampAndEmptyLabel) {
    // Folded children with no counted files and times before the epoch.
    std::vector<FileNodePtr> nodes;
    nodes.push_back(make_node("big", 10 * GB));
    for (int i = 0; i < 10; ++i)
        nodes.push_back(make_node("s" + std::to_string(i), KB, /*modified=*/-500 - i, /*created=*/-9, /*file_count=*/0));
    // 100 x 100: capacity 1, so all ten small children fold.
    auto tiles = treemap::layout(nodes, RectF{0, 0, 100, 100}, treemap::FoldLabel{});
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].node, nodes[0]);
    const FileNode& o = *tiles[1].node;
    EXPECT_TRUE(o.is_aggregate);
    EXPECT_EQ(o.name, "\u2026");
    EXPECT_EQ(o.name.size(), 3u);   // one character, three UTF-8 bytes
    EXPECT_EQ(o.file_count, 1);
    EXPECT_EQ(o.modified, 0);
    EXPECT_EQ(o.created, -9);
    EXPECT_EQ(o.path(), nodes[1]->path());
    EXPECT_EQ(o.size, 10 * KB);
}

TEST(TreemapLayout, FoldingCounts) {
    struct Case {
        const char* what;
        RectF rect;
        int large;
        int small;
        std::size_t want_tiles;
        std::vector<std::size_t> want_fold_calls;
    } cases[] = {
        {"exactly capacity small children", {0, 0, 1000, 700}, 1, 70, 71, {}},
        {"one more than capacity", {0, 0, 1000, 700}, 1, 71, 71, {2}},
        {"far more than capacity", {0, 0, 1000, 700}, 1, 5000, 71, {4931}},
        {"capacity one, two small", {0, 0, 100, 100}, 1, 2, 2, {2}},
        {"capacity zero, one small", {0, 0, 95, 95}, 1, 1, 2, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::int64_t> sizes(c.large, 10 * GB);
        sizes.insert(sizes.end(), c.small, KB);
        LabelSpy spy;
        auto nodes = make_children(sizes);
        auto tiles = treemap::layout(nodes, c.rect, spy.fn());
        EXPECT_EQ(tiles.size(), c.want_tiles) << c.what;
        EXPECT_EQ(spy.calls, c.want_fold_calls) << c.what;
        const auto aggregates = std::count_if(tiles.begin(), tiles.end(), [](const TreemapTile& t) { return t.node->is_aggregate; });
        EXPECT_EQ(aggregates, c.want_fold_calls.empty() ? 0 : 1) << c.what;
    }
}

TEST(TreemapLayout, AllChildrenOfSizeZero) {
    struct Case {
        const char* what;
        int children;
        std::size_t want_tiles;
        double want_area;   // every tile
        std::vector<std::size_t> want_fold_calls;
    } cases[] = {
        // A / n = 70000: equal large tiles.
        {"ten empty files", 10, 10, 70000.0, {}},
        // A / n = 3500: all small, capacity 70, 131 fold; the strip is the whole rect.
        {"two hundred empty files", 200, 70, 10000.0, {131}},
    };
    for (const auto& c : cases) {
        LabelSpy spy;
        auto nodes = make_children(std::vector<std::int64_t>(c.children, 0));
        auto tiles = treemap::layout(nodes, RectF{0, 0, 1000, 700}, spy.fn());
        ASSERT_EQ(tiles.size(), c.want_tiles) << c.what;
        EXPECT_EQ(spy.calls, c.want_fold_calls) << c.what;
        double sum = 0;
        for (const auto& t : tiles) {
            EXPECT_NEAR(area(t.rect), c.want_area, c.want_area * 1e-4) << c.what;
            sum += area(t.rect);
        }
        EXPECT_NEAR(sum, 700000.0, 1.0) << c.what;
    }
}

TEST(TreemapLayout, SingleSmallChildGetsAStripOfAtLeastMinSide) {
    struct Case {
        const char* what;
        RectF rect;
        bool column;        // strip down the right edge, else along the bottom
        double thickness;
    } cases[] = {
        {"wide rect: column of min_side", {0, 0, 1000, 700}, true, treemap::min_side()},
        {"tall rect: row of min_side", {0, 0, 300, 900}, false, treemap::min_side()},
        {"square: tie goes to the column", {10, 10, 400, 400}, true, treemap::min_side()},
        {"too small for min_side: half the area", {0, 0, 120, 120}, true, 60.0},
    };
    for (const auto& c : cases) {
        auto nodes = make_children({10 * GB, 10 * GB, 1});
        LabelSpy spy;
        auto tiles = treemap::layout(nodes, c.rect, spy.fn());
        ASSERT_EQ(tiles.size(), 3u) << c.what;
        EXPECT_TRUE(spy.calls.empty()) << c.what;
        EXPECT_EQ(tiles[2].node, nodes[2]) << c.what;
        const float t = static_cast<float>(c.thickness);
        const RectF want = c.column ? RectF{c.rect.x + c.rect.w - t, c.rect.y, t, c.rect.h}
                                    : RectF{c.rect.x, c.rect.y + c.rect.h - t, c.rect.w, t};
        expect_rect_near(tiles[2].rect, want, 1e-3, c.what);
        // The two large children share the rest, less the band, equally.
        const double band = treemap::STRIP_GAP * (c.column ? c.rect.h : c.rect.w);
        EXPECT_NEAR(area(tiles[0].rect), area(tiles[1].rect), 1e-2) << c.what;
        EXPECT_NEAR(area(tiles[0].rect) + area(tiles[1].rect), area(c.rect) - area(want) - band, 1e-1) << c.what;
    }
}

TEST(TreemapLayout, TiesGoToTheColumnEvenInATallRectangle) {
    // The worked example on its side: the strip needs 350000 px² either way (its need exceeds
    // both minimum-thickness strips), so the tie puts it down the right edge, 350 pixels wide,
    // with the band before it.
    std::vector<std::int64_t> sizes(200, KB);
    sizes.push_back(10 * GB);
    auto nodes = make_children(sizes);
    LabelSpy spy;
    auto tiles = treemap::layout(nodes, RectF{0, 0, 700, 1000}, spy.fn());
    ASSERT_EQ(tiles.size(), 71u);
    EXPECT_EQ(spy.calls, std::vector<std::size_t>{131});
    expect_rect_near(tiles[0].rect, RectF{0, 0, 350 - treemap::STRIP_GAP, 1000}, 1e-3, "large child");
    for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_GE(tiles[i].rect.x, 350 - 1e-3);
}

// The strip is set apart from the proportional tiles by an empty band, and its tiles say that
// they are in it: the two things the map needs to show that their areas are not shares.
TEST(TreemapLayout, StripTilesAreFlaggedAndSetApartByTheBand) {
    const float g = static_cast<float>(treemap::STRIP_GAP);
    const float ms = static_cast<float>(treemap::min_side());
    struct Case {
        const char* what;
        RectF rect;
        std::vector<std::int64_t> sizes;
        RectF want_strip;   // zero: no strip
        RectF want_band;    // zero: no band
    } cases[] = {
        {"column at the right", {0, 0, 1000, 700}, {10 * GB, 10 * GB, 1}, {1000 - ms, 0, ms, 700},
         {1000 - ms - g, 0, g, 700}},
        {"row along the bottom", {10, 20, 300, 900}, {10 * GB, 10 * GB, 1}, {10, 920 - ms, 300, ms},
         {10, 920 - ms - g, 300, g}},
        {"strip of half a small rectangle", {0, 0, 120, 120}, {10 * GB, 10 * GB, 1}, {60, 0, 60, 120}, {52, 0, g, 120}},
        {"only small children: the strip is everything", {5, 5, 300, 200}, std::vector<std::int64_t>(20, 4096),
         {5, 5, 300, 200}, {}},
        {"no small child: no strip", {0, 0, 600, 400}, {600, 600, 400}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto nodes = make_children(c.sizes);
        const treemap::Layout parts = treemap::layout_with_strip(nodes, c.rect, nullptr);
        expect_rect_near(parts.strip, c.want_strip, 1e-3, c.what);
        expect_rect_near(parts.band, c.want_band, 1e-3, c.what);
        // The tiles are the plain layout's.
        const auto plain = treemap::layout(nodes, c.rect, nullptr);
        ASSERT_EQ(plain.size(), parts.tiles.size()) << c.what;
        std::size_t in_strip = 0;
        for (std::size_t i = 0; i < parts.tiles.size(); ++i) {
            const TreemapTile& t = parts.tiles[i];
            EXPECT_EQ(t.in_strip, plain[i].in_strip) << c.what;
            expect_rect_near(t.rect, plain[i].rect, 0, c.what);
            // Strip tiles lie in the strip, the others outside it, and nothing covers the band.
            if (t.in_strip) {
                ++in_strip;
                EXPECT_NEAR(overlap_area(t.rect, parts.strip), area(t.rect), 0.5) << c.what;
            } else {
                EXPECT_NEAR(overlap_area(t.rect, parts.strip), 0.0, 0.5) << c.what;
            }
            EXPECT_NEAR(overlap_area(t.rect, parts.band), 0.0, 0.5) << c.what;
            // The strip's tiles come after the proportional ones.
            if (i > 0 && parts.tiles[i - 1].in_strip) {
                EXPECT_TRUE(t.in_strip) << c.what;
            }
        }
        EXPECT_EQ(in_strip > 0, area(c.want_strip) > 0) << c.what;
    }
}

TEST(TreemapLayout, OnlySmallChildrenFillTheWholeRectangle) {
    // 20 equal children of 3000 px² each in 300 x 200: capacity 6, so 5 keep tiles and 15 fold.
    // The five kept ones are lifted to the 5000 px² floor; the overflow tile, 15 times their
    // size, takes the remaining 35000.
    LabelSpy spy;
    auto nodes = make_children(std::vector<std::int64_t>(20, 4096));
    const RectF rect{7, 9, 300, 200};
    auto tiles = treemap::layout(nodes, rect, spy.fn());
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(spy.calls, std::vector<std::size_t>{15});
    double sum = 0;
    for (const auto& t : tiles) {
        EXPECT_NEAR(area(t.rect), t.node->is_aggregate ? 35000.0 : 5000.0, 1.0);
        EXPECT_GE(t.rect.x, rect.x - 1e-3);
        EXPECT_GE(t.rect.y, rect.y - 1e-3);
        EXPECT_LE(t.rect.max_x(), rect.max_x() + 1e-3);
        EXPECT_LE(t.rect.max_y(), rect.max_y() + 1e-3);
        sum += area(t.rect);
    }
    EXPECT_NEAR(sum, area(rect), 1.0);
}

TEST(TreemapLayout, StripAreasHaveAFloorAndStayProportionalAbove) {
    // 1000 x 700 with one huge child and four small ones: the strip is a min_side column
    // (49497 px²). The two 1-byte children sit at the 5000 px² floor; the two others share the
    // rest in proportion to their sizes (2 : 1).
    auto nodes = make_children({100 * GB, GB / 2, GB / 4, 1, 1});
    auto tiles = treemap::layout(nodes, RectF{0, 0, 1000, 700}, nullptr);
    ASSERT_EQ(tiles.size(), 5u);
    const float t = static_cast<float>(treemap::min_side());
    const double strip = static_cast<double>(t) * 700.0;
    std::unordered_map<const FileNode*, double> got;
    double sum = 0;
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        EXPECT_GE(tiles[i].rect.x, 1000 - t - 1e-3);
        got[tiles[i].node.get()] = area(tiles[i].rect);
        sum += area(tiles[i].rect);
    }
    EXPECT_NEAR(sum, strip, 0.5);
    EXPECT_NEAR(got[nodes[1].get()], (strip - 10000.0) * 2.0 / 3.0, 0.5);
    EXPECT_NEAR(got[nodes[2].get()], (strip - 10000.0) / 3.0, 0.5);
    EXPECT_NEAR(got[nodes[3].get()], 5000.0, 0.5);
    EXPECT_NEAR(got[nodes[4].get()], 5000.0, 0.5);
}

TEST(TreemapLayout, EqualRatiosKeepTheItemInTheRow) {
    // Four equal children of 5000 px² in 200 x 100: the second item leaves the worst ratio at
    // exactly 2, so it joins the first in a column of two; the result is a 2 x 2 grid of
    // 100 x 50 tiles rather than 50 x 100 slices.
    auto nodes = make_children({KB, KB, KB, KB});
    auto tiles = treemap::layout(nodes, RectF{0, 0, 200, 100}, nullptr);
    ASSERT_EQ(tiles.size(), 4u);
    const RectF want[] = {{0, 0, 100, 50}, {0, 50, 100, 50}, {100, 0, 100, 50}, {100, 50, 100, 50}};
    for (int i = 0; i < 4; ++i) expect_rect_near(tiles[i].rect, want[i], 1e-4, "grid tile");
}

TEST(TreemapLayout, LargeTilesAreProportionalAndSquarish) {
    auto nodes = make_children({600, 600, 400, 200, 200, 100, 100});   // 2200 units
    const RectF rect{0, 0, 600, 400};
    auto tiles = treemap::layout(nodes, rect, nullptr);
    ASSERT_EQ(tiles.size(), nodes.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(tiles[i - 1].node->size, tiles[i].node->size);   // placement order is size order
        }
        EXPECT_NEAR(area(tiles[i].rect), static_cast<double>(tiles[i].node->size) / 2200.0 * 240000.0, 0.05);
        const double ratio = std::max(tiles[i].rect.w / tiles[i].rect.h, tiles[i].rect.h / tiles[i].rect.w);
        EXPECT_LT(ratio, 3.0) << "tile " << i;
    }
}

// ---- Properties over random folders ----

struct Rng {
    std::mt19937_64 gen{20240611};
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
};

RectF random_rect(Rng& rng) {
    const int kind = rng.integer(0, 9);
    float w, h;
    if (kind == 0) {   // tiny or degenerate
        w = static_cast<float>(rng.uniform(0, 12));
        h = static_cast<float>(rng.uniform(0, 12));
    } else if (kind == 1) {   // extreme aspect ratios
        w = static_cast<float>(rng.uniform(1, 25));
        h = static_cast<float>(rng.uniform(200, 3000));
        if (rng.integer(0, 1)) std::swap(w, h);
    } else {
        w = static_cast<float>(rng.uniform(2, 2000));
        h = static_cast<float>(rng.uniform(2, 1400));
    }
    return RectF{static_cast<float>(rng.uniform(-50, 300)), static_cast<float>(rng.uniform(-50, 300)), w, h};
}

std::vector<std::int64_t> random_sizes(Rng& rng) {
    // Child counts skewed towards small folders but reaching 3000.
    const double u = rng.uniform(0, 1);
    const int n = static_cast<int>(3000 * u * u * u + 0.5);
    const int zero_percent = rng.integer(0, 3) == 0 ? 100 : rng.integer(0, 30);
    std::vector<std::int64_t> sizes(n);
    for (auto& s : sizes) {
        if (rng.integer(0, 99) < zero_percent) {
            s = 0;
        } else {
            // Log-uniform from 512 bytes to about 1 TB: heavy-tailed like real folders.
            s = static_cast<std::int64_t>(std::exp(rng.uniform(std::log(512.0), std::log(1e12))));
        }
    }
    return sizes;
}

struct Bounds {
    double tol;
    bool inside(const RectF& r, const RectF& outer) const {
        return r.x >= outer.x - tol && r.y >= outer.y - tol && r.max_x() <= outer.max_x() + tol &&
               r.max_y() <= outer.max_y() + tol;
    }
};

TEST(TreemapProperties, RandomFoldersKeepTheInvariants) {
    Rng rng;
    int checked_full = 0;
    for (int iter = 0; iter < 2000; ++iter) {
        SCOPED_TRACE("case " + std::to_string(iter));
        const RectF rect = random_rect(rng);
        const auto nodes = make_children(random_sizes(rng));
        LabelSpy spy;
        const treemap::Layout parts = treemap::layout_with_strip(nodes, rect, spy.fn());
        const auto& tiles = parts.tiles;
        const double A = area(rect);
        const double coord = std::max({std::fabs(static_cast<double>(rect.x)), std::fabs(static_cast<double>(rect.y)),
                                       std::fabs(static_cast<double>(rect.max_x())),
                                       std::fabs(static_cast<double>(rect.max_y())), 1.0});
        const Bounds bounds{coord * 2e-5 + 1e-3};

        if (nodes.empty() || rect.w <= 1 || rect.h <= 1) {
            EXPECT_TRUE(tiles.empty());
            continue;
        }
        ASSERT_LE(spy.calls.size(), 1u);

        // Which input children are shown, each at most once; at most one tile of our own.
        std::unordered_map<const FileNode*, std::size_t> index;
        for (std::size_t i = 0; i < nodes.size(); ++i) index[nodes[i].get()] = i;
        std::vector<int> shown(nodes.size(), 0);
        const FileNode* overflow = nullptr;
        for (const auto& t : tiles) {
            auto it = index.find(t.node.get());
            if (it != index.end()) {
                ++shown[it->second];
            } else {
                ASSERT_EQ(overflow, nullptr) << "two tiles not from the input";
                overflow = t.node.get();
            }
        }
        for (int c : shown) ASSERT_LE(c, 1);
        ASSERT_EQ(overflow != nullptr, !spy.calls.empty());
        if (overflow) {
            EXPECT_TRUE(overflow->is_aggregate);
            EXPECT_FALSE(overflow->is_directory);
            EXPECT_GE(overflow->file_count, 1);
            EXPECT_GE(overflow->modified, 0);
            EXPECT_GE(spy.calls[0], 2u);
        }

        // Inside the rectangle; finite, non-negative extents.
        for (const auto& t : tiles) {
            ASSERT_TRUE(std::isfinite(t.rect.x) && std::isfinite(t.rect.y) && std::isfinite(t.rect.w) &&
                        std::isfinite(t.rect.h));
            EXPECT_GE(t.rect.w, 0.0f);
            EXPECT_GE(t.rect.h, 0.0f);
            EXPECT_TRUE(bounds.inside(t.rect, rect))
                << "tile " << t.rect.x << "," << t.rect.y << " " << t.rect.w << "x" << t.rect.h << " outside "
                << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h;
        }

        // The strip's tiles lie in the strip, the others outside it; no tile covers the band.
        for (const auto& t : tiles) {
            const double in = overlap_area(t.rect, parts.strip);
            if (t.in_strip) {
                EXPECT_NEAR(in, area(t.rect), bounds.tol * std::max(rect.w, rect.h));
            } else {
                EXPECT_LT(in, bounds.tol * std::max(rect.w, rect.h));
            }
            EXPECT_LT(overlap_area(t.rect, parts.band), bounds.tol * std::max(rect.w, rect.h));
        }

        // No overlap beyond float rounding: sweep over tiles sorted by left edge.
        std::vector<RectF> rs;
        for (const auto& t : tiles) rs.push_back(t.rect);
        std::sort(rs.begin(), rs.end(), [](const RectF& a, const RectF& b) { return a.x < b.x; });
        double worst_overlap = 0;
        for (std::size_t i = 0; i < rs.size(); ++i)
            for (std::size_t j = i + 1; j < rs.size() && rs[j].x < rs[i].max_x(); ++j)
                worst_overlap = std::max(worst_overlap, overlap_area(rs[i], rs[j]));
        EXPECT_LT(worst_overlap, bounds.tol * std::max(rect.w, rect.h));

        // Large children (a proportional share of at least MIN_TILE_AREA) keep areas in
        // proportion to their sizes.
        double total = 0;
        for (const auto& n : nodes) total += static_cast<double>(std::max<std::int64_t>(n->size, 0));
        auto share = [&](const FileNode& n) {
            return total > 0 ? static_cast<double>(std::max<std::int64_t>(n.size, 0)) / total * A
                             : A / static_cast<double>(nodes.size());
        };
        double ref = -1;
        for (const auto& t : tiles) {
            auto it = index.find(t.node.get());
            if (it == index.end() || share(*t.node) < treemap::MIN_TILE_AREA) continue;
            const double ratio = area(t.rect) / share(*t.node);
            if (ref < 0)
                ref = ratio;
            else
                EXPECT_NEAR(ratio / ref, 1.0, 2e-3);
        }

        // Where neither the main rectangle nor the strip can shrink to half a pixel (both sides
        // above 2 and the longer side far below what a sliver of 2500 px² would need), nothing
        // is lost: every child is shown or folded, the folded ones are the tail of the list, the
        // overflow tile carries their sizes, and the tiles and the band cover the rectangle.
        const bool full = std::min(rect.w, rect.h) > 2.5f && std::max(rect.w, rect.h) < 4000.0f;
        if (!full) continue;
        ++checked_full;
        const std::size_t folded = spy.calls.empty() ? 0 : spy.calls[0];
        std::size_t shown_count = 0;
        for (int c : shown) shown_count += static_cast<std::size_t>(c);
        ASSERT_EQ(shown_count + folded, nodes.size());
        std::int64_t folded_size = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (shown[i]) continue;
            EXPECT_GE(i, nodes.size() - folded) << "a folded child is not from the tail";
            folded_size += nodes[i]->size;
        }
        if (overflow) {
            EXPECT_EQ(overflow->size, folded_size);
        }
        double covered = area(parts.band);
        for (const auto& t : tiles) covered += area(t.rect);
        EXPECT_NEAR(covered / A, 1.0, 1e-3);
    }
    EXPECT_GT(checked_full, 1500);
}

}  // namespace
