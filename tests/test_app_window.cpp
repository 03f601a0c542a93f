// The real program under a virtual X display: its window, its start-up scan and a clean exit when
// the window is closed the way a window manager closes it.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "fake_desktop.h"
#include "temp_tree.h"
#include "test_env.h"
#include "xdnd_source.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using testenv::count_of;
using testenv::read_file;
using testenv::shot_path;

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

// Brightness 0..255 of the pixel (x, y) of a screenshot; -1 when it cannot be read.
int brightness_at(const std::string& png, int x, int y) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    int out = -1;
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS && x < cairo_image_surface_get_width(img) &&
        y < cairo_image_surface_get_height(img)) {
        cairo_surface_flush(img);
        const unsigned char* row = cairo_image_surface_get_data(img) + (std::ptrdiff_t)y * cairo_image_surface_get_stride(img);
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        out = (int)(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
    }
    cairo_surface_destroy(img);
    return out;
}

// Pixels that differ between two screenshots of the same size; -1 when they cannot be compared.
long differing(const std::string& a_png, const std::string& b_png) {
    fixture::Screenshot a(a_png), b(b_png);
    if (!a.ok() || !b.ok() || a.width() != b.width() || a.height() != b.height()) return -1;
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// One run of the binary with its own configuration folder and the diagnostic log switched on.
struct Session {
    std::string config_home = testenv::make_temp_dir("cfg");
    testenv::Process process;
    unsigned long window = 0;

    // `prepare` may put files into the configuration folder before the start.
    explicit Session(const std::vector<std::string>& args,
                     const std::function<void(const std::string& config_dir)>& prepare = {}) {
        if (prepare) {
            ::mkdir((config_home + "/Kelvora").c_str(), 0700);
            prepare(config_home + "/Kelvora");
        }
        std::vector<std::string> argv{KELVORA_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        process = testenv::spawn(argv, {{"XDG_CONFIG_HOME", config_home}, {"KELVORA_DEBUG_LOG", "1"}});
        window = testenv::find_window("Kelvora", 20000);
    }
    ~Session() {
        if (process.pid > 0) process.wait(1);   // kills a process that is still running
    }
    std::string geometry_file() const { return read_file(config_home + "/Kelvora/geometry.json"); }
    // Closes the window and returns the exit status.
    int close() {
        if (!testenv::send_wm_delete(window)) return -2;
        return process.wait(20000);
    }
};

// What the X server knows about a top-level window: its position on the screen, the state the
// client asked the window manager for (_NET_WM_STATE) and whether a window manager runs at all.
struct XWindowFacts {
    bool ok = false;
    int x = 0, y = 0, width = 0, height = 0;
    int screen_width = 0, screen_height = 0;
    bool wants_maximized_vert = false, wants_maximized_horz = false;
    bool window_manager = false;
};

XWindowFacts window_facts(unsigned long win) {
    XWindowFacts f;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return f;
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, win, &a)) {
        Window child = 0;
        f.ok = XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), 0, 0, &f.x, &f.y, &child) != 0;
        f.width = a.width;
        f.height = a.height;
    }
    f.screen_width = DisplayWidth(dpy, DefaultScreen(dpy));
    f.screen_height = DisplayHeight(dpy, DefaultScreen(dpy));
    auto atoms_of = [&](Window w, const char* property) {
        std::vector<Atom> out;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, w, XInternAtom(dpy, property, False), 0, 64, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data) {
            if (format == 32)
                for (unsigned long i = 0; i < count; ++i) out.push_back(reinterpret_cast<unsigned long*>(data)[i]);
            XFree(data);
        }
        return out;
    };
    for (Atom at : atoms_of(win, "_NET_WM_STATE")) {
        f.wants_maximized_vert |= at == XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False);
        f.wants_maximized_horz |= at == XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    }
    f.window_manager = !atoms_of(DefaultRootWindow(dpy), "_NET_SUPPORTING_WM_CHECK").empty();
    XCloseDisplay(dpy);
    return f;
}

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

