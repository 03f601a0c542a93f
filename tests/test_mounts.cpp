// Mount table: the parser on fixture text, the longest-match lookup through the test seam, the
// file-system classes, the scan-root rules, and the real table of this process.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "mounts.h"
#include "paths.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::mount_namespaces_usable;
using testenv::read_file;

std::vector<std::string> points_of(const std::vector<mounts::Mount>& table) {
    std::vector<std::string> out;
    for (const auto& m : table) out.push_back(m.point);
    return out;
}

// ---- Decoding ----

TEST(Mounts, Unescape) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"/plain/path", "/plain/path"},
        {"/My\\040Disk", "/My Disk"},
        {"a\\011b", "a\tb"},
        {"back\\134slash", "back\\slash"},
        {"nl\\012", "nl\n"},
        {"\\0408", " 8"},            // exactly three digits are taken
        {"\\04", "\\04"},            // too short: kept
        {"x\\", "x\\"},              // trailing backslash
        {"\\08x", "\\08x"},          // 8 is not an octal digit
        {"\\\\040", "\\ "},          // the first backslash is not followed by digits
        {"\\400", "\\400"},          // would not fit in one byte: kept
        {"\\377", "\xff"},
    };
    for (const Case& c : cases) EXPECT_EQ(mounts::unescape(c.in), c.out) << c.in;
}

// ---- Parsing ----

TEST(Mounts, ParseFixture) {
    const std::string text =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro\n"
        "\n"
        "   \t  \n"
        "23 22 8:17 / /media/ann/My\\040Disk ro,nosuid master:4 shared:9 - vfat /dev/sdb\\0111 rw\n"
        "24 22 0:5 / /proc rw - proc proc rw\n"
        "25 22 0:6 / /no/separator rw ext4 /dev/sda9 rw\n"               // no "-": skipped
        "26 22 0:7 / /short - ext4 /dev/sda8 rw\n"                       // 5 before "-": skipped
        "27 22 0:8 / /onlytype rw - ext4\n"                              // 1 after "-": skipped
        "28\t22\t0:9\t/\t/tabs\tro\t-\txfs\t/dev/sdc1\trw\n"             // tabs separate too
        "29 22 0:10 / /roman romantic - ext4 /dev/sdd1 ro\n"             // "romantic" is not ro
        "30 22 0:11 / /dashsrc rw - tmpfs - rw\n"                        // a second "-" is data
        "31 22 0:12 / /last rw - btrfs /dev/sde1 rw";                    // no final newline
    const auto table = mounts::parse_mountinfo(text);
    struct Want {
        const char* point;
        const char* fs_type;
        const char* source;
        bool read_only;
    };
    const Want want[] = {
        {"/", "ext4", "/dev/sda2", false},
        {"/media/ann/My Disk", "vfat", "/dev/sdb\t1", true},
        {"/proc", "proc", "proc", false},
        {"/tabs", "xfs", "/dev/sdc1", true},
        {"/roman", "ext4", "/dev/sdd1", false},
        {"/dashsrc", "tmpfs", "-", false},
        {"/last", "btrfs", "/dev/sde1", false},
    };
    ASSERT_EQ(table.size(), std::size(want));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].point, want[i].point) << i;
        EXPECT_EQ(table[i].fs_type, want[i].fs_type) << i;
        EXPECT_EQ(table[i].source, want[i].source) << i;
        EXPECT_EQ(table[i].read_only, want[i].read_only) << i;
    }
}

TEST(Mounts, FsTypeIsNotDecoded) {
    const auto table = mounts::parse_mountinfo("1 0 0:1 / /x rw - fuse.odd\\040name src rw\n");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].fs_type, "fuse.odd\\040name");
}

