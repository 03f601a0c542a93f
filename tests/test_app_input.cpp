// Pointer and keyboard input, driven through the hit targets of frames painted into image
// surfaces: selection, activation, the path bar, overlays, the search bar and the keys.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using fixture::file;
using fixture::folder;
using Act = App::Act;
using Overlay = App::Overlay;

constexpr double W = 1100;
constexpr double H = 720;
const auto NO_MODS = static_cast<GdkModifierType>(0);
const auto CTRL = GDK_CONTROL_MASK;
const auto ALT = GDK_MOD1_MASK;

// /data/r
//   big/          (the largest folder, with a sub-folder)
//     inner/
//       leaf.bin
//     x.bin
//   huge.iso
//   mid/
//     m.bin
//   notes.txt
struct Tree {
    FileNodePtr inner = folder("/data/r/big/inner", {file("/data/r/big/inner", "leaf.bin", 90'000'000)});
    FileNodePtr big = folder("/data/r/big", {inner, file("/data/r/big", "x.bin", 300'000'000)});
    FileNodePtr huge = file("/data/r", "huge.iso", 250'000'000);
    FileNodePtr mid = folder("/data/r/mid", {file("/data/r/mid", "m.bin", 120'000'000)});
    FileNodePtr notes = file("/data/r", "notes.txt", 60'000'000);
    FileNodePtr root = folder("/data/r", {big, huge, mid, notes});
};

struct Point {
    double x, y;
};
Point centre(const RectF& r) { return Point{r.x + r.w / 2.0, r.y + r.h / 2.0}; }

GdkEventButton button_event(GdkEventType type, guint button, double x, double y) {
    GdkEventButton ev{};
    ev.type = type;
    ev.button = button;
    ev.x = x;
    ev.y = y;
    return ev;
}

gboolean press_key(App& app, guint keyval, GdkModifierType state = NO_MODS) {
    GdkEventKey ev{};
    ev.type = GDK_KEY_PRESS;
    ev.keyval = keyval;
    ev.state = state;
    return App::on_key_cb(nullptr, &ev, &app);
}

class AppInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Choices saved by an earlier test (the view mode) must not leak into this one.
        app.m_view_mode = ViewMode::Map;
        fixture::install_root(app, t.root);
    }
    void TearDown() override {
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().save();
    }
    void frame(double w = W, double h = H) { fixture::paint(app, w, h); }
    // Centre of the tile of `node` in the last frame (fails the test when it has none).
    Point tile_centre(const FileNodePtr& node) {
        const App::HitTarget* target = fixture::target_for(app, Act::Tile, node);
        EXPECT_NE(target, nullptr) << node->path();
        return target ? centre(target->rect) : Point{-1, -1};
    }
    Tree t;
    App app;
};

}  // namespace

// ---- Clicks and activation ----

TEST_F(AppInput, ClickSelectsTheTileUnderThePoint) {
    frame();
    for (const FileNodePtr& node : {t.big, t.huge, t.notes}) {
        Point p = tile_centre(node);
        app.on_click(p.x, p.y, false);
        ASSERT_TRUE(app.m_view.selected);
        EXPECT_EQ(app.m_view.selected->id, node->id);
        EXPECT_EQ(app.m_overlay, Overlay::None);
    }
    EXPECT_TRUE(app.m_view.path.empty()) << "a single click never enters a folder";
}

TEST_F(AppInput, DoubleClickFirstSelectsThenEntersTheFolder) {
    frame();
    Point p = tile_centre(t.big);
    app.on_motion(p.x, p.y);
    GdkEventButton first = button_event(GDK_BUTTON_PRESS, 1, p.x, p.y);
    GdkEventButton release = button_event(GDK_BUTTON_RELEASE, 1, p.x, p.y);
    App::on_button_press_cb(nullptr, &first, &app);
    App::on_button_release_cb(nullptr, &release, &app);
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->id, t.big->id);
    EXPECT_TRUE(app.m_view.path.empty());

    GdkEventButton second = button_event(GDK_BUTTON_PRESS, 1, p.x, p.y);
    GdkEventButton dbl = button_event(GDK_2BUTTON_PRESS, 1, p.x, p.y);
    App::on_button_press_cb(nullptr, &second, &app);
    App::on_button_press_cb(nullptr, &dbl, &app);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, t.big->id);
    // The release that ends the double click chooses nothing in the folder entered.
    frame();
    App::on_button_release_cb(nullptr, &release, &app);
    EXPECT_FALSE(app.m_view.selected);
    ASSERT_EQ(app.m_view.path.size(), 1u);
}

