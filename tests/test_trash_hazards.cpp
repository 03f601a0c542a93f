// The guard and the trash against what real systems put in their way: a home reached through a
// link (as on image-based desktops, where /home leads to /var/home), a file system mounted below
// an item, a power cut right after a trash job (a loop-mounted ext4 shut down without flushing its
// log), damaged records, planted items in files/, hard links in the trash, and partly done
// permanent deletions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "deletion_guard.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

using testenv::entries_of;
using testenv::exists_l;
using testenv::expect_child_passed;
using testenv::mount_namespaces_usable;
using testenv::read_file;

const char* const PS = "Protected system location";

void write_file(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Runs the child `name` in a private mount namespace after `setup` when this process may make
// one; otherwise, when `needs_mount` is false, as a plain child (the fixture without its mount).
void run_child(const std::string& name, const std::string& setup, const std::map<std::string, std::string>& e,
               bool needs_mount) {
    if (mount_namespaces_usable()) {
        expect_child_passed(testenv::run_child_test_in_namespace(name, setup, e));
        return;
    }
    if (needs_mount) GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs in a private mount namespace";
    expect_child_passed(testenv::run_child_test(name, e));
}

// ---- A home reached through a link ----

// <root>/home is a link to <root>/var/home, and <root>/var is a file system of its own (a tmpfs
// in the namespace), the way image-based systems keep the homes. HOME names the linked form.
TEST(LinkedHome, GuardAndTrashKnowTheHomeByBothNames) {
    testenv::TempTree tree;
    tree.dir("var");
    tree.symlink("var/home", "home");
    const std::string home = tree.path("home/ann");
    run_child("LinkedHome.DISABLED_Child", "mount -t tmpfs kelvora-var \"$KELVORA_ROOT/var\"",
              {{"KELVORA_ROOT", tree.root()},
               {"HOME", home},
               {"XDG_CONFIG_HOME", home + "/.config"},
               {"XDG_DATA_HOME", home + "/.local/share"}},
              false);
}

TEST(LinkedHome, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = env("KELVORA_ROOT");
    const std::string real = root + "/var/home/ann";
    for (const char* d : {"/.ssh", "/.gnupg", "/Documents", "/.config", "/.local/share", "/Bücher", "/Spare"})
        fs::create_directories(real + d);
    write_file(real + "/.ssh/id_ed25519", "key");
    write_file(real + "/Documents/old.txt", "old");
    write_file(real + "/Spare/junk.txt", "junk");
    write_file(real + "/.config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Bücher\"\n");
    // Everything the home holds that the guard protects, reached by its real path and by the
    // home as written.
    for (const std::string& base : {real, root + "/home/ann"}) {
        for (const char* d : {"", "/.ssh", "/.gnupg", "/Documents", "/.config", "/.local/share", "/Bücher"})
            EXPECT_STREQ(deletion_guard::classify(base + d), PS) << base + d;
        EXPECT_STREQ(deletion_guard::classify(base + "/Documents/old.txt"), nullptr);
    }
    EXPECT_STREQ(deletion_guard::classify(root + "/var/home"), PS);   // above the home
    EXPECT_STREQ(deletion_guard::classify(root + "/var"), PS);

    // A confirmed trash of the real ~/.ssh moves nothing.
    shell_ops::TrashResult r = shell_ops::move_to_trash({real + "/.ssh", real + "/Documents"});
    EXPECT_EQ(r.failed_count, 2);
    EXPECT_EQ(r.error, PS);
    EXPECT_TRUE(exists_l(real + "/.ssh/id_ed25519"));

    // The home trash, made by a first job, is known by its real path too.
    r = shell_ops::move_to_trash({real + "/Spare/junk.txt"});
    ASSERT_EQ(r.failed_count, 0) << r.error;
    const std::string trash_real = real + "/.local/share/Trash";
    ASSERT_TRUE(exists_l(trash_real + "/info/junk.txt.trashinfo"));
    for (const std::string& p : {trash_real, trash_real + "/info", trash_real + "/files", trash_real + "/files/junk.txt",
                                 root + "/home/ann/.local/share/Trash/info"})
        EXPECT_TRUE(shell_ops::lies_in_trash(p)) << p;
    EXPECT_FALSE(shell_ops::lies_in_trash(real + "/Spare"));
    // Neither its info/ folder by the real path, nor by a link of a third name, is moved into
    // its own files/.
    fs::create_directory_symlink(real + "/.local/share", root + "/share-link");
    r = shell_ops::move_to_trash({trash_real + "/info", root + "/share-link/Trash/info"});
    EXPECT_EQ(r.failed_count, 2);
    EXPECT_EQ(r.no_trash_available, std::vector<std::string>{trash_real + "/info"});
    EXPECT_EQ(entries_of(trash_real + "/files"), std::vector<std::string>{"junk.txt"});
    EXPECT_EQ(entries_of(trash_real + "/info"), std::vector<std::string>{"junk.txt.trashinfo"});
}

// ---- A file system mounted below an item ----

TEST(MountBelow, ATrashMoveNeverCarriesAMountAlong) {
    testenv::TempTree tree;
    tree.file("photos/card/.keep", 0);
    tree.file("photos/notes.txt", 5);
    tree.file("loose/deep/er/mnt/.keep", 0);
    tree.file("loose/other.txt", 5);
    tree.file("plain/file.txt", 5);
    const std::string setup =
        "r=\"$KELVORA_ROOT\"; mount -t tmpfs kelvora-card \"$r/photos/card\"; echo raw > \"$r/photos/card/IMG_0001.raw\"; "
        "mount -t tmpfs kelvora-deep \"$r/loose/deep/er/mnt\"; echo x > \"$r/loose/deep/er/mnt/x\"";
    run_child("MountBelow.DISABLED_Child", setup, {{"KELVORA_ROOT", tree.root()}}, true);
}

TEST(MountBelow, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = env("KELVORA_ROOT");
    fs::create_directory_symlink(root + "/loose", root + "/loose-link");
    const std::vector<std::string> items = {root + "/photos", root + "/loose-link/deep/er", root + "/plain"};
    shell_ops::TrashResult r = shell_ops::move_to_trash(items);
    EXPECT_EQ(r.failed_count, 2);
    EXPECT_EQ(r.error, "Not moved: another file system is mounted inside");
    EXPECT_EQ(r.error_path, root + "/photos");
    EXPECT_EQ(r.trashed, std::vector<std::string>{root + "/plain"});
    EXPECT_TRUE(r.no_trash_available.empty());   // permanent deletion is no way out either
    // The folders, their files and the mounts stay where they were.
    EXPECT_EQ(read_file(root + "/photos/card/IMG_0001.raw"), "raw\n");
    EXPECT_TRUE(exists_l(root + "/photos/notes.txt"));
    EXPECT_EQ(read_file(root + "/loose/deep/er/mnt/x"), "x\n");
    EXPECT_EQ(entries_of(testenv::home_trash() + "/files"), std::vector<std::string>{"plain"});
    // The item that is itself the mount point is no item at all.
    r = shell_ops::move_to_trash({root + "/photos/card"});
    EXPECT_EQ(r.failed_count, 1);
    EXPECT_TRUE(exists_l(root + "/photos/card/IMG_0001.raw"));
}

}  // namespace
