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

#include "temp_tree.h"
#include "test_env.h"
#include "theme.h"

namespace {

using testenv::shot_path;

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// A decoded screenshot.
struct Picture {
    cairo_surface_t* surface = nullptr;
    explicit Picture(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {
        if (ok()) cairo_surface_flush(surface);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    bool is(int x, int y, const std::string& hex, int tol = 6) const {
        Rgb c;
        hex_to_rgb(hex, c);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(
            data + (std::ptrdiff_t)y * cairo_image_surface_get_stride(surface) + (std::ptrdiff_t)x * 4);
        auto near = [&](int shift, double want) { return std::abs((int)((px >> shift) & 0xFF) - (int)(want * 255 + 0.5)) <= tol; };
        return near(16, c.r) && near(8, c.g) && near(0, c.b);
    }
};

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool found() const { return x1 >= 0; }
    int cx() const { return (x0 + x1) / 2; }
    int cy() const { return (y0 + y1) / 2; }
};

// The bounding box of the pixels of colour `hex` within the given rows and columns.
Box find_colour(const Picture& pic, const std::string& hex, int y_from, int y_to, int x_from, int x_to) {
    Box b;
    for (int y = std::max(0, y_from); y < std::min(pic.height(), y_to); ++y)
        for (int x = std::max(0, x_from); x < std::min(pic.width(), x_to); ++x)
            if (pic.is(x, y, hex)) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

bool exists_l(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

class CleanupWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
        if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
        if (!testenv::is_root() || testenv::run({"unshare", "-m", "true"}).status != 0)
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
    struct Reap {
        testenv::Process& p;
        ~Reap() {
            if (p.pid > 0) p.wait(1);
        }
    } reap{p};
    const unsigned long window = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(window, 0u) << p.log();
    const std::string win = std::to_string(window);
    auto wait_for = [&](const std::string& needle, std::size_t times) {
        for (int waited = 0; count_of(p.log(), needle) < times && waited < 20000; waited += 50)
            testenv::run({"sleep", "0.05"});
        return count_of(p.log(), needle) >= times;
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
    {
        Picture pic(marked);
        ASSERT_TRUE(pic.ok());
        // The delete-list bar (danger background) above the bottom bars; "Move to Trash" is its
        // filled button at the right end.
        bar = find_colour(pic, light.danger_bg, h - 140, h, 2, 6);
        ASSERT_TRUE(bar.found()) << "no delete-list bar in " << marked;
        const Box move = find_colour(pic, light.danger_fg, bar.y0, bar.y1 + 1, w - 60, w - 14);
        ASSERT_TRUE(move.found()) << "no Move to Trash button in " << marked;
        click(move.cx(), move.cy());
    }

    // Return confirms moving to the Trash, which finds no usable trash and offers permanent
    // deletion instead. Return, pressed again and again, does not press that offer's button.
    key("Return");
    ASSERT_TRUE(wait_for("deletion finished", 1)) << p.log();
    settle();
    EXPECT_EQ(count_of(p.log(), "deletion finished: 0 removed, 1 failed"), 1u) << p.log();
    key("Return");
    key("Return");
    key("KP_Enter");
    EXPECT_TRUE(exists_l(item)) << "Return deleted the file for good";
    EXPECT_EQ(count_of(p.log(), "deletion finished"), 1u) << p.log();

    // The offer is still open; a click on its button deletes the file.
    const std::string offer = shot_path("cleanup_window_offer.png");
    ASSERT_TRUE(testenv::screenshot(window, offer));
    {
        Picture pic(offer);
        ASSERT_TRUE(pic.ok());
        // The dialog sits in the middle; the marked tile's outline runs along the map's edges.
        const Box button = find_colour(pic, light.danger_fg, h / 4, h * 3 / 4, w / 4, w * 3 / 4);
        ASSERT_TRUE(button.found()) << "no permanent-deletion button in " << offer;
        click(button.cx(), button.cy());
    }
    ASSERT_TRUE(wait_for("deletion finished", 2)) << p.log();
    EXPECT_EQ(count_of(p.log(), "deletion finished: 1 removed, 0 failed"), 1u) << p.log();
    EXPECT_FALSE(exists_l(item));
    const std::string done = shot_path("cleanup_window_deleted.png");
    EXPECT_TRUE(testenv::screenshot(window, done));

    EXPECT_TRUE(testenv::send_wm_delete(window));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
}

}  // namespace
