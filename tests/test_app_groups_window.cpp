// The real program under a virtual X display, driven through the X server (xdotool): a double
// click on the "Small files" tile reads the group's files and shows them as tiles; Ctrl+L opens
// the Largest files list of the group, and Down, Return selects its largest file. The
// screenshots are kept for a human look.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::shot_path;

class GroupsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
        if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
        ASSERT_TRUE(m_display.ok()) << "Xvfb did not start";
    }
    testenv::VirtualDisplay m_display;
};

TEST_F(GroupsWindow, DoubleClickOpensTheGroupAndCtrlLListsItsFiles) {
    testenv::TempTree tree;
    // One large file takes the left of the map; eight small ones make the group at the right.
    tree.file("big.iso", 3 << 20);
    for (int i = 0; i < 8; ++i) tree.file("note-" + std::to_string(i) + ".txt", 40000 + 4096 * i);
    const std::string config = testenv::make_temp_dir("cfg");
    testenv::run({"mkdir", "-p", config + "/Kelvora"});
    {
        std::ofstream s(config + "/Kelvora/settings.json");
        s << "{\n  \"language\": \"en\",\n  \"theme\": \"light\",\n  \"view_mode\": \"map\",\n"
             "  \"color_mode\": \"category\"\n}\n";
    }
    testenv::Process p =
        testenv::spawn({KELVORA_BINARY, tree.root()}, {{"XDG_CONFIG_HOME", config}, {"KELVORA_DEBUG_LOG", "1"}});
    testenv::KillOnExit reap{p};
    const unsigned long window = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(window, 0u) << p.log();
    const std::string win = std::to_string(window);
    auto wait_for = [&](const std::string& needle) {
        return p.wait_for_log(needle, 20000).find(needle) != std::string::npos;
    };
    auto settle = [] { testenv::run({"sleep", "0.7"}); };
    auto key = [&](const char* k) {
        ASSERT_EQ(testenv::run({"xdotool", "windowfocus", "--sync", win}).status, 0);
        ASSERT_EQ(testenv::run({"xdotool", "key", "--clearmodifiers", k}).status, 0);
        settle();
    };
    ASSERT_TRUE(wait_for("scan finished")) << p.log();
    settle();
    int w = 0, h = 0;
    ASSERT_TRUE(testenv::window_size(window, w, h));
    ASSERT_TRUE(testenv::screenshot(window, shot_path("groups_window_before.png")));

    // The group's tile: the right end of the map, half-way down.
    const auto r = testenv::run({"xdotool", "mousemove", "--window", win, std::to_string(w - 30), std::to_string(h / 2),
                                 "click", "--repeat", "2", "--delay", "120", "1"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(wait_for("group listed " + tree.root() + ": 8")) << p.log();
    ASSERT_TRUE(wait_for("zoom depth 1")) << "the map shows the group's files\n" << p.log();
    settle();
    ASSERT_TRUE(testenv::screenshot(window, shot_path("groups_window_opened.png")));

    key("ctrl+l");
    ASSERT_TRUE(testenv::screenshot(window, shot_path("groups_window_largest.png")));
    key("Down");
    key("Return");
    // The largest of the eight, selected in the group's map.
    ASSERT_TRUE(wait_for("select " + tree.path("note-7.txt"))) << p.log();
    ASSERT_TRUE(testenv::screenshot(window, shot_path("groups_window_selected.png")));

    ASSERT_TRUE(testenv::send_wm_delete(window));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
}

}  // namespace
