// The real program under a virtual X display: its window, its start-up scan and a clean exit when
// the window is closed the way a window manager closes it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_tree.h"
#include "test_env.h"

namespace {

// Screenshots go to KELVORA_SHOT_DIR when set (to look at them), else into the sandbox.
std::string shot_path(const std::string& name) {
    static const std::string dir = [] {
        const char* d = std::getenv("KELVORA_SHOT_DIR");
        if (d && *d) {
            testenv::run({"mkdir", "-p", d});
            return std::string(d);
        }
        return testenv::make_temp_dir("shots");
    }();
    return dir + "/" + name;
}

std::string read_file(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// Share of the pixels in the middle band of a screenshot (below the bars at the top, above those
// at the bottom) that differ from the light palette's window background #ECECEC: close to 0 for
// the empty canvas, large when tiles are painted. -1 when the PNG cannot be read.
double painted_share(const std::string& png) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(img);
        return -1;
    }
    cairo_surface_flush(img);
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    long painted = 0, total = 0;
    for (int y = 140; y < h - 90; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (std::ptrdiff_t)y * stride);
        for (int x = 20; x < w - 20; ++x, ++total)
            if ((row[x] & 0xFFFFFFu) != 0xECECECu) ++painted;
    }
    cairo_surface_destroy(img);
    return total > 0 ? (double)painted / (double)total : -1;
}

// One run of the binary with its own configuration folder and the diagnostic log switched on.
struct Session {
    std::string config_home = testenv::make_temp_dir("cfg");
    testenv::Process process;
    unsigned long window = 0;

    explicit Session(const std::vector<std::string>& args) {
        std::vector<std::string> argv{KELVORA_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        process = testenv::spawn(argv, {{"XDG_CONFIG_HOME", config_home}, {"KELVORA_DEBUG_LOG", "1"}});
        window = testenv::find_window("Kelvora", 20000);
    }
    ~Session() {
        if (process.pid > 0) process.wait(1);   // kills a process that is still running
    }
    // Polls the log until it holds `needle` (bounded); returns the log.
    std::string wait_for_log(const std::string& needle, int timeout_ms = 10000) const {
        std::string log = process.log();
        for (int waited = 0; log.find(needle) == std::string::npos && waited < timeout_ms; waited += 50) {
            testenv::run({"sleep", "0.05"});
            log = process.log();
        }
        return log;
    }
    std::string geometry_file() const { return read_file(config_home + "/Kelvora/geometry.json"); }
    // Closes the window and returns the exit status.
    int close() {
        if (!testenv::send_wm_delete(window)) return -2;
        return process.wait(20000);
    }
};

class AppWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
        ASSERT_TRUE(m_display.ok()) << "Xvfb did not start";
    }
    testenv::VirtualDisplay m_display;
};

