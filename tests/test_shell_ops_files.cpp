// File operations of the cleanup against real parts: the home trash in the sandbox's data folder,
// per-volume trashes on tmpfs mounts in a private mount namespace, the portal's Trash service on a
// private bus, permanent deletion of real trees, and packing with the real tar (and a fake one for
// the progress lines).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fake_desktop.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

using testenv::read_file;

void write_file(const std::string& path, const std::string& data, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << data;
    ::chmod(path.c_str(), mode);
}

bool exists_l(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

mode_t mode_of(const std::string& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

std::string self_exe() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string local_now() {
    char buf[32];
    std::time_t t = std::time(nullptr);
    struct tm tmv;
    localtime_r(&t, &tmv);
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tmv);
    return buf;
}

std::string home_trash() { return std::string(std::getenv("XDG_DATA_HOME")) + "/Trash"; }

// Checks the record bytes: the three lines and nothing else, with a deletion date taken between
// `before` and `after` (same format, so text order is time order).
void expect_record(const std::string& record_path, const std::string& encoded_path, const std::string& before,
                   const std::string& after) {
    const std::string rec = read_file(record_path);
    const std::string head = "[Trash Info]\nPath=" + encoded_path + "\nDeletionDate=";
    ASSERT_EQ(rec.compare(0, head.size(), head), 0) << rec;
    const std::string date = rec.substr(head.size());
    ASSERT_EQ(date.size(), 20u) << rec;   // YYYY-MM-DDTHH:MM:SS and the final line feed
    EXPECT_EQ(date.back(), '\n');
    const std::string d = date.substr(0, 19);
    EXPECT_GE(d, before);
    EXPECT_LE(d, after);
    EXPECT_EQ(d[4], '-');
    EXPECT_EQ(d[10], 'T');
    EXPECT_EQ(d[13], ':');
    EXPECT_EQ(mode_of(record_path), 0600u);
}

void expect_child_passed(const testenv::RunResult& r) {
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[  SKIPPED ]"), std::string::npos) << r.output;
}

bool mount_namespaces_usable() {
    return testenv::is_root() && testenv::run({"unshare", "-m", "true"}).status == 0;
}

// A folder that uid 65534 owns entirely, for the children that drop to it.
std::string nobody_dir(const std::string& tag) {
    const std::string d = testenv::make_temp_dir(tag);
    ::chown(d.c_str(), 65534, 65534);
    ::chmod(d.c_str(), 0755);
    return d;
}

void chown_tree(const std::string& root) {
    ::lchown(root.c_str(), 65534, 65534);
    for (const auto& e : fs::recursive_directory_iterator(root)) ::lchown(e.path().c_str(), 65534, 65534);
}

class TrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        fs::remove_all(home_trash(), ec);
    }
    testenv::TempTree m_tree;
};

// ---- Home trash ----

TEST_F(TrashTest, FileGoesToTheHomeTrashWithAnExactRecord) {
    const std::string p = m_tree.file("a.txt", 1234, 'a');
    const std::string before = local_now();
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    const std::string after = local_now();
    ASSERT_EQ(r.trashed, std::vector<std::string>{p}) << r.error;
    EXPECT_EQ(r.failed_count, 0);
    EXPECT_TRUE(r.error.empty());
    EXPECT_TRUE(r.no_trash_available.empty());
    EXPECT_FALSE(exists_l(p));
    EXPECT_EQ(read_file(home_trash() + "/files/a.txt"), std::string(1234, 'a'));
    // The root of the temporary tree holds only letters, digits, "-", "/" and ".".
    expect_record(home_trash() + "/info/a.txt.trashinfo", p, before, after);
    EXPECT_EQ(mode_of(home_trash() + "/files"), 0700u);
    EXPECT_EQ(mode_of(home_trash() + "/info"), 0700u);
}

