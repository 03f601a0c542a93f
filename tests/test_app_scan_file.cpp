// Saved scans in the App: opening (in process and in the real window), saving, and the actions
// that are refused for an opened scan.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "scan_file.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::iterate_until;

void export_tree(const std::string& folder, const std::string& file) {
    ScanProgress progress;
    std::string error;
    ASSERT_TRUE(scan_file::export_folder(folder, file, progress, scanner::Options{}, error)) << error;
}

const FileNode* find(const FileNodePtr& root, const std::string& name) {
    std::vector<const FileNode*> stack{root.get()};
    while (!stack.empty()) {
        const FileNode* n = stack.back();
        stack.pop_back();
        if (n->name == name) return n;
        for (const auto& c : n->children) stack.push_back(c.get());
    }
    return nullptr;
}

// Frames are painted except under ThreadSanitizer, where Pango's font-initialisation thread races
// inside fontconfig (not this program's code); the opening itself, threaded, is checked there too.
#if defined(__SANITIZE_THREAD__)
constexpr bool CAN_PAINT = false;
#else
constexpr bool CAN_PAINT = true;
#endif

class AppScanFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_tree.file("docs/report.pdf", 400'000);
        m_tree.file("docs/a.txt", 100);
        m_tree.file("docs/b.txt", 900);
        m_tree.file("node_modules/pkg/big.js", 300'000);
        m_tree.file("video.mp4", 2'000'000);
        m_file = testenv::make_temp_dir("scans") + "/tree.json";
        export_tree(m_tree.root(), m_file);
    }
    void open(const std::string& file) {
        m_app.open_scan_file(file);
        EXPECT_TRUE(m_app.m_scanning);
        ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    }
    testenv::TempTree m_tree;
    std::string m_file;
    App m_app;
};

}  // namespace

TEST_F(AppScanFile, OpenedFileBecomesTheTreeAndTheBannerNamesItsSource) {
    open(m_file);
    ASSERT_TRUE(m_app.m_root);
    EXPECT_TRUE(m_app.m_opened_scan);
    EXPECT_EQ(m_app.m_root->path(), m_tree.root());
    EXPECT_EQ(m_app.m_root->size, testenv::du_bytes(m_tree.root()));
    EXPECT_EQ(m_app.m_opened_file, m_file);
    EXPECT_EQ(m_app.m_opened_program, "kelvora");
    EXPECT_GT(m_app.m_opened_date, 0);
    EXPECT_EQ(m_app.m_scan_start_time, m_app.m_opened_date) << "ages as they were when the file was written";
    EXPECT_EQ(m_app.m_scan_root, m_tree.root()) << "the folder is here, so Rescan scans it";
    EXPECT_EQ(m_app.m_volume_total, 0) << "this machine's volume says nothing about the scanned one";
    EXPECT_GT(m_app.m_reclaimable, 0) << "junk is recognised as in a scan";
    const std::string banner = m_app.opened_banner_text();
    EXPECT_NE(banner.find("tree.json"), std::string::npos) << banner;
    EXPECT_NE(banner.find("kelvora"), std::string::npos) << banner;
    if (CAN_PAINT) {
        auto canvas = fixture::paint(m_app, 1100, 700);
        EXPECT_GT(m_app.m_r_opened.h, 0);
        EXPECT_GT(m_app.m_r_content.y, m_app.m_r_opened.y);
        ASSERT_TRUE(fixture::target(m_app, App::Act::Rescan));
    }
    // A scan of this machine ends the opened state.
    m_app.start_scan(m_tree.root());
    EXPECT_FALSE(m_app.m_opened_scan);
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    if (CAN_PAINT) {
        fixture::paint(m_app, 1100, 700);
        EXPECT_EQ(m_app.m_r_opened.h, 0);
    }
}

// Folders the writing tool did not enter are told in the skip banner by their reason, as a
// scan's are; the counts of the tree shown before do not stay.
TEST_F(AppScanFile, SkippedFoldersOfTheFileAreToldByReason) {
    I18n::instance().set_language("en");
    const std::string file = testenv::make_temp_dir("scans") + "/skips.json";
    {
        std::ofstream out(file);
        out << "[1,2,{\"progname\":\"ncdu\",\"progver\":\"1.18\",\"timestamp\":1700000000},"
               "[{\"name\":\"/r\",\"dsize\":4096},{\"name\":\"a\",\"dsize\":300000},"
               "[{\"name\":\"m\",\"dsize\":4096,\"excluded\":\"othfs\"}],{\"name\":\"k\",\"excluded\":\"kernfs\"},"
               "{\"name\":\"n\",\"excluded\":\"otherfs\"}]]";
    }
    m_app.m_skipped_by[(int)SkipReason::Remote] = 3;   // as a scan shown before left them
    open(file);
    ASSERT_TRUE(m_app.m_root);
    EXPECT_EQ(m_app.m_skipped_folders, 3);
    EXPECT_EQ(m_app.denied_banner_text(),
              "2 folders skipped (other file systems) \u00B7 1 folder skipped (system area or disk image)");
}

