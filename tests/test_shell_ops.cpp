// Desktop services of shell_ops: the file manager over D-Bus and its fallback, the folder chooser,
// the volume figures, the home folder and the places offered for scanning.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fake_desktop.h"
#include "mounts.h"
#include "paths.h"
#include "shell_ops.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::FakeDesktop;

using testenv::read_file;

void write_file(const std::string& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Runs one DISABLED_ test in a fresh child and expects it to pass there. Every D-Bus test runs
// in its own process: the session-bus connection, GTK and the default handlers GIO found are
// process-wide.
void expect_child_passes(const std::string& name, const std::map<std::string, std::string>& env = {}) {
    testenv::RunResult r = testenv::run_child_test("ShellOpsChild." + name, env);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// The process's shared session-bus connection must outlive the private bus without taking the
// process down with it when the bus stops at the end of the test.
void keep_bus_alive_on_close() {
    if (GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(c, FALSE);
        // One reference is kept on purpose, so every later g_bus_get_sync returns this object.
    }
}

// Installs a default handler for folders that records the address it was started with, in the
// sandbox's XDG folders, and returns the file it records into.
std::string install_folder_handler() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* config_home = std::getenv("XDG_CONFIG_HOME");
    std::string apps = std::string(data_home) + "/applications";
    std::filesystem::create_directories(apps);
    std::string record = testenv::make_temp_dir("handler") + "/opened.txt";
    std::string script = apps + "/kelvora-test-folder-handler.sh";
    write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + record + ".part' && mv '" + record + ".part' '" +
                           record + "'\n");
    ::chmod(script.c_str(), 0755);
    write_file(apps + "/kelvora-test-folder-handler.desktop",
               "[Desktop Entry]\nType=Application\nName=Test folder handler\nExec=" + script +
                   " %u\nMimeType=inode/directory;\nNoDisplay=true\n");
    write_file(std::string(config_home) + "/mimeapps.list",
               "[Default Applications]\ninode/directory=kelvora-test-folder-handler.desktop\n");
    return record;
}

// The folder the handler was started on, waiting (bounded) for it to run. GIO hands a handler
// of "%u" either the file URI or the local path; both are read back as the path.
std::string wait_for_handler(const std::string& record) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        std::string text = read_file(record);
        if (!text.empty()) {
            std::string arg = text.substr(0, text.find('\n'));
            if (arg.rfind("file://", 0) != 0) return arg;
            gchar* path = g_filename_from_uri(arg.c_str(), nullptr, nullptr);
            std::string out = path ? path : "<bad URI " + arg + ">";
            g_free(path);
            return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "<handler not started>";
}

// ---- Revealing in the file manager ----

struct RevealCase {
    const char* test;
    const char* what;
};

TEST(ShellOps, RevealAsksTheFileManager) {
    const RevealCase cases[] = {
        {"DISABLED_RevealFileShowsItem", "a file"},
        {"DISABLED_RevealFolderShowsFolder", "a folder"},
        {"DISABLED_RevealMissingPathShowsItem", "a path that is gone"},
        {"DISABLED_RevealNameOfBytesShowsThem", "names that are not valid UTF-8"},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.what);
        expect_child_passes(c.test);
    }
}

TEST(ShellOpsChild, DISABLED_RevealFileShowsItem) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop;
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    std::string file = tree.file("some dir/report #1.txt", 10);
    std::string record = install_folder_handler();

    EXPECT_TRUE(shell_ops::reveal_in_file_manager(file));
    std::vector<FakeDesktop::Call> calls = desktop.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "ShowItems");
    ASSERT_EQ(calls[0].uris.size(), 1u);
    EXPECT_EQ(calls[0].uris[0], "file://" + tree.root() + "/some%20dir/report%20%231.txt");
    EXPECT_EQ(calls[0].startup_id, "");
    // The file manager answered, so the default handler is not started.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST(ShellOpsChild, DISABLED_RevealNameOfBytesShowsThem) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop;
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    const std::string file = tree.file("caf\xe9 d\x80/x\xff.txt", 10);
    install_folder_handler();
    EXPECT_TRUE(shell_ops::reveal_in_file_manager(file));
    std::vector<FakeDesktop::Call> calls = desktop.calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].uris.size(), 1u);
    EXPECT_EQ(calls[0].uris[0], "file://" + tree.root() + "/caf%E9%20d%80/x%FF.txt");
}