TEST_F(TrashTest, TakenNamesGetANumberBeforeTheLastExtension) {
    struct Case {
        const char* name;
        std::vector<std::string> expected;   // names in files/ for the first, second, ... item
    };
    const Case cases[] = {
        {"a.txt", {"a.txt", "a.2.txt", "a.3.txt"}},
        {"archive.tar.gz", {"archive.tar.gz", "archive.tar.2.gz"}},
        {".bashrc", {".bashrc", ".bashrc.2"}},
        {"Makefile", {"Makefile", "Makefile.2", "Makefile.3"}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Same name, different folders, trashed one after another.
            const std::string p = m_tree.file("round" + std::to_string(i) + "/" + c.name, 10, char('0' + i));
            shell_ops::TrashResult r = shell_ops::move_to_trash({p});
            ASSERT_EQ(r.failed_count, 0) << c.name << ": " << r.error;
            const std::string got = home_trash() + "/files/" + c.expected[i];
            EXPECT_EQ(read_file(got), std::string(10, char('0' + i))) << got;
            EXPECT_TRUE(exists_l(home_trash() + "/info/" + c.expected[i] + ".trashinfo")) << c.expected[i];
        }
    }
}

TEST_F(TrashTest, ANameIsTakenWhenOnlyItsRecordExists) {
    ASSERT_EQ(::system(("mkdir -p '" + home_trash() + "/files' '" + home_trash() + "/info'").c_str()), 0);
    write_file(home_trash() + "/info/b.txt.trashinfo", "[Trash Info]\nPath=/elsewhere/b.txt\n");
    const std::string p = m_tree.file("b.txt", 5);
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    EXPECT_FALSE(exists_l(home_trash() + "/files/b.txt"));
    EXPECT_TRUE(exists_l(home_trash() + "/files/b.2.txt"));
    EXPECT_NE(read_file(home_trash() + "/info/b.2.txt.trashinfo").find("Path=" + p + "\n"), std::string::npos);
    // The foreign record is left alone.
    EXPECT_EQ(read_file(home_trash() + "/info/b.txt.trashinfo"), "[Trash Info]\nPath=/elsewhere/b.txt\n");
}

TEST_F(TrashTest, PathsArePercentEncodedByteByByte) {
    struct Case {
        const char* name;
        const char* encoded;
    };
    const Case cases[] = {
        {"My Ä.txt", "My%20%C3%84.txt"},
        {"a+b&c#%.txt", "a%2Bb%26c%23%25.txt"},
        {"keep-._~Zz09", "keep-._~Zz09"},
        {"tab\there", "tab%09here"},
    };
    for (const Case& c : cases) {
        const std::string p = m_tree.file(std::string("enc dir/") + c.name, 3);
        const std::string before = local_now();
        shell_ops::TrashResult r = shell_ops::move_to_trash({p});
        const std::string after = local_now();
        ASSERT_EQ(r.failed_count, 0) << c.name << ": " << r.error;
        expect_record(home_trash() + "/info/" + c.name + ".trashinfo",
                      m_tree.root() + "/enc%20dir/" + c.encoded, before, after);
    }
}

TEST_F(TrashTest, FolderWithContentsMovesAsAWhole) {
    m_tree.file("proj/src/main.c", 100);
    m_tree.symlink("src/main.c", "proj/link");
    const std::string p = m_tree.path("proj");
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    EXPECT_FALSE(exists_l(p));
    EXPECT_TRUE(exists_l(home_trash() + "/files/proj/src/main.c"));
    EXPECT_TRUE(fs::is_symlink(home_trash() + "/files/proj/link"));
}

TEST_F(TrashTest, AMissingDataFolderStillGetsAHomeTrash) {
    const std::string saved = std::getenv("XDG_DATA_HOME");
    const std::string data = testenv::make_temp_dir("fresh") + "/not/yet/data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string p = m_tree.file("fresh.txt", 7);
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    ASSERT_EQ(r.failed_count, 0) << r.error;
    EXPECT_TRUE(exists_l(data + "/Trash/files/fresh.txt"));
    EXPECT_TRUE(exists_l(data + "/Trash/info/fresh.txt.trashinfo"));

    // A relative value names no place: the home folder's data folder is used.
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    const std::string q = m_tree.file("relative.txt", 7);
    r = shell_ops::move_to_trash({q});
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    ASSERT_EQ(r.failed_count, 0) << r.error;
    EXPECT_TRUE(exists_l(std::string(std::getenv("HOME")) + "/.local/share/Trash/files/relative.txt"));
}