TEST_F(AppWindow, StoredMaximisedStateIsAskedForAndNotCentred) {
    struct Case {
        bool maximized;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.maximized ? "maximised" : "normal");
        const std::string config = testenv::make_temp_dir("cfg");
        testenv::run({"mkdir", "-p", config + "/Kelvora"});
        {
            std::ofstream g(config + "/Kelvora/geometry.json");
            g << "{\n  \"width\": 900,\n  \"height\": 600,\n  \"maximized\": " << (c.maximized ? "true" : "false")
              << "\n}\n";
        }
        testenv::Process p = testenv::spawn({KELVORA_BINARY}, {{"XDG_CONFIG_HOME", config}});
        const unsigned long win = testenv::find_window("Kelvora", 20000);
        ASSERT_NE(win, 0u) << p.log();
        testenv::run({"sleep", "0.3"});
        const XWindowFacts f = window_facts(win);
        ASSERT_TRUE(f.ok);
        // The window asks the window manager to maximise it, exactly when the stored state says so.
        EXPECT_EQ(f.wants_maximized_vert, c.maximized);
        EXPECT_EQ(f.wants_maximized_horz, c.maximized);
        if (c.maximized) {
            // Not placed at the centre: the window manager decides where a maximised window goes.
            EXPECT_FALSE(f.x == (f.screen_width - 900) / 2 && f.y == (f.screen_height - 600) / 2) << f.x << "," << f.y;
        } else {
            EXPECT_EQ(f.x, (f.screen_width - f.width) / 2);
            EXPECT_EQ(f.y, (f.screen_height - f.height) / 2);
            EXPECT_EQ(f.width, 900);
        }
        ASSERT_TRUE(testenv::send_wm_delete(win));
        EXPECT_EQ(p.wait(20000), 0) << p.log();
        // The state is stored again on close, so the next start is maximised as well.
        const std::string stored = read_file(config + "/Kelvora/geometry.json");
        EXPECT_NE(stored.find(c.maximized ? "true" : "false"), std::string::npos) << stored;
        EXPECT_NE(stored.find("900"), std::string::npos) << stored;
    }
}

TEST_F(AppWindow, StoredMaximisedWindowFillsTheScreen) {
    const std::string config = testenv::make_temp_dir("cfg");
    testenv::run({"mkdir", "-p", config + "/Kelvora"});
    {
        std::ofstream g(config + "/Kelvora/geometry.json");
        g << "{\n  \"width\": 900,\n  \"height\": 600,\n  \"maximized\": true\n}\n";
    }
    testenv::Process p = testenv::spawn({KELVORA_BINARY}, {{"XDG_CONFIG_HOME", config}});
    const unsigned long win = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(win, 0u) << p.log();
    testenv::run({"sleep", "0.3"});
    const XWindowFacts f = window_facts(win);
    const bool wm = f.window_manager;
    if (wm) {
        EXPECT_EQ(f.width, f.screen_width);
        EXPECT_EQ(f.x, 0);
    }
    ASSERT_TRUE(testenv::send_wm_delete(win));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
    if (!wm)
        GTEST_SKIP() << "no window manager runs on this display: nothing acts on the window's maximise request "
                        "(_NET_WM_STATE), so its maximised size cannot be observed; the request itself is "
                        "checked by StoredMaximisedStateIsAskedForAndNotCentred";
}