// A click is a press and a release on the same target: what is painted under the pointer at the
// release, when it is not what the press began on, is not chosen.
TEST_F(AppInput, APressActsOnlyWhenReleasedOnTheSameTarget) {
    frame();
    const Point big = tile_centre(t.big), huge = tile_centre(t.huge);
    struct Case {
        const char* what;
        Point press, release;
        guint button;
        bool selects;
    } cases[] = {
        {"press and release on a tile", big, big, 1, true},
        {"released on another tile", big, huge, 1, false},
        {"pressed elsewhere, released on the tile", huge, big, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.select(nullptr);
        GdkEventButton press = button_event(GDK_BUTTON_PRESS, c.button, c.press.x, c.press.y);
        GdkEventButton release = button_event(GDK_BUTTON_RELEASE, c.button, c.release.x, c.release.y);
        App::on_button_press_cb(nullptr, &press, &app);
        EXPECT_FALSE(app.m_view.selected) << "nothing happens at the press";
        App::on_button_release_cb(nullptr, &release, &app);
        EXPECT_EQ((bool)app.m_view.selected, c.selects);
        if (c.selects && app.m_view.selected) {
            EXPECT_EQ(app.m_view.selected->id, t.big->id);
        }
    }
}

TEST_F(AppInput, DoubleClickActivatesTheTileUnderThePressEvenWithoutMotion) {
    frame();
    Point p = tile_centre(t.mid);
    app.m_view.hovered = t.big;   // stale: no motion arrived since (e.g. while a dialog was open)
    GdkEventButton dbl = button_event(GDK_2BUTTON_PRESS, 1, p.x, p.y);
    App::on_button_press_cb(nullptr, &dbl, &app);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, t.mid->id);
}

TEST_F(AppInput, DoubleClickBehindAnOverlayActivatesNothing) {
    frame();
    Point p = tile_centre(t.big);
    app.on_motion(p.x, p.y);
    app.show_dialog("Notice", "Working …", {});
    frame();
    GdkEventButton dbl = button_event(GDK_2BUTTON_PRESS, 1, p.x, p.y);
    App::on_button_press_cb(nullptr, &dbl, &app);
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_EQ(app.m_overlay, Overlay::Dialog);
}

TEST_F(AppInput, MiddleButtonDoesNothing) {
    frame();
    Point p = tile_centre(t.big);
    app.on_motion(p.x, p.y);
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_2BUTTON_PRESS}) {
        GdkEventButton ev = button_event(type, 2, p.x, p.y);
        EXPECT_TRUE(App::on_button_press_cb(nullptr, &ev, &app));
    }
    EXPECT_FALSE(app.m_view.selected);
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_EQ(app.m_overlay, Overlay::None);
}

TEST_F(AppInput, RightClickOnATileOpensItsMenuAtThePointer) {
    frame();
    Point p = tile_centre(t.huge);
    GdkEventButton ev = button_event(GDK_BUTTON_PRESS, 3, p.x, p.y);
    App::on_button_press_cb(nullptr, &ev, &app);
    ASSERT_EQ(app.m_overlay, Overlay::Menu);
    ASSERT_TRUE(app.m_menu_node);
    EXPECT_EQ(app.m_menu_node->id, t.huge->id);
    EXPECT_FLOAT_EQ(app.m_menu_rect.x, (float)p.x);
    EXPECT_FLOAT_EQ(app.m_menu_rect.y, (float)p.y);
    EXPECT_EQ(app.m_menu_rect.w, 0);
    EXPECT_FALSE(app.m_view.selected) << "the right button does not select";
}

