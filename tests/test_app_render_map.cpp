// The Map view painted into image surfaces: tiles and their targets, the cached picture, marks
// over it, tile labels, the tooltip and the empty-folder message.
#include <gtest/gtest.h>

#include <cairo.h>
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "accessible.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "paths.h"
#include "settings.h"
#include "test_env.h"
#include "theme.h"
#include "tile_color.h"

using fixture::Canvas;
using Act = App::Act;
using Font = App::Font;

namespace {

class MapView : public ::testing::Test {
protected:
    App app;

    const TreemapTile& tile_of(const FileNodePtr& node) {
        for (const TreemapTile& t : app.m_tiles) {
            if (t.node && t.node->id == node->id) return t;
        }
        ADD_FAILURE() << "no tile for " << node->name;
        return app.m_tiles.front();
    }
};

// A home folder with folders and files of several kinds, junk, a denied and a read-only folder.
FileNodePtr mixed_home() {
    using fixture::file;
    using fixture::folder;
    const std::string h = "/home/ann";
    auto kind = [](FileCategory c, std::int64_t age_days) {
        return [c, age_days](FileNode& n) {
            n.category = c;
            n.modified = fixture::DEFAULT_MTIME - age_days * 86400;
        };
    };
    std::vector<FileNodePtr> videos;
    for (int i = 0; i < 6; ++i) {
        videos.push_back(file(h + "/Videos", "holiday-" + std::to_string(2018 + i) + ".mkv",
                              (std::int64_t)(9 - i) * 700'000'000, kind(FileCategory::Video, 100 * i)));
    }
    std::vector<FileNodePtr> photos;
    for (int i = 0; i < 40; ++i) {
        photos.push_back(file(h + "/Pictures", "IMG_" + std::to_string(4000 + i) + ".jpg",
                              (std::int64_t)(60 - i) * 3'000'000, kind(FileCategory::Image, i * 20)));
    }
    std::vector<FileNodePtr> code;
    for (int i = 0; i < 25; ++i) {
        code.push_back(file(h + "/src", "module_" + std::to_string(i) + ".cpp", (std::int64_t)(30 - i) * 40'000,
                            kind(FileCategory::Code, i)));
    }
    std::vector<FileNodePtr> kids = {
        folder(h + "/Videos", videos),
        folder(h + "/Pictures", photos),
        folder(h + "/.cache", {file(h + "/.cache", "thumbnails.db", 1'400'000'000, kind(FileCategory::System, 2))},
               [](FileNode& n) { n.is_junk = true; }),
        folder(h + "/node_modules", {file(h + "/node_modules", "bundle.js", 600'000'000, kind(FileCategory::Code, 40))},
               [](FileNode& n) { n.is_junk = true; }),
        folder(h + "/src", code),
        folder(h + "/private", {}, [](FileNode& n) {
            n.is_denied = true;
            n.size = 900'000'000;
        }),
        file(h, "backup-2021.tar.gz", 2'200'000'000, kind(FileCategory::Archive, 800)),
        file(h, "thesis.pdf", 80'000'000, kind(FileCategory::Document, 300)),
        file(h, "podcast.mp3", 120'000'000, kind(FileCategory::Audio, 30)),
        file(h, "setup.bin", 300'000'000, kind(FileCategory::App, 500)),
    };
    for (int i = 0; i < 150; ++i) {
        kids.push_back(file(h, "note-" + std::to_string(i) + ".txt", 4096 + i * 100, kind(FileCategory::Document, i)));
    }
    return folder(h, std::move(kids));
}

// Puts a magenta dot into the top-left corner of the cached picture (the layout's 3-pixel margin,
// which tiles never cover). A repainted picture is a new surface without it.
constexpr std::uint32_t SENTINEL = 0xFFFF00FFu;
void mark_picture(App& app) {
    ASSERT_NE(app.m_treemap_cache, nullptr);
    cairo_surface_flush(app.m_treemap_cache);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(app.m_treemap_cache));
    data[0] = SENTINEL;
    cairo_surface_mark_dirty(app.m_treemap_cache);
}
bool picture_kept(const App& app, const Canvas& frame) {
    return frame.pixel((int)app.m_tiles_rect.x, (int)app.m_tiles_rect.y) == SENTINEL;
}

bool is_yellowish(std::uint32_t pixel) {
    fixture::Rgba8 c = fixture::unpack(pixel);
    return c.r > 190 && c.g > 140 && c.g < 215 && c.b < 110;
}

}  // namespace

TEST_F(MapView, EveryTileHasATargetWithItsNode) {
    fixture::install_root(app, fixture::flat_folder("/data", 300));
    fixture::paint(app, 1100, 720);
    ASSERT_FALSE(app.m_tiles.empty());
    std::vector<const App::HitTarget*> tiles = fixture::targets(app, Act::Tile);
    ASSERT_EQ(tiles.size(), app.m_tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->node->id, app.m_tiles[i].node->id);
        EXPECT_FLOAT_EQ(tiles[i]->rect.x, app.m_tiles[i].rect.x);
        EXPECT_FLOAT_EQ(tiles[i]->rect.w, app.m_tiles[i].rect.w);
        EXPECT_EQ(tiles[i]->index, (int)i) << "its place in m_tiles";
    }
    // 300 children do not all fit: the smallest fold into one overflow tile named by count.
    std::size_t overflow = 0;
    for (const TreemapTile& t : app.m_tiles) {
        if (!t.node->is_aggregate) continue;
        ++overflow;
        EXPECT_NE(t.node->name.find("more items"), std::string::npos) << t.node->name;
    }
    EXPECT_EQ(overflow, 1u);
}

TEST_F(MapView, PictureIsMadeOnceAtTheContentSizeRoundedUp) {
    fixture::install_root(app, fixture::flat_folder("/data", 20));
    fixture::paint(app, 1000.4, 700);
    ASSERT_NE(app.m_treemap_cache, nullptr);
    EXPECT_FALSE(app.m_treemap_dirty);
    EXPECT_EQ(cairo_surface_get_content(app.m_treemap_cache), CAIRO_CONTENT_COLOR_ALPHA);
    EXPECT_EQ(cairo_image_surface_get_width(app.m_treemap_cache), (int)std::ceil(app.m_tiles_rect.w));
    EXPECT_EQ(cairo_image_surface_get_width(app.m_treemap_cache), 1001);
    EXPECT_EQ(cairo_image_surface_get_height(app.m_treemap_cache), (int)std::ceil(app.m_tiles_rect.h));

    app.discard_treemap_cache();
    EXPECT_EQ(app.m_treemap_cache, nullptr);
    EXPECT_TRUE(app.m_treemap_dirty);
    fixture::paint(app, 1000.4, 700);
    EXPECT_NE(app.m_treemap_cache, nullptr);
    EXPECT_FALSE(app.m_treemap_dirty);
}

TEST_F(MapView, MarksAreDrawnOverThePictureWithoutRepaintingIt) {
    FileNodePtr root = fixture::flat_folder("/data", 30);
    fixture::install_root(app, root);
    // A listed item from the start, so that the delete-list bar does not change the layout.
    app.m_view.basket.push_back(root->children.back());
    auto frame = fixture::paint(app, 1100, 720);
    cairo_surface_t* picture = app.m_treemap_cache;
    ASSERT_NE(picture, nullptr);
    mark_picture(app);
    const TreemapTile first = app.m_tiles[0];
    const TreemapTile second = app.m_tiles[1];
    const int ex = (int)first.rect.x, ey = (int)first.rect.mid_y();   // on the tile's left edge
    const std::uint32_t unmarked = frame->pixel(ex, ey);

    // Hover: a faint outline (black at 0.45 on the light palette).
    app.m_view.hovered = first.node;
    app.m_hover_x = first.rect.max_x() - 10;
    app.m_hover_y = first.rect.y + 10;
    frame = fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_treemap_cache, picture);
    EXPECT_FALSE(app.m_treemap_dirty);
    EXPECT_TRUE(picture_kept(app, *frame));
    EXPECT_NE(frame->pixel(ex, ey), unmarked);
    EXPECT_FALSE(fixture::near_color(frame->pixel(ex, ey), app.m_palette.danger_fg, 10));

