// Taking a trash job back and emptying the trash it used, in an in-process App on real files: the
// sandbox's home trash, a per-volume trash on a tmpfs in a private mount namespace, a tree scanned
// through a linked folder; real scans and jobs, with the GLib main loop iterated until their
// completions ran. Also the cleanup banner's states, painted in both palettes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "scanner.h"
#include "shell_ops.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_update.h"

#if defined(__SANITIZE_THREAD__)
// Why: as in test_app_cleanup.cpp, GLib's and fontconfig's own accesses are left unchecked (their
// futex locks are invisible to ThreadSanitizer); the App's members are still checked everywhere.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\ncalled_from_lib:libfontconfig.so.1\n";
}
#endif

namespace {

using testenv::entries_of;
using testenv::exists_l;
using testenv::expect_child_passed;
using testenv::have_trash_cli;
using testenv::home_trash;
using testenv::iterate_until;
using testenv::mount_namespaces_usable;
using testenv::snapshot_of;
using testenv::trash_list_lines_with;

namespace fs = std::filesystem;
using Act = App::Act;

// Until the job started last, and the measurement of the trash its completion starts, are done.
bool finish_jobs(App& app) {
    return iterate_until([&] { return !app.m_deleting && !app.m_trash_measuring; });
}

bool scan(App& app, const std::string& path) {
    app.start_scan(path);
    return iterate_until([&] { return !app.m_scanning; }) && app.m_root;
}

// Every folder of the tree equals `du -sB1` of its path (on disk: `disk` maps a shown path) and a
// fresh scan's node in size, file count and reclaimable figure, except the folders in `except`
// (those holding a trash folder the scan did not see).
void expect_folders_as_on_disk(const FileNodePtr& node, const FileNodePtr& fresh, const std::set<std::string>& except,
                               const std::function<std::string(const std::string&)>& disk = {}) {
    ASSERT_TRUE(node);
    if (!node->is_directory || node->is_aggregate) return;
    SCOPED_TRACE(node->path());
    if (!except.count(node->path())) {
        EXPECT_EQ(node->size, testenv::du_bytes(disk ? disk(node->path()) : node->path()));
        const FileNodePtr twin = tree_update::find(fresh, node->path());
        ASSERT_TRUE(twin);
        EXPECT_EQ(node->size, twin->size);
        EXPECT_EQ(node->file_count, twin->file_count);
        EXPECT_EQ(node->reclaimable, twin->reclaimable);
    }
    for (const auto& c : node->children) expect_folders_as_on_disk(c, fresh, except, disk);
}

FileNodePtr rescan(const std::string& root) {
    ScanProgress p;
    return scanner::scan(root, p, scanner::Options{});
}

// Presses the painted frame's target of `act` (the first one; for dialog buttons the one of `id`).
void press(App& app, Act act, int id = -1) {
    fixture::paint(app, 1100, 720);
    const App::HitTarget* t = id < 0 ? fixture::target(app, act) : fixture::target(app, act, id);
    ASSERT_NE(t, nullptr) << (int)act;
    app.on_click(t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2, false);
}

// A folder, a file with a line feed in its name, one with a name beyond ASCII, and a file and a
// folder whose names are not valid UTF-8 (bytes 0x80-0xFF) beside valid twins that are shown the
// same and stay, with set modes and times; files large enough not to be grouped into "Small files".
std::vector<std::string> make_items(testenv::TempTree& tree) {
    tree.file("proj/src/main.c", 300000, 'm');
    tree.file("proj/src/util.c", 5000, 'u');
    tree.file("proj/empty.txt", 0);
    tree.dir("proj/nothing-inside");
    tree.symlink("src/main.c", "proj/link");
    tree.chmod("proj/src/main.c", 0751);
    tree.file("keep/k.bin", 400000, 'k');
    tree.file("caf\xEF\xBF\xBD.txt", 500000, 't');            // the twins, shown alike
    tree.file("d\xEF\xBF\xBD\xEF\xBF\xBD/twin.bin", 500000, 't');
    tree.file("d\x80\xff/small.txt", 2000, 's');
    tree.file("d\x80\xff/big.bin", 300000, 'b');
    std::vector<std::string> items = {tree.path("proj"), tree.file("line\nbreak.txt", 300000, 'n'),
                                      tree.file("\xC3\x84rger \xE2\x98\x83.txt", 300000, 'a'),
                                      tree.file("caf\xe9.txt", 300000, 'l'), tree.path("d\x80\xff")};
    struct timespec times[2] = {{1500000000, 123456789}, {1400000000, 987654321}};
    for (const auto& p : items) EXPECT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
    return items;
}

// The lines of `gio trash --list` (GVfs's reading of the home trash, on a session bus of its own)
// that hold `needle`. GVfs shows each original path with the bytes that are not UTF-8 as "\xNN".
std::string gio_trash_lines_with(const std::string& needle) {
    const testenv::RunResult r = testenv::run({"dbus-run-session", "--", "gio", "trash", "--list"});
    std::string out;
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);)
        if (line.find(needle) != std::string::npos) out += line + "\n";
    return out;
}