TEST(Mounts, ParseEmptyAndGarbage) {
    EXPECT_TRUE(mounts::parse_mountinfo("").empty());
    EXPECT_TRUE(mounts::parse_mountinfo("\n\n\n").empty());
    EXPECT_TRUE(mounts::parse_mountinfo("- - - - - - - -\n").empty());   // "-" is the 1st token
    // An embedded NUL byte is ordinary data inside a token.
    const char raw[] = "a b c d e f\0 - x y";
    const auto table = mounts::parse_mountinfo(std::string(raw, sizeof raw - 1));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].point, "e");
    EXPECT_EQ(table[0].source, "y");
}

// ---- Lookup through the test seam ----

const char* const LOOKUP_TABLE =
    "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
    "2 1 8:2 / /home rw - ext4 /dev/sda2 rw\n"
    "3 2 8:3 / /home/user rw - btrfs /dev/sda3 rw\n"
    "4 1 8:4 / /media/ann/My\\040Disk rw - vfat /dev/sdb1 rw\n"
    "5 4 7:0 / /media/ann/My\\040Disk ro - squashfs /dev/loop0 ro\n"   // stacked on top
    "6 1 8:5 / /srv rw - xfs /dev/sdc1 rw\n";

TEST(Mounts, ForPathLongestMatch) {
    mounts::set_table_for_testing(LOOKUP_TABLE);
    struct Case {
        const char* path;
        const char* point;
        const char* source;
    };
    const Case cases[] = {
        {"/", "/", "/dev/sda1"},
        {"/etc/passwd", "/", "/dev/sda1"},
        {"/home", "/home", "/dev/sda2"},                       // equal to a mount point
        {"/home/", "/home", "/dev/sda2"},
        {"/home/user", "/home/user", "/dev/sda3"},
        {"/home/user/docs/a.txt", "/home/user", "/dev/sda3"},
        {"/home/username", "/home", "/dev/sda2"},              // not inside /home/user
        {"/home/username/x", "/home", "/dev/sda2"},
        {"/media/ann/My Disk/photo.jpg", "/media/ann/My Disk", "/dev/loop0"},   // later wins
        {"/media/ann/My Disk", "/media/ann/My Disk", "/dev/loop0"},
        {"/media/ann/My", "/", "/dev/sda1"},
        {"/srvx", "/", "/dev/sda1"},
        {"", "/", "/dev/sda1"},
    };
    for (const Case& c : cases) {
        const mounts::MountPtr m = mounts::for_path(c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->point, c.point) << c.path;
        EXPECT_EQ(m->source, c.source) << c.path;
    }
    const mounts::MountPtr top = mounts::for_path("/media/ann/My Disk/x");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->read_only);
    EXPECT_EQ(top->fs_type, "squashfs");
}

TEST(Mounts, EmptyTable) {
    mounts::set_table_for_testing("");
    EXPECT_TRUE(mounts::all()->empty());
    EXPECT_EQ(mounts::for_path("/"), nullptr);
    EXPECT_EQ(mounts::for_path("/home/user"), nullptr);
    EXPECT_TRUE(mounts::scannable_roots().empty());
}

TEST(Mounts, NoRootMountOnlySpecificMatches) {
    mounts::set_table_for_testing("2 1 8:2 / /home rw - ext4 /dev/sda2 rw\n");
    EXPECT_EQ(mounts::for_path("/usr"), nullptr);
    ASSERT_NE(mounts::for_path("/home/x"), nullptr);
}

TEST(Mounts, ReferencesSurviveTableSwap) {
    mounts::set_table_for_testing(LOOKUP_TABLE);
    const mounts::MountPtr old = mounts::for_path("/home/user");
    ASSERT_NE(old, nullptr);
    mounts::set_table_for_testing("");
    EXPECT_EQ(old->point, "/home/user");   // still readable (ASan would flag a freed table)
}

