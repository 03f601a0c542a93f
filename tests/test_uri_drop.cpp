// Drops onto the window: the URI lists file managers send (percent-encoded bytes, hosts, comment
// lines), what is done with their first item on real folders and files (scanned, opened, refused
// with its reason), and the App's side: the scan or the opened scan that follows, the notice
// banner, and a drop while a scan runs.
#include <gtest/gtest.h>

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "strutil.h"
#include "scanner.h"
#include "temp_tree.h"
#include "tree_update.h"
#include "test_env.h"
#include "uri_drop.h"

namespace {

using testenv::TempTree;
using uri_drop::Action;

std::string uri_of(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

// A saved scan as ncdu writes it: one folder holding one file.
std::string write_scan_file(TempTree& t, const std::string& rel) {
    const std::string path = t.path(rel);
    std::ofstream(path) << R"([1,2,{"progname":"ncdu","progver":"1.18","timestamp":1700000000},)"
                        << R"([{"name":"/srv/archive"},{"name":"old.iso","asize":8192,"dsize":8192}]])";
    return path;
}

TEST(UriDrop, ListsAreReadAsFileManagersWriteThem) {
    const std::string host = g_get_host_name();
    struct Case {
        std::string list;
        std::vector<std::string> paths;   // "" for an entry that names no local file
    } cases[] = {
        {"file:///tmp/a%20b\r\n", {"/tmp/a b"}},
        {"# dragged from Files\r\nfile:///home/ada/caf%C3%A9\r\n\r\n", {"/home/ada/caf\xC3\xA9"}},
        {"file:///x/b%FFc%0A", {"/x/b\xFF" "c\n"}},   // bytes that are not UTF-8, a line break in a name
        {"file://localhost/srv/d\nfile://" + host + "/srv/e\n", {"/srv/d", "/srv/e"}},
        {"file://elsewhere.example/srv/d\r\n", {""}},
        {"https://example.org/a.json\r\nsmb://nas/share\r\nfile:///ok\r\n", {"", "", "/ok"}},
        {"file:relative/path\r\n", {""}},
        {"", {}},
        {"# only a comment\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::vector<uri_drop::Entry> got = uri_drop::parse(c.list);
        ASSERT_EQ(got.size(), c.paths.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].path, c.paths[i]) << got[i].uri;
    }
}

// The first item decides, on real folders and files; the others are counted.
TEST(UriDrop, TheFirstItemIsScannedOpenedOrRefusedWithItsReason) {
    I18n::instance().set_language("en");
    TempTree t;
    t.file("photos/2024/beach.jpg", 40000);
    const std::string scan = write_scan_file(t, "home.json");
    t.file("notes.txt", 100);
    const std::string odd = t.dir("caf\xC3\xA9 b\xFF");
    struct Case {
        std::string list;
        Action action;
        std::string path;      // of a scan or an open
        std::string reason;    // part of a refusal's reason
        std::size_t others;
    } cases[] = {
        {uri_of(t.path("photos")) + "\r\n", Action::Scan, t.path("photos"), "", 0},
        {uri_of(t.path("photos")) + "\r\n" + uri_of(t.path("notes.txt")) + "\r\n" + uri_of(scan) + "\r\n", Action::Scan,
         t.path("photos"), "", 2},
        {uri_of(odd) + "\r\n", Action::Scan, odd, "", 0},   // percent-encoded bytes, decoded
        {uri_of(scan), Action::Open, scan, "", 0},
        {uri_of(t.path("notes.txt")), Action::Refuse, "", "is neither a folder nor a saved scan", 0},
        {"file:///dev/null\r\n", Action::Refuse, "", "“/dev/null” is neither a folder nor a saved scan", 0},
        {uri_of(t.path("gone")), Action::Refuse, "", "“" + t.path("gone") + "” cannot be read: No such file or directory", 0},
        {"https://example.org/scan.json\r\n" + uri_of(t.path("photos")), Action::Refuse, "",
         "Only files and folders of this computer can be dropped: “https://example.org/scan.json” is not one.", 1},
        {"file://elsewhere.example/srv\r\n", Action::Refuse, "", "“file://elsewhere.example/srv” is not one", 0},
        {"", Action::Refuse, "", "Nothing that can be opened was dropped.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const uri_drop::Plan plan = uri_drop::plan(uri_drop::parse(c.list));
        EXPECT_EQ(plan.action, c.action) << plan.reason;
        EXPECT_EQ(plan.path, c.path);
        EXPECT_EQ(plan.others, c.others);
        if (!c.reason.empty()) {
            EXPECT_NE(plan.reason.find(c.reason), std::string::npos) << plan.reason;
        }
        EXPECT_TRUE(g_utf8_validate(plan.reason.c_str(), -1, nullptr));
    }
}

TEST(UriDrop, DISABLED_UnreadableFolderChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    const char* folder = std::getenv("KELVORA_DROP_LOCKED");
    ASSERT_TRUE(folder);
    ASSERT_TRUE(testenv::drop_to_nobody());
    I18n::instance().set_language("en");
    const uri_drop::Plan plan = uri_drop::plan(uri_drop::parse(uri_of(folder)));
    EXPECT_EQ(plan.action, Action::Refuse);
    EXPECT_NE(plan.reason.find("cannot be read: Permission denied"), std::string::npos) << plan.reason;
}

// A folder its user cannot list is refused with the system's reason (as root, in a child that
// runs as nobody).
TEST(UriDrop, AnUnreadableFolderIsRefused) {
    TempTree t;
    t.file("locked/secret.bin", 4000);
    t.chmod("locked", 0);
    if (!testenv::is_root()) {
        const uri_drop::Plan plan = uri_drop::plan(uri_drop::parse(uri_of(t.path("locked"))));
        EXPECT_EQ(plan.action, Action::Refuse);
        EXPECT_NE(plan.reason.find("Permission denied"), std::string::npos) << plan.reason;
        return;
    }
    for (std::string p = t.root(); p.size() > 1; p = su::parent_of(p)) {
        struct stat st;
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
        if (p == "/tmp") break;
    }
    testenv::expect_child_passed(
        testenv::run_child_test("UriDrop.DISABLED_UnreadableFolderChild", {{"KELVORA_DROP_LOCKED", t.path("locked")}}));
}

class AppDrop : public ::testing::Test {
protected:
    void SetUp() override {
        I18n::instance().set_language("en");
        t.file("photos/2024/beach.jpg", 40000);
        t.file("music/song.flac", 90000);
        fixture::install_root(app, fixture::flat_folder("/data/old", 20));
    }
    bool settled() {
        return testenv::iterate_until([&] { return !app.m_scanning; }, 20000);
    }
    TempTree t;
    App app;
};

// A dropped folder is scanned (the tree shown before goes, as with the folder button); of
// several, the first, and the banner says how many were left; a dismissed banner goes.
TEST_F(AppDrop, AFolderIsScannedAndTheOthersAreNamedInTheBanner) {
    EXPECT_TRUE(app.drop_uri_list(uri_of(t.path("photos")) + "\r\n" + uri_of(t.path("music")) + "\r\n"));
    EXPECT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, t.path("photos"));
    EXPECT_EQ(app.m_notice, "1 more dropped item was not opened: one folder or scan is shown at a time.");
    EXPECT_FALSE(app.m_notice_warn);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->path(), t.path("photos"));
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.path("photos")));
    fixture::paint(app, 1000, 700);
    ASSERT_GT(app.m_r_notice.h, 0);
    const App::HitTarget* close = fixture::target(app, App::Act::DismissNotice);
    ASSERT_TRUE(close);
    app.on_click(close->rect.x + close->rect.w / 2, close->rect.y + close->rect.h / 2, false);
    EXPECT_TRUE(app.m_notice.empty());
    fixture::paint(app, 1000, 700);
    EXPECT_EQ(app.m_r_notice.h, 0);
}

