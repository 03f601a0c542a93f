// Scan control in a real window under a virtual display, with frames painted by GTK: while
// redraws keep being asked for, and the scanning screen shows a path of 20,000 bytes, a finished
// scan is installed and a click on "Cancel scan" cancels.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

// Last: X11's headers define macros (None, Status) that clash with names above.
#include <gdk/gdkx.h>

namespace {

using testenv::gtk_ready;

// Runs the main loop until `done` holds or `timeout_ms` passes.
bool run_until(const std::function<bool()>& done, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        gtk_main_iteration_do(FALSE);
    }
    return true;
}

std::string path_of_20000_bytes() {
    std::string p = "/home/ann";
    for (int i = 0; p.size() < 20000; ++i) p += "/nested folder " + std::to_string(i);
    return p + "/the folder being read";
}

// Keeps asking for redraws, at the priority GTK paints at, and counts the frames painted. (An
// "after-paint" counts frame clock cycles; every one here paints the canvas, which always asks.)
class RedrawStream {
public:
    RedrawStream(App& app, std::string path) : m_app(app), m_path(std::move(path)) {
        // The canvas's own draw handler ends the signal's emission; the frame clock tells.
        m_clock = gtk_widget_get_frame_clock(app.m_canvas);
        m_handler = g_signal_connect(m_clock, "after-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer self) {
                                         ++static_cast<RedrawStream*>(self)->m_frames;
                                     }),
                                     this);
        m_source = g_idle_add_full(GDK_PRIORITY_REDRAW, &RedrawStream::tick, this, nullptr);
    }
    ~RedrawStream() {
        g_source_remove(m_source);
        if (m_clock) g_signal_handler_disconnect(m_clock, m_handler);
    }
    RedrawStream(const RedrawStream&) = delete;
    RedrawStream& operator=(const RedrawStream&) = delete;
    int frames() const { return m_frames; }

private:
    static gboolean tick(gpointer self) {
        auto* s = static_cast<RedrawStream*>(self);
        if (s->m_app.m_scanning) s->m_app.m_current_path = s->m_path;   // what the progress poll copies in
        s->m_app.request_repaint();
        return G_SOURCE_CONTINUE;
    }
    App& m_app;
    std::string m_path;
    guint m_source = 0;
    GdkFrameClock* m_clock = nullptr;
    gulong m_handler = 0;
    int m_frames = 0;
};

class ScanWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gtk_ready()) GTEST_SKIP() << "no virtual display for GTK";
        m_saved = SettingsStore::instance().get();
        I18n::instance().set_language("en");
        m_app = std::make_unique<App>();
        m_app->build_window();
        ASSERT_TRUE(run_until([&] { return m_app->m_width > 0; }, 10000)) << "the window was never painted";
    }
    void TearDown() override {
        m_app.reset();
        for (int i = 0; i < 200 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
        SettingsStore::instance().mutable_get() = m_saved;
        SettingsStore::instance().save();
        I18n::instance().set_language(m_saved.language);
    }
    Settings m_saved;
    std::unique_ptr<App> m_app;
};

}  // namespace

TEST_F(ScanWindow, FinishedScanIsInstalledWhileFramesKeepComing) {
    testenv::TempTree tree;
    for (int i = 0; i < 50; ++i) tree.file("d" + std::to_string(i % 7) + "/f" + std::to_string(i) + ".bin", 8192);
    App& app = *m_app;
    RedrawStream stream(app, path_of_20000_bytes());
    app.start_scan(tree.root());
    ASSERT_TRUE(run_until([&] { return !app.m_scanning; }, 30000)) << stream.frames() << " frames meanwhile";
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->path(), tree.root());
    // The tree is shown: the frames go on, now of the map.
    const int shown = stream.frames();
    ASSERT_TRUE(run_until([&] { return stream.frames() > shown + 2; }, 10000));
    EXPECT_NE(fixture::target(app, App::Act::Tile), nullptr);
}