// A path copied as text: itself when it is UTF-8, else the desktop's parse name, which GLib reads
// back into the very bytes.
TEST(ShellOps, PathsAsTextNameTheirBytes) {
    EXPECT_EQ(shell_ops::path_as_text("/tmp/\xC3\x84rger \xE2\x98\x83"), "/tmp/\xC3\x84rger \xE2\x98\x83");
    for (const std::string raw : {"/tmp/caf\xe9.txt", "/tmp/d\x80\xff/a b%", "/tmp/\xEF\xBF\xBD/\xff"}) {
        const std::string text = shell_ops::path_as_text(raw);
        EXPECT_TRUE(su::is_valid_utf8(text)) << text;
        GFile* back = g_file_parse_name(text.c_str());
        gchar* path = g_file_get_path(back);
        EXPECT_EQ(std::string(path ? path : ""), raw) << text;
        g_free(path);
        g_object_unref(back);
    }
    EXPECT_EQ(shell_ops::path_as_text("/tmp/caf\xe9.txt"), "file:///tmp/caf%E9.txt");
}

TEST(ShellOpsChild, DISABLED_RevealFolderShowsFolder) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop;
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    std::string folder = tree.dir("photos");

    EXPECT_TRUE(shell_ops::reveal_in_file_manager(folder));
    std::vector<FakeDesktop::Call> calls = desktop.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "ShowFolders");
    ASSERT_EQ(calls[0].uris.size(), 1u);
    EXPECT_EQ(calls[0].uris[0], "file://" + folder);
    EXPECT_EQ(calls[0].startup_id, "");
}

TEST(ShellOpsChild, DISABLED_RevealMissingPathShowsItem) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop;
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    std::string gone = tree.path("deleted-meanwhile");

    shell_ops::reveal_in_file_manager(gone);
    std::vector<FakeDesktop::Call> calls = desktop.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "ShowItems");
    ASSERT_EQ(calls[0].uris.size(), 1u);
    EXPECT_EQ(calls[0].uris[0], "file://" + gone);
}

// ---- The fallback: the default handler opens the folder ----

TEST(ShellOps, RevealFallsBackToTheDefaultHandler) {
    const RevealCase cases[] = {
        {"DISABLED_FallbackWithoutBus", "no session bus"},
        {"DISABLED_FallbackWithoutFileManager", "a bus without a file manager"},
        {"DISABLED_FallbackForFolder", "a folder without a file manager"},
        {"DISABLED_FallbackWhenFileManagerIsSilent", "a file manager that never answers"},
        {"DISABLED_FallbackThroughGtkOnDisplay", "a display, through GTK"},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.what);
        expect_child_passes(c.test);
    }
}

TEST(ShellOpsChild, DISABLED_FallbackWithoutBus) {
    // The test main points the session bus at a socket that does not exist.
    testenv::TempTree tree;
    std::string file = tree.file("notes.txt", 3);
    std::string record = install_folder_handler();
    EXPECT_TRUE(shell_ops::reveal_in_file_manager(file));
    EXPECT_EQ(wait_for_handler(record), tree.root());
}

TEST(ShellOpsChild, DISABLED_FallbackWithoutFileManager) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop(false, true);   // only the portal is there
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    tree.dir("a b");
    std::string gone = tree.path("a b/vanished.iso");
    std::string record = install_folder_handler();
    EXPECT_TRUE(shell_ops::reveal_in_file_manager(gone));
    EXPECT_EQ(wait_for_handler(record), tree.root() + "/a b");
    EXPECT_TRUE(desktop.calls().empty());
}

TEST(ShellOpsChild, DISABLED_FallbackForFolder) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    testenv::TempTree tree;
    std::string folder = tree.dir("music");
    std::string record = install_folder_handler();
    EXPECT_TRUE(shell_ops::reveal_in_file_manager(folder));
    EXPECT_EQ(wait_for_handler(record), folder);
}

TEST(ShellOpsChild, DISABLED_FallbackWhenFileManagerIsSilent) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop;
    ASSERT_TRUE(desktop.ok());
    desktop.set_file_manager_silent(true);
    testenv::TempTree tree;
    std::string file = tree.file("x.bin", 1);
    std::string record = install_folder_handler();
    auto start = std::chrono::steady_clock::now();
    shell_ops::reveal_in_file_manager(file);
    // The call gives up after its time-out; only a generous bound is checked here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(desktop.calls().size(), 1u);
    EXPECT_EQ(wait_for_handler(record), tree.root());
}