TEST_F(AppInput, TheTargetDrawnLastWins) {
    // A delete-list item lying over a tile: the item's target was added later.
    app.m_view.basket = {t.notes};
    app.m_targets.clear();
    app.add_target(RectF{0, 0, 400, 400}, Act::Tile, 0, t.big);
    app.add_target(RectF{100, 100, 50, 20}, Act::BasketRemove, 0, t.notes);
    ASSERT_NE(app.target_at(120, 110), nullptr);
    EXPECT_EQ(app.target_at(120, 110)->act, Act::BasketRemove);
    EXPECT_EQ(app.target_at(10, 10)->act, Act::Tile);
    // Half-open rectangles: the right and bottom edges do not belong to a target.
    EXPECT_EQ(app.target_at(150, 110)->act, Act::Tile);
    EXPECT_EQ(app.target_at(400, 10), nullptr);
    EXPECT_EQ(app.target_at(0, 0)->act, Act::Tile);

    app.on_click(120, 110, false);
    EXPECT_TRUE(app.m_view.basket.empty());
    EXPECT_FALSE(app.m_view.selected);

    // In a painted frame: a menu row over the map runs the command, and the tile beneath is not
    // selected.
    frame();
    app.open_tile_menu(t.huge, 300, 200);
    frame();
    const App::HitTarget* mark = nullptr;
    for (const App::HitTarget* m : fixture::targets(app, Act::MenuItem)) mark = m->index == 502 ? m : mark;
    ASSERT_NE(mark, nullptr);
    Point p = centre(mark->rect);
    bool over_tile = false;
    for (const App::HitTarget* tile : fixture::targets(app, Act::Tile)) over_tile |= tile->rect.contains(p.x, p.y);
    ASSERT_TRUE(over_tile);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_FALSE(app.m_view.selected);
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    EXPECT_EQ(app.m_view.basket[0]->id, t.huge->id);
}

// ---- Keys for navigation ----

TEST_F(AppInput, EscapeBackSpaceAndAltUpGoUpOneLevel) {
    struct Case {
        guint key;
        GdkModifierType state;
    };
    const Case cases[] = {{GDK_KEY_Escape, NO_MODS}, {GDK_KEY_BackSpace, NO_MODS}, {GDK_KEY_Up, ALT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(gdk_keyval_name(c.key));
        app.zoom_into(t.big);
        app.zoom_into(t.inner);
        ASSERT_EQ(app.m_view.path.size(), 2u);
        app.on_key(c.key, c.state);
        ASSERT_EQ(app.m_view.path.size(), 1u);
        EXPECT_EQ(app.m_view.path.back()->id, t.big->id);
        app.on_key(c.key, c.state);
        EXPECT_TRUE(app.m_view.path.empty());
        app.on_key(c.key, c.state);   // at the root: nothing
        EXPECT_TRUE(app.m_view.path.empty());
        EXPECT_EQ(app.m_root, t.root);
    }
}

TEST_F(AppInput, AltDownEntersTheLargestFolderAndReturnActivates) {
    app.on_key(GDK_KEY_Down, ALT);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, t.big->id);
    app.zoom_to(-1);

    // Return activates the selection, else the hovered node.
    app.m_view.hovered = t.mid;
    app.on_key(GDK_KEY_Return, NO_MODS);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, t.mid->id);
    app.zoom_to(-1);
    app.m_view.hovered = t.mid;
    app.m_view.selected = t.big;
    app.on_key(GDK_KEY_KP_Enter, NO_MODS);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, t.big->id);
    app.zoom_to(-1);
    app.on_key(GDK_KEY_Return, NO_MODS);   // nothing selected or hovered
    EXPECT_TRUE(app.m_view.path.empty());
}

TEST_F(AppInput, DeleteMarksTheSelectionElseTheHoveredNode) {
    app.on_key(GDK_KEY_Delete, NO_MODS);   // neither: nothing
    EXPECT_TRUE(app.m_view.basket.empty());
    app.m_view.hovered = t.huge;
    app.on_key(GDK_KEY_Delete, NO_MODS);
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    EXPECT_EQ(app.m_view.basket[0]->id, t.huge->id);
    app.m_view.selected = t.notes;
    app.on_key(GDK_KEY_Delete, NO_MODS);
    ASSERT_EQ(app.m_view.basket.size(), 2u);
    EXPECT_EQ(app.m_view.basket[1]->id, t.notes->id);
    app.on_key(GDK_KEY_Delete, NO_MODS);   // toggles back
    EXPECT_EQ(app.m_view.basket.size(), 1u);
    app.m_view.selected = t.root;               // the root is never listed
    app.on_key(GDK_KEY_Delete, NO_MODS);
    EXPECT_EQ(app.m_view.basket.size(), 1u);
}