TEST(Mounts, ConcurrentReadersDuringSwap) {
    mounts::set_table_for_testing(LOOKUP_TABLE);
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const mounts::Table t = mounts::all();
                if (t->size() != 6 && t->size() != 1) bad++;
                const mounts::MountPtr m = mounts::for_path("/home/user/x");
                if (m == nullptr) bad++;
            }
        });
    }
    for (int i = 0; i < 200; ++i)
        mounts::set_table_for_testing(i % 2 ? LOOKUP_TABLE : "1 0 8:1 / / rw - ext4 /dev/x rw\n");
    stop = true;
    for (auto& t : readers) t.join();
    EXPECT_EQ(bad.load(), 0);
}

// ---- File-system classes ----

TEST(Mounts, Classes) {
    struct Case {
        const char* type;
        bool pseudo, risky, image;
    };
    const Case cases[] = {
        {"proc", true, false, false},       {"sysfs", true, false, false},
        {"cgroup2", true, false, false},    {"fusectl", true, true, false},
        {"swap", true, false, false},       {"ramfs", true, false, false},
        {"autofs", true, false, false},     {"binfmt_misc", true, false, false},
        {"tmpfs", false, false, false},     {"ext4", false, false, false},
        {"btrfs", false, false, false},     {"xfs", false, false, false},
        {"vfat", false, false, false},      {"fuse", false, true, false},
        {"fuseblk", false, true, false},    {"fuse.sshfs", false, true, false},
        {"fuse.gvfsd-fuse", false, true, false},
        {"nfs", false, true, false},        {"nfs4", false, true, false},
        {"cifs", false, true, false},       {"smb3", false, true, false},
        {"9p", false, true, false},         {"sshfs", false, true, false},
        {"curlftpfs", false, true, false},  {"squashfs", false, false, true},
        {"erofs", false, false, true},      {"iso9660", false, false, true},
        {"Proc", false, false, false},      {"NFS", false, false, false},
        {"", false, false, false},          {"squash", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mounts::is_pseudo_fs(c.type), c.pseudo) << c.type;
        EXPECT_EQ(mounts::is_risky_fs(c.type), c.risky) << c.type;
        EXPECT_EQ(mounts::is_image_fs(c.type), c.image) << c.type;
    }
}

// ---- Scan roots ----

const char* const ROOTS_TABLE =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "23 22 8:3 / /home rw - ext4 /dev/sda3 rw\n"
    "24 22 8:1 / /boot rw - ext4 /dev/sda1 rw\n"
    "25 24 8:5 / /boot/efi rw - vfat /dev/sda5 rw\n"
    "26 22 0:5 / /proc rw - proc proc rw\n"
    "27 22 0:6 / /tmp rw - tmpfs tmpfs rw\n"
    "28 22 7:0 / /snap/core/123 ro - squashfs /dev/loop0 ro\n"
    "29 22 7:1 / /opt/image ro - squashfs /dev/loop1 ro\n"
    "30 22 8:2 /var/lib/docker /var/lib/docker rw - ext4 /dev/sda2 rw\n"
    "31 22 8:6 / /var/snap/x rw - ext4 /dev/sdb9 rw\n"
    "32 22 8:3 /data /srv/data rw - ext4 /dev/sda3 rw\n"          // second place of /dev/sda3
    "33 22 8:17 / /run/media/ann/USB\\040Stick rw - vfat /dev/sdb1 rw\n"
    "34 22 0:44 / /run/user/1000/doc rw - fuse.portal portal rw\n"
    "35 22 0:40 / /mnt/nas rw - nfs4 server:/export rw\n"
    "36 23 8:3 / /home rw - ext4 /dev/sda3 rw\n"                   // stacked on /home
    "37 22 8:33 / /srv/data rw - xfs /dev/sdc1 rw\n"               // point already seen
    "38 22 8:49 / /media/ann/Disk ro - ext4 /dev/sdd1 ro\n"
    "39 22 8:65 / /var/lib/snapd/hostfs rw - ext4 /dev/sde1 rw\n"
    "40 22 8:81 / /usr rw - ext4 /dev/sdf1 rw\n"
    "41 22 8:97 / /runner rw - ext4 /dev/sdg1 rw\n"
    "42 22 8:113 / /snapshots rw - btrfs /dev/sdh1 rw\n"
    "43 23 0:45 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "44 22 8:129 / /run/media rw - ext4 /dev/sdi1 rw\n"
    "45 22 0:46 / /srv/share rw - cifs //nas/share rw\n"
    "46 22 0:47 / /srv/share2 rw - cifs //nas/share rw\n";        // not a /dev/ source: kept