TEST(ShellOpsChild, DISABLED_FallbackThroughGtkOnDisplay) {
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    testenv::TempTree tree;
    std::string file = tree.file("deep/inside/file.txt", 3);
    std::string record = install_folder_handler();
    EXPECT_TRUE(shell_ops::reveal_in_file_manager(file));
    EXPECT_EQ(wait_for_handler(record), tree.root() + "/deep/inside");
}

// ---- The fallback never hands a folder back to this program ----

// This program's own desktop file takes folders too ("Open with Kelvora"); installed in the test's
// data folder and made the default for folders, it records what it would have been given.
std::string install_own_folder_handler(bool as_default) {
    const std::string apps = std::string(std::getenv("XDG_DATA_HOME")) + "/applications";
    std::filesystem::create_directories(apps);
    const std::string record = testenv::make_temp_dir("own") + "/opened.txt";
    const std::string script = apps + "/own-handler.sh";
    write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + record + "'\n");
    ::chmod(script.c_str(), 0755);
    write_file(apps + "/io.github.kelvora.Kelvora.desktop",
               "[Desktop Entry]\nType=Application\nName=Kelvora\nExec=" + script + " %F\nMimeType=inode/directory;\n");
    // The programs that take folders as a desktop lists them (update-desktop-database would).
    write_file(std::string(std::getenv("XDG_CONFIG_HOME")) + "/mimeapps.list",
               std::string(as_default ? "[Default Applications]\ninode/directory=io.github.kelvora.Kelvora.desktop\n" : "") +
                   "[Added Associations]\ninode/directory=io.github.kelvora.Kelvora.desktop;" +
                   (std::filesystem::exists(apps + "/kelvora-test-folder-handler.desktop") ? "kelvora-test-folder-handler.desktop;" : "") +
                   "\n");
    return record;
}

TEST(ShellOps, TheFallbackNeverOpensAFolderWithThisProgram) {
    // Each child gets folders of its own: what one installs the other must not see.
    const auto fresh = [] {
        return std::map<std::string, std::string>{
            {"XDG_DATA_DIRS", testenv::make_temp_dir("no-apps")},
            {"XDG_DATA_HOME", testenv::make_temp_dir("data")},
            {"XDG_CONFIG_HOME", testenv::make_temp_dir("config")},
            {"XDG_CONFIG_DIRS", testenv::make_temp_dir("config-dirs")},
        };
    };
    expect_child_passes("DISABLED_OwnDefaultIsPassedOver", fresh());
    expect_child_passes("DISABLED_OnlyThisProgramTakesFolders", fresh());
}

TEST(ShellOpsChild, DISABLED_OwnDefaultIsPassedOver) {
    testenv::TempTree tree;
    const std::string folder = tree.dir("music");
    const std::string other = install_folder_handler();   // a file manager, not the default
    const std::string own = install_own_folder_handler(true);
    EXPECT_TRUE(shell_ops::reveal_in_file_manager(folder));
    EXPECT_EQ(wait_for_handler(other), folder);
    EXPECT_FALSE(std::filesystem::exists(own)) << "this program was handed the folder";
}

TEST(ShellOpsChild, DISABLED_OnlyThisProgramTakesFolders) {
    testenv::TempTree tree;
    const std::string own = install_own_folder_handler(true);
    EXPECT_FALSE(shell_ops::reveal_in_file_manager(tree.dir("music"))) << "nothing else shows folders";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(own)) << "this program was handed the folder";
}

// ---- Nothing shows the place ----

// No file manager on the bus and no program for folders (the data folders GIO searches for
// applications hold none): the reveal reports that nothing showed the place, so that the caller
// can say so.
TEST(ShellOps, RevealReportsWhenNothingShowsThePlace) {
    // Fresh folders: the children of this binary share its sandbox, where others install a handler.
    const std::map<std::string, std::string> no_apps = {
        {"XDG_DATA_DIRS", testenv::make_temp_dir("no-apps")},
        {"XDG_DATA_HOME", testenv::make_temp_dir("data")},
        {"XDG_CONFIG_HOME", testenv::make_temp_dir("config")},
        {"XDG_CONFIG_DIRS", testenv::make_temp_dir("config-dirs")},
    };
    const RevealCase cases[] = {
        {"DISABLED_NothingAnswersOnTheBus", "a bus without a file manager"},
        {"DISABLED_NothingAnswersWithoutBus", "no session bus"},
        {"DISABLED_NothingAnswersOnADisplay", "a display, through GTK"},
    };
    for (const RevealCase& c : cases) {
        SCOPED_TRACE(c.what);
        expect_child_passes(c.test, no_apps);
    }
}

