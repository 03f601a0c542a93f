// In-canvas menus and dialogs: the rows of the tile, path-bar and quick-pick menus, the dialog
// state, the dialog commands, and choosing rows and buttons through painted frames.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "fake_desktop.h"
#include "i18n.h"
#include "mounts.h"
#include "recent_folders.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using fixture::file;
using fixture::folder;
using Act = App::Act;
using Overlay = App::Overlay;

// The canvas size frame() uses unless a test passes its own. The tests about crowding do so: 250 x
// 400 makes the path bar fold its crumbs, and 720 x 440 leaves a long menu little height.
constexpr double W = 1100;
constexpr double H = 720;
// GdkModifierType is an enum and C++ does not turn a plain 0 into one, hence the cast. Zero means
// that no modifier key is held.
const auto NO_MODS = static_cast<GdkModifierType>(0);

struct Point {
    double x, y;
};
// The point is returned by value, so it can still be used after a later paint has replaced the
// targets the rectangle came from.
Point centre(const RectF& r) { return Point{r.x + r.w / 2.0, r.y + r.h / 2.0}; }

// Keeps the order and includes the rows that do nothing: separators and headings carry the id 0.
// Comparing the whole list with {500, 505, 0, 502} therefore also checks where the separator
// stands, which looking up single rows would not.
std::vector<int> ids(const std::vector<App::MenuEntry>& menu) {
    std::vector<int> out;
    for (const App::MenuEntry& e : menu) out.push_back(e.id);
    return out;
}

// The result points into m_menu, so it must not be kept once the menu is closed or opened anew.
// Separators are passed over because they share the id 0 with headings. An absent id gives null,
// which the tests use to tell a missing row from a disabled one.
const App::MenuEntry* row(const App& app, int id) {
    for (const App::MenuEntry& e : app.m_menu) {
        if (e.id == id && !e.separator) return &e;
    }
    return nullptr;
}

using testenv::read_file;

// Builds a small tree in memory, with one node for each case the menus treat differently; nothing
// under /data/r has to exist on disk. A test opens a menu or dialog on the app, then paints a
// frame, finds the row or button among the painted targets and clicks its middle. gtest makes a
// new fixture object for each test, so the app's overlay state does not carry over, but the
// settings store is shared by the whole process and has to be put back.
class AppOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        app.m_view_mode = ViewMode::Map;
        fixture::install_root(app, root);
    }
    void TearDown() override {
        // The store outlives the fixture. The defaults are saved as well as set, so that a later
        // load() does not bring back what a test has stored.
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().save();
    }
    void frame(double w = W, double h = H) { fixture::paint(app, w, h); }
    // Clicks the row of the open menu that carries `id` (fails when it has no target).
    void choose(int id) {
        // Opening a menu only fills m_menu; its rows get their click targets when they are
        // painted, so the paint has to come before the lookup. A failing ASSERT_NE returns from
        // this helper alone: the failure is recorded, but the calling test runs on with the menu
        // still open.
        frame();
        const App::HitTarget* t = fixture::target(app, Act::MenuItem, id);
        ASSERT_NE(t, nullptr) << "menu row " << id;
        Point p = centre(t->rect);
        app.on_click(p.x, p.y, false);
    }
    void press_button(int id) {
        // As in choose(), the buttons can only be found after a paint with the dialog open. The id
        // picks the button, so the test does not depend on where the layout puts it.
        frame();
        const App::HitTarget* t = fixture::target(app, Act::DialogButton, id);
        ASSERT_NE(t, nullptr) << "dialog button " << id;
        Point p = centre(t->rect);
        app.on_click(p.x, p.y, false);
    }

    FileNodePtr notes = file("/data/r", "notes.txt", 60'000'000);
    FileNodePtr inner = folder("/data/r/big/inner", {file("/data/r/big/inner", "leaf.bin", 90'000'000)});
    // The only folder here that has children and is not the scanned folder itself, so it is the
    // one whose menu offers row 501, which zooms in.
    FileNodePtr big = folder("/data/r/big", {inner});
    FileNodePtr empty = folder("/data/r/empty", {});
    FileNodePtr locked = folder("/data/r/locked", {}, [](FileNode& n) { n.is_denied = true; });
    // The group of small files is marked by is_aggregate, not by its name. It stands for several
    // files and has no path of its own to act on, so no tile menu may open for it.
    FileNodePtr small = file("/data/r", "Small files", 3'000, [](FileNode& n) { n.is_aggregate = true; });
    // Members are initialised in the order of their declaration, so the root has to stay below the
    // nodes it lists; moved above them it would read members that do not exist yet.
    FileNodePtr root = folder("/data/r", {notes, big, empty, locked, small});
    App app;
};

}  // namespace

// ---- The tile menu ----