// The GTK menu bar is the one part not painted by the program: it follows the palette through
// GTK's dark preference, at start-up and when the desktop switches while the theme is automatic.
TEST_F(AppWindow, MenuBarFollowsTheDarkPalette) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    testenv::FakeDesktop desktop(false, true);
    ASSERT_TRUE(desktop.ok());
    struct Case {
        const char* theme;
        unsigned desktop_scheme;   // what the portal answers: 1 dark, 2 light
        bool dark;
    };
    const Case cases[] = {
        {"dark", 2, true},
        {"light", 1, false},
        {"auto", 1, true},
        {"auto", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " on a " + (c.desktop_scheme == 1 ? "dark" : "light") + " desktop");
        desktop.set_color_scheme(testenv::FakeDesktop::Answer::Plain, c.desktop_scheme);
        const std::string config = testenv::make_temp_dir("cfg");
        testenv::run({"mkdir", "-p", config + "/Kelvora"});
        std::ofstream(config + "/Kelvora/settings.json") << "{\n  \"theme\": \"" << c.theme << "\"\n}\n";
        testenv::Process p = testenv::spawn({KELVORA_BINARY}, {{"XDG_CONFIG_HOME", config}});
        const unsigned long win = testenv::find_window("Kelvora", 20000);
        ASSERT_NE(win, 0u) << p.log();
        const std::string png = shot_path(std::string("menu_bar_") + c.theme + std::to_string(c.desktop_scheme) + ".png");
        int bar = -1;
        // Right of the menu titles, inside the bar; allow the first frames to be drawn.
        for (int attempt = 0; attempt < 30; ++attempt) {
            testenv::run({"sleep", "0.1"});
            ASSERT_TRUE(testenv::screenshot(win, png));
            bar = brightness_at(png, 600, 8);
            if (bar >= 0 && (bar < 128) == c.dark) break;
        }
        EXPECT_EQ(bar < 128, c.dark) << "menu bar brightness " << bar;
        if (std::string(c.theme) == "auto") {
            // The desktop flips its scheme: the menu bar flips with it.
            const unsigned flipped = c.desktop_scheme == 1 ? 2 : 1;
            desktop.set_color_scheme(testenv::FakeDesktop::Answer::Plain, flipped);
            ASSERT_TRUE(desktop.emit_setting_changed("org.freedesktop.appearance", "color-scheme", flipped));
            for (int attempt = 0; attempt < 30; ++attempt) {
                testenv::run({"sleep", "0.1"});
                ASSERT_TRUE(testenv::screenshot(win, png));
                bar = brightness_at(png, 600, 8);
                if (bar >= 0 && (bar < 128) != c.dark) break;
            }
            EXPECT_EQ(bar < 128, !c.dark) << "after the desktop switched: brightness " << bar;
        }
        ASSERT_TRUE(testenv::send_wm_delete(win));
        EXPECT_EQ(p.wait(20000), 0) << p.log();
    }
}

TEST_F(AppWindow, FolderArgumentIsScannedBeforeTheMainLoopRuns) {
    testenv::TempTree tree;
    tree.file("big.bin", 3 << 20);
    tree.file("docs/report.pdf", 1 << 20);
    tree.file("docs/notes.txt", 600 << 10);
    tree.file("photos/a.jpg", 2 << 20);
    Session s({tree.root()});
    ASSERT_NE(s.window, 0u) << s.process.log();

    const std::string log = s.process.wait_for_log("main loop starts");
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

// --apparent-size counts apparent sizes in this run's window and leaves the stored choice alone.
TEST_F(AppWindow, ApparentSizeHoldsForThisRunOnly) {
    testenv::TempTree tree;
    tree.file("data/blob.bin", 2 << 20);
    tree.dir("vm");
    ASSERT_EQ(testenv::run({"truncate", "-s", "64M", tree.path("vm/disk.img")}).status, 0);
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given);
        std::vector<std::string> args{tree.root()};
        if (given) args.insert(args.begin(), "--apparent-size");
        Session s(args);
        ASSERT_NE(s.window, 0u) << s.process.log();
        const std::string log = s.process.wait_for_log("main loop starts");
        EXPECT_NE(log.find(given ? "sizes counted: apparent" : "sizes counted: on disk"), std::string::npos) << log;
        if (given) {
            testenv::run({"sleep", "1"});
            testenv::screenshot(s.window, shot_path("window_apparent_size.png"));
        }
        EXPECT_EQ(s.close(), 0) << s.process.log();
        const std::string settings = read_file(s.config_home + "/Kelvora/settings.json");
        EXPECT_NE(settings.find("\"size_kind\": \"disk\""), std::string::npos) << settings;
    }
}

