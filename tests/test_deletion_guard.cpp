// Deletion guard. Its tables (and the mount table) are built once per process from the home
// folder of that moment, so every group of cases runs in a freshly executed child whose HOME
// is chosen by the parent: a plain /home/ann, a real fake home with a user-dirs.dirs fixture and
// symbolic links, a snap, and (as root) a private mount namespace with real mounts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "deletion_guard.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::expect_child_passed;
using testenv::mount_namespaces_usable;

const char* const PS = "Protected system location";
const char* const RO = "Read-only location";
const char* const OUH = "Another user's home directory";

struct Case {
    const char* path;     // "~" at the start stands for HOME, "@" for KELVORA_GUARD_ROOT
    const char* reason;   // null: not protected
};

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string expand(const char* path) {
    if (path[0] == '~') return env("HOME") + (path + 1);
    if (path[0] == '@') return env("KELVORA_GUARD_ROOT") + (path + 1);
    return path;
}

template <std::size_t N>
void check_cases(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        const std::string p = expand(c.path);
        const char* got = deletion_guard::classify(p);
        EXPECT_STREQ(got, c.reason) << "path " << p;
        EXPECT_STREQ(deletion_guard::reason_key(p), got) << p;
        EXPECT_EQ(deletion_guard::is_protected(p), got != nullptr) << p;
    }
}

// ---- Paths only (home folder /home/ann, which need not exist) ----

TEST(DeletionGuard, SystemAndHomeRules) {
    expect_child_passed(testenv::run_child_test("DeletionGuard.DISABLED_SystemAndHomeRulesChild",
                                                {{"HOME", "/home/ann"}}));
}

TEST(DeletionGuard, DISABLED_SystemAndHomeRulesChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const Case cases[] = {
        {"", PS},
        {"relative/x", PS},
        {".", PS},
        {"/", PS},
        {"//", PS},
        {"/home", PS},
        {"/home/", PS},
        {"/var", PS},
        {"/tmp", PS},
        {"/srv", PS},
        {"/mnt", PS},
        {"/media", PS},
        {"/root", PS},
        {"/opt", PS},
        {"/var/tmp/kelvora-no-such-file", nullptr},
        {"/tmp/kelvora-no-such-file", nullptr},
        {"/srv/www", nullptr},
        {"/mnt/data", nullptr},
        {"/opt/app", nullptr},
        {"/usr", PS},
        {"/usr/local/share/x", PS},
        {"/etc/passwd", PS},
        {"/boot/vmlinuz", PS},
        {"/lib/x", PS},
        {"/proc/1", PS},
        {"/run/user", PS},
        {"/snap/core", PS},
        {"/var/lib/snapd/cache", PS},
        {"/var/lib/other", nullptr},
        {"/libfoo", nullptr},
        {"/snapshots", nullptr},
        {"/usrx/y", nullptr},
        {"/home/ann", PS},
        {"/home/ann/", PS},
        {"/home/ann/Documents", PS},
        {"/home/ann//Documents/", PS},
        {"/home/ann/.ssh", PS},
        {"/home/ann/.gnupg", PS},
        {"/home/ann/.local", PS},
        {"/home/ann/.local/share", PS},
        {"/home/ann/.cache", PS},
        {"/home/ann/.var", PS},
        {"/home/ann/snap", PS},
        {"/home/ann/Templates", PS},
        {"/home/ann/Documents/report.pdf", nullptr},
        {"/home/ann/.local/share/Trash", nullptr},
        {"/home/ann/.cache/thumbnails", nullptr},
        {"/home/bob", OUH},
        {"/home//bob/", OUH},
        {"/home/bob/file", nullptr},
        {"/home/annex", OUH},   // a sibling, not the home folder
    };
    check_cases(cases);
}

// ---- A real fake home: user-dirs.dirs, ancestors and symbolic links ----

const char* const USER_DIRS =
    "# This file is written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_DOCUMENTS_DIR=\"$HOME/Akten\"\n"
    "XDG_MUSIC_DIR=\"/data/music\"\n"
    "XDG_PICTURES_DIR=/data//pics/\n"
    "XDG_DOWNLOAD_DIR=\"$HOME/Books/\"\n"
    "XDG_VIDEOS_DIR=$HOME/Filme\n"
    "#XDG_TEMPLATES_DIR=\"$HOME/Commented\"\n"
    "XDG_PUBLICSHARE_DIR \"$HOME/NoEquals\"\n"
    "XDG_OTHER_DIR=\"relative/path\"\n"
    "XDG_HOME_ONLY=\"$HOME\"\n"
    "XDG_EMPTY=\"\"\n"
    "XDG_QUOTE=\"\n"
    "XDG_SPACED= \"$HOME/Spaced\"\n"
    // Names shown alike: a valid one with U+FFFD, and bytes that are not UTF-8.
    "XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\xEF\xBF\xBD\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\xE9\"\n"
    "\n"
    "XDG_EQ=\"$HOME/a=b\"";   // last line without a newline

TEST(DeletionGuard, FakeHome) {
    testenv::TempTree tree;
    const std::string home = tree.dir("users/ann");
    tree.dir("users/ann/.config");
    {
        std::ofstream out(home + "/.config/user-dirs.dirs");
        out << USER_DIRS;
    }
    // The configuration-folder variable is not consulted for this file.
    tree.dir("xdg");
    {
        std::ofstream out(tree.path("xdg/user-dirs.dirs"));
        out << "XDG_DOCUMENTS_DIR=\"$HOME/FromXdg\"\n";
    }
    tree.dir("users/ann/Documents");
    tree.file("users/ann/Documents/report.txt", 10);
    tree.dir("users/other");
    tree.dir("realdir");
    tree.file("realdir/file", 10);
    tree.symlink("/usr", "users/ann/usr-link");
    tree.symlink("/", "users/ann/root-link");
    tree.symlink(tree.path("realdir"), "users/ann/data-link");
    tree.symlink(home, "users/ann/alias-home");
    tree.symlink(tree.path("users"), "users/ann/up");
    expect_child_passed(testenv::run_child_test(
        "DeletionGuard.DISABLED_FakeHomeChild",
        {{"HOME", home},
         {"XDG_CONFIG_HOME", tree.path("xdg")},
         {"KELVORA_GUARD_ROOT", tree.root()}}));
}