TEST_F(AppScanFile, ActionsOnTheFilesAreRefusedWithTheirReason) {
    open(m_file);
    const std::string reason = m_app.opened_scan_reason();
    FileNodePtr video;
    for (const auto& c : m_app.m_root->children)
        if (c->name == "video.mp4") video = c;
    ASSERT_TRUE(video);
    m_app.select(video);
    if (CAN_PAINT) {
        fixture::paint(m_app, 1100, 700);
        EXPECT_FALSE(fixture::target(m_app, App::Act::StatusToggleBasket)) << "where the mark link would be, the reason is";
        EXPECT_FALSE(fixture::target(m_app, App::Act::StatusReveal));
    }

    // The tile menu: every action on the files disabled, each with the reason under it.
    FileNodePtr docs;
    for (const auto& c : m_app.m_root->children)
        if (c->name == "docs") docs = c;
    ASSERT_TRUE(docs);
    m_app.open_tile_menu(docs, 100, 100);
    int refused = 0;
    for (const App::MenuEntry& e : m_app.m_menu) {
        if (e.id == 500 || e.id == 502 || e.id == 503 || e.id == 504) {
            EXPECT_FALSE(e.enabled) << e.label;
            EXPECT_EQ(e.note, reason) << e.label;
            ++refused;
        }
    }
    EXPECT_EQ(refused, 3);   // file manager, packing, marking
    m_app.close_overlay();

    // Keys and clicks that get there anyway are answered with the reason.
    const struct {
        const char* what;
        std::function<void()> act;
    } attempts[] = {
        {"mark", [&] { m_app.toggle_basket(video); }},
        {"mark junk", [&] { m_app.add_reclaimable_to_basket(); }},
        {"pack", [&] { m_app.compress_folder(docs); }},
        {"file manager", [&] { m_app.activate(video); }},
        {"file manager (menu)", [&] { m_app.handle_menu_command(703); }},
    };
    for (const auto& a : attempts) {
        a.act();
        EXPECT_EQ(m_app.m_overlay, App::Overlay::Dialog) << a.what;
        EXPECT_EQ(m_app.m_dialog_message, reason) << a.what;
        EXPECT_TRUE(m_app.m_view.basket.empty()) << a.what;
        EXPECT_FALSE(m_app.m_compressing) << a.what;
        m_app.close_overlay();
    }
}

TEST_F(AppScanFile, ABadFileKeepsTheTreeShownAndSaysWhy) {
    m_app.start_scan(m_tree.root());
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    const FileNodePtr before = m_app.m_root;
    const std::string bad = testenv::make_temp_dir("scans") + "/bad.json";
    std::ofstream(bad) << "[1,0,{},[{\"name\":\"/x\"},{\"name\":\"a/b\"}]]";
    open(bad);
    EXPECT_EQ(m_app.m_root, before);
    EXPECT_FALSE(m_app.m_opened_scan);
    EXPECT_EQ(m_app.m_overlay, App::Overlay::Dialog);
    EXPECT_EQ(m_app.m_dialog_title, tr("Cannot open scan"));
    EXPECT_NE(m_app.m_dialog_message.find("bad.json"), std::string::npos) << m_app.m_dialog_message;
    EXPECT_NE(m_app.m_dialog_message.find(tr("A name in the file is empty or holds “/”.")), std::string::npos)
        << m_app.m_dialog_message;
    // ncdu's binary export: named as such, with the conversion.
    m_app.close_overlay();
    const std::string binary = testenv::make_temp_dir("scans") + "/usr.ncdu";
    std::ofstream(binary, std::ios::binary) << std::string(reinterpret_cast<const char*>(scan_file::NCDU_BINARY_SIGNATURE), 8)
                                            << std::string(64, '\x07');
    open(binary);
    EXPECT_EQ(m_app.m_root, before);
    EXPECT_EQ(m_app.m_overlay, App::Overlay::Dialog);
    EXPECT_NE(m_app.m_dialog_message.find("ncdu -f " + binary + " -o out.json"), std::string::npos) << m_app.m_dialog_message;
    // Cancelling a read keeps it too, without a dialog.
    m_app.close_overlay();
    m_app.open_scan_file(m_file);
    m_app.cancel_scan();
    iterate_until([] { return !g_main_context_pending(nullptr); }, 2000);
    EXPECT_EQ(m_app.m_root, before);
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
}