TEST_F(AppInput, PageKeysScrollTheTreeView) {
    std::vector<FileNodePtr> many;
    for (int i = 0; i < 200; ++i) many.push_back(file("/data/t", "f" + std::to_string(i) + ".bin", 1000 + i));
    fixture::install_root(app, folder("/data/t", many));
    app.set_view_mode(ViewMode::Tree);
    frame();
    ASSERT_GT(app.m_content_height, app.m_r_content.h);
    app.on_key(GDK_KEY_Page_Down, NO_MODS);
    EXPECT_DOUBLE_EQ(app.m_scroll, 0.9 * app.m_r_content.h);
    app.on_key(GDK_KEY_Page_Down, NO_MODS);
    EXPECT_DOUBLE_EQ(app.m_scroll, 1.8 * app.m_r_content.h);
    app.on_key(GDK_KEY_Page_Up, NO_MODS);
    EXPECT_DOUBLE_EQ(app.m_scroll, 0.9 * app.m_r_content.h);
    app.on_key(GDK_KEY_Page_Up, NO_MODS);
    EXPECT_DOUBLE_EQ(app.m_scroll, 0);
    EXPECT_FALSE(app.m_view.selected);   // paging scrolls; it does not move the selection
    EXPECT_TRUE(app.m_view.path.empty());
}

TEST_F(AppInput, ScrollKeysDoNothingInTheMapView) {
    frame();
    app.on_key(GDK_KEY_Down, NO_MODS);
    app.on_key(GDK_KEY_Page_Down, NO_MODS);
    EXPECT_EQ(app.m_scroll, 0);
}

// ---- Scans ----

TEST_F(AppInput, EscapeDuringAScanCancelsIt) {
    testenv::TempTree tree;
    tree.file("a/one.bin", 4096);
    tree.file("b/two.bin", 8192);
    app.start_scan(tree.root());
    ASSERT_TRUE(app.m_scanning);
    frame();
    EXPECT_NE(fixture::target(app, Act::CancelScan), nullptr);
    const std::uint32_t generation = app.m_scan_generation;
    app.on_key(GDK_KEY_Escape, NO_MODS);
    EXPECT_FALSE(app.m_scanning);
    EXPECT_GT(app.m_scan_generation, generation) << "a late result of the cancelled scan is dropped";
    EXPECT_FALSE(app.m_scan_job.running());
    EXPECT_EQ(app.m_scan_root, tree.root());
}

TEST_F(AppInput, CancelButtonOfTheScanningScreenCancels) {
    testenv::TempTree tree;
    tree.file("a/one.bin", 4096);
    app.start_scan(tree.root());
    frame();
    const App::HitTarget* cancel = fixture::target(app, Act::CancelScan);
    ASSERT_NE(cancel, nullptr);
    Point p = centre(cancel->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_FALSE(app.m_scanning);
}

// "Cancel scan" pressed as the scan ends: the release finds the map there, and chooses neither.
TEST_F(AppInput, APressOnCancelReleasedOverTheNewMapDoesNothing) {
    testenv::TempTree tree;
    for (int i = 0; i < 6; ++i) tree.file("f" + std::to_string(i) + "/data.bin", 40960 * (i + 1));
    app.start_scan(tree.root());
    frame();
    // Both of its buttons: the scanning screen's (a tile comes there) and the toolbar's (where
    // "Rescan" comes).
    const std::vector<const App::HitTarget*> buttons = fixture::targets(app, Act::CancelScan);
    ASSERT_EQ(buttons.size(), 2u);
    std::vector<Point> points;
    for (const App::HitTarget* b : buttons) points.push_back(centre(b->rect));
    std::vector<Act> found;
    for (const Point& p : points) {
        if (!app.m_scanning) {
            app.start_scan(tree.root());
            frame();
        }
        GdkEventButton press = button_event(GDK_BUTTON_PRESS, 1, p.x, p.y);
        GdkEventButton release = button_event(GDK_BUTTON_RELEASE, 1, p.x, p.y);
        App::on_button_press_cb(nullptr, &press, &app);
        ASSERT_TRUE(testenv::iterate_until([&] { return !app.m_scanning; }));
        ASSERT_TRUE(app.m_root);
        frame();
        const App::HitTarget* under = app.target_at(p.x, p.y);
        ASSERT_NE(under, nullptr);
        found.push_back(under->act);
        const std::uint32_t generation = app.m_scan_generation;
        App::on_button_release_cb(nullptr, &release, &app);
        EXPECT_FALSE(app.m_view.selected);
        EXPECT_FALSE(app.m_scanning) << "no rescan";
        EXPECT_EQ(app.m_scan_generation, generation);
        EXPECT_EQ(app.m_overlay, Overlay::None);
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<Act>{Act::Rescan, Act::Tile}));
}