// Marks `paths` (nodes of the shown tree) and moves them to the trash; returns their total size.
std::int64_t trash(App& app, const std::vector<std::string>& paths) {
    std::int64_t total = 0;
    for (const auto& p : paths) {
        const FileNodePtr n = tree_update::find(app.m_root, p);
        EXPECT_TRUE(n) << p;
        if (!n) continue;
        total += n->size;
        app.toggle_basket(n);
    }
    app.empty_basket_to_trash();
    EXPECT_TRUE(finish_jobs(app));
    return total;
}

// Trashes the items made by make_items below `root` in a scan of `root`, then presses the banner's
// Undo: everything is back exactly, the records are gone, and the tree is as before.
void check_undo_round_trip(const std::string& root, const std::string& trash_dir) {
    ASSERT_TRUE(have_trash_cli()) << "trash-cli is one of the test dependencies";
    testenv::TempTree tree(root);
    const std::vector<std::string> items = make_items(tree);
    std::vector<testenv::TreeSnapshot> before;
    for (const auto& p : items) before.push_back(snapshot_of(p));
    App app;
    I18n::instance().set_language("en");
    ASSERT_TRUE(scan(app, root));
    const FileNodePtr root_before = app.m_root;
    const std::int64_t reclaimable_before = app.m_reclaimable;
    app.m_search_open = true;
    app.m_search_query = "\xC3\x84rger";

    // Names that are not valid UTF-8 can be marked: their paths are their bytes, not the twins'.
    const std::vector<std::string> twins = {tree.path("caf\xEF\xBF\xBD.txt"), tree.path("d\xEF\xBF\xBD\xEF\xBF\xBD")};
    for (const auto& p : {items[3], items[4]}) {
        const FileNodePtr n = tree_update::find(app.m_root, p);
        ASSERT_TRUE(n) << p;
        EXPECT_TRUE(n->raw_name);
        EXPECT_EQ(app.mark_refusal(*n), nullptr) << p;
    }
    const std::int64_t moved = trash(app, items);
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    for (const auto& p : items) EXPECT_FALSE(exists_l(p)) << p;
    for (const auto& p : twins) {
        EXPECT_TRUE(exists_l(p)) << p;
        EXPECT_TRUE(tree_update::find(app.m_root, p)) << p;
    }
    ASSERT_TRUE(app.m_finished_job);
    ASSERT_EQ(app.m_finished_job->records.size(), items.size());
    for (const auto& rec : app.m_finished_job->records) EXPECT_EQ(rec.trash_dir, trash_dir);
    EXPECT_NE(trash_list_lines_with(root), "");
    // The records give the bytes percent-encoded; trash-cli lists them (shown with U+FFFD), and
    // GVfs reads back the very bytes.
    std::size_t encoded = 0;
    for (const auto& rec : app.m_finished_job->records) {
        const std::string info = testenv::read_file(trash_dir + "/info/" + rec.name + ".trashinfo");
        encoded += info.find("/caf%E9.txt\n") != std::string::npos || info.find("/d%80%FF\n") != std::string::npos;
    }
    EXPECT_EQ(encoded, 2u);
    EXPECT_NE(trash_list_lines_with(su::sanitize_utf8(items[3])), "");
    EXPECT_NE(trash_list_lines_with(su::sanitize_utf8(items[4])), "");
    if (trash_dir == home_trash()) {
        EXPECT_NE(gio_trash_lines_with(tree.path("caf\\xe9.txt")), "");
        EXPECT_NE(gio_trash_lines_with(tree.path("d\\x80\\xff")), "");
    }
    EXPECT_TRUE(app.m_search_hits.empty());
    const App::CleanupBanner trashed = app.cleanup_banner();
    EXPECT_EQ(trashed.text, "Moved " + fmt::bytes(moved) + " to Trash.");
    EXPECT_FALSE(trashed.failed);
    EXPECT_TRUE(trashed.undo);
    EXPECT_EQ(trashed.empty_trash, "Empty Trash (" + fmt::bytes(shell_ops::trash_size({trash_dir}).bytes) + ")\u2026");

    press(app, Act::BannerUndo);
    EXPECT_TRUE(app.m_deleting);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_TRUE(snapshot_of(items[i]) == before[i]) << items[i];
    for (const auto& rec : app.m_finished_job->records) {
        EXPECT_FALSE(exists_l(trash_dir + "/files/" + rec.name)) << rec.name;
        EXPECT_FALSE(exists_l(trash_dir + "/info/" + rec.name + ".trashinfo")) << rec.name;
    }
    EXPECT_EQ(trash_list_lines_with(root), "");
    for (const auto& p : twins) EXPECT_TRUE(exists_l(p)) << p;

    const App::CleanupBanner restored = app.cleanup_banner();
    EXPECT_EQ(restored.text, "Restored " + fmt::bytes(moved) + " from Trash.");
    EXPECT_FALSE(restored.undo);
    EXPECT_EQ(restored.empty_trash, "") << "the trash holds nothing now";
    EXPECT_TRUE(app.m_view.basket.empty());
    // The very nodes that went are back, and every folder adds up as before and as on disk.
    for (const auto& p : items) EXPECT_EQ(tree_update::find(app.m_root, p), tree_update::find(root_before, p)) << p;
    EXPECT_EQ(app.m_root->id, root_before->id);
    EXPECT_EQ(app.m_root->size, root_before->size);
    EXPECT_EQ(app.m_reclaimable, reclaimable_before);
    expect_folders_as_on_disk(app.m_root, rescan(root), {root});
    EXPECT_EQ(app.m_root->size - testenv::du_bytes(root), -testenv::du_bytes(trash_dir) * (trash_dir.rfind(root, 0) == 0));
    ASSERT_EQ(app.m_search_hits.size(), 1u);
    EXPECT_EQ(app.m_search_hits[0], tree_update::find(app.m_root, items[2]));
}

