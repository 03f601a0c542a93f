// File operations of the cleanup against real parts: the home trash in the sandbox's data folder,
// per-volume trashes on tmpfs mounts in a private mount namespace, the portal's Trash service on a
// private bus, permanent deletion of real trees, and packing with the real tar (and a fake one for
// the progress lines).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "deletion_guard.h"
#include "fake_desktop.h"
#include "mounts.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

using testenv::entries_of;
using testenv::exists_l;
using testenv::expect_child_passed;
using testenv::have_trash_cli;
using testenv::home_trash;
using testenv::mount_namespaces_usable;
using testenv::read_file;
using testenv::snapshot_of;
using testenv::trash_list_lines_with;

// The stream is a temporary, so it is flushed and closed at the end of this statement, before the
// mode is set. The mode is set by a separate call because creation alone would subject it to the
// umask; the fake tar needs its 0755 exactly. The parent folder must exist already, as the stream
// creates no folders.
void write_file(const std::string& path, const std::string& data, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << data;
    ::chmod(path.c_str(), mode);
}

// The path itself is examined, not what a link points to. The structure starts zeroed, so a path
// that cannot be read yields 0, which none of the modes expected in these tests equals.
mode_t mode_of(const std::string& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    // The mask keeps the permission bits together with the set-id and sticky bits and drops the
    // file type, so a folder made with 0700 compares equal to 0700 whatever kind of item it is.
    return st.st_mode & 07777;
}

// Gives local time in whole seconds, laid out like 2026-01-01T00:00:00, which is 19 characters and
// fits the buffer with its closing zero. Callers take one value before and one after an operation
// and compare them as text with the date in the record.
std::string local_now() {
    char buf[32];
    std::time_t t = std::time(nullptr);
    struct tm tmv;
    localtime_r(&t, &tmv);
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tmv);
    return buf;
}

// Checks the record bytes: the three lines and nothing else, with a deletion date taken between
// `before` and `after` (same format, so text order is time order).
void expect_record(const std::string& record_path, const std::string& encoded_path, const std::string& before,
                   const std::string& after) {
    const std::string rec = read_file(record_path);
    const std::string head = "[Trash Info]\nPath=" + encoded_path + "\nDeletionDate=";
    // A record shorter than the expected head fails here, and the return that comes with ASSERT
    // keeps substr below from being called with a start beyond the end. The ASSERT ends only this
    // helper; the test that called it goes on with its next statement.
    ASSERT_EQ(rec.compare(0, head.size(), head), 0) << rec;
    const std::string date = rec.substr(head.size());
    ASSERT_EQ(date.size(), 20u) << rec;   // YYYY-MM-DDTHH:MM:SS and the final line feed
    EXPECT_EQ(date.back(), '\n');
    // Drops the line feed checked just above, leaving the 19 characters that can be compared with
    // local_now(). Both bounds are inclusive, because the operation and the two clock readings
    // commonly fall within the same second.
    const std::string d = date.substr(0, 19);
    EXPECT_GE(d, before);
    EXPECT_LE(d, after);
    // Spot checks of the layout: in 2026-01-01T00:00:00 position 4 is the first dash, position 10
    // the T and position 13 the first colon. Text comparison with the bounds means something only
    // while both sides have this layout.
    EXPECT_EQ(d[4], '-');
    EXPECT_EQ(d[10], 'T');
    EXPECT_EQ(d[13], ':');
    EXPECT_EQ(mode_of(record_path), 0600u);
}

// A folder that uid 65534 owns entirely, for the children that drop to it.
std::string nobody_dir(const std::string& tag) {
    // Giving a folder to another user takes root, so the tests first check is_root() or
    // mount_namespaces_usable() and skip themselves otherwise. The chmod makes the mode 0755
    // whatever mode the folder was created with.
    const std::string d = testenv::make_temp_dir(tag);
    ::chown(d.c_str(), 65534, 65534);
    ::chmod(d.c_str(), 0755);
    return d;
}

// Works on links themselves and never on their targets, and the iterator does not descend into
// linked folders, so nothing outside the tree changes owner. The root gets its own call because
// the iterator does not yield it. Callers remove write permission afterwards, once the whole
// fixture has its new owner.
void chown_tree(const std::string& root) {
    ::lchown(root.c_str(), 65534, 65534);
    for (const auto& e : fs::recursive_directory_iterator(root)) ::lchown(e.path().c_str(), 65534, 65534);
}

// Starts each test without a home trash, so that expected names can be written out literally: the
// first a.txt lands as a.txt and not under a number left over from an earlier test. The items to
// trash live in a temporary tree that belongs to the single test.
class TrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        // The overload with an error code does not throw for file system errors, and a trash that
        // does not exist yet is no error for it. SetUp therefore works for the first test as well
        // as for later ones.
        fs::remove_all(home_trash(), ec);
    }
    testenv::TempTree m_tree;
};

// ---- Home trash ----

TEST_F(TrashTest, FileGoesToTheHomeTrashWithAnExactRecord) {
    const std::string p = m_tree.file("a.txt", 1234, 'a');
    // The two clock readings bracket the call, so the deletion date in the record must lie between
    // them. Moving either reading to the other side of move_to_trash would make the bound wrong
    // whenever a second passes in between.
    const std::string before = local_now();
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    const std::string after = local_now();
    // The comparison covers both the number of items and their exact spelling: the result has to
    // repeat the path as it was given. An ASSERT is used because the checks below mean little if
    // the item was not moved.
    ASSERT_EQ(r.trashed, std::vector<std::string>{p}) << r.error;
    EXPECT_EQ(r.failed_count, 0);
    EXPECT_TRUE(r.error.empty());
    EXPECT_TRUE(r.no_trash_available.empty());
    EXPECT_FALSE(exists_l(p));
    EXPECT_EQ(read_file(home_trash() + "/files/a.txt"), std::string(1234, 'a'));
    // The root of the temporary tree holds only letters, digits, "-", "/" and ".".
    expect_record(home_trash() + "/info/a.txt.trashinfo", p, before, after);
    // The folders did not exist before this call, so these are the modes move_to_trash gives to
    // what it creates. Nobody but the owner may list or enter them.
    EXPECT_EQ(mode_of(home_trash() + "/files"), 0700u);
    EXPECT_EQ(mode_of(home_trash() + "/info"), 0700u);
}

// The number goes before the last dot, counting starts at 2, and a dot at the very start of a name
// does not begin an extension. So archive.tar.gz becomes archive.tar.2.gz, while .bashrc and
// Makefile get the number at their end.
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
    // The trash is not cleared inside this loop, which is what makes the second a.txt, from
    // round1, find its name taken and become a.2.txt. The cases use names that cannot collide with
    // one another; a new case has to keep to that.
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // Same name, different folders, trashed one after another.
            const std::string p = m_tree.file("round" + std::to_string(i) + "/" + c.name, 10, char('0' + i));
            shell_ops::TrashResult r = shell_ops::move_to_trash({p});
            ASSERT_EQ(r.failed_count, 0) << c.name << ": " << r.error;
            const std::string got = home_trash() + "/files/" + c.expected[i];
            // Each item holds ten copies of its own round digit, so the content shows which one
            // sits under which name. For a.txt the file a.2.txt must hold ten times the digit 1;
            // an item that replaced an earlier one would show up here.
            EXPECT_EQ(read_file(got), std::string(10, char('0' + i))) << got;
            EXPECT_TRUE(exists_l(home_trash() + "/info/" + c.expected[i] + ".trashinfo")) << c.expected[i];
        }
    }
}

// Here files/ is empty and only info/ knows the name. A search that looked at files/ alone would
// settle on b.txt and then clash with the foreign record, so a name counts as free only if both
// folders are without it.
TEST_F(TrashTest, ANameIsTakenWhenOnlyItsRecordExists) {
    // SetUp has just removed the trash, so its two folders are made by hand before the foreign
    // record can be written. The single quotes let the shell take a path with blanks as one word.
    ASSERT_EQ(::system(("mkdir -p '" + home_trash() + "/files' '" + home_trash() + "/info'").c_str()), 0);
    write_file(home_trash() + "/info/b.txt.trashinfo", "[Trash Info]\nPath=/elsewhere/b.txt\n");
    const std::string p = m_tree.file("b.txt", 5);
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    EXPECT_FALSE(exists_l(home_trash() + "/files/b.txt"));
    EXPECT_TRUE(exists_l(home_trash() + "/files/b.2.txt"));
    // The line feed at the end of the searched text makes the match exact: the recorded path has
    // to stop after b.txt. The record carries the original name, although its own file name has
    // the number 2.
    EXPECT_NE(read_file(home_trash() + "/info/b.2.txt.trashinfo").find("Path=" + p + "\n"), std::string::npos);
    // The foreign record is left alone.
    EXPECT_EQ(read_file(home_trash() + "/info/b.txt.trashinfo"), "[Trash Info]\nPath=/elsewhere/b.txt\n");
}

// Letters, digits and the characters - . _ ~ stay as they are, and so does the slash between
// folders; other bytes become a percent sign and two upper-case hex digits. The letter Ä is two
// bytes in UTF-8 and therefore gives %C3%84, and the blank in "enc dir" gives %20.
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
        // Only the Path line is encoded. The record file carries the item's raw name, so the path
        // to it is built from c.name while the expected content uses c.encoded.
        expect_record(home_trash() + "/info/" + c.name + ".trashinfo",
                      m_tree.root() + "/enc%20dir/" + c.encoded, before, after);
    }
}

// The folder counts as a single item with a single name in files/, and what it contains moves
// along without records of its own. The link is relative, so it still leads to src/main.c inside
// the moved folder.
TEST_F(TrashTest, FolderWithContentsMovesAsAWhole) {
    m_tree.file("proj/src/main.c", 100);
    m_tree.symlink("src/main.c", "proj/link");
    const std::string p = m_tree.path("proj");
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    EXPECT_FALSE(exists_l(p));
    EXPECT_TRUE(exists_l(home_trash() + "/files/proj/src/main.c"));
    // The link must arrive as a link. A move done by copying and following links would leave a
    // regular file here, which the existence check alone would not notice.
    EXPECT_TRUE(fs::is_symlink(home_trash() + "/files/proj/link"));
}