// A file manager's %F and the options of this run: the first folder is scanned with the patterns
// of the settings, --exclude and --exclude-from together, and the others are named in a notice.
TEST_F(AppWindow, SeveralFoldersAndExcludePatternsOnTheCommandLine) {
    testenv::TempTree tree;
    tree.file("first/keep.bin", 3 << 20);
    tree.file("first/skip.o", 2 << 20);
    tree.file("first/cache/big.bin", 2 << 20);
    tree.file("first/notes.txt", 1 << 20);
    tree.file("second/x.bin", 1 << 20);
    const std::string list = tree.path("patterns");
    std::ofstream(list) << "cache\n";
    Session s({"--exclude=*.o", "-X", list, tree.path("first"), tree.path("second"), tree.path("third")},
              [](const std::string& dir) {
                  std::ofstream(dir + "/settings.json") << R"({"exclude_patterns": ["*.txt"]})";
              });
    ASSERT_NE(s.window, 0u) << s.process.log();
    const std::string log = s.process.wait_for_log("scan finished");
    EXPECT_NE(log.find("start_scan " + tree.path("first") + " "), std::string::npos) << log;
    EXPECT_NE(log.find("scan excluded 3 entries"), std::string::npos) << log;
    EXPECT_NE(log.find("operands not scanned 2"), std::string::npos) << log;
    EXPECT_EQ(count_of(log, "start_scan"), 1u);
    testenv::run({"sleep", "0.5"});
    testenv::screenshot(s.window, shot_path("window_excludes_and_operands.png"));
    EXPECT_EQ(s.close(), 0) << s.process.log();
    EXPECT_EQ(read_file(s.config_home + "/Kelvora/settings.json").find("*.o"), std::string::npos)
        << "the run's patterns are not stored";
}

TEST_F(AppWindow, ContentIsPaintedWithTilesOnceTheScanHasFinished) {
    testenv::TempTree tree;
    for (int i = 0; i < 12; ++i) tree.file("dir" + std::to_string(i % 4) + "/f" + std::to_string(i) + ".bin", (i + 1) * (300 << 10));
    Session s({tree.root()});
    ASSERT_NE(s.window, 0u) << s.process.log();
    const std::string log = s.process.wait_for_log("scan finished");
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

// An option the program does not know is one line on standard error and status 2, before any
// window is made or anything is scanned.
TEST_F(AppWindow, UnknownOptionStartsNoWindowAndNoScan) {
    testenv::TempTree tree;
    tree.file("f", 4096);
    const testenv::RunResult r =
        testenv::run({KELVORA_BINARY, "--bogus", tree.root()}, {{"KELVORA_DEBUG_LOG", "1"}, {"LANGUAGE", "en"}});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("kelvora: Unknown option “--bogus”"), std::string::npos) << r.output;
    EXPECT_EQ(count_of(r.output, "start_scan"), 0u) << r.output;
    EXPECT_EQ(count_of(r.output, "main loop starts"), 0u) << r.output;
}

// Configuration files that would block a read for ever (a FIFO without a writer) or never end (a
// link to /dev/zero) do not hold up the start: the window comes up with the defaults.
TEST_F(AppWindow, HostileConfigurationFilesDoNotHoldUpTheStart) {
    Session s({}, [](const std::string& dir) {
        ASSERT_EQ(::mkfifo((dir + "/settings.json").c_str(), 0600), 0);
        ASSERT_EQ(::symlink("/dev/zero", (dir + "/geometry.json").c_str()), 0);
    });
    ASSERT_NE(s.window, 0u) << s.process.log();
    int w = 0, h = 0;
    ASSERT_TRUE(testenv::window_size(s.window, w, h));
    EXPECT_EQ(w, 1100);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(s.close(), 0) << s.process.log();
}