// ---- The home trash ----

class UndoHomeTrash : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        fs::remove_all(home_trash(), ec);
        I18n::instance().set_language("en");
    }
};

TEST_F(UndoHomeTrash, EveryItemComesBackExactlyAndTheTreeFollows) {
    testenv::TempTree tree;
    check_undo_round_trip(tree.root(), home_trash());
}

// Names that are not valid UTF-8, trashed from the tree, then deleted for good by Empty Trash and
// by a permanent deletion: everything of them goes, their valid twins stay.
TEST_F(UndoHomeTrash, NamesOfBytesThatAreNotUtf8GoForGoodToo) {
    testenv::TempTree tree;
    const std::string file = tree.file("caf\xe9.bin", 300000, 'c');
    const std::string folder = tree.path("d\x80\xff");
    tree.file("d\x80\xff/in.bin", 300000, 'i');
    tree.file("d\x80\xff/s.txt", 200, 's');
    const std::string gone = tree.file("g\xfe.bin", 300000, 'g');
    const std::vector<std::string> twins = {tree.file("caf\xEF\xBF\xBD.bin", 400000, 't'),
                                            tree.file("d\xEF\xBF\xBD\xEF\xBF\xBD/in.bin", 400000, 't'),
                                            tree.file("g\xEF\xBF\xBD.bin", 400000, 't')};
    App app;
    ASSERT_TRUE(scan(app, tree.root()));
    trash(app, {file, folder});
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    ASSERT_FALSE(exists_l(file));
    ASSERT_FALSE(exists_l(folder));
    app.confirm_empty_trash();
    press(app, Act::DialogButton, 630);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_EQ(entries_of(home_trash() + "/files"), std::vector<std::string>{});
    EXPECT_EQ(entries_of(home_trash() + "/info"), std::vector<std::string>{});

    const FileNodePtr g = tree_update::find(app.m_root, gone);
    ASSERT_TRUE(g);
    app.m_no_trash = {gone};
    app.delete_no_trash_items();
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_FALSE(exists_l(gone));
    EXPECT_FALSE(tree_update::find(app.m_root, gone));
    for (const auto& p : twins) {
        EXPECT_TRUE(exists_l(p)) << p;
        EXPECT_TRUE(tree_update::find(app.m_root, p)) << p;
    }
    expect_folders_as_on_disk(app.m_root, rescan(tree.root()), {});
}