TEST_F(AppInput, F5RescansOnlyWhenNoScanRuns) {
    testenv::TempTree tree;
    tree.file("one.bin", 4096);
    fixture::install_root(app, folder(tree.root(), {file(tree.root(), "one.bin", 4096)}));
    app.on_key(GDK_KEY_F5, NO_MODS);
    ASSERT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, tree.root());
    EXPECT_FALSE(app.m_root) << "a new scan clears the tree";
    const std::uint32_t generation = app.m_scan_generation;
    app.on_key(GDK_KEY_F5, NO_MODS);   // running: not restarted
    EXPECT_EQ(app.m_scan_generation, generation);
    app.cancel_scan();

    App fresh;   // no scan root yet: nothing
    fresh.on_key(GDK_KEY_F5, NO_MODS);
    EXPECT_FALSE(fresh.m_scanning);
}

TEST_F(AppInput, PathBarCrumbsZoomAndRescanAncestors) {
    testenv::TempTree tree;
    tree.file("proj/data.bin", 4096);
    const std::string root_path = tree.path("proj");
    FileNodePtr sub = folder(root_path + "/sub", {file(root_path + "/sub", "deep.bin", 4096)});
    FileNodePtr root = folder(root_path, {sub, file(root_path, "data.bin", 2048)});
    fixture::install_root(app, root);
    app.zoom_into(sub);
    frame();

    // The scan root's crumb zooms back to it (index -1); the shown folder has no target.
    const App::HitTarget* home = fixture::target(app, Act::Breadcrumb, -1);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(fixture::target(app, Act::Breadcrumb, 0), nullptr) << "the shown folder is not a link";
    Point p = centre(home->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_FALSE(app.m_scanning);

    // The crumb of the scan root's parent rescans there; its index is the parent's length.
    frame();
    const int parent_len = (int)tree.root().size();
    const App::HitTarget* parent = fixture::target(app, Act::ScanAncestor, parent_len);
    ASSERT_NE(parent, nullptr);
    p = centre(parent->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, tree.root());
    app.cancel_scan();
    EXPECT_FALSE(app.m_scanning);
}

// ---- Hover and repaints ----

TEST_F(AppInput, MotionOverEmptySpaceWithNothingHoveredDoesNotRepaint) {
    App empty;   // no tree: the empty state has no tiles
    fixture::paint(empty, W, H);
    const std::uint64_t before = empty.m_repaint_requests;
    empty.on_motion(W / 2, H / 2 + 150);
    empty.on_motion(20, H - 60);
    EXPECT_EQ(empty.m_repaint_requests, before);
    EXPECT_FALSE(empty.m_view.hovered);
    EXPECT_EQ(empty.m_hover_x, 20);
    EXPECT_EQ(empty.m_hover_y, H - 60);
    empty.on_leave();   // nothing hovered: nothing to repaint
    EXPECT_EQ(empty.m_repaint_requests, before);
}

TEST_F(AppInput, MotionOverTilesHoversAndRepaintsForTheTooltip) {
    frame();
    Point a = tile_centre(t.big);
    std::uint64_t count = app.m_repaint_requests;
    app.on_motion(a.x, a.y);
    ASSERT_TRUE(app.m_view.hovered);
    EXPECT_EQ(app.m_view.hovered->id, t.big->id);
    EXPECT_EQ(app.m_repaint_requests, count + 1);
    app.on_motion(a.x + 1, a.y + 1);   // the same tile: repainted, the tooltip follows
    EXPECT_EQ(app.m_view.hovered->id, t.big->id);
    EXPECT_EQ(app.m_repaint_requests, count + 2);
    Point b = tile_centre(t.huge);
    app.on_motion(b.x, b.y);
    EXPECT_EQ(app.m_view.hovered->id, t.huge->id);
    app.on_motion(5, 5);   // the toolbar: no tile
    EXPECT_FALSE(app.m_view.hovered);
    app.on_motion(b.x, b.y);
    count = app.m_repaint_requests;
    app.on_leave();
    EXPECT_FALSE(app.m_view.hovered);
    EXPECT_EQ(app.m_repaint_requests, count + 1);
}

TEST_F(AppInput, MotionOverAMenuHighlightsRowsAndLeavingClearsIt) {
    frame();
    app.open_tile_menu(t.big, 200, 150);
    frame();
    std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::MenuItem);
    ASSERT_GE(rows.size(), 2u);
    Point p = centre(rows[1]->rect);
    app.on_motion(p.x, p.y);
    EXPECT_EQ(app.m_menu_hover, rows[1]->index);
    EXPECT_FALSE(app.m_view.hovered) << "tiles beneath the menu are not hovered";
    const std::uint64_t count = app.m_repaint_requests;
    app.on_motion(p.x + 1, p.y);   // the same row: no repaint
    EXPECT_EQ(app.m_repaint_requests, count);
    app.on_motion(W - 2, H - 2);   // off the menu
    EXPECT_EQ(app.m_menu_hover, -1);
    app.on_motion(p.x, p.y);
    app.on_leave();
    EXPECT_EQ(app.m_menu_hover, -1);
}

