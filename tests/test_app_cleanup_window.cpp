// The deletion workflow in the real program under a virtual X display, driven by pointer clicks
// and key presses sent through the X server (xdotool): Return confirms moving to the Trash, but
// never the permanent deletion offered for an item without a usable trash; only a click does.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "temp_tree.h"
#include "test_env.h"
#include "theme.h"

namespace {

using testenv::count_of;
using testenv::exists_l;
using testenv::shot_path;

using fixture::Screenshot;

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool found() const { return x1 >= 0; }
    int cx() const { return (x0 + x1) / 2; }
    int cy() const { return (y0 + y1) / 2; }
};

// The bounding box of the pixels of colour `hex` within the given rows and columns.
Box find_colour(const Screenshot& pic, const std::string& hex, int y_from, int y_to, int x_from, int x_to) {
    Box b;
    for (int y = std::max(0, y_from); y < std::min(pic.height(), y_to); ++y)
        for (int x = std::max(0, x_from); x < std::min(pic.width(), x_to); ++x)
            if (fixture::near_color(pic.pixel(x, y), hex, 6)) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

class CleanupWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
        if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
        if (!testenv::mount_namespaces_usable())
            GTEST_SKIP() << "needs root and unshare -m to mount a volume without a usable trash in a private mount "
                            "namespace";
        ASSERT_TRUE(m_display.ok()) << "Xvfb did not start";
    }
    testenv::VirtualDisplay m_display;
};

TEST_F(CleanupWindow, ReturnNeverDeletesPermanentlyOnlyAClickDoes) {
    testenv::TempTree tree;
    const std::string vol = tree.dir("vol");
    const std::string config = testenv::make_temp_dir("cfg");
    testenv::run({"mkdir", "-p", config + "/Kelvora"});
    {
        std::ofstream s(config + "/Kelvora/settings.json");
        s << "{\n  \"language\": \"en\",\n  \"theme\": \"light\",\n  \"view_mode\": \"map\"\n}\n";
    }
    // The program runs in a mount namespace of its own with a tmpfs volume holding one file, and a
    // plain file where the volume's trash folder would be: no trash can be used for that file (the
    // home trash lies on another device).
    const std::string setup =
        "set -e; v=\"$KELVORA_VOL\"; mount -t tmpfs kv-window \"$v\"; head -c 600000 /dev/zero > \"$v/keep-me.bin\"; "
        ": > \"$v/.Trash-$(id -u)\"; exec \"$0\" \"$v\"";
    testenv::Process p = testenv::spawn({"unshare", "-m", "--propagation", "private", "sh", "-c", setup, KELVORA_BINARY},
                                        {{"XDG_CONFIG_HOME", config}, {"KELVORA_DEBUG_LOG", "1"}, {"KELVORA_VOL", vol}});
    testenv::KillOnExit reap{p};
    const unsigned long window = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(window, 0u) << p.log();
    const std::string win = std::to_string(window);
    auto wait_for = [&](const std::string& needle, std::size_t times) {
        return count_of(p.wait_for_log(needle, 20000, times), needle) >= times;
    };
    auto settle = [] { testenv::run({"sleep", "0.7"}); };
    auto click = [&](int x, int y) {
        const auto r = testenv::run({"xdotool", "mousemove", "--window", win, std::to_string(x), std::to_string(y),
                                     "click", "1"});
        ASSERT_EQ(r.status, 0) << r.output;
        settle();
    };
    auto key = [&](const char* k) {
        ASSERT_EQ(testenv::run({"xdotool", "windowfocus", "--sync", win}).status, 0);
        ASSERT_EQ(testenv::run({"xdotool", "key", "--clearmodifiers", k}).status, 0);
        settle();
    };
    // The file as the program sees it, inside its mount namespace.
    const std::string item = "/proc/" + std::to_string(p.pid) + "/root" + vol + "/keep-me.bin";

    ASSERT_TRUE(wait_for("scan finished", 1)) << p.log();
    settle();
    ASSERT_TRUE(exists_l(item)) << item;
    int w = 0, h = 0;
    ASSERT_TRUE(testenv::window_size(window, w, h));

    // The only file fills the map: a click selects it, Delete marks it.
    click(w / 2, h / 2);
    key("Delete");
    const std::string marked = shot_path("cleanup_window_marked.png");
    ASSERT_TRUE(testenv::screenshot(window, marked));
    const Palette light = Palette::light();
    Box bar;
    int move_x = 0, move_y = 0;
    {
        Screenshot pic(marked);
        ASSERT_TRUE(pic.ok());
        // The delete-list bar (danger background) above the bottom bars; "Move to Trash" is its
        // filled button at the right end.
        bar = find_colour(pic, light.danger_bg, h - 140, h, 2, 6);
        ASSERT_TRUE(bar.found()) << "no delete-list bar in " << marked;
        const Box move = find_colour(pic, light.danger_fg, bar.y0, bar.y1 + 1, w - 60, w - 14);
        ASSERT_TRUE(move.found()) << "no Move to Trash button in " << marked;
        move_x = move.cx();
        move_y = move.cy();
    }
    click(move_x, move_y);

    // Return confirms moving to the Trash, which finds no usable trash and offers permanent
    // deletion instead. That offer's focus starts on Cancel: Return, pressed again and again,
    // cancels it and never deletes the file for good.
    key("Return");
    ASSERT_TRUE(wait_for("deletion finished", 1)) << p.log();
    settle();
    EXPECT_EQ(count_of(p.log(), "deletion finished: 0 removed, 1 failed"), 1u) << p.log();
    key("Return");
    key("Return");
    key("KP_Enter");
    EXPECT_TRUE(exists_l(item)) << "Return deleted the file for good";
    EXPECT_EQ(count_of(p.log(), "deletion finished"), 1u) << p.log();

    // The file is still on the delete list: the same way again brings the offer back, and a
    // click on its button deletes the file.
    settle();
    click(move_x, move_y);
    settle();
    key("Return");
    ASSERT_TRUE(wait_for("deletion finished", 2)) << p.log();
    settle();
    const std::string offer = shot_path("cleanup_window_offer.png");
    ASSERT_TRUE(testenv::screenshot(window, offer));
    {
        Screenshot pic(offer);
        ASSERT_TRUE(pic.ok());
        // The dialog sits in the middle; the marked tile's outline runs along the map's edges.
        const Box button = find_colour(pic, light.danger_fg, h / 4, h * 3 / 4, w / 4, w * 3 / 4);
        ASSERT_TRUE(button.found()) << "no permanent-deletion button in " << offer;
        click(button.cx(), button.cy());
    }
    ASSERT_TRUE(wait_for("deletion finished", 3)) << p.log();
    EXPECT_EQ(count_of(p.log(), "deletion finished: 1 removed, 0 failed"), 1u) << p.log();
    EXPECT_FALSE(exists_l(item));
    const std::string done = shot_path("cleanup_window_deleted.png");
    EXPECT_TRUE(testenv::screenshot(window, done));

    EXPECT_TRUE(testenv::send_wm_delete(window));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
}

