// Refreshing one folder in the App: the folder read again on its own thread and spliced into the
// tree through the main loop, every folder then as `du` counts it, the zoom, selection, open rows
// and delete list kept, no snapshot written; the refusals; Shift+F5 as its own shortcut. Nothing
// here paints (the binary also runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "commands.h"
#include "history.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_update.h"

namespace {

std::size_t snapshot_count() {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(history::Store::default_dir(), ec))
        if (e.path().extension() == ".snap") ++n;
    return n;
}

// Every folder of the tree (groups apart), with the path it names on disk.
void each_folder(const FileNodePtr& n, const std::function<void(const FileNode&)>& fn) {
    if (!n->is_directory || n->is_aggregate) return;
    fn(*n);
    for (const FileNodePtr& c : n->children) each_folder(c, fn);
}

class AppRefresh : public fixture::ChangingFolder {
protected:
    void SetUp() override {
        fixture::ChangingFolder::SetUp();
        // Each above the size below which files are grouped, so each is an entry of its own.
        tree.file("deep/one/two/keep.bin", 600 << 10);
        tree.file("deep/one/two/goes.bin", 500 << 10);
        tree.file("deep/one/two/listed.bin", 400 << 10);
        tree.file("deep/one/two/old/o.bin", 300 << 10);
        tree.file("deep/one/side.bin", 300 << 10);
    }
    void refresh_and_settle(App& app) {
        ASSERT_TRUE(app.m_refreshing);
        ASSERT_TRUE(testenv::iterate_until([&] { return !app.m_refreshing; }));
    }
    FileNodePtr at(const App& app, const std::string& rel) const { return tree_update::find(app.m_root, tree.path(rel)); }
};

TEST_F(AppRefresh, AFolderThreeLevelsDownReadAgainKeepsTheViewAndMatchesDu) {
    App app;
    scan_and_settle(app);
    const std::size_t snapshots = snapshot_count();
    app.zoom_into(at(app, "deep"));
    app.zoom_into(at(app, "deep/one"));
    const FileNodePtr two = at(app, "deep/one/two");
    ASSERT_TRUE(two);
    app.set_expanded(two, true);
    app.select(two);
    for (const char* rel : {"stays", "deep/one/two/listed.bin", "deep/one/two/goes.bin"}) app.toggle_basket(at(app, rel));
    ASSERT_EQ(app.m_view.basket.size(), 3u);
    std::vector<std::uint64_t> zoom;
    for (const FileNodePtr& n : app.m_view.path) zoom.push_back(n->id);
    const std::uint64_t stays_id = at(app, "stays")->id, listed_id = at(app, "deep/one/two/listed.bin")->id;
    const std::uint64_t keep_id = at(app, "deep/one/two/keep.bin")->id;
    const FileNodePtr side = at(app, "deep/one/side.bin");

    // Files come and go in "two" behind the App's back.
    std::filesystem::remove(tree.path("deep/one/two/goes.bin"));
    std::filesystem::remove_all(tree.path("deep/one/two/old"));
    tree.file("deep/one/two/new/n.bin", 1 << 20);
    tree.file("deep/one/two/added.bin", 400 << 10);

    app.on_key(GDK_KEY_F5, GDK_SHIFT_MASK);   // the selected folder, not the whole scan
    EXPECT_FALSE(app.m_scanning);
    refresh_and_settle(app);

    each_folder(app.m_root, [&](const FileNode& f) {
        EXPECT_EQ(f.size, testenv::du_bytes(f.path())) << f.path();
    });
    ASSERT_TRUE(at(app, "deep/one/two/new/n.bin"));
    EXPECT_FALSE(at(app, "deep/one/two/goes.bin"));
    EXPECT_FALSE(at(app, "deep/one/two/old"));
    EXPECT_EQ(at(app, "deep/one/two/keep.bin")->id, keep_id) << "what stayed keeps its identity";
    EXPECT_EQ(at(app, "deep/one/side.bin"), side) << "outside the folder nothing is touched";

    std::vector<std::uint64_t> zoom_after;
    for (const FileNodePtr& n : app.m_view.path) zoom_after.push_back(n->id);
    EXPECT_EQ(zoom_after, zoom);
    EXPECT_EQ(app.current(), at(app, "deep/one")) << "the zoom holds the new copies";
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected, at(app, "deep/one/two"));
    EXPECT_EQ(app.m_view.selected->id, two->id);
    EXPECT_TRUE(app.m_view.expanded.count(two->id)) << "the open row stays open";

    // The delete list: the entry outside as it was, the one inside found again by its path (the
    // node now in the tree), the one that went gone from it.
    ASSERT_EQ(app.m_view.basket.size(), 2u);
    EXPECT_EQ(app.m_view.basket[0]->id, stays_id);
    EXPECT_EQ(app.m_view.basket[1]->id, listed_id);
    EXPECT_EQ(app.m_view.basket[1], at(app, "deep/one/two/listed.bin"));
    EXPECT_EQ(snapshot_count(), snapshots) << "a refresh writes no snapshot";
}