TEST_F(AppOverlay, TileMenuRowsDependOnTheNode) {
    FileNodePtr system = folder("/usr/lib", {file("/usr/lib", "libc.so", 2'000'000)});
    FileNodePtr readonly = file("/data/r", "ro.bin", 100, [](FileNode& n) { n.is_readonly = true; });
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The shown path then differs
    // from the name on disk, and path_repaired tells the menu so: copying the path, compressing
    // and marking are all disabled.
    FileNodePtr repaired = folder("/data/r/bad\xEF\xBF\xBD", {file("/data/r/bad\xEF\xBF\xBD", "x", 10)},
                                  [](FileNode& n) { n.path_repaired = true; });
    struct Case {
        const char* what;
        FileNodePtr node;
        std::vector<int> ids;
        bool compress_enabled;
        bool mark_enabled;
        const char* reason;   // the note under a disabled mark row (a key), null when enabled
    };
    // Rows 506 and 504 appear for readable folders, empty or not. Row 501 needs children as well,
    // and is left out for the scanned folder although it has some, as the map already shows it. A
    // missing row and a disabled one are different results: the file has no row 504, so its
    // compress_enabled is not consulted, while the folder with the repaired name has the row,
    // greyed out.
    const Case cases[] = {
        {"file", notes, {500, 505, 0, 502}, false, true, nullptr},
        {"folder without read access", locked, {500, 505, 0, 502}, false, true, nullptr},
        {"empty readable folder", empty, {500, 505, 506, 504, 0, 502}, true, true, nullptr},
        {"folder with children", big, {500, 505, 501, 506, 504, 0, 502}, true, true, nullptr},
        {"protected system folder", system, {500, 505, 501, 506, 504, 0, 502}, true, false, "Protected system location"},
        {"read-only file", readonly, {500, 505, 0, 502}, false, false, "Read-only location"},
        {"repaired name", repaired, {500, 505, 501, 506, 504, 0, 502}, false, false, "Name is not valid UTF-8"},
        {"the scanned folder", root, {500, 505, 506, 504, 0, 502}, true, false, "The scanned folder itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.open_tile_menu(c.node, 40, 50);
        ASSERT_EQ(app.m_overlay, Overlay::Menu);
        EXPECT_EQ(ids(app.m_menu), c.ids);
        ASSERT_TRUE(app.m_menu_node);
        EXPECT_EQ(app.m_menu_node->id, c.node->id);
        EXPECT_EQ(app.m_menu_hover, -1);
        EXPECT_FLOAT_EQ(app.m_menu_rect.x, 40);
        EXPECT_FLOAT_EQ(app.m_menu_rect.y, 50);
        // A tile menu hangs from the pointer's position, so its anchor is a point without size.
        // The quick-pick menu passes its button's rectangle and keeps the height of 28.
        EXPECT_EQ(app.m_menu_rect.w, 0);
        EXPECT_EQ(app.m_menu_rect.h, 0);

        const App::MenuEntry* open = row(app, 500);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->label, std::string(tr("Open in file manager")));
        EXPECT_TRUE(open->enabled);
        int separators = 0;
        for (const App::MenuEntry& e : app.m_menu) separators += e.separator ? 1 : 0;
        EXPECT_EQ(separators, 1);
        // Whether the row belongs in this menu has been settled by the comparison of ids above, so
        // its absence is no failure here.
        if (const App::MenuEntry* compress = row(app, 504)) {
            EXPECT_EQ(compress->label, std::string(tr("📦 Compress folder (tar.gz)")));
            EXPECT_EQ(compress->enabled, c.compress_enabled);
        }
        const App::MenuEntry* mark = row(app, 502);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->label, std::string(tr("🗑 Mark for deletion")));
        EXPECT_EQ(mark->enabled, c.mark_enabled);
        EXPECT_EQ(mark->note, c.reason ? std::string(tr(c.reason)) : std::string());
        // The path can be copied wherever the shown path names the entry.
        const App::MenuEntry* copy = row(app, 505);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->label, std::string(tr("Copy path")));
        EXPECT_EQ(copy->enabled, !c.node->path_repaired);

        // Disabled rows are painted without a target.
        frame();
        // What is painted has to agree with the enabled flag: a disabled row that still had a
        // target could be clicked and would mark a protected folder.
        EXPECT_EQ(fixture::target(app, Act::MenuItem, 502) != nullptr, c.mark_enabled);
        app.close_overlay();
    }
}

TEST_F(AppOverlay, AListedNodeOffersUnmarkAndTheMenuCommandsAct) {
    frame();
    app.open_tile_menu(big, 100, 100);
    choose(502);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_FALSE(app.m_menu_node);
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    EXPECT_EQ(app.m_view.basket[0]->id, big->id);

    app.open_tile_menu(big, 100, 100);
    // The menu is built afresh at each opening from the current delete list: with the folder
    // listed, 503 takes the place of 502 and the other rows stay as they were.
    EXPECT_EQ(ids(app.m_menu), (std::vector<int>{500, 505, 501, 506, 504, 0, 503}));
    EXPECT_EQ(row(app, 503)->label, std::string(tr("Remove from delete list")));
    EXPECT_TRUE(row(app, 503)->enabled);
    choose(503);
    EXPECT_TRUE(app.m_view.basket.empty());

    app.open_tile_menu(big, 100, 100);
    choose(501);
    ASSERT_EQ(app.m_view.path.size(), 1u);
    EXPECT_EQ(app.m_view.path.back()->id, big->id);
}

