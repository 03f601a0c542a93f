// Descriptor-relative steps against real trees: link-refusing walks, removal that stops at mounts
// (a tmpfs and a bind mount of the same file system, in a private mount namespace when root),
// a 10,000-level tree under a lowered descriptor limit, and usage figures compared with du.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "safe_fs.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::exists_l;
using testenv::expect_child_passed;
using testenv::mount_namespaces_usable;

TEST(SafeFs, WalkRefusesEveryLinkOnTheWay) {
    testenv::TempTree tree;
    tree.dir("real/inner");
    tree.symlink(tree.path("real"), "link");
    tree.symlink("inner", "real/rel-link");
    struct Case {
        std::string path;
        int error;   // 0: opens
    };
    const Case cases[] = {
        {tree.path("real/inner"), 0},
        {tree.path("real//inner/"), 0},
        {tree.path("real/./inner"), 0},
        {tree.path("link/inner"), ELOOP},
        {tree.path("link"), ELOOP},
        {tree.path("real/rel-link"), ELOOP},
        {tree.path("real/../real"), EINVAL},
        {tree.path("real/missing"), ENOENT},
        {"relative/path", EINVAL},
    };
    for (const Case& c : cases) {
        errno = 0;
        safe_fs::Fd fd = safe_fs::open_dir_nofollow(c.path, O_PATH);
        EXPECT_EQ(fd.ok(), c.error == 0) << c.path;
        const int e = errno;
        if (c.error != 0) {
            EXPECT_TRUE(e == c.error || (c.error == ELOOP && e == ENOTDIR)) << c.path << " " << e;
        }
    }
    safe_fs::Fd fd = safe_fs::open_dir_nofollow(tree.path("real/inner"), O_PATH);
    EXPECT_EQ(safe_fs::path_of(fd.get()), tree.path("real/inner"));
}

TEST(SafeFs, UsageEqualsDuAndHardLinksCountOnce) {
    testenv::TempTree tree;
    tree.file("box/a.bin", 100000);
    tree.file("box/sub/b.bin", 5000);
    tree.hardlink("box/a.bin", "box/sub/a-again.bin");
    tree.symlink("/usr", "box/link");
    tree.sparse("box/sparse.bin", 10'000'000);
    safe_fs::Fd parent = safe_fs::open_dir_nofollow(tree.root(), O_PATH);
    const safe_fs::Usage u = safe_fs::tree_usage(parent.get(), "box");
    EXPECT_EQ(u.bytes, testenv::du_bytes(tree.path("box")));
    EXPECT_EQ(u.entries, 7);   // box, a.bin, sub, b.bin, a-again.bin, link, sparse.bin
}

TEST(SafeFs, FewDescriptorsGiveTheSameWalk) {
    // Wide and deep at once, so that levels are closed and opened again all the time.
    testenv::TempTree tree;
    std::string deep = "t";
    for (int d = 0; d < 12; ++d) {
        for (int w = 0; w < 4; ++w) tree.file(deep + "/f" + std::to_string(w) + ".bin", 1000 * (d + 1));
        tree.dir(deep + "/side" + std::to_string(d) + "/inner");
        deep += "/d" + std::to_string(d);
    }
    const std::int64_t du = testenv::du_bytes(tree.path("t"));
    safe_fs::Fd parent = safe_fs::open_dir_nofollow(tree.root(), O_PATH);
    std::int64_t entries = -1;
    for (int max_open : {2, 3, 5, safe_fs::WALK_OPEN_LIMIT}) {
        const safe_fs::Usage u = safe_fs::tree_usage(parent.get(), "t", max_open);
        EXPECT_EQ(u.bytes, du) << max_open;
        if (entries < 0) entries = u.entries;
        EXPECT_EQ(u.entries, entries) << max_open;
    }
    const safe_fs::RemoveOutcome o = safe_fs::remove_tree(parent.get(), "t", 2);
    EXPECT_TRUE(o.removed);
    EXPECT_FALSE(o.mount_inside);
    EXPECT_EQ(o.error, 0);
    EXPECT_FALSE(exists_l(tree.path("t")));
}

// ---- A tree deeper than the descriptor limit (a child with a lowered RLIMIT_NOFILE) ----

constexpr int DEEP_LEVELS = 10000;

TEST(SafeFsDeep, TenThousandLevelsGoWithFewDescriptors) {
    testenv::TempTree tree;
    expect_child_passed(testenv::run_child_test("SafeFsDeep.DISABLED_DeepChild", {{"KELVORA_DEEP_ROOT", tree.root()}}));
    EXPECT_FALSE(exists_l(tree.path("deep")));
    EXPECT_TRUE(exists_l(tree.path("beside.txt")));
}