// ---- Undo in the real window ----

class UndoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
        if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
        ASSERT_TRUE(m_display.ok()) << "Xvfb did not start";
    }
    testenv::VirtualDisplay m_display;
};

// Runs of columns in row `y` (from `x_from` on) whose pixels differ from `bg`, split where `gap`
// columns in a row are `bg`.
std::vector<Box> runs_in_row(const Screenshot& pic, int y, int x_from, const std::string& bg, int gap = 5) {
    std::vector<Box> out;
    int last = -1000;
    for (int x = x_from; x < pic.width(); ++x) {
        if (fixture::near_color(pic.pixel(x, y), bg, 6)) continue;
        if (x - last > gap) out.push_back(Box{});
        Box& b = out.back();
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = b.y1 = y;
        last = x;
    }
    return out;
}

// Pixels that differ between two screenshots of one size within rows [y0, y1).
long differing_pixels(const Screenshot& a, const Screenshot& b, int y0, int y1) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// After Move to Trash, a click on the banner's Undo brings the file back and, once the banner is
// dismissed, the map shows exactly the tiles it showed before: for a plain name, and for a name
// that is not valid UTF-8 beside a smaller valid twin that is shown the same and stays.
TEST_F(UndoWindow, TheBannersUndoBringsTheTilesBack) {
    struct Case {
        const char* name;
        const char* twin;   // null: none
        const char* tag;
    };
    const Case cases[] = {{"photo.bin", nullptr, "undo_window"},
                          {"ph\xF6to \xFF.bin", "ph\xEF\xBF\xBDto \xEF\xBF\xBD.bin", "undo_window_raw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        testenv::TempTree tree;
        const std::string photo = tree.file(c.name, 3'000'000, 'p');
        tree.file("keep.bin", 6'000'000, 'k');
        const std::string twin = c.twin ? tree.file(c.twin, 1'000'000, 't') : std::string();
        const std::string config = testenv::make_temp_dir("cfg");
        testenv::run({"mkdir", "-p", config + "/Kelvora"});
        {
            std::ofstream s(config + "/Kelvora/settings.json");
            s << "{\n  \"language\": \"en\",\n  \"theme\": \"light\",\n  \"view_mode\": \"map\"\n}\n";
        }
        // The sandbox's home trash lies on the tree's file system: the file goes there.
        testenv::Process p = testenv::spawn({KELVORA_BINARY, tree.root()}, {{"XDG_CONFIG_HOME", config}, {"KELVORA_DEBUG_LOG", "1"}});
        testenv::KillOnExit reap{p};
        const unsigned long window = testenv::find_window("Kelvora", 20000);
        ASSERT_NE(window, 0u) << p.log();
        const std::string win = std::to_string(window);
        auto wait_for = [&](const std::string& needle, std::size_t times) {
            return count_of(p.wait_for_log(needle, 20000, times), needle) >= times;
        };
        auto settle = [] { testenv::run({"sleep", "0.7"}); };
        auto move = [&](int x, int y) {
            ASSERT_EQ(testenv::run({"xdotool", "mousemove", "--window", win, std::to_string(x), std::to_string(y)}).status, 0);
            settle();
        };
        auto click = [&](int x, int y) {
            const auto r = testenv::run({"xdotool", "mousemove", "--window", win, std::to_string(x), std::to_string(y),
                                         "click", "1"});
            ASSERT_EQ(r.status, 0) << r.output;
            settle();
        };
        auto key = [&](const char* k) {
            ASSERT_EQ(testenv::run({"xdotool", "windowfocus", "--sync", win}).status, 0);
            ASSERT_EQ(testenv::run({"xdotool", "key", "--clearmodifiers", k}).status, 0);
            settle();
        };
        auto shot = [&](const char* name) {
            const std::string path = shot_path(c.tag + std::string(name));
            EXPECT_TRUE(testenv::screenshot(window, path));
            return path;
        };

        ASSERT_TRUE(wait_for("scan finished", 1)) << p.log();
        int w = 0, h = 0;
        ASSERT_TRUE(testenv::window_size(window, w, h));
        // The pointer rests where no tile is highlighted under it.
        move(w / 2, 2);
        const std::string before = shot("_before.png");

        // The smaller file is the right-hand tile: select it, mark it, Move to Trash, Return.
        click(w * 9 / 10, h / 2);
        key("Delete");
        const Palette light = Palette::light();
        {
            const std::string marked = shot("_marked.png");
            Screenshot pic(marked);
            ASSERT_TRUE(pic.ok());
            const Box bar = find_colour(pic, light.danger_bg, h - 140, h, 2, 6);
            ASSERT_TRUE(bar.found()) << "no delete-list bar in " << marked;
            const Box go = find_colour(pic, light.danger_fg, bar.y0, bar.y1 + 1, w - 60, w - 14);
            ASSERT_TRUE(go.found()) << "no Move to Trash button in " << marked;
            click(go.cx(), go.cy());
        }
        key("Return");
        ASSERT_TRUE(wait_for("deletion finished: 1 removed, 0 failed", 1)) << p.log();
        ASSERT_TRUE(wait_for("trash measured", 1)) << p.log();
        EXPECT_FALSE(exists_l(photo));
        if (c.twin) {
            EXPECT_TRUE(exists_l(twin));
        }
        move(w / 2, 2);

        // The banner: its text, then Undo, Empty Trash and the close mark at the right end.
        Box undo, close;
        {
            const std::string trashed = shot("_trashed.png");
            Screenshot pic(trashed);
            ASSERT_TRUE(pic.ok());
            const Box banner = find_colour(pic, light.ok_bg, h - 160, h, 2, 6);
            ASSERT_TRUE(banner.found()) << "no banner in " << trashed;
            const std::vector<Box> runs = runs_in_row(pic, banner.cy(), w / 2, light.ok_bg);
            ASSERT_GE(runs.size(), 3u) << "Undo, Empty Trash and the close mark in " << trashed;
            undo = runs[runs.size() - 3];
            close = runs.back();
            undo.y0 = undo.y1 = close.y0 = close.y1 = banner.cy();
            EXPECT_LT(undo.x1 - undo.x0, runs[runs.size() - 2].x1 - runs[runs.size() - 2].x0) << "Undo is the shorter button";
            Screenshot first(before);
            EXPECT_GT(differing_pixels(first, pic, h / 4, h / 2), 1000) << "the tile went";
        }

        click(undo.cx(), undo.cy());
        ASSERT_TRUE(wait_for("restore finished: 1 restored, 0 stayed", 1)) << p.log();
        EXPECT_EQ(testenv::read_file(photo), std::string(3'000'000, 'p'));
        if (c.twin) {
            EXPECT_EQ(testenv::read_file(twin), std::string(1'000'000, 't'));
        }
        click(close.cx(), close.cy());
        move(w / 2, 2);
        {
            Screenshot first(before);
            Screenshot again(shot("_after.png"));
            ASSERT_TRUE(first.ok() && again.ok());
            EXPECT_EQ(differing_pixels(first, again, h / 8, h * 3 / 4), 0) << "the map shows the tiles it showed before";
        }

        EXPECT_TRUE(testenv::send_wm_delete(window));
        EXPECT_EQ(p.wait(20000), 0) << p.log();
    }
}

}  // namespace