TEST(ShellOpsChild, DISABLED_NothingAnswersOnTheBus) {
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    keep_bus_alive_on_close();
    FakeDesktop desktop(false, true);   // only the portal is there
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree;
    EXPECT_FALSE(shell_ops::reveal_in_file_manager(tree.file("a/notes.txt", 3)));
    EXPECT_FALSE(shell_ops::reveal_in_file_manager(tree.dir("b")));
    EXPECT_FALSE(shell_ops::reveal_in_file_manager("/"));
}

TEST(ShellOpsChild, DISABLED_NothingAnswersWithoutBus) {
    testenv::TempTree tree;
    EXPECT_FALSE(shell_ops::reveal_in_file_manager(tree.dir("music")));
}

TEST(ShellOpsChild, DISABLED_NothingAnswersOnADisplay) {
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    testenv::TempTree tree;
    EXPECT_FALSE(shell_ops::reveal_in_file_manager(tree.file("deep/file.txt", 3)));
}

// ---- The folder chooser ----

// Answers the first file chooser dialog that appears: chooses `folder`, or cancels when empty.
struct ChooserScript {
    std::string folder;
    std::string title_seen;
    int stage = 0;
    GtkWidget* dialog = nullptr;
};

gboolean drive_chooser(gpointer data) {
    auto* s = static_cast<ChooserScript*>(data);
    if (!s->dialog) {
        GList* tops = gtk_window_list_toplevels();
        for (GList* l = tops; l; l = l->next)
            if (GTK_IS_FILE_CHOOSER_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
                s->dialog = GTK_WIDGET(l->data);
        g_list_free(tops);
        if (!s->dialog) return G_SOURCE_CONTINUE;
        s->title_seen = gtk_window_get_title(GTK_WINDOW(s->dialog)) ? gtk_window_get_title(GTK_WINDOW(s->dialog)) : "";
        if (s->folder.empty()) {
            gtk_dialog_response(GTK_DIALOG(s->dialog), GTK_RESPONSE_CANCEL);
            return G_SOURCE_REMOVE;
        }
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(s->dialog), s->folder.c_str());
        return G_SOURCE_CONTINUE;
    }
    // Give the chooser a few turns to load the folder before accepting it.
    if (++s->stage < 10) return G_SOURCE_CONTINUE;
    gtk_dialog_response(GTK_DIALOG(s->dialog), GTK_RESPONSE_ACCEPT);
    return G_SOURCE_REMOVE;
}

// Fontconfig keeps its caches until exit by design, and the chooser is the first thing here that
// lays out text; under LeakSanitizer those caches, and nothing else, are excused.
std::map<std::string, std::string> fontconfig_leaks_excused() {
    std::string supp = testenv::make_temp_dir("lsan") + "/fontconfig.supp";
    write_file(supp, "leak:libfontconfig.so\n");
    return {{"LSAN_OPTIONS", "suppressions=" + supp + ":print_suppressions=0"}};
}

TEST(ShellOps, PickFolder) {
    expect_child_passes("DISABLED_PickFolderAccepts", fontconfig_leaks_excused());
    expect_child_passes("DISABLED_PickFolderCancelled", fontconfig_leaks_excused());
}

TEST(ShellOpsChild, DISABLED_PickFolderAccepts) {
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    testenv::TempTree tree;
    ChooserScript script;
    script.folder = tree.dir("chosen one");
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(window);
    guint id = g_timeout_add(50, drive_chooser, &script);
    std::string picked = shell_ops::pick_folder(GTK_WINDOW(window));
    if (script.dialog == nullptr || script.stage < 10) g_source_remove(id);
    EXPECT_EQ(script.title_seen, "Choose folder");
    EXPECT_EQ(picked, script.folder);
    gtk_widget_destroy(window);
}

