// View › Map depth in the App, on a real scanned tree and painted frames: each folder's tiles
// inside its folder's tile below the header band, at each depth; the deepest tile as the hit
// target (the header stays its folder's); a double click on a nested folder zooms in through the
// folders above it; the keyboard walk among siblings and into and out of a folder's tiles; the
// screen reader's tiles as children of their folder's; the picture painted a slice at a time
// equal to the one painted at once; the setting.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "nested_map.h"
#include "scanner.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using Act = App::Act;
using testenv::TempTree;

constexpr GdkModifierType NO_MODS = GdkModifierType(0);

GdkEventButton button_event(GdkEventType type, double x, double y) {
    GdkEventButton ev{};
    ev.type = type;
    ev.button = 1;
    ev.x = x;
    ev.y = y;
    return ev;
}

void double_click_at(App& app, double x, double y) {
    GdkEventButton press = button_event(GDK_BUTTON_PRESS, x, y);
    GdkEventButton dbl = button_event(GDK_2BUTTON_PRESS, x, y);
    App::on_button_press_cb(nullptr, &press, &app);
    App::on_button_press_cb(nullptr, &press, &app);
    App::on_button_press_cb(nullptr, &dbl, &app);
}

const TreemapTile* tile_named(const App& app, const std::string& name) {
    for (const TreemapTile& t : app.m_tiles)
        if (t.node && t.node->name == name) return &t;
    return nullptr;
}

int deepest(const App& app) {
    int d = 0;
    for (const TreemapTile& t : app.m_tiles) d = std::max(d, (int)t.depth);
    return d;
}

bool inside(const RectF& outer, const RectF& inner) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f && inner.max_x() <= outer.max_x() + 0.01f &&
           inner.max_y() <= outer.max_y() + 0.01f;
}

class NestedMap : public ::testing::Test {
protected:
    void SetUp() override {
        I18n::instance().set_language("en");
        // Three levels of folders below the root, files large enough for tiles of their own.
        for (int i = 0; i < 3; ++i) {
            t.file("media/photos/2024/img" + std::to_string(i) + ".jpg", 2'000'000 + 300'000 * i);
            t.file("media/photos/raw" + std::to_string(i) + ".cr2", 1'500'000 + 200'000 * i);
            t.file("media/music/track" + std::to_string(i) + ".flac", 1'200'000 + 100'000 * i);
            t.file("code/src/unit" + std::to_string(i) + ".cpp", 600'000 + 50'000 * i);
        }
        t.file("disk.iso", 3'000'000);
        ScanProgress progress;
        fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
        app.m_view_mode = ViewMode::Map;
    }
    void paint_until_laid_out() {
        for (int i = 0; i < 10000; ++i) {
            fixture::paint(app, 1200, 800);
            if (app.nest_done()) return;
        }
        FAIL() << "the nested levels were never all laid out";
    }

    TempTree t;
    App app;
};

// One level is today's map; each deeper setting nests one more level (all of them for "All
// levels"), every tile lies inside its folder's inner area, below the header band.
TEST_F(NestedMap, EachDepthNestsItsLevelsInsideTheFolderTiles) {
    struct Case {
        int depth;
        int deepest;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {nested_map::ALL_LEVELS, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        app.set_map_depth(c.depth);
        paint_until_laid_out();
        EXPECT_EQ(deepest(app), c.deepest);
        for (const TreemapTile& tile : app.m_tiles) {
            if (tile.parent < 0) continue;
            const TreemapTile& folder = app.m_tiles[(std::size_t)tile.parent];
            EXPECT_TRUE(folder.frame);
            EXPECT_EQ(tile.depth, folder.depth + 1);
            const nested_map::Inner in = nested_map::inner_of(folder.rect);
            EXPECT_TRUE(inside(in.rect, tile.rect)) << tile.node->name << " in " << folder.node->name;
            if (folder.header > 0) {
                EXPECT_GE(tile.rect.y, folder.rect.y + nested_map::HEADER_H - 0.01f);
            }
        }
    }
    const TreemapTile* photos = tile_named(app, "photos");
    ASSERT_TRUE(photos);
    EXPECT_EQ(photos->depth, 1);
    EXPECT_EQ(photos->header, nested_map::HEADER_H);
}

// The header band needs 40 x 32 pixels, children an inner area of 24 x 24.
TEST(NestedMapRules, HeaderAndChildrenNeedRoom) {
    struct Case {
        RectF tile;
        float header;
        bool children;
    } cases[] = {
        {{0, 0, 200, 100}, 16, true}, {{0, 0, 40, 44}, 16, true}, {{0, 0, 39, 100}, 0, true},
        {{0, 0, 100, 31}, 0, true},   {{0, 0, 100, 41}, 0, false}, {{0, 0, 27, 27}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile.w) + "x" + std::to_string(c.tile.h));
        const nested_map::Inner in = nested_map::inner_of(c.tile);
        EXPECT_EQ(in.rect.w > 0, c.children);
        if (c.children) {
            EXPECT_EQ(in.header, c.header);
        }
    }
    EXPECT_EQ(nested_map::depth_from_setting("2"), 2);
    EXPECT_EQ(nested_map::depth_from_setting("all"), nested_map::ALL_LEVELS);
    EXPECT_EQ(nested_map::depth_from_setting("4"), 1);
    EXPECT_EQ(nested_map::depth_from_setting(""), 1);
}

// The pointer finds the deepest tile under it; on a folder's header it finds the folder. A double
// click on that header zooms into the folder through the one holding it, on a leaf it does what
// a leaf's does (a file stays where it is and is revealed).
TEST_F(NestedMap, TheDeepestTileIsTheTargetAndAHeaderZoomsIn) {
    app.set_map_depth(nested_map::ALL_LEVELS);
    paint_until_laid_out();
    const TreemapTile* year = tile_named(app, "2024");
    ASSERT_TRUE(year);
    ASSERT_TRUE(year->frame);
    const TreemapTile* img = tile_named(app, "img2.jpg");
    ASSERT_TRUE(img);
    const App::HitTarget* hit = app.target_at(img->rect.mid_x(), img->rect.mid_y());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->name, "img2.jpg");
    app.on_motion(img->rect.mid_x(), img->rect.mid_y());
    ASSERT_TRUE(app.m_view.hovered);
    EXPECT_EQ(app.m_view.hovered->name, "img2.jpg");
    EXPECT_EQ(app.share_text(*app.m_view.hovered).find("% of 2024") != std::string::npos, true);

    const double hx = year->rect.x + year->rect.w / 2, hy = year->rect.y + nested_map::HEADER_H / 2;
    hit = app.target_at(hx, hy);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->name, "2024");
    double_click_at(app, hx, hy);
    ASSERT_EQ(app.m_view.path.size(), 3u) << "media, photos, 2024";
    EXPECT_EQ(app.m_view.path[0]->name, "media");
    EXPECT_EQ(app.m_view.path[1]->name, "photos");
    EXPECT_EQ(app.m_view.path[2]->name, "2024");
}

// Arrows walk the selected tile's siblings; Ctrl+Down goes into the selected folder's tiles and
// Ctrl+Up back out to the folder.
TEST_F(NestedMap, KeyboardWalksALevelAndIntoAndOutOfAFolder) {
    app.set_map_depth(3);
    paint_until_laid_out();
    const TreemapTile* media = tile_named(app, "media");
    ASSERT_TRUE(media && media->frame);
    app.select(media->node);
    app.on_key(GDK_KEY_Down, GDK_CONTROL_MASK);
    ASSERT_TRUE(app.m_view.selected);
    const int inner = app.tile_index(*app.m_view.selected);
    ASSERT_GE(inner, 0);
    EXPECT_EQ(app.m_tiles[(std::size_t)inner].parent, app.tile_index(*media->node));
    const std::string first = app.m_view.selected->name;
    for (guint key : {GDK_KEY_Right, GDK_KEY_Left, GDK_KEY_Down, GDK_KEY_Up, GDK_KEY_End}) {
        app.on_key(key, NO_MODS);
        const int at = app.tile_index(*app.m_view.selected);
        ASSERT_GE(at, 0);
        EXPECT_EQ(app.m_tiles[(std::size_t)at].parent, app.tile_index(*media->node)) << "stays among media's tiles";
    }
    EXPECT_NE(app.m_view.selected->name, first) << "End went to the last of them";
    app.on_key(GDK_KEY_Up, GDK_CONTROL_MASK);
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->name, "media");
}

