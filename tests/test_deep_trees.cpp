// Trees far deeper than any stack allows one call per level: every walk over the tree (reclaimable
// junk, search, largest files, bytes per kind, snapshots, saving and reading a scan, the Tree
// view's rows, the frames of both views) runs over a 150,000-level chain, in memory and as real
// folders on disk. Each case runs in a child whose main thread has the default 8 MiB stack, so a
// walk that recurses once per level dies there instead of passing on a lucky stack size.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "history.h"
#include "scan_file.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_figures.h"

namespace {

constexpr int LEVELS = 150'000;
constexpr std::int64_t JUNK_BYTES = 4 << 20;

// /deep/d/d/…/d (LEVELS folders below the root) with a junk folder "node_modules" at the
// bottom holding "needle.bin". Places are made from the top down; nodes from the bottom up.
FileNodePtr deep_chain(int levels) {
    std::vector<NodePlacePtr> places;
    places.reserve((std::size_t)levels + 1);
    places.push_back(make_place(nullptr, "/deep"));
    for (int i = 0; i < levels; ++i) places.push_back(make_place(places.back(), "d"));

    auto needle = std::make_shared<FileNode>();
    auto junk_place = make_place(places.back(), "node_modules");
    needle->name = "needle.bin";
    needle->place = make_place(junk_place, needle->name);
    needle->size = JUNK_BYTES;
    needle->file_count = 1;
    needle->modified = fixture::DEFAULT_MTIME;
    needle->seal();
    auto junk = std::make_shared<FileNode>();
    junk->name = "node_modules";
    junk->place = junk_place;
    junk->is_directory = true;
    junk->is_junk = true;
    junk->size = needle->size;
    junk->file_count = 1;
    junk->modified = needle->modified;
    junk->children.push_back(needle);
    junk->seal();

    FileNodePtr below = junk;
    for (int i = levels; i >= 0; --i) {
        auto d = std::make_shared<FileNode>();
        d->name = i == 0 ? "deep" : "d";
        d->place = places[(std::size_t)i];
        d->is_directory = true;
        d->size = below->size + 4096;
        d->file_count = below->file_count;
        d->modified = below->modified;
        d->children.push_back(std::move(below));
        d->seal();
        below = std::move(d);
    }
    return below;
}

// The deepest folder of the chain (the one holding the junk folder).
FileNodePtr bottom_of(const FileNodePtr& root) {
    FileNodePtr n = root;
    while (!n->children.empty() && n->children[0]->name == "d") n = n->children[0];
    return n;
}

// Every walk the program makes over a tree, run over `root` in one App.
void walk_everything(const FileNodePtr& root, int levels, const std::string& scratch) {
    App app;
    fixture::install_root(app, root);

    // Reclaimable junk, and adding it to the list.
    app.recompute_reclaimable();
    const FileNodePtr bottom = bottom_of(root);
    ASSERT_EQ(bottom->children.size(), 1u);
    // (Where the guard refuses the place, as it refuses /dev/shm, nothing is reclaimable.)
    const bool markable = app.mark_refusal(*bottom->children[0]) == nullptr;
    EXPECT_EQ(app.m_reclaimable, markable ? bottom->children[0]->size : 0);

    // Largest files and bytes per kind.
    const tree_figures::Largest largest = tree_figures::largest_files(root, 10);
    ASSERT_EQ(largest.files.size(), 1u);
    EXPECT_EQ(largest.files[0].node->name, "needle.bin");
    EXPECT_EQ(largest.files[0].way.size(), (std::size_t)levels + 1);   // the folders below the top
    const auto sums = tree_figures::category_totals(*root);
    std::int64_t total = 0;
    for (std::int64_t s : sums) total += s;
    EXPECT_EQ(total, root->size);

    // Search below the root.
    app.m_search_query = "needle";
    app.open_search();
    EXPECT_TRUE(app.m_search_hits.size() <= 1u);

    // A snapshot of it, read back and compared with the tree.
    const std::string bytes = history::encode(*root, root->path(), scanner::Options{}, fixture::DEFAULT_MTIME);
    if (!bytes.empty()) {
        auto snap = std::make_shared<history::Snapshot>();
        ASSERT_TRUE(history::decode(bytes, *snap));
        history::Comparison cmp(snap, root);
        EXPECT_EQ(cmp.largest_change_below(root), 0);
    }

    // Saved as a scan file and read back.
    const std::string saved = scratch + "/deep.json";
    std::string error;
    ASSERT_TRUE(scan_file::save_tree(root, saved, error)) << error;
    ScanProgress progress;
    const scan_file::Opened opened = scan_file::read_file(saved, progress, scanner::Options{});
    ASSERT_EQ(opened.problem, scan_file::Problem::None) << scan_file::problem_text(opened);
    EXPECT_EQ(opened.root->size, root->size);

    // Both views at the top with every folder expanded, then zoomed to the bottom and hovered.
    for (FileNodePtr n = root; n && n->is_directory; n = n->children.empty() ? nullptr : n->children[0])
        app.m_view.expanded.insert(n->id);
    app.m_view_mode = ViewMode::Tree;
    fixture::paint(app, 1000, 700);
    app.m_view_mode = ViewMode::Map;
    fixture::paint(app, 1000, 700);
    app.zoom_into(bottom);
    for (ViewMode mode : {ViewMode::Map, ViewMode::Tree}) {
        app.m_view_mode = mode;
        fixture::paint(app, 1000, 700);
        app.on_motion(500, 20);
        fixture::paint(app, 1000, 700);
    }
    app.add_reclaimable_to_basket();
    EXPECT_EQ(app.m_view.basket.size(), markable ? 1u : 0u);
}

// `levels` real folders named "d" below `top`, made and removed through descriptors (the paths
// are far longer than PATH_MAX).
void make_deep_folders(const std::string& top, int levels) {
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int i = 0; i < levels; ++i) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0) << "level " << i;
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(next, 0);
        fd = next;
    }
    ASSERT_EQ(::mkdirat(fd, "node_modules", 0755), 0);
    const int junk = ::openat(fd, "node_modules", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int file = ::openat(junk, "needle.bin", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const std::string data(JUNK_BYTES, 'x');
    ASSERT_EQ(::write(file, data.data(), data.size()), (ssize_t)data.size());
    ::close(file);
    ::close(junk);
    ::close(fd);
}

// Removes what make_deep_folders made in a number of steps linear in the depth: the folder below
// the top "d" is moved up in its place until the bottom is reached.
void remove_deep_folders(const std::string& top) {
    const int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (;;) {
        const int d = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d < 0) break;
        const bool deeper = ::renameat(d, "d", fd, "next") == 0;
        if (!deeper) {
            const int junk = ::openat(d, "node_modules", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (junk >= 0) {
                ::unlinkat(junk, "needle.bin", 0);
                ::close(junk);
                ::unlinkat(d, "node_modules", AT_REMOVEDIR);
            }
        }
        ::close(d);
        ASSERT_EQ(::unlinkat(fd, "d", AT_REMOVEDIR), 0);
        if (!deeper) break;
        ASSERT_EQ(::renameat(fd, "next", fd, "d"), 0);
    }
    ::close(fd);
}

}  // namespace