TEST(ShellOpsChild, DISABLED_PickFolderCancelled) {
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    ChooserScript script;   // no folder: cancel
    g_timeout_add(50, drive_chooser, &script);
    EXPECT_EQ(shell_ops::pick_folder(nullptr), "");
    EXPECT_EQ(script.title_seen, "Choose folder");
}

// ---- Volume figures ----

struct DfFigures {
    long long size = -1, used = -1, avail = -1;
};

DfFigures df(const std::string& path) {
    DfFigures f;
    testenv::RunResult r = testenv::run({"df", "-B1", "--output=size,used,avail", path});
    if (r.status != 0) return f;
    std::istringstream in(r.output);
    std::string header;
    std::getline(in, header);
    in >> f.size >> f.used >> f.avail;
    return f;
}

void expect_agrees_with_df(const std::string& path) {
    shell_ops::VolumeInfo v = shell_ops::volume_info(path);
    DfFigures d = df(path);
    ASSERT_GE(d.size, 0) << "df failed for " << path;
    EXPECT_EQ(v.total, d.size);
    EXPECT_EQ(v.used, d.used);
    EXPECT_EQ(v.free, d.avail);
}

TEST(ShellOps, VolumeInfoAgreesWithDfOnPrivateTmpfs) {
    if (!testenv::is_root())
        GTEST_SKIP() << "needs root for a private tmpfs in its own mount namespace; "
                        "VolumeInfoAgreesWithDfOnSandboxFolder covers the other case";
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    std::string point = testenv::make_temp_dir("tmpfs");
    std::string script = "mount -t tmpfs -o size=64m,mode=0755 kelvora-test '" + point + "' || exit 97; exec '" +
                         std::string(self) +
                         "' --gtest_filter=ShellOpsChild.DISABLED_VolumeInfoOnTmpfs --gtest_also_run_disabled_tests";
    testenv::RunResult r = testenv::run({"unshare", "-m", "--propagation", "private", "sh", "-c", script},
                                        {{"KELVORA_TEST_CHILD", "1"}, {"KELVORA_TEST_TMPFS", point}});
    if (r.status == 97 || r.output.find("unshare failed") != std::string::npos)
        GTEST_SKIP() << "cannot mount a tmpfs in a private mount namespace here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(ShellOpsChild, DISABLED_VolumeInfoOnTmpfs) {
    const char* point_env = std::getenv("KELVORA_TEST_TMPFS");
    ASSERT_NE(point_env, nullptr);
    const std::string point = point_env;
    // Nothing but this process writes to the private tmpfs, so the figures hold still.
    testenv::TempTree tree(point);
    tree.file("data/a.bin", 3 << 20);
    tree.file("data/b.bin", 5000);
    tree.dir("empty");
    expect_agrees_with_df(point);
    expect_agrees_with_df(point + "/data/a.bin");
    shell_ops::VolumeInfo v = shell_ops::volume_info(point + "/data");
    EXPECT_EQ(v.total, 64LL << 20);
    EXPECT_GE(v.used, 3LL << 20);
    EXPECT_EQ(v.name, point);   // the volume is named by its mount point
}

TEST(ShellOps, VolumeInfoAgreesWithDfOnSandboxFolder) {
    // Marked racy: other processes may write to this file system between the two readings, so
    // the comparison is retried until df reads the same figures before and after.
    RecordProperty("racy", "other writers on the sandbox's file system can change the figures");
    testenv::TempTree tree;
    tree.file("f.bin", 100000);
    // A write and its removal can also fall between df's readings and ours, so a stable reading
    // that differs is tried again; figures that never agree in any stable reading are a fault.
    bool compared = false;
    int stable = 0;
    std::string last_difference;
    for (int attempt = 0; attempt < 20 && !compared; ++attempt) {
        DfFigures before = df(tree.root());
        shell_ops::VolumeInfo v = shell_ops::volume_info(tree.root());
        DfFigures after = df(tree.root());
        ASSERT_GE(before.size, 0);
        if (before.size != after.size || before.used != after.used || before.avail != after.avail) continue;
        ++stable;
        if (v.total != before.size || v.used != before.used || v.free != before.avail) {
            last_difference = "total " + std::to_string(v.total) + " vs " + std::to_string(before.size) + ", used " +
                              std::to_string(v.used) + " vs " + std::to_string(before.used) + ", free " +
                              std::to_string(v.free) + " vs " + std::to_string(before.avail);
            continue;
        }
        compared = true;
        EXPECT_FALSE(v.name.empty());
    }
    if (!compared && stable >= 3) FAIL() << "no stable reading agreed with df; last: " << last_difference;
    if (!compared) GTEST_SKIP() << "the file system kept changing under df; no stable reading to compare";
}

