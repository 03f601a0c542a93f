// Navigation, selection, activation, ordering and scrolling on in-memory trees.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <clocale>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "fake_desktop.h"
#include "test_env.h"

namespace {

using fixture::file;
using fixture::folder;

// /r
//   big/            (a folder with children, the largest)
//     inner/        (a folder with children)
//       leaf.bin
//     x.bin
//   huge.iso        (a file larger than big/ but not enterable)
//   empty/          (no children)
//   locked/         (no read access)
//   mid/            (a folder with children, smaller than big/)
//     m.bin
struct Tree {
    FileNodePtr inner = folder("/r/big/inner", {file("/r/big/inner", "leaf.bin", 9'000)});
    FileNodePtr big = folder("/r/big", {inner, file("/r/big", "x.bin", 50'000)});
    FileNodePtr huge = file("/r", "huge.iso", 900'000);
    FileNodePtr empty = folder("/r/empty", {});
    FileNodePtr locked = folder("/r/locked", {}, [](FileNode& n) { n.is_denied = true; });
    FileNodePtr mid = folder("/r/mid", {file("/r/mid", "m.bin", 20'000)});
    FileNodePtr small = file("/r", "Small files", 3'000, [](FileNode& n) { n.is_aggregate = true; });
    FileNodePtr root = folder("/r", {big, huge, empty, locked, mid, small});
};

class AppNav : public ::testing::Test {
protected:
    void SetUp() override { fixture::install_root(app, t.root); }
    // Puts some view state in place that the zoom operations reset.
    void dirty_view() {
        app.m_view.selected = t.huge;
        app.m_view.hovered = t.huge;
        app.m_scroll = 77;
        app.m_tiles_node_id = 5;
    }
    void expect_view_reset() {
        EXPECT_FALSE(app.m_view.selected);
        EXPECT_FALSE(app.m_view.hovered);
        EXPECT_EQ(app.m_scroll, 0);
        EXPECT_EQ(app.m_tiles_node_id, 0u);
        EXPECT_TRUE(app.m_treemap_dirty);
    }
    void expect_view_kept() {
        EXPECT_EQ(app.m_view.selected, t.huge);
        EXPECT_EQ(app.m_scroll, 77);
        EXPECT_EQ(app.m_tiles_node_id, 5u);
    }
    Tree t;
    App app;
};

TEST_F(AppNav, CurrentFollowsThePath) {
    App fresh;
    EXPECT_FALSE(fresh.current());
    EXPECT_FALSE(fresh.can_zoom_in());
    EXPECT_FALSE(fresh.can_zoom_out());
    fresh.zoom_into_largest();
    EXPECT_TRUE(fresh.m_view.path.empty());

    EXPECT_EQ(app.current(), t.root);
    EXPECT_TRUE(app.can_zoom_in());
    EXPECT_FALSE(app.can_zoom_out());
    app.zoom_into(t.big);
    EXPECT_EQ(app.current(), t.big);
    EXPECT_TRUE(app.can_zoom_out());
    app.zoom_into(t.inner);
    EXPECT_EQ(app.current(), t.inner);
    EXPECT_FALSE(app.can_zoom_in());   // only a file below
}

TEST_F(AppNav, ZoomIntoRefusesWhatCannotBeEntered) {
    const FileNodePtr refused[] = {nullptr, t.huge, t.empty, t.locked, t.small};
    for (const FileNodePtr& node : refused) {
        SCOPED_TRACE(node ? node->name : "(none)");
        dirty_view();
        app.zoom_into(node);
        EXPECT_TRUE(app.m_view.path.empty());
        expect_view_kept();
    }
    dirty_view();
    app.zoom_into(t.big);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    expect_view_reset();
    // A folder deeper than a direct child is pushed alone (entered from an expanded tree row).
    app.zoom_to(-1);
    app.zoom_into(t.inner);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path[0], t.inner);
}

TEST_F(AppNav, ZoomOutAndZoomTo) {
    dirty_view();
    app.zoom_out();   // at the root: nothing, not even a reset
    EXPECT_TRUE(app.m_view.path.empty());
    expect_view_kept();

    app.zoom_to(-1);   // at the root: the path stays, the view is reset
    EXPECT_TRUE(app.m_view.path.empty());
    expect_view_reset();

    struct Case {
        int index;
        std::size_t length;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {7, 3}, {3, 3}, {-1, 0}, {-9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        app.m_view.path = {t.big, t.inner, t.mid};
        dirty_view();
        app.zoom_to(c.index);
        EXPECT_EQ(app.m_view.path.size(), c.length);
        expect_view_reset();
    }

    app.m_view.path = {t.big, t.inner};
    dirty_view();
    app.zoom_out();
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path[0], t.big);
    expect_view_reset();
}

TEST_F(AppNav, ZoomIntoLargestTakesTheFirstEnterableChild) {
    app.zoom_into_largest();   // huge.iso is larger but a file; big/ comes next
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back(), t.big);
    app.zoom_into_largest();
    EXPECT_EQ(app.m_view.path.back(), t.inner);
    app.zoom_into_largest();   // nothing enterable below
    EXPECT_EQ(app.m_view.path.size(), 2u);
}

TEST_F(AppNav, SelectOnlySetsTheSelection) {
    app.m_scroll = 12;
    app.select(t.mid);
    EXPECT_EQ(app.m_view.selected, t.mid);
    EXPECT_EQ(app.m_scroll, 12);
    app.select(nullptr);
    EXPECT_FALSE(app.m_view.selected);
}

TEST_F(AppNav, ActivateEntersFoldersAndRevealsEverythingElse) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    testenv::FakeDesktop desktop(true, false);
    ASSERT_TRUE(desktop.ok());

    app.activate(nullptr);
    app.activate(t.small);   // the aggregate: nothing
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_TRUE(desktop.calls().empty());

    app.activate(t.huge);
    app.activate(t.locked);
    app.activate(t.empty);
    EXPECT_TRUE(app.m_view.path.empty());
    const auto calls = desktop.calls();
    ASSERT_EQ(calls.size(), 3u);
    const char* revealed[] = {"huge.iso", "locked", "empty"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        ASSERT_EQ(calls[i].uris.size(), 1u);
        EXPECT_NE(calls[i].uris[0].find(revealed[i]), std::string::npos) << calls[i].uris[0];
    }

    app.activate(t.mid);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path[0], t.mid);
    EXPECT_EQ(desktop.calls().size(), 3u);
}

TEST(TreeSortSelect, HeaderClicks) {
    struct Case {
        SortField field;
        bool ascending;
        SortField click;
        SortField want_field;
        bool want_ascending;
    };
    const Case cases[] = {
        {SortField::Size, true, SortField::Size, SortField::Size, false},
        {SortField::Size, false, SortField::Size, SortField::Size, true},
        {SortField::Size, false, SortField::Name, SortField::Name, true},
        {SortField::Size, false, SortField::Files, SortField::Files, false},
        {SortField::Name, true, SortField::Modified, SortField::Modified, false},
        {SortField::Name, true, SortField::Created, SortField::Created, false},
    };
    for (const Case& c : cases) {
        TreeSort s{c.field, c.ascending};
        s.select(c.click);
        EXPECT_EQ(s.field, c.want_field);
        EXPECT_EQ(s.ascending, c.want_ascending);
    }
}

std::vector<std::string> names(const std::vector<FileNodePtr>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n->name);
    return out;
}

TEST_F(AppNav, SortedByEachField) {
    auto node = [](const char* name, std::int64_t size, std::int64_t files, std::int64_t created, std::int64_t modified) {
        return file("/s", name, size, [=](FileNode& n) {
            n.file_count = files;
            n.created = created;
            n.modified = modified;
        });
    };
    const std::vector<FileNodePtr> list = {
        node("b", 200, 3, 30, 100),
        node("a", 300, 1, 10, 300),
        node("c", 100, 2, 20, 200),
    };
    struct Case {
        SortField field;
        bool ascending;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {SortField::Size, false, {"a", "b", "c"}},  {SortField::Size, true, {"c", "b", "a"}},
        {SortField::Files, false, {"b", "c", "a"}}, {SortField::Files, true, {"a", "c", "b"}},
        {SortField::Created, true, {"a", "c", "b"}}, {SortField::Modified, false, {"a", "c", "b"}},
        {SortField::Name, true, {"a", "b", "c"}},   {SortField::Name, false, {"c", "b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        app.m_sort = TreeSort{c.field, c.ascending};
        EXPECT_EQ(names(app.sorted(list)), c.order);
    }
    EXPECT_EQ(names(list), (std::vector<std::string>{"b", "a", "c"}));   // the input is not touched
    EXPECT_TRUE(app.sorted({}).empty());
}

TEST(AppNavCollation, NamesSortByTheLocalesCollation) {
    if (!std::setlocale(LC_ALL, "en_US.UTF-8")) GTEST_SKIP() << "the en_US.UTF-8 locale is not installed";
    App app;
    const std::vector<FileNodePtr> list = {file("/s", "cherry", 1), file("/s", "Banana", 2), file("/s", "apple", 3)};
    app.m_sort = TreeSort{SortField::Name, true};
    EXPECT_EQ(names(app.sorted(list)), (std::vector<std::string>{"apple", "Banana", "cherry"}));
    app.m_sort = TreeSort{SortField::Name, false};
    EXPECT_EQ(names(app.sorted(list)), (std::vector<std::string>{"cherry", "Banana", "apple"}));
    // The same order as g_utf8_collate itself on names with accents and digits.
    const std::vector<FileNodePtr> more = {file("/s", "Éclair", 1), file("/s", "eclair2", 1), file("/s", "zebra", 1),
                                           file("/s", "Ähre", 1), file("/s", "10.txt", 1), file("/s", "2.txt", 1)};
    app.m_sort = TreeSort{SortField::Name, true};
    const auto got = app.sorted(more);
    for (std::size_t i = 1; i < got.size(); ++i) {
        EXPECT_LE(g_utf8_collate(got[i - 1]->name.c_str(), got[i]->name.c_str()), 0)
            << got[i - 1]->name << " before " << got[i]->name;
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(AppNav, ScrollIsClampedToTheContent) {
    app.m_view_mode = ViewMode::Tree;
    app.m_content_height = 1000;
    app.m_r_content = RectF{0, 64, 800, 400};
    // 1000 pixels of rows seen through 400 - 26 (the heading) = 374 pixels: eleven steps of 60
    // stop where the last row is fully in view.
    for (int i = 0; i < 11; ++i) app.scroll_by(60);
    EXPECT_EQ(app.m_scroll, 626);
    app.m_scroll = 30;
    app.scroll_by(-60);
    EXPECT_EQ(app.m_scroll, 0);

    // Content shorter than the rows' area: nowhere to scroll.
    app.m_scroll = 0;
    app.m_content_height = 374;
    app.scroll_by(60);
    EXPECT_EQ(app.m_scroll, 0);

    // The Map view does not scroll.
    app.m_view_mode = ViewMode::Map;
    app.m_content_height = 1000;
    app.scroll_by(60);
    EXPECT_EQ(app.m_scroll, 0);
}

TEST_F(AppNav, ScrollEventsByDirection) {
    app.m_view_mode = ViewMode::Tree;
    app.m_content_height = 1000;
    app.m_r_content = RectF{0, 64, 800, 400};
    struct Case {
        GdkScrollDirection direction;
        double dy;
        double expected;   // from a start at 100
    };
    const Case cases[] = {
        {GDK_SCROLL_DOWN, 0, 160}, {GDK_SCROLL_UP, 0, 40},     {GDK_SCROLL_SMOOTH, 0.5, 130},
        {GDK_SCROLL_SMOOTH, -1, 40}, {GDK_SCROLL_LEFT, 0, 100}, {GDK_SCROLL_RIGHT, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        app.m_scroll = 100;
        GdkEvent* event = gdk_event_new(GDK_SCROLL);
        event->scroll.direction = c.direction;
        event->scroll.delta_y = c.dy;
        EXPECT_TRUE(App::on_scroll_cb(nullptr, &event->scroll, &app));
        EXPECT_DOUBLE_EQ(app.m_scroll, c.expected);
        gdk_event_free(event);
    }
}


// ---- The keyboard walk ----

// /m with six files laid out in a 1100 x 720 window as
//   a | b | d
//     |   | e
//     | c | f        (a the full height at the left, b over c, d over e over f)
class MapWalk : public ::testing::Test {
protected:
    void SetUp() override {
        app.m_view_mode = ViewMode::Map;
        const std::int64_t sizes[] = {400, 250, 150, 100, 60, 40};
        std::vector<FileNodePtr> kids;
        for (int i = 0; i < 6; ++i) kids.push_back(file("/m", std::string(1, char('a' + i)), sizes[i]));
        fixture::install_root(app, folder("/m", kids));
        fixture::paint(app, 1100, 720);
    }
    const RectF& rect_of(const std::string& name) const {
        for (const TreemapTile& t : app.m_tiles)
            if (t.node->name == name) return t.rect;
        static const RectF none{};
        return none;
    }
    App app;
};

TEST_F(MapWalk, ArrowsGoToTheNeighbouringTileInTheirDirection) {
    ASSERT_EQ(app.m_tiles.size(), 6u);
    using Step = App::Step;
    struct Case {
        guint key;
        const char* selected;   // after the key
    };
    const Case walk[] = {
        {GDK_KEY_Right, "a"},   // nothing selected: the first tile, the largest
        {GDK_KEY_Right, "b"},   // of b and c, both beside a, the one nearer a's middle
        {GDK_KEY_Right, "d"},   {GDK_KEY_Down, "e"},  {GDK_KEY_Down, "f"},
        {GDK_KEY_Down, "f"},    // the bottom edge: stays
        {GDK_KEY_Left, "c"},    {GDK_KEY_Up, "b"},    {GDK_KEY_Up, "b"},   {GDK_KEY_Left, "a"},
        {GDK_KEY_Left, "a"},    {GDK_KEY_Down, "a"},  {GDK_KEY_End, "f"},  {GDK_KEY_Home, "a"},
        {GDK_KEY_Right, "b"},   {GDK_KEY_Down, "c"},
        {GDK_KEY_Right, "f"},   // e and f both face c; f's middle is nearer c's
        {GDK_KEY_KP_Up, "e"},
    };
    std::string before;
    for (const Case& c : walk) {
        SCOPED_TRACE(std::string(gdk_keyval_name(c.key)) + " from " + (before.empty() ? "nothing" : before));
        app.on_key(c.key, GdkModifierType(0));
        ASSERT_TRUE(app.m_view.selected);
        EXPECT_EQ(app.m_view.selected->name, c.selected);
        // The table agrees with the geometry: a move lands on a tile wholly on that side.
        if (!before.empty() && before != c.selected) {
            const RectF& from = rect_of(before);
            const RectF& to = rect_of(c.selected);
            switch (c.key) {
            case GDK_KEY_Right: EXPECT_GE(to.min_x() + 0.5f, from.max_x()); break;
            case GDK_KEY_Left: EXPECT_LE(to.max_x() - 0.5f, from.min_x()); break;
            case GDK_KEY_Down: EXPECT_GE(to.min_y() + 0.5f, from.max_y()); break;
            case GDK_KEY_Up:
            case GDK_KEY_KP_Up: EXPECT_LE(to.max_y() - 0.5f, from.min_y()); break;
            default: break;
            }
        }
        before = app.m_view.selected->name;
        fixture::paint(app, 1100, 720);
    }
    // The operation behind the keys, directly.
    app.select(nullptr);
    app.move_selection(Step::Last);
    EXPECT_EQ(app.m_view.selected->name, "f");
}

TEST_F(MapWalk, ReturnEntersTheSelectedFolderAndBackSpaceSelectsTheFolderLeft) {
    FileNodePtr inner = folder("/m/box/inner", {file("/m/box/inner", "deep.bin", 50)});
    FileNodePtr box = folder("/m/box", {inner, file("/m/box", "z.bin", 900)});
    fixture::install_root(app, folder("/m", {box, file("/m", "y.bin", 100)}));
    fixture::paint(app, 1100, 720);
    app.on_key(GDK_KEY_Home, GdkModifierType(0));
    ASSERT_EQ(app.m_view.selected, box);
    app.on_key(GDK_KEY_Return, GdkModifierType(0));   // as a double click
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_FALSE(app.m_view.selected);
    // Straight after entering, before a frame: the walk lays the new folder out itself.
    app.on_key(GDK_KEY_Right, GdkModifierType(0));
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->name, "z.bin");
    app.on_key(GDK_KEY_End, GdkModifierType(0));
    ASSERT_EQ(app.m_view.selected, inner);
    app.on_key(GDK_KEY_KP_Enter, GdkModifierType(0));
    ASSERT_EQ(app.m_view.path.size(), 2u);
    app.on_key(GDK_KEY_BackSpace, GdkModifierType(0));
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.selected, inner);   // the walk goes on from the folder it came out of
    app.on_key(GDK_KEY_Up, GDK_MOD1_MASK);
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_EQ(app.m_view.selected, box);
    // The shown folder selected (its crumb): Return does not enter it again.
    app.select(app.current());
    app.on_key(GDK_KEY_Return, GdkModifierType(0));
    EXPECT_TRUE(app.m_view.path.empty());
}

// /t
//   alpha/ (600)  a1.bin 300, a2.bin 200, sub/ (100) s.bin
//   gamma/ (250)  g.bin
//   beta.bin (150)
class TreeWalk : public ::testing::Test {
protected:
    void SetUp() override {
        app.m_view_mode = ViewMode::Tree;
        fixture::install_root(app, root);
        fixture::paint(app, 1100, 720);
    }
    void key(guint k) {
        app.on_key(k, GdkModifierType(0));
        fixture::paint(app, 1100, 720);
    }
    FileNodePtr sub = folder("/t/alpha/sub", {file("/t/alpha/sub", "s.bin", 100)});
    FileNodePtr alpha = folder("/t/alpha", {file("/t/alpha", "a1.bin", 300), file("/t/alpha", "a2.bin", 200), sub});
    FileNodePtr gamma = folder("/t/gamma", {file("/t/gamma", "g.bin", 250)});
    FileNodePtr root = folder("/t", {alpha, gamma, file("/t", "beta.bin", 150)});
    App app;
};

TEST_F(TreeWalk, ArrowsWalkTheRowsAndOpenAndCloseFolders) {
    struct Case {
        guint key;
        const char* selected;
        std::vector<std::string> rows;   // the rows after the key, top to bottom
    };
    const std::vector<std::string> closed{"alpha", "gamma", "beta.bin"};
    const std::vector<std::string> alpha_open{"alpha", "a1.bin", "a2.bin", "sub", "gamma", "beta.bin"};
    const std::vector<std::string> both_open{"alpha", "a1.bin", "a2.bin", "sub", "s.bin", "gamma", "beta.bin"};
    const Case walk[] = {
        {GDK_KEY_Down, "alpha", closed},        {GDK_KEY_Right, "alpha", alpha_open},   // opens in place
        {GDK_KEY_Right, "a1.bin", alpha_open},   // open: into its first row
        {GDK_KEY_Down, "a2.bin", alpha_open},   {GDK_KEY_Down, "sub", alpha_open},
        {GDK_KEY_Right, "sub", both_open},      {GDK_KEY_Right, "s.bin", both_open},
        {GDK_KEY_Right, "s.bin", both_open},    // a file: nothing to open
        {GDK_KEY_Left, "sub", both_open},       // a file: to its folder
        {GDK_KEY_Left, "sub", alpha_open},      // an open folder: closes
        {GDK_KEY_Left, "alpha", alpha_open},    {GDK_KEY_Left, "alpha", closed},
        {GDK_KEY_Left, "alpha", closed},        // top level and closed: stays
        {GDK_KEY_Down, "gamma", closed},        {GDK_KEY_End, "beta.bin", closed},
        {GDK_KEY_Down, "beta.bin", closed},     {GDK_KEY_Up, "gamma", closed},
        {GDK_KEY_Home, "alpha", closed},        {GDK_KEY_Up, "alpha", closed},
    };
    for (const Case& c : walk) {
        SCOPED_TRACE(std::string(gdk_keyval_name(c.key)) + " to " + c.selected);
        key(c.key);
        ASSERT_TRUE(app.m_view.selected);
        EXPECT_EQ(app.m_view.selected->name, c.selected);
        std::vector<std::string> rows;
        for (const App::HitTarget* t : fixture::targets(app, App::Act::TreeRow)) rows.push_back(t->node->name);
        EXPECT_EQ(rows, c.rows);
        // visible_rows() is the painter's order.
        std::vector<std::string> listed;
        for (const App::VisibleRow& r : app.visible_rows()) listed.push_back(r.node->name);
        EXPECT_EQ(listed, c.rows);
    }
}

// The keys walk the rows in the order the frame sorted them in: a key press after a frame sorts
// no folder again, whatever the order (the painter's memo serves both).
TEST_F(TreeWalk, AKeyAfterAFrameSortsNothing) {
    app.set_expanded(alpha, true);
    app.set_expanded(sub, true);
    for (const SortField field : {SortField::Name, SortField::Size, SortField::Files, SortField::Modified}) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(std::to_string((int)field) + (ascending ? " ascending" : " descending"));
            app.m_sort = TreeSort{field, ascending};
            fixture::paint(app, 1100, 720);
            const std::uint64_t sorted_by_frame = app.m_lists_sorted;
            for (const guint k : {GDK_KEY_Home, GDK_KEY_Down, GDK_KEY_Down, GDK_KEY_End, GDK_KEY_Up}) {
                app.on_key(k, GdkModifierType(0));
                EXPECT_EQ(app.m_lists_sorted, sorted_by_frame) << gdk_keyval_name(k);
            }
            app.scroll_to_selection();
            EXPECT_EQ(app.m_lists_sorted, sorted_by_frame);
        }
    }
}

TEST_F(TreeWalk, TheSelectedRowIsScrolledIntoView) {
    std::vector<FileNodePtr> many;
    for (int i = 0; i < 300; ++i) many.push_back(file("/l", "f" + std::to_string(i), 10'000 - i));
    fixture::install_root(app, folder("/l", many));
    fixture::paint(app, 1100, 720);
    auto shown = [&](const FileNodePtr& node) {
        const App::HitTarget* t = fixture::target_for(app, App::Act::TreeRow, node);
        return t && t->rect.h >= 24 - 0.01 && t->rect.y >= app.m_r_content.y + 26 - 0.01 &&
               t->rect.y + t->rect.h <= app.m_r_content.y + app.m_r_content.h + 0.01;
    };
    key(GDK_KEY_End);
    ASSERT_EQ(app.m_view.selected, many.back());
    EXPECT_TRUE(shown(many.back())) << "scroll " << app.m_scroll;
    EXPECT_DOUBLE_EQ(app.m_scroll, app.m_content_height - (app.m_r_content.h - 26));
    // Walking up past the top of the view scrolls just far enough: the row becomes the top one.
    const int whole_rows = (int)((app.m_r_content.h - 26) / 24);
    for (int i = 0; i < whole_rows; ++i) key(GDK_KEY_Up);
    EXPECT_EQ(app.m_view.selected, many[(std::size_t)(299 - whole_rows)]);
    EXPECT_DOUBLE_EQ(app.m_scroll, 24.0 * (299 - whole_rows));
    EXPECT_TRUE(shown(app.m_view.selected));
    key(GDK_KEY_Home);
    EXPECT_EQ(app.m_scroll, 0);
    EXPECT_TRUE(shown(many.front()));
}

}  // namespace

// The window's title names the shown folder; while a scan runs, the folder being scanned.
TEST(AppTitle, NamesTheShownFolder) {
    App app;
    EXPECT_EQ(app.window_title(), "Kelvora");
    app.m_scanning = true;
    app.m_scan_root = "/home/ann/work";
    EXPECT_EQ(app.window_title(), "work \u2014 Kelvora");
    app.m_scan_root = "/";
    EXPECT_EQ(app.window_title(), "/ \u2014 Kelvora");
    app.m_scan_root = "/home/ann/bad\xFF";   // never invalid UTF-8 in a title
    EXPECT_EQ(app.window_title(), "bad\uFFFD \u2014 Kelvora");
    app.m_scanning = false;
    EXPECT_EQ(app.window_title(), "Kelvora");

    Tree t;
    fixture::install_root(app, t.root);
    EXPECT_EQ(app.window_title(), "r \u2014 Kelvora");
    app.zoom_into(t.big);
    app.zoom_into(t.inner);
    EXPECT_EQ(app.window_title(), "inner \u2014 Kelvora");
    app.zoom_to(0);
    EXPECT_EQ(app.window_title(), "big \u2014 Kelvora");
    // A deletion that takes the shown folder away shows, and names, the folder that held it.
    app.zoom_into(t.inner);
    app.apply_deletion({t.inner->path()});
    EXPECT_EQ(app.window_title(), "big \u2014 Kelvora");
}