TEST_F(TrashTest, AMissingDataFolderStillGetsAHomeTrash) {
    // The value is copied into a string before setenv changes the variable, since the pointer from
    // getenv may no longer be valid afterwards. The test relies on the variable being set when it
    // starts.
    const std::string saved = std::getenv("XDG_DATA_HOME");
    // Only the temporary folder exists; the levels not, yet and data below it do not. The trash
    // can appear there only if move_to_trash creates the whole chain of folders.
    const std::string data = testenv::make_temp_dir("fresh") + "/not/yet/data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string p = m_tree.file("fresh.txt", 7);
    shell_ops::TrashResult r = shell_ops::move_to_trash({p});
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    // The variable has its old value again before anything is checked. A failed ASSERT returns
    // from the test at once, and with the opposite order it would leave the changed data folder in
    // the environment of the tests that run after this one in the same process.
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

// The good item stands second, between refused ones, so the batch must go on after a failure. The
// count grows with each failed item, while message and path stay those of the first one in the
// order given.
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

    // With the vanished file in front of the protected path, the kept message changes to the
    // system's text for ENOENT. Together with the call above this shows that position decides, not
    // how serious a failure is.
    shell_ops::TrashResult v = shell_ops::move_to_trash({vanished, "/etc"});
    EXPECT_EQ(v.failed_count, 2);
    EXPECT_EQ(v.error, std::strerror(ENOENT));
    EXPECT_EQ(v.error_path, vanished);
    EXPECT_TRUE(v.no_trash_available.empty());
}

// ---- Per-volume trashes on tmpfs mounts (private mount namespace, root only) ----

TEST(TrashVolumes, PerVolumeTrashesOnOtherDevices) {
    // Needs root and a private mount namespace, so the test skips itself elsewhere. The mounts
    // made by the setup commands stay in that namespace and do not appear in the mount table of
    // the process running the other tests.
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount tmpfs in a private mount namespace";
    // Reachable for uid 65534, which plants folders on some of the volumes.
    testenv::TempTree tree(nobody_dir("vols"));
    // The mount points have to exist before the setup commands can mount on them. The four names
    // in this line get a plain tmpfs, the four in the next one a tmpfs of mode 1777, on which the
    // second user is allowed to create folders.
    for (const char* v : {"plain", "shared", "linked", "ro"}) tree.dir(v);
    for (const char* v : {"foreign", "wideopen", "linkown", "badshared"}) tree.dir(v);
    // Lies on none of the mounted volumes. The link planted on linkown leads here, so anything
    // that followed the link would leave its traces in this folder, and the child checks that it
    // stays empty.
    tree.dir("elsewhere");
    // Shared volumes like /tmp (mode 1777), where a second user (uid 65534) pre-creates the
    // folders this user's trash would have: such folders must never receive anything.
    const std::string as_nobody = "setpriv --reuid 65534 --regid 65534 --clear-groups ";
    // All the volumes are made before the child starts, so every case sees the same table.
    const std::string setup =
        "r=\"$KELVORA_VOL_ROOT\"; u=$(id -u); "
        "for v in plain shared linked ro; do mount -t tmpfs kv-$v \"$r/$v\"; done; "
        "for v in foreign wideopen linkown badshared; do mount -t tmpfs -o mode=1777 kv-$v \"$r/$v\"; done; "
        "echo one > \"$r/plain/one.txt\"; "
        "mkdir \"$r/shared/.Trash\"; chmod 1777 \"$r/shared/.Trash\"; echo two > \"$r/shared/two.txt\"; "
        "mkdir \"$r/linked/real\"; chmod 1777 \"$r/linked/real\"; ln -s real \"$r/linked/.Trash\"; "
        "echo three > \"$r/linked/three.txt\"; "
        "echo four > \"$r/ro/four.txt\"; mount -o remount,ro \"$r/ro\"; "
        "mkdir -m 1777 \"$r/foreign/.Trash\"; " + as_nobody + "mkdir -m 0700 \"$r/foreign/.Trash/$u\"; " +
        as_nobody + "mkdir -m 0700 \"$r/foreign/.Trash-$u\"; echo five > \"$r/foreign/five.txt\"; "
        "mkdir -m 0777 \"$r/wideopen/.Trash-$u\"; echo six > \"$r/wideopen/six.txt\"; "
        "ln -s \"$r/elsewhere\" \"$r/linkown/.Trash-$u\"; echo seven > \"$r/linkown/seven.txt\"; "
        "mkdir -m 1777 \"$r/badshared/.Trash\"; " + as_nobody + "mkdir -m 0700 \"$r/badshared/.Trash/$u\"; "
        "echo eight > \"$r/badshared/eight.txt\"";
    // The setup text finds the tree through KELVORA_VOL_ROOT, and the child test reads the same
    // variable. The test is named in full because its DISABLED_ prefix keeps it out of an ordinary
    // run.
    auto r = testenv::run_child_test_in_namespace("TrashVolumes.DISABLED_PerVolumeChild",
                                                  setup, {{"KELVORA_VOL_ROOT", tree.root()}});
    expect_child_passed(r);
}

// GoogleTest leaves out tests with this prefix unless told to run them, and the guard on the next
// line covers a run that asks for all disabled tests: without the mounts made by the parent test
// the expectations would not hold.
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
        {"foreign/five.txt", nullptr},       // both folders belong to someone else
        {"wideopen/six.txt", nullptr},       // writable by everyone
        {"linkown/seven.txt", nullptr},      // a link, wherever it leads
        {"badshared/eight.txt", "badshared/.Trash-"},   // the shared one is someone else's: the next choice
    };
    for (const Case& c : cases) {
        const std::string p = root + "/" + c.item;
        const std::string before = local_now();
        shell_ops::TrashResult r = shell_ops::move_to_trash({p});
        const std::string after = local_now();
        const std::string name = p.substr(p.rfind('/') + 1);
        // A null trash means the volume offers no folder that may be used. The item must then stay
        // where it is and be listed in no_trash_available, instead of being carried to the home
        // trash on another device.
        if (!c.trash) {
            EXPECT_EQ(r.failed_count, 1) << c.item;
            EXPECT_EQ(r.error, "No trash folder is available for this location");
            EXPECT_EQ(r.no_trash_available, std::vector<std::string>{p});
            EXPECT_TRUE(exists_l(p));
            continue;
        }
        ASSERT_EQ(r.failed_count, 0) << c.item << ": " << r.error;
        // The prefixes in the table end in a dash or a slash, so adding the user id gives the
        // per-user folder in both layouts. For user id 0 they become plain/.Trash-0 and
        // shared/.Trash/0.
        const std::string t = root + "/" + c.trash + uid;
        EXPECT_TRUE(exists_l(t + "/files/" + name)) << t;
        EXPECT_FALSE(exists_l(p));
        expect_record(t + "/info/" + name + ".trashinfo", p, before, after);   // absolute path also here
        // The per-user folder is closed to others also on a volume that everyone may write to. It
        // did not exist before on these volumes, apart from the planted ones that are refused.
        EXPECT_EQ(mode_of(t), 0700u) << t;
        EXPECT_FALSE(exists_l(home_trash() + "/files/" + name));
    }
    // The linked folder was not touched, nor were the folders planted by someone else.
    EXPECT_FALSE(exists_l(root + "/linked/real/" + uid));
    // With user id 0 these are foreign/.Trash-0, foreign/.Trash/0 and badshared/.Trash/0, each
    // made by uid 65534 during setup. The comparison with an empty list shows that no files/ or
    // info/ folder was created in them.
    for (const char* planted : {"foreign/.Trash-", "foreign/.Trash/", "badshared/.Trash/"})
        EXPECT_EQ(entries_of(root + "/" + planted + uid), std::vector<std::string>{}) << planted;
    EXPECT_EQ(entries_of(root + "/elsewhere"), std::vector<std::string>{});
    // The folder open to everyone keeps its mode and stays without a files/ folder. Tightening the
    // mode and then using the folder would also pass for a working trash, so both are checked.
    EXPECT_EQ(mode_of(root + "/wideopen/.Trash-" + uid), 0777u);
    EXPECT_FALSE(exists_l(root + "/wideopen/.Trash-" + uid + "/files"));
}

// ---- Permissions (a child dropped to uid 65534) ----

TEST(TrashPermissions, UnwritableInfoFolderKeepsTheItem) {
    // Root is not held back by permission bits, so the refusal can be seen only by a process that
    // gave up root. The parent builds the fixture and hands it over; the child drops to uid 65534
    // and does the trashing.
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to give the fixture to uid 65534";
    const std::string d = nobody_dir("perm");
    testenv::TempTree tree(d);
    tree.file("item.txt", 10);
    tree.dir("data/Trash/files", 0700);
    tree.dir("data/Trash/info", 0700);
    // Ownership is passed on while the folders still have mode 0700, and info/ becomes 0500 after
    // that. Its owner can then list and enter it but cannot create a record in it.
    chown_tree(d);
    ::chmod((d + "/data/Trash/info").c_str(), 0500);
    // The data folder is redirected through the child's environment only, so the child finds the
    // prepared trash as its home trash and the variable of this process stays as it was.
    auto r = testenv::run_child_test("TrashPermissions.DISABLED_UnwritableInfoFolderChild",
                                     {{"KELVORA_PERM_ROOT", d}, {"XDG_DATA_HOME", d + "/data"}});
    expect_child_passed(r);
    ::chmod((d + "/data/Trash/info").c_str(), 0700);
}

TEST(TrashPermissions, DISABLED_UnwritableInfoFolderChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    // This has to come before the first operation. It is an ASSERT because a child still running
    // as root could write into the 0500 folder, and the expectations below would then fail for a
    // reason that has nothing to do with the trash code.
    ASSERT_TRUE(testenv::drop_to_nobody());
    const std::string d = std::getenv("KELVORA_PERM_ROOT");
    shell_ops::TrashResult r = shell_ops::move_to_trash({d + "/item.txt"});
    // The record comes before the move, so a record that cannot be written stops the operation
    // while the item is still in its folder. Nothing may appear in files/, where it would lie
    // without any note of its origin.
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
    // mkdtemp replaces the six X in place, so it needs a writable buffer and not a constant
    // string. The finished name is then handed to the child as the root of its tree.
    std::snprintf(tmpl, sizeof tmpl, "%s/portal-XXXXXX", home.c_str());
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    // The snap variables exist only in the child, which keeps every other test in this process
    // outside the snap behaviour. The data folder is set to a place that must be ignored, and the
    // child looks for the local trash below HOME instead.
    auto r = testenv::run_child_test("TrashPortal.DISABLED_PortalChild",
                                     {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"},
                                      {"KELVORA_PORTAL_ROOT", tmpl},
                                      {"XDG_DATA_HOME", std::string(tmpl) + "/xdg-data-ignored"}});
    expect_child_passed(r);
}