TEST(Mounts, ScannableRoots) {
    const auto roots = mounts::scannable_roots_of(mounts::parse_mountinfo(ROOTS_TABLE));
    const std::vector<std::string> want = {
        "/", "/home", "/run/media/ann/USB Stick", "/mnt/nas", "/media/ann/Disk", "/runner",
        "/snapshots", "/run/media", "/srv/share", "/srv/share2"};
    EXPECT_EQ(points_of(roots), want);
    ASSERT_GE(roots.size(), 5u);
    EXPECT_EQ(roots[1].source, "/dev/sda3");   // the first /home line, not the stacked one
    EXPECT_TRUE(roots[4].read_only);
    EXPECT_EQ(roots[4].fs_type, "ext4");
}

TEST(Mounts, ScannableRootsUseInstalledTable) {
    mounts::set_table_for_testing(ROOTS_TABLE);
    EXPECT_EQ(points_of(mounts::scannable_roots()),
              points_of(mounts::scannable_roots_of(*mounts::all())));
    EXPECT_EQ(mounts::scannable_roots().size(), 10u);
}

// ---- The real table of this process ----

TEST(Mounts, RealMountinfoParses) {
    const auto table = mounts::parse_mountinfo(read_file("/proc/self/mountinfo"));
    ASSERT_FALSE(table.empty());
    bool has_root = false;
    for (const auto& m : table) {
        EXPECT_FALSE(m.point.empty());
        EXPECT_FALSE(m.fs_type.empty());
        has_root = has_root || m.point == "/";
    }
    EXPECT_TRUE(has_root);
}

TEST(Mounts, RealTableInFreshProcess) {
    auto r = testenv::run_child_test("Mounts.DISABLED_RealTableChild");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(Mounts, DISABLED_RealTableChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    // First use from several threads at once.
    std::vector<std::thread> threads;
    std::vector<std::size_t> sizes(6, 0);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        threads.emplace_back([i, &sizes] { sizes[i] = mounts::all()->size(); });
    for (auto& t : threads) t.join();
    ASSERT_GT(sizes[0], 0u);
    for (std::size_t s : sizes) EXPECT_EQ(s, sizes[0]);

    const mounts::MountPtr root = mounts::for_path("/");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->point, "/");
    const mounts::MountPtr proc = mounts::for_path("/proc/self");
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(proc->point, "/proc");
    EXPECT_TRUE(mounts::is_pseudo_fs(proc->fs_type));
    const auto roots = mounts::scannable_roots();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots[0].point, "/");
}

// ---- The two path forms inside a snap with the host window ----