TEST_F(AppScanFile, RescanIsOffWhenTheFolderIsNotOnThisMachine) {
    const std::string file = testenv::make_temp_dir("scans") + "/elsewhere.json";
    std::ofstream(file) << "[1,2,{\"progname\":\"ncdu\",\"progver\":\"1.18\",\"timestamp\":1700000000},"
                           "[{\"name\":\"/no/such/server/folder\",\"dsize\":4096},{\"name\":\"a.iso\",\"dsize\":3000000}]]";
    open(file);
    ASSERT_TRUE(m_app.m_opened_scan);
    EXPECT_TRUE(m_app.m_scan_root.empty());
    if (CAN_PAINT) {
        fixture::paint(m_app, 1100, 700);
        EXPECT_FALSE(fixture::target(m_app, App::Act::Rescan));
    }
    EXPECT_NE(m_app.opened_banner_text().find("ncdu 1.18"), std::string::npos) << m_app.opened_banner_text();
    // The hard-link setting reads the same file again rather than scanning anything.
    const Settings saved = SettingsStore::instance().get();
    m_app.toggle_hard_link_dedupe();
    EXPECT_TRUE(m_app.m_opening);
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    EXPECT_TRUE(m_app.m_opened_scan);
    SettingsStore::instance().mutable_get() = saved;
    SettingsStore::instance().save();
}

TEST_F(AppScanFile, SavedTreeOpensAgainAsTheSameTree) {
    for (int i = 0; i < 30; ++i) m_tree.file("many/f" + std::to_string(i), 1000 + i);
    m_app.start_scan(m_tree.root());
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    const FileNodePtr scanned = m_app.m_root;
    const std::string dir = testenv::make_temp_dir("scans");
    const std::string saved = dir + "/saved.json";
    ASSERT_TRUE(m_app.save_scan_file(saved));
    EXPECT_TRUE(m_app.m_saving) << "read from the disk on a thread of its own";
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_saving; }));
    // Entry for entry what --export writes of the folder, and the file says it was read at save time.
    {
        const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", dir + "/exported.json", m_tree.root()});
        ASSERT_EQ(r.status, 0) << r.output;
        auto body = [](const std::string& text) { return text.substr(text.find('\n')); };
        const std::string mine = testenv::read_file(saved);
        EXPECT_EQ(body(mine), body(testenv::read_file(dir + "/exported.json")));
        EXPECT_NE(mine.substr(0, mine.find('\n')).find(std::string("\"") + scan_file::READ_AT_SAVE_KEY + "\":true"),
                  std::string::npos)
            << mine.substr(0, 200);
        EXPECT_EQ(mine.find(scan_file::GROUP_FILES_KEY), std::string::npos) << "every file of the groups is listed";
        EXPECT_NE(mine.find("\"name\":\"a.txt\",\"asize\":100,"), std::string::npos) << "apparent sizes kept";
    }
    open(saved);
    ASSERT_TRUE(m_app.m_opened_scan);
    EXPECT_EQ(m_app.m_root->size, scanned->size);
    EXPECT_EQ(m_app.m_root->file_count, scanned->file_count);
    const FileNode* group = find(m_app.m_root, tr("Small files"));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->is_aggregate);
    EXPECT_EQ(group->file_count, find(scanned, tr("Small files"))->file_count);
    // A folder that cannot be written to gives a dialog, and the tree stays.
    EXPECT_FALSE(m_app.save_scan_file("/proc/no-such-dir/x.json"));
    EXPECT_EQ(m_app.m_dialog_title, tr("Cannot save scan"));
    m_app.close_overlay();
    // From a scanned tree too: the target is looked at before the walk starts.
    m_app.start_scan(m_tree.root());
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    EXPECT_FALSE(m_app.save_scan_file("/proc/no-such-dir/x.json"));
    EXPECT_EQ(m_app.m_dialog_title, tr("Cannot save scan"));
}

// ---- The real window ----