TEST_F(UndoHomeTrash, AnItemAnotherProgramRestoredIsSaidToBeNoLongerInTheTrash) {
    ASSERT_TRUE(have_trash_cli()) << "trash-cli is one of the test dependencies";
    testenv::TempTree tree;
    const std::string a = tree.file("a.txt", 300000, 'a'), b = tree.file("b.txt", 400000, 'b');
    App app;
    ASSERT_TRUE(scan(app, tree.root()));
    trash(app, {a, b});
    ASSERT_FALSE(exists_l(a));
    // trash-cli's own restore takes a.txt back first (it asks which item: the only one, 0).
    const testenv::RunResult restored = testenv::run({"sh", "-c", "cd '" + tree.root() + "' && echo 0 | trash-restore '" + a + "'"});
    ASSERT_TRUE(exists_l(a)) << restored.output;

    app.on_key(GDK_KEY_z, GDK_CONTROL_MASK);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_EQ(testenv::read_file(b), std::string(400000, 'b'));
    const std::string why = "\u201ca.txt\u201d is no longer in the Trash: another program restored or removed it.";
    EXPECT_EQ(app.m_delete_error, why);
    EXPECT_EQ(app.m_delete_error.find("stayed"), std::string::npos);
    EXPECT_EQ(app.m_dialog_message, "1 item is no longer in the Trash.\n\n" + why);
    app.handle_dialog_command(602);
}

TEST_F(UndoHomeTrash, ATakenNameStaysInTheTrashAndEmptyTrashTakesWhatIsLeft) {
    ASSERT_TRUE(have_trash_cli()) << "trash-cli is one of the test dependencies";
    testenv::TempTree tree;
    const std::string a = tree.file("a.txt", 300000, 'a'), b = tree.file("b.txt", 400000, 'b');
    tree.file("keep.txt", 500000, 'k');
    App app;
    ASSERT_TRUE(scan(app, tree.root()));
    const std::int64_t b_size = tree_update::find(app.m_root, b)->size;
    trash(app, {a, b});
    ASSERT_FALSE(exists_l(a));
    tree.file("a.txt", 10, 'z');   // a new file takes the old one's name

    app.on_key(GDK_KEY_z, GDK_CONTROL_MASK);   // Ctrl+Z
    EXPECT_TRUE(app.m_deleting);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_EQ(testenv::read_file(a), std::string(10, 'z')) << "nothing is replaced";
    EXPECT_EQ(testenv::read_file(b), std::string(400000, 'b'));
    EXPECT_TRUE(exists_l(home_trash() + "/files/a.txt"));
    EXPECT_TRUE(exists_l(home_trash() + "/info/a.txt.trashinfo"));
    const std::string why = "\u201ca.txt\u201d stayed in the Trash: Another item now has its original name.";
    EXPECT_EQ(app.m_delete_error, why);
    EXPECT_EQ(app.freed_banner_text(), "Restored " + fmt::bytes(b_size) + " from Trash. " + why);
    EXPECT_TRUE(app.cleanup_banner().failed);
    EXPECT_EQ(app.m_dialog_title, "Undo");
    EXPECT_EQ(app.m_dialog_message, "1 item stayed in the Trash.\n\n" + why);
    app.handle_dialog_command(602);
    EXPECT_TRUE(tree_update::find(app.m_root, b));
    EXPECT_FALSE(tree_update::find(app.m_root, a)) << "the old a.txt stayed away; the new one was never scanned";
    app.on_key(GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_FALSE(app.m_deleting) << "Undo is offered once";

    // Empty Trash measured what is left; its confirmation is not pressed by Return.
    const shell_ops::TrashUsage measured = shell_ops::trash_size({home_trash()});
    ASSERT_GT(measured.bytes, 0);
    EXPECT_EQ(app.cleanup_banner().empty_trash, "Empty Trash (" + fmt::bytes(measured.bytes) + ")\u2026");
    // Another program puts more into the trash after the job: the dialog measures again and
    // names the folder it empties.
    const std::string more = tree.file("more.bin", 900000, 'm');
    ASSERT_EQ(testenv::run({"trash-put", more}).status, 0);
    const shell_ops::TrashUsage left = shell_ops::trash_size({home_trash()});
    ASSERT_GT(left.bytes, measured.bytes);
    press(app, Act::BannerEmptyTrash);
    ASSERT_EQ(app.m_overlay, App::Overlay::Dialog);
    EXPECT_EQ(app.m_dialog_title, "Empty Trash");
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_EQ(app.m_dialog_message, "Delete everything in the Trash for good (" + fmt::bytes(left.bytes) +
                                        "), including what was put there before? This cannot be undone.\n\n"
                                        "Trash folders it empties:\n" + home_trash());
    EXPECT_EQ(app.cleanup_banner().empty_trash, "Empty Trash (" + fmt::bytes(left.bytes) + ")\u2026");
    ASSERT_EQ(app.m_dialog_buttons.size(), 2u);
    EXPECT_TRUE(app.m_dialog_buttons[0].cancel);
    EXPECT_TRUE(app.m_dialog_buttons[1].destructive);
    EXPECT_TRUE(app.m_dialog_buttons[1].irreversible);
    // The focus starts on Cancel: Return answers the dialog with it and empties nothing.
    ASSERT_NE(app.return_button(), nullptr);
    EXPECT_TRUE(app.return_button()->cancel);
    for (int i = 0; i < 3; ++i) app.on_key(GDK_KEY_Return, GdkModifierType(0));
    app.on_key(GDK_KEY_KP_Enter, GdkModifierType(0));
    EXPECT_FALSE(app.m_deleting);
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_TRUE(exists_l(home_trash() + "/files/a.txt"));
    app.confirm_empty_trash();
    press(app, Act::DialogButton, 630);
    EXPECT_TRUE(app.m_deleting);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_EQ(entries_of(home_trash() + "/files"), std::vector<std::string>{});
    EXPECT_EQ(entries_of(home_trash() + "/info"), std::vector<std::string>{});
    EXPECT_EQ(trash_list_lines_with(tree.root()), "");
    EXPECT_EQ(app.m_last_freed, left.bytes);
    const App::CleanupBanner emptied = app.cleanup_banner();
    EXPECT_EQ(emptied.text, "Freed " + fmt::bytes(left.bytes) + ".");
    EXPECT_FALSE(emptied.failed);
    EXPECT_FALSE(emptied.undo);
    EXPECT_EQ(emptied.empty_trash, "");
}

// ---- A per-volume trash ----

TEST(UndoOnAVolume, RestoreAndEmptyTheVolumesOwnTrash) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs volume in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("vol");
    const std::string setup = "mount -t tmpfs -o size=64m kv-undo \"$KELVORA_VOL\"";
    auto r =
        testenv::run_child_test_in_namespace("UndoOnAVolume.DISABLED_Child", setup, {{"KELVORA_VOL", tree.path("vol")}});
    expect_child_passed(r);
}