TEST_F(AppWindow, OpensAtTheDefaultSizeAndExitsCleanlyWhenClosed) {
    Session s({});
    ASSERT_NE(s.window, 0u) << s.process.log();
    int w = 0, h = 0;
    ASSERT_TRUE(testenv::window_size(s.window, w, h));
    EXPECT_EQ(w, 1100);
    EXPECT_EQ(h, 720);
    testenv::screenshot(s.window, shot_path("window_empty_state.png"));

    EXPECT_EQ(s.close(), 0) << s.process.log();
    const std::string log = s.process.log();
    EXPECT_EQ(count_of(log, "start_scan"), 0u) << log;
    EXPECT_EQ(count_of(log, "main loop ended"), 1u) << log;
    // The size is stored when the window closes.
    const std::string geometry = s.geometry_file();
    EXPECT_NE(geometry.find("1100"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("720"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("false"), std::string::npos) << geometry;
}

TEST_F(AppWindow, StoredGeometryGivesTheDefaultSize) {
    Session first({});
    ASSERT_NE(first.window, 0u);
    ASSERT_EQ(first.close(), 0);
    // Reopen with a stored 900x600 window.
    const std::string config = first.config_home;
    {
        std::ofstream g(config + "/Kelvora/geometry.json");
        g << "{\n  \"width\": 900,\n  \"height\": 600,\n  \"maximized\": false\n}\n";
    }
    std::vector<std::string> argv{KELVORA_BINARY};
    testenv::Process p = testenv::spawn(argv, {{"XDG_CONFIG_HOME", config}});
    const unsigned long win = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(win, 0u) << p.log();
    int w = 0, h = 0;
    ASSERT_TRUE(testenv::window_size(win, w, h));
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 600);
    ASSERT_TRUE(testenv::send_wm_delete(win));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
}

TEST_F(AppWindow, FolderArgumentIsScannedBeforeTheMainLoopRuns) {
    testenv::TempTree tree;
    tree.file("big.bin", 3 << 20);
    tree.file("docs/report.pdf", 1 << 20);
    tree.file("docs/notes.txt", 600 << 10);
    tree.file("photos/a.jpg", 2 << 20);
    Session s({tree.root()});
    ASSERT_NE(s.window, 0u) << s.process.log();

    const std::string log = s.wait_for_log("main loop starts");
    ASSERT_NE(log.find("start_scan " + tree.root()), std::string::npos) << log;
    const std::size_t scan_at = log.find("start_scan ");
    const std::size_t loop_at = log.find("main loop starts");
    ASSERT_NE(loop_at, std::string::npos) << log;
    EXPECT_LT(scan_at, loop_at) << "the first frame must already show the scanning screen\n" << log;
    // The tree is tiny: once the window has drawn a frame after the scan, photograph the map.
    testenv::run({"sleep", "1"});
    testenv::screenshot(s.window, shot_path("window_scanned_tree.png"));

    EXPECT_EQ(s.close(), 0) << s.process.log();
    EXPECT_EQ(count_of(s.process.log(), "start_scan"), 1u);
}

TEST_F(AppWindow, ContentIsPaintedWithTilesOnceTheScanHasFinished) {
    testenv::TempTree tree;
    for (int i = 0; i < 12; ++i) tree.file("dir" + std::to_string(i % 4) + "/f" + std::to_string(i) + ".bin", (i + 1) * (300 << 10));
    Session s({tree.root()});
    ASSERT_NE(s.window, 0u) << s.process.log();
    const std::string log = s.wait_for_log("scan finished");
    ASSERT_NE(log.find("scan finished"), std::string::npos) << log;
    // The finished tree is painted on the next frame; allow the main loop a moment to draw it.
    double share = 0;
    for (int attempt = 0; attempt < 40 && share < 0.5; ++attempt) {
        testenv::run({"sleep", "0.1"});
        const std::string png = shot_path("window_tiles.png");
        ASSERT_TRUE(testenv::screenshot(s.window, png));
        share = painted_share(png);
    }
    EXPECT_GT(share, 0.5) << "the content area still shows the empty background";
    EXPECT_EQ(s.close(), 0) << s.process.log();
}

TEST_F(AppWindow, EmptyStateLeavesTheContentBackgroundBare) {
    Session s({});
    ASSERT_NE(s.window, 0u) << s.process.log();
    testenv::run({"sleep", "0.5"});
    const std::string png = shot_path("window_bare.png");
    ASSERT_TRUE(testenv::screenshot(s.window, png));
    const double share = painted_share(png);
    EXPECT_GE(share, 0.0);
    EXPECT_LT(share, 0.2) << "the empty state paints only a title, two lines and a button";
    EXPECT_EQ(s.close(), 0) << s.process.log();
}

TEST_F(AppWindow, ArgumentStartingWithDashStartsNoScan) {
    Session s({"-x"});
    ASSERT_NE(s.window, 0u) << s.process.log();
    testenv::screenshot(s.window, shot_path("window_dash_argument.png"));
    EXPECT_EQ(s.close(), 0) << s.process.log();
    EXPECT_EQ(count_of(s.process.log(), "start_scan"), 0u) << s.process.log();
}

}  // namespace