TEST(TrashPortal, DISABLED_PortalChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    // The bus has to run before the fake desktop can offer its service on it. Being declared
    // first, it is also destroyed last, so the desktop goes away while its bus still exists.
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
    // The number is the portal's reply, with 1 for success and 0 for a refusal. The last argument
    // says whether the item is really moved. The combinations set further down use this to
    // separate what the portal claims from what it does.
    desktop.set_trash(portal_trash, 1, true);

    // Folder, file and link go in together, and all three must come back as trashed, in the order
    // given. Which way each one took is checked separately through the portal's list of calls and
    // the local trash.
    shell_ops::TrashResult r = shell_ops::move_to_trash({folder, file, link});
    EXPECT_EQ(r.trashed, (std::vector<std::string>{folder, file, link})) << r.error;
    auto calls = desktop.trash_calls();
    ASSERT_EQ(calls.size(), 2u);   // the link never reaches the portal
    // The portal gets an open descriptor with the request. The fake resolves it back to a path, so
    // comparing that path with the item shows that the descriptor stands for the item itself, and
    // for a folder that it was opened as a directory.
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
    // The list of calls keeps growing: two from the first batch and one for the declined file make
    // 3. So the portal was asked first, and the local trash took over after its refusal.
    EXPECT_EQ(desktop.trash_calls().size(), 3u);

    // A portal that says it moved the item while it is still there.
    desktop.set_trash(portal_trash, 1, false);
    const std::string stays = tree.file("stays.txt", 3);
    r = shell_ops::move_to_trash({stays});
    // A success reply is not enough: the item is still in its place, so it counts as failed. It is
    // left out of no_trash_available, because this is a failed move and no sign that the location
    // lacks a trash.
    EXPECT_EQ(r.failed_count, 1);
    EXPECT_EQ(r.error, "The item could not be moved");
    EXPECT_TRUE(r.no_trash_available.empty());
    EXPECT_TRUE(exists_l(stays));
}

// ---- Permanent deletion ----

TEST(DeletePermanently, ALinkToAFolderIsRemovedNotFollowed) {
    // The victim holds a link to a folder with content, a link to nothing and a named pipe beside
    // ordinary files. Opening the pipe for reading would wait for a writer, so a deletion that
    // opens everything it meets would hang here.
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
    // These files are reachable through the link inside the victim. They survive only if the link
    // is removed as an entry of its folder and the walk does not enter the folder it names.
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
        {tree.path("gone/x.txt"), true, ""},     // its folder is gone: so is the item
        {tree.path("vanished.txt"), true, ""},   // already gone counts as removed
        {link, true, ""},
        {file, true, ""},
    };
    for (const Case& c : cases) {
        // Has to be read before the call, since the item is gone afterwards either way. An absent
        // item is counted twice: vanished.txt gives one entry in trashed and one in already_gone,
        // while plain.txt gives one in trashed and none in already_gone.
        const bool was_there = exists_l(c.path);
        shell_ops::TrashResult r = shell_ops::delete_permanently({c.path});
        EXPECT_EQ(r.trashed.size(), c.removed ? 1u : 0u) << c.path;
        EXPECT_EQ(r.already_gone.size(), was_there ? 0u : 1u) << c.path;
        EXPECT_EQ(r.failed_count, c.removed ? 0 : 1) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.error_path, c.removed ? "" : c.path) << c.path;
        EXPECT_FALSE(exists_l(c.path));
    }
    // In a batch the message and its item stay paired: the first failure after a success; items
    // whose folder went are reported as gone, not as failures.
    const std::string kept = tree.file("kept.txt", 10);
    tree.file("locked/inner/f.txt", 1);
    ::chmod(tree.path("locked/inner").c_str(), 0);
    // Root can enter a folder of mode 0, so for root the file in locked/inner is simply deleted.
    // The failure is therefore expected only from an ordinary user, whereas the list of items
    // already gone must be the same for both.
    const bool can_enter_anyway = testenv::is_root();
    shell_ops::TrashResult r = shell_ops::delete_permanently(
        {kept, tree.path("gone/a.txt"), tree.path("locked/inner/f.txt"), tree.path("gone/b.txt")});
    ::chmod(tree.path("locked/inner").c_str(), 0755);
    // The two items below the folder gone/ stand before and after the locked one, and both are
    // reported in their order. The failure between them does not end the batch.
    EXPECT_EQ(r.already_gone, (std::vector<std::string>{tree.path("gone/a.txt"), tree.path("gone/b.txt")}));
    if (!can_enter_anyway) {
        EXPECT_EQ(r.failed_count, 1);
        EXPECT_EQ(r.error, "Permission denied");
        EXPECT_EQ(r.error_path, tree.path("locked/inner/f.txt"));
        EXPECT_EQ(r.failures.size(), 1u);
    }
}

TEST(DeletePermanently, AnUndeletableFileKeepsItsFolder) {
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to give the fixture to uid 65534";
    const std::string d = nobody_dir("undel");
    testenv::TempTree tree(d);
    tree.file("box/a.txt", 10);
    tree.file("box/b.txt", 10);
    tree.file("box/sub/c.txt", 10);
    tree.file("box/ro/stuck.txt", 10);
    // First the owner, then the mode: box/ro becomes 0555 once it belongs to uid 65534. Removing a
    // file needs write permission on its folder, so stuck.txt cannot go although the same user
    // owns it.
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
    // An item counts as removed only when all of it went. Here a.txt, b.txt and sub are gone, yet
    // the box itself appears under partly_removed and as one failure.
    EXPECT_TRUE(r.trashed.empty());
    EXPECT_EQ(r.failed_count, 1);
    // Most of it went: the report says so, and what is left (the read-only folder and its file).
    EXPECT_EQ(r.partly_removed, std::vector<std::string>{d + "/box"});
    // The two are box/ro and box/ro/stuck.txt; the box itself, which also remains, is not part of
    // the number. A result of 0 from rfind with start 0 means the text begins so. The size in
    // parentheses is left open and the end of the message is checked separately.
    EXPECT_EQ(r.error.rfind("Partly removed: 2 items (", 0), 0u) << r.error;
    EXPECT_TRUE(r.error.ends_with(") are left: Permission denied")) << r.error;
    EXPECT_TRUE(exists_l(d + "/box/ro/stuck.txt"));
    for (const char* gone : {"/box/a.txt", "/box/b.txt", "/box/sub"}) EXPECT_FALSE(exists_l(d + gone)) << gone;
}

TEST(DeletePermanently, ProtectedAndReadOnlyInOneCall) {
    // The refusals depend on running inside a snap, which the code learns from the environment. A
    // child process carries the variables, so they are not present for the other tests.
    auto r = testenv::run_child_test("DeletePermanently.DISABLED_SnapChild",
                                     {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"}});
    expect_child_passed(r);
}

TEST(DeletePermanently, DISABLED_SnapChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    // Inside a snap without the host window, /data is outside what the snap may change, while
    // the home folder's .ssh is a protected place the snap could write.
    const std::string ssh = std::string(std::getenv("HOME")) + "/.ssh";
    // Each path is refused for its own reason, and the .ssh folder comes first, so its message is
    // kept. The second call below turns the order round and must report the read-only location
    // instead, with both items counted again.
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
    // Folders and other entries that are not regular files get -1, so an empty folder shows up as
    // well. Two listings compare equal when names and sizes agree; a change of content at the same
    // length goes unnoticed. Linked folders appear as entries but are not entered.
    std::map<std::string, std::int64_t> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        out[e.path().string()] = e.is_regular_file() ? (std::int64_t)e.file_size() : -1;
    return out;
}

TEST(Compress, RealTarPacksBesideTheFolderWithNumberedNames) {
    testenv::TempTree tree;
    tree.file("photos/a.jpg", 5000);
    tree.file("photos/trip/b.jpg", 3000);
    tree.dir("photos/empty");
    const std::string folder = tree.path("photos");
    // Taken before the first archive is made and compared again after each stage. Packing may only
    // read the folder, and an archive written inside it by mistake would add an entry.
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
    // The member names start with the folder's own name and not with its full path, so unpacking
    // yields one folder called photos. The empty folder has to be there too and is listed with a
    // closing slash.
    for (const char* member : {"photos/a.jpg", "photos/trip/b.jpg", "photos/empty/"})
        EXPECT_NE(t.output.find(member), std::string::npos) << t.output;

    // The first archive still exists, so the second gets " (2)" before .tar.gz and the third "
    // (3)". Earlier archives are never replaced, and calling without a callback follows the same
    // naming.
    const std::string second = shell_ops::compress_folder(folder, [&](std::int64_t b) { progress.push_back(b); });
    EXPECT_EQ(second, tree.path("photos (2).tar.gz"));
    EXPECT_EQ(shell_ops::compress_folder(folder, nullptr), tree.path("photos (3).tar.gz"));
    EXPECT_EQ(listing(folder), before);
    // A value is a count of tar records multiplied by the record size, so each one divides evenly.
    // Roughly 8000 bytes of content stay far below the first checkpoint, so the list may well be
    // empty; the next test makes sure of real values.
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
    // Must hold before front() is used, because that call needs a list that is not empty. The
    // first report comes at record 100, which is 100 times 10240 or 1,024,000 bytes; the file of
    // 3,000,000 bytes also passes 2,048,000, so there is a later value to compare with.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 100 * shell_ops::TAR_BYTES_PER_BLOCK);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
}

// A folder called -rf would be read as options if its name reached tar unprotected. The command
// line ends its options with "--" before the name, so tar takes it as something to pack, and the
// folder must still be there afterwards.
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
        // Kept for two purposes: the new PATH puts the fake's folder in front of it, so that sh
        // and the other tools are still found, and TearDown puts it back even when a test stopped
        // at a failed ASSERT.
        m_saved_path = std::getenv("PATH");
        m_bin = m_tree.dir("bin");
        // The script needs mode 0755 to be found as a command. It writes its arguments and working
        // folder to files for the test to read, looks for the word after -czf to learn where the
        // archive goes, and sends the chosen bytes there; a dash means standard output.
        write_file(m_bin + "/tar",
                   "#!/bin/sh\n"
                   "printf '%s\\n' \"$@\" > \"$FAKE_TAR_ARGS\"\n"
                   "pwd > \"$FAKE_TAR_ARGS.cwd\"\n"
                   "out=\n"
                   "while [ $# -gt 0 ]; do [ \"$1\" = -czf ] && out=\"$2\"; shift; done\n"
                   "printf \"$FAKE_TAR_STDERR\" >&2\n"
                   "if [ \"$out\" = - ]; then printf '%s' \"$FAKE_TAR_DATA\"; else printf '%s' \"$FAKE_TAR_DATA\" > \"$out\"; fi\n"
                   "exit \"$FAKE_TAR_EXIT\"\n",
                   0755);
        ::setenv("PATH", (m_bin + ":" + m_saved_path).c_str(), 1);
        ::setenv("FAKE_TAR_ARGS", m_tree.path("args").c_str(), 1);
        // Gives every test a tar that succeeds with a small archive, so that a test only has to
        // configure what it wants to differ. The script reads the three variables at each start.
        configure("", "archive-bytes", 0);
        m_tree.file("parent/photos/a.jpg", 100);
    }
    void TearDown() override { ::setenv("PATH", m_saved_path.c_str(), 1); }
    // The error text is used by the script as a printf format: the two characters \n in it become
    // a line feed, and a percent sign would be taken as a conversion. The archive bytes are
    // printed through %s and arrive unchanged.
    void configure(const std::string& stderr_text, const std::string& data, int exit_code) {
        ::setenv("FAKE_TAR_STDERR", stderr_text.c_str(), 1);
        ::setenv("FAKE_TAR_DATA", data.c_str(), 1);
        ::setenv("FAKE_TAR_EXIT", std::to_string(exit_code).c_str(), 1);
    }
    // Each argument is on a line of its own, so one that contains blanks stays in one piece. The
    // script writes the file anew at every start, so the result describes the latest run.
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
    // tar names no file it could resolve again: it writes the archive Kelvora created to its
    // standard output and runs in the checked parent folder.
    const std::vector<std::string> expected = {"--checkpoint=100", "--checkpoint-action=echo=KLVRA-CP  %u", "-czf",
                                               "-", "--", "photos"};
    EXPECT_EQ(args(), expected);
    // The script's pwd shows the parent folder, which is why the bare name photos is enough as the
    // last argument. The line feed is the one pwd prints.
    EXPECT_EQ(read_file(m_tree.path("args.cwd")), m_tree.path("parent") + "\n");
    EXPECT_EQ(read_file(m_tree.path("parent/photos.tar.gz")), "archive-bytes");

    // Without a callback the checkpoint options are left out.
    EXPECT_EQ(shell_ops::compress_folder(folder, nullptr), m_tree.path("parent/photos (2).tar.gz"));
    const std::vector<std::string> plain = {"-czf", "-", "--", "photos"};
    EXPECT_EQ(args(), plain);
}