TEST_F(TrashTest, FailuresAreCountedAndOnlyTheFirstMessageKept) {
    const std::string good = m_tree.file("good.txt", 4);
    const std::string vanished = m_tree.path("vanished.txt");
    shell_ops::TrashResult r =
        shell_ops::move_to_trash({"/usr/kelvora-not-there", good, "/home/kelvora-other-user", vanished});
    EXPECT_EQ(r.trashed, std::vector<std::string>{good});
    EXPECT_EQ(r.failed_count, 3);
    EXPECT_EQ(r.error, "Protected system location");
    EXPECT_EQ(r.error_path, "/usr/kelvora-not-there");   // the item the kept message is about
    // Protected paths and a vanished item are no failure of the trash itself.
    EXPECT_TRUE(r.no_trash_available.empty());

    shell_ops::TrashResult v = shell_ops::move_to_trash({vanished, "/etc"});
    EXPECT_EQ(v.failed_count, 2);
    EXPECT_EQ(v.error, std::strerror(ENOENT));
    EXPECT_EQ(v.error_path, vanished);
    EXPECT_TRUE(v.no_trash_available.empty());
}

// ---- Per-volume trashes on tmpfs mounts (private mount namespace, root only) ----

TEST(TrashVolumes, PerVolumeTrashesOnOtherDevices) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount tmpfs in a private mount namespace";
    testenv::TempTree tree;
    for (const char* v : {"plain", "shared", "linked", "ro"}) tree.dir(v);
    // The mount table is read once per process: the mounts are made before the child starts.
    const std::string setup =
        "set -e; r=\"$KELVORA_VOL_ROOT\"; for v in plain shared linked ro; do mount -t tmpfs kv-$v \"$r/$v\"; done; "
        "echo one > \"$r/plain/one.txt\"; "
        "mkdir \"$r/shared/.Trash\"; chmod 1777 \"$r/shared/.Trash\"; echo two > \"$r/shared/two.txt\"; "
        "mkdir \"$r/linked/real\"; chmod 1777 \"$r/linked/real\"; ln -s real \"$r/linked/.Trash\"; "
        "echo three > \"$r/linked/three.txt\"; "
        "echo four > \"$r/ro/four.txt\"; mount -o remount,ro \"$r/ro\"; exec \"$0\" \"$@\"";
    auto r = testenv::run({"unshare", "-m", "--propagation", "private", "sh", "-c", setup, self_exe(),
                           "--gtest_filter=TrashVolumes.DISABLED_PerVolumeChild", "--gtest_also_run_disabled_tests"},
                          {{"KELVORA_TEST_CHILD", "1"}, {"KELVORA_VOL_ROOT", tree.root()}});
    expect_child_passed(r);
}

TEST(TrashVolumes, DISABLED_PerVolumeChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = std::getenv("KELVORA_VOL_ROOT");
    const std::string uid = std::to_string(::getuid());
    struct Case {
        const char* item;
        const char* trash;   // trash folder relative to root; null when none can be used
    };
    const Case cases[] = {
        {"plain/one.txt", "plain/.Trash-"},
        {"shared/two.txt", "shared/.Trash/"},   // a real sticky .Trash holds one folder per user
        {"linked/three.txt", "linked/.Trash-"},  // a symbolic link named .Trash is not used
        {"ro/four.txt", nullptr},
    };
    for (const Case& c : cases) {
        const std::string p = root + "/" + c.item;
        const std::string before = local_now();
        shell_ops::TrashResult r = shell_ops::move_to_trash({p});
        const std::string after = local_now();
        const std::string name = p.substr(p.rfind('/') + 1);
        if (!c.trash) {
            EXPECT_EQ(r.failed_count, 1) << c.item;
            EXPECT_EQ(r.error, "No trash folder is available for this location");
            EXPECT_EQ(r.no_trash_available, std::vector<std::string>{p});
            EXPECT_TRUE(exists_l(p));
            continue;
        }
        ASSERT_EQ(r.failed_count, 0) << c.item << ": " << r.error;
        const std::string t = root + "/" + c.trash + uid;
        EXPECT_TRUE(exists_l(t + "/files/" + name)) << t;
        EXPECT_FALSE(exists_l(p));
        expect_record(t + "/info/" + name + ".trashinfo", p, before, after);   // absolute path also here
        EXPECT_EQ(mode_of(t), 0700u) << t;
        EXPECT_FALSE(exists_l(home_trash() + "/files/" + name));
    }
    // The linked folder was not touched.
    EXPECT_FALSE(exists_l(root + "/linked/real/" + uid));
}