TEST_F(ScanWindow, CancelIsClickedWhileFramesKeepComing) {
    if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
    App& app = *m_app;
    // A scan in progress, as the screen sees it: the scanning flag and the folder being read.
    app.m_scanning = true;
    app.m_scan_root = "/home/ann";
    RedrawStream stream(app, path_of_20000_bytes());
    ASSERT_TRUE(run_until([&] { return stream.frames() >= 3; }, 20000)) << "no frames of the scanning screen";
    // The window's own frames copy the bars they kept: nothing they show changes meanwhile.
    const std::uint64_t bands = app.m_bands_painted;
    const int seen = stream.frames();
    ASSERT_TRUE(run_until([&] { return stream.frames() >= seen + 3; }, 10000));
    EXPECT_EQ(app.m_bands_painted, bands);
    EXPECT_GT(bands, 0u);
    const App::HitTarget* cancel = nullptr;
    for (const App::HitTarget& t : app.m_targets) {
        if (t.act == App::Act::CancelScan && app.m_r_content.contains(t.rect.x, t.rect.y)) cancel = &t;
    }
    ASSERT_NE(cancel, nullptr);
    int wx = 0, wy = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(app.m_canvas, app.m_window, (int)cancel->rect.mid_x(),
                                                 (int)cancel->rect.mid_y(), &wx, &wy));
    const std::string win = std::to_string(gdk_x11_window_get_xid(gtk_widget_get_window(app.m_window)));
    const std::string shot = testenv::shot_path("scanning_long_path.png");
    testenv::screenshot(std::stoul(win), shot);
    const testenv::RunResult r = testenv::run(
        {"xdotool", "mousemove", "--window", win, std::to_string(wx), std::to_string(wy), "click", "1"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(run_until([&] { return !app.m_scanning; }, 20000)) << stream.frames() << " frames meanwhile";
    const int cancelled = stream.frames();
    ASSERT_TRUE(run_until([&] { return stream.frames() > cancelled + 2; }, 10000));
    EXPECT_NE(fixture::target(app, App::Act::ChooseFolder), nullptr);   // the empty state's button
}

// The title the window manager shows names the shown folder: after a scan, after zooming in and
// out, after a deletion took the shown folder away, and "Kelvora" alone before and after.
TEST_F(ScanWindow, TitleNamesTheShownFolder) {
    testenv::TempTree tree;
    tree.file("photos/2023/a.jpg", 300 << 10);
    tree.file("photos/b.jpg", 200 << 10);
    tree.file("notes.txt", 8192);
    App& app = *m_app;
    const unsigned long xid = gdk_x11_window_get_xid(gtk_widget_get_window(app.m_window));
    auto title_becomes = [&](const std::string& want) {
        return run_until([&] { return testenv::window_title(xid) == want; }, 10000);
    };
    const std::string dash = " \u2014 Kelvora";
    EXPECT_TRUE(title_becomes("Kelvora")) << testenv::window_title(xid);

    const std::string name = tree.root().substr(tree.root().rfind('/') + 1);
    app.start_scan(tree.root());
    ASSERT_TRUE(run_until([&] { return !app.m_scanning; }, 30000));
    EXPECT_TRUE(title_becomes(name + dash)) << testenv::window_title(xid);
    // The test harness finds the window by the product's name in either form.
    EXPECT_EQ(testenv::find_window("Kelvora", 2000), xid);

    FileNodePtr photos;
    for (const FileNodePtr& c : app.m_root->children)
        if (c->name == "photos") photos = c;
    ASSERT_TRUE(photos);
    app.zoom_into(photos);
    EXPECT_TRUE(title_becomes("photos" + dash)) << testenv::window_title(xid);
    app.zoom_into_largest();
    EXPECT_TRUE(title_becomes("2023" + dash)) << testenv::window_title(xid);
    app.zoom_out();
    EXPECT_TRUE(title_becomes("photos" + dash)) << testenv::window_title(xid);

    app.apply_deletion({photos->path()});
    EXPECT_TRUE(title_becomes(name + dash)) << testenv::window_title(xid);

    app.start_scan(tree.root());
    app.cancel_scan();
    EXPECT_TRUE(title_becomes("Kelvora")) << testenv::window_title(xid);
}