TEST(UndoOnAVolume, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string vol = std::getenv("KELVORA_VOL");
    const std::string trash_dir = vol + "/.Trash-" + std::to_string(::getuid());
    // The volume's trash is made by the job, inside the scanned tree: the scan did not see it.
    check_undo_round_trip(vol, trash_dir);
    if (HasFatalFailure()) return;

    // Into the trash again, then emptied for good: the volume's free space rises by what went, and
    // the trash folder is read again, so that now every folder equals du, the volume's too.
    App app;
    I18n::instance().set_language("en");
    ASSERT_TRUE(scan(app, vol));
    ASSERT_TRUE(tree_update::find(app.m_root, trash_dir)) << "the round trip left the trash folder";
    const std::vector<std::string> again = {vol + "/line\nbreak.txt", vol + "/proj"};
    trash(app, again);
    const std::string theirs = vol + "/theirs.txt";
    {
        testenv::TempTree t(vol);
        t.file("theirs.txt", 50000);
    }
    ASSERT_EQ(testenv::run({"trash-put", theirs}).status, 0);
    ASSERT_TRUE(exists_l(trash_dir + "/files/theirs.txt")) << "trash-put uses the same volume trash";
    // Measured again after trash-put, as after an undo.
    app.measure_job_trash();
    ASSERT_TRUE(finish_jobs(app));
    const std::int64_t free_before = shell_ops::volume_info(vol).free;
    const std::int64_t measured = app.m_trash_bytes;
    EXPECT_EQ(measured, shell_ops::trash_size({trash_dir}).bytes);
    press(app, Act::BannerEmptyTrash);
    press(app, Act::DialogButton, 630);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_EQ(app.m_last_freed, measured);
    EXPECT_GE(measured, 600000);
    EXPECT_EQ(app.m_volume_free - free_before, measured);
    EXPECT_EQ(app.m_volume_free, shell_ops::volume_info(vol).free);
    EXPECT_EQ(app.freed_banner_text(), "Freed " + fmt::bytes(measured) + ".");
    EXPECT_EQ(entries_of(trash_dir + "/files"), std::vector<std::string>{});
    EXPECT_EQ(entries_of(trash_dir + "/info"), std::vector<std::string>{});
    EXPECT_EQ(trash_list_lines_with(vol), "");
    expect_folders_as_on_disk(app.m_root, rescan(vol), {});
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(vol));

    // A permanent deletion moves the volume figures too.
    const std::string k = vol + "/keep/k.bin";
    const std::int64_t k_size = tree_update::find(app.m_root, k)->size;
    const std::int64_t free_then = app.m_volume_free;
    {
        app.m_no_trash = {k};
    }
    app.delete_no_trash_items();
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_FALSE(exists_l(k));
    EXPECT_EQ(app.freed_banner_text(), "Deleted " + fmt::bytes(k_size) + " permanently \u2014 space freed.");
    EXPECT_FALSE(app.cleanup_banner().undo);
    EXPECT_EQ(app.cleanup_banner().empty_trash, "");
    EXPECT_EQ(app.m_volume_free - free_then, k_size);
}