// ---- Permissions (a child dropped to uid 65534) ----

TEST(TrashPermissions, UnwritableInfoFolderKeepsTheItem) {
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to give the fixture to uid 65534";
    const std::string d = nobody_dir("perm");
    testenv::TempTree tree(d);
    tree.file("item.txt", 10);
    tree.dir("data/Trash/files", 0700);
    tree.dir("data/Trash/info", 0700);
    chown_tree(d);
    ::chmod((d + "/data/Trash/info").c_str(), 0500);
    auto r = testenv::run_child_test("TrashPermissions.DISABLED_UnwritableInfoFolderChild",
                                     {{"KELVORA_PERM_ROOT", d}, {"XDG_DATA_HOME", d + "/data"}});
    expect_child_passed(r);
    ::chmod((d + "/data/Trash/info").c_str(), 0700);
}

TEST(TrashPermissions, DISABLED_UnwritableInfoFolderChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    ASSERT_TRUE(testenv::drop_to_nobody());
    const std::string d = std::getenv("KELVORA_PERM_ROOT");
    shell_ops::TrashResult r = shell_ops::move_to_trash({d + "/item.txt"});
    EXPECT_EQ(r.failed_count, 1);
    EXPECT_EQ(r.error, "Could not write the trash record");
    EXPECT_EQ(r.no_trash_available, std::vector<std::string>{d + "/item.txt"});
    EXPECT_TRUE(exists_l(d + "/item.txt"));
    EXPECT_FALSE(exists_l(d + "/data/Trash/files/item.txt"));
}

// ---- The portal inside a snap (a private bus with the portal's Trash service) ----

TEST(TrashPortal, SandboxHandsFilesAndFoldersToThePortal) {
    const std::string home = std::string(std::getenv("HOME"));
    char tmpl[4096];
    std::snprintf(tmpl, sizeof tmpl, "%s/portal-XXXXXX", home.c_str());
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    auto r = testenv::run_child_test("TrashPortal.DISABLED_PortalChild",
                                     {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"},
                                      {"KELVORA_PORTAL_ROOT", tmpl},
                                      {"XDG_DATA_HOME", std::string(tmpl) + "/xdg-data-ignored"}});
    expect_child_passed(r);
}

TEST(TrashPortal, DISABLED_PortalChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    testenv::PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    testenv::FakeDesktop desktop(false, true);
    ASSERT_TRUE(desktop.ok());
    testenv::TempTree tree(std::getenv("KELVORA_PORTAL_ROOT"));
    const std::string portal_trash = tree.dir("portal-trash");
    const std::string folder = tree.dir("docs");
    tree.file("docs/inside.txt", 10);
    const std::string file = tree.file("note.txt", 10);
    tree.dir("target");
    const std::string link = tree.symlink("target", "link");
    desktop.set_trash(portal_trash, 1, true);

    shell_ops::TrashResult r = shell_ops::move_to_trash({folder, file, link});
    EXPECT_EQ(r.trashed, (std::vector<std::string>{folder, file, link})) << r.error;
    auto calls = desktop.trash_calls();
    ASSERT_EQ(calls.size(), 2u);   // the link never reaches the portal
    EXPECT_TRUE(calls[0].got_fd);
    EXPECT_EQ(calls[0].path, folder);
    EXPECT_TRUE(calls[0].is_directory);
    EXPECT_TRUE(calls[0].opened_as_directory);
    EXPECT_EQ(calls[1].path, file);
    EXPECT_FALSE(calls[1].is_directory);
    EXPECT_TRUE(exists_l(portal_trash + "/docs/inside.txt"));
    EXPECT_TRUE(exists_l(portal_trash + "/note.txt"));
    // In a snap the home trash is the real home's, whatever XDG_DATA_HOME says.
    const std::string local = std::string(std::getenv("HOME")) + "/.local/share/Trash";
    EXPECT_TRUE(fs::is_symlink(local + "/files/link"));
    EXPECT_TRUE(exists_l(tree.path("target")));

    // A portal that declines (reply 0) leaves the item to the local route.
    desktop.set_trash(portal_trash, 0, false);
    const std::string declined = tree.file("declined.txt", 3);
    r = shell_ops::move_to_trash({declined});
    EXPECT_EQ(r.failed_count, 0) << r.error;
    EXPECT_TRUE(exists_l(local + "/files/declined.txt"));
    EXPECT_EQ(desktop.trash_calls().size(), 3u);

    // A portal that says it moved the item while it is still there.
    desktop.set_trash(portal_trash, 1, false);
    const std::string stays = tree.file("stays.txt", 3);
    r = shell_ops::move_to_trash({stays});
    EXPECT_EQ(r.failed_count, 1);
    EXPECT_EQ(r.error, "The item could not be moved");
    EXPECT_TRUE(r.no_trash_available.empty());
    EXPECT_TRUE(exists_l(stays));
}