    // Marking the hovered tile for deletion turns the outline red at once.
    app.m_view.basket.push_back(first.node);
    frame = fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_treemap_cache, picture);
    EXPECT_TRUE(picture_kept(app, *frame));
    EXPECT_TRUE(fixture::near_color(frame->pixel(ex, ey), app.m_palette.danger_fg, 3));

    // Selection wins: accent for an unmarked tile, red for a marked one.
    app.m_view.selected = second.node;
    frame = fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_treemap_cache, picture);
    EXPECT_TRUE(fixture::near_color(frame->pixel((int)second.rect.x, (int)second.rect.mid_y()), app.m_palette.accent, 3));
    app.m_view.basket.push_back(second.node);
    frame = fixture::paint(app, 1100, 720);
    EXPECT_TRUE(fixture::near_color(frame->pixel((int)second.rect.x, (int)second.rect.mid_y()), app.m_palette.danger_fg, 3));

    // Unmarking restores the plain picture under the mark.
    app.m_view.basket.resize(1);
    app.m_view.selected.reset();
    app.m_view.hovered.reset();
    frame = fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_treemap_cache, picture);
    EXPECT_FALSE(app.m_treemap_dirty);
    EXPECT_TRUE(picture_kept(app, *frame));
    EXPECT_EQ(frame->pixel(ex, ey), unmarked);
}

TEST_F(MapView, SearchHighlightsAreDrawnOverThePicture) {
    fixture::install_root(app, fixture::flat_folder("/data", 30));
    fixture::paint(app, 1100, 720);
    cairo_surface_t* picture = app.m_treemap_cache;
    const TreemapTile t = app.m_tiles[2];
    for (std::size_t hits : {1u, 2u}) {
        app.m_search_open = true;
        app.m_search_query = "file";
        std::vector<FileNodePtr> nodes;
        for (std::size_t i = 0; i < hits; ++i) nodes.push_back(app.m_tiles[2 + i].node);
        app.m_search_hits = nodes;
        auto frame = fixture::paint(app, 1100, 720);
        // The search bar moves the content down: a new layout, a new picture; after that the
        // highlight needs none.
        picture = app.m_treemap_cache;
        mark_picture(app);
        frame = fixture::paint(app, 1100, 720);
        EXPECT_EQ(app.m_treemap_cache, picture);
        EXPECT_TRUE(picture_kept(app, *frame));
        const TreemapTile& now = tile_of(t.node);
        fixture::Rgba8 c = fixture::unpack(frame->pixel((int)now.rect.x, (int)now.rect.mid_y()));
        fixture::Rgba8 accent = fixture::unpack(0xFF3578F7u);
        EXPECT_NEAR(c.b, accent.b, 60) << hits;
        EXPECT_GT(c.b, c.r) << hits;
    }
}

TEST_F(MapView, TileLabelLayoutRules) {
    fixture::paint(app, 400, 300);
    const double lh = app.font_height(Font::Caption);
    ASSERT_GT(lh, 8);
    struct Case {
        const char* what;
        RectF body;
        bool text, size_line;
        double inset_x, inset_y, text_w;
    } cases[] = {
        {"60-pixel tile", RectF{0, 0, 57, 100}, true, true, 3, 3, 51},
        {"wide tile", RectF{0, 0, 300, 200}, true, true, 5, 5, 290},
        {"79 wide", RectF{0, 0, 79, 100}, true, true, 3, 3, 73},
        {"80 wide", RectF{0, 0, 80, 100}, true, true, 5, 5, 70},
        {"4 x 50 tile", RectF{0, 0, 1, 47}, false, false, 3, 3, -5},
        {"too narrow for text", RectF{0, 0, 17, 100}, false, false, 3, 3, 11},
        {"one line, centred", RectF{0, 0, 300, (float)(lh + 4)}, true, false, 2, 2, 290},
        {"low: inset at least 1", RectF{0, 0, 300, (float)(lh + 2)}, true, false, 1, 1, 290},
        {"lower than a line", RectF{0, 0, 300, (float)(lh + 1)}, false, false, 1, 1, 290},
        {"just below two lines", RectF{0, 0, 300, (float)(lh + 9)}, true, false, 4.5, 4.5, 290},
    };
    for (const Case& c : cases) {
        App::TileLabelLayout got = app.tile_label_layout(c.body);
        EXPECT_EQ(got.text, c.text) << c.what;
        EXPECT_EQ(got.size_line, c.size_line) << c.what;
        EXPECT_NEAR(got.inset_x, c.inset_x, 1e-4) << c.what;
        EXPECT_NEAR(got.inset_y, c.inset_y, 1e-4) << c.what;
        EXPECT_NEAR(got.text_w, c.text_w, 1e-4) << c.what;
        EXPECT_DOUBLE_EQ(got.line_h, lh);
    }
}