TEST_F(FakeTar, FailedOrEmptyArchivesAreRemoved) {
    struct Case {
        const char* what;
        const char* data;
        int exit_code;
        bool success;
    };
    // The exit status alone does not decide. Status 0 with no bytes is a failure, status 2 is one
    // even though something was written, and status 1, which tar uses for files that changed while
    // being read, still gives a valid archive.
    const Case cases[] = {
        {"empty archive", "", 0, false},
        {"fatal error after writing", "partial", 2, false},
        {"files changed while read", "complete", 1, true},
    };
    for (const Case& c : cases) {
        configure("", c.data, c.exit_code);
        std::error_code ec;
        // Clears the archive a successful case leaves behind, so that each round starts with the
        // plain name free. Without it a case placed after a success would get photos (2).tar.gz.
        // The error code keeps an absent file from throwing.
        fs::remove(m_tree.path("parent/photos.tar.gz"), ec);
        const std::string out = shell_ops::compress_folder(m_tree.path("parent/photos"), [](std::int64_t) {});
        if (c.success) {
            EXPECT_EQ(out, m_tree.path("parent/photos.tar.gz")) << c.what;
        } else {
            EXPECT_EQ(out, "") << c.what;
            EXPECT_FALSE(exists_l(m_tree.path("parent/photos.tar.gz"))) << c.what;
        }
        // The source has to survive success and failure alike: cleaning up after a failed run
        // concerns the archive and not the folder being packed.
        EXPECT_TRUE(exists_l(m_tree.path("parent/photos/a.jpg")));
    }
}

TEST_F(FakeTar, AllNumberedNamesTakenRunsNothing) {
    const std::string parent = m_tree.path("parent");
    write_file(parent + "/photos.tar.gz", "x");
    // Together with photos.tar.gz from the line above this occupies 999 names, from the plain one
    // up to number 999. The search for a free name has to end there instead of counting on.
    for (int n = 2; n <= 999; ++n) write_file(parent + "/photos (" + std::to_string(n) + ").tar.gz", "x");
    EXPECT_EQ(shell_ops::compress_folder(parent + "/photos", [](std::int64_t) {}), "");
    // The script writes this file as its first act, so its absence proves that tar was never
    // started. The missing name is noticed before any process runs.
    EXPECT_FALSE(exists_l(m_tree.path("args")));
}

// PATH is reduced to one empty folder, so no tar can be found. Both forms of the call are tried,
// with and without a callback, since they start tar with different arguments.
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
    // The archive file is created by the calling side and not by tar, so it must be removed again
    // when tar cannot start. The folder listing would show any leftover under whatever name.
    EXPECT_EQ(entries_of(tree.root()), (std::vector<std::string>{"empty-bin", "photos"}));
}

TEST(Compress, WriteProbeLeavesNothingBehind) {
    testenv::TempTree tree;
    tree.file("photos/a.jpg", 100);
    EXPECT_TRUE(shell_ops::can_write_archive_beside(tree.path("photos")));
    // The question is answered by trying, so a trial file may exist for a moment. The listing has
    // to contain just the photos folder afterwards.
    EXPECT_EQ(entries_of(tree.root()), std::vector<std::string>{"photos"});
    // The root has no folder beside it in which an archive could lie, and in the next line the
    // parent folder does not exist. Both give false, and compress_folder answers the root in the
    // same way with an empty name.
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
    // The whole tree gets its new owner first, then the locked folder loses its write permission.
    // The folder open/ stays writable and serves as the counterexample, so that a probe that
    // refuses everything would be noticed.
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
    // The probe is advice for the caller and no condition for packing: compress_folder is called
    // here all the same and must fail by itself, without leaving a file in the locked folder.
    EXPECT_EQ(shell_ops::compress_folder(d + "/locked/photos", [](std::int64_t) {}), "");
    EXPECT_EQ(entries_of(d + "/locked"), std::vector<std::string>{"photos"});
}

// ---- What the trash operations return, and the trash's own contents ----