// A screen reader finds a nested tile among the children of its folder's tile.
TEST_F(NestedMap, ScreenReadersSeeNestedTilesAsTheirFoldersChildren) {
    app.set_map_depth(nested_map::ALL_LEVELS);
    paint_until_laid_out();
    const a11y::Model model = a11y::describe(app);
    const TreemapTile* img = tile_named(app, "img0.jpg");
    ASSERT_TRUE(img);
    const a11y::Element* e = nullptr;
    for (const a11y::Element& el : model.elements)
        if (el.node && el.node->id == img->node->id) e = &el;
    ASSERT_TRUE(e);
    ASSERT_GE(e->parent, 0);
    const a11y::Element& folder = model.elements[(std::size_t)e->parent];
    ASSERT_TRUE(folder.node);
    EXPECT_EQ(folder.node->name, "2024");
    EXPECT_EQ(folder.role, a11y::Role::ListItem);
    EXPECT_EQ(e->name.rfind("img0.jpg", 0), 0u) << e->name;
}

// Laid out one folder per frame, the picture gains the levels frame by frame and ends as the
// picture painted from the finished layout at once.
TEST_F(NestedMap, APicturePaintedSliceBySliceEqualsOnePaintedAtOnce) {
    app.m_nest_slice = std::chrono::microseconds(0);
    app.set_map_depth(nested_map::ALL_LEVELS);
    auto first = fixture::paint(app, 1200, 800);
    EXPECT_FALSE(app.nest_done()) << "one folder in the first frame";
    std::unique_ptr<fixture::Canvas> last;
    int frames = 1;
    while (!app.nest_done() && frames < 1000) {
        last = fixture::paint(app, 1200, 800);
        ++frames;
    }
    EXPECT_GT(frames, 3);
    last = fixture::paint(app, 1200, 800);
    app.discard_treemap_cache();
    auto whole = fixture::paint(app, 1200, 800);
    EXPECT_EQ(fixture::differing_pixels(*last, *whole), 0);
    EXPECT_GT(fixture::differing_pixels(*first, *whole), 0);
}

// The setting is kept, and View › Map depth's rows set it.
TEST_F(NestedMap, TheMenuSetsTheDepthAndTheSettingKeepsIt) {
    SettingsStore& store = SettingsStore::instance();
    const Settings saved = store.get();
    struct Case {
        int command;
        const char* stored;
        int depth;
    } cases[] = {{747, "2", 2}, {748, "3", 3}, {749, "all", nested_map::ALL_LEVELS}, {746, "1", 1}};
    for (const Case& c : cases) {
        app.handle_menu_command(c.command);
        EXPECT_EQ(app.m_map_depth, c.depth);
        store.load();
        EXPECT_EQ(store.get().map_depth, c.stored);
    }
    store.mutable_get() = saved;
    store.save();
}

}  // namespace