TEST_F(AppOverlay, SmallFilesAndNoNodeOpenNoMenu) {
    app.open_tile_menu(small, 10, 10);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_menu.empty());
    app.open_tile_menu(nullptr, 10, 10);
    EXPECT_EQ(app.m_overlay, Overlay::None);

    // Through the pointer: a right click on the group's tile.
    frame();
    const App::HitTarget* t = fixture::target_for(app, Act::Tile, small);
    // The group has 3,000 bytes beside 150,000,000 in the two other entries with a size, about one
    // part in 50,000, so the layout may give it no tile at all. The click is tried only when there
    // is one; the direct call above covers the rule in either case.
    if (t) {
        Point p = centre(t->rect);
        app.on_click(p.x, p.y, true);
        EXPECT_EQ(app.m_overlay, Overlay::None);
    }
}

TEST_F(AppOverlay, CompressIsDisabledWhilePacking) {
    // The flag is set by hand, so no archive is written. Row 501 must keep its target, which shows
    // that packing holds back the compress row and not the whole menu.
    app.m_compressing = true;
    app.open_tile_menu(big, 10, 10);
    ASSERT_NE(row(app, 504), nullptr);
    EXPECT_FALSE(row(app, 504)->enabled);
    frame();
    EXPECT_EQ(fixture::target(app, Act::MenuItem, 504), nullptr);
    EXPECT_NE(fixture::target(app, Act::MenuItem, 501), nullptr);
    app.m_compressing = false;
}

// ---- The quick-pick menu ----

class QuickPick : public AppOverlay {
protected:
    void TearDown() override {
        // Later tests see the process's real table again.
        mounts::set_table_for_testing(read_file("/proc/self/mountinfo"));
        // This override replaces the base fixture's TearDown, so the settings are only put back if
        // it is called here.
        AppOverlay::TearDown();
    }
};