// ---- Overlays ----

TEST_F(AppInput, SettingsOpenAndAClickOnTheMapClosesItWithoutSelecting) {
    frame();
    const App::HitTarget* gear = fixture::target(app, Act::AppMenu);
    ASSERT_NE(gear, nullptr);
    Point g = centre(gear->rect);
    app.on_click(g.x, g.y, false);
    ASSERT_EQ(app.m_overlay, Overlay::Settings);
    frame();
    const RectF panel = app.m_dialog_rect;
    ASSERT_GT(panel.w, 0);

    // A click on the panel itself, away from its controls, keeps it open.
    app.on_click(panel.x + 6, panel.y + 6, false);
    EXPECT_EQ(app.m_overlay, Overlay::Settings);

    // A tile outside the panel.
    Point outside{-1, -1};
    for (const App::HitTarget* tile : fixture::targets(app, Act::Tile)) {
        for (double fx : {0.1, 0.5, 0.9}) {
            Point q{tile->rect.x + tile->rect.w * fx, tile->rect.y + tile->rect.h * 0.5};
            if (!panel.contains(q.x, q.y) && app.target_at(q.x, q.y) == tile) outside = q;
        }
    }
    ASSERT_GE(outside.x, 0);
    app.on_click(outside.x, outside.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_FALSE(app.m_view.selected);
}

TEST_F(AppInput, ReturnInTheEmptyDeleteListDialogDoesNothingEscapeCloses) {
    frame();
    app.open_delete_confirmation();
    ASSERT_EQ(app.m_overlay, Overlay::Dialog);
    ASSERT_EQ(app.m_dialog_buttons.size(), 1u);
    EXPECT_EQ(app.m_dialog_buttons[0].id, 602);
    EXPECT_TRUE(app.m_dialog_buttons[0].cancel);
    EXPECT_EQ(app.m_dialog_buttons[0].label, "OK");
    frame();
    app.on_key(GDK_KEY_Return, NO_MODS);
    app.on_key(GDK_KEY_KP_Enter, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::Dialog);
    app.on_key(GDK_KEY_a, NO_MODS);   // any other key: nothing
    EXPECT_EQ(app.m_overlay, Overlay::Dialog);
    app.on_key(GDK_KEY_Escape, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_view.path.empty()) << "the Escape went to the dialog, not to navigation";
}

TEST_F(AppInput, ClickOutsideADialogClosesItOnlyWhenItHasButtons) {
    struct Case {
        std::vector<App::DialogButton> buttons;
        bool closes;
    };
    const Case cases[] = {
        {{App::DialogButton{600, "Cancel", false, true}, App::DialogButton{601, "Go", true, false}}, true},
        {{App::DialogButton{602, "OK", false, true}}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.size());
        app.show_dialog("Title", "A message long enough to be a real sentence.", c.buttons);
        frame();
        const RectF box = app.m_dialog_rect;
        ASSERT_GT(box.w, 0);
        // Inside the box but on no button: stays open whatever the buttons.
        app.on_click(box.x + 30, box.y + 30, false);
        EXPECT_EQ(app.m_overlay, Overlay::Dialog);
        // Outside: on empty dimmed space and on a tile beneath.
        app.on_click(box.x - 10, box.y + 10, false);
        EXPECT_EQ(app.m_overlay == Overlay::None, c.closes);
        if (app.m_overlay == Overlay::Dialog) {
            Point p = tile_centre(t.notes);
            if (!box.contains(p.x, p.y)) app.on_click(p.x, p.y, false);
            EXPECT_EQ(app.m_overlay, Overlay::Dialog);
        }
        EXPECT_FALSE(app.m_view.selected);
        app.on_key(GDK_KEY_Escape, NO_MODS);   // Escape closes every dialog
        EXPECT_EQ(app.m_overlay, Overlay::None);
    }
}

TEST_F(AppInput, ClickOutsideAMenuClosesItAndOnItsHeadingKeepsIt) {
    frame();
    app.open_tile_menu(t.huge, 200, 150);
    frame();
    const RectF box = app.m_dialog_rect;
    ASSERT_GT(box.w, 0);
    // The top margin lies inside the box and has no target.
    app.on_click(box.x + 4, box.y + 2, false);
    EXPECT_EQ(app.m_overlay, Overlay::Menu);
    app.on_click(box.x + box.w + 40, box.y + box.h + 40, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_FALSE(app.m_view.selected);
}

// ---- The search bar ----

TEST_F(AppInput, SearchBarTakesTextButArrowsAndDeleteStillAct) {
    std::vector<FileNodePtr> many;
    for (int i = 0; i < 200; ++i) many.push_back(file("/data/t", "data-" + std::to_string(i) + ".bin", 1000 + i));
    FileNodePtr root = folder("/data/t", many);
    fixture::install_root(app, root);
    app.set_view_mode(ViewMode::Tree);
    frame();

    app.on_key(GDK_KEY_F, CTRL);   // Ctrl+Shift+F opens it too
    ASSERT_TRUE(app.m_search_open);
    app.on_key(GDK_KEY_a, NO_MODS);
    EXPECT_EQ(app.m_search_query, "a");
    app.on_key(GDK_KEY_q, CTRL);   // a shortcut, not text
    app.on_key(GDK_KEY_x, ALT);    // a menu mnemonic, not text
    EXPECT_EQ(app.m_search_query, "a");
    app.on_key(GDK_KEY_eacute, NO_MODS);
    EXPECT_EQ(app.m_search_query, "a\xC3\xA9");
    app.on_key(GDK_KEY_BackSpace, NO_MODS);   // one character, two bytes
    EXPECT_EQ(app.m_search_query, "a");

    frame();
    app.on_key(GDK_KEY_Down, NO_MODS);   // the walk: the first row (the largest file)
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->id, many[199]->id);
    app.m_view.selected = many[3];
    app.on_key(GDK_KEY_Delete, NO_MODS);
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    EXPECT_EQ(app.m_view.basket[0]->id, many[3]->id);
    EXPECT_EQ(app.m_search_query, "a");

    app.on_key(GDK_KEY_BackSpace, NO_MODS);
    EXPECT_EQ(app.m_search_query, "");
    app.on_key(GDK_KEY_BackSpace, NO_MODS);   // empty: stays empty, no navigation
    EXPECT_EQ(app.m_search_query, "");
    app.on_key(GDK_KEY_Escape, NO_MODS);
    EXPECT_FALSE(app.m_search_open);
}

TEST_F(AppInput, CtrlFClosesAnOverlayAndOverlaysTakeKeysBeforeTheSearchBar) {
    app.m_search_open = true;
    app.open_settings();
    app.on_key(GDK_KEY_a, NO_MODS);   // the overlay swallows it
    EXPECT_EQ(app.m_search_query, "");
    EXPECT_EQ(app.m_overlay, Overlay::Settings);
    app.on_key(GDK_KEY_Escape, NO_MODS);   // closes the overlay, not the search bar
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_search_open);

    app.m_search_open = false;
    app.open_about();
    app.on_key(GDK_KEY_f, CTRL);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_search_open);
}