TEST_F(MapView, SliverTilesArePaintedThinOrNotAtAllButKeepTargets) {
    FileNodePtr root = fixture::flat_folder("/data", 3);
    fixture::install_root(app, root);
    fixture::paint(app, 800, 600);
    // Replace the layout with hand-made tiles (the layout is kept while folder and size stay).
    const float y = app.m_r_content.y + 20;
    app.m_tiles = {
        TreemapTile{root->children[0], RectF{10, y, 4, 50}},
        TreemapTile{root->children[1], RectF{30, y, 1, 50}},
        TreemapTile{root->children[2], RectF{60, y, 200, 200}},
    };
    app.discard_treemap_cache();
    auto frame = fixture::paint(app, 800, 600);
    ASSERT_EQ(fixture::targets(app, Act::Tile).size(), 3u);
    EXPECT_NE(fixture::target_for(app, Act::Tile, root->children[1]), nullptr);

    const std::string& bg = app.m_palette.window;
    const int mid = (int)(y + 25);
    // 4 x 50: a body 1 pixel wide from x = 11.5, so columns 11 and 12 are half covered.
    EXPECT_FALSE(fixture::near_color(frame->pixel(11, mid), bg));
    EXPECT_FALSE(fixture::near_color(frame->pixel(12, mid), bg));
    EXPECT_TRUE(fixture::near_color(frame->pixel(10, mid), bg));
    EXPECT_TRUE(fixture::near_color(frame->pixel(13, mid), bg));
    // 1 pixel wide: nothing painted.
    EXPECT_TRUE(fixture::near_color(frame->pixel(30, mid), bg));
    // The large tile is filled, with a gap of 1.5 pixels at its edge.
    EXPECT_FALSE(fixture::near_color(frame->pixel(160, (int)(y + 100)), bg));
    EXPECT_TRUE(fixture::near_color(frame->pixel(60, (int)(y + 100)), bg));
}

TEST_F(MapView, JunkIsOutlinedUnlessReadOnlyAndDeniedFoldersAreHatched) {
    const std::string r = "/data";
    auto junk = [](bool readonly, bool denied) {
        return [=](FileNode& n) {
            n.is_junk = true;
            n.is_readonly = readonly;
            n.is_denied = denied;
        };
    };
    FileNodePtr plain = fixture::folder(r + "/plain", {fixture::file(r + "/plain", "x", 1'000'000)});
    FileNodePtr cache = fixture::folder(r + "/cache", {fixture::file(r + "/cache", "x", 1'000'001)}, junk(false, false));
    FileNodePtr ro = fixture::folder(r + "/ro", {fixture::file(r + "/ro", "x", 1'000'002)}, junk(true, false));
    FileNodePtr denied = fixture::folder(r + "/denied", {}, [](FileNode& n) {
        n.is_junk = true;
        n.is_denied = true;
        n.size = 1'000'003;
    });
    fixture::install_root(app, fixture::folder(r, {plain, cache, ro, denied}));
    auto frame = fixture::paint(app, 1100, 720);
    ASSERT_EQ(app.m_tiles.size(), 4u);

    auto edge = [&](const FileNodePtr& n) {
        const TreemapTile& t = tile_of(n);
        return frame->pixel((int)std::floor(t.rect.x + 1.5), (int)t.rect.mid_y());
    };
    EXPECT_TRUE(is_yellowish(edge(cache)));
    EXPECT_TRUE(is_yellowish(edge(denied)));
    EXPECT_FALSE(is_yellowish(edge(ro)));
    EXPECT_FALSE(is_yellowish(edge(plain)));

    // Hatching: along a row inside the denied body the colour changes every few pixels; the
    // plain folder's body (same category, similar size) is flat.
    auto distinct_along = [&](const FileNodePtr& n) {
        const TreemapTile& t = tile_of(n);
        int y = (int)(t.rect.y + t.rect.h * 0.75);
        std::set<std::uint32_t> seen;
        for (int x = (int)t.rect.x + 20; x < (int)t.rect.x + 60; ++x) seen.insert(frame->pixel(x, y));
        return seen.size();
    };
    EXPECT_GT(distinct_along(denied), 2u);
    EXPECT_LE(distinct_along(plain), 2u);
}