TEST_F(QuickPick, RowsFollowTheMountTable) {
    // The tables are written in the format of /proc/self/mountinfo: id, parent, device, root,
    // mount point, options, then optional fields up to a lone "-", then type, source and the
    // filesystem's own options. ROOT has the optional field "shared:1" and the others have none,
    // so the parser has to look for the "-" and not count columns.
    const std::string ROOT = "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
    const std::string PSEUDO = "2 1 0:5 / /proc rw - proc proc rw\n3 1 0:6 / /sys rw - sysfs sysfs rw\n";
    const std::string DATA = "4 1 8:17 / /data rw - ext4 /dev/sdb1 rw\n";
    const std::string USB = "5 1 8:33 / /run/media/ann/STICK rw - vfat /dev/sdc1 rw\n";
    struct Case {
        const char* what;
        std::string table;
        std::vector<int> ids;
        std::vector<std::string> mount_labels;
    };
    // A mount row's id is 110 plus its place among the scannable mounts, and "/" uses up a place
    // without getting a row, since row 101 already offers it. With the root, /data and the stick
    // are therefore 111 and 112; without it they are 110 and 111. The entries for /proc and /sys
    // take no number. A root alone still brings the separator and the heading, with nothing below
    // them.
    const Case cases[] = {
        {"no scannable roots", PSEUDO, {100, 101}, {}},
        {"only the root", ROOT + PSEUDO, {100, 101, 0, 0}, {}},
        {"root and two volumes", ROOT + PSEUDO + DATA + USB, {100, 101, 0, 0, 111, 112},
         {"/data", "/run/media/ann/STICK"}},
        {"volumes without the root", DATA + USB, {100, 101, 0, 0, 110, 111}, {"/data", "/run/media/ann/STICK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mounts::set_table_for_testing(c.table);
        const RectF button{200, 10, 30, 28};
        app.open_quick_pick_menu(button);
        ASSERT_EQ(app.m_overlay, Overlay::Menu);
        EXPECT_EQ(ids(app.m_menu), c.ids);
        EXPECT_FLOAT_EQ(app.m_menu_rect.x, 200);
        EXPECT_FLOAT_EQ(app.m_menu_rect.h, 28);
        EXPECT_EQ(app.m_menu[0].label, std::string(tr("Home Folder")));
        EXPECT_EQ(app.m_menu[1].label, std::string(tr("Entire system (/)")));
        if (c.ids.size() > 2) {
            EXPECT_TRUE(app.m_menu[2].separator);
            EXPECT_FALSE(app.m_menu[3].separator);
            EXPECT_FALSE(app.m_menu[3].enabled);
            EXPECT_EQ(app.m_menu[3].label, std::string(tr("Mount points")));
        }
        std::vector<std::string> labels;
        // The first four entries are the two fixed rows, the separator and the heading. With no
        // scannable mount the menu ends after two, and the loop does not run.
        for (std::size_t i = 4; i < app.m_menu.size(); ++i) {
            labels.push_back(app.m_menu[i].label);
            // Each identifier resolves back to the row's own path.
            EXPECT_EQ(app.quick_path_for(app.m_menu[i].id), app.m_menu[i].label);
        }
        EXPECT_EQ(labels, c.mount_labels);
        // The heading and the separator get no target; every other row does.
        frame();
        // The 2 stands for the home and the system row. With two volumes the menu has six entries,
        // of which four can be clicked.
        EXPECT_EQ(fixture::targets(app, Act::MenuItem).size(), 2 + c.mount_labels.size());
        EXPECT_EQ(fixture::target(app, Act::MenuItem, 0), nullptr);
        app.close_overlay();
    }
}

// The folders scanned last come first, newest first, above the mount points; one that is gone is
// left out, and a row scans its folder.
TEST_F(QuickPick, RecentFoldersComeAboveTheMountPoints) {
    testenv::TempTree tree;
    for (const char* name : {"gone", "photos", "music"}) tree.file(std::string(name) + "/a.bin", 4096);
    mounts::set_table_for_testing("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n4 1 8:17 / /data rw - ext4 /dev/sdb1 rw\n");
    for (const char* name : {"gone", "photos", "music"}) {
        app.start_scan(tree.path(name));
        // Scans finish through the main loop, so each is waited for before the next begins. That
        // fixes the order in which the folders are remembered: gone, photos, music.
        ASSERT_TRUE(testenv::iterate_until([&] { return !app.m_scanning && app.m_root; })) << name;
    }
    std::filesystem::remove_all(tree.path("gone"));
    frame();
    const App::HitTarget* button = fixture::target(app, Act::QuickPick);
    ASSERT_NE(button, nullptr);
    const Point p = centre(button->rect);
    app.on_click(p.x, p.y, false);
    ASSERT_EQ(app.m_overlay, Overlay::Menu);
    // Read from the top: the two fixed rows, separator and "Recent" heading, music as 900 and
    // photos as 901, separator and mount heading, then /data as 111 because "/" holds 110. The
    // deleted folder leaves no gap in the numbers, and 902 resolves to an empty path.
    EXPECT_EQ(ids(app.m_menu), (std::vector<int>{100, 101, 0, 0, 900, 901, 0, 0, 111}));
    EXPECT_EQ(app.m_menu[3].label, std::string(tr("Recent")));
    EXPECT_EQ(row(app, 900)->label, tree.path("music"));
    EXPECT_EQ(row(app, 901)->label, tree.path("photos"));
    EXPECT_EQ(app.quick_path_for(900), tree.path("music"));
    EXPECT_EQ(app.quick_path_for(902), "");
    if (const char* dir = std::getenv("KELVORA_SHOTS_DIR")) {
        app.m_menu_hover = 901;
        fixture::paint(app, W, H)->write_png(std::string(dir) + "/quick-pick-recent.png");
    }
    choose(901);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, tree.path("photos"));
    // Only the start of the scan matters here, so it is stopped instead of being left to run on
    // into the next steps.
    app.cancel_scan();

    // Ten recent folders in the smallest window: the menu keeps to the window, the newest first.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(recent_folders::remember(recent_folders::default_file(), tree.dir("r" + std::to_string(i))));
    // Two paints are needed: this one yields the button whose rectangle anchors the menu, and the
    // one after opening lays the menu out, which sets m_dialog_rect. Recent rows may be dropped to
    // fit a height of 440, but at least three have to remain. The folders were remembered from r0
    // to r9, so 900 is r9.
    frame(720, 440);
    app.open_quick_pick_menu(fixture::target(app, Act::QuickPick)->rect);
    frame(720, 440);
    EXPECT_LE(app.m_dialog_rect.max_y(), 440);
    EXPECT_GE(app.m_dialog_rect.y, 0);
    EXPECT_GE(app.m_quick_pick_recent.size(), 3u);
    EXPECT_EQ(app.quick_path_for(900), tree.path("r9"));
    app.close_overlay();
    // The list of recent folders is a file that outlives this test; left behind, it would add rows
    // to the exact menus other tests expect.
    std::remove(recent_folders::default_file().c_str());
}

TEST_F(QuickPick, ChoosingAVolumeScansIt) {
    testenv::TempTree tree;
    tree.file("vol/a.bin", 4096);
    const std::string point = tree.path("vol");
    // The made-up volume points at a real temporary folder, so there is something to scan. As the
    // table has no "/", the volume is first among the scannable mounts and gets row 110.
    mounts::set_table_for_testing("4 1 8:17 / " + point + " rw - ext4 /dev/sdb1 rw\n");
    frame();
    const App::HitTarget* button = fixture::target(app, Act::QuickPick);
    ASSERT_NE(button, nullptr);
    Point p = centre(button->rect);
    app.on_click(p.x, p.y, false);
    ASSERT_EQ(app.m_overlay, Overlay::Menu);
    EXPECT_FLOAT_EQ(app.m_menu_rect.x, button->rect.x);
    choose(110);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, point);
    app.cancel_scan();
}