// A saved scan is opened; the next drop's refusal leaves the tree shown as it is and says why in
// the banner, in the warning colours; a scan started afterwards clears it.
TEST_F(AppDrop, AScanFileIsOpenedAndARefusalKeepsTheTree) {
    const std::string scan = write_scan_file(t, "archive.json");
    EXPECT_TRUE(app.drop_uri_list(uri_of(scan)));
    EXPECT_TRUE(app.m_opening);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(app.m_root);
    EXPECT_TRUE(app.m_opened_scan);
    EXPECT_EQ(app.m_root->path(), "/srv/archive");
    EXPECT_TRUE(app.m_notice.empty());

    const FileNodePtr shown = app.m_root;
    EXPECT_FALSE(app.drop_uri_list("https://example.org/scan.json\r\n"));
    EXPECT_FALSE(app.m_scanning);
    EXPECT_EQ(app.m_root, shown);
    EXPECT_TRUE(app.m_notice_warn);
    EXPECT_NE(app.m_notice.find("“https://example.org/scan.json” is not one"), std::string::npos) << app.m_notice;
    fixture::paint(app, 1000, 700);
    ASSERT_GT(app.m_r_notice.h, 0);
    app.start_scan(t.path("music"));
    EXPECT_TRUE(app.m_notice.empty());
    ASSERT_TRUE(settled());
}

// While a scan runs, a drop does what the folder button does: the running scan is cancelled and
// the dropped folder is scanned; only its tree arrives.
TEST_F(AppDrop, ADropDuringAScanReplacesIt) {
    for (int i = 0; i < 200; ++i) t.file("big/d" + std::to_string(i % 20) + "/f" + std::to_string(i), 5000);
    app.start_scan(t.path("big"));
    ASSERT_TRUE(app.m_scanning);
    const std::uint32_t before = app.m_scan_generation;
    EXPECT_TRUE(app.drop_uri_list(uri_of(t.path("music"))));
    EXPECT_GT(app.m_scan_generation, before);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->path(), t.path("music"));
}

// While a deletion job runs, a drop does what the folder button does then: the dropped folder is
// scanned and the job goes on to its end, its file in the Trash and nothing else touched.
TEST_F(AppDrop, ADropDuringADeletionJobScansAndTheJobEnds) {
    t.file("old/junk.bin", 70000);
    ScanProgress progress;
    fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
    const FileNodePtr junk = tree_update::find(app.m_root, t.path("old/junk.bin"));
    ASSERT_TRUE(junk);
    app.add_to_basket(junk);
    app.empty_basket_to_trash();
    ASSERT_TRUE(app.m_deleting);
    EXPECT_TRUE(app.drop_uri_list(uri_of(t.path("music")) + "\r\n"));
    EXPECT_TRUE(app.m_scanning);
    ASSERT_TRUE(testenv::iterate_until([&] { return !app.m_scanning && !app.m_deleting; }, 20000));
    EXPECT_FALSE(testenv::exists_l(t.path("old/junk.bin")));
    EXPECT_TRUE(testenv::exists_l(t.path("music/song.flac")));
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->path(), t.path("music"));
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.path("music")));
}

}  // namespace