TEST(MountsSnap, ForPathTriesBothForms) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to make /var/lib/snapd/hostfs in a private "
                        "mount namespace";
    // A private tmpfs decides that the host window exists, whatever this machine has.
    const std::string setup =
        "if [ -d /var/lib/snapd ]; then t=/var/lib/snapd; else t=/var/lib; fi; "
        "mount -t tmpfs kelvora-test \"$t\"; mkdir -p /var/lib/snapd/hostfs";
    auto r = testenv::run_child_test_in_namespace(
        "MountsSnap.DISABLED_ForPathTriesBothFormsChild", setup,
        {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"}, {"SNAP_REAL_HOME", "/home/user"}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(MountsSnap, DISABLED_ForPathTriesBothFormsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    ASSERT_TRUE(hostfs_available());
    mounts::set_table_for_testing(
        "1 0 8:1 / / rw - ext4 /dev/vda rw\n"
        "2 1 8:2 / /var/lib/snapd/hostfs rw - ext4 /dev/sda1 rw\n"
        "3 2 8:3 / /var/lib/snapd/hostfs/data rw - ext4 /dev/sdb1 rw\n"
        "4 1 8:4 / /media/usb rw - vfat /dev/sdc1 rw\n");
    struct Case {
        const char* path;
        const char* point;
    };
    const Case cases[] = {
        {"/data/x", "/var/lib/snapd/hostfs/data"},               // found through the scan form
        {"/data", "/var/lib/snapd/hostfs/data"},
        {"/var/lib/snapd/hostfs/media/usb/f", "/media/usb"},     // found through the display form
        {"/media/usb/f", "/media/usb"},
        {"/usr", "/"},                                           // only catch-all mounts: root
        {"/var/lib/snapd/hostfs/usr", "/var/lib/snapd/hostfs"},
    };
    for (const Case& c : cases) {
        const mounts::MountPtr m = mounts::for_path(c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->point, c.point) << c.path;
    }
}

// ---- The table follows the kernel's changes (private mount namespace, root only) ----

TEST(MountsRefresh, MountsMadeAfterStartAreSeen) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("late");
    auto r =
        testenv::run_child_test_in_namespace("MountsRefresh.DISABLED_RefreshChild", {}, {{"KELVORA_MNT_ROOT", tree.root()}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(MountsRefresh, DISABLED_RefreshChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string late = std::string(std::getenv("KELVORA_MNT_ROOT")) + "/late";
    const mounts::Table first = mounts::all();
    const std::size_t first_size = first->size();
    const mounts::MountPtr outer = mounts::for_path(late);
    ASSERT_NE(outer, nullptr);
    EXPECT_NE(outer->point, late);
    // Readers on other threads all the while the table changes under them.
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const mounts::MountPtr m = mounts::for_path(late + "/x");
                if (m == nullptr || (m->point != late && m->point != outer->point)) bad++;
            }
        });
    }
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(std::system(("mount -t tmpfs kv-late-" + std::to_string(round) + " '" + late + "'").c_str()), 0);
        const mounts::MountPtr m = mounts::for_path(late + "/x");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->point, late);
        EXPECT_EQ(m->source, "kv-late-" + std::to_string(round));
        ASSERT_EQ(std::system(("umount '" + late + "'").c_str()), 0);
        EXPECT_NE(mounts::for_path(late + "/x")->point, late) << "an unmounted volume is gone from the table";
    }
    stop = true;
    for (auto& t : readers) t.join();
    EXPECT_EQ(bad.load(), 0);
    // What was handed out first is still there to read.
    EXPECT_EQ(first->size(), first_size);
    EXPECT_FALSE(outer->point.empty());
}

}  // namespace