// ---- The window's key handler ----

TEST_F(AppInput, KeysThatAreAlsoAcceleratorsStopAtTheCanvasWithoutAnOverlay) {
    struct Case {
        guint key;
        GdkModifierType state;
        bool overlay;
        gboolean stops;
    };
    const Case cases[] = {
        {GDK_KEY_Up, ALT, false, TRUE},     {GDK_KEY_Down, ALT, false, TRUE},
        // The walk's keys stop at the canvas too: GTK would move the focus off it with them.
        {GDK_KEY_Up, NO_MODS, false, TRUE},  {GDK_KEY_Escape, NO_MODS, false, FALSE},
        {GDK_KEY_Menu, NO_MODS, false, TRUE}, {GDK_KEY_F10, GDK_SHIFT_MASK, false, TRUE},
        {GDK_KEY_F10, NO_MODS, false, FALSE},   // the menu bar's own key
        {GDK_KEY_q, CTRL, false, FALSE},    {GDK_KEY_o, CTRL, false, FALSE},
        {GDK_KEY_Up, ALT, true, FALSE},      {GDK_KEY_F5, NO_MODS, true, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(gdk_keyval_name(c.key)) + (c.overlay ? " with overlay" : ""));
        app.zoom_into(t.big);
        if (c.overlay) app.open_about();
        EXPECT_EQ(press_key(app, c.key, c.state), c.stops);
        app.close_overlay();
        app.zoom_to(-1);
    }
    // F5 without an overlay stops too (the scan it starts is cancelled at once).
    testenv::TempTree tree;
    app.m_root.reset();
    app.m_scan_root = tree.root();
    EXPECT_EQ(press_key(app, GDK_KEY_F5), TRUE);
    EXPECT_TRUE(app.m_scanning);
    app.cancel_scan();
}