// A folder named relative to the current folder is scanned by its absolute path, so the guard
// and the file operations see where it really is.
TEST_F(AppWindow, RelativeFolderArgumentIsMadeAbsolute) {
    testenv::TempTree tree;
    tree.file("photos/a.jpg", 400 << 10);
    const std::string config = testenv::make_temp_dir("cfg");
    testenv::Process p = testenv::spawn({"/bin/sh", "-c", "cd \"$1\" && exec \"$0\" ./photos/../photos/.", KELVORA_BINARY,
                                         tree.root()},
                                        {{"XDG_CONFIG_HOME", config}, {"KELVORA_DEBUG_LOG", "1"}});
    const unsigned long win = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(win, 0u) << p.log();
    std::string log = p.log();
    for (int waited = 0; log.find("scan finished") == std::string::npos && waited < 10000; waited += 50) {
        testenv::run({"sleep", "0.05"});
        log = p.log();
    }
    EXPECT_NE(log.find("start_scan " + tree.root() + "/photos (generation"), std::string::npos) << log;
    EXPECT_NE(log.find("scan finished " + tree.root() + "/photos"), std::string::npos) << log;
    ASSERT_TRUE(testenv::send_wm_delete(win));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
}


// The keyboard alone, through the X server: the walk over the map, Return into a folder, the Menu
// key's tile menu and its "Copy path" row, and the path read back from the CLIPBOARD selection by
// another X client, as a paste into any program would.
TEST_F(AppWindow, KeysWalkTheMapEnterAFolderAndCopyAPath) {
    for (const char* tool : {"xdotool", "xclip"})
        if (testenv::run({"sh", "-c", std::string("command -v ") + tool}).status != 0)
            GTEST_SKIP() << tool << " is not installed (tools/deps.sh lists it among the test packages)";
    testenv::TempTree tree;
    // The folder is the largest entry, so its tile fills the map's left side.
    tree.file("Fotos – Sommer/a.jpg", 4 << 20);
    tree.file("Fotos – Sommer/b.jpg", 2 << 20);
    tree.file("disk.iso", 3 << 20);
    tree.file("notes.txt", 1 << 20);
    const std::string folder = tree.path("Fotos – Sommer");
    Session s({tree.root()});
    ASSERT_NE(s.window, 0u) << s.process.log();
    ASSERT_NE(s.process.wait_for_log("scan finished").find("scan finished"), std::string::npos) << s.process.log();
    const std::string win = std::to_string(s.window);
    // Presses a key and waits until the log holds `needle` `times` times.
    auto press = [&](const std::string& key, const std::string& needle, std::size_t times) {
        ASSERT_EQ(testenv::run({"xdotool", "windowfocus", "--sync", win}).status, 0);
        ASSERT_EQ(testenv::run({"xdotool", "key", "--clearmodifiers", key}).status, 0);
        std::string log = s.process.log();
        for (int waited = 0; count_of(log, needle) < times && waited < 10000; waited += 50) {
            testenv::run({"sleep", "0.05"});
            log = s.process.log();
        }
        ASSERT_GE(count_of(log, needle), times) << key << "\n" << log;
    };
    const std::string select_folder = "select " + folder + "\n";
    press("Home", select_folder, 1);
    press("Right", "select ", 2);
    EXPECT_EQ(count_of(s.process.log(), select_folder), 1u) << "Right moved on to another tile\n" << s.process.log();
    press("Left", select_folder, 2);   // back: the folder spans the map's whole height
    press("Return", "zoom depth 1", 1);
    press("Home", "select " + folder + "/a.jpg\n", 1);
    ASSERT_EQ(testenv::run({"xdotool", "key", "--clearmodifiers", "Menu"}).status, 0);
    testenv::run({"sleep", "0.3"});
    testenv::screenshot(s.window, shot_path("window_keyboard_tile_menu.png"));
    // The first row is highlighted; the second is "Copy path".
    ASSERT_EQ(testenv::run({"xdotool", "key", "--clearmodifiers", "Down", "Return"}).status, 0);
    testenv::RunResult pasted;
    for (int attempt = 0; attempt < 40; ++attempt) {
        pasted = testenv::run({"timeout", "5", "xclip", "-o", "-selection", "clipboard"});
        if (pasted.status == 0 && pasted.output == folder + "/a.jpg") break;
        testenv::run({"sleep", "0.1"});
    }
    EXPECT_EQ(pasted.output, folder + "/a.jpg") << "status " << pasted.status;
    // BackSpace goes up and selects the folder it came out of.
    press("BackSpace", "zoom depth 0", 1);
    press("End", "select " + tree.path("notes.txt") + "\n", 1);
    EXPECT_EQ(count_of(s.process.log(), select_folder), 3u) << s.process.log();
    EXPECT_EQ(s.close(), 0) << s.process.log();
}