// A folder skipped by rule is not an error: it is drawn as a faded, flat placeholder with a dashed
// edge, where an unreadable folder of the same kind is hatched.
TEST_F(MapView, SkippedFoldersAreFadedAndDashedNotHatched) {
    const std::string r = "/data";
    FileNodePtr denied = fixture::folder(r + "/denied", {}, [](FileNode& n) {
        n.is_denied = true;
        n.size = 1'000'000;
    });
    FileNodePtr skipped = fixture::folder(r + "/ram", {}, [](FileNode& n) {
        n.is_denied = true;
        n.is_timeout = true;
        n.skip_reason = SkipReason::OtherFilesystem;
        n.size = 1'000'000;
    });
    fixture::install_root(app, fixture::folder(r, {denied, skipped}));
    for (const Palette& palette : {Palette::light(), Palette::dark_()}) {
        SCOPED_TRACE(palette.dark ? "dark" : "light");
        app.m_palette = palette;
        app.m_dark = palette.dark;
        app.discard_treemap_cache();
        auto frame = fixture::paint(app, 1100, 720);
        ASSERT_EQ(app.m_tiles.size(), 2u);

        auto distinct_along = [&](const FileNodePtr& n) {
            const TreemapTile& t = tile_of(n);
            const int y = (int)(t.rect.y + t.rect.h * 0.75);
            std::set<std::uint32_t> seen;
            for (int x = (int)t.rect.x + 20; x < (int)t.rect.x + 60; ++x) seen.insert(frame->pixel(x, y));
            return seen.size();
        };
        EXPECT_GT(distinct_along(denied), 2u);
        EXPECT_LE(distinct_along(skipped), 2u);

        // Faded: the body is the folder's colour mixed into the window's, mostly the window's.
        const TreemapTile& t = tile_of(skipped);
        const fixture::Rgba8 body = fixture::unpack(frame->pixel((int)t.rect.mid_x(), (int)(t.rect.y + t.rect.h * 0.75)));
        const Rgb own = tile_color::color(*skipped, app.m_color_mode, app.m_scan_start_time, 1.0);
        Rgb window;
        ASSERT_TRUE(hex_to_rgb(app.m_palette.window, window));
        const Rgb want = mix(own, window, 0.35);
        EXPECT_NEAR(body.r, want.r * 255, 3);
        EXPECT_NEAR(body.g, want.g * 255, 3);
        EXPECT_NEAR(body.b, want.b * 255, 3);

        // Dashed: down the body's left edge, dashes of the edge colour alternate with gaps of the
        // body's colour.
        Rgb edge_rgb;
        ASSERT_TRUE(hex_to_rgb(app.m_palette.secondary, edge_rgb));
        const int edge_sum = (int)std::lround((edge_rgb.r + edge_rgb.g + edge_rgb.b) * 255);
        const int x = (int)std::floor(t.rect.x + 2);
        int dashes = 0, gaps = 0;
        bool in_dash = false;
        for (int y = (int)t.rect.y + 20; y < (int)(t.rect.y + t.rect.h) - 20; ++y) {
            const fixture::Rgba8 p = fixture::unpack(frame->pixel(x, y));
            const int sum = p.r + p.g + p.b, body_sum = body.r + body.g + body.b;
            const bool dash = std::abs(sum - body_sum) > 30 && std::abs(sum - edge_sum) < std::abs(sum - body_sum);
            if (dash && !in_dash) ++dashes;
            if (!dash) ++gaps;
            in_dash = dash;
        }
        EXPECT_GT(dashes, 10);
        EXPECT_GT(gaps, 20);
        frame->write_png(testenv::shot_path(std::string("skipped-and-denied-") + (palette.dark ? "dark" : "light") + ".png"));
    }
}

TEST_F(MapView, TooltipLines) {
    fixture::paint(app, 400, 300);
    FileNodePtr f = fixture::folder("/data/.cache", {fixture::file("/data/.cache", "a", 2048)}, [](FileNode& n) {
        n.is_junk = true;
        n.is_readonly = true;
    });
    std::vector<std::string> lines = app.tooltip_lines(*f);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], ".cache");
    EXPECT_NE(lines[1].find("1 file"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("Modified: ", 0), 0u) << lines[2];
    // Read-only junk is left out of the reclaimable figure: it is not offered as safe to remove.
    EXPECT_EQ(lines[3], "Detected junk \u2013 protected, cannot be removed");
    EXPECT_EQ(lines[4], "Read-only location");

    // An unreadable folder, and a folder skipped for each reason (the scan sets is_timeout with
    // every reason; a skipped folder without one keeps the old wording).
    struct Case {
        bool timeout;
        SkipReason reason;
        const char* line;
    } cases[] = {
        {false, SkipReason::None, "No access \u2013 size unknown"},
        {true, SkipReason::None, "Read error (skipped mount)"},
        {true, SkipReason::OtherFilesystem, "Another file system \u2013 not scanned"},
        {true, SkipReason::Remote, "Remote or FUSE mount \u2013 not scanned"},
        {true, SkipReason::System, "System area or disk image \u2013 not scanned"},
        {true, SkipReason::Repeated, "Already counted at another place \u2013 not scanned again"},
    };
    for (const Case& c : cases) {
        FileNodePtr d = fixture::folder("/data/x", {}, [&](FileNode& n) {
            n.is_denied = true;
            n.is_timeout = c.timeout;
            n.skip_reason = c.reason;
            n.modified = 0;   // unknown: no date line
        });
        std::vector<std::string> l = app.tooltip_lines(*d);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[2], c.line);
    }
}