// ---- The hover after an overlay ----

// While an overlay is open the pointer moves on without changing the hover; when it closes, the
// node under the pointer is read again, so no tooltip or outline stays on the tile the menu was
// opened for.
TEST_F(AppInput, HoverIsReadAgainWhenAnOverlayCloses) {
    struct Case {
        const char* what;
        std::function<void(App&, Point)> dismiss;   // moves the pointer on and closes the menu
        bool mid_hovered;                               // afterwards: mid/ is hovered (else nothing)
    };
    const Case cases[] = {
        {"moved onto another tile, Escape",
         [](App& a, Point mid) {
             a.on_motion(mid.x, mid.y);
             a.on_key(GDK_KEY_Escape, NO_MODS);
         },
         true},
        {"a click on another tile",
         [](App& a, Point mid) { a.on_click(mid.x, mid.y, false); }, true},
        {"left the window, Escape",
         [](App& a, Point mid) {
             a.on_motion(mid.x, mid.y);
             a.on_leave();
             a.on_key(GDK_KEY_Escape, NO_MODS);
         },
         false},
        {"a click on the toolbar's empty end",
         [](App& a, Point) { a.on_click(W / 2, 20, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame();
        const Point huge = tile_centre(t.huge);
        const Point mid = tile_centre(t.mid);
        app.on_motion(huge.x, huge.y);
        app.on_click(huge.x, huge.y, true);
        ASSERT_EQ(app.m_overlay, Overlay::Menu);
        ASSERT_EQ(app.m_view.hovered, t.huge);
        frame();   // the menu's frame: its targets lie over the tiles'
        c.dismiss(app, mid);
        EXPECT_EQ(app.m_overlay, Overlay::None);
        if (c.mid_hovered) {
            ASSERT_TRUE(app.m_view.hovered);
            EXPECT_EQ(app.m_view.hovered->id, t.mid->id);
        } else {
            EXPECT_FALSE(app.m_view.hovered);
        }
        app.select(nullptr);
        app.on_leave();
    }
}

// ---- Menus from the keyboard ----

TEST_F(AppInput, MenuKeyAndShiftF10OpenTheSelectionsMenuAndTheArrowsChooseARow) {
    frame();
    app.on_key(GDK_KEY_Menu, NO_MODS);   // nothing selected: nothing
    EXPECT_EQ(app.m_overlay, Overlay::None);
    for (GdkModifierType shift : {NO_MODS, GDK_SHIFT_MASK}) {
        SCOPED_TRACE(shift ? "Shift+F10" : "Menu");
        app.select(t.mid);
        app.on_key(shift ? GDK_KEY_F10 : GDK_KEY_Menu, shift);
        ASSERT_EQ(app.m_overlay, Overlay::Menu);
        ASSERT_EQ(app.m_menu_node, t.mid);
        // Placed at the selection's tile, its first row highlighted.
        const App::HitTarget* tile = fixture::target_for(app, Act::Tile, t.mid);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->rect.contains(app.m_menu_rect.x, app.m_menu_rect.y));
        EXPECT_EQ(app.m_menu_hover, 500);
        frame();
        EXPECT_EQ(press_key(app, GDK_KEY_Down), TRUE);
        EXPECT_EQ(app.m_menu_hover, 505);
        app.on_key(GDK_KEY_Up, NO_MODS);
        EXPECT_EQ(app.m_menu_hover, 500);
        app.on_key(GDK_KEY_Up, NO_MODS);   // wraps to the last row that can be chosen
        EXPECT_EQ(app.m_menu_hover, 502);
        app.on_key(GDK_KEY_Home, NO_MODS);
        EXPECT_EQ(app.m_menu_hover, 500);
        app.on_key(GDK_KEY_End, NO_MODS);
        EXPECT_EQ(app.m_menu_hover, 502);
        app.on_key(GDK_KEY_Escape, NO_MODS);
        EXPECT_EQ(app.m_overlay, Overlay::None);
        EXPECT_TRUE(app.m_view.basket.empty());
    }
    // Return chooses the highlighted row: "Zoom in" is the third.
    app.on_key(GDK_KEY_Menu, NO_MODS);
    app.on_key(GDK_KEY_Down, NO_MODS);
    app.on_key(GDK_KEY_Down, NO_MODS);
    ASSERT_EQ(app.m_menu_hover, 501);
    app.on_key(GDK_KEY_Return, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, t.mid->id);
}