// The records of a trash folder: item name in files/ -> decoded Path of its record.
std::map<std::string, std::string> records_of(const std::string& trash) {
    std::map<std::string, std::string> out;
    // A trash that was never created has no records. Returning early also keeps directory_iterator
    // from throwing on the absent folder, so callers may ask before the first item has been
    // trashed.
    if (!exists_l(trash + "/info")) return out;
    for (const auto& e : fs::directory_iterator(trash + "/info")) {
        const std::string n = e.path().filename().string();
        // The ending .trashinfo is 10 characters long. A name of 10 characters or fewer has no
        // item name in front of it and is passed over, as are files with another ending.
        if (n.size() <= 10 || n.substr(n.size() - 10) != ".trashinfo") continue;
        const std::string text = read_file(e.path().string());
        const std::size_t at = text.find("\nPath=");
        if (at == std::string::npos) continue;
        // The searched text with its leading line feed has 6 characters, so the value begins at at
        // + 6. For "[Trash Info]\nPath=/a\n" the match is at 12, the value starts at 18, the next
        // line feed is at 20, and 20 - 12 - 6 leaves the 2 characters of /a.
        const std::string enc = text.substr(at + 6, text.find('\n', at + 6) - at - 6);
        std::string dec;
        for (std::size_t i = 0; i < enc.size(); ++i) {
            // Two more characters must follow the percent sign, so with %20 at the start the test
            // is 2 < 3 and holds. The pair is read as one hex number and becomes one byte; %C3%84
            // gives two bytes that together form one letter.
            if (enc[i] == '%' && i + 2 < enc.size()) {
                dec.push_back(static_cast<char>(std::stoi(enc.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                dec.push_back(enc[i]);
            }
        }
        // The key is the name in files/, obtained by cutting the ending off. It can differ from
        // the last part of the decoded path, for example report.2.pdf for an item once called
        // report.pdf.
        out[n.substr(0, n.size() - 10)] = dec;
    }
    return out;
}

// Both items have the same name and go in with one call, so the second must see the name the first
// has just taken. The records tell which name each one received, which is what restoring depends
// on.
TEST_F(TrashTest, RecordsNameTheTrashAndTheExactNameGiven) {
    const std::string first = m_tree.file("one/report.pdf", 10, '1');
    const std::string second = m_tree.file("two/report.pdf", 10, '2');
    shell_ops::TrashResult r = shell_ops::move_to_trash({first, second});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0].original, first);
    EXPECT_EQ(r.records[0].trash_dir, home_trash());
    EXPECT_EQ(r.records[0].name, "report.pdf");
    EXPECT_EQ(r.records[1].original, second);
    EXPECT_EQ(r.records[1].name, "report.2.pdf");
    EXPECT_EQ(read_file(home_trash() + "/files/report.2.pdf"), std::string(10, '2'));
    // The records field describes what can be brought back. A permanent deletion therefore returns
    // none, here for a path whose file has already moved to the trash.
    EXPECT_TRUE(shell_ops::delete_permanently({first}).records.empty());
}

TEST_F(TrashTest, ItemsInsideATrashAreOfferedForPermanentDeletionOnly) {
    const std::string p = m_tree.file("a.txt", 10);
    ASSERT_EQ(shell_ops::move_to_trash({p}).failed_count, 0);
    m_tree.file("folder/in.txt", 10);
    ASSERT_EQ(shell_ops::move_to_trash({m_tree.path("folder")}).failed_count, 0);
    const std::string t = home_trash();
    const std::string data = std::getenv("XDG_DATA_HOME");
    // Taken after the two items arrived, as the state the refused call below must leave untouched.
    // Comparing all records also reveals an item that was moved from files/ to a second name.
    const auto records_before = records_of(t);

    // Covers an item, its record, a file deep inside a trashed folder, the trash folder itself and
    // its files/ folder. All five are refused and returned in the same order in
    // no_trash_available, so the caller can offer permanent deletion for them.
    const std::vector<std::string> inside = {t + "/files/a.txt", t + "/info/a.txt.trashinfo", t + "/files/folder/in.txt",
                                             t, t + "/files"};
    shell_ops::TrashResult r = shell_ops::move_to_trash(inside);
    EXPECT_TRUE(r.trashed.empty());
    EXPECT_EQ(r.failed_count, 5);
    EXPECT_EQ(r.error, "Items inside a trash cannot be moved to a trash");
    EXPECT_EQ(r.no_trash_available, inside);
    EXPECT_EQ(records_of(t), records_before);
    EXPECT_EQ(entries_of(t + "/files"), (std::vector<std::string>{"a.txt", "folder"}));

    struct Case {
        std::string path;
        bool inside;
    };
    // Whole path components are compared: the data folder's Trash counts, while Trash2 and Tras
    // merely share letters with it. At the top of a volume .Trash and .Trash-0 count, but
    // .Trashcan and .Trash- without a number do not. A closing slash changes nothing.
    const Case cases[] = {
        {t, true},         {t + "/", true},           {t + "/files/a.txt", true}, {t + "/info", true},
        {data, false},     {data + "/Trash2", false}, {data + "/Tras", false},    {m_tree.path("a.txt"), false},
        {"/.Trash-0", true}, {"/.Trash/1000/files/x", true}, {"/.Trash", true},   {"/.Trashcan", false},
        {"/.Trash-", false},
    };
    for (const Case& c : cases) EXPECT_EQ(shell_ops::lies_in_trash(c.path), c.inside) << c.path;

    // Deleted for good, an item of files/ takes its record with it.
    shell_ops::TrashResult d = shell_ops::delete_permanently({t + "/files/a.txt", t + "/files/folder"});
    EXPECT_EQ(d.failed_count, 0) << d.error;
    EXPECT_TRUE(records_of(t).empty());
    EXPECT_EQ(entries_of(t + "/files"), std::vector<std::string>{});
}

// An orphan is a record without an item in files/. The call that trashes next.txt is the one that
// tidies, so the orphans and their ages have to be in place before it.
TEST_F(TrashTest, AnOrphanRecordIsTidiedByTheNextTrashOperation) {
    ASSERT_EQ(shell_ops::move_to_trash({m_tree.file("kept.txt", 3)}).failed_count, 0);
    const std::string t = home_trash();
    write_file(t + "/info/old-orphan.txt.trashinfo", "[Trash Info]\nPath=/x/old-orphan.txt\n", 0600);
    write_file(t + "/info/young-orphan.txt.trashinfo", "[Trash Info]\nPath=/x/young-orphan.txt\n", 0600);
    // Both times, for access and for modification, are set one hour back, or 3600 seconds. One
    // orphan and the record of kept.txt get this age, the other orphan stays new; so age alone and
    // a missing item alone are each shown not to be enough for removal.
    struct timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (t + "/info/old-orphan.txt.trashinfo").c_str(), old, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, (t + "/info/kept.txt.trashinfo").c_str(), old, 0), 0);
    ASSERT_EQ(shell_ops::move_to_trash({m_tree.file("next.txt", 3)}).failed_count, 0);
    // A young one may belong to a program about to move its item; one with its item stays.
    EXPECT_EQ(entries_of(t + "/info"),
              (std::vector<std::string>{"kept.txt.trashinfo", "next.txt.trashinfo", "young-orphan.txt.trashinfo"}));
}

// ---- A folder on the way swapped for a link after the item was chosen ----

TEST(LinkSwaps, AParentSwappedForALinkRedirectsNothing) {
    testenv::TempTree tree;
    // The decoy repeats names, sizes and contents of the real tree. An operation that followed the
    // swapped link would find everything it expects and succeed, so nothing but the check of the
    // path can stop it.
    for (const char* base : {"a/b", "decoy"}) {
        tree.file(std::string(base) + "/victim/f1.txt", 100, 'v');
        tree.file(std::string(base) + "/victim/sub/f2.txt", 100, 'v');
        tree.file(std::string(base) + "/victim-file.txt", 100, 'v');
    }
    const std::string folder = tree.path("a/b/victim"), file = tree.path("a/b/victim-file.txt");
    // Chosen above; now the parent is moved away and a link to the decoy put in its place.
    ASSERT_EQ(::rename(tree.path("a/b").c_str(), tree.path("a/b-moved").c_str()), 0);
    // From here a/b/victim leads into the decoy, while the folder that was chosen is at
    // a/b-moved/victim. The path texts taken above are unchanged, as they would be in a list the
    // user picked from earlier.
    tree.symlink(tree.path("decoy"), "a/b");
    const auto before = listing(tree.root());
    std::error_code ec;
    // Outside the TrashTest fixture nobody clears the home trash, so it is done here. Otherwise
    // the last check of the test, that no files/ folder exists, could fail because of an earlier
    // test.
    fs::remove_all(home_trash(), ec);

    shell_ops::TrashResult d = shell_ops::delete_permanently({folder, file});
    EXPECT_EQ(d.failed_count, 2);
    EXPECT_EQ(d.error, "A folder on the way to this item is a symbolic link");
    shell_ops::TrashResult t = shell_ops::move_to_trash({folder, file});
    EXPECT_EQ(t.failed_count, 2);
    EXPECT_EQ(t.error, "A folder on the way to this item is a symbolic link");
    EXPECT_TRUE(t.no_trash_available.empty()) << "nothing to offer: the item is not where it was chosen";
    EXPECT_EQ(shell_ops::compress_folder(folder, [](std::int64_t) {}), "");
    // Covers the moved folder and the decoy at once, so it shows that neither the chosen items nor
    // their doubles were touched and that no archive was added beside either of them.
    EXPECT_EQ(listing(tree.root()), before);
    EXPECT_FALSE(exists_l(home_trash() + "/files"));
}

TEST(LinkSwaps, ASwapIntoAProtectedPlaceIsCaught) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to make a protected place on a tmpfs in a private mount namespace";
    testenv::TempTree tree;
    // The folder is real and the link in it is what leads astray. The link's target is created
    // inside the namespace by the setup commands, so it may dangle in the parent process.
    tree.dir("a");
    // /usr/local/games is a protected place; in the namespace it holds a tmpfs with test files.
    tree.symlink("/usr/local/games/kv", "a/b");
    const std::string setup =
        "mount -t tmpfs kv-prot /usr/local/games; mkdir -p /usr/local/games/kv/victim; "
        "echo x > /usr/local/games/kv/victim/f.txt; echo y > /usr/local/games/kv/plain.txt; "
        "ln -s /nowhere /usr/local/games/kv/link-item";
    // The tmpfs over the protected place is mounted by the setup commands in a namespace of its
    // own, so the test files never reach the real folder below the mount point.
    auto r = testenv::run_child_test_in_namespace("LinkSwaps.DISABLED_ProtectedChild",
                                                  setup, {{"KELVORA_SWAP_ROOT", tree.root()}});
    expect_child_passed(r);
}

TEST(LinkSwaps, DISABLED_ProtectedChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string b = std::string(std::getenv("KELVORA_SWAP_ROOT")) + "/a/b";
    // A folder, a regular file and a link whose own target /nowhere does not exist. Each path goes
    // through the link b, so its text names a harmless place while the item lies in the protected
    // one.
    const std::vector<std::string> items = {b + "/victim", b + "/plain.txt", b + "/link-item"};
    // The guard judges where each path really leads, a link as the last step included.
    for (const auto& p : items) EXPECT_STREQ(deletion_guard::classify(p), "Protected system location") << p;
    shell_ops::TrashResult d = shell_ops::delete_permanently(items);
    EXPECT_EQ(d.failed_count, 3);
    shell_ops::TrashResult t = shell_ops::move_to_trash(items);
    EXPECT_EQ(t.failed_count, 3);
    EXPECT_EQ(shell_ops::compress_folder(b + "/victim", nullptr), "");
    for (const char* kept : {"victim/f.txt", "plain.txt", "link-item"})
        EXPECT_TRUE(exists_l(std::string("/usr/local/games/kv/") + kept)) << kept;
    // The exact listing goes further than the loop above: it would also show something new in this
    // folder, such as an archive made beside victim.
    EXPECT_EQ(entries_of("/usr/local/games/kv"), (std::vector<std::string>{"link-item", "plain.txt", "victim"}));
}

// ---- The mount table follows volumes mounted after start (private mount namespace) ----

TEST(TrashVolumes, AVolumeMountedAfterStartGetsItsOwnTrash) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("late");
    // The empty second argument means that no mount exists when the child starts. The child mounts
    // the volume itself, after it has already asked for the mount table once.
    auto r = testenv::run_child_test_in_namespace("TrashVolumes.DISABLED_LateMountChild", {},
                                                  {{"KELVORA_VOL_ROOT", tree.root()}});
    expect_child_passed(r);
}

TEST(TrashVolumes, DISABLED_LateMountChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string late = std::string(std::getenv("KELVORA_VOL_ROOT")) + "/late";
    const mounts::MountPtr before = mounts::for_path(late + "/f.txt");
    ASSERT_NE(before, nullptr);
    // A copy of the text and not another pointer, so that it can later be compared with what the
    // old entry then says.
    const std::string before_point = before->point;
    // A null answer means that nothing stands against deleting the folder. The same question gets
    // a different answer further down, when the folder has become a mount point.
    EXPECT_EQ(deletion_guard::classify(late), nullptr);
    // Plugged in while the program runs.
    ASSERT_EQ(std::system(("mount -t tmpfs kv-late '" + late + "' && echo x > '" + late + "/f.txt'").c_str()), 0);
    const mounts::MountPtr now = mounts::for_path(late + "/f.txt");
    ASSERT_NE(now, nullptr);
    // The same path is now served by a different mount, so the table must have been read again
    // since the first call. The older pointer is checked too, because a caller may still hold an
    // entry of the previous table while a new one is in use.
    EXPECT_EQ(now->point, late);
    EXPECT_EQ(now->fs_type, "tmpfs");
    EXPECT_EQ(before->point, before_point) << "a pointer from the earlier table stays valid";
    EXPECT_STREQ(deletion_guard::classify(late), "Protected system location");
    // The mount point itself is protected, but an item directly below it may go. It has to land in
    // the new volume's own trash, which for user id 0 is late/.Trash-0.
    shell_ops::TrashResult r = shell_ops::move_to_trash({late + "/f.txt"});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].trash_dir, late + "/.Trash-" + std::to_string(::getuid()));
    EXPECT_TRUE(exists_l(late + "/.Trash-" + std::to_string(::getuid()) + "/files/f.txt"));
}