// Which bind mounts repeat what a scan of /srv/t reaches elsewhere, decided from the table alone:
// a folder of the tree bound elsewhere in it, the tree bound into itself, a mount holding the
// tree, the same outside folder bound twice (the wider folder first, then the earlier line), a
// second mount of one tmpfs, and a mount hidden under another. Mounts not entered at all (a
// network file system) and places outside the tree play no part.
TEST(Mounts, RepeatedBelowDecidesFromTheTable) {
    const std::string table_text =
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "20 1 8:1 /srv/t/b /srv/t/c rw - ext4 /dev/sda1 rw\n"          // folder bound at a second place
        "21 1 8:1 /srv/t /srv/t/loop rw - ext4 /dev/sda1 rw\n"         // the tree inside itself
        "22 21 8:1 /srv/t/b /srv/t/loop/c rw - ext4 /dev/sda1 rw\n"    // its recursive copy: unreached
        "25 1 8:1 /data/x/sub /srv/t/a rw - ext4 /dev/sda1 rw\n"       // inside the wider 23: repeated
        "23 1 8:1 /data/x /srv/t/p rw - ext4 /dev/sda1 rw\n"           // first of an outside folder
        "24 1 8:1 /data/x /srv/t/q rw - ext4 /dev/sda1 rw\n"           // the same again
        "26 1 8:1 / /srv/t/all rw - ext4 /dev/sda1 rw\n"               // holds the tree
        "27 1 0:40 / /srv/t/tmp rw - tmpfs tmpfs rw\n"
        "28 1 0:40 / /srv/t/tmp2 rw - tmpfs tmpfs rw\n"                // the same tmpfs again
        "29 1 0:50 / /srv/t/net rw - nfs4 srv:/e rw\n"
        "30 1 0:50 / /srv/t/net2 rw - nfs4 srv:/e rw\n"                // not entered either way
        "31 1 8:1 /srv/t/b /mnt/z rw - ext4 /dev/sda1 rw\n"            // outside the tree
        "32 1 8:3 / /srv/t/m rw - ext4 /dev/sdb1 rw\n"                 // hidden under 33
        "33 32 8:1 /srv/t/b /srv/t/m rw - ext4 /dev/sda1 rw\n";
    const std::vector<mounts::Mount> table = mounts::parse_mountinfo(table_text);
    ASSERT_EQ(table.size(), 15u);
    EXPECT_EQ(table[1].id, 20);
    EXPECT_EQ(table[1].parent_id, 1);
    EXPECT_EQ(table[1].root, "/srv/t/b");
    EXPECT_EQ(table[9].dev, makedev(0, 40));
    auto entered = [](const mounts::Mount& m) { return !mounts::is_risky_fs(m.fs_type); };
    const std::unordered_set<int> expected = {20, 21, 24, 25, 26, 28, 33};
    EXPECT_EQ(mounts::repeated_below(table, 1, "/srv/t", entered), expected);
    // Scanning a folder of the root file system seen through a bind mount: the mount's own root
    // is where the scan starts, so a bind of that folder below is repeated.
    const std::vector<mounts::Mount> bound = mounts::parse_mountinfo(
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "40 1 8:1 /data/x /srv/view rw - ext4 /dev/sda1 rw\n"
        "41 40 8:1 /data/x/in /srv/view/again rw - ext4 /dev/sda1 rw\n"
        "42 40 8:1 /data/y /srv/view/other rw - ext4 /dev/sda1 rw\n");
    EXPECT_EQ(mounts::repeated_below(bound, 40, "/srv/view", entered), (std::unordered_set<int>{41}));
    EXPECT_TRUE(mounts::repeated_below(bound, 99, "/srv/view", entered).empty());   // unknown mount
}

// ---- A host with many mounts that change often (private mount namespace, root only) ----

namespace {


// The process's resident memory in KiB (VmRSS), or -1.
long resident_kib() {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = -1;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> value;
            return value;
        }
        std::getline(in, key);
    }
    return -1;
}

bool under_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

bool under_thread_sanitizer() {
#if defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
    return true;
#endif
#endif
    return false;
}

// The sanitizers' builds read a table some ten times slower; what they check is the old handles
// and the threads, not the memory, so they make a smaller host.
bool under_sanitizer() { return under_address_sanitizer() || under_thread_sanitizer(); }
// Mounts on the host, and mounts and unmounts of one more volume.
int mounts_to_make() { return under_sanitizer() ? 500 : 2000; }
int changes_to_make() { return under_sanitizer() ? 60 : 1000; }

}  // namespace

