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

#include <sys/time.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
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

#ifndef FS_IOC_SHUTDOWN
#define FS_IOC_SHUTDOWN _IOR('X', 125, __u32)
#endif
#ifndef FS_SHUTDOWN_FLAGS_NOLOGFLUSH
#define FS_SHUTDOWN_FLAGS_NOLOGFLUSH 0x2
#endif

const char* const PS = "Protected system location";
const char* const DAMAGED = "Its trash record is damaged: where it came from is unknown";
const char* const MISMATCH = "The trash no longer holds this item";

// The records of a trash folder: item name in files/ -> the record's whole text.
std::map<std::string, std::string> record_texts(const std::string& trash) {
    std::map<std::string, std::string> out;
    if (!exists_l(trash + "/info")) return out;
    for (const auto& e : fs::directory_iterator(trash + "/info")) {
        const std::string n = e.path().filename().string();
        if (n.size() > 10 && n.substr(n.size() - 10) == ".trashinfo") out[n.substr(0, n.size() - 10)] = read_file(e.path());
    }
    return out;
}

// A file's modification time an hour back: older than any age a tidy waits for.
void age(const std::string& path) {
    struct timeval tv[2];
    ::gettimeofday(&tv[0], nullptr);
    tv[0].tv_sec -= 3600;
    tv[1] = tv[0];
    ::lutimes(path.c_str(), tv);
}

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

// ---- A power cut right after a trash job ----

// A loop-mounted ext4 that commits its journal every second: a second after the job its renames
// are on the disk, and the file system is then shut down without flushing its log, as a power
// cut would leave it. Every item that is in files/ after the next mount must have its record.
TEST(PowerCut, RecordsAreOnTheDiskBeforeTheirItemsMove) {
    if (!mount_namespaces_usable()) GTEST_SKIP() << "needs root and unshare -m to loop-mount an ext4 image";
    if (testenv::run({"sh", "-c", "command -v mkfs.ext4 && command -v losetup && test -e /dev/loop-control"}).status != 0)
        GTEST_SKIP() << "needs mkfs.ext4, losetup and a loop device (/dev/loop-control)";
    testenv::TempTree tree;
    tree.dir("mnt");
    const std::string image = tree.path("disk.img");
    ASSERT_EQ(testenv::run({"truncate", "-s", "64M", image}).status, 0);
    ASSERT_EQ(testenv::run({"mkfs.ext4", "-q", "-F", image}).status, 0);
    // The loop device is detached by the kernel once the namespace's last mount of it goes.
    run_child("PowerCut.DISABLED_Child", "mount -o loop,commit=1 \"$KELVORA_ROOT/disk.img\" \"$KELVORA_ROOT/mnt\"",
              {{"KELVORA_ROOT", tree.root()}}, true);
}

TEST(PowerCut, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = env("KELVORA_ROOT");
    const std::string mnt = root + "/mnt";
    std::vector<std::string> items;
    fs::create_directories(mnt + "/items");
    for (int i = 0; i < 40; ++i) {
        items.push_back(mnt + "/items/file" + std::to_string(i) + ".txt");
        write_file(items.back(), "content " + std::to_string(i));
    }
    fs::create_directories(mnt + "/items/folder/inner");
    items.push_back(mnt + "/items/folder");
    ::sync();   // the items were on the disk long before the job
    const shell_ops::TrashResult r = shell_ops::move_to_trash(items);
    ASSERT_EQ(r.failed_count, 0) << r.error;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));   // two journal commits
    {
        const int fd = ::open(mnt.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        __u32 flags = FS_SHUTDOWN_FLAGS_NOLOGFLUSH;
        ASSERT_EQ(::ioctl(fd, FS_IOC_SHUTDOWN, &flags), 0) << std::strerror(errno);
        ::close(fd);
    }
    ASSERT_EQ(testenv::run({"umount", mnt}).status, 0);
    ASSERT_EQ(testenv::run({"mount", "-o", "loop", root + "/disk.img", mnt}).status, 0);
    const std::string trash = mnt + "/.Trash-" + std::to_string(::getuid());
    const auto texts = record_texts(trash);
    int in_trash = 0;
    for (const std::string& name : entries_of(trash + "/files")) {
        ++in_trash;
        auto it = texts.find(name);
        ASSERT_NE(it, texts.end()) << "no record for " << name;
        EXPECT_NE(shell_ops::trash_record_path(it->second), "") << name << " has a damaged record: \"" << it->second << "\"";
        EXPECT_EQ(shell_ops::trash_record_path(it->second), mnt + "/items/" + name);
    }
    // Each item is in one place or the other, never lost.
    for (const std::string& p : items) {
        const std::string name = p.substr(p.rfind('/') + 1);
        EXPECT_NE(exists_l(p), exists_l(trash + "/files/" + name)) << p;
    }
    RecordProperty("items_in_trash_after_the_cut", in_trash);
    testenv::run({"umount", mnt});
}