// A folder whose name is not valid UTF-8 is read again at its bytes, beside a valid twin shown the
// same, which stays as it was.
TEST_F(AppRefresh, AFolderNamedInBytesThatAreNotUtf8IsReadAgainAtThem) {
    const std::string raw = "r\xe9\x80", twin = "r\xEF\xBF\xBD\xEF\xBF\xBD";
    tree.file(raw + "/a.bin", 300 << 10);
    tree.file(twin + "/t.bin", 300 << 10);
    App app;
    scan_and_settle(app);
    const FileNodePtr folder = at(app, raw), other = at(app, twin);
    ASSERT_TRUE(folder && other);
    EXPECT_TRUE(folder->raw_name);
    EXPECT_EQ(folder->name, other->name);
    const std::uint64_t kept = at(app, raw + "/a.bin")->id;
    tree.file(raw + "/b.bin", 400 << 10);
    app.select(folder);
    app.on_key(GDK_KEY_F5, GDK_SHIFT_MASK);
    refresh_and_settle(app);
    ASSERT_TRUE(at(app, raw + "/b.bin"));
    EXPECT_EQ(at(app, raw + "/a.bin")->id, kept);
    EXPECT_TRUE(at(app, raw)->raw_name);
    EXPECT_EQ(at(app, raw)->id, folder->id);
    EXPECT_EQ(at(app, twin), other) << "the twin is not touched";
    each_folder(app.m_root, [&](const FileNode& f) { EXPECT_EQ(f.size, testenv::du_bytes(f.path())) << f.path(); });
}

TEST_F(AppRefresh, TheShownFolderIsReadWhenNothingIsSelectedTheRootToo) {
    App app;
    scan_and_settle(app);
    app.zoom_into(at(app, "deep"));
    app.select(nullptr);
    tree.file("deep/later.bin", 700 << 10);
    EXPECT_EQ(app.refresh_target(), at(app, "deep"));
    app.handle_menu_command(cmd(Command::RefreshFolder));
    refresh_and_settle(app);
    EXPECT_TRUE(at(app, "deep/later.bin"));
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(tree.root()));

    // The root itself: the whole tree read again, its ids kept, still no snapshot.
    const std::size_t snapshots = snapshot_count();
    const std::uint64_t root_id = app.m_root->id, deep_id = at(app, "deep")->id;
    app.go_up();
    app.select(nullptr);   // going up selects the folder left
    ASSERT_EQ(app.current(), app.m_root);
    tree.file("top.bin", 900 << 10);
    app.refresh_folder();
    refresh_and_settle(app);
    EXPECT_TRUE(at(app, "top.bin"));
    EXPECT_EQ(app.m_root->id, root_id);
    EXPECT_EQ(at(app, "deep")->id, deep_id);
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(tree.root()));
    EXPECT_EQ(snapshot_count(), snapshots);
}

TEST_F(AppRefresh, RefusedWithItsReasonDuringJobsAndOnAnOpenedScan) {
    struct Case {
        const char* why;
        std::function<void(App&)> set, reset;
    };
    const Case cases[] = {
        {"Not available for a scan opened from a file: its files may not be on this computer.",
         [](App& a) { a.m_opened_scan = true; }, [](App& a) { a.m_opened_scan = false; }},
        {"Not available while a scan is running.", [](App& a) { a.m_scanning = true; }, [](App& a) { a.m_scanning = false; }},
        {"Not available while files are being deleted.", [](App& a) { a.m_deleting = true; }, [](App& a) { a.m_deleting = false; }},
    };
    App app;
    scan_and_settle(app);
    const FileNodePtr root = app.m_root;
    for (const Case& c : cases) {
        c.set(app);
        app.on_key(GDK_KEY_F5, GDK_SHIFT_MASK);
        EXPECT_FALSE(app.m_refreshing) << c.why;
        EXPECT_EQ(app.m_overlay, App::Overlay::Dialog) << c.why;
        EXPECT_EQ(app.m_dialog_message, c.why);
        app.close_overlay();
        c.reset(app);
    }
    EXPECT_EQ(app.m_root, root);
}

TEST(RefreshShortcut, ShiftF5IsItsOwnRowAndF5StaysRescan) {
    const MenuRow* shifted = commands::shortcut_row(GDK_KEY_F5, GDK_SHIFT_MASK);
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->command, Command::RefreshFolder);
    const MenuRow* plain = commands::shortcut_row(GDK_KEY_F5, static_cast<GdkModifierType>(0));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->command, Command::Rescan);
    bool in_tile_menu = false;
    for (const MenuRow& r : commands::tile_menu()) in_tile_menu |= r.command == Command::TileRefresh;
    EXPECT_TRUE(in_tile_menu);
}

}  // namespace