TEST(DeepTrees, DISABLED_InMemory) {
    testenv::TempTree scratch;
    walk_everything(deep_chain(LEVELS), LEVELS, scratch.root());
}

TEST(DeepTrees, DISABLED_OnDisk) {
    // On a tmpfs where there is one: ext4 takes ten times as long to remove 150,000 folders.
    struct statfs fs;
    std::string base;
    if (::statfs("/dev/shm", &fs) == 0 && fs.f_type == TMPFS_MAGIC && ::access("/dev/shm", W_OK) == 0) {
        std::string tmpl = "/dev/shm/kelvora-deep-XXXXXX";
        if (::mkdtemp(tmpl.data())) base = tmpl;
    }
    if (base.empty()) base = testenv::make_temp_dir("deep");
    testenv::TempTree t(base);
    make_deep_folders(t.root(), LEVELS);
    ScanProgress progress;
    FileNodePtr root = scanner::scan(t.root(), progress, scanner::Options{});
    ASSERT_TRUE(root);
    EXPECT_GE(root->size, JUNK_BYTES);
    walk_everything(root, LEVELS, t.root());

    // The export's walk over the same folders.
    ScanProgress export_progress;
    std::string error;
    const std::string out = testenv::make_temp_dir("export") + "/deep-export.json";
    EXPECT_TRUE(scan_file::export_folder(t.root(), out, export_progress, scanner::Options{}, error)) << error;
    ::unlink(out.c_str());

    remove_deep_folders(t.root());
    ::unlink((t.root() + "/deep.json").c_str());
    EXPECT_EQ(::rmdir(t.root().c_str()), 0) << std::strerror(errno);
}

// Each in a fresh child with the default stack: the test binary's own threads and earlier tests
// do not change how deep a recursion would get.
TEST(DeepTrees, EveryWalkOverAChainInMemory) {
    testenv::expect_child_passed(testenv::run_child_test("DeepTrees.DISABLED_InMemory"));
}

TEST(DeepTrees, EveryWalkOverAChainOnDisk) {
    testenv::expect_child_passed(testenv::run_child_test("DeepTrees.DISABLED_OnDisk"));
}