TEST(MountsMemory, ManyChangesOfABigTableKeepOnlyHeldTables) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to make 2,000 tmpfs mounts in a private mount namespace";
    testenv::TempTree tree;
    tree.dir("many");
    tree.dir("extra");
    auto r = testenv::run_child_test_in_namespace("MountsMemory.DISABLED_ManyChangesChild", {},
                                                  {{"KELVORA_MNT_ROOT", tree.root()}});
    testenv::expect_child_passed(r);
}

TEST(MountsMemory, DISABLED_ManyChangesChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = std::getenv("KELVORA_MNT_ROOT");
    const std::string extra = root + "/extra";
    const int many = mounts_to_make();
    for (int i = 0; i < many; ++i) {
        const std::string point = root + "/many/m" + std::to_string(i);
        ASSERT_EQ(::mkdir(point.c_str(), 0755), 0) << point;
        ASSERT_EQ(::mount("kv-many", point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k"), 0) << point;
    }
    const mounts::Table first = mounts::all();
    ASSERT_GE(first->size(), static_cast<std::size_t>(many));
    const std::size_t first_size = first->size();
    const std::string last_point = root + "/many/m" + std::to_string(many - 1);
    const mounts::MountPtr last = mounts::for_path(last_point + "/f");
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->point, last_point);

    // Readers on other threads take and drop tables all the while.
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back([&] {
            mounts::MountPtr kept;
            while (!stop.load()) {
                mounts::MountPtr m = mounts::for_path(extra + "/x");
                if (m == nullptr || (m->point != extra && !su::is_within(extra, m->point))) bad++;
                if (kept && kept->point.empty()) bad++;
                kept = std::move(m);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    // Some handles are kept across the changes, as a scan or an open dialog keeps its table.
    std::vector<mounts::MountPtr> held;
    std::vector<std::string> held_points;
    const long rss_before = resident_kib();
    const int changes = changes_to_make();
    const int hold_every = std::max(1, changes / 15);
    for (int change = 0; change < changes; ++change) {
        const bool mounting = change % 2 == 0;
        if (mounting) {
            const std::string source = "kv-extra-" + std::to_string(change);
            ASSERT_EQ(::mount(source.c_str(), extra.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k"), 0);
        } else {
            ASSERT_EQ(::umount(extra.c_str()), 0);
        }
        const mounts::MountPtr m = mounts::for_path(extra + "/x");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->point == extra, mounting) << "change " << change;
        if (mounting) {
            EXPECT_EQ(m->source, "kv-extra-" + std::to_string(change));
        }
        if (change % hold_every == 0) {
            held.push_back(m);
            held_points.push_back(m->point);
        }
        // The current table, `first`, the held ones, and at most two per reader thread (the one
        // it keeps and the one it just took).
        EXPECT_LE(mounts::tables_alive(), held.size() + 2 + 2 * readers.size()) << "change " << change;
    }
    stop = true;
    for (auto& t : readers) t.join();
    const long rss_after = resident_kib();
    EXPECT_EQ(bad.load(), 0);

    // Everything handed out before the changes is still there to read (ASan would flag a freed
    // table), and describes the table of its moment.
    EXPECT_EQ(first->size(), first_size);
    EXPECT_EQ(first->back().point.empty(), false);
    EXPECT_EQ(last->point, last_point);
    EXPECT_EQ(last->fs_type, "tmpfs");
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i]->point, held_points[i]);

    // Tables nobody holds are freed: the current one, `first` and the held ones stay.
    EXPECT_LE(mounts::tables_alive(), held.size() + 2);
    held.clear();
    EXPECT_LE(mounts::tables_alive(), 2u);
    std::printf("%zu mounts, %d changes: resident memory %ld KiB before, %ld KiB after\n", first_size, changes,
                rss_before, rss_after);
    // A table of 2,000 mounts takes about 400 KB; keeping one per change would grow by 400 MB.
    // (The address sanitizer's quarantine holds freed memory back, so only the count is checked there.)
    if (!under_address_sanitizer()) {
        EXPECT_LT(rss_after - rss_before, 32L * 1024);
    }
}