TEST(ShellOps, VolumeInfoOfUnreadablePathIsEmpty) {
    testenv::TempTree tree;
    shell_ops::VolumeInfo v = shell_ops::volume_info(tree.path("no/such/folder"));
    EXPECT_EQ(v.total, 0);
    EXPECT_EQ(v.used, 0);
    EXPECT_EQ(v.free, 0);
    EXPECT_EQ(v.name, "");
}

// ---- Home folder and places ----

TEST(ShellOps, HomeDirectoryIsTheRealHome) {
    const std::string home = std::getenv("HOME");
    EXPECT_EQ(shell_ops::home_directory(), home);
    ::setenv("SNAP_REAL_HOME", "/home/someone", 1);
    EXPECT_EQ(shell_ops::home_directory(), "/home/someone");
    ::unsetenv("SNAP_REAL_HOME");
    EXPECT_EQ(shell_ops::home_directory(), home);
}

TEST(ShellOps, QuickPickRoots) { expect_child_passes("DISABLED_QuickPickRootsFollowTheMountTable"); }

TEST(ShellOpsChild, DISABLED_QuickPickRootsFollowTheMountTable) {
    mounts::set_table_for_testing(
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 8:2 / /home rw,relatime shared:2 - ext4 /dev/sda2 rw\n"
        "24 22 0:5 / /proc rw,nosuid - proc proc rw\n"
        "25 22 8:3 / /boot/efi rw - vfat /dev/sda3 rw\n"
        "26 22 0:30 / /tmp rw - tmpfs tmpfs rw\n"
        "27 22 7:0 / /snap/core/17 ro - squashfs /dev/loop0 ro\n"
        "28 22 8:5 / /var/lib/docker rw - ext4 /dev/sda5 rw\n"
        "29 22 8:17 / /run/media/user/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
        "30 23 8:2 /again /srv/again rw - ext4 /dev/sda2 rw\n"
        "31 22 8:33 / /data rw - btrfs /dev/sdc1 rw\n");
    std::vector<std::string> expected;
    for (const mounts::Mount& m : mounts::scannable_roots()) expected.push_back(m.point);
    EXPECT_EQ(shell_ops::quick_pick_roots(), expected);
    EXPECT_EQ(shell_ops::quick_pick_roots(),
              (std::vector<std::string>{"/", "/home", "/run/media/user/USB STICK", "/data"}));
}

// The quick pick offers only mounts this user may read: another session's document portal (a
// FUSE mount that refuses everyone but its owner) and a mount point closed to others are left
// out. The listing runs in a child dropped to uid 65534 against folders only root can read.
TEST(ShellOps, QuickPickLeavesOutMountsThisUserCannotRead) {
    if (!testenv::is_root()) GTEST_SKIP() << "drops to uid 65534 in a child, which needs root";
    testenv::TempTree tree;
    tree.dir("mine");
    tree.dir("portal");
    tree.dir("closed");
    tree.chmod("portal", 0700);
    tree.chmod("closed", 0700);
    for (std::string p = tree.root(); p.size() > 1; p = su::parent_of(p)) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
        if (p == "/tmp") break;
    }
    expect_child_passes("DISABLED_QuickPickReadableChild", {{"KELVORA_MNT_ROOT", tree.root()}});
}

TEST(ShellOpsChild, DISABLED_QuickPickReadableChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = std::getenv("KELVORA_MNT_ROOT");
    mounts::set_table_for_testing("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                  "23 22 8:2 / " + root + "/mine rw - ext4 /dev/sdb1 rw\n"
                                  "24 22 0:50 / " + root + "/portal rw,nosuid,nodev - fuse.portal portal rw,user_id=0,group_id=0\n"
                                  "25 22 8:3 / " + root + "/closed rw - ext4 /dev/sdc1 rw\n");
    ASSERT_EQ(mounts::scannable_roots().size(), 4u);
    ASSERT_TRUE(testenv::drop_to_nobody());
    EXPECT_EQ(shell_ops::quick_pick_roots(), (std::vector<std::string>{"/", root + "/mine"}));
}

}  // namespace