namespace {

struct Session {
    std::string config_home = testenv::make_temp_dir("cfg");
    testenv::Process process;
    unsigned long window = 0;
    // `args` follow the program; a list that starts with "sh" is run as it is.
    explicit Session(const std::vector<std::string>& args) {
        std::vector<std::string> argv;
        if (args.empty() || args[0] != "sh") argv.push_back(KELVORA_BINARY);
        argv.insert(argv.end(), args.begin(), args.end());
        process = testenv::spawn(argv, {{"XDG_CONFIG_HOME", config_home}, {"KELVORA_DEBUG_LOG", "1"}});
        window = testenv::find_window("Kelvora", 20000);
    }
    ~Session() {
        if (process.pid > 0) process.wait(1);
    }
};

// Rows of a screenshot whose pixels are mostly one colour different from the window background
// and that contain darker text: used to find the banner line between the path bar and the map.
int dark_pixels_in_row(const std::string& png, int y, int x0, int x1) {
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    int dark = 0;
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS && y < cairo_image_surface_get_height(img)) {
        cairo_surface_flush(img);
        const unsigned char* row = cairo_image_surface_get_data(img) + (std::ptrdiff_t)y * cairo_image_surface_get_stride(img);
        for (int x = x0; x < x1 && x < cairo_image_surface_get_width(img); ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
            if ((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3 < 110) ++dark;
        }
    }
    cairo_surface_destroy(img);
    return dark;
}

}  // namespace

TEST(AppScanFileWindow, FileArgumentShowsTheOpenedTreeWithItsBannerAndRefusesMarking) {
    if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first";
    if (!CAN_PAINT) GTEST_SKIP() << "under ThreadSanitizer the binary's first frame trips a race inside fontconfig";
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok()) << "Xvfb did not start";
    testenv::TempTree tree;
    for (int i = 0; i < 12; ++i) tree.file("dir" + std::to_string(i % 4) + "/f" + std::to_string(i) + ".bin", (i + 1) * (300 << 10));
    const std::string file = testenv::make_temp_dir("scans") + "/server-scan.json";
    {
        const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", file, tree.root()});
        ASSERT_EQ(r.status, 0) << r.output;
    }
    Session s({file});
    ASSERT_NE(s.window, 0u) << s.process.log();
    std::string log = s.process.wait_for_log("scan opened");
    ASSERT_NE(log.find("scan opened " + tree.root() + " (" + "Opened from “server-scan.json”, written by kelvora"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("start_scan"), std::string::npos) << "a file is opened, not scanned";

    // The banner line sits between the path bar and the map: a row of dark text on the bar colour
    // somewhere in the band below the menu bar, toolbar and path bar.
    const std::string png = testenv::shot_path("window_opened_scan.png");
    int best = 0;
    for (int attempt = 0; attempt < 40 && best < 20; ++attempt) {
        testenv::run({"sleep", "0.1"});
        ASSERT_TRUE(testenv::screenshot(s.window, png));
        for (int y = 90; y < 140; ++y) best = std::max(best, dark_pixels_in_row(png, y, 12, 400));
    }
    EXPECT_GE(best, 20) << "no banner text below the path bar: " << png;

    // Select a tile and ask to mark it: refused, with the reason.
    testenv::run({"xdotool", "mousemove", "--window", std::to_string(s.window), "300", "400", "click", "1"});
    testenv::run({"sleep", "0.2"});
    testenv::run({"xdotool", "windowfocus", "--sync", std::to_string(s.window)});
    testenv::run({"xdotool", "key", "--clearmodifiers", "Delete"});
    log = s.process.wait_for_log("refused for an opened scan");
    EXPECT_NE(log.find("refused for an opened scan"), std::string::npos) << log;
    ASSERT_TRUE(testenv::screenshot(s.window, testenv::shot_path("window_opened_scan_refused.png")));
    ASSERT_TRUE(testenv::send_wm_delete(s.window));
    EXPECT_EQ(s.process.wait(20000), 0) << s.process.log();
}