// Items of no size (folders on a tmpfs take no blocks) are news too: the banner reports them and
// offers their Undo, which puts them back.
TEST(UndoOnAVolume, ItemsOfNoSizeAreReportedAndCanBeUndone) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs volume in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("vol");
    const std::string setup = "mount -t tmpfs -o size=16m kv-undo-empty \"$KELVORA_VOL\"";
    auto r = testenv::run_child_test_in_namespace("UndoOnAVolume.DISABLED_ChildOfNoSize", setup,
                                                  {{"KELVORA_VOL", tree.path("vol")}});
    expect_child_passed(r);
}

TEST(UndoOnAVolume, DISABLED_ChildOfNoSize) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string vol = std::getenv("KELVORA_VOL");
    testenv::TempTree tree(vol);
    const std::string a = tree.dir("empty a"), b = tree.dir("empty b");
    tree.file("keep.bin", 400000, 'k');
    App app;
    I18n::instance().set_language("en");
    ASSERT_TRUE(scan(app, vol));
    ASSERT_EQ(trash(app, {a, b}), 0);
    ASSERT_FALSE(exists_l(a));
    ASSERT_FALSE(exists_l(b));
    const App::CleanupBanner moved = app.cleanup_banner();
    EXPECT_TRUE(moved.shown);
    EXPECT_EQ(moved.text, "Moved " + fmt::bytes(0) + " to Trash.");
    EXPECT_TRUE(moved.undo);
    press(app, Act::BannerUndo);
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_TRUE(fs::is_directory(a));
    EXPECT_TRUE(fs::is_directory(b));
    EXPECT_TRUE(tree_update::find(app.m_root, a));
    EXPECT_TRUE(tree_update::find(app.m_root, b));
    EXPECT_EQ(app.freed_banner_text(), "Restored " + fmt::bytes(0) + " from Trash.");
    press(app, Act::DismissFreed);
    EXPECT_FALSE(app.cleanup_banner().shown);
    fixture::paint(app, 1100, 720);
    EXPECT_EQ(fixture::target(app, Act::DismissFreed), nullptr);
}

// ---- A tree scanned through a linked folder ----