// Drops sent as a file manager sends them (XDND, text/uri-list) onto the real window: a folder
// whose name is percent-encoded in its URI is scanned, with a second folder left out and said
// so; a saved scan is opened; a web address is refused and the source told the drop failed.
// While the drag hovers, the window shows what a drop will do.
TEST_F(AppWindow, DroppedFolderIsScannedAndDroppedScanFileOpened) {
    testenv::TempTree tree;
    tree.file("Fotos 2024 \xC3\xA9t\xC3\xA9/a.jpg", 3 << 20);
    tree.file("Fotos 2024 \xC3\xA9t\xC3\xA9/b.jpg", 1 << 20);
    tree.file("other/c.bin", 1 << 20);
    const std::string folder = tree.path("Fotos 2024 \xC3\xA9t\xC3\xA9");
    const std::string scan = tree.path("archive.json");
    std::ofstream(scan) << R"([1,2,{"progname":"ncdu","progver":"1.18","timestamp":1700000000},)"
                        << R"([{"name":"/srv/archive"},{"name":"old.iso","asize":8192,"dsize":8192}]])";
    auto uri = [](const std::string& path) {
        gchar* u = g_filename_to_uri(path.c_str(), nullptr, nullptr);
        std::string out = u;
        g_free(u);
        return out;
    };
    ASSERT_NE(uri(folder).find("%20"), std::string::npos);
    Session s({});
    ASSERT_NE(s.window, 0u) << s.process.log();
    s.process.wait_for_log("main loop starts");
    testenv::run({"sleep", "0.3"});
    const std::string before = shot_path("window_drop_before.png");
    ASSERT_TRUE(testenv::screenshot(s.window, before));
    const std::string hover = shot_path("window_drop_hover.png");
    auto look = [&] {
        testenv::run({"sleep", "0.4"});
        testenv::screenshot(s.window, hover);
    };
    testenv::XdndOutcome outcome = testenv::xdnd_drop(s.window, 500, 360, uri(folder) + "\r\n" + uri(tree.path("other")) + "\r\n", look);
    EXPECT_TRUE(outcome.aware);
    EXPECT_TRUE(outcome.accepted);
    EXPECT_TRUE(outcome.asked);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.success);
    EXPECT_GT(differing(before, hover), 20000) << "the drop hint over the window";
    std::string log = s.process.wait_for_log("scan finished");
    EXPECT_NE(log.find("drop scan " + folder + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("scan finished " + folder + "\n"), std::string::npos) << log;
    testenv::run({"sleep", "0.4"});
    testenv::screenshot(s.window, shot_path("window_drop_scanned.png"));

    outcome = testenv::xdnd_drop(s.window, 500, 360, uri(scan) + "\r\n");
    EXPECT_TRUE(outcome.finished && outcome.success);
    log = s.process.wait_for_log("scan opened /srv/archive");
    EXPECT_NE(log.find("scan opened /srv/archive"), std::string::npos) << log;

    outcome = testenv::xdnd_drop(s.window, 500, 360, "https://example.org/scan.json\r\n");
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.success) << "a refused drop is reported to the source as failed";
    log = s.process.wait_for_log("drop refused");
    EXPECT_NE(log.find("drop refused Only files and folders of this computer"), std::string::npos) << log;
    testenv::run({"sleep", "0.4"});
    testenv::screenshot(s.window, shot_path("window_drop_refused.png"));
    EXPECT_EQ(s.close(), 0) << s.process.log();
}

}  // namespace