// ---- Restoring from the trash ----

// Trashes a folder and files with awkward names below `root`, puts them back and checks that
// every byte, mode and time came back and the trash holds nothing of them.
void check_restore_round_trip(const std::string& root, const std::string& trash) {
    // Used for the home trash and for a volume, so the caller names the trash it expects. A failed
    // ASSERT ends only this helper and returns to the calling test.
    ASSERT_TRUE(have_trash_cli()) << "trash-cli is one of the test dependencies";
    testenv::TempTree tree(root);
    tree.file("proj/src/main.c", 3000, 'm');
    tree.file("proj/empty.txt", 0);
    tree.dir("proj/nothing-inside");
    tree.symlink("src/main.c", "proj/link");
    tree.chmod("proj/src/main.c", 0751);
    // Names that are hard to record: a line feed would end the Path line early if it were written
    // raw, the second has letters of several bytes, and the bytes FF and FE are not valid UTF-8.
    // Each has to come back byte for byte.
    const std::vector<std::string> items = {tree.path("proj"), tree.file("line\nbreak.txt", 10, 'n'),
                                            tree.file("Ärger ☃.txt", 20, 'u'), tree.file("bad\xff\xfe name.bin", 30, 'b')};
    // The first entry is the access time, the second the modification time, and both carry
    // nanoseconds so that rounding to seconds would be noticed. They are set after the tree is
    // filled, because adding an entry changes the time of its folder.
    struct timespec times[2] = {{1500000000, 123456789}, {1400000000, 987654321}};
    for (const auto& p : items) ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
    // Taken after the times are set and before the move, one snapshot per item in the order of
    // items. The comparison after restoring goes by the same index.
    std::vector<testenv::TreeSnapshot> before;
    for (const auto& p : items) before.push_back(snapshot_of(p));

    shell_ops::TrashResult t = shell_ops::move_to_trash(items);
    ASSERT_EQ(t.failed_count, 0) << t.error;
    ASSERT_EQ(t.records.size(), items.size());
    for (const auto& rec : t.records) EXPECT_EQ(rec.trash_dir, trash);
    EXPECT_NE(trash_list_lines_with(root), "") << "trash-list sees what went to the trash";

    // The records returned by the move are the only input. Restoring needs no search through the
    // trash, which matters when several items of the same original path lie in it.
    shell_ops::RestoreResult r = shell_ops::restore_from_trash(t.records);
    EXPECT_EQ(r.failed_count, 0) << r.error;
    EXPECT_EQ(r.restored, items);
    EXPECT_TRUE(r.not_restored.empty());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_TRUE(snapshot_of(items[i]) == before[i]) << items[i];
    for (const auto& rec : t.records) {
        EXPECT_FALSE(exists_l(trash + "/files/" + rec.name)) << rec.name;
        EXPECT_FALSE(exists_l(trash + "/info/" + rec.name + ".trashinfo")) << rec.name;
    }
    // An independent program also finds nothing left below this root. Before the restore the same
    // query had to give lines, so the empty answer is not caused by a query that never matches.
    EXPECT_EQ(trash_list_lines_with(root), "");
}

TEST_F(TrashTest, RestorePutsEveryItemBackExactly) { check_restore_round_trip(m_tree.dir("restore"), home_trash()); }

TEST_F(TrashTest, RestoreNeverReplacesAndUsesOnlyTheRecordsGiven) {
    const std::string taken = m_tree.file("taken.txt", 10, 'o');
    const std::string orphan = m_tree.file("gone-folder/orphan.txt", 10, 'g');
    // The same path is trashed twice with different content. The first takes the name older.txt,
    // and the second becomes older.2.txt in the batch below, which the ASSERT on the record
    // confirms before the test relies on it.
    const std::string older = m_tree.file("twice/older.txt", 10, '1');
    ASSERT_EQ(shell_ops::move_to_trash({older}).failed_count, 0);
    m_tree.file("twice/older.txt", 10, '2');
    shell_ops::TrashResult t = shell_ops::move_to_trash({taken, orphan, older});
    ASSERT_EQ(t.failed_count, 0) << t.error;
    ASSERT_EQ(t.records[2].name, "older.2.txt");
    // Sets up two obstacles for the restore: the name taken.txt is in use again, and the folder of
    // orphan.txt is gone. It can be removed with rmdir because its one file is now in the trash.
    write_file(taken, "a new file of that name");
    ASSERT_EQ(::rmdir(m_tree.path("gone-folder").c_str()), 0);

    shell_ops::RestoreResult r = shell_ops::restore_from_trash(t.records);
    EXPECT_EQ(r.restored, std::vector<std::string>{older});
    // Two of the three fail without stopping the third, and they are listed in the order given.
    // The message kept is that of taken.txt, the first failure.
    EXPECT_EQ(r.not_restored, (std::vector<std::string>{taken, orphan}));
    EXPECT_EQ(r.failed_count, 2);
    EXPECT_EQ(r.error, "Another item now has its original name");
    EXPECT_EQ(read_file(taken), "a new file of that name");
    EXPECT_EQ(read_file(older), std::string(10, '2'));   // the one this job trashed, not the older one
    // What could not be restored keeps both its item and its record, so a later attempt remains
    // possible. The entry older.txt is still there as well, since its record was not among those
    // given.
    const auto recs = records_of(home_trash());
    EXPECT_EQ(recs.at("taken.txt"), taken);
    EXPECT_EQ(recs.at("orphan.txt"), orphan);
    EXPECT_EQ(recs.at("older.txt"), older);
    EXPECT_EQ(recs.count("older.2.txt"), 0u);
    EXPECT_TRUE(exists_l(home_trash() + "/files/older.txt"));

    // A record that no longer matches its item (another item under that name) restores nothing.
    shell_ops::TrashRecord wrong{m_tree.path("elsewhere.txt"), home_trash(), "taken.txt"};
    shell_ops::RestoreResult w = shell_ops::restore_from_trash({wrong});
    EXPECT_EQ(w.error, "The trash no longer holds this item");
    EXPECT_FALSE(exists_l(m_tree.path("elsewhere.txt")));
    shell_ops::RestoreResult g = shell_ops::restore_from_trash({t.records[1]});
    EXPECT_EQ(g.error, "The folder it came from no longer exists");
    // Not a trash folder of this user: nothing is read from it.
    shell_ops::RestoreResult n = shell_ops::restore_from_trash({{taken, m_tree.root(), "taken.txt"}});
    EXPECT_EQ(n.failed_count, 1);
}

// ---- Size and emptying ----

TEST_F(TrashTest, EmptyTrashRemovesWhatTrashCliPutThereToo) {
    // The trash is filled from two sides, by move_to_trash and by the command trash-put, because
    // emptying has to handle entries written by other programs too.
    ASSERT_TRUE(have_trash_cli()) << "trash-cli is one of the test dependencies";
    const std::string ours = m_tree.file("ours/a.bin", 50000);
    m_tree.file("ours/sub/b.bin", 7000);
    shell_ops::TrashResult t = shell_ops::move_to_trash({m_tree.path("ours")});
    ASSERT_EQ(t.failed_count, 0) << t.error;
    const std::string theirs = m_tree.file("theirs.txt", 300);
    ASSERT_EQ(testenv::run({"trash-put", theirs}).status, 0);
    ASSERT_FALSE(exists_l(theirs));
    ASSERT_NE(trash_list_lines_with(m_tree.root()), "");

    // The same folder is passed twice, once with a closing slash, and must count once: the result
    // is 2 items and not 4. The folder ours is one item, however many files it contains.
    const shell_ops::TrashUsage u = shell_ops::trash_size({home_trash(), home_trash() + "/"});
    EXPECT_EQ(u.items, 2);
    // What du says of each entry in files/ and info/.
    auto du_entries = [](const std::string& d) {
        std::int64_t sum = 0;
        for (const auto& e : fs::directory_iterator(d)) sum += testenv::du_bytes(e.path().string());
        return sum;
    };
    // The expected size is the sum over the entries in files/ and info/, so records count as well,
    // while the two folders themselves do not. They stay after emptying, which is why the freed
    // amount can equal this sum.
    EXPECT_EQ(u.bytes, du_entries(home_trash() + "/files") + du_entries(home_trash() + "/info"));

    shell_ops::EmptyResult e = shell_ops::empty_trash({home_trash()});
    EXPECT_EQ(e.failed_count, 0) << e.error;
    EXPECT_EQ(e.removed_items, 2);
    EXPECT_EQ(e.freed, u.bytes);
    EXPECT_EQ(entries_of(home_trash() + "/files"), std::vector<std::string>{});
    EXPECT_EQ(entries_of(home_trash() + "/info"), std::vector<std::string>{});
    EXPECT_EQ(trash_list_lines_with(m_tree.root()), "");
    EXPECT_EQ(shell_ops::trash_size({home_trash()}).bytes, 0);

    // A folder that is not one of this user's trash folders is never emptied.
    m_tree.file("plain/files/keep.txt", 10);
    // The folder has a files/ subfolder and so looks like a trash from the outside. It is refused
    // all the same, because looking the part does not make it one of this user's trash folders.
    shell_ops::EmptyResult n = shell_ops::empty_trash({m_tree.path("plain")});
    EXPECT_EQ(n.failed_count, 1);
    EXPECT_EQ(n.error, "This is not a trash folder of yours");
    EXPECT_TRUE(exists_l(m_tree.path("plain/files/keep.txt")));
}

