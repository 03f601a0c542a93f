// The real program showing a scanned folder in the Tree view under a virtual X display: the
// stored view choice is honoured at start-up, the table is painted with one share bar per row at
// the row pitch, and the window closes cleanly. The screenshot is kept for a human look.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "temp_tree.h"
#include "test_env.h"
#include "theme.h"

namespace {

using testenv::shot_path;

using fixture::Screenshot;

bool near(std::uint32_t px, const Rgb& c, int tol) {
    auto ch = [](std::uint32_t v, int shift) { return (int)((v >> shift) & 0xFF); };
    return std::abs(ch(px, 16) - (int)std::lround(c.r * 255)) <= tol &&
           std::abs(ch(px, 8) - (int)std::lround(c.g * 255)) <= tol &&
           std::abs(ch(px, 0) - (int)std::lround(c.b * 255)) <= tol;
}

// The share bars of a screenshot: in the column two pixels inside the bars' left end
// (R - 82 + 2), the first line of every run of the bar colour.
std::vector<int> share_bar_rows(const Screenshot& pic) {
    Rgb accent, track;
    hex_to_rgb(Palette::light().accent, accent);
    hex_to_rgb(Palette::light().meter_track, track);
    const Rgb bar = mix(accent, track, 0.85);
    const int x = pic.width() - 82 + 2;
    std::vector<int> starts;
    int run = 0;
    for (int y = 0; y < pic.height(); ++y) {
        if (near(pic.pixel(x, y), bar, 6)) {
            if (run++ == 0) starts.push_back(y);
        } else {
            if (run > 0) {
                EXPECT_GE(run, 6) << "a bar run at y " << starts.back();
            }
            run = 0;
        }
    }
    return starts;
}

// Filled pixels of the share bar whose run starts at `y`.
int bar_length(const Screenshot& pic, int y) {
    Rgb accent, track;
    hex_to_rgb(Palette::light().accent, accent);
    hex_to_rgb(Palette::light().meter_track, track);
    const Rgb bar = mix(accent, track, 0.85);
    int n = 0;
    while (n < 60 && near(pic.pixel(pic.width() - 82 + n + 1, y + 3), bar, 30)) ++n;
    return n;
}

// The binary started on a small folder with the Tree view stored as the view choice, in the
// light theme, sorted by size; ready once the scan has finished and the frame after it is shown.
struct TreeSession {
    testenv::TempTree tree;
    std::string config_home = testenv::make_temp_dir("cfg");
    testenv::Process process;
    unsigned long window = 0;
    static constexpr int ENTRIES = 6;

    TreeSession() {
        // Six top-level entries, each large enough not to be gathered into "Small files" and to
        // get a share bar several pixels long.
        tree.file("disk-image.iso", 6 << 20);
        tree.file("docs/report.pdf", 1 << 20);
        tree.file("docs/slides.odp", 700 << 10);
        tree.file("docs/notes.txt", 300 << 10);
        tree.file("photos/a.jpg", 2 << 20);
        tree.file("photos/b.jpg", 1500 << 10);
        tree.file("music/track.flac", 3 << 20);
        tree.file("build.log", 1400 << 10);
        tree.file("archive.tar.gz", 1600 << 10);
        testenv::run({"mkdir", "-p", config_home + "/Kelvora"});
        {
            std::ofstream s(settings_path());
            s << "{\n  \"language\": \"en\",\n  \"theme\": \"light\",\n  \"view_mode\": \"tree\",\n"
                 "  \"sort_field\": \"size\",\n  \"sort_ascending\": \"no\"\n}\n";
        }
        process = testenv::spawn({KELVORA_BINARY, tree.root()},
                                 {{"XDG_CONFIG_HOME", config_home}, {"KELVORA_DEBUG_LOG", "1"}});
        window = testenv::find_window("Kelvora", 20000);
    }
    ~TreeSession() {
        if (process.pid > 0) process.wait(1);   // kills a process that is still running
    }
    std::string settings_path() const { return config_home + "/Kelvora/settings.json"; }
    bool scanned() const {
        const std::string log = process.wait_for_log("scan finished", 15000);
        testenv::run({"sleep", "1"});   // let the frame after the scan reach the screen
        return log.find("scan finished") != std::string::npos;
    }
    int close() {
        if (!testenv::send_wm_delete(window)) return -2;
        return process.wait(20000);
    }
};

class TreeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
        ASSERT_TRUE(m_display.ok()) << "Xvfb did not start";
    }
    testenv::VirtualDisplay m_display;
};