// ---- The path-bar overflow menu ----

TEST_F(AppOverlay, CrumbMenuListsTheHiddenCrumbs) {
    app.m_crumbs_hidden.clear();
    app.open_crumb_menu(RectF{12, 40, 10, 24});
    EXPECT_EQ(app.m_overlay, Overlay::None) << "nothing hidden: no menu";

    // The index means something different for each action. For ScanAncestor it is the length of
    // the path to scan, 1 for "/" and 5 for "/data"; for Breadcrumb it is the position in the zoom
    // path, with -1 for the scanned folder. Row ids are 1000 plus the position in this list, so
    // 1003 below is one past its end.
    app.m_crumbs_hidden = {App::Crumb{"/", Act::ScanAncestor, 1}, App::Crumb{"data", Act::ScanAncestor, 5},
                           App::Crumb{"r", Act::Breadcrumb, -1}};
    app.open_crumb_menu(RectF{12, 40, 10, 24});
    ASSERT_EQ(app.m_overlay, Overlay::Menu);
    EXPECT_EQ(ids(app.m_menu), (std::vector<int>{1000, 1001, 1002}));
    EXPECT_EQ(app.m_menu[1].label, "data");
    for (const App::MenuEntry& e : app.m_menu) EXPECT_TRUE(e.enabled);
    EXPECT_FLOAT_EQ(app.m_menu_rect.y, 40);
    // An index beyond the hidden crumbs only closes the menu.
    app.handle_menu_command(1003);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_FALSE(app.m_scanning);
}

TEST_F(AppOverlay, HiddenCrumbsZoomOrRescanAnAncestor) {
    testenv::TempTree tree;
    tree.file("top/mid/low/proj/data.bin", 4096);
    const std::string root_path = tree.path("top/mid/low/proj");
    // The long folder names, together with the two zoom steps, make the path far wider than a
    // window of 250 pixels, which forces crumbs to be hidden.
    FileNodePtr level1 = folder(root_path + "/alpha-level-one",
                                {folder(root_path + "/alpha-level-one/beta-level-two",
                                        {file(root_path + "/alpha-level-one/beta-level-two", "f", 4096)})});
    FileNodePtr proj = folder(root_path, {level1});
    fixture::install_root(app, proj);
    app.zoom_into(level1);
    app.zoom_into(level1->children[0]);

    // A narrow window folds the leading crumbs into "…".
    frame(250, 400);
    ASSERT_FALSE(app.m_crumbs_hidden.empty());
    ASSERT_NE(fixture::target(app, Act::CrumbMore), nullptr);
    const RectF more = fixture::target(app, Act::CrumbMore)->rect;   // targets die with the frame

    // The hidden crumb of the folder "top" lies above the scan root: choosing it rescans there.
    const int top_len = (int)tree.path("top").size();
    int top_row = -1;
    for (std::size_t i = 0; i < app.m_crumbs_hidden.size(); ++i) {
        if (app.m_crumbs_hidden[i].act == Act::ScanAncestor && app.m_crumbs_hidden[i].index == top_len)
            top_row = 1000 + (int)i;
    }
    ASSERT_GE(top_row, 1000);
    Point p = centre(more);
    app.on_click(p.x, p.y, false);
    ASSERT_EQ(app.m_overlay, Overlay::Menu);
    EXPECT_EQ(app.m_menu.size(), app.m_crumbs_hidden.size());
    // The rows need a paint, and it has to be at the same narrow size: a wider frame could hide
    // fewer crumbs, and the row number worked out above would then mean another folder.
    frame(250, 400);
    const App::HitTarget* t = fixture::target(app, Act::MenuItem, top_row);
    ASSERT_NE(t, nullptr);
    p = centre(t->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, tree.path("top"));
    app.cancel_scan();

    // A hidden crumb inside the tree zooms instead.
    fixture::install_root(app, proj);
    app.zoom_into(level1);
    app.zoom_into(level1->children[0]);
    frame(250, 400);
    int zoom_row = -1;
    for (std::size_t i = 0; i < app.m_crumbs_hidden.size(); ++i) {
        // Without a break the last match wins, which is the hidden crumb furthest down the path.
        // Choosing it must leave index + 1 folders in the zoom path: none for the scanned folder
        // at -1, one for a crumb at 0.
        if (app.m_crumbs_hidden[i].act == Act::Breadcrumb) zoom_row = 1000 + (int)i;
    }
    ASSERT_GE(zoom_row, 1000) << "the scan root's crumb is hidden at this width";
    const int index = app.m_crumbs_hidden[(std::size_t)(zoom_row - 1000)].index;
    app.open_crumb_menu(more);
    app.handle_menu_command(zoom_row);
    EXPECT_FALSE(app.m_scanning);
    EXPECT_EQ(app.m_view.path.size(), (std::size_t)(index + 1));
}