TEST_F(UndoHomeTrash, ATreeReachedThroughALinkedFolderCanBeCleaned) {
    testenv::TempTree tree;
    const std::string data = tree.path("real/data");
    const std::string a = tree.file("real/data/a.bin", 300000, 'a');
    tree.file("real/data/sub/b.bin", 300000, 'b');
    const std::string c = tree.file("real/data/c.bin", 300000, 'c');
    tree.file("real/data/sub2/d.bin", 300000, 'd');
    const std::string decoy = tree.file("decoy/d.bin", 300000, 'x');
    const std::string link = tree.symlink(data, "Data");
    App app;
    ASSERT_TRUE(scan(app, link));
    EXPECT_EQ(app.m_root->path(), link) << "the tree shows the path that was chosen";
    EXPECT_EQ(app.m_root_on_disk.resolved, data);

    // Into the trash and back: the disk layer is given the resolved path.
    const std::int64_t a_size = trash(app, {link + "/a.bin"});
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_FALSE(exists_l(a));
    EXPECT_FALSE(tree_update::find(app.m_root, link + "/a.bin"));
    ASSERT_EQ(app.m_finished_job->records.size(), 1u);
    EXPECT_EQ(app.m_finished_job->records[0].original, a);
    EXPECT_EQ(app.freed_banner_text(), "Moved " + fmt::bytes(a_size) + " to Trash.");
    app.undo_last_trash();
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_EQ(testenv::read_file(a), std::string(300000, 'a'));
    EXPECT_TRUE(tree_update::find(app.m_root, link + "/a.bin"));
    EXPECT_EQ(app.freed_banner_text(), "Restored " + fmt::bytes(a_size) + " from Trash.");

    // For good.
    {
        app.m_no_trash = {link + "/c.bin"};
    }
    app.delete_no_trash_items();
    ASSERT_TRUE(finish_jobs(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_FALSE(exists_l(c));
    EXPECT_FALSE(tree_update::find(app.m_root, link + "/c.bin"));
    expect_folders_as_on_disk(app.m_root, rescan(link), {}, [&](const std::string& p) { return app.disk_path(p); });

    // A link swapped in below the root is still refused.
    ASSERT_EQ(std::rename(tree.path("real/data/sub2").c_str(), tree.path("real/elsewhere").c_str()), 0);
    tree.symlink(tree.path("decoy"), "real/data/sub2");
    trash(app, {link + "/sub2/d.bin"});
    EXPECT_EQ(app.m_delete_error,
              "\u201cd.bin\u201d could not be moved to Trash: A folder on the way to this item is a symbolic link.");
    EXPECT_EQ(testenv::read_file(decoy), std::string(300000, 'x'));
    EXPECT_TRUE(exists_l(tree.path("real/elsewhere/d.bin")));
    app.handle_dialog_command(602);
    app.m_view.basket.clear();

    // Another folder where the scanned one was: nothing is handed to the disk layer.
    ASSERT_EQ(std::rename(data.c_str(), tree.path("real/data-old").c_str()), 0);
    tree.file("real/data/sub/b.bin", 10, 'n');
    app.toggle_basket(tree_update::find(app.m_root, link + "/sub/b.bin"));
    app.empty_basket_to_trash();
    EXPECT_FALSE(app.m_deleting);
    EXPECT_EQ(app.m_dialog_title, "The scanned folder has changed");
    EXPECT_EQ(testenv::read_file(tree.path("real/data/sub/b.bin")), std::string(10, 'n'));
    EXPECT_TRUE(exists_l(tree.path("real/data-old/sub/b.bin")));
}

// ---- When Undo is offered, and what the banner says ----

// A finished trash job of one item, as its completion leaves it.
void install_finished_trash_job(App& app, std::int64_t size) {
    const FileNodePtr gone = fixture::file("/r", "gone.bin", size);
    fixture::install_root(app, fixture::folder("/r", {fixture::file("/r", "kept.bin", 4'000'000)}));
    auto job = std::make_unique<App::DeletionJob>();
    job->kind = App::DeletionJob::Kind::Trash;
    job->items = {App::DeletionJob::Item{gone, gone->path(), gone->size}};
    job->removed = job->items;
    job->freed = size;
    job->cut = {gone};
    job->records = {shell_ops::TrashRecord{gone->path(), "/r/.Trash-0", "gone.bin"}};
    app.m_finished_job = std::move(job);
    app.m_last_freed = size;
    app.m_banner_news = App::BannerNews::Job;
    app.m_trash_measured = true;
    app.m_trash_bytes = 4'300'000'000;
}

TEST(CleanupBanner, UndoIsOfferedForTheLastTrashJobWhileItsBannerShows) {
    I18n::instance().set_language("en");
    struct Case {
        const char* name;
        std::function<void(App&)> change;
        bool undo;
        bool empty;
    };
    const Case cases[] = {
        {"after the trash job", [](App&) {}, true, true},
        {"dismissed", [](App& app) { app.m_last_freed = 0; }, false, false},
        {"another job runs", [](App& app) { app.m_deleting = true; }, false, false},
        {"after a permanent deletion",
         [](App& app) {
             app.m_finished_job->kind = App::DeletionJob::Kind::Permanent;
             app.m_finished_job->records.clear();
         },
         false, false},
        {"the portal took the items (no records)", [](App& app) { app.m_finished_job->records.clear(); }, false, false},
        {"after the undo", [](App& app) { app.m_banner_news = App::BannerNews::Restored; }, false, true},
        {"after Empty Trash", [](App& app) { app.m_banner_news = App::BannerNews::Emptied; }, false, false},
        {"trash not measured yet", [](App& app) { app.m_trash_measured = false; }, true, false},
        {"nothing left in the trash", [](App& app) { app.m_trash_bytes = 0; }, true, false},
        {"an opened scan", [](App& app) { app.m_opened_scan = true; }, false, false},
        {"a new scan started", [](App& app) { app.release_tree(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        install_finished_trash_job(app, 150'800'000);
        c.change(app);
        EXPECT_EQ(app.undo_offered(), c.undo);
        EXPECT_EQ(app.empty_trash_offered(), c.empty);
        fixture::paint(app, 1100, 720);
        EXPECT_EQ(fixture::target(app, Act::BannerUndo) != nullptr, c.undo && app.m_last_freed > 0);
        EXPECT_EQ(fixture::target(app, Act::BannerEmptyTrash) != nullptr, c.empty);
        // Neither the button, Ctrl+Z nor the menu command starts anything when it is not offered.
        if (!c.undo) {
            const bool running = app.m_deleting;
            app.on_key(GDK_KEY_z, GDK_CONTROL_MASK);
            app.handle_menu_command(714);
            if (!c.empty) app.handle_menu_command(715);
            EXPECT_EQ(app.m_deleting, running);
            EXPECT_NE(app.m_overlay, App::Overlay::Dialog);
        }
        app.m_deleting = false;
    }
}

// The states together, painted in both palettes (the screenshots are for looking at them).
TEST(CleanupBanner, EveryStateSaysWhatHappened) {
    I18n::instance().set_language("en");
    const std::string mb = fmt::bytes(150'800'000), gb = fmt::bytes(4'300'000'000);
    struct Case {
        const char* name;
        std::function<void(App&)> set;
        std::string text;
        bool failed, undo, empty;
    };
    const Case cases[] = {
        {"trashed", [](App&) {}, "Moved " + mb + " to Trash.", false, true, true},
        {"deleted",
         [](App& app) {
             app.m_finished_job->kind = App::DeletionJob::Kind::Permanent;
             app.m_finished_job->records.clear();
         },
         "Deleted " + mb + " permanently \u2014 space freed.", false, false, false},
        {"restored", [](App& app) { app.m_banner_news = App::BannerNews::Restored; }, "Restored " + mb + " from Trash.",
         false, false, true},
        {"emptied",
         [](App& app) {
             app.m_banner_news = App::BannerNews::Emptied;
             app.m_last_freed = 4'300'000'000;
         },
         "Freed " + gb + ".", false, false, false},
        {"restored-failed",
         [](App& app) {
             app.m_banner_news = App::BannerNews::Restored;
             app.m_delete_error = "\u201creport.pdf\u201d stayed in the Trash: Another item now has its original name.";
         },
         "Restored " + mb + " from Trash. \u201creport.pdf\u201d stayed in the Trash: Another item now has its original name.",
         true, false, true},
        {"trash-failed", [](App& app) { app.m_delete_error = "2 items could not be moved to Trash."; },
         "2 items could not be moved to Trash.", true, true, true},
    };
    for (const Palette& palette : {Palette::light(), Palette::dark_()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (palette.dark ? " dark" : " light"));
            App app;
            app.m_palette = palette;
            app.m_dark = palette.dark;
            install_finished_trash_job(app, 150'800'000);
            c.set(app);
            const App::CleanupBanner b = app.cleanup_banner();
            EXPECT_TRUE(b.shown);
            EXPECT_EQ(b.text, c.text);
            EXPECT_EQ(b.failed, c.failed);
            EXPECT_EQ(b.undo, c.undo);
            EXPECT_EQ(b.empty_trash, c.empty ? "Empty Trash (" + gb + ")\u2026" : "");
            auto frame = fixture::paint(app, 900, 560);
            // The buttons lie inside the banner, left of its close mark, the text left of them.
            const App::HitTarget* close = fixture::target(app, Act::DismissFreed);
            ASSERT_NE(close, nullptr);
            double left_end = close->rect.x;
            for (Act act : {Act::BannerEmptyTrash, Act::BannerUndo}) {
                const App::HitTarget* t = fixture::target(app, act);
                if (!t) continue;
                EXPECT_GE(t->rect.y, app.m_r_freed.y);
                EXPECT_LE(t->rect.y + t->rect.h, app.m_r_freed.y + app.m_r_freed.h);
                EXPECT_LE(t->rect.x + t->rect.w, left_end);
                left_end = t->rect.x;
            }
            EXPECT_GT(left_end, 300) << "the buttons leave room for the text";
            EXPECT_EQ(app.m_unknown_glyphs, 0);
            frame->write_png(testenv::shot_path(std::string("banner-") + c.name + (palette.dark ? "-dark" : "-light") + ".png"));
        }
    }
}

// The buttons' texts in other languages still leave the banner's text room, and every glyph is there.
TEST(CleanupBanner, TranslatedButtonsFit) {
    for (const char* lang : {"de", "fi", "ru", "el", "ar", "ja"}) {
        SCOPED_TRACE(lang);
        App app;   // loads the settings' language first
        I18n::instance().set_language(lang);
        install_finished_trash_job(app, 150'800'000);
        auto frame = fixture::paint(app, 900, 560);
        const App::HitTarget* undo = fixture::target(app, Act::BannerUndo);
        const App::HitTarget* empty = fixture::target(app, Act::BannerEmptyTrash);
        ASSERT_TRUE(undo && empty);
        EXPECT_LT(undo->rect.x + undo->rect.w, empty->rect.x);
        EXPECT_GT(undo->rect.x, 300);
        EXPECT_EQ(app.m_unknown_glyphs, 0);
        frame->write_png(testenv::shot_path(std::string("banner-trashed-") + lang + ".png"));
    }
    I18n::instance().set_language("en");
}

}  // namespace