TEST(AppScanFileWindow, StandardInputAndAFifoAreReadOnceInTheBackground) {
    if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first";
    if (!CAN_PAINT) GTEST_SKIP() << "under ThreadSanitizer the binary's first frame trips a race inside fontconfig";
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok()) << "Xvfb did not start";
    testenv::TempTree tree;
    for (int i = 0; i < 6; ++i) tree.file("dir" + std::to_string(i % 3) + "/f" + std::to_string(i) + ".bin", (i + 1) * (300 << 10));
    const std::string dir = testenv::make_temp_dir("scans");
    const std::string file = dir + "/server-scan.json.zst";
    {
        const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", file, tree.root()});
        ASSERT_EQ(r.status, 0) << r.output;
    }
    {
        // `… | kelvora -`, as after `ssh host ncdu -o- /`.
        Session s({"sh", "-c", "cat '" + file + "' | exec '" KELVORA_BINARY "' -"});
        ASSERT_NE(s.window, 0u) << s.process.log();
        const std::string log = s.process.wait_for_log("scan opened");
        EXPECT_NE(log.find("scan opened " + tree.root() + " (Opened from “" + tr("standard input") + "”, written by kelvora"),
                  std::string::npos)
            << log;
        ASSERT_TRUE(testenv::screenshot(s.window, testenv::shot_path("window_standard_input.png")));
        ASSERT_TRUE(testenv::send_wm_delete(s.window));
        EXPECT_EQ(s.process.wait(20000), 0) << s.process.log();
    }
    {
        // A FIFO named with -f: the window is there before anything is written into it.
        const std::string fifo = dir + "/scan.fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        Session s({"-f", fifo});
        ASSERT_NE(s.window, 0u) << s.process.log();
        EXPECT_EQ(s.process.log().find("scan opened"), std::string::npos);
        testenv::run({"sh", "-c", "cat '" + file + "' > '" + fifo + "'"});
        const std::string log = s.process.wait_for_log("scan opened");
        EXPECT_NE(log.find("scan opened " + tree.root() + " (Opened from “scan.fifo”"), std::string::npos) << log;
        ASSERT_TRUE(testenv::send_wm_delete(s.window));
        EXPECT_EQ(s.process.wait(20000), 0) << s.process.log();
    }
    {
        // Quitting while the FIFO has no writer yet does not wait for one.
        const std::string fifo = dir + "/never.fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        Session s({fifo});
        ASSERT_NE(s.window, 0u) << s.process.log();
        s.process.wait_for_log("open_scan " + fifo);
        ASSERT_TRUE(testenv::send_wm_delete(s.window));
        EXPECT_EQ(s.process.wait(5000), 0) << s.process.log();
    }
}

// Cancel and Quit while a large saved scan is read: the main thread neither waits for the reading
// thread (which is handed to the reaper) nor, through the reaper, for more than a bounded part of
// the file, so both are answered at once however much of the file is left.
TEST(AppScanFileCancel, CancelAndQuitAnswerAtOnceWhileALargeFileIsRead) {
    const std::string file = testenv::make_temp_dir("large") + "/large.json";
    {
        std::ofstream out(file, std::ios::binary);
        out << "[1,2,{\"progname\":\"t\"},\n[{\"name\":\"/large\"}";
        std::string chunk;
        for (int i = 0; i < 1'500'000; ++i) {
            chunk += ",{\"name\":\"f" + std::to_string(i) + ".bin\",\"dsize\":300000}";
            if (chunk.size() > (1u << 20)) {
                out << chunk;
                chunk.clear();
            }
        }
        out << chunk << "]]\n";
    }
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Everything runs several times slower there; reading the whole file takes far longer still.
    const double bound = 2.0;
#else
    const double bound = 0.2;
#endif
    using Clock = std::chrono::steady_clock;
    auto seconds_since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Quit" : "Cancel");
        auto app = std::make_unique<App>();
        app->open_scan_file(file);
        // Inside the one huge folder: its place is the progress's current folder.
        ASSERT_TRUE(iterate_until([&] { return app->m_progress->snapshot().current == "/large"; }, 10000));
        const Clock::time_point asked = Clock::now();
        if (quit) {
            // What closing the window does once the settings are written (their write and
            // flush is the same in every quit, and a loaded disk may take its time with it):
            // the scan is cancelled, the tree let go, and the App destroyed.
            app->cancel_scan();
            app->release_tree();
            app.reset();
        } else {
            app->cancel_scan();
            EXPECT_FALSE(app->m_scanning);
            EXPECT_FALSE(app->m_open_job.running());
            app->m_reaper.wait_idle();   // the reading thread has seen the cancel and been joined
        }
        EXPECT_LT(seconds_since(asked), bound);
        if (app) {
            for (int i = 0; i < 100 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
            EXPECT_FALSE(app->m_root);
            EXPECT_FALSE(app->m_overlay == App::Overlay::Dialog) << "a cancel is no failure";
        }
    }
}