// ---- Dialogs ----

TEST_F(AppOverlay, ShowDialogReplacesAMenuAndResultDialogsRememberTheFile) {
    app.open_tile_menu(big, 10, 10);
    app.show_dialog("Title", "Message", {App::DialogButton{602, "OK", false, true}});
    EXPECT_EQ(app.m_overlay, Overlay::Dialog);
    EXPECT_TRUE(app.m_menu.empty());
    EXPECT_FALSE(app.m_menu_node);
    EXPECT_EQ(app.m_dialog_title, "Title");
    EXPECT_EQ(app.m_dialog_message, "Message");
    ASSERT_EQ(app.m_dialog_buttons.size(), 1u);

    app.show_result_dialog("Packed", "big.tar.gz", "12 MB", "/data/r", "Done.",
                           {App::DialogButton{602, "OK", false, true}, App::DialogButton{604, "In file manager"}});
    EXPECT_EQ(app.m_dialog_file, "big.tar.gz");
    EXPECT_EQ(app.m_dialog_file_size, "12 MB");
    EXPECT_EQ(app.m_dialog_path, "/data/r");
    // The place to reveal is put together from the folder and the file name, and it has to be
    // forgotten along with them: otherwise a later dialog's reveal button would show the file of
    // an earlier one.
    EXPECT_EQ(app.m_dialog_reveal, "/data/r/big.tar.gz");
    EXPECT_EQ(app.m_dialog_buttons.size(), 2u);

    // A plain dialog after it forgets the file block.
    app.show_dialog("Next", "Text", {});
    EXPECT_TRUE(app.m_dialog_file.empty());
    EXPECT_TRUE(app.m_dialog_file_size.empty());
    EXPECT_TRUE(app.m_dialog_path.empty());
    EXPECT_TRUE(app.m_dialog_reveal.empty());

    app.close_overlay();
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_dialog_buttons.empty());
    EXPECT_EQ(app.m_dialog_title, "Next") << "the texts stay, unpainted";
}

