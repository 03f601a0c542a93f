/*
 * Checks the nodes of the scan tree, the progress counters that scanning threads share, and the
 * chained places from which a node's path is joined. Trees are built by hand with node(), and
 * seal() is called from the leaves upward because a plain folder's reclaimable bytes are summed
 * from its children's. Three tests run several threads at once, to check that ids stay unique and
 * counters stay exact. The last test frees a chain 300,000 folders deep, which a destructor
 * calling itself once per level could not do.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "file_node.h"
#include "scanner.h"

namespace {

// Returns a node that can still be changed, so a test can add children and flags first. Its
// reclaimable stays 0 until seal() is called.
std::shared_ptr<FileNode> node(std::int64_t size, bool dir = false) {
    auto n = std::make_shared<FileNode>();
    n->size = size;
    n->is_directory = dir;
    return n;
}

TEST(FileNode, IdsAreUniqueAcrossThreads) {
    constexpr int kThreads = 8, kPer = 2000;
    // Sized before the threads start and never resized after, and each thread appends only to its
    // own inner list, so no lock is needed.
    std::vector<std::vector<std::uint64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &ids] {
            // The temporary node dies at once and the next may get the same address, so an id must
            // not depend on where a node lives or be used again.
            for (int i = 0; i < kPer; ++i) ids[static_cast<std::size_t>(t)].push_back(FileNode().id);
        });
    for (auto& th : threads) th.join();
    std::set<std::uint64_t> all;
    for (const auto& v : ids) all.insert(v.begin(), v.end());
    // 8 threads of 2,000 nodes make 16,000 ids; one handed out twice would shrink the set.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPer));
    EXPECT_EQ(all.count(0), 0u);
    // Two nodes for the same file are still two ids.
    FileNode a, b;
    a.place = b.place = make_place(nullptr, "/same");
    EXPECT_NE(a.id, b.id);
}

TEST(FileNode, Defaults) {
    FileNode n;
    EXPECT_EQ(n.category, FileCategory::Other);
    EXPECT_EQ(n.size, 0);
    EXPECT_FALSE(n.is_directory || n.is_junk || n.is_aggregate || n.is_denied || n.is_timeout ||
                 n.is_readonly || n.path_repaired);
    EXPECT_EQ(n.reclaimable, 0);
}

TEST(FileNode, CanEnter) {
    auto child = node(10);
    struct Case {
        const char* what;
        bool dir, aggregate, denied, timeout, with_child, expected;
    };
    // In these rows a node can be entered when it has a child and is not denied. The folder and
    // aggregate flags do not suffice alone: an empty folder and a collapsed group both stay
    // closed.
    const Case cases[] = {
        {"folder with a child", true, false, false, false, true, true},
        {"empty folder", true, false, false, false, false, false},
        {"denied folder", true, false, true, false, true, false},
        {"skipped mount point", true, false, true, true, false, false},
        {"file", false, false, false, false, false, false},
        {"collapsed group", false, true, false, false, false, false},
        {"opened group (its files read)", false, true, false, false, true, true},
        {"opened group marked as folder", true, true, false, false, true, true},
        {"opened group of a denied folder", false, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        FileNode n;
        n.is_directory = c.dir;
        n.is_aggregate = c.aggregate;
        n.is_denied = c.denied;
        n.is_timeout = c.timeout;
        if (c.with_child) n.children.push_back(child);
        EXPECT_EQ(n.can_enter(), c.expected) << c.what;
        // Compares addresses: sorted_children() hands out the node's own list, not a copy, so the
        // reference is good only while the node lives.
        EXPECT_EQ(&n.sorted_children(), &n.children) << c.what;
    }
}

// A junk node counts its full size, a plain one the sum of what its children can free, and an
// aggregate nothing even when marked junk. Children must be sealed before their parent, or it
// would add up zeros.
TEST(FileNode, Seal) {
    auto junk_child = node(30);
    junk_child->is_junk = true;
    junk_child->seal();
    auto plain_child = node(70);
    plain_child->seal();
    auto plain_folder = node(100, true);
    plain_folder->children = {plain_child};
    plain_folder->seal();
    EXPECT_EQ(plain_folder->reclaimable, 0);

    struct Case {
        const char* what;
        bool junk, aggregate;
        std::vector<FileNodePtr> children;
        std::int64_t size, expected;
    };
    // In the nested row the junk child brings 30 and the sealed plain folder 0, so 30 of the 150
    // bytes are reclaimable.
    const Case cases[] = {
        {"junk folder, no junk children", true, false, {plain_child}, 100, 100},
        {"plain folder sums children", false, false, {junk_child, plain_child}, 120, 30},
        {"nested sum", false, false, {junk_child, plain_folder}, 150, 30},
        {"junk file", true, false, {}, 5, 5},
        {"aggregate is never reclaimable", true, true, {}, 40, 0},
        {"empty plain folder", false, false, {}, 4096, 0},
    };
    for (const auto& c : cases) {
        FileNode n;
        n.is_directory = !c.children.empty();
        n.children = c.children;
        n.size = c.size;
        n.is_junk = c.junk;
        n.is_aggregate = c.aggregate;
        n.seal();
        EXPECT_EQ(n.reclaimable, c.expected) << c.what;
    }
}

// Each add() moves bytes and files together, so a snapshot always sees them paired.
TEST(FileNode, ProgressSnapshotPairsCounters) {
    ScanProgress progress;
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&progress, &stop, t] {
            std::string path = "/w" + std::to_string(t);
            // At least one round each, however late the thread starts.
            do {
                // One call carries both figures, which keeps bytes at 4096 times files. Two
                // separate updates would let a snapshot fall between them and be 4096 bytes off.
                progress.add(4096, 1);
                progress.set_current(path);
            } while (!stop.load());
        });
    // Counted here and checked after the join: a fatal assertion inside the loop would leave with
    // threads still running, and destroying a joinable std::thread ends the process.
    int mismatches = 0, snapshots = 0;
    std::int64_t last = 0;
    // Keep reading until the writers have been seen at work, not only for a fixed count: a loaded
    // machine may not schedule them before the first 20,000 snapshots are taken.
    while (snapshots < 20000 || (last == 0 && snapshots < 50'000'000)) {
        ScanProgress::Snapshot s = progress.snapshot();
        if (s.bytes != s.files * 4096) ++mismatches;
        if (s.files < last) ++mismatches;   // never goes back
        last = s.files;
        ++snapshots;
    }
    // Has to come before the joins, since the writers loop until they see it.
    stop = true;
    for (auto& w : writers) w.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(progress.snapshot().files, 0);
    // Which writer set the path last is a matter of timing, so only the shared prefix is compared.
    EXPECT_EQ(progress.snapshot().current.substr(0, 2), "/w");
}

TEST(FileNode, ProgressCountersAndCancel) {
    ScanProgress p;
    EXPECT_FALSE(p.is_cancelled());
    EXPECT_EQ(p.denied_count(), 0);
    EXPECT_EQ(p.skipped_count(), 0);
    EXPECT_TRUE(p.snapshot().current.empty());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&p] {
            for (int i = 0; i < 1000; ++i) {
                p.add_denied();
                // Odd rounds count as Remote and even ones as OtherFilesystem: 500 of each per
                // thread, so 2,000 of each and 4,000 together over four threads.
                p.add_skipped(i % 2 ? SkipReason::Remote : SkipReason::OtherFilesystem);
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(p.denied_count(), 4000);
    EXPECT_EQ(p.skipped_count(), 4000);
    EXPECT_EQ(p.skipped_count(SkipReason::Remote), 2000);
    EXPECT_EQ(p.skipped_count(SkipReason::OtherFilesystem), 2000);
    EXPECT_EQ(p.skipped_count(SkipReason::Repeated), 0);
    EXPECT_EQ(p.skipped_count(SkipReason::None), 0);
    p.cancel();
    EXPECT_TRUE(p.is_cancelled());
}

// A place chain gives the path that joining the names gives, at any depth, sharing every folder.
TEST(FileNode, PlacesJoinNamesLikePaths) {
    // A slash goes between two names only where the upper path does not end in one already, so "/"
    // and "/data/" do not get a second.
    struct Case {
        std::vector<std::string> names;   // top first
        std::string path;
    } cases[] = {
        {{"/"}, "/"},
        {{"/", "home"}, "/home"},
        {{"/home/ann", "work", "a.txt"}, "/home/ann/work/a.txt"},
        {{"/data/", "x"}, "/data/x"},
        {{"rel", "x"}, "rel/x"},
        {{""}, ""},
    };
    for (const auto& c : cases) {
        NodePlacePtr p;
        // The first call gets a null parent and makes the top. Each later place keeps the one
        // before it alive, so p alone holds the chain.
        for (const auto& n : c.names) p = make_place(p, n);
        EXPECT_EQ(p->path(), c.path);
        EXPECT_EQ(p->path_length(), c.path.size()) << c.path;
    }

    // 10,000 levels of 100-byte names: each level holds its own name only.
    const std::string name(100, 'd');
    NodePlacePtr deep = make_place(nullptr, "/r");
    NodePlacePtr mid;
    // Each level adds a slash and 100 bytes, so the full path has 2 + 10,000 * 101 = 1,010,002
    // bytes. Storing the whole path at each level would take about 5 GB.
    for (int i = 0; i < 10000; ++i) {
        deep = make_place(deep, name);
        // At i = 4999 the chain has 5,000 levels below "/r", which gives the 2 + 5,000 * 101
        // expected further down.
        if (i == 4999) mid = deep;
    }
    EXPECT_EQ(deep->path_length(), 2 + 10000 * 101u);
    const std::string full = deep->path();
    EXPECT_EQ(full.size(), deep->path_length());
    // The deeper path must begin with the path of the folder halfway up.
    EXPECT_EQ(full.compare(0, mid->path_length(), mid->path()), 0);
    FileNode n;
    EXPECT_EQ(n.path(), "");
    n.place = mid;
    EXPECT_EQ(n.path().size(), 2 + 5000 * 101u);
}

}  // namespace

// A chain of folders far deeper than the stack could unwind one destructor call per level (the
// sanitizers' frames are larger still) is freed; a part of it still held elsewhere survives whole.
TEST(FileNode, DeepChainIsFreedWithoutRecursion) {
    constexpr int kDepth = 300000;
    std::shared_ptr<FileNode> top = node(1, true);
    FileNodePtr kept;
    std::shared_ptr<FileNode> cur = top;
    for (int i = 0; i < kDepth; ++i) {
        auto next = node(1, true);
        // Has to precede the move below, which empties next. From here on the parent's list keeps
        // the node alive and cur is only a cursor.
        cur->children.push_back(next);
        if (i == kDepth / 2) kept = next;
        cur = std::move(next);
    }
    // Gives up the extra hold on the deepest node, so that releasing top frees everything above
    // kept. The chain from kept down stays because kept still owns it.
    cur.reset();
    top.reset();
    int depth = 0;
    for (const FileNode* n = kept.get(); !n->children.empty(); n = n->children[0].get()) ++depth;
    // kept was taken at i = 150,000, so the nodes made at 150,001 to 299,999 hang below it:
    // 149,999 of them.
    EXPECT_EQ(depth, kDepth - kDepth / 2 - 1);
    // The lower half goes now, and it too is far too deep for one nested call per level.
    kept.reset();
    // A copy shares the children and frees nothing of the original.
    auto a = node(2, true);
    a->children.push_back(node(1));
    // The leaf now has two owners. A destructor may take apart only what nobody else holds, or b
    // would be left with a damaged child.
    auto b = std::make_shared<FileNode>(*a);
    a.reset();
    ASSERT_EQ(b->children.size(), 1u);
    EXPECT_EQ(b->children[0]->size, 1);
}