TEST(TrashVolumes, RestoreAndEmptyOnAVolume) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("vol");
    const std::string setup =
        "mount -t tmpfs -o size=64m kv-vol \"$KELVORA_VOL_ROOT/vol\"";
    auto r = testenv::run_child_test_in_namespace("TrashVolumes.DISABLED_RestoreAndEmptyChild",
                                                  setup, {{"KELVORA_VOL_ROOT", tree.root()}});
    expect_child_passed(r);
}

TEST(TrashVolumes, DISABLED_RestoreAndEmptyChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string vol = std::string(std::getenv("KELVORA_VOL_ROOT")) + "/vol";
    const std::string trash = vol + "/.Trash-" + std::to_string(::getuid());
    // Runs first and leaves nothing in the volume's trash, as the helper checks by itself. The
    // counts below therefore start from an empty trash.
    check_restore_round_trip(vol + "/restore", trash);

    testenv::TempTree tree(vol + "/empty");
    // The shift gives 1,048,576 bytes, one MiB per file. The three files and the folder are
    // trashed by Kelvora and make four items; theirs.txt from trash-put is the fifth.
    for (int i = 0; i < 3; ++i) tree.file("big" + std::to_string(i) + ".bin", 1 << 20, char('a' + i));
    tree.file("folder/x.bin", 300000);
    tree.file("folder/y/z.bin", 5000);
    shell_ops::TrashResult t =
        shell_ops::move_to_trash({tree.path("big0.bin"), tree.path("big1.bin"), tree.path("big2.bin"), tree.path("folder")});
    ASSERT_EQ(t.failed_count, 0) << t.error;
    const std::string theirs = tree.file("theirs.txt", 4000);
    ASSERT_EQ(testenv::run({"trash-put", theirs}).status, 0);
    ASSERT_TRUE(exists_l(trash + "/files/theirs.txt")) << "trash-put uses the same volume trash";

    const shell_ops::TrashUsage u = shell_ops::trash_size({trash});
    EXPECT_EQ(u.items, 5);
    // The lower bound is 3 times 1,048,576 plus 300,000, which is 3,445,728 bytes. It leaves room
    // for the smaller files, the records and the rounding up to whole blocks.
    EXPECT_GE(u.bytes, 3 * (1 << 20) + 300000);
    struct statvfs before {}, after {};
    ASSERT_EQ(::statvfs(vol.c_str(), &before), 0);
    shell_ops::EmptyResult e = shell_ops::empty_trash({trash});
    ASSERT_EQ(::statvfs(vol.c_str(), &after), 0);
    EXPECT_EQ(e.failed_count, 0) << e.error;
    EXPECT_EQ(e.freed, u.bytes);
    // Compares the reported amount with what the file system says: the gain in free blocks times
    // the block unit. The equality is exact because nothing else writes to this private tmpfs
    // between the two readings.
    EXPECT_EQ(static_cast<std::int64_t>(after.f_bfree - before.f_bfree) * static_cast<std::int64_t>(after.f_frsize),
              e.freed);
    EXPECT_EQ(entries_of(trash + "/files"), std::vector<std::string>{});
    EXPECT_EQ(entries_of(trash + "/info"), std::vector<std::string>{});
    EXPECT_EQ(trash_list_lines_with(vol), "");
}

// ---- Packing can be cancelled ----

TEST(Compress, CancelStopsRealTarAndRemovesThePartialArchive) {
    testenv::TempTree tree;
    const std::string big = tree.dir("big");
    // The size leaves time to cancel: the first progress line comes after 1,024,000 of 20,000,000
    // bytes. Random data keeps the compression from finishing early.
    ASSERT_EQ(testenv::run({"sh", "-c", "head -c 20000000 /dev/urandom > '" + big + "/noise.bin'"}).status, 0);
    std::atomic<bool> cancel{false};
    int calls = 0;
    const std::string out = shell_ops::compress_folder(
        big,
        [&](std::int64_t) {
            ++calls;
            cancel.store(true);   // the user presses Cancel at the first progress line
        },
        &cancel);
    EXPECT_EQ(out, "");
    // The number is not fixed at 1, since further lines may already be on their way when the flag
    // is set. At least one call is needed, otherwise the cancellation would never have been
    // requested.
    EXPECT_GE(calls, 1);
    // The partial archive is gone, and the folder and its one file are still there. An empty
    // result text alone would not show that.
    EXPECT_EQ(entries_of(tree.root()), std::vector<std::string>{"big"});
    EXPECT_EQ(entries_of(big), std::vector<std::string>{"noise.bin"});
}

// ---- Killed at random moments (SIGKILL), the trash and the tree stay consistent ----

constexpr int FAULT_FILES = 2000;
constexpr int FAULT_KILLS = 20;            // kills that must land while the job runs
// Ends the loops when the kills keep arriving too late. The tests demand FAULT_KILLS hits after
// the loop, so running into this limit with fewer makes them fail.
constexpr int FAULT_ROUND_LIMIT = 80;      // rounds tried at most to get them

// Content that tells each file apart.
std::string content_of(int i) { return "file number " + std::to_string(i) + "\n"; }

// Runs `work` in a forked child and kills it after a random fraction of `full_us`, the time the
// work takes when left alone. Returns whether it was killed before it finished. A child that
// finished before its kill took less than the wait, so `full_us` comes down to it: a calibration
// made while the disk was slow does not leave the later kills landing after the job.
bool run_and_kill(const std::function<void()>& work, std::int64_t& full_us, std::mt19937& rng) {
    // The child works on the same files but on a copy of the memory. It leaves through _exit,
    // which skips destructors and exit handlers, so it cannot delete the fixture's tree or run the
    // rest of the test program.
    pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    // The wait is drawn evenly between 0 and the expected duration, so kills are spread from
    // before the start to about the end. The lower limit of 1 keeps the range valid when the
    // duration has shrunk to nothing.
    std::uniform_int_distribution<std::int64_t> when(0, std::max<std::int64_t>(1, full_us));
    const std::int64_t wait_us = when(rng);
    ::usleep(static_cast<useconds_t>(wait_us));
    ::kill(pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);
    // The signal is sent before the child is waited for: a child that has finished keeps its
    // process id until then, so the signal cannot hit another process. A child that had already
    // exited reports a normal end, which makes this false.
    const bool killed = WIFSIGNALED(st);
    // With full_us at 50,000 and a wait of 30,000, a child that finished in time lowers full_us to
    // 30,000. It never rises here, and never falls below 1.
    if (!killed) full_us = std::max<std::int64_t>(1, std::min(full_us, wait_us));
    return killed;
}

// Measures the work in a forked child, as run_and_kill does, so the cost of starting the process
// is part of the figure. The work really happens on disk; callers need a separate fixture for it
// and clean up afterwards where it matters.
std::int64_t time_us(const std::function<void()>& work) {
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
}

// Gathers what the kill tests share: making a round's files, checking that each one is accounted
// for, and clearing up between rounds. The rule behind the checks is that a kill may leave work
// undone but may lose, double or damage nothing.
class FaultInjection : public TrashTest {
protected:
    // A round's fixture: FAULT_FILES files in 20 folders below round<N>/items, and bystanders
    // beside them (a file, a folder, and a folder a link inside the items points to).
    std::vector<std::string> make_round(int n, int count = FAULT_FILES) {
        const std::string base = "round" + std::to_string(n);
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) {
            const std::string p = m_tree.path(base + "/items/d" + std::to_string(i % 20) + "/f" + std::to_string(i));
            // Files are dealt out in turn, so the first 20 numbers are the first visits to the
            // folders d0 to d19, and each is created just before its first file is written. With
            // 2000 files every folder gets 100.
            if (i < 20) m_tree.dir(base + "/items/d" + std::to_string(i));
            // The number in the content equals the position in the returned list. The checks rely
            // on this when they compare files[i] with content_of(i), so the list must not be
            // sorted or filtered in between.
            write_file(p, content_of(i));
            files.push_back(p);
        }
        m_tree.file(base + "/bystander.txt", 100, 'b');
        m_tree.file(base + "/keep/k.txt", 100, 'k');
        m_tree.symlink(m_tree.path(base + "/keep"), base + "/items/d0/link-to-keep");
        return files;
    }
    void expect_bystanders(int n) {
        const std::string base = "round" + std::to_string(n);
        EXPECT_EQ(read_file(m_tree.path(base + "/bystander.txt")), std::string(100, 'b'));
        EXPECT_EQ(read_file(m_tree.path(base + "/keep/k.txt")), std::string(100, 'k'));
    }
    // Every file is in its place or in the trash under a record naming it; nothing is in files/
    // without a record. Records without an item are counted (a kill between record and move).
    int expect_each_file_accounted_for(const std::vector<std::string>& files) {
        const auto recs = records_of(home_trash());
        // Turns the map round, from original path to name in files/. This works because one round
        // trashes a path once, and clear_from_trash takes the items out before the next round.
        std::map<std::string, std::string> by_path;
        for (const auto& [name, path] : recs) by_path[path] = name;
        int orphans = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const bool here = exists_l(files[i]);
            auto it = by_path.find(files[i]);
            const bool trashed = it != by_path.end() && exists_l(home_trash() + "/files/" + it->second);
            // Exactly one of the two has to be true. Both would mean a doubled file, neither a
            // lost one.
            EXPECT_TRUE(here != trashed) << files[i] << " here " << here << " trashed " << trashed;
            if (here) {
                EXPECT_EQ(read_file(files[i]), content_of((int)i)) << files[i];
            }
            if (trashed) {
                EXPECT_EQ(read_file(home_trash() + "/files/" + it->second), content_of((int)i));
            }
            // The file never left its place although its record was already written. This is
            // allowed after a kill, because the record comes first, and it is counted instead of
            // being reported as an error.
            if (here && it != by_path.end() && !trashed) ++orphans;
        }
        if (exists_l(home_trash() + "/files")) {
            for (const auto& name : entries_of(home_trash() + "/files")) EXPECT_EQ(recs.count(name), 1u) << name;
        }
        return orphans;
    }
    // Takes a checked round's items out of the trash so that the next round starts from a small
    // trash again; records without an item stay for the tidy at the end.
    void clear_from_trash(const std::vector<std::string>& files) {
        const std::set<std::string> mine(files.begin(), files.end());
        for (const auto& [name, path] : records_of(home_trash())) {
            // Leaves alone what belongs to other paths and the records without an item. Those are
            // kept on purpose, because expect_no_orphan_records_after_tidy must find them removed
            // by the trash code itself.
            if (!mine.count(path) || !exists_l(home_trash() + "/files/" + name)) continue;
            std::error_code ec;
            fs::remove_all(home_trash() + "/files/" + name, ec);
            fs::remove(home_trash() + "/info/" + name + ".trashinfo", ec);
        }
    }
    void expect_no_orphan_records_after_tidy() {
        ::sleep(3);   // older than the age a record must reach before it is tidied
        // Tidying happens as part of a trash operation, so one small file is trashed to set it
        // off. After that every record must have its item again.
        ASSERT_EQ(shell_ops::move_to_trash({m_tree.file("tidy-trigger.txt", 1)}).failed_count, 0);
        for (const auto& [name, path] : records_of(home_trash()))
            EXPECT_TRUE(exists_l(home_trash() + "/files/" + name)) << "record without its item: " << name;
    }
    // Every record in the trash says where its item came from: none was left empty or cut short.
    void expect_no_damaged_record() {
        if (!exists_l(home_trash() + "/info")) return;
        for (const auto& name : entries_of(home_trash() + "/info")) {
            const std::string text = read_file(home_trash() + "/info/" + name);
            // A record that cannot be understood yields an empty path. Asking the program's own
            // reader shows whether the record would still serve for a restore.
            EXPECT_NE(shell_ops::trash_record_path(text), "") << name << ": \"" << text << "\"";
        }
    }
    // The kill moments come from a seed that is logged, so that a failing run can be repeated
    // with KELVORA_FAULT_SEED.
    static std::uint32_t seed() {
        // Set once per process and shared by all tests of this class, so the log shows a single
        // seed. Each test starts its own generator from it and therefore draws the same kill
        // moments whether it runs alone or after others.
        static const std::uint32_t s = [] {
            const char* given = std::getenv("KELVORA_FAULT_SEED");
            // An unset or empty variable leads to a random seed; any other text is read as a
            // decimal number.
            const std::uint32_t v = given && *given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                                                    : std::random_device{}();
            std::printf("fault injection seed: %u (repeat with KELVORA_FAULT_SEED=%u)\n", v, v);
            return v;
        }();
        return s;
    }
    void SetUp() override {
        // The base class has to clear the home trash first, since this override replaces its
        // SetUp. The seed is also stored with the test's results.
        TrashTest::SetUp();
        RecordProperty("seed", std::to_string(seed()));
    }
    std::mt19937 m_rng{seed()};
};