// ---- Permanent deletion ----

TEST(DeletePermanently, ALinkToAFolderIsRemovedNotFollowed) {
    testenv::TempTree tree;
    tree.file("keep/k1.txt", 100);
    tree.file("keep/sub/k2.txt", 100);
    tree.file("victim/a.txt", 100);
    tree.file("victim/deep/b.txt", 100);
    tree.symlink(tree.path("keep"), "victim/link-to-keep");
    tree.symlink("/nonexistent/target", "victim/dangling");
    tree.fifo("victim/pipe");
    const std::string victim = tree.path("victim");
    shell_ops::TrashResult r = shell_ops::delete_permanently({victim});
    EXPECT_EQ(r.trashed, std::vector<std::string>{victim});
    EXPECT_EQ(r.failed_count, 0) << r.error;
    EXPECT_FALSE(exists_l(victim));
    EXPECT_TRUE(exists_l(tree.path("keep/k1.txt")));
    EXPECT_TRUE(exists_l(tree.path("keep/sub/k2.txt")));
}

TEST(DeletePermanently, GoneParentsAndVanishedItems) {
    testenv::TempTree tree;
    const std::string file = tree.file("plain.txt", 10);
    const std::string link = tree.symlink("plain.txt", "link");
    struct Case {
        std::string path;
        bool removed;
        const char* error;
    };
    const Case cases[] = {
        {tree.path("gone/x.txt"), false, "Permission denied"},   // the parent cannot be opened
        {tree.path("vanished.txt"), true, ""},                   // already gone counts as removed
        {link, true, ""},
        {file, true, ""},
    };
    for (const Case& c : cases) {
        shell_ops::TrashResult r = shell_ops::delete_permanently({c.path});
        EXPECT_EQ(r.trashed.size(), c.removed ? 1u : 0u) << c.path;
        EXPECT_EQ(r.failed_count, c.removed ? 0 : 1) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.error_path, c.removed ? "" : c.path) << c.path;
        EXPECT_FALSE(exists_l(c.path));
    }
    // In a batch the message and its item stay paired: the first failure after a success.
    const std::string kept = tree.file("kept.txt", 10);
    shell_ops::TrashResult r =
        shell_ops::delete_permanently({kept, tree.path("gone/a.txt"), tree.path("gone/b.txt")});
    EXPECT_EQ(r.failed_count, 2);
    EXPECT_EQ(r.error, "Permission denied");
    EXPECT_EQ(r.error_path, tree.path("gone/a.txt"));
}

TEST(DeletePermanently, AnUndeletableFileKeepsItsFolder) {
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to give the fixture to uid 65534";
    const std::string d = nobody_dir("undel");
    testenv::TempTree tree(d);
    tree.file("box/a.txt", 10);
    tree.file("box/b.txt", 10);
    tree.file("box/sub/c.txt", 10);
    tree.file("box/ro/stuck.txt", 10);
    chown_tree(d);
    ::chmod((d + "/box/ro").c_str(), 0555);
    auto r = testenv::run_child_test("DeletePermanently.DISABLED_UndeletableChild", {{"KELVORA_PERM_ROOT", d}});
    expect_child_passed(r);
    ::chmod((d + "/box/ro").c_str(), 0755);
}