TEST_F(TreeWindow, ScannedFolderIsShownAsATableAndTheWindowClosesCleanly) {
    TreeSession s;
    ASSERT_NE(s.window, 0u) << s.process.log();
    ASSERT_TRUE(s.scanned()) << s.process.log();
    const std::string png = shot_path("tree_window.png");
    ASSERT_TRUE(testenv::screenshot(s.window, png));

    Screenshot pic(png);
    ASSERT_TRUE(pic.ok()) << png;
    int w = 0, h = 0;
    ASSERT_TRUE(testenv::window_size(s.window, w, h));
    EXPECT_EQ(pic.width(), w);
    EXPECT_EQ(pic.height(), h);

    // One share bar per row, the rows 24 pixels apart.
    const std::vector<int> starts = share_bar_rows(pic);
    ASSERT_EQ((int)starts.size(), TreeSession::ENTRIES) << "one share bar per row";
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 24) << i;
    // Largest first: the first bar is the longest, the image's share of the folder.
    const int first = bar_length(pic, starts.front());
    EXPECT_GT(first, bar_length(pic, starts.back()));
    const double share = (double)s.tree.occupied("disk-image.iso") / (double)testenv::du_bytes(s.tree.root());
    EXPECT_NEAR(first, 60.0 * share, 2.5) << share;

    EXPECT_EQ(s.close(), 0) << s.process.log();
}

// Pointer clicks sent through the X server (xdotool): a triangle opens its folder in place and a
// heading re-sorts and stores the order.
TEST_F(TreeWindow, ClicksExpandAFolderAndResort) {
    if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
    TreeSession s;
    ASSERT_NE(s.window, 0u) << s.process.log();
    ASSERT_TRUE(s.scanned()) << s.process.log();
    const std::string before = shot_path("tree_window_before_clicks.png");
    ASSERT_TRUE(testenv::screenshot(s.window, before));
    std::vector<int> rows;
    {
        Screenshot pic(before);
        ASSERT_TRUE(pic.ok());
        rows = share_bar_rows(pic);
    }
    ASSERT_EQ((int)rows.size(), TreeSession::ENTRIES);
    // Row tops are 8 pixels above their bars. The second row is "photos" (3.5 MiB, two files).
    const int photos_top = rows[1] - 8;
    const std::string win = std::to_string(s.window);
    auto click = [&](int x, int y) {
        const testenv::RunResult r = testenv::run({"xdotool", "mousemove", "--window", win, std::to_string(x),
                                                   std::to_string(y), "click", "1"});
        ASSERT_EQ(r.status, 0) << r.output;
        testenv::run({"sleep", "0.5"});
    };
    click(12 + 7, photos_top + 12);   // the triangle box {12, y, 14, 24}
    const std::string expanded = shot_path("tree_window_expanded.png");
    ASSERT_TRUE(testenv::screenshot(s.window, expanded));
    {
        Screenshot pic(expanded);
        ASSERT_TRUE(pic.ok());
        const std::vector<int> now = share_bar_rows(pic);
        ASSERT_EQ((int)now.size(), TreeSession::ENTRIES + 2) << "photos' two files appear below it";
        EXPECT_EQ(now[0], rows[0]);
        EXPECT_EQ(now[1], rows[1]);
        // The children's bars show their share of photos: a.jpg (2 MiB of 3.5) is longer.
        EXPECT_GT(bar_length(pic, now[2]), bar_length(pic, now[3]));
    }

    // The Size heading (left of the Files column, 26 pixels above the first row) reverses the
    // order and the choice is written at once.
    const int heading_y = rows[0] - 8 - 13;
    Screenshot pic(before);
    click(pic.width() - 82 - 104 - 90 - 50, heading_y);
    std::ifstream f(s.settings_path());
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"sort_field\": \"size\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"sort_ascending\": \"yes\""), std::string::npos) << text;
    const std::string resorted = shot_path("tree_window_resorted.png");
    ASSERT_TRUE(testenv::screenshot(s.window, resorted));
    {
        Screenshot after(resorted);
        ASSERT_TRUE(after.ok());
        const std::vector<int> now = share_bar_rows(after);
        ASSERT_EQ((int)now.size(), TreeSession::ENTRIES + 2);
        // Smallest first now; the image comes last.
        EXPECT_LT(bar_length(after, now.front()), bar_length(after, now.back()));
    }

    EXPECT_EQ(s.close(), 0) << s.process.log();
}

}  // namespace