TEST(DeletionGuard, DISABLED_FakeHomeChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const Case cases[] = {
        // The home folder and its fixed sub-folders.
        {"~", PS},
        {"~/", PS},
        {"~/Documents", PS},
        {"~/Documents/report.txt", nullptr},
        {"~/Music", PS},
        // user-dirs.dirs entries.
        {"~/Desktop", PS},
        {"~/Akten", PS},
        {"~/Akten/brief.odt", nullptr},
        {"/data/music", PS},
        {"/data/music/song.ogg", nullptr},
        {"/data/pics", PS},
        {"/data", nullptr},
        {"~/Books", PS},
        {"~/Filme", PS},
        {"~/a=b", PS},
        {"~/Commented", nullptr},
        {"~/NoEquals", nullptr},
        {"~/relative/path", nullptr},
        {"~/Spaced", nullptr},
        {"~/FromXdg", nullptr},
        // Paths are compared as their bytes: a name shown like a protected one is not it.
        {"~/Vorlagen\xEF\xBF\xBD", PS},
        {"~/Vorlagen\xE9", nullptr},
        {"~/Bilder\xE9", PS},
        {"~/Bilder\xEF\xBF\xBD", nullptr},
        {"~/Bilder\xE9/Urlaub.jpg", nullptr},
        // Proper ancestors of the home folder are protected, their other children are not.
        {"@/users", PS},
        {"@", PS},
        {"@/users/other", nullptr},
        {"@/users/ann-other", nullptr},
        {"@/realdir/file", nullptr},
        // A link is judged as itself: removing it removes only the link.
        {"~/usr-link", nullptr},
        {"~/root-link", nullptr},
        {"~/up", nullptr},
        // A linked parent folder: the place reached is judged.
        {"~/usr-link/bin", PS},
        {"~/root-link/etc", PS},
        {"~/root-link/home", PS},
        {"~/alias-home/Documents", PS},
        {"~/alias-home/Documents/report.txt", nullptr},
        {"~/data-link/file", nullptr},
        // Judged where it would be even when nothing is there (yet).
        {"~/usr-link/kelvora-not-there", PS},
        {"~/up/other", nullptr},
    };
    check_cases(cases);
}

// ---- Inside a snap: places the sandbox cannot change are read-only ----

TEST(DeletionGuard, SnapReadOnlyLocations) {
    expect_child_passed(testenv::run_child_test(
        "DeletionGuard.DISABLED_SnapReadOnlyLocationsChild",
        {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"}, {"SNAP_REAL_HOME", "/home/ann"}}));
}

TEST(DeletionGuard, DISABLED_SnapReadOnlyLocationsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const Case cases[] = {
        {"/", PS},                        // the root mount point comes first
        {"/usr/share/x", RO},             // read-only before the system trees
        {"/opt/app", RO},
        {"/home/bob", RO},                // read-only before another user's home
        {"/home/ann", PS},                // the real home, not the snap's HOME
        {"/home/ann/Documents", PS},
        {"/home/ann/notes.txt", nullptr},
        {"/media", PS},
        {"/media/usb/file", nullptr},
        {"/mnt/x", nullptr},
    };
    check_cases(cases);
}

// ---- Real mount points in a private mount namespace ----

TEST(DeletionGuard, MountPointsInNamespace) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount tmpfs in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("vol");
    tree.symlink(tree.root(), "alias");
    tree.symlink("/home", "homelink");
    tree.symlink("/usr/local/games", "gameslink");
    const std::string home = tree.dir("ann");
    // Inside the namespace: a volume at <root>/vol and a private /home holding bob's folder.
    const std::string setup =
        "mount -t tmpfs kelvora-vol \"$KELVORA_GUARD_ROOT/vol\"; "
        "mount -t tmpfs kelvora-home /home; mkdir /home/bob; "
        "mount -t tmpfs kelvora-games /usr/local/games; ln -s /nowhere /usr/local/games/link-item; "
        "echo data > \"$KELVORA_GUARD_ROOT/vol/file\"";
    auto r = testenv::run_child_test_in_namespace("DeletionGuard.DISABLED_MountPointsChild", setup,
                                                  {{"HOME", home}, {"KELVORA_GUARD_ROOT", tree.root()}});
    expect_child_passed(r);
}

TEST(DeletionGuard, DISABLED_MountPointsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const Case cases[] = {
        {"@/vol", PS},                // a mounted volume's mount point
        {"@/vol/", PS},
        {"@/vol/file", nullptr},      // its contents are not protected
        {"@/alias/vol", PS},          // the mount point reached through a linked parent
        {"@/alias/vol/file", nullptr},
        {"/home/bob", OUH},
        {"@/homelink/bob", OUH},      // another user's home reached through a link
        {"@/homelink", nullptr},
        // A link that lies in a protected place, reached through a linked folder: removing it
        // would change that place.
        {"@/gameslink/link-item", PS},
        {"@/gameslink", nullptr},
        {"~", PS},
    };
    check_cases(cases);
}

}  // namespace
