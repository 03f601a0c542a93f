/*
 * Checks the scanner against independent measures, chiefly du's totals and lstat's block counts,
 * on small trees built per test and on one large generated tree shared by the whole process. The
 * scan() helper runs the tree-building scan, and check_invariants then walks its nodes. The entry
 * walks are recorded through callbacks, as text or in maps, so that walk_formatted can be compared
 * with walk_entries string against string. Tests that change the user, the mounts or the processor
 * set, or measure peak memory, are DISABLED_ halves run in a child process by a partner test,
 * which checks the child's exit status and output.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <thread>
#include <vector>

#include "i18n.h"
#include "scanner.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::TempTree;

// Runs one scan with the two options the tests vary; by default links are deduplicated and other
// file systems are entered. Without a `progress` the counters go to a local object that is gone on
// return, so a test that reads counts or cancels must pass its own.
FileNodePtr scan(const std::string& path, bool dedupe = true, bool one_fs = false, ScanProgress* progress = nullptr) {
    ScanProgress local;
    scanner::Options o;
    o.dedupe_hard_links = dedupe;
    o.one_filesystem = one_fs;
    return scanner::scan(path, progress ? *progress : local, o);
}

// Linear search by the shown name. The pointer is borrowed from the tree, so the root must stay
// alive while it is used, and `n` must not be null. When two siblings are shown alike, the first
// in child order is returned.
const FileNode* child(const FileNodePtr& n, const std::string& name) {
    for (const auto& c : n->children)
        if (c->name == name) return c.get();
    return nullptr;
}

// Walks the whole tree, checking the invariants every node must keep.
void check_invariants(const FileNode& n, int& bad) {
    // A file's other figures are checked from its parent's loop, so a root that is a file is
    // tested here for having no children and nothing more.
    if (!n.is_directory) {
        if (!n.children.empty()) ++bad;
        return;
    }
    std::int64_t sum = 0, apparent = 0, files = 0;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        const FileNode& c = *n.children[i];
        if (i > 0 && n.children[i - 1]->size < c.size) ++bad;   // largest first
        // A folder's time is at least that of its newest child, so newer times spread upwards to
        // the root.
        if (c.modified > n.modified) ++bad;
        // Both figures must be zero to count as empty: a file of holes with 0 bytes on disk and 1
        // GiB apparent is a valid node.
        if (c.size <= 0 && c.apparent <= 0 && !c.is_directory) ++bad;   // no empty files in the tree
        // A group of small files stands for several entries, so it is neither a folder nor junk,
        // offers nothing to reclaim and cannot be entered.
        if (c.is_aggregate && (c.is_directory || c.is_junk || c.reclaimable != 0 || c.can_enter())) ++bad;
        // The timeout flag marks folders skipped on purpose and comes together with the denied
        // flag. A folder that could not be read has the denied flag alone.
        if (c.is_timeout && !c.is_denied) ++bad;
        // A repaired path is inherited: once a folder's path no longer names its entry on disk, no
        // path below it can either.
        if (n.path_repaired && !c.path_repaired) ++bad;
        if (c.id == 0) ++bad;
        sum += c.size;
        apparent += c.apparent;
        files += c.file_count;
        check_invariants(c, bad);
    }
    // Sizes may exceed the children's sum, because a folder adds its own blocks and symbolic links
    // that got no node. File counts have no such extra part and must match exactly.
    if (n.size < sum || n.apparent < apparent || n.file_count != files) ++bad;
}

// Returns the number of broken rules instead of asserting inside, so that the failure is reported
// at the line of the test that called it. `root` must not be null.
int invariant_errors(const FileNodePtr& root) {
    int bad = 0;
    check_invariants(*root, bad);
    return bad;
}

// Fast file creation for bigger trees (TempTree::file syncs every file).
void write_bytes(const std::string& path, std::int64_t bytes) {
    // With `bytes` at 0 the file is created or truncated, the buffer is empty and the loop below
    // does not run.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A failed ASSERT returns from this helper alone, which is why the helper returns void; the
    // calling test goes on, marked as failed.
    ASSERT_GE(fd, 0) << path;
    // The buffer is capped at 64 KiB and reused. For 300000 bytes the loop writes four full
    // buffers (262144 bytes) and then the remaining 37856.
    std::string buf(static_cast<std::size_t>(std::min<std::int64_t>(bytes, 1 << 16)), 'z');
    while (bytes > 0) {
        ssize_t w = ::write(fd, buf.data(), static_cast<std::size_t>(std::min<std::int64_t>(bytes, (std::int64_t)buf.size())));
        ASSERT_GT(w, 0);
        // Subtracting what was really written makes a short write continue with the rest instead
        // of ending early.
        bytes -= w;
    }
    ::close(fd);
}

// A deterministic tree of the test preset (at most 20,000 files): nested folders with small and
// large files, empty and sparse files, hard links within and across folders and symlinks.
struct GeneratedTree {
    std::string root;
    std::int64_t files = 0;   // files the tree lists, every link counted
};

// The tree is built on the first call and kept for later ones, so every caller sees the same
// folder on disk. A test must only read it: adding or removing a file would shift the totals and
// counts that the other tests expect.
const GeneratedTree& generated_tree() {
    static GeneratedTree g = [] {
        GeneratedTree t;
        t.root = testenv::make_temp_dir("gen");
        // The fixed seed makes the tree the same on each run. The numbers are handed out in call
        // order, so one more or one fewer call to rnd() changes everything generated after it.
        std::uint64_t s = 12345;
        auto rnd = [&s](std::uint64_t n) {
            // A linear congruential step that wraps modulo 2^64. The low bits of such a generator
            // repeat quickly, so the result uses the upper 31. `n` must not be 0.
            s = s * 6364136223846793005ULL + 1442695040888963407ULL;
            return (s >> 33) % n;
        };
        std::vector<std::string> dirs = {t.root};
        for (int i = 1; i < 400; ++i) {
            // The parent is drawn from the folders made so far, so it is already there. The loop
            // ends with 400 folders, root included, at varying depths.
            std::string d = dirs[rnd(dirs.size())] + "/d" + std::to_string(i);
            ::mkdir(d.c_str(), 0755);
            dirs.push_back(d);
        }
        // Holds only the regular files written with content, so that hard and symbolic links below
        // point at a file that exists and is not empty.
        std::vector<std::string> made;
        // What the tree lists: entries occupying space (long symlinks too), and files of holes
        // alone, which hold bytes without a block.
        auto count_if_occupying = [&t](const std::string& p) {
            struct stat st;
            // lstat judges a symbolic link by its own blocks and not by its target's. A link whose
            // target text fits in the inode commonly has no blocks and is then left out of the
            // count.
            if (::lstat(p.c_str(), &st) == 0 && (st.st_blocks > 0 || (S_ISREG(st.st_mode) && st.st_size > 0))) ++t.files;
        };
        for (int i = 0; i < 8000; ++i) {
            std::string p = dirs[rnd(dirs.size())] + "/f" + std::to_string(i) + (i % 3 ? ".txt" : ".bin");
            // Of 100 values, 0-7 give an empty file, 8-9 a file of holes, 10-13 a hard link, 14-15
            // a symbolic link and the rest a file with content. While `made` is still empty, 10-15
            // fall through to the last branch: a 12 then writes a small file.
            std::uint64_t kind = rnd(100);
            if (kind < 8) {
                write_bytes(p, 0);
            } else if (kind < 10) {
                int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                // A 16 MiB file with no data written. If the truncation fails, the file stays
                // empty and count_if_occupying leaves it out.
                if (fd >= 0 && ::ftruncate(fd, 1 << 24) == 0) {}
                if (fd >= 0) ::close(fd);
            } else if (kind < 14 && !made.empty()) {
                // A link that could not be made skips the count below, since there is no entry to
                // list.
                if (::link(made[rnd(made.size())].c_str(), p.c_str()) != 0) continue;
            } else if (kind < 16 && !made.empty()) {
                if (::symlink(made[rnd(made.size())].c_str(), p.c_str()) != 0) continue;
            } else {
                // Kinds up to 96 give 1 to 9000 bytes. Kinds 97 to 99 give 262144 to 562143 bytes,
                // from the size at which ThresholdAndSmallFiles expects a file to have its own
                // node.
                std::int64_t bytes = kind < 97 ? 1 + (std::int64_t)rnd(9000) : 262144 + (std::int64_t)rnd(300000);
                write_bytes(p, bytes);
                made.push_back(p);
            }
            count_if_occupying(p);
        }
        // A link to a folder inside the same tree. A scan that followed it would count that folder
        // twice and no longer agree with du.
        if (::symlink(dirs[1].c_str(), (t.root + "/link_to_dir").c_str()) == 0) count_if_occupying(t.root + "/link_to_dir");
        return t;
    }();
    return g;
}

// ---- Totals against du ----

TEST(Scanner, GeneratedTreeMatchesDu) {
    const GeneratedTree& g = generated_tree();
    ScanProgress progress;
    FileNodePtr root = scan(g.root, true, false, &progress);
    ASSERT_TRUE(root);
    // du counts a file with several links once, as the deduplicating scan does. The second half of
    // the test passes true to du_bytes to count every link, matching a scan without deduplication.
    EXPECT_EQ(root->size, testenv::du_bytes(g.root));
    EXPECT_EQ(root->apparent, testenv::du_apparent_bytes(g.root)) << "sparse files, links and folders as du -sb counts";
    EXPECT_EQ(invariant_errors(root), 0);
    EXPECT_EQ(progress.denied_count(), 0);
    // The walk counts every link; the tree counts each file once.
    EXPECT_EQ(progress.snapshot().files, g.files);
    // At most, not equal: a further link to a file already counted drops out of the tree, while
    // the walk's counter includes it.
    EXPECT_LE(root->file_count, g.files);

    FileNodePtr all_links = scan(g.root, false);
    EXPECT_EQ(all_links->size, testenv::du_bytes(g.root, true));
    EXPECT_EQ(all_links->apparent, testenv::du_apparent_bytes(g.root, true));
    EXPECT_EQ(all_links->file_count, g.files);
}

// ---- Hard links ----

TEST(Scanner, HardLinksCountedOnceWhenDeduplicated) {
    TempTree t;
    t.file("big.bin", 1 << 20);
    t.hardlink("big.bin", "a/link1.bin");
    t.hardlink("big.bin", "b/link2.bin");
    t.file("a/other.bin", 300000);
    // The expected figures use the space taken on disk, because a file system may allocate more or
    // less than the 1 MiB written.
    const std::int64_t big = t.occupied("big.bin");

    FileNodePtr once = scan(t.root());
    EXPECT_EQ(once->size, testenv::du_bytes(t.root()));
    // The folder's own files come before its sub-folders, so the root's link is the one kept.
    EXPECT_NE(child(once, "big.bin"), nullptr);
    const FileNode* a = child(once, "a");
    const FileNode* b = child(once, "b");
    ASSERT_TRUE(a && b);
    // child() takes an owning pointer, so the raw node is wrapped together with `once`: the result
    // points at the node but shares ownership of the whole tree. An owner made from the raw
    // pointer alone would free a node that the tree also frees.
    EXPECT_EQ(child(FileNodePtr(once, a), "link1.bin"), nullptr);
    EXPECT_EQ(b->file_count, 0);
    EXPECT_EQ(once->file_count, 2);

    FileNodePtr both = scan(t.root(), false);
    // With three links to one file, counting them all adds its size twice more. The file count
    // goes from 2 to 4 in the same way.
    EXPECT_EQ(both->size, once->size + 2 * big);
    EXPECT_EQ(both->size, testenv::du_bytes(t.root(), true));
    EXPECT_EQ(both->file_count, 4);
    EXPECT_NE(child(FileNodePtr(both, child(both, "b")), "link2.bin"), nullptr);
}

TEST(Scanner, HardLinksInTwoSubfoldersKeepOneNode) {
    TempTree t;
    t.file("x/orig.bin", 400000);
    t.hardlink("x/orig.bin", "y/copy.bin");
    FileNodePtr root = scan(t.root());
    const FileNode* x = child(root, "x");
    const FileNode* y = child(root, "y");
    ASSERT_TRUE(x && y);
    // Which of the two folders comes first depends on the order in which the directory is read, so
    // only the sum is fixed.
    EXPECT_EQ(x->file_count + y->file_count, 1);
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
}

// ---- Sizes, collapsing, empty files ----

// The link that keeps a file's size is the first in depth-first order (a folder's own files in
// reading order before its sub-folders in reading order), whichever worker read it first: every
// folder's size equals the one computed here by that rule from readdir's order.
std::int64_t expected_size(const std::string& dir, std::set<std::pair<dev_t, ino_t>>& seen,
                           std::map<std::string, std::int64_t>& sizes) {
    // `seen` carries the inodes already counted through the whole recursion and must start empty.
    // `sizes` receives one total per folder, keyed by path.
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0) return 0;
    // st_blocks is in units of 512 bytes, whatever block size the file system uses.
    std::int64_t total = static_cast<std::int64_t>(st.st_blocks) * 512;
    std::vector<std::string> subdirs;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (struct dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string p = dir + "/" + name;
            struct stat cs;
            if (::lstat(p.c_str(), &cs) != 0) continue;
            if (S_ISDIR(cs.st_mode)) {
                // Sub-folders wait until the folder's own files are all read. Descending at once
                // could let a link deeper down claim a file that this folder should keep.
                subdirs.push_back(p);
                continue;
            }
            // The first link met inserts the pair and is counted; later ones fail to insert and
            // are skipped. With links in the root and in a/, the root gets the size and a/ gets
            // nothing for it. The device is part of the key because inode numbers are unique only
            // within one file system.
            if (cs.st_nlink > 1 && !seen.insert({cs.st_dev, cs.st_ino}).second) continue;
            total += static_cast<std::int64_t>(cs.st_blocks) * 512;
        }
        ::closedir(d);
    }
    // The directory is closed before the descent, so one directory stream at most is open at any
    // depth.
    for (const auto& sub : subdirs) total += expected_size(sub, seen, sizes);
    sizes[dir] = total;
    return total;
}

// Collects the size of every folder in the tree under its full path, the same key expected_size
// uses, so that the two maps can be compared directly. Files and groups are passed over.
void folder_sizes(const FileNode& n, std::map<std::string, std::int64_t>& out) {
    if (!n.is_directory) return;
    out[n.path()] = n.size;
    for (const auto& c : n.children) folder_sizes(*c, out);
}

TEST(Scanner, HardLinkKeptAtFirstPlaceInDepthFirstOrder) {
    const GeneratedTree& g = generated_tree();
    std::set<std::pair<dev_t, ino_t>> seen;
    std::map<std::string, std::int64_t> expected, got;
    expected_size(g.root, seen, expected);
    // Workers may read the folders in another order on each run. Repeating the scan gives a rule
    // that depended on timing more chances to show a different result.
    for (int round = 0; round < 3; ++round) {
        got.clear();
        folder_sizes(*scan(g.root), got);
        // Comparing the counts first stops the test on a missing or extra folder before the full
        // maps are compared and printed.
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_EQ(got, expected);
    }
}

TEST(Scanner, ThresholdAndSmallFiles) {
    TempTree t;
    t.file("alone/exact.bin", 262144);
    t.file("alone/below.bin", 258048);
    t.file("alone/tiny.txt", 100);
    t.file("two/a.txt", 1000);
    t.file("two/b.txt", 5000);
    t.file("one/only.txt", 3000);
    // 262144 is 64 blocks of 4 KiB and 258048 is 63, so the two files lie one block apart on
    // either side of the threshold. Where blocks are allocated differently the sizes would not
    // fall there, and the test is skipped.
    if (t.occupied("alone/exact.bin") != 262144 || t.occupied("alone/below.bin") != 258048)
        GTEST_SKIP() << "this file system does not allocate in 4 KiB steps (got "
                     << t.occupied("alone/exact.bin") << " and " << t.occupied("alone/below.bin") << ")";
    FileNodePtr root = scan(t.root());
    EXPECT_EQ(invariant_errors(root), 0);
    FileNodePtr alone(root, child(root, "alone"));
    ASSERT_TRUE(alone);
    ASSERT_EQ(alone->children.size(), 2u);
    EXPECT_EQ(alone->children[0]->name, "exact.bin");
    EXPECT_EQ(alone->children[0]->size, 262144);
    // The group is expected second. If tiny.txt takes one 4 KiB block, the group comes to 258048 +
    // 4096 = 262144, the same as exact.bin, so the place then depends on how the scanner orders
    // equal sizes.
    const FileNode& group = *alone->children[1];
    EXPECT_TRUE(group.is_aggregate);
    EXPECT_EQ(group.name, tr("Small files"));
    // The group has no entry of its own on disk, so its path is that of the folder holding the
    // files.
    EXPECT_EQ(group.path(), alone->path());
    EXPECT_EQ(group.file_count, 2);
    EXPECT_EQ(group.size, 258048 + t.occupied("alone/tiny.txt"));
    // The group's own category stays Other although its bytes are recorded by kind, so a legend
    // must read category_bytes and not this field.
    EXPECT_EQ(group.category, FileCategory::Other);
    // The group keeps the bytes of its files per kind, which the legend counts.
    EXPECT_EQ(group.category_bytes.get(FileCategory::App), 258048) << ".bin";
    EXPECT_EQ(group.category_bytes.get(FileCategory::Document), t.occupied("alone/tiny.txt"));
    EXPECT_EQ(group.category_bytes.get(FileCategory::Other), 0);
    EXPECT_EQ(group.category_bytes.total(), group.size);

    FileNodePtr two(root, child(root, "two"));
    ASSERT_EQ(two->children.size(), 1u);
    EXPECT_TRUE(two->children[0]->is_aggregate);
    EXPECT_EQ(two->children[0]->size, t.occupied("two/a.txt") + t.occupied("two/b.txt"));

    FileNodePtr one(root, child(root, "one"));
    // Grouping takes at least two small files. A lone one keeps its own node, with its name, path
    // and category.
    ASSERT_EQ(one->children.size(), 1u);
    EXPECT_EQ(one->children[0]->name, "only.txt");
    EXPECT_FALSE(one->children[0]->is_aggregate);
    EXPECT_EQ(one->children[0]->path(), t.path("one/only.txt"));
    EXPECT_EQ(one->children[0]->category, FileCategory::Document);
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
}

TEST(Scanner, EmptyFilesAppearNowhere) {
    TempTree t;
    t.dir("empties");
    for (int i = 0; i < 5; ++i) t.file("empties/e" + std::to_string(i), 0);
    t.sparse("empties/sparse.img", 1LL << 30);
    t.symlink("e0", "empties/link");
    FileNodePtr root = scan(t.root());
    FileNodePtr e(root, child(root, "empties"));
    ASSERT_TRUE(e);
    // The empty files are in no figure; the file of holes holds bytes (1 GiB apparent), whatever
    // it takes on disk, so it is listed; the link is counted as du counts it, without a node.
    ASSERT_EQ(e->children.size(), 1u);
    const FileNodePtr sparse = e->children[0];
    EXPECT_EQ(sparse->name, "sparse.img");
    EXPECT_EQ(e->file_count, 1);
    EXPECT_EQ(sparse->size, t.occupied("empties/sparse.img"));
    EXPECT_EQ(sparse->apparent, 1LL << 30);
    EXPECT_TRUE(sparse->is_sparse());
    struct stat st;
    ASSERT_EQ(::lstat(t.path("empties").c_str(), &st), 0);
    // The folder's own blocks, the file of holes and the symbolic link, each measured on disk. The
    // five empty files add nothing.
    EXPECT_EQ(e->size, (std::int64_t)st.st_blocks * 512 + t.occupied("empties/sparse.img") + t.occupied("empties/link"));
    EXPECT_EQ(e->apparent, testenv::du_apparent_bytes(t.path("empties")));
}

// Files of 4 GiB and more (apparent) keep their exact sizes, in a folder built as soon as it is
// read and in one built after the walk (it holds a file with several links).
TEST(Scanner, FilesOfFourGibibytesAndMoreKeepTheirSizes) {
    TempTree t;
    // Both sizes need more than 32 bits. Cut to 32 bits, 5 GiB + 7 would come out as 1073741831,
    // and the 7 also shows rounding to whole blocks.
    t.sparse("a/huge.img", (5LL << 30) + 7);
    t.file("a/small.txt", 100);
    t.sparse("b/linked.img", 6LL << 30);
    t.hardlink("b/linked.img", "c/again.img");
    t.file("b/x.txt", 10);
    FileNodePtr root = scan(t.root());
    // The first case lies in a folder without shared files, the second in one holding a file with
    // two links, so that both ways of building a folder are covered.
    for (const auto& [folder, name, apparent] : {std::tuple{"a", "huge.img", (5LL << 30) + 7},
                                                 std::tuple{"b", "linked.img", 6LL << 30}}) {
        SCOPED_TRACE(name);
        const FileNode* f = child(root, folder);
        ASSERT_TRUE(f);
        const FileNode* n = nullptr;
        for (const auto& c : f->children)
            if (c->name == name) n = c.get();
        ASSERT_TRUE(n);
        EXPECT_EQ(n->apparent, apparent);
        EXPECT_EQ(n->size, t.occupied(std::string(folder) + "/" + name));
    }
    EXPECT_EQ(root->apparent, testenv::du_apparent_bytes(t.root()));
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
    EXPECT_EQ(invariant_errors(root), 0);
}

TEST(Scanner, SortedChildrenAndDominantCategory) {
    TempTree t;
    // The four files are all above the small-file threshold, so none is merged into a group and
    // media keeps three children.
    t.file("media/movie.mp4", 2 << 20);
    t.file("media/song.mp3", 400000);
    t.file("media/notes.txt", 300000);
    t.file("code/main.cpp", 600000);
    t.dir("nothing");
    FileNodePtr root = scan(t.root());
    EXPECT_EQ(invariant_errors(root), 0);
    FileNodePtr media(root, child(root, "media"));
    ASSERT_EQ(media->children.size(), 3u);
    EXPECT_EQ(media->children[0]->name, "movie.mp4");
    EXPECT_EQ(media->category, FileCategory::Video);
    EXPECT_EQ(child(root, "code")->category, FileCategory::Code);
    // A folder without file bytes has no dominant kind and falls back to the Folder category.
    EXPECT_EQ(child(root, "nothing")->category, FileCategory::Folder);
    EXPECT_EQ(root->category, FileCategory::Video);   // the media folder weighs most
    EXPECT_EQ(root->children[0]->name, "media");
    EXPECT_TRUE(root->is_directory);
    EXPECT_EQ(root->file_count, 4);
}

TEST(Scanner, JunkFlagsAndReclaimable) {
    TempTree t;
    // The sizes of 300000 keep each file a node of its own; a small file would risk vanishing into
    // a group, which carries no junk flag.
    t.file("proj/node_modules/pkg/index.js", 300000);
    t.file("proj/src/main.c", 300000);
    t.file("proj/cache", 300000);   // a file named like junk is junk too
    FileNodePtr root = scan(t.root());
    FileNodePtr proj(root, child(root, "proj"));
    const FileNode* nm = child(proj, "node_modules");
    ASSERT_TRUE(nm);
    EXPECT_TRUE(nm->is_junk);
    EXPECT_EQ(nm->reclaimable, nm->size);
    EXPECT_FALSE(child(proj, "src")->is_junk);
    EXPECT_TRUE(child(proj, "cache")->is_junk);
    // proj is not junk itself, but its reclaimable figure gathers the junk below it: the
    // node_modules folder and the file named cache. The src folder adds nothing.
    EXPECT_EQ(proj->reclaimable, nm->size + child(proj, "cache")->size);
}

// ---- Links, FIFOs, roots ----

TEST(Scanner, SymlinkToLargeFolderAddsOnlyTheLink) {
    // The target lives in a separate tree, so its 4 MiB can enter the total only if the link is
    // followed.
    TempTree outside;
    outside.file("big/data.bin", 4 << 20);
    TempTree t;
    t.file("plain.bin", 300000);
    t.symlink(outside.path("big"), "link");
    FileNodePtr root = scan(t.root());
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
    EXPECT_LT(root->size, 4 << 20);
    // The link may have no node, for example when it occupies no blocks, so its absence is
    // accepted. If it has one, it must be a plain entry of the link's own size.
    const FileNode* link = child(root, "link");
    if (link) {
        EXPECT_FALSE(link->is_directory);
        EXPECT_EQ(link->size, t.occupied("link"));
    }
}

TEST(Scanner, FifoDoesNotBlock) {
    TempTree t;
    t.fifo("pipe");
    t.file("x.bin", 300000);
    FileNodePtr root = scan(t.root());   // would hang if the pipe were opened
    EXPECT_EQ(child(root, "pipe"), nullptr);
    EXPECT_EQ(root->file_count, 1);
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
}

TEST(Scanner, TrailingSlashGivesTheSameTree) {
    TempTree t;
    t.file("user/a.bin", 300000);
    t.file("user/sub/b.txt", 1000);
    FileNodePtr plain = scan(t.path("user"));
    // Surplus slashes must not give an empty name or double slashes in the children's paths.
    FileNodePtr slashed = scan(t.path("user") + "//");
    EXPECT_EQ(slashed->name, "user");
    EXPECT_EQ(slashed->path(), t.path("user"));
    EXPECT_EQ(slashed->size, plain->size);
    EXPECT_EQ(slashed->file_count, plain->file_count);
    EXPECT_EQ(slashed->children.size(), plain->children.size());
    EXPECT_EQ(child(slashed, "a.bin")->path(), t.path("user/a.bin"));
}

TEST(Scanner, RootThatIsAFileOrMissing) {
    TempTree t;
    t.file("photo.JPG", 5000);
    // The extension is in capitals, which checks that the category does not depend on case.
    FileNodePtr f = scan(t.path("photo.JPG"));
    EXPECT_FALSE(f->is_directory);
    EXPECT_EQ(f->name, "photo.JPG");
    EXPECT_EQ(f->size, t.occupied("photo.JPG"));
    EXPECT_EQ(f->file_count, 1);
    EXPECT_EQ(f->category, FileCategory::Image);
    EXPECT_GT(f->modified, 0);

    // A missing root still gives a node, not a null pointer. It looks like a file with a count of
    // 1, so the size of 0 and the time of 0 are what set it apart here.
    FileNodePtr missing = scan(t.path("no/such/thing.txt"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->is_directory);
    EXPECT_EQ(missing->name, "thing.txt");
    EXPECT_EQ(missing->size, 0);
    EXPECT_EQ(missing->modified, 0);
    EXPECT_EQ(missing->file_count, 1);

    // A link given as the root is followed.
    t.file("real/inside.bin", 300000);
    t.symlink(t.path("real"), "alias");
    FileNodePtr alias = scan(t.path("alias"));
    EXPECT_TRUE(alias->is_directory);
    // The link is followed for reading, but the name and the paths below keep the spelling the
    // caller gave and not that of the target.
    EXPECT_EQ(alias->name, "alias");
    ASSERT_NE(child(alias, "inside.bin"), nullptr);
    EXPECT_EQ(child(alias, "inside.bin")->path(), t.path("alias/inside.bin"));
}

// Names that are not valid UTF-8 are shown repaired and keep their bytes, so that each path names
// its entry on disk; a sibling whose valid name looks like the repaired one stays another entry.
TEST(Scanner, InvalidUtf8NamesAreShownRepairedAndKeepTheirBytes) {
    TempTree t;
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8, so this name must be repaired to be
    // shown.
    const std::string bad = "bad\xff\xfe";
    t.file(bad + "/inner/deep.bin", 300000);
    t.file(bad + "/one.txt", 3000);
    t.file(bad + "/two.txt", 3000);
    t.file("good/ok.bin", 300000);
    // 0xc3 opens a two-byte sequence, and the dot after it is no continuation byte. In the source
    // the dot also ends the hex escape; a letter from a to f there would be read as part of it.
    t.file("odd\xc3.bin", 300000);
    t.file(su::sanitize_utf8("odd\xc3.bin"), 400000);   // the twin: U+FFFD in a valid name
    ScanProgress progress;
    FileNodePtr root = scan(t.root(), true, false, &progress);
    EXPECT_EQ(progress.denied_count(), 0);
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
    EXPECT_EQ(invariant_errors(root), 0);
    const std::string shown = su::sanitize_utf8(bad);
    FileNodePtr folder(root, child(root, shown));
    ASSERT_TRUE(folder) << "repaired folder name missing";
    EXPECT_FALSE(folder->is_denied);
    EXPECT_TRUE(folder->raw_name);
    EXPECT_FALSE(folder->path_repaired);
    EXPECT_EQ(folder->disk_name(), bad);
    EXPECT_EQ(folder->path(), t.path(bad));
    EXPECT_EQ(folder->readable_path(), t.path(shown));
    EXPECT_EQ(folder->file_count, 3);
    FileNodePtr inner(folder, child(folder, "inner"));
    ASSERT_TRUE(inner);
    // raw_name speaks of the node's own name alone. inner is valid, although its path runs through
    // a folder whose name is not.
    EXPECT_FALSE(inner->raw_name);
    EXPECT_EQ(inner->path(), t.path(bad + "/inner"));
    ASSERT_EQ(inner->children.size(), 1u);
    EXPECT_EQ(inner->children[0]->path(), t.path(bad + "/inner/deep.bin"));
    for (const auto& c : folder->children) EXPECT_FALSE(c->path_repaired) << c->name;
    // Two entries are shown alike; each path names its own.
    std::vector<const FileNode*> odd;
    for (const auto& c : root->children)
        if (c->name == su::sanitize_utf8("odd\xc3.bin")) odd.push_back(c.get());
    ASSERT_EQ(odd.size(), 2u);
    // The order of the two look-alikes is not assumed: the flag picks them apart, and the checks
    // that follow would fail if both or neither had it.
    const FileNode* raw = odd[0]->raw_name ? odd[0] : odd[1];
    const FileNode* twin = odd[0]->raw_name ? odd[1] : odd[0];
    EXPECT_TRUE(raw->raw_name);
    EXPECT_FALSE(twin->raw_name);
    EXPECT_EQ(raw->path(), t.path("odd\xc3.bin"));
    // The sizes of 300000 and 400000 confirm that each node describes its own file and that the
    // two were not mixed up.
    EXPECT_LT(raw->size, twin->size);
    EXPECT_EQ(twin->path(), t.path(su::sanitize_utf8("odd\xc3.bin")));
    EXPECT_EQ(raw->readable_path(), twin->path());
    EXPECT_TRUE(su::is_valid_utf8(raw->name));
    EXPECT_FALSE(child(root, "good")->raw_name);
    EXPECT_FALSE(root->path_repaired);
}

// ---- Deep trees and descriptor pressure ----

// A chain of folders nested deeper than PATH_MAX, built and removed relative to descriptors.
struct DeepChain {
    // The folder the chain hangs from. It belongs to the caller and must exist before construction
    // and outlive this object; the destructor empties it but does not remove it.
    std::string root;
    int levels = 0;
    std::string name;
    // Level i puts a file of 3000 + 100 * i bytes beside the next folder, so `levels` files are
    // made and the innermost folder stays empty. If a step cannot be opened the chain is merely
    // shorter, and the tests notice it by their counts.
    DeepChain(const std::string& base, int n) : root(base), levels(n), name(std::string(200, 'd')) {
        int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int i = 0; i < levels && fd >= 0; ++i) {
            ::mkdirat(fd, name.c_str(), 0755);
            int f = ::openat(fd, ("f" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (f >= 0) {
                std::string data(3000 + 100 * i, 'q');
                if (::write(f, data.data(), data.size()) < 0) {}
                ::close(f);
            }
            // The next folder is opened through its parent's descriptor before the parent is
            // closed, since the full path would soon be too long for a system call.
            int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
        }
        if (fd >= 0) ::close(fd);
    }
    ~DeepChain() {
        // Keeps one descriptor open per level, 31 for 30 levels, so this type suits short chains;
        // LongChain gets by with a few at any length.
        std::vector<int> fds{::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        for (int i = 0; i < levels && fds.back() >= 0; ++i)
            fds.push_back(::openat(fds.back(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Works from the innermost folder outwards, because a folder can be removed only once it
        // is empty. The last descriptor in the list has no child to remove, hence the check on i +
        // 1.
        for (int i = static_cast<int>(fds.size()) - 1; i >= 0; --i) {
            if (fds[i] < 0) continue;
            ::unlinkat(fds[i], ("f" + std::to_string(i)).c_str(), 0);
            if (i + 1 < static_cast<int>(fds.size())) ::unlinkat(fds[i], name.c_str(), AT_REMOVEDIR);
            ::close(fds[i]);
        }
    }
};

// Follows children called `name` down from the root and returns how many there are. `longest_path`
// receives the length of the last node's path, which is the longest since every step adds to it.
int depth_of(const FileNodePtr& root, const std::string& name, std::size_t& longest_path) {
    int depth = 0;
    const FileNode* n = root.get();
    longest_path = n->path().size();
    while (const FileNode* c = child(FileNodePtr(root, n), name)) {
        n = c;
        longest_path = n->path().size();
        ++depth;
    }
    return depth;
}

TEST(Scanner, TreeDeeperThanPathMaxIsCountedCompletely) {
    TempTree t;
    DeepChain chain(t.root(), 30);   // about 6,000 bytes of path
    ScanProgress progress;
    FileNodePtr root = scan(t.root(), true, false, &progress);
    EXPECT_EQ(progress.denied_count(), 0);
    EXPECT_EQ(root->file_count, 30);
    EXPECT_EQ(root->size, testenv::du_bytes(t.root()));
    std::size_t longest = 0;
    EXPECT_EQ(depth_of(root, chain.name, longest), 30);
    // Thirty names of 200 bytes with their slashes make 6030 bytes, well over the 4096 of PATH_MAX
    // on Linux, so the deepest folder cannot be opened by its full path.
    EXPECT_GT(longest, static_cast<std::size_t>(PATH_MAX));
    EXPECT_EQ(invariant_errors(root), 0);
}

// With almost no descriptors to spare, every folder is reopened through its chain of names
// from the root; nothing may be reported as unreadable and the totals stay exact.
TEST(Scanner, LowDescriptorLimitStillCountsEverything) {
    TempTree t;
    DeepChain chain(t.root(), 25);
    // Fetched before the limit is lowered, so that the tree is not built with few descriptors if
    // this test is the first to need it.
    const GeneratedTree& g = generated_tree();
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    struct rlimit low = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    ScanProgress p1, p2;
    // Nothing between lowering and restoring the limit may return early, so both results are
    // checked afterwards. du also runs after the restore, since a child process inherits the
    // limit.
    FileNodePtr deep = scan(t.root(), true, false, &p1);
    FileNodePtr wide = scan(g.root, true, false, &p2);
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(p1.denied_count(), 0);
    EXPECT_EQ(p2.denied_count(), 0);
    EXPECT_EQ(deep->size, testenv::du_bytes(t.root()));
    EXPECT_EQ(deep->file_count, 25);
    EXPECT_EQ(wide->size, testenv::du_bytes(g.root));
}

// ---- Permissions ----

void check_denied_scan(const std::string& root_path) {
    // Expects the tree built by UnreadableFolderIsDenied and a process without root rights; root
    // reads both closed folders, and no denial would be counted.
    ScanProgress progress;
    FileNodePtr root = scan(root_path, true, false, &progress);
    EXPECT_EQ(progress.denied_count(), 2);
    // Readable but not searchable: names without sizes are unknown contents, not an empty folder.
    const FileNode* listed = child(root, "listed");
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->is_denied);
    EXPECT_TRUE(listed->children.empty());
    EXPECT_EQ(listed->file_count, 0);
    const FileNode* locked = child(root, "locked");
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->is_denied);
    EXPECT_FALSE(locked->is_timeout);
    EXPECT_TRUE(locked->children.empty());
    EXPECT_FALSE(locked->can_enter());
    struct stat st;
    ASSERT_EQ(::lstat((root_path + "/locked").c_str(), &st), 0);
    // The contents are unknown, but the folder's own blocks can be read from its parent, so they
    // still count.
    EXPECT_EQ(locked->size, (std::int64_t)st.st_blocks * 512);
    const FileNode* open = child(root, "open");
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->is_denied);
    EXPECT_EQ(open->file_count, 1);
    EXPECT_EQ(root->file_count, 1);
    ASSERT_EQ(::lstat(root_path.c_str(), &st), 0);
    EXPECT_EQ(root->size, (std::int64_t)st.st_blocks * 512 + locked->size + open->size + listed->size);
}

TEST(Scanner, DISABLED_UnreadableFolderChild) {
    // Running all disabled tests by hand would also start this half. Without the environment set
    // up by its partner it skips itself.
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    const char* root = std::getenv("KELVORA_SCAN_DENIED_ROOT");
    ASSERT_TRUE(root);
    // The change of user affects the whole process, so it is done in a child and the tests after
    // this one keep their rights.
    ASSERT_TRUE(testenv::drop_to_nobody());
    check_denied_scan(root);
}

TEST(Scanner, UnreadableFolderIsDenied) {
    TempTree t;
    t.file("open/visible.bin", 300000);
    t.file("locked/secret.bin", 300000);
    // The files are made first, because an ordinary user could not create them once the folders
    // are closed.
    t.chmod("locked", 0);
    t.file("listed/hidden.bin", 300000);
    // Read without search permission: the names can be listed, but looking up a file's size
    // through the folder fails.
    t.chmod("listed", 0644);
    if (!testenv::is_root()) {
        check_denied_scan(t.root());
        return;
    }
    // Root reads everything: scan as nobody, with the way to the tree opened to others.
    for (std::string p = t.root(); p.size() > 1; p = su::parent_of(p)) {
        struct stat st;
        // 0005 stands for read and search by others. A folder of mode 0700 becomes 0755; one that
        // already grants both is left alone, and the mask keeps special bits such as the sticky
        // bit.
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
        if (p == "/tmp") break;
    }
    auto r = testenv::run_child_test("Scanner.DISABLED_UnreadableFolderChild", {{"KELVORA_SCAN_DENIED_ROOT", t.root()}});
    EXPECT_EQ(r.status, 0) << r.output;
    // A child that skipped its test or matched none also exits with 0, so the line saying that one
    // test passed is required too.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// ---- Cancellation ----

TEST(Scanner, CancelDuringScanReturnsPartialTree) {
    const GeneratedTree& g = generated_tree();
    ScanProgress progress;
    std::atomic<bool> saw_files{false};
    // Cancels as soon as the first file is counted. The counter keeps its value after the scan, so
    // this loop ends even if the scan finishes before the thread gets to run.
    std::thread canceller([&] {
        while (progress.snapshot().files == 0) std::this_thread::yield();
        saw_files = true;
        progress.cancel();
    });
    FileNodePtr root = scan(g.root, true, false, &progress);
    // Joined before the first ASSERT: returning from the test with a thread still joinable would
    // end the whole process.
    canceller.join();
    ASSERT_TRUE(root);
    EXPECT_TRUE(saw_files);
    EXPECT_TRUE(progress.is_cancelled());
    EXPECT_TRUE(root->is_directory);
    // At most, since the cancellation may come too late to cut anything off.
    EXPECT_LE(root->size, testenv::du_bytes(g.root));
    EXPECT_LE(root->file_count, g.files);
    EXPECT_EQ(invariant_errors(root), 0);
    EXPECT_EQ(progress.denied_count(), 0);   // cancelled folders are left empty, not denied
}

TEST(Scanner, CancelledBeforeStartReadsNothing) {
    const GeneratedTree& g = generated_tree();
    ScanProgress progress;
    progress.cancel();
    FileNodePtr root = scan(g.root, true, false, &progress);
    EXPECT_TRUE(root->is_directory);
    // The root node is still made and known to be a folder, but nothing inside it is read.
    EXPECT_EQ(root->file_count, 0);
    EXPECT_TRUE(root->children.empty());
}

// ---- Live progress ----

TEST(Scanner, ProgressCountsFilesAndCurrentFolder) {
    TempTree t;
    t.file("a/x.bin", 300000);
    t.file("a/y.bin", 5000);
    t.file("b/z.bin", 0);
    ScanProgress progress;
    FileNodePtr root = scan(t.root(), true, false, &progress);
    ScanProgress::Snapshot s = progress.snapshot();
    // The empty file z.bin is not counted, so three files on disk give 2 here.
    EXPECT_EQ(s.files, 2);
    EXPECT_EQ(s.bytes, t.occupied("a/x.bin") + t.occupied("a/y.bin"));
    EXPECT_TRUE(su::starts_with(s.current, t.root()));
    EXPECT_EQ(progress.skipped_count(), 0);
}

// ---- Thread counts ----

int allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the processors this process may run on, which can be fewer than the machine has. A
    // failure gives 0, which expected_workers and the max with 2 both turn into 2.
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// States the expected rule a second time, apart from the scanner. Up to 11 processors two are left
// free, from 12 on a quarter: 11 gives 9, and 12 gives 12 - 3 = 9, so the count does not drop at
// the change. Three processors would leave 1 and are raised to 2.
int expected_workers(int n) {
    if (n <= 2) return 2;
    if (n <= 11) return std::max(2, n - 2);
    return std::max(2, n - n / 4);
}

TEST(Scanner, ThreadCountsFollowAffinity) {
    EXPECT_EQ(scanner::total_core_count(), std::max(2, allowed()));
    EXPECT_EQ(scanner::worker_count(), expected_workers(allowed()));
    struct Case {
        int n, workers;
    };
    // The table checks expected_workers itself at its boundaries. The scanner is compared only at
    // the count this process really has, in the line above and in the two-processor child.
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {8, 6}, {11, 9}, {12, 9}, {16, 12}, {64, 48}};
    for (const auto& c : cases) EXPECT_EQ(expected_workers(c.n), c.workers) << c.n;
}

TEST(Scanner, DISABLED_TwoCoresChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    EXPECT_EQ(scanner::total_core_count(), 2);
    EXPECT_EQ(scanner::worker_count(), 2);
}

TEST(Scanner, TwoCoresUnderTaskset) {
    if (allowed() < 2) GTEST_SKIP() << "fewer than two processors available";
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    // readlink does not terminate the string, so one byte was kept back for this.
    self[n] = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    std::vector<int> cpus;
    // Takes the first two processors this process is allowed, as 0 and 1 may be outside its set
    // and taskset would then fail.
    for (int i = 0; i < CPU_SETSIZE && cpus.size() < 2; ++i)
        if (CPU_ISSET(i, &set)) cpus.push_back(i);
    // taskset sets the affinity before the test program starts, so the child sees two processors
    // from its beginning.
    auto r = testenv::run({"taskset", "-c", std::to_string(cpus[0]) + "," + std::to_string(cpus[1]), self,
                           "--gtest_filter=Scanner.DISABLED_TwoCoresChild", "--gtest_also_run_disabled_tests"},
                          {{"KELVORA_TEST_CHILD", "1"}});
    if (r.status == 127) GTEST_SKIP() << "taskset is not installed";
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// ---- The formatted entry walk, against walk_entries ----

// A folder's link count is left out: a mounted /proc's changes with every process started.
std::string describe(const scanner::RawEntry& e) {
    // Writes the fields in a fixed order with the dates and inode numbers included, so two walks
    // agree only if the tree was left untouched between them.
    return e.name + "|" + std::to_string(e.apparent) + "|" + std::to_string(e.disk) + "|" + std::to_string(e.dev) +
           "|" + std::to_string(e.ino) + "|" + (e.is_dir ? std::string("-") : std::to_string(e.nlink)) + "|" +
           std::to_string(e.mode) + "|" +
           std::to_string(e.mtime) + "|" + (e.is_dir ? "d" : "-") + (e.read_error ? "e" : "-") +
           std::to_string(static_cast<int>(e.skipped));
}

// One walk of each kind over `root`, written down the same way: every folder with its parent's
// device, every entry with its folder's name, every close. walk_formatted makes its part of the
// text on the walk's threads; `formatted_here` counts the calls that came on the calling thread.
struct TwoWalks {
    std::string entries, formatted;
    bool entries_ok = false, formatted_ok = false;
    int formatted_here = 0;
    int denied_entries = 0, denied_formatted = 0;
};

TwoWalks walk_both_ways(const std::string& root) {
    TwoWalks w;
    {
        ScanProgress progress;
        // The folders now open, outermost first. walk_entries does not pass the parent along, so
        // the stack supplies what walk_formatted hands over directly.
        std::vector<scanner::RawEntry> open;
        scanner::EntryVisitor v;
        v.folder = [&](const scanner::RawEntry& e) {
            // The parent is read before the folder is pushed; afterwards back() would be the
            // folder itself. The root has no parent and writes "none", as the formatted walk does
            // for an empty parent_dev.
            w.entries += "F" + describe(e) + "<" + (open.empty() ? "none" : std::to_string(open.back().dev)) + "\n";
            open.push_back(e);
        };
        v.entry = [&](const scanner::RawEntry& e) { w.entries += "E" + describe(e) + "@" + open.back().name + "\n"; };
        v.leave = [&] {
            w.entries += "L\n";
            open.pop_back();
        };
        w.entries_ok = scanner::walk_entries(root, progress, {}, v);
        w.denied_entries = progress.denied_count();
    }
    ScanProgress progress;
    const std::thread::id caller = std::this_thread::get_id();
    // Atomic because open and entry are called on the walk's threads, possibly several at once.
    // Each call writes to the `out` it is given and touches nothing else that is shared.
    std::atomic<int> here{0};
    scanner::FolderFormat f;
    f.open = [&](const scanner::RawEntry& e, std::optional<std::uint64_t> parent_dev, std::string& out) {
        if (std::this_thread::get_id() == caller) ++here;
        out += "F" + describe(e) + "<" + (parent_dev ? std::to_string(*parent_dev) : std::string("none")) + "\n";
    };
    f.entry = [&](const scanner::RawEntry& e, const scanner::RawEntry& in, std::string& out) {
        if (std::this_thread::get_id() == caller) ++here;
        out += "E" + describe(e) + "@" + in.name + "\n";
    };
    // write and leave append to the same unguarded string, so this relies on their being called
    // one at a time and in depth-first order. The comparison with the other walk's text would show
    // a wrong order.
    f.write = [&](std::string& text) { w.formatted += text; };
    f.leave = [&] { w.formatted += "L\n"; };
    w.formatted_ok = scanner::walk_formatted(root, progress, {}, f);
    w.formatted_here = here.load();
    w.denied_formatted = progress.denied_count();
    return w;
}

// ---- Mount rules (private mount namespace) ----

TEST(Scanner, DISABLED_MountRulesChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    TempTree t;
    t.file("disk/plain.bin", 300000);
    t.dir("tmp_mount");
    t.dir("proc_mount");
    t.dir("ro_mount");
    // Mounted before anything reads the mount table, which is read once per process.
    ASSERT_EQ(::mount("kelvora-test", t.path("tmp_mount").c_str(), "tmpfs", 0, "size=16m"), 0) << errno;
    ASSERT_EQ(::mount("proc", t.path("proc_mount").c_str(), "proc", 0, nullptr), 0) << errno;
    ASSERT_EQ(::mount("kelvora-ro", t.path("ro_mount").c_str(), "tmpfs", 0, "size=16m"), 0) << errno;
    // Written after the mounts, so these files lie on the mounted file systems. Files put there
    // earlier would be hidden beneath them.
    t.file("tmp_mount/inside.bin", 400000);
    t.file("tmp_mount/sub/more.bin", 300000);
    t.file("ro_mount/sealed.bin", 300000);
    // Made read-only as a second step, because sealed.bin could not have been written otherwise.
    ASSERT_EQ(::mount(nullptr, t.path("ro_mount").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=16m"), 0) << errno;

    {
        ScanProgress progress;
        FileNodePtr root = scan(t.root(), true, false, &progress);
        const FileNode* tmp = child(root, "tmp_mount");
        ASSERT_TRUE(tmp);
        EXPECT_FALSE(tmp->is_denied);
        EXPECT_EQ(tmp->file_count, 2);
        const FileNode* proc = child(root, "proc_mount");
        ASSERT_TRUE(proc);
        EXPECT_TRUE(proc->is_denied);
        EXPECT_TRUE(proc->is_timeout);
        EXPECT_EQ(proc->size, 0);
        // A folder left out by rule is counted as skipped and not as denied, although its node
        // carries the denied flag.
        EXPECT_EQ(progress.skipped_count(), 1);
        EXPECT_EQ(progress.denied_count(), 0);
        FileNodePtr ro(root, child(root, "ro_mount"));
        ASSERT_TRUE(ro);
        EXPECT_TRUE(ro->is_readonly);
        ASSERT_EQ(ro->children.size(), 1u);
        EXPECT_TRUE(ro->children[0]->is_readonly);
        EXPECT_FALSE(child(root, "disk")->is_readonly);
        EXPECT_FALSE(tmp->is_readonly);
        EXPECT_EQ(invariant_errors(root), 0);
    }
    {
        // The same tree, now confined to one file system: the three mounts are skipped, and the
        // ordinary folder is still read.
        ScanProgress progress;
        FileNodePtr root = scan(t.root(), true, true, &progress);
        const FileNode* tmp = child(root, "tmp_mount");
        ASSERT_TRUE(tmp);
        EXPECT_TRUE(tmp->is_denied);
        EXPECT_TRUE(tmp->is_timeout);
        EXPECT_EQ(tmp->size, 0);
        EXPECT_EQ(tmp->file_count, 0);
        EXPECT_EQ(progress.skipped_count(), 3);   // tmpfs, proc and the read-only tmpfs
        EXPECT_EQ(child(root, "disk")->file_count, 1);
    }
    // Across mounts (each folder's parent device, a skipped folder) the formatted walk reports
    // what walk_entries reports.
    const TwoWalks both = walk_both_ways(t.root());
    // Makes sure that the comparison below covers the skipped folder and is not met by two texts
    // that both lack it.
    EXPECT_NE(both.entries.find("proc_mount"), std::string::npos);
    EXPECT_EQ(both.formatted, both.entries);
    ::umount2(t.path("tmp_mount").c_str(), MNT_DETACH);
    ::umount2(t.path("proc_mount").c_str(), MNT_DETACH);
    ::umount2(t.path("ro_mount").c_str(), MNT_DETACH);
}

TEST(Scanner, MountRulesInPrivateNamespace) {
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to make a private mount namespace";
    ASSERT_FALSE(testenv::self_exe().empty());
    // The mounts are made in a namespace of the child's own, so they do not appear in the rest of
    // the system.
    auto r = testenv::run_child_test_in_namespace("Scanner.DISABLED_MountRulesChild");
    if (r.status == 127) GTEST_SKIP() << "unshare is not installed";
    // Being root is not enough in some containers. A refused namespace skips the test, while any
    // other failure still counts.
    if (r.output.find("unshare failed") != std::string::npos)
        GTEST_SKIP() << "mount namespaces are not available here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// ---- Depth and repeated mounts ----

// A chain of `levels` folders with names of `name_len` bytes, one small file in each, made and
// removed through descriptors one level at a time (paths of any length, few descriptors).
struct LongChain {
    std::string root, name;
    int levels;
    // Unlike DeepChain, the file goes into the folder just made, so `levels` folders hold `levels`
    // files and the root holds none.
    LongChain(const std::string& at, int levels_, std::size_t name_len)
        : root(at), name(name_len, 'd'), levels(levels_) {
        int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int i = 0; i < levels && fd >= 0; ++i) {
            ::mkdirat(fd, name.c_str(), 0755);
            int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
            if (fd < 0) break;
            int f = ::openat(fd, "f.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (f >= 0 && ::write(f, "kelvora\n", 8) != 8) {}
            if (f >= 0) ::close(f);
        }
        if (fd >= 0) ::close(fd);
    }
    // Each step lifts the grandchild up to the top and removes the emptied child.
    ~LongChain() {
        // With top/d/d/d, the second d is moved to top/.lift, the emptied first one is removed and
        // .lift takes its name; the chain is then one level shorter. At the innermost folder there
        // is nothing to lift, so it is removed and the loop ends. Two descriptors are enough at
        // any depth, and no long path is formed.
        int top = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (;;) {
            int c = ::openat(top, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (c < 0) break;
            ::unlinkat(c, "f.txt", 0);
            const bool lifted = ::renameat(c, name.c_str(), top, ".lift") == 0;
            ::close(c);
            ::unlinkat(top, name.c_str(), AT_REMOVEDIR);
            if (!lifted || ::renameat(top, ".lift", top, name.c_str()) != 0) break;
        }
        ::close(top);
    }
};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// This question is nested under the check for __has_feature because a preprocessor without it
// could not parse the call, even behind a defined() on the same line.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(Scanner, DISABLED_DeepTreeChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    const char* root = std::getenv("KELVORA_DEEP_ROOT");
    const char* du = std::getenv("KELVORA_DEEP_DU");
    ASSERT_TRUE(root && du);
    ScanProgress progress;
    std::int64_t size = 0, files = 0;
    {
        FileNodePtr tree = scan(root, true, false, &progress);
        size = tree->size;
        files = tree->file_count;
        EXPECT_FALSE(progress.snapshot().current.empty());
    }   // the tree is freed here too
    struct rusage ru;
    // The peak belongs to the whole process and does not fall again, so the scan needs a process
    // in which no other test has run.
    ASSERT_EQ(::getrusage(RUSAGE_SELF, &ru), 0);
    std::printf("peak resident memory of the scan: %ld KiB\n", ru.ru_maxrss);
    EXPECT_EQ(progress.denied_count(), 0);
    EXPECT_EQ(files, 10000);
    EXPECT_EQ(size, std::atoll(du));
    // Placed after the totals, so that a sanitizer build still checks them; the partner test
    // accepts a skipped child in that case alone.
    if (kSanitized) GTEST_SKIP() << "the sanitizers' own bookkeeping exceeds the memory bound; totals checked";
    // ru_maxrss is in KiB on Linux, so the bound is 300 MiB. Storing a full path in every node
    // would take about 10,000 times 505,000 bytes on average, some 5 GB.
    EXPECT_LE(ru.ru_maxrss, 300L * 1024);
}

// 10,000 folders of 100-byte names, one inside the other: the scan's peak memory grows with the
// entries and their names, not with depth times path length, and the total is du's.
TEST(Scanner, DeepTreeScansWithinMemoryBound) {
    TempTree t;
    LongChain chain(t.root(), 10000, 100);
    const std::int64_t du = testenv::du_bytes(t.root());
    ASSERT_GT(du, 0);
    auto r = testenv::run_child_test("Scanner.DISABLED_DeepTreeChild",
                                     {{"KELVORA_DEEP_ROOT", t.root()}, {"KELVORA_DEEP_DU", std::to_string(du)}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(r.output.find("[  PASSED  ] 1 test") != std::string::npos ||
                (kSanitized && r.output.find("[  SKIPPED ] 1 test") != std::string::npos))
        << r.output;
}

// A comparable picture of a tree: names, figures and flags, children by name.
std::string picture(const FileNode& n) {
    std::string out = n.name + ":" + std::to_string(n.size) + ":" + std::to_string(n.file_count) + ":" +
                      std::to_string(static_cast<int>(n.skip_reason)) + (n.is_denied ? "D" : "") + "(";
    std::vector<std::string> parts;
    for (const auto& c : n.children) parts.push_back(picture(*c));
    std::sort(parts.begin(), parts.end());
    for (const auto& p : parts) out += p + ",";
    return out + ")";
}

// Counts the node itself as well as everything below it, so a skipped root would be included.
int count_skipped(const FileNode& n, SkipReason why) {
    int k = n.skip_reason == why ? 1 : 0;
    for (const auto& c : n.children) k += count_skipped(*c, why);
    return k;
}

TEST(Scanner, DISABLED_BindMountsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    TempTree t;
    t.file("a/one.bin", 300000);
    t.file("a/deep/two.txt", 5000);
    t.dir("a/self");
    t.file("b/three.bin", 400000);
    t.file("b/x/four.txt", 100);
    t.dir("c_copy");
    for (int i = 0; i < 8; ++i) {
        t.dir("loops/x" + std::to_string(i));
        t.dir("loops/y" + std::to_string(i));
    }
    // Measured before anything is bound, so that the reference holds each folder once.
    const std::int64_t without_binds = testenv::du_bytes(t.root());
    ASSERT_GT(without_binds, 0);
    // A folder bound inside itself, one folder at a second place, and eight rounds of two binds
    // of the whole tree into itself (the second recursive, so the copies multiply).
    ASSERT_EQ(::mount(t.path("a").c_str(), t.path("a/self").c_str(), nullptr, MS_BIND, nullptr), 0) << errno;
    ASSERT_EQ(::mount(t.path("b").c_str(), t.path("c_copy").c_str(), nullptr, MS_BIND, nullptr), 0) << errno;
    for (int i = 0; i < 8; ++i) {
        const std::string x = t.path("loops/x" + std::to_string(i)), y = t.path("loops/y" + std::to_string(i));
        ASSERT_EQ(::mount(t.root().c_str(), x.c_str(), nullptr, MS_BIND, nullptr), 0) << errno;
        // The recursive flag also copies the mounts made so far, so without the skipping rule each
        // round would multiply the folders to be read.
        ASSERT_EQ(::mount(t.root().c_str(), y.c_str(), nullptr, MS_BIND | MS_REC, nullptr), 0) << errno;
    }
    // A bind mount keeps the device number of its source, so staying on one file system does not
    // leave it out. Both settings must find the repeats by other means.
    for (bool one_fs : {false, true}) {
        SCOPED_TRACE(one_fs ? "one file system" : "all file systems");
        ScanProgress p1, p2;
        FileNodePtr first = scan(t.root(), true, one_fs, &p1);
        FileNodePtr second = scan(t.root(), true, one_fs, &p2);
        EXPECT_EQ(first->size, without_binds);
        EXPECT_EQ(first->file_count, 4);
        EXPECT_EQ(picture(*first), picture(*second));
        // One for a/self, one for c_copy and sixteen for the folders x0 to x7 and y0 to y7.
        EXPECT_EQ(p1.skipped_count(SkipReason::Repeated), 18);
        EXPECT_EQ(count_skipped(*first, SkipReason::Repeated), 18);
        const FileNode* self = child(FileNodePtr(first, child(first, "a")), "self");
        ASSERT_TRUE(self);
        EXPECT_TRUE(self->is_denied && self->is_timeout);
        EXPECT_EQ(self->skip_reason, SkipReason::Repeated);
        const FileNode* copy = child(first, "c_copy");
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->skip_reason, SkipReason::Repeated);
        // The mark belongs on the bound copy: b keeps its contents, and c_copy is the one reported
        // as a repeat.
        EXPECT_EQ(child(first, "b")->skip_reason, SkipReason::None);
        EXPECT_EQ(invariant_errors(first), 0);
    }
    // The entry walk skips the same folders and reports each of the rest once.
    ScanProgress progress;
    int repeated = 0, folders = 0, leaves = 0;
    std::int64_t disk = 0;
    scanner::EntryVisitor v;
    v.folder = [&](const scanner::RawEntry& e) {
        ++folders;
        if (e.skipped == SkipReason::Repeated) ++repeated;
        disk += e.disk;
    };
    v.entry = [&](const scanner::RawEntry& e) {
        ++leaves;
        disk += e.disk;
    };
    // Each opened folder adds one and each leave takes one off, so 0 at the end shows that skipped
    // folders are closed as well.
    v.leave = [&] { --folders; };
    ASSERT_TRUE(scanner::walk_entries(t.root(), progress, {}, v));
    EXPECT_EQ(folders, 0);
    EXPECT_EQ(repeated, 18);
    EXPECT_EQ(leaves, 4);
    EXPECT_EQ(disk, without_binds);
    const TwoWalks both = walk_both_ways(t.root());
    EXPECT_TRUE(both.formatted_ok);
    EXPECT_EQ(both.formatted, both.entries);
    // Unmounts in the reverse order of mounting, as the later mounts were made on top of a tree
    // that already held the earlier ones.
    for (int i = 7; i >= 0; --i) {
        ::umount2(t.path("loops/y" + std::to_string(i)).c_str(), MNT_DETACH);
        ::umount2(t.path("loops/x" + std::to_string(i)).c_str(), MNT_DETACH);
    }
    ::umount2(t.path("c_copy").c_str(), MNT_DETACH);
    ::umount2(t.path("a/self").c_str(), MNT_DETACH);
}

TEST(Scanner, BindMountsRepeatingTheTreeAreSkipped) {
    if (!testenv::is_root()) GTEST_SKIP() << "needs root to make a private mount namespace";
    ASSERT_FALSE(testenv::self_exe().empty());
    auto r = testenv::run_child_test_in_namespace("Scanner.DISABLED_BindMountsChild");
    if (r.status == 127) GTEST_SKIP() << "unshare is not installed";
    if (r.output.find("unshare failed") != std::string::npos)
        GTEST_SKIP() << "mount namespaces are not available here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

}  // namespace

// Every entry, empty files and each hard link included, is reported once, depth first, with its
// own figures; the disk total equals du counting every link.
TEST(Scanner, WalkEntriesReportsEveryEntryDepthFirst) {
    testenv::TempTree t;
    t.file("a/big.bin", 300000);
    t.file("a/empty.txt", 0);
    t.file("a/b/small.txt", 10);
    t.hardlink("a/b/small.txt", "a/link.txt");
    t.dir("a/c");
    t.symlink("a", "a/loop");
    ScanProgress progress;
    std::vector<std::string> events;
    std::int64_t disk = 0;
    int depth = 0, max_depth = 0;
    scanner::EntryVisitor v;
    v.folder = [&](const scanner::RawEntry& e) {
        // Folders are marked with a plus and closings with a minus, which keeps them apart from
        // entries. The root's name is its whole path, so it is replaced by a fixed word.
        events.push_back("+" + (depth == 0 ? std::string("ROOT") : e.name));
        disk += e.disk;
        max_depth = std::max(max_depth, ++depth);
    };
    v.entry = [&](const scanner::RawEntry& e) {
        events.push_back(e.name);
        disk += e.disk;
        if (e.name == "link.txt" || e.name == "small.txt") {
            EXPECT_EQ(e.nlink, 2u);
        }
        if (e.name == "empty.txt") {
            EXPECT_EQ(e.apparent, 0);
        }
        if (e.name == "loop") {
            EXPECT_TRUE(S_ISLNK(e.mode));
        }
    };
    v.leave = [&] { events.push_back("-"); --depth; };
    ASSERT_TRUE(scanner::walk_entries(t.root(), progress, {}, v));
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(max_depth, 3);   // root, a, then b or c
    // One closing each for the root, a, b and c.
    EXPECT_EQ(std::count(events.begin(), events.end(), "-"), 4);
    for (const char* name : {"big.bin", "empty.txt", "small.txt", "link.txt", "loop", "+a", "+b", "+c"})
        EXPECT_EQ(std::count(events.begin(), events.end(), name), 1) << name;
    EXPECT_EQ(disk, testenv::du_bytes(t.root(), true));
    // A root that is not a folder is refused with false.
    EXPECT_FALSE(scanner::walk_entries(t.path("a/big.bin"), progress, {}, v));
}

namespace {

// Collects what walk_entries reports, checking that folders open and close in pairs.
struct Recorded {
    std::vector<std::string> stack;   // names of the open folders
    // The key holds the innermost folder's name and not its whole path, so entries in folders of
    // equal name overwrite each other. For entries directly in the root, the folder part is the
    // root's full path.
    std::map<std::string, scanner::RawEntry> entries;   // "folder/name" of the innermost folder
    std::map<std::string, int> folders;                 // the same for folders, with their count
    std::vector<scanner::RawEntry> folder_infos;
    int opened = 0, closed = 0, max_depth = 0;
    std::int64_t disk = 0;
    // The callbacks hold a pointer to this object, so it must outlive the walk and must not be
    // moved or copied in the meantime.
    scanner::EntryVisitor visitor() {
        scanner::EntryVisitor v;
        v.folder = [this](const scanner::RawEntry& e) {
            // Counting instead of storing makes a folder reported twice visible; it is looked up
            // before the push, while the parent is still on top.
            folders[(stack.empty() ? "" : stack.back()) + "/" + e.name] += 1;
            folder_infos.push_back(e);
            stack.push_back(e.name);
            ++opened;
            max_depth = std::max(max_depth, static_cast<int>(stack.size()));
            disk += e.disk;
        };
        v.entry = [this](const scanner::RawEntry& e) {
            EXPECT_FALSE(e.is_dir);
            entries[stack.back() + "/" + e.name] = e;
            disk += e.disk;
        };
        v.leave = [this] {
            stack.pop_back();
            ++closed;
        };
        return v;
    }
};

}  // namespace

// Hard links in two folders, empty files and names that are not UTF-8 are reported as read, each
// once and inside the folder that holds it; the disk total is du's counting every link.
TEST(Scanner, WalkEntriesReportsLinksEmptyFilesAndRawNames) {
    TempTree t;
    t.file("a/big.bin", 300000);
    t.file("a/empty.txt", 0);
    t.hardlink("a/big.bin", "b/big_link.bin");
    t.file("bad\xff.txt", 10);
    t.file("dir\xfe/inner.txt", 20);
    ScanProgress progress;
    Recorded rec;
    ASSERT_TRUE(scanner::walk_entries(t.root(), progress, {}, rec.visitor()));
    EXPECT_EQ(rec.opened, rec.closed);
    EXPECT_EQ(rec.opened, 4);   // the root, a, b and the folder with the raw name
    // big.bin, empty.txt, big_link.bin, the raw-named file in the root and inner.txt.
    EXPECT_EQ(rec.entries.size(), 5u);
    const std::string top = t.root();
    ASSERT_TRUE(rec.entries.count("a/big.bin") && rec.entries.count("b/big_link.bin"));
    EXPECT_EQ(rec.entries["a/big.bin"].nlink, 2u);
    // The same inode under both names shows that the link is reported as a full entry with the
    // file's own figures.
    EXPECT_EQ(rec.entries["a/big.bin"].ino, rec.entries["b/big_link.bin"].ino);
    EXPECT_EQ(rec.entries["a/big.bin"].apparent, 300000);
    EXPECT_EQ(rec.entries["a/empty.txt"].apparent, 0);
    EXPECT_EQ(rec.entries["a/empty.txt"].disk, 0);
    EXPECT_TRUE(rec.entries.count(top + "/bad\xff.txt"));
    EXPECT_TRUE(rec.entries.count("dir\xfe/inner.txt"));
    EXPECT_EQ(rec.folders[top + "/dir\xfe"], 1);
    for (const auto& f : rec.folder_infos) {
        EXPECT_TRUE(f.is_dir);
        EXPECT_FALSE(f.read_error);
    }
    EXPECT_EQ(rec.folder_infos[0].name, top);   // the root comes first, by its path as given
    EXPECT_EQ(rec.disk, testenv::du_bytes(t.root(), true));
}

// 10,000 levels, and a chain reopened through its names under a low descriptor limit: all of it.
TEST(Scanner, WalkEntriesHandlesAnyDepthAndFewDescriptors) {
    {
        TempTree t;
        LongChain chain(t.root(), 10000, 100);
        ScanProgress progress;
        Recorded rec;
        ASSERT_TRUE(scanner::walk_entries(t.root(), progress, {}, rec.visitor()));
        // The 10,000 folders of the chain and the root.
        EXPECT_EQ(rec.opened, 10001);
        EXPECT_EQ(rec.closed, 10001);
        EXPECT_EQ(rec.max_depth, 10001);
        EXPECT_EQ(rec.entries.size(), 1u);   // every file is "<chain name>/f.txt"
        EXPECT_EQ(rec.disk, testenv::du_bytes(t.root(), true));
        EXPECT_EQ(progress.denied_count(), 0);
    }
    TempTree t;
    // 300 names of 200 bytes make a path of about 60,300 bytes. LongChain is used because its
    // cleanup needs few descriptors.
    LongChain chain(t.root(), 300, 200);
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    struct rlimit low = old;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    ScanProgress progress;
    Recorded rec;
    // The result is kept and asserted after the limit is restored; an ASSERT here would leave the
    // low limit in force for later tests.
    const bool ok = scanner::walk_entries(t.root(), progress, {}, rec.visitor());
    ::setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rec.opened, 301);
    EXPECT_EQ(progress.denied_count(), 0);
    EXPECT_EQ(rec.disk, testenv::du_bytes(t.root(), true));
}

// Cancelled from a callback, the walk ends early with every opened folder closed.
TEST(Scanner, WalkEntriesStopsWhenCancelled) {
    const GeneratedTree& g = generated_tree();
    ScanProgress progress;
    Recorded rec;
    scanner::EntryVisitor v = rec.visitor();
    int seen = 0;
    // A copy of the recorder's callback, taken before v.entry is replaced. With a reference the
    // new callback would call itself without end.
    auto inner = v.entry;
    v.entry = [&](const scanner::RawEntry& e) {
        inner(e);
        if (++seen == 50) progress.cancel();
    };
    // Cancelling is no failure: the walk returns true, and the caller has to ask `progress`
    // whether it was cut short.
    ASSERT_TRUE(scanner::walk_entries(g.root, progress, {}, v));
    EXPECT_EQ(rec.opened, rec.closed);
    EXPECT_GE(seen, 50);
    // The generated tree is built from 8000 attempts at an entry, so a count clearly below that
    // shows an early end. Some entries may still arrive after the 50th, hence no exact number.
    EXPECT_LT(seen, 8000);
    ScanProgress before;
    before.cancel();
    Recorded none;
    ASSERT_TRUE(scanner::walk_entries(g.root, before, {}, none.visitor()));
    // Even when cancelled beforehand the root is opened and closed, so callers can count on a
    // matching pair.
    EXPECT_EQ(none.opened, 1);
    EXPECT_EQ(none.closed, 1);
    EXPECT_TRUE(none.entries.empty());
}

TEST(Scanner, DISABLED_WalkEntriesUnreadableChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    const char* root = std::getenv("KELVORA_SCAN_DENIED_ROOT");
    ASSERT_TRUE(root);
    ASSERT_TRUE(testenv::drop_to_nobody());
    ScanProgress progress;
    Recorded rec;
    ASSERT_TRUE(scanner::walk_entries(root, progress, {}, rec.visitor()));
    EXPECT_EQ(progress.denied_count(), 2);
    int errors = 0;
    for (const auto& f : rec.folder_infos)
        if (f.read_error) {
            ++errors;
            EXPECT_TRUE(f.name == "locked" || f.name == "listed") << f.name;
        }
    EXPECT_EQ(errors, 2);
    // The name hidden.bin can be listed but not examined, so it must not be reported as an entry.
    EXPECT_EQ(rec.entries.size(), 1u);
    EXPECT_TRUE(rec.entries.count("open/visible.bin"));
    const TwoWalks both = walk_both_ways(root);
    EXPECT_EQ(both.denied_formatted, 2);
    EXPECT_EQ(both.formatted, both.entries);
}

// A folder that cannot be opened and one that can be listed but not searched are reported with
// read errors and nothing inside; the rest of the tree is reported as usual.
TEST(Scanner, WalkEntriesMarksUnreadableFolders) {
    if (!testenv::is_root()) GTEST_SKIP() << "drops to uid 65534 in a child, which needs root";
    TempTree t;
    t.file("open/visible.bin", 300000);
    t.file("locked/secret.bin", 300000);
    t.chmod("locked", 0);
    t.file("listed/hidden.bin", 300000);
    t.chmod("listed", 0644);
    for (std::string p = t.root(); p.size() > 1; p = su::parent_of(p)) {
        struct stat st;
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
        if (p == "/tmp") break;
    }
    auto r = testenv::run_child_test("Scanner.DISABLED_WalkEntriesUnreadableChild",
                                     {{"KELVORA_SCAN_DENIED_ROOT", t.root()}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// walk_formatted reports what walk_entries reports, in the same order and with the same figures,
// and the folders' texts are made off the calling thread: hard links, empty files and folders,
// names that are not UTF-8, symbolic links and FIFOs, wide folders, a chain deeper than PATH_MAX, and two
// sub-folders on each of 200 levels (more places than the walk's order keys can tell apart).
TEST(Scanner, WalkFormattedReportsWhatWalkEntriesReports) {
    struct Case {
        const char* what;
        // Builds the case's tree and returns an object to keep, or null when the TempTree alone is
        // enough.
        std::function<std::shared_ptr<void>(TempTree&)> make;   // returns what must live during the walks
    };
    const Case cases[] = {
        {"links, empty, raw names, specials",
         [](TempTree& t) {
             t.file("a/big.bin", 300000);
             t.file("a/empty.txt", 0);
             t.hardlink("a/big.bin", "b/big_link.bin");
             t.file("bad\xff.txt", 10);
             t.file("dir\xfe/inner\x80.txt", 20);
             t.dir("a/nothing");
             t.symlink("a", "a/loop");
             t.fifo("b/pipe");
             return nullptr;
         }},
        {"wide",
         [](TempTree& t) {
             // Every seventh file is empty, so a wide folder mixes entries with and without bytes.
             for (int i = 0; i < 1000; ++i) t.file("many/f" + std::to_string(i), i % 7 == 0 ? 0 : 100);
             for (int i = 0; i < 100; ++i) t.file("subs/s" + std::to_string(i) + "/x.txt", 10);
             return nullptr;
         }},
        {"deep", [](TempTree& t) { return std::make_shared<LongChain>(t.root(), 2000, 100); }},
        {"keys run out",
         [](TempTree& t) {
             std::string at = "c";
             // Goes down c, c/a, c/a/a and so on; every level gets a file and a folder b beside
             // the next a, so the walk must return to a second branch at each depth.
             for (int i = 0; i < 200; ++i, at += "/a") {
                 t.file(at + "/b/f.txt", 10);
                 t.file(at + "/g.txt", 20);
             }
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        // Declared after the tree, so it is destroyed first: LongChain takes its deep folders away
        // before the TempTree cleans up the rest.
        const std::shared_ptr<void> keep = c.make(t);
        const TwoWalks both = walk_both_ways(t.root());
        EXPECT_TRUE(both.entries_ok && both.formatted_ok);
        EXPECT_GT(both.entries.size(), 0u);
        EXPECT_EQ(both.formatted, both.entries);
        // None of the open and entry calls may come on the calling thread, which is left to the
        // write and leave calls.
        EXPECT_EQ(both.formatted_here, 0);
        EXPECT_EQ(both.denied_formatted, 0);
    }
    const TwoWalks generated = walk_both_ways(generated_tree().root);
    EXPECT_EQ(generated.formatted, generated.entries);
    TempTree t;
    t.file("file.bin", 10);
    const TwoWalks file = walk_both_ways(t.path("file.bin"));
    // On a file both walks return false, and the formatted one writes nothing.
    EXPECT_FALSE(file.entries_ok || file.formatted_ok);
    EXPECT_TRUE(file.formatted.empty());
}

// Cancelled while the texts are written, the walk ends early with every written folder closed;
// cancelled before it starts, only the root's own part is written.
TEST(Scanner, WalkFormattedStopsWhenCancelled) {
    const GeneratedTree& g = generated_tree();
    struct Count {
        int writes = 0, leaves = 0;
        long entries = 0;
        std::string text;
    };
    // The callbacks refer to `progress` and `n`, so both must live until the walk has ended. open
    // and entry capture nothing and append to their own text, so they can run on several threads.
    auto format = [](ScanProgress& progress, Count& n, int cancel_after) {
        scanner::FolderFormat f;
        f.open = [](const scanner::RawEntry&, std::optional<std::uint64_t>, std::string& out) { out += "F"; };
        f.entry = [](const scanner::RawEntry&, const scanner::RawEntry&, std::string& out) { out += "E"; };
        f.write = [&progress, &n, cancel_after](std::string& text) {
            n.text += text;
            n.entries += std::count(text.begin(), text.end(), 'E');
            // The count is at least 1 when compared, so a cancel_after of 0 means that the
            // callback does not cancel.
            if (++n.writes == cancel_after) progress.cancel();
        };
        f.leave = [&n] { ++n.leaves; };
        return f;
    };
    ScanProgress progress;
    Count n;
    ASSERT_TRUE(scanner::walk_formatted(g.root, progress, {}, format(progress, n, 3)));
    // One write belongs to one folder, so equal counts show that each folder written was also
    // closed after the cancellation.
    EXPECT_EQ(n.writes, n.leaves);
    EXPECT_GE(n.writes, 3);
    EXPECT_LT(n.entries, 8000);
    ScanProgress before;
    before.cancel();
    Count none;
    ASSERT_TRUE(scanner::walk_formatted(g.root, before, {}, format(before, none, 0)));
    EXPECT_EQ(none.writes, 1);
    EXPECT_EQ(none.leaves, 1);
    // A single F without an E: the root is opened, and none of its entries is formatted.
    EXPECT_EQ(none.text, "F");
}