// ---- Damaged records ----

class DamagedRecords : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        fs::remove_all(testenv::home_trash(), ec);
        for (const char* n : {"good.txt", "empty.txt", "cut.txt"}) m_items.push_back(m_tree.file(n, 10));
        m_job = shell_ops::move_to_trash(m_items);
        ASSERT_EQ(m_job.failed_count, 0) << m_job.error;
        const std::string info = testenv::home_trash() + "/info/";
        write_file(info + "empty.txt.trashinfo", "");
        write_file(info + "cut.txt.trashinfo", "[Trash Info]\nPa");
        for (const char* n : {"good.txt", "empty.txt", "cut.txt"}) age(info + n + std::string(".trashinfo"));
    }
    testenv::TempTree m_tree;
    std::vector<std::string> m_items;
    shell_ops::TrashResult m_job;
};

TEST_F(DamagedRecords, AreNeverTidiedAndUndoRefusesThemWithAReason) {
    // A later job tidies the trash: the damaged records stay with their items.
    ASSERT_EQ(shell_ops::move_to_trash({m_tree.file("later.txt", 1)}).failed_count, 0);
    const std::string trash = testenv::home_trash();
    for (const char* n : {"empty.txt", "cut.txt"}) {
        EXPECT_TRUE(exists_l(trash + "/info/" + n + std::string(".trashinfo"))) << n;
        EXPECT_TRUE(exists_l(trash + "/files/" + std::string(n))) << n;
    }
    for (const shell_ops::TrashRecord& rec : m_job.records) {
        const shell_ops::RestoreResult r = shell_ops::restore_from_trash({rec});
        const bool good = rec.name == "good.txt";
        EXPECT_EQ(r.restored.size(), good ? 1u : 0u) << rec.name;
        if (!good) {
            EXPECT_EQ(r.error, DAMAGED) << rec.name;
        }
        EXPECT_EQ(exists_l(rec.original), good) << rec.name;
    }
}

TEST_F(DamagedRecords, EmptyTrashCountsTheirItemsAsOfUnknownOrigin) {
    const shell_ops::TrashUsage u = shell_ops::trash_size({testenv::home_trash()});
    EXPECT_EQ(u.items, 3);
    EXPECT_EQ(u.unknown_origin, 2);
    // An item whose record went missing altogether is of unknown origin too.
    fs::remove(testenv::home_trash() + "/info/good.txt.trashinfo");
    EXPECT_EQ(shell_ops::trash_size({testenv::home_trash()}).unknown_origin, 3);
}