TEST_F(AppOverlay, DialogAnswersDropTheOfferOfPermanentDeletion) {
    struct Case {
        int id;
        bool drops;
    };
    const Case cases[] = {{600, true}, {602, true}, {605, true}, {604, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The list is filled before the dialog opens, so the 604 case also shows that opening and
        // closing a dialog do not empty it; only certain answers do. It is filled again for each
        // case because the previous answer may have cleared it.
        app.m_no_trash = {"/data/r/notes.txt"};
        app.show_dialog("T", "M", {App::DialogButton{c.id, "B", false, false}});
        app.handle_dialog_command(c.id);   // 604 without a remembered file reveals nothing and keeps the offer
        EXPECT_EQ(app.m_overlay, Overlay::None);
        EXPECT_EQ(app.m_no_trash.empty(), c.drops);
    }
}

TEST_F(AppOverlay, ReturnPressesTheFirstButtonThatIsNotCancelEscapeOnlyCloses) {
    app.m_no_trash = {"/data/r/notes.txt"};
    app.show_dialog("T", "M", {App::DialogButton{600, "Cancel", false, true}});
    app.on_key(GDK_KEY_Return, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::Dialog) << "a cancel-only dialog ignores Return";
    app.on_key(GDK_KEY_Escape, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_EQ(app.m_no_trash.size(), 1u) << "Escape answers nothing";

    // Cancel comes first in the row but is passed over on account of its last flag, so the key
    // presses 605. That it counted as an answer shows in the emptied list, which Escape left
    // alone. The keypad's Enter has to work like Return.
    app.show_dialog("T", "M",
                    {App::DialogButton{600, "Cancel", false, true}, App::DialogButton{605, "Go", false, false},
                     App::DialogButton{606, "Other", false, false}});
    app.on_key(GDK_KEY_KP_Enter, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    EXPECT_TRUE(app.m_no_trash.empty());
}

TEST_F(AppOverlay, ReturnInSettingsOpenedOverAConfirmationPressesNothing) {
    app.toggle_basket(notes);
    app.open_delete_confirmation();
    // Makes sure that there is a second button which Return could wrongly press; without it the
    // checks below would pass for no reason.
    ASSERT_EQ(app.m_dialog_buttons.size(), 2u);
    app.handle_menu_command(711);   // Tools > Settings replaces the dialog
    ASSERT_EQ(app.m_overlay, Overlay::Settings);
    app.on_key(GDK_KEY_Return, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::Settings);
    EXPECT_FALSE(app.m_deleting) << "the hidden confirmation's Move to Trash was not pressed";
    EXPECT_EQ(app.m_view.basket.size(), 1u);
    app.handle_menu_command(400);   // and the about box likewise
    app.on_key(GDK_KEY_KP_Enter, NO_MODS);
    EXPECT_EQ(app.m_overlay, Overlay::About);
    EXPECT_FALSE(app.m_deleting);
}

TEST_F(AppOverlay, CancelInTheTrashConfirmationLeavesTheDeleteListAlone) {
    FileNodePtr other = file("/data/r", "other.bin", 7'000'000);
    fixture::install_root(app, folder("/data/r", {notes, big, other}));
    app.toggle_basket(notes);
    app.toggle_basket(other);
    ASSERT_EQ(app.m_view.basket.size(), 2u);
    // A leftover entry is planted so that the empty list at the end can only come from the Cancel
    // answer.
    app.m_no_trash = {"/data/r/stale"};
    frame();
    const App::HitTarget* move = fixture::target(app, Act::BasketDelete);
    ASSERT_NE(move, nullptr);
    Point p = centre(move->rect);
    app.on_click(p.x, p.y, false);
    ASSERT_EQ(app.m_overlay, Overlay::Dialog);
    EXPECT_EQ(app.m_dialog_title, std::string(tr("Move to Trash")));
    ASSERT_EQ(app.m_dialog_buttons.size(), 2u);
    EXPECT_EQ(app.m_dialog_buttons[0].id, 600);
    EXPECT_TRUE(app.m_dialog_buttons[0].cancel);
    EXPECT_EQ(app.m_dialog_buttons[1].id, 601);
    EXPECT_TRUE(app.m_dialog_buttons[1].destructive);
    // Looks only for the number of listed entries, which leaves the wording of the message free to
    // change.
    EXPECT_NE(app.m_dialog_message.find("2"), std::string::npos) << app.m_dialog_message;

    press_button(600);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    ASSERT_EQ(app.m_view.basket.size(), 2u);
    EXPECT_EQ(app.m_view.basket[0]->id, notes->id);
    EXPECT_EQ(app.m_view.basket[1]->id, other->id);
    EXPECT_TRUE(app.m_no_trash.empty());
    EXPECT_FALSE(app.m_deleting);
}

TEST_F(AppOverlay, ReturnInTheTrashConfirmationMovesTheListToTheTrash) {
    testenv::TempTree tree;
    // Here the files are real and the nodes carry the same paths, since the job works on the disk.
    // keep.bin is not on the list and must survive, which shows that the job moves the listed
    // entries and not their folder.
    const std::string doomed = tree.file("junk.bin", 8192);
    tree.file("keep.bin", 4096);
    FileNodePtr junk = file(tree.root(), "junk.bin", 8192);
    FileNodePtr keep = file(tree.root(), "keep.bin", 4096);
    fixture::install_root(app, folder(tree.root(), {junk, keep}));
    app.toggle_basket(junk);
    app.open_delete_confirmation();
    frame();
    app.on_key(GDK_KEY_Return, NO_MODS);
    EXPECT_NE(app.m_overlay, Overlay::Dialog);
    ASSERT_TRUE(app.m_deleting);
    // The job reports back through an idle callback on the main loop.
    for (int i = 0; i < 2000 && app.m_deleting; ++i) {
        // The iteration does not block, so an idle loop sleeps 5 ms before trying again. With
        // 2,000 rounds the wait is limited to about ten seconds of idling, after which the
        // assertion below fails instead of the test hanging.
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(5000);
    }
    ASSERT_FALSE(app.m_deleting);
    EXPECT_NE(access(doomed.c_str(), F_OK), 0) << "moved away";
    EXPECT_EQ(access(tree.path("keep.bin").c_str(), F_OK), 0);
    EXPECT_TRUE(app.m_view.basket.empty());
}

// ---- "In file manager" when nothing can show the place ----

namespace {

// Environment for a child where no program opens folders: the folders in which GIO looks for
// applications and default handlers are fresh and empty.
std::map<std::string, std::string> without_folder_programs() {
    // These are set for a child process because GLib reads the XDG folders once and keeps them;
    // changed in a running process they could come too late.
    return {
        {"XDG_DATA_DIRS", testenv::make_temp_dir("no-apps")},
        {"XDG_DATA_HOME", testenv::make_temp_dir("data")},
        {"XDG_CONFIG_HOME", testenv::make_temp_dir("config")},
        {"XDG_CONFIG_DIRS", testenv::make_temp_dir("config-dirs")},
    };
}

void expect_child_passes(const std::string& name) {
    testenv::RunResult r = testenv::run_child_test("RevealDialog." + name, without_folder_programs());
    // An exit status of 0 is not enough: gtest also returns it when the filter matches no test or
    // the test was skipped. The line naming one passed test proves that the child really ran it.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// The private bus must be able to go away at the end of the test without taking the process with it.
void keep_bus_alive_on_close() {
    // GIO makes a process exit when its session bus connection closes, unless told otherwise.
    // Callers in one process share this connection, so turning it off here covers the app as well.
    // It has to be called after the private bus is up, or it would connect to another bus; with no
    // connection there is nothing to change.
    if (GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) g_dbus_connection_set_exit_on_close(c, FALSE);
}

}  // namespace

// With no file manager on the bus and no program for folders, "In file manager" in the path bar
// and in the status bar opens a dialog that says so and names the place; its button closes it.
// With a file manager nothing but the file manager's own window appears.
TEST(RevealDialog, ShownOnlyWhenNothingCanShowThePlace) {
    // The prefix DISABLED_ keeps gtest from running the two bodies in an ordinary run; they are
    // started from here by name, each in a process of its own with the prepared environment.
    expect_child_passes("DISABLED_NothingAnswers");
    expect_child_passes("DISABLED_TheFileManagerAnswers");
}

TEST(RevealDialog, DISABLED_NothingAnswers) {
    // Stops the body when someone runs the disabled tests directly, where the user's own
    // applications and settings would decide the result.
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child process";
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    testenv::FakeDesktop desktop(false, true);   // a portal, but no file manager
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    const std::string photos = tree.dir("photos");
    tree.file("photos/beach.jpg", 4096);
    App app;
    const FileNodePtr beach = file(photos, "beach.jpg", 4096);
    fixture::install_root(app, folder(photos, {beach}));

    struct Case {
        Act act;
        FileNodePtr selected;
        std::string file, path;
    };
    // The path bar's link stands for the folder on show, so the dialog names "photos" and, as its
    // place, the folder above it. The status bar's link stands for the selected file, so it names
    // beach.jpg inside photos.
    const Case cases[] = {
        {Act::RevealCurrent, nullptr, "photos", tree.root()},
        {Act::StatusReveal, beach, "beach.jpg", photos},
    };
    for (const Case& c : cases) {
        app.m_view.selected = c.selected;
        fixture::paint(app, W, H);
        const App::HitTarget* link = fixture::target(app, c.act);
        ASSERT_NE(link, nullptr);
        const Point p = centre(link->rect);
        app.on_click(p.x, p.y, false);
        ASSERT_EQ(app.m_overlay, Overlay::Dialog);
        EXPECT_EQ(app.m_dialog_title, tr("No file manager found"));
        EXPECT_EQ(app.m_dialog_file, c.file);
        EXPECT_EQ(app.m_dialog_path, c.path);
        EXPECT_NE(app.m_dialog_message.find("file manager"), std::string::npos) << app.m_dialog_message;
        fixture::paint(app, W, H);
        const App::HitTarget* close = fixture::target(app, Act::DialogButton);
        ASSERT_NE(close, nullptr);
        const Point q = centre(close->rect);
        app.on_click(q.x, q.y, false);
        EXPECT_EQ(app.m_overlay, Overlay::None);
    }
    // The portal was on the bus all the time, so this shows that it was not asked in place of the
    // missing file manager.
    EXPECT_TRUE(desktop.calls().empty());

    // How it looks, in both palettes and in a right-to-left language.
    app.m_view.selected.reset();
    struct Look {
        const char* lang;
        bool dark;
        const char* shot;
    };
    for (const Look& look : {Look{"en", false, "no-file-manager-light.png"}, Look{"en", true, "no-file-manager-dark.png"},
                             Look{"ar", false, "no-file-manager-ar.png"}, Look{"he", true, "no-file-manager-he.png"}}) {
        I18n::instance().set_language(look.lang);
        app.m_palette = look.dark ? Palette::dark_() : Palette::light();
        app.m_dark = look.dark;
        // Language and palette are changed here directly, so the stored picture of the map is
        // dropped by hand; otherwise the frame could still show tiles painted in the colours of
        // the previous look.
        app.discard_treemap_cache();
        app.reveal(photos);
        auto canvas = fixture::paint(app, W, H);
        EXPECT_EQ(app.m_unknown_glyphs, 0) << look.lang;
        canvas->write_png(testenv::shot_path(look.shot));
        app.close_overlay();
    }
    // The language belongs to the process and not to this App object, so it is set back by hand.
    I18n::instance().set_language("en");
}

TEST(RevealDialog, DISABLED_TheFileManagerAnswers) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child process";
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    testenv::FakeDesktop desktop;
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    const std::string photos = tree.dir("photos");
    App app;
    fixture::install_root(app, folder(photos, {file(photos, "beach.jpg", 4096)}));
    fixture::paint(app, W, H);
    const App::HitTarget* link = fixture::target(app, Act::RevealCurrent);
    ASSERT_NE(link, nullptr);
    const Point p = centre(link->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    // Exactly one call: the file manager's answer ends the matter, with no second attempt by
    // another way and no dialog.
    ASSERT_EQ(desktop.calls().size(), 1u);
    EXPECT_EQ(desktop.calls()[0].method, "ShowFolders");
}