TEST(DeletePermanently, DISABLED_UndeletableChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    ASSERT_TRUE(testenv::drop_to_nobody());
    const std::string d = std::getenv("KELVORA_PERM_ROOT");
    shell_ops::TrashResult r = shell_ops::delete_permanently({d + "/box"});
    EXPECT_TRUE(r.trashed.empty());
    EXPECT_EQ(r.failed_count, 1);
    EXPECT_EQ(r.error, "The item could not be moved");
    EXPECT_TRUE(exists_l(d + "/box/ro/stuck.txt"));
    for (const char* gone : {"/box/a.txt", "/box/b.txt", "/box/sub"}) EXPECT_FALSE(exists_l(d + gone)) << gone;
}

TEST(DeletePermanently, ProtectedAndReadOnlyInOneCall) {
    auto r = testenv::run_child_test("DeletePermanently.DISABLED_SnapChild",
                                     {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"}});
    expect_child_passed(r);
}

TEST(DeletePermanently, DISABLED_SnapChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    // Inside a snap without the host window, /data is outside what the snap may change, while
    // the home folder's .ssh is a protected place the snap could write.
    const std::string ssh = std::string(std::getenv("HOME")) + "/.ssh";
    shell_ops::TrashResult a = shell_ops::delete_permanently({ssh, "/data/kelvora/x", "/"});
    EXPECT_EQ(a.failed_count, 3);
    EXPECT_EQ(a.error, "Protected system location");
    EXPECT_TRUE(a.trashed.empty());
    shell_ops::TrashResult b = shell_ops::delete_permanently({"/data/kelvora/x", ssh});
    EXPECT_EQ(b.failed_count, 2);
    EXPECT_EQ(b.error, "Read-only location");
}

// ---- Packing ----

std::map<std::string, std::int64_t> listing(const std::string& root) {
    std::map<std::string, std::int64_t> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        out[e.path().string()] = e.is_regular_file() ? (std::int64_t)e.file_size() : -1;
    return out;
}

std::vector<std::string> entries_of(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Compress, RealTarPacksBesideTheFolderWithNumberedNames) {
    testenv::TempTree tree;
    tree.file("photos/a.jpg", 5000);
    tree.file("photos/trip/b.jpg", 3000);
    tree.dir("photos/empty");
    const std::string folder = tree.path("photos");
    const auto before = listing(folder);
    std::vector<std::int64_t> progress;
    const std::string first = shell_ops::compress_folder(folder, [&](std::int64_t b) { progress.push_back(b); });
    EXPECT_EQ(first, tree.path("photos.tar.gz"));
    struct stat st {};
    ASSERT_EQ(::stat(first.c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    EXPECT_EQ(listing(folder), before);
    auto t = testenv::run({"tar", "-tzf", first});
    EXPECT_EQ(t.status, 0);
    for (const char* member : {"photos/a.jpg", "photos/trip/b.jpg", "photos/empty/"})
        EXPECT_NE(t.output.find(member), std::string::npos) << t.output;

    const std::string second = shell_ops::compress_folder(folder, [&](std::int64_t b) { progress.push_back(b); });
    EXPECT_EQ(second, tree.path("photos (2).tar.gz"));
    EXPECT_EQ(shell_ops::compress_folder(folder, nullptr), tree.path("photos (3).tar.gz"));
    EXPECT_EQ(listing(folder), before);
    for (std::int64_t b : progress) EXPECT_EQ(b % shell_ops::TAR_BYTES_PER_BLOCK, 0);
}

TEST(Compress, RealTarReportsProgressForALargerFolder) {
    testenv::TempTree tree;
    // Random data keeps tar busy for a few checkpoints (one every 100 records of 10 KiB).
    const std::string big = tree.dir("big");
    ASSERT_EQ(testenv::run({"sh", "-c", "head -c 3000000 /dev/urandom > '" + big + "/noise.bin'"}).status, 0);
    std::vector<std::int64_t> progress;
    const std::string out = shell_ops::compress_folder(big, [&](std::int64_t b) { progress.push_back(b); });
    EXPECT_EQ(out, tree.path("big.tar.gz"));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 100 * shell_ops::TAR_BYTES_PER_BLOCK);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
}

TEST(Compress, AFolderNameLikeAnOptionIsPackedAsAName) {
    testenv::TempTree tree;
    tree.file("-rf/x.txt", 100);
    const std::string out = shell_ops::compress_folder(tree.path("-rf"), [](std::int64_t) {});
    EXPECT_EQ(out, tree.path("-rf.tar.gz"));
    EXPECT_TRUE(exists_l(tree.path("-rf/x.txt")));
}

// A fake tar first on PATH: records its arguments, prints chosen lines to standard error, writes
// chosen bytes to the archive and exits with a chosen status.
class FakeTar : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved_path = std::getenv("PATH");
        m_bin = m_tree.dir("bin");
        write_file(m_bin + "/tar",
                   "#!/bin/sh\n"
                   "printf '%s\\n' \"$@\" > \"$FAKE_TAR_ARGS\"\n"
                   "out=\n"
                   "while [ $# -gt 0 ]; do [ \"$1\" = -czf ] && out=\"$2\"; shift; done\n"
                   "printf \"$FAKE_TAR_STDERR\" >&2\n"
                   "printf '%s' \"$FAKE_TAR_DATA\" > \"$out\"\n"
                   "exit \"$FAKE_TAR_EXIT\"\n",
                   0755);
        ::setenv("PATH", (m_bin + ":" + m_saved_path).c_str(), 1);
        ::setenv("FAKE_TAR_ARGS", m_tree.path("args").c_str(), 1);
        configure("", "archive-bytes", 0);
        m_tree.file("parent/photos/a.jpg", 100);
    }
    void TearDown() override { ::setenv("PATH", m_saved_path.c_str(), 1); }
    void configure(const std::string& stderr_text, const std::string& data, int exit_code) {
        ::setenv("FAKE_TAR_STDERR", stderr_text.c_str(), 1);
        ::setenv("FAKE_TAR_DATA", data.c_str(), 1);
        ::setenv("FAKE_TAR_EXIT", std::to_string(exit_code).c_str(), 1);
    }
    std::vector<std::string> args() const {
        std::vector<std::string> out;
        std::istringstream in(read_file(m_tree.path("args")));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    testenv::TempTree m_tree;
    std::string m_saved_path, m_bin;
};

TEST_F(FakeTar, ProgressLinesAndTheCommandLine) {
    configure("tar: xx KLVRA-CP  250\\n"   // any text before the marker
              "no marker 300\\n"
              "KLVRA-CP  0\\n"             // a count below 1 changes nothing
              "KLVRA-CP  -4\\n"
              "tar: KLVRA-CP x\\n"
              "KLVRA-CP 12\\n"
              "last KLVRA-CP  7",          // a last line without a line feed
              "archive-bytes", 0);
    const std::string folder = m_tree.path("parent/photos");
    std::vector<std::int64_t> got;
    const std::string out = shell_ops::compress_folder(folder, [&](std::int64_t b) { got.push_back(b); });
    EXPECT_EQ(out, m_tree.path("parent/photos.tar.gz"));
    EXPECT_EQ(got, (std::vector<std::int64_t>{2'560'000, 12 * 10240, 7 * 10240}));
    const std::vector<std::string> expected = {"--checkpoint=100",
                                               "--checkpoint-action=echo=KLVRA-CP  %u",
                                               "-czf",
                                               m_tree.path("parent/photos.tar.gz"),
                                               "-C",
                                               m_tree.path("parent"),
                                               "--",
                                               "photos"};
    EXPECT_EQ(args(), expected);

    // Without a callback the checkpoint options are left out.
    EXPECT_EQ(shell_ops::compress_folder(folder, nullptr), m_tree.path("parent/photos (2).tar.gz"));
    const std::vector<std::string> plain = {"-czf", m_tree.path("parent/photos (2).tar.gz"), "-C",
                                            m_tree.path("parent"), "--", "photos"};
    EXPECT_EQ(args(), plain);
}

TEST_F(FakeTar, FailedOrEmptyArchivesAreRemoved) {
    struct Case {
        const char* what;
        const char* data;
        int exit_code;
        bool success;
    };
    const Case cases[] = {
        {"empty archive", "", 0, false},
        {"fatal error after writing", "partial", 2, false},
        {"files changed while read", "complete", 1, true},
    };
    for (const Case& c : cases) {
        configure("", c.data, c.exit_code);
        std::error_code ec;
        fs::remove(m_tree.path("parent/photos.tar.gz"), ec);
        const std::string out = shell_ops::compress_folder(m_tree.path("parent/photos"), [](std::int64_t) {});
        if (c.success) {
            EXPECT_EQ(out, m_tree.path("parent/photos.tar.gz")) << c.what;
        } else {
            EXPECT_EQ(out, "") << c.what;
            EXPECT_FALSE(exists_l(m_tree.path("parent/photos.tar.gz"))) << c.what;
        }
        EXPECT_TRUE(exists_l(m_tree.path("parent/photos/a.jpg")));
    }
}

TEST_F(FakeTar, AllNumberedNamesTakenRunsNothing) {
    const std::string parent = m_tree.path("parent");
    write_file(parent + "/photos.tar.gz", "x");
    for (int n = 2; n <= 999; ++n) write_file(parent + "/photos (" + std::to_string(n) + ").tar.gz", "x");
    EXPECT_EQ(shell_ops::compress_folder(parent + "/photos", [](std::int64_t) {}), "");
    EXPECT_FALSE(exists_l(m_tree.path("args")));
}

TEST(Compress, MissingTarGivesNoArchive) {
    testenv::TempTree tree;
    tree.file("photos/a.jpg", 100);
    const std::string saved = std::getenv("PATH");
    ::setenv("PATH", tree.dir("empty-bin").c_str(), 1);
    const std::string out = shell_ops::compress_folder(tree.path("photos"), [](std::int64_t) {});
    const std::string plain = shell_ops::compress_folder(tree.path("photos"), nullptr);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(plain, "");
    EXPECT_EQ(entries_of(tree.root()), (std::vector<std::string>{"empty-bin", "photos"}));
}

TEST(Compress, WriteProbeLeavesNothingBehind) {
    testenv::TempTree tree;
    tree.file("photos/a.jpg", 100);
    EXPECT_TRUE(shell_ops::can_write_archive_beside(tree.path("photos")));
    EXPECT_EQ(entries_of(tree.root()), std::vector<std::string>{"photos"});
    EXPECT_FALSE(shell_ops::can_write_archive_beside("/"));
    EXPECT_FALSE(shell_ops::can_write_archive_beside(tree.path("missing/photos")));
    EXPECT_EQ(shell_ops::compress_folder("/", nullptr), "");
}

TEST(Compress, ReadOnlyParentRefusesTheArchive) {
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to give the fixture to uid 65534";
    const std::string d = nobody_dir("ropar");
    testenv::TempTree tree(d);
    tree.file("locked/photos/a.jpg", 100);
    tree.file("open/photos/a.jpg", 100);
    chown_tree(d);
    ::chmod((d + "/locked").c_str(), 0555);
    auto r = testenv::run_child_test("Compress.DISABLED_ReadOnlyParentChild", {{"KELVORA_PERM_ROOT", d}});
    expect_child_passed(r);
    ::chmod((d + "/locked").c_str(), 0755);
}

TEST(Compress, DISABLED_ReadOnlyParentChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    ASSERT_TRUE(testenv::drop_to_nobody());
    const std::string d = std::getenv("KELVORA_PERM_ROOT");
    EXPECT_FALSE(shell_ops::can_write_archive_beside(d + "/locked/photos"));
    EXPECT_TRUE(shell_ops::can_write_archive_beside(d + "/open/photos"));
    EXPECT_EQ(entries_of(d + "/open"), std::vector<std::string>{"photos"});
    EXPECT_EQ(shell_ops::compress_folder(d + "/locked/photos", [](std::int64_t) {}), "");
    EXPECT_EQ(entries_of(d + "/locked"), std::vector<std::string>{"photos"});
}

}  // namespace