// A folder of a few big entries and many small ones: the small ones go to the strip.
FileNodePtr strip_folder(const std::string& r) {
    std::vector<FileNodePtr> kids;
    for (int i = 0; i < 4; ++i)
        kids.push_back(fixture::file(r, "big-" + std::to_string(i) + ".iso", (std::int64_t)(4 - i) * 2'000'000'000));
    for (int i = 0; i < 30; ++i)
        kids.push_back(fixture::folder(r + "/small-" + std::to_string(i),
                                       {fixture::file(r + "/small-" + std::to_string(i), "a.txt", 4096 + 512 * i)}));
    return fixture::folder(r, kids);
}

// The strip's tiles are shown larger than their shares; an empty band without a hit target, with
// a dashed divider in it, sets them apart from the proportional tiles, and their tooltips say so.
TEST_F(MapView, StripTilesStandApartFromTheProportionalOnes) {
    fixture::install_root(app, strip_folder("/data"));
    const std::string enlarged = tr("Tile enlarged: shown larger than its share");
    for (const Palette& palette : {Palette::light(), Palette::dark_()}) {
        SCOPED_TRACE(palette.dark ? "dark" : "light");
        app.m_palette = palette;
        app.m_dark = palette.dark;
        app.discard_treemap_cache();
        auto frame = fixture::paint(app, 1100, 720);
        const RectF band = app.m_tiles_band;
        ASSERT_GT(band.w, 0);
        ASSERT_GT(band.h, 0);
        ASSERT_TRUE(band.h > band.w) << "a column at the right for this folder";
        EXPECT_NEAR(band.w, treemap::STRIP_GAP, 1e-3);

        std::size_t strip_tiles = 0;
        for (const TreemapTile& t : app.m_tiles) {
            if (t.in_strip) {
                ++strip_tiles;
                EXPECT_GE(t.rect.x, band.max_x() - 0.01f) << t.node->name;
            } else {
                EXPECT_LE(t.rect.max_x(), band.x + 0.01f) << t.node->name;
            }
            // Only the strip's tiles say that they are larger than their share.
            const std::vector<std::string> lines = app.tooltip_lines(*t.node);
            const bool says = std::find(lines.begin(), lines.end(), enlarged) != lines.end();
            EXPECT_EQ(says, t.in_strip) << t.node->name;
            // And so does the screen reader's description of the tile.
            EXPECT_EQ(a11y::node_description(app, *t.node).find(enlarged) != std::string::npos, t.in_strip);
        }
        EXPECT_EQ(strip_tiles, 30u);

        // Nothing to point at in the band: no target from its top to its bottom.
        for (float y = band.y + 1; y < band.max_y(); y += 7) {
            for (float x : {band.x + 0.5f, band.mid_x(), band.max_x() - 0.5f}) {
                const App::HitTarget* hit = app.target_at(x, y);
                EXPECT_EQ(hit, nullptr) << x << "," << y << " hits " << (hit && hit->node ? hit->node->name : "");
            }
        }

        // Painted: along the band's middle, dashes of the divider alternate with the window's
        // background; both tile edges beside it are the background too.
        int dashes = 0, gaps = 0;
        bool in_dash = false;
        const int mx = (int)std::floor(band.mid_x());
        for (int y = (int)band.y + 10; y < (int)band.max_y() - 10; ++y) {
            const bool dash = !fixture::near_color(frame->pixel(mx, y), app.m_palette.window, 12);
            if (dash && !in_dash) ++dashes;
            if (!dash) ++gaps;
            in_dash = dash;
        }
        EXPECT_GT(dashes, 40);
        EXPECT_GT(gaps, 60);
        for (int y = (int)band.y + 10; y < (int)band.max_y() - 10; y += 13) {
            EXPECT_TRUE(fixture::near_color(frame->pixel((int)band.x + 1, y), app.m_palette.window, 3)) << y;
            EXPECT_TRUE(fixture::near_color(frame->pixel((int)band.max_x() - 1, y), app.m_palette.window, 3)) << y;
        }
        // The strip lies on a tray of its own, which shows between its tiles and at its edge.
        const RectF strip = app.m_tiles_strip;
        EXPECT_NEAR(strip.x, band.max_x(), 1e-3);
        const std::string tray = mix_hex(app.m_palette.meter_track, app.m_palette.window, 0.6);
        EXPECT_TRUE(fixture::near_color(frame->pixel((int)strip.max_x() - 1, (int)strip.mid_y()), tray, 3));
        EXPECT_TRUE(fixture::near_color(frame->pixel((int)strip.max_x() + 1, (int)strip.mid_y()), app.m_palette.window, 3));
        frame->write_png(testenv::shot_path(std::string("strip-") + (palette.dark ? "dark" : "light") + ".png"));
    }

    // Only small entries: the strip is the whole map and there is no band; the tiles lifted to
    // the floor say so, the overflow tile, left with less than its share, does not.
    std::vector<FileNodePtr> kids;
    for (int i = 0; i < 60; ++i) kids.push_back(fixture::file("/few", "f" + std::to_string(i), 1000 + (std::int64_t)i * 20));
    fixture::install_root(app, fixture::folder("/few", kids));
    fixture::paint(app, 600, 400);
    EXPECT_EQ(app.m_tiles_band.w * app.m_tiles_band.h, 0.0f);
    int lifted = 0, proportional = 0;
    for (const TreemapTile& t : app.m_tiles) {
        EXPECT_TRUE(t.in_strip);
        (app.tile_enlarged(*t.node) ? lifted : proportional)++;
    }
    EXPECT_GT(lifted, 0);
    EXPECT_GT(proportional, 0);
}

// The tooltip and the status bar give an item's share of the folder holding it, as the Tree
// view's bar shows it, with one function for the text the screen reader says too.
TEST_F(MapView, SharesAreThoseOfTheTreeViewsBars) {
    const std::string r = "/data";
    std::vector<FileNodePtr> photos;
    for (int i = 0; i < 6; ++i)
        photos.push_back(fixture::file(r + "/photos", "p" + std::to_string(i) + ".jpg", (std::int64_t)(i + 1) * 37'000'000));
    const FileNodePtr photo_folder = fixture::folder(r + "/photos", photos);
    const FileNodePtr root = fixture::folder(r, {photo_folder, fixture::file(r, "movie.mkv", 1'300'000'000),
                                                 fixture::file(r, "notes.txt", 90'000)});
    fixture::install_root(app, root);

    // Map: each tile's share of the shown folder.
    fixture::paint(app, 1100, 720);
    for (const TreemapTile& t : app.m_tiles) {
        const std::vector<std::string> lines = app.tooltip_lines(*t.node);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], fmt::share_of(t.node->size, root->size, "data")) << t.node->name;
        const double real = 100.0 * (double)t.node->size / (double)root->size;
        const char sign = lines[2][0];
        const double shown = std::strtod(lines[2].c_str() + (sign == '<' || sign == '>'), nullptr);
        if (sign == '<') {
            EXPECT_TRUE(real > 0 && real < 0.05) << lines[2];
        } else {
            EXPECT_NEAR(shown, real, 0.05) << lines[2];
        }
    }

    // Tree view with the photos open: every row's share is of its own folder, as its bar.
    app.m_view_mode = ViewMode::Tree;
    app.m_view.expanded.insert(photo_folder->id);
    auto frame = fixture::paint(app, 1100, 720);
    const std::vector<App::VisibleRow> rows = app.visible_rows();
    ASSERT_EQ(rows.size(), 3u + photos.size());
    for (const App::VisibleRow& row : rows) {
        const FileNode& parent = row.parent < 0 ? *root : *rows[(std::size_t)row.parent].node;
        EXPECT_EQ(app.share_text(*row.node), fmt::share_of(row.node->size, parent.size, parent.name)) << row.node->name;
        // The bar: the accent-coloured run along its middle, 60 pixels for the whole.
        const App::HitTarget* target = fixture::target_for(app, Act::TreeRow, row.node);
        ASSERT_NE(target, nullptr);
        const RectF cell = app.tree_cell_rect(target->rect, 4);
        int run = 0;
        for (int x = (int)cell.x; x < (int)cell.max_x(); ++x) {
            const fixture::Rgba8 p = fixture::unpack(frame->pixel(x, (int)target->rect.y + 12));
            Rgb accent;
            ASSERT_TRUE(hex_to_rgb(app.m_palette.accent, accent));
            if (std::abs(p.b - (int)(accent.b * 255)) < 40 && std::abs(p.r - (int)(accent.r * 255)) < 40) ++run;
        }
        const double share = (double)row.node->size / (double)parent.size;
        EXPECT_NEAR(run, std::max(2.0, 60 * share), 2.0) << row.node->name;
    }

    // Status bar: the selected photo's share of the photos, between its figures and the links.
    const FileNodePtr photo = photos[2];
    app.select(photo);
    fixture::paint(app, 1100, 720);
    const std::string share = app.share_text(*photo, 160);
    EXPECT_EQ(share, fmt::share_of(photo->size, photo_folder->size, "photos"));
    const std::string figures = fmt::size_and_files(photo->size, photo->file_count) + "  \u00B7  " + share;
    const App::HitTarget* reveal = fixture::target(app, Act::StatusReveal);
    ASSERT_NE(reveal, nullptr);
    EXPECT_NEAR(reveal->rect.x,
                12 + app.measure_text(photo->name, Font::CaptionBold) + 10 + app.measure_text(figures, Font::Caption) + 14,
                1.0);
    // The screen reader's name of the row says the same share.
    EXPECT_NE(a11y::node_name(*photo, app.parent_in_view(*photo)).find(share), std::string::npos);
}

// Junk that the guard protects (a system folder when "/" is scanned) is not offered as safe to
// remove: the tooltip says it is protected and why, by the rule the reclaimable figure uses.
TEST_F(MapView, ProtectedJunkSaysSoInsteadOfSafeToRemove) {
    const std::string home = testenv::sandbox_home();
    auto junk = [](FileNode& n) { n.is_junk = true; };
    const FileNodePtr snapd = fixture::folder("/var/lib/snapd/cache", {fixture::file("/var/lib/snapd/cache", "x.snap", 3'000'000)}, junk);
    const FileNodePtr tmp = fixture::folder("/tmp", {fixture::file("/tmp", "x.log", 1'000'000)}, junk);
    const FileNodePtr cache = fixture::folder(home + "/.cache/thumbs", {fixture::file(home + "/.cache/thumbs", "t.db", 2'000'000)}, junk);
    const FileNodePtr root = fixture::folder(
        "/", {fixture::folder("/var", {fixture::folder("/var/lib", {fixture::folder("/var/lib/snapd", {snapd})})}), tmp,
              fixture::folder(home + "/.cache", {cache})});
    fixture::install_root(app, root);
    struct Case {
        FileNodePtr node;
        std::vector<std::string> want;   // the junk lines
    } cases[] = {
        {snapd, {"Detected junk \u2013 protected, cannot be removed", "Protected system location"}},
        // Protected as itself only: what it holds is judged entry by entry.
        {tmp, {"Its contents are reclaimable junk; the folder itself stays"}},
        {cache, {"Detected junk \u2013 usually safe to remove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node->path());
        EXPECT_EQ(app.junk_lines(*c.node), c.want);
        const std::vector<std::string> lines = app.tooltip_lines(*c.node);
        EXPECT_TRUE(std::search(lines.begin(), lines.end(), c.want.begin(), c.want.end()) != lines.end());
        // The screen reader's description says the same.
        EXPECT_NE(a11y::node_description(app, *c.node).find(c.want[0]), std::string::npos);
    }
    // The same rule as the reclaimable pill: only the unprotected junk counts.
    app.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, cache->size);
    // An opened scan refuses every node for being one; that says nothing about its junk.
    app.m_opened_scan = true;
    EXPECT_EQ(app.junk_lines(*cache), std::vector<std::string>{"Detected junk \u2013 usually safe to remove"});
    app.m_opened_scan = false;
}

TEST_F(MapView, TooltipStaysInsideTheWindow) {
    fixture::install_root(app, fixture::flat_folder("/data", 5));
    fixture::paint(app, 1100, 720);
    std::vector<std::string> lines = app.tooltip_lines(*app.m_tiles[0].node);

    RectF normal = app.tooltip_rect(lines, 100, 100);
    EXPECT_FLOAT_EQ(normal.x, 116);
    EXPECT_FLOAT_EQ(normal.y, 118);
    EXPECT_LE(normal.w, 420);
    EXPECT_FLOAT_EQ(normal.h, (float)(lines.size() * (app.font_height(Font::Caption) + 2) + 16));

    // Near the bottom-right corner: above and to the left of the pointer.
    RectF corner = app.tooltip_rect(lines, 1095, 715);
    EXPECT_FLOAT_EQ(corner.x, 1095 - corner.w - 12);
    EXPECT_FLOAT_EQ(corner.y, 715 - corner.h - 12);
    EXPECT_LE(corner.max_x(), 1100 - 4);
    EXPECT_LE(corner.max_y(), 720 - 4);

    // A long name in a small window flips to the left edge and is held 4 pixels from it.
    app.m_width = 200;
    app.m_height = 120;
    std::vector<std::string> wide = {std::string(200, 'm'), "2 MB", "x", "y", "z"};
    RectF held = app.tooltip_rect(wide, 20, 20);
    EXPECT_FLOAT_EQ(held.w, 420);
    EXPECT_FLOAT_EQ(held.x, 4);
    EXPECT_FLOAT_EQ(held.y, 4);

    // Painted: the hovered tile's tooltip is drawn only without an overlay.
    app.m_view.hovered = app.m_tiles[0].node;
    app.m_hover_x = 1095;
    app.m_hover_y = 600;
    auto frame = fixture::paint(app, 1100, 720);
    RectF box = app.tooltip_rect(lines, 1095, 600);
    // Above the bottom bars, which would otherwise cover its lower part: the box flips up at the
    // map's end, not the window's. Probed in its left margin, clear of the rounded corners.
    EXPECT_LE(box.max_y(), app.m_r_content.max_y() - 4);
    EXPECT_TRUE(fixture::near_color(frame->pixel((int)box.x + 4, (int)box.mid_y()), app.m_palette.bar, 6));
    EXPECT_TRUE(fixture::near_color(frame->pixel((int)box.x + 4, (int)box.max_y() - 6), app.m_palette.bar, 6));
}

TEST_F(MapView, EmptyFolderShowsTheMessageAndNoTiles) {
    FileNodePtr empty = fixture::folder("/data/empty", {});
    fixture::install_root(app, fixture::folder("/data", {empty, fixture::file("/data", "a", 100)}));
    app.m_view.path.push_back(empty);
    auto frame = fixture::paint(app, 1100, 720);
    EXPECT_TRUE(app.m_tiles.empty());
    EXPECT_TRUE(fixture::targets(app, Act::Tile).empty());
    EXPECT_EQ(app.m_treemap_cache, nullptr);

    // Ink around the middle of the content area, none near its left edge.
    const RectF& c = app.m_r_content;
    auto inked = [&](int x0, int x1) {
        for (int y = (int)c.mid_y() - 8; y < (int)c.mid_y() + 8; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!fixture::near_color(frame->pixel(x, y), app.m_palette.window, 8)) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inked((int)c.mid_x() - 40, (int)c.mid_x() + 40));
    EXPECT_FALSE(inked(0, 300));
}

TEST_F(MapView, DarkPaletteAndTypeColoursPaintTheSameTiles) {
    fixture::install_root(app, mixed_home());
    fixture::paint(app, 1100, 720);
    std::size_t tiles = app.m_tiles.size();

    // A palette or colour-mode change repaints the picture (the caller discards it), the layout stays.
    app.m_palette = Palette::dark_();
    app.m_dark = true;
    app.m_color_mode = ColorMode::Category;
    app.discard_treemap_cache();
    app.m_view.hovered = app.m_tiles[0].node;
    app.m_hover_x = app.m_tiles[0].rect.mid_x();
    app.m_hover_y = app.m_tiles[0].rect.mid_y();
    auto frame = fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_tiles.size(), tiles);
    EXPECT_FALSE(app.m_treemap_dirty);
    // The hover outline is white on the dark palette.
    fixture::Rgba8 edge = fixture::unpack(frame->pixel((int)app.m_tiles[0].rect.x, (int)app.m_tiles[0].rect.mid_y()));
    fixture::Rgba8 inside =
        fixture::unpack(frame->pixel((int)app.m_tiles[0].rect.x + 6, (int)app.m_tiles[0].rect.mid_y()));
    EXPECT_GT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b);
    EXPECT_GT(edge.r, 100);
}

namespace {

// Rows of the content area, around its middle, that hold anything but the window colour.
int inked_rows(const App& app, const Canvas& frame, int from, int to) {
    int rows = 0;
    const RectF& c = app.m_r_content;
    for (int y = (int)c.mid_y() + from; y < (int)c.mid_y() + to; ++y) {
        for (int x = (int)c.x; x < (int)c.max_x(); x += 1) {
            if (!fixture::near_color(frame.pixel(x, y), app.m_palette.window, 8)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

}  // namespace

TEST(MapViewSnap, NothingFoundInASnapWithoutHostAccess) {
    auto r = testenv::run_child_test("MapViewSnap.DISABLED_Child",
                                     {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"}});
    if (r.output.find("SKIPPED") != std::string::npos) GTEST_SKIP() << "this machine has a snap host file system";
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(MapViewSnap, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child process";
    ASSERT_TRUE(running_in_snap());
    if (hostfs_available()) GTEST_SKIP() << "SKIPPED: the host file system is reachable here";
    App app;
    FileNodePtr empty = fixture::folder("/data/empty", {});
    fixture::install_root(app, fixture::folder("/data", {empty}));
    app.m_denied_folders = 1;
    EXPECT_EQ(app.denied_banner_text(),
              "1 folder skipped (no access) \u2014 System folders are not visible in this sandbox.");
    app.m_view.path.push_back(empty);
    auto frame = fixture::paint(app, 1100, 720);
    // Three lines: ink well above and well below the middle, where one line would not reach.
    EXPECT_GT(inked_rows(app, *frame, -40, -14), 0);
    EXPECT_GT(inked_rows(app, *frame, 14, 40), 0);
}

TEST_F(MapView, NothingFoundIsOneLineOutsideASnap) {
    if (running_in_snap()) GTEST_SKIP() << "the tests run inside a snap";
    FileNodePtr empty = fixture::folder("/data/empty", {});
    fixture::install_root(app, fixture::folder("/data", {empty}));
    app.m_view.path.push_back(empty);
    auto frame = fixture::paint(app, 1100, 720);
    EXPECT_GT(inked_rows(app, *frame, -8, 8), 0);
    EXPECT_EQ(inked_rows(app, *frame, -40, -14), 0);
    EXPECT_EQ(inked_rows(app, *frame, 14, 40), 0);
}

// Writes the frames a person would look at when KELVORA_SHOTS_DIR names a folder; otherwise
// paints them into a temporary folder, which still exercises every palette and colour mode.
TEST_F(MapView, ScreenshotsInBothPalettesAndModes) {
    const char* env = std::getenv("KELVORA_SHOTS_DIR");
    std::string dir = env && *env ? env : testenv::make_temp_dir("shots");
    FileNodePtr root = mixed_home();
    struct Shot {
        const char* name;
        bool dark;
        ColorMode mode;
    } shots[] = {
        {"map-light-age", false, ColorMode::Heat},
        {"map-light-type", false, ColorMode::Category},
        {"map-dark-age", true, ColorMode::Heat},
        {"map-dark-type", true, ColorMode::Category},
    };
    for (const Shot& s : shots) {
        App a;
        fixture::install_root(a, root);
        a.m_palette = s.dark ? Palette::dark_() : Palette::light();
        a.m_dark = s.dark;
        a.m_color_mode = s.mode;
        a.m_search_open = s.mode == ColorMode::Category;
        a.m_search_query = "holiday";
        a.m_denied_folders = 1;
        fixture::paint(a, 1100, 720);
        if (a.m_search_open) a.m_search_hits = {root->children[0]->children[0], root->children[0]->children[1]};
        a.m_view.basket.push_back(root->children[1]);
        a.m_view.selected = a.m_tiles[2].node;
        a.m_view.hovered = a.m_tiles[0].node;
        a.m_hover_x = a.m_tiles[0].rect.mid_x();
        a.m_hover_y = a.m_tiles[0].rect.mid_y();
        auto frame = fixture::paint(a, 1100, 720);
        EXPECT_TRUE(frame->write_png(dir + "/" + s.name + ".png")) << dir;

        // Inside a subfolder in the smallest window the application allows.
        a.m_view.path = {root->children[1]};
        a.m_view.hovered.reset();
        frame = fixture::paint(a, 720, 480);
        EXPECT_TRUE(frame->write_png(dir + "/" + s.name + "-small.png")) << dir;
    }
}

// The states of the keyboard walk and of the search, in both palettes, for a human look (kept in
// KELVORA_SHOTS_DIR when it is set): the map with the tiles that hold hits marked, the shown
// folder's figures in the path bar and its crumb selected, a tile menu opened by the Menu key with
// a disabled row that says why, the status bar giving the reason, and the Tree view after Return.
TEST(MapViewShots, WalkAndSearchStatesInBothPalettes) {
    const char* env = std::getenv("KELVORA_SHOTS_DIR");
    const std::string dir = env && *env ? env : testenv::make_temp_dir("shots");
    const FileNodePtr root = mixed_home();
    for (bool dark : {false, true}) {
        const std::string suffix = dark ? "-dark.png" : "-light.png";
        App a;
        fixture::install_root(a, root);
        a.m_palette = dark ? Palette::dark_() : Palette::light();
        a.m_dark = dark;
        a.m_color_mode = ColorMode::Category;
        fixture::paint(a, 1100, 720);
        a.m_search_open = true;
        a.m_search_query = "2";
        a.update_search();
        fixture::paint(a, 1100, 720);
        a.on_key(GDK_KEY_Home, GdkModifierType(0));
        a.on_key(GDK_KEY_Right, GdkModifierType(0));
        auto frame = fixture::paint(a, 1100, 720);
        EXPECT_TRUE(frame->write_png(dir + "/walk-search-map" + suffix));

        a.on_key(GDK_KEY_Menu, GdkModifierType(0));
        a.on_key(GDK_KEY_Down, GdkModifierType(0));
        frame = fixture::paint(a, 1100, 720);
        EXPECT_TRUE(frame->write_png(dir + "/walk-tile-menu" + suffix));
        a.close_overlay();

        a.select(a.m_root);   // the root, as a click on its crumb selects it
        a.open_tile_menu(a.m_root, 300, 60);
        frame = fixture::paint(a, 1100, 720);
        EXPECT_TRUE(frame->write_png(dir + "/walk-root-selected" + suffix));
        a.close_overlay();

        a.on_key(GDK_KEY_Return, GdkModifierType(0));   // the next hit
        a.set_view_mode(ViewMode::Tree);
        a.on_key(GDK_KEY_Return, GdkModifierType(0));
        frame = fixture::paint(a, 1100, 720);
        EXPECT_TRUE(frame->write_png(dir + "/walk-search-tree" + suffix));
        SettingsStore::instance().mutable_get() = Settings{};
    }
}

// The delete-list bar comes over the bottom of the map: no tile moves when it appears or goes,
// and where it covers a tile, a click there is the bar's, not the tile's.
TEST_F(MapView, TilesStayPutWhileTheDeleteListBarComesAndGoes) {
    fixture::install_root(app, fixture::flat_folder("/data", 24));
    fixture::paint(app, 1100, 720);
    auto rects = [&] {
        std::vector<std::string> out;
        for (const TreemapTile& t : app.m_tiles)
            out.push_back(t.node->name + " " + std::to_string(t.rect.x) + "," + std::to_string(t.rect.y) + " " +
                          std::to_string(t.rect.w) + "x" + std::to_string(t.rect.h));
        return out;
    };
    const std::vector<std::string> before = rects();
    const RectF content_before = app.m_r_content;
    // The lowest tile: the bar will lie over its bottom.
    const TreemapTile* low = &app.m_tiles.front();
    for (const TreemapTile& t : app.m_tiles)
        if (t.rect.max_y() > low->rect.max_y() || (t.rect.max_y() == low->rect.max_y() && t.rect.w > low->rect.w)) low = &t;
    const FileNodePtr low_node = low->node;
    const RectF low_rect = low->rect;
    app.toggle_basket(app.m_root->children[0]);
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    fixture::paint(app, 1100, 720);
    ASSERT_GT(app.m_r_basket.h, 0);
    EXPECT_EQ(rects(), before);
    EXPECT_LE(app.m_r_content.max_y(), app.m_r_basket.y) << "the visible content ends above the bar";
    // Under the bar, the covered tile is no target; above it, it still is.
    ASSERT_GT(low_rect.max_y(), app.m_r_basket.y + 10);
    const double x = low_rect.x + 4;
    const App::HitTarget* covered = app.target_at(x, app.m_r_basket.y + 10);
    EXPECT_TRUE(!covered || covered->act != App::Act::Tile) << "covered tile: " << low_node->name;
    const App::HitTarget* seen = app.target_at(x, app.m_r_basket.y - 2);
    if (low_rect.y < app.m_r_basket.y - 2) {
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->act, App::Act::Tile);
    }
    app.m_view.basket.clear();
    fixture::paint(app, 1100, 720);
    EXPECT_EQ(rects(), before);
    EXPECT_FLOAT_EQ(app.m_r_content.h, content_before.h);
}

// Dates within the week before the scan carry the time of day (rows of one day read in order);
// older ones the date alone.
TEST_F(MapView, RecentDatesShowTheTimeOfDay) {
    const std::int64_t scan = fixture::DEFAULT_MTIME + 86400;
    const FileNodePtr recent = fixture::file("/data/d", "recent.txt", 10, [&](FileNode& n) { n.modified = scan - 3600; });
    const FileNodePtr old = fixture::file("/data/d", "old.txt", 10, [&](FileNode& n) { n.modified = scan - 30 * 86400; });
    fixture::install_root(app, fixture::folder("/data/d", {recent, old}), scan);
    char hm[16];
    const std::time_t t = static_cast<std::time_t>(recent->modified);
    std::tm local{};
    ASSERT_TRUE(localtime_r(&t, &local) && std::strftime(hm, sizeof hm, "%H:%M", &local) > 0);
    EXPECT_EQ(app.shown_date(recent->modified), fmt::date(recent->modified) + " " + hm);
    EXPECT_EQ(app.shown_date(old->modified), fmt::date(old->modified));
    const std::vector<std::string> lines = app.tooltip_lines(*recent);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("Modified: ") + fmt::date(recent->modified) + " " + hm), lines.end());
}
