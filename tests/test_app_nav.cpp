// Navigation, selection, activation, ordering and scrolling on in-memory trees.
#include <gtest/gtest.h>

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
        app.m_selected = t.huge;
        app.m_hovered = t.huge;
        app.m_scroll = 77;
        app.m_tiles_node_id = 5;
    }
    void expect_view_reset() {
        EXPECT_FALSE(app.m_selected);
        EXPECT_FALSE(app.m_hovered);
        EXPECT_EQ(app.m_scroll, 0);
        EXPECT_EQ(app.m_tiles_node_id, 0u);
        EXPECT_TRUE(app.m_treemap_dirty);
    }
    void expect_view_kept() {
        EXPECT_EQ(app.m_selected, t.huge);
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
    EXPECT_TRUE(fresh.m_path.empty());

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
        EXPECT_TRUE(app.m_path.empty());
        expect_view_kept();
    }
    dirty_view();
    app.zoom_into(t.big);
    ASSERT_EQ(app.m_path.size(), 1u);
    expect_view_reset();
    // A folder deeper than a direct child is pushed alone (entered from an expanded tree row).
    app.zoom_to(-1);
    app.zoom_into(t.inner);
    ASSERT_EQ(app.m_path.size(), 1u);
    EXPECT_EQ(app.m_path[0], t.inner);
}

TEST_F(AppNav, ZoomOutAndZoomTo) {
    dirty_view();
    app.zoom_out();   // at the root: nothing, not even a reset
    EXPECT_TRUE(app.m_path.empty());
    expect_view_kept();

    app.zoom_to(-1);   // at the root: the path stays, the view is reset
    EXPECT_TRUE(app.m_path.empty());
    expect_view_reset();

    struct Case {
        int index;
        std::size_t length;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {7, 3}, {3, 3}, {-1, 0}, {-9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        app.m_path = {t.big, t.inner, t.mid};
        dirty_view();
        app.zoom_to(c.index);
        EXPECT_EQ(app.m_path.size(), c.length);
        expect_view_reset();
    }

    app.m_path = {t.big, t.inner};
    dirty_view();
    app.zoom_out();
    ASSERT_EQ(app.m_path.size(), 1u);
    EXPECT_EQ(app.m_path[0], t.big);
    expect_view_reset();
}

TEST_F(AppNav, ZoomIntoLargestTakesTheFirstEnterableChild) {
    app.zoom_into_largest();   // huge.iso is larger but a file; big/ comes next
    ASSERT_EQ(app.m_path.size(), 1u);
    EXPECT_EQ(app.m_path.back(), t.big);
    app.zoom_into_largest();
    EXPECT_EQ(app.m_path.back(), t.inner);
    app.zoom_into_largest();   // nothing enterable below
    EXPECT_EQ(app.m_path.size(), 2u);
}

TEST_F(AppNav, SelectOnlySetsTheSelection) {
    app.m_scroll = 12;
    app.select(t.mid);
    EXPECT_EQ(app.m_selected, t.mid);
    EXPECT_EQ(app.m_scroll, 12);
    app.select(nullptr);
    EXPECT_FALSE(app.m_selected);
}

TEST_F(AppNav, ActivateEntersFoldersAndRevealsEverythingElse) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    testenv::FakeDesktop desktop(true, false);
    ASSERT_TRUE(desktop.ok());

    app.activate(nullptr);
    app.activate(t.small);   // the aggregate: nothing
    EXPECT_TRUE(app.m_path.empty());
    EXPECT_TRUE(desktop.calls().empty());

    app.activate(t.huge);
    app.activate(t.locked);
    app.activate(t.empty);
    EXPECT_TRUE(app.m_path.empty());
    const auto calls = desktop.calls();
    ASSERT_EQ(calls.size(), 3u);
    const char* revealed[] = {"huge.iso", "locked", "empty"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        ASSERT_EQ(calls[i].uris.size(), 1u);
        EXPECT_NE(calls[i].uris[0].find(revealed[i]), std::string::npos) << calls[i].uris[0];
    }

    app.activate(t.mid);
    ASSERT_EQ(app.m_path.size(), 1u);
    EXPECT_EQ(app.m_path[0], t.mid);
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

}  // namespace