TEST(TrashRecordText, DamagedFormsGiveNoPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {"[Trash Info]\nPath=/home/ann/a%20b.txt\nDeletionDate=2026-01-01T00:00:00\n", "/home/ann/a b.txt"},
        {"[Trash Info]\r\nPath=/x\r\n", "/x"},
        {"# made by hand\n[Trash Info]\nDeletionDate=2026-01-01T00:00:00\nPath=rel/x\n", "rel/x"},
        {"", ""},
        {"[Trash Info]\nPa", ""},
        {"Path=/no/group\n", ""},
        {"[Other]\nPath=/x\n", ""},
        {"[Trash Info]\nPath=\n", ""},
        {"[Trash Info]\nPath=/a%00b\n", ""},
        {"[Trash Info]\n[Trash Info]\nPath=/x\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shell_ops::trash_record_path(c.text), c.path) << c.text;
}

// ---- Hard links in the trash ----

// On a tmpfs of its own, so that the volume's free space shows exactly what emptying gave back.
TEST(TrashFigures, HardLinksCountOnceAndWhatStaysReachableIsNotFreed) {
    testenv::TempTree tree;
    tree.dir("vol");
    run_child("TrashFigures.DISABLED_Child", "mount -t tmpfs kelvora-vol \"$KELVORA_ROOT/vol\"",
              {{"KELVORA_ROOT", tree.root()}}, true);
}

TEST(TrashFigures, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string vol = env("KELVORA_ROOT") + "/vol";
    constexpr std::int64_t MiB = 1 << 20;
    auto make = [](const std::string& p, std::int64_t bytes) { write_file(p, std::string(static_cast<std::size_t>(bytes), 'x')); };
    fs::create_directories(vol + "/a");
    fs::create_directories(vol + "/b");
    make(vol + "/a/movie.mkv", 5 * MiB);           // both of its links go to the trash
    fs::create_hard_link(vol + "/a/movie.mkv", vol + "/b/movie-link.mkv");
    make(vol + "/a/shared.iso", 3 * MiB);          // one link stays outside
    fs::create_hard_link(vol + "/a/shared.iso", vol + "/kept.iso");
    make(vol + "/a/plain.bin", 1 * MiB);
    const shell_ops::TrashResult job = shell_ops::move_to_trash({vol + "/a", vol + "/b"});
    ASSERT_EQ(job.failed_count, 0) << job.error;
    const std::string trash = vol + "/.Trash-" + std::to_string(::getuid());
    const shell_ops::TrashUsage u = shell_ops::trash_size({trash});
    EXPECT_GE(u.bytes, 6 * MiB);
    EXPECT_LT(u.bytes, 6 * MiB + 256 * 1024) << "the movie once, the shared image not at all";
    EXPECT_EQ(u.items, 2);
    struct statvfs before {}, after {};
    ASSERT_EQ(::statvfs(vol.c_str(), &before), 0);
    const shell_ops::EmptyResult e = shell_ops::empty_trash({trash});
    ASSERT_EQ(::statvfs(vol.c_str(), &after), 0);
    EXPECT_EQ(e.failed_count, 0) << e.error;
    const std::int64_t gained = static_cast<std::int64_t>(after.f_bfree - before.f_bfree) * static_cast<std::int64_t>(after.f_frsize);
    EXPECT_EQ(e.freed, gained);
    EXPECT_EQ(e.freed, u.bytes);
    EXPECT_EQ(read_file(vol + "/kept.iso").size(), static_cast<std::size_t>(3 * MiB));
}

// ---- Undo puts back only the item the job moved ----

TEST(UndoIdentity, SomethingPutInPlaceOfTheItemStaysInTheTrash) {
    std::error_code ec;
    fs::remove_all(testenv::home_trash(), ec);
    testenv::TempTree tree;
    const std::string secret = tree.file("secret.txt", 10, 's');
    const std::vector<std::string> items = {tree.file("note.txt", 10), tree.file("photos/a.jpg", 10),
                                            tree.file("kept.txt", 10)};
    const std::string photos = tree.path("photos");
    shell_ops::TrashResult job = shell_ops::move_to_trash({items[0], photos, items[2]});
    ASSERT_EQ(job.failed_count, 0) << job.error;
    const std::string files = testenv::home_trash() + "/files/";
    // A link planted at the first item's name; a folder of another inode at the second's.
    fs::remove(files + "note.txt");
    fs::create_symlink(secret, files + "note.txt");
    fs::create_directory(files + "photos.new");   // made while the old one holds its inode
    fs::remove_all(files + "photos");
    fs::rename(files + "photos.new", files + "photos");
    const shell_ops::RestoreResult r = shell_ops::restore_from_trash(job.records);
    EXPECT_EQ(r.restored, std::vector<std::string>{items[2]});
    EXPECT_EQ(r.not_restored, (std::vector<std::string>{items[0], photos}));
    EXPECT_EQ(r.error, MISMATCH);
    EXPECT_FALSE(exists_l(items[0]));
    EXPECT_FALSE(exists_l(photos));
    EXPECT_TRUE(fs::is_symlink(files + "note.txt"));
    EXPECT_EQ(read_file(secret), std::string(10, 's'));
}

}  // namespace