TEST(SafeFsDeep, DISABLED_DeepChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = std::getenv("KELVORA_DEEP_ROOT");
    testenv::TempTree tree(root);
    tree.file("beside.txt", 10);
    // Built level by level relative to descriptors: the path is far longer than PATH_MAX.
    const std::string name(100, 'd');
    int at = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::mkdirat(at, "deep", 0755), 0);
    int fd = ::openat(at, "deep", O_PATH | O_DIRECTORY | O_CLOEXEC);
    ::close(at);
    for (int i = 0; i < DEEP_LEVELS; ++i) {
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0) << i;
        if (i % 1000 == 0) {
            int f = ::openat(fd, "file.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            ASSERT_GE(f, 0);
            ASSERT_EQ(::write(f, "x", 1), 1);
            ::close(f);
        }
        int next = ::openat(fd, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(next, 0) << i;
        ::close(fd);
        fd = next;
    }
    ::close(fd);

    // Far fewer descriptors than levels; one per level could not even reach the bottom.
    struct rlimit lim {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &lim), 0);
    lim.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lim), 0);

    safe_fs::Fd parent = safe_fs::open_dir_nofollow(root, O_PATH);
    ASSERT_TRUE(parent.ok());
    const safe_fs::Usage u = safe_fs::tree_usage(parent.get(), "deep");
    EXPECT_EQ(u.entries, 1 + DEEP_LEVELS + DEEP_LEVELS / 1000);
    parent.reset();

    shell_ops::TrashResult r = shell_ops::delete_permanently({root + "/deep"});
    EXPECT_EQ(r.failed_count, 0) << r.error;
    EXPECT_EQ(r.trashed, std::vector<std::string>{root + "/deep"});
    EXPECT_FALSE(exists_l(root + "/deep"));
    EXPECT_TRUE(exists_l(root + "/beside.txt"));
}

// ---- Mounts below a removed folder (private mount namespace, root only) ----

TEST(SafeFsMounts, RemovalNeverEntersAMountBelow) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs and a bind mount in a private mount namespace";
    testenv::TempTree tree;
    tree.file("victim/plain.txt", 100);
    tree.file("victim/sub/deeper/x.txt", 100);
    tree.dir("victim/sub/tmp");
    tree.dir("victim/bound");
    tree.file("source/precious.txt", 100);   // same file system, bound into the victim
    tree.file("other/keep.txt", 100);
    tree.dir("other/vol");
    const std::string setup =
        "r=\"$KELVORA_MNT_ROOT\"; mount -t tmpfs kv-tmp \"$r/victim/sub/tmp\"; echo t > \"$r/victim/sub/tmp/on-tmpfs.txt\"; "
        "mount --bind \"$r/source\" \"$r/victim/bound\"; "
        "mount -t tmpfs kv-vol \"$r/other/vol\"; echo v > \"$r/other/vol/on-vol.txt\"";
    expect_child_passed(testenv::run_child_test_in_namespace("SafeFsMounts.DISABLED_MountsChild", setup,
                                                            {{"KELVORA_MNT_ROOT", tree.root()}}));
    // Outside the namespace the mounts never existed; the bind's source is intact.
    EXPECT_TRUE(exists_l(tree.path("source/precious.txt")));
}

TEST(SafeFsMounts, DISABLED_MountsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string r = std::getenv("KELVORA_MNT_ROOT");
    shell_ops::TrashResult res = shell_ops::delete_permanently({r + "/victim"});
    EXPECT_TRUE(res.trashed.empty());
    EXPECT_EQ(res.failed_count, 1);
    EXPECT_EQ(res.error, "Not completely removed: another file system is mounted inside and was left as it is");
    // Everything on the mounts stays, with the folders that hold them; the rest went.
    EXPECT_TRUE(exists_l(r + "/victim/sub/tmp/on-tmpfs.txt"));
    EXPECT_TRUE(exists_l(r + "/victim/bound/precious.txt"));
    EXPECT_TRUE(exists_l(r + "/source/precious.txt"));
    EXPECT_FALSE(exists_l(r + "/victim/plain.txt"));
    EXPECT_FALSE(exists_l(r + "/victim/sub/deeper"));

    // A mount point itself is never removed, nor anything on it.
    res = shell_ops::delete_permanently({r + "/other/vol"});
    EXPECT_EQ(res.failed_count, 1);
    EXPECT_EQ(res.error, "Protected system location");
    EXPECT_TRUE(exists_l(r + "/other/vol/on-vol.txt"));

    // At the walk's level: a mount root is left whole, and the usage stops at it.
    safe_fs::Fd parent = safe_fs::open_dir_nofollow(r + "/other", O_PATH);
    const safe_fs::RemoveOutcome o = safe_fs::remove_tree(parent.get(), "vol");
    EXPECT_FALSE(o.removed);
    EXPECT_TRUE(o.mount_inside);
    EXPECT_TRUE(exists_l(r + "/other/vol/on-vol.txt"));
    safe_fs::Fd top = safe_fs::open_dir_nofollow(r, O_PATH);
    // victim and sub; the mount points below show the roots of their mounts, which are not counted
    EXPECT_EQ(safe_fs::tree_usage(top.get(), "victim").entries, 2);
}

}  // namespace