TEST_F(FaultInjection, TrashKilledAtRandomMomentsLosesNothing) {
    // The number 999 lies above the limit of 80 rounds, so the calibration files never share a
    // folder with a later round. The time measured here sets the range for the first kill.
    std::vector<std::string> calibration = make_round(999);
    std::int64_t full = time_us([&] { shell_ops::move_to_trash(calibration); });
    clear_from_trash(calibration);
    int killed = 0, orphans = 0;
    for (int n = 0; killed < FAULT_KILLS && n < FAULT_ROUND_LIMIT; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::string> files = make_round(n);
        std::vector<std::string> items = files;
        // The link is trashed along with the files. It leads to the keep folder of the same round,
        // so expect_bystanders would notice a move that went through the link.
        items.push_back(m_tree.path("round" + std::to_string(n) + "/items/d0/link-to-keep"));
        killed += run_and_kill([&] { shell_ops::move_to_trash(items); }, full, m_rng) ? 1 : 0;
        orphans += expect_each_file_accounted_for(files);
        expect_bystanders(n);
        // Done after the checks, so that the next round counts its own items and works on a small
        // trash. A growing trash would also make the measured duration less and less fitting.
        clear_from_trash(files);
    }
    EXPECT_GE(killed, FAULT_KILLS);
    RecordProperty("records_left_by_kills", orphans);
    expect_no_orphan_records_after_tidy();
}

TEST_F(FaultInjection, PermanentDeletionKilledAtRandomMomentsTakesNothingElse) {
    make_round(999);
    const std::string calibration = m_tree.path("round999/items");
    // The child deletes the calibration folder for good, so no cleaning up is needed before the
    // rounds begin.
    std::int64_t full = time_us([&] { shell_ops::delete_permanently({calibration}); });
    int killed = 0;
    for (int n = 0; killed < FAULT_KILLS && n < FAULT_ROUND_LIMIT; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::string> files = make_round(n);
        const std::string items = m_tree.path("round" + std::to_string(n) + "/items");
        killed += run_and_kill([&] { shell_ops::delete_permanently({items}); }, full, m_rng) ? 1 : 0;
        // A file may be gone or still there, since deletion was under way. Whatever remains must
        // have its full content, so a file that was cut short would be found.
        for (std::size_t i = 0; i < files.size(); ++i)
            if (exists_l(files[i])) {
                EXPECT_EQ(read_file(files[i]), content_of((int)i)) << files[i];
            }
        expect_bystanders(n);
        // The next run finishes the job.
        EXPECT_EQ(shell_ops::delete_permanently({items}).failed_count, 0);
        // The second run starts on a tree of which any part may already be missing, and it has to
        // finish without a failure. The bystanders are checked once more because this run walks
        // past the link as well.
        EXPECT_FALSE(exists_l(items));
        expect_bystanders(n);
    }
    EXPECT_GE(killed, FAULT_KILLS);
}

TEST_F(FaultInjection, RestoreKilledAtRandomMomentsLosesNothing) {
    // A thousand items: the undo of one job; each round trashes them first.
    constexpr int count = 1000;
    const std::vector<std::string> calibration = make_round(999, count);
    // Trashing is done in this process and not in a child, because the records it returns are
    // needed here. The children later inherit them through fork.
    shell_ops::TrashResult cal = shell_ops::move_to_trash(calibration);
    ASSERT_EQ(cal.failed_count, 0) << cal.error;
    std::int64_t full = time_us([&] { shell_ops::restore_from_trash(cal.records); });
    shell_ops::restore_from_trash(cal.records);
    int killed = 0;
    for (int n = 0; killed < FAULT_KILLS && n < FAULT_ROUND_LIMIT; ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::string> files = make_round(n, count);
        shell_ops::TrashResult t = shell_ops::move_to_trash(files);
        ASSERT_EQ(t.failed_count, 0) << t.error;
        killed += run_and_kill([&] { shell_ops::restore_from_trash(t.records); }, full, m_rng) ? 1 : 0;
        // The count of records without an item is not used here. The point is that each file is
        // either back in its place or still in the trash with its record, never in both and never
        // in neither.
        expect_each_file_accounted_for(files);
        expect_no_damaged_record();
        expect_bystanders(n);
        // Undone again by the next run: everything that was still in the trash comes back.
        shell_ops::RestoreResult r = shell_ops::restore_from_trash(t.records);
        for (const auto& f : files) EXPECT_TRUE(exists_l(f)) << f;
        // Each record ends up in one of the two lists. If the killed run had put back 400 of the
        // 1000 files, the second run would restore the other 600 and report those 400 as not
        // restored, because their place is taken.
        EXPECT_EQ(r.restored.size() + r.not_restored.size(), files.size());
        clear_from_trash(files);
    }
    EXPECT_GE(killed, FAULT_KILLS);
    expect_no_orphan_records_after_tidy();
}

TEST_F(FaultInjection, EmptyTrashKilledAtRandomMomentsLosesNothingElse) {
    // Each round fills the trash with a thousand items and their records the way a trash job
    // leaves them (files and folders), then empties it and is killed on the way.
    constexpr int count = 1000;
    const std::string files = home_trash() + "/files/", info = home_trash() + "/info/";
    // Writes the trash directly, without move_to_trash, using fixed names f0 to f999. It can be
    // called again each round because the round before ended with an empty trash.
    auto fill = [&] {
        fs::create_directories(files);
        fs::create_directories(info);
        for (int i = 0; i < count; ++i) {
            const std::string name = "f" + std::to_string(i);
            // Every tenth item is a folder with a file two levels down, which makes 100 folders
            // and 900 files. Emptying then has both kinds in progress when the kill arrives.
            if (i % 10 == 0) {
                fs::create_directories(files + name + "/inner");
                write_file(files + name + "/inner/x", content_of(i));
            } else {
                write_file(files + name, content_of(i));
            }
            write_file(info + name + ".trashinfo", "[Trash Info]\nPath=/home/ann/" + name + "\nDeletionDate=2026-01-01T00:00:00\n");
        }
    };
    m_tree.file("bystander.txt", 100, 'b');
    fill();
    std::int64_t full = time_us([&] { shell_ops::empty_trash({home_trash()}); });
    int killed = 0;
    for (int n = 0; killed < FAULT_KILLS && n < FAULT_ROUND_LIMIT; ++n) {
        SCOPED_TRACE(n);
        fill();
        killed += run_and_kill([&] { shell_ops::empty_trash({home_trash()}); }, full, m_rng) ? 1 : 0;
        // What is still in the trash is whole (a folder may have lost part of its contents) and
        // still has its sound record.
        const auto recs = records_of(home_trash());
        for (int i = 0; i < count; ++i) {
            const std::string name = "f" + std::to_string(i);
            if (!exists_l(files + name)) continue;
            // Folders are left out of the content check, since removing one takes several steps
            // and a kill can fall between them. A plain file goes in one step, so it must be whole
            // if it is there.
            if (i % 10 != 0) {
                EXPECT_EQ(read_file(files + name), content_of(i)) << name;
            }
            // An item that still exists must still have its record, so emptying may drop a record
            // only once its item is gone. The reverse order would leave items whose origin nobody
            // knows after a kill.
            EXPECT_EQ(recs.count(name), 1u) << name;
        }
        expect_no_damaged_record();
        EXPECT_EQ(read_file(m_tree.path("bystander.txt")), std::string(100, 'b'));
        // The next run finishes the job.
        const shell_ops::EmptyResult e = shell_ops::empty_trash({home_trash()});
        EXPECT_EQ(e.failed_count, 0) << e.error;
        EXPECT_EQ(entries_of(files), std::vector<std::string>{});
        // The second run also has to remove records whose items went before the kill, otherwise
        // info/ would not be empty here. The next fill() counts on both folders being clear.
        EXPECT_EQ(entries_of(info), std::vector<std::string>{});
    }
    EXPECT_GE(killed, FAULT_KILLS);
    RecordProperty("kills", killed);
}

}  // namespace
