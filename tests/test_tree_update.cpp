// Taking removed entries out of a tree: on generated trees the update gives the same tree as the
// whole-tree walk it replaced (kept below as the reference), except that rebuilt folders keep
// their own blocks and stay sorted largest first; untouched subtrees are the very same objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "file_node.h"
#include "tree_update.h"

namespace {

using fixture::Rng;

// The whole-tree walk the update replaced: every node is compared with every removed path, and a
// rebuilt folder's size is the sum of its remaining children's.
FileNodePtr reference_removing(const std::vector<std::string>& removed, const FileNodePtr& node) {
    if (!node) return node;
    if (std::find(removed.begin(), removed.end(), node->path()) != removed.end()) return nullptr;
    if (!node->is_directory || node->children.empty()) return node;
    std::vector<FileNodePtr> kept;
    bool changed = false;
    for (const auto& child : node->children) {
        FileNodePtr c = reference_removing(removed, child);
        if (!c || c != child) changed = true;
        if (c) kept.push_back(std::move(c));
    }
    if (!changed) return node;
    auto n = std::make_shared<FileNode>();
    n->id = node->id;
    n->name = node->name;
    n->place = node->place;
    n->created = node->created;
    n->category = node->category;
    n->is_junk = node->is_junk;
    n->is_denied = node->is_denied;
    n->is_timeout = node->is_timeout;
    n->skip_reason = node->skip_reason;
    n->is_readonly = node->is_readonly;
    n->path_repaired = node->path_repaired;
    n->is_directory = true;
    n->is_aggregate = false;
    n->modified = node->modified;
    for (const auto& c : kept) {
        n->size += c->size;
        n->file_count += c->file_count;
        n->modified = std::max(n->modified, c->modified);
    }
    n->children = std::move(kept);
    n->seal();
    return n;
}

// A folder with its own blocks (0 or 4096), files, a "Small files" group now and then, junk
// folders, and subfolders down to `depth` levels.
std::string join(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

FileNodePtr generate(Rng& rng, const std::string& path, int depth) {
    std::vector<FileNodePtr> children;
    const int files = rng.below(6);
    for (int i = 0; i < files; ++i)
        children.push_back(fixture::file(path, "f" + std::to_string(i) + ".dat", 512 * (1 + rng.below(2000)),
                                         [&](FileNode& n) { n.modified = 1'600'000'000 + rng.below(1'000'000); }));
    if (rng.below(4) == 0)
        children.push_back(fixture::file(path, "Small files", 512 * (1 + rng.below(100)), [&](FileNode& n) {
            n.is_aggregate = true;
            n.file_count = 2 + rng.below(20);
            n.place = make_place(nullptr, path);   // a group carries its folder's path
        }));
    const int folders = depth > 0 ? rng.below(5) : 0;
    for (int i = 0; i < folders; ++i) {
        const std::string name = (rng.below(5) == 0 ? "node_modules-" : "d") + std::to_string(i);
        children.push_back(generate(rng, join(path, name), depth - 1));
    }
    const std::int64_t own = rng.below(3) == 0 ? 0 : 4096;
    const bool junk = rng.below(6) == 0;
    return fixture::folder(path, std::move(children), [&](FileNode& n) {
        n.size += own;
        n.is_junk = junk;
    });
}

void collect(const FileNodePtr& node, std::vector<FileNodePtr>& out) {
    out.push_back(node);
    for (const auto& c : node->children) collect(c, out);
}

std::int64_t own_blocks(const FileNode& n) {
    std::int64_t sum = 0;
    for (const auto& c : n.children) sum += c->size;
    return n.size - sum;
}

const FileNodePtr* by_id(const std::vector<FileNodePtr>& nodes, std::uint64_t id) {
    for (const auto& n : nodes)
        if (n->id == id) return &n;
    return nullptr;
}

// `got` (the update) against `want` (the reference), both made from `orig`; the nodes of `orig`
// that the reference dropped go into `dropped`.
void expect_same_tree(const FileNodePtr& got, const FileNodePtr& want, const FileNodePtr& orig,
                      std::set<std::uint64_t>& dropped) {
    ASSERT_TRUE(got && want && orig);
    SCOPED_TRACE(orig->path());
    if (want == orig) {
        EXPECT_EQ(got, orig) << "an untouched subtree is shared as it is";
        return;
    }
    EXPECT_NE(got, orig);
    EXPECT_EQ(got->id, orig->id);
    EXPECT_EQ(got->name, want->name);
    EXPECT_EQ(got->path(), want->path());
    EXPECT_EQ(got->place, orig->place);
    EXPECT_EQ(got->is_junk, want->is_junk);
    EXPECT_EQ(got->is_directory, want->is_directory);
    EXPECT_EQ(got->is_aggregate, want->is_aggregate);
    EXPECT_EQ(got->created, want->created);
    EXPECT_EQ(got->category, want->category);
    EXPECT_EQ(got->modified, want->modified);
    EXPECT_EQ(got->file_count, want->file_count);
    // The one difference: the folder keeps its own blocks, which the reference lost (its size is
    // the sum of its children's); with the children checked below, every size adds up.
    EXPECT_EQ(own_blocks(*got), own_blocks(*orig));
    EXPECT_EQ(own_blocks(*want), 0);
    std::int64_t reclaimable = 0;
    for (const auto& c : got->children) reclaimable += c->reclaimable;
    EXPECT_EQ(got->reclaimable, got->is_junk ? got->size : reclaimable);
    for (std::size_t i = 1; i < got->children.size(); ++i)
        EXPECT_GE(got->children[i - 1]->size, got->children[i]->size) << "largest first";
    ASSERT_EQ(got->children.size(), want->children.size());
    for (const auto& w : want->children) {
        const FileNodePtr* g = by_id(got->children, w->id);
        const FileNodePtr* o = by_id(orig->children, w->id);
        ASSERT_TRUE(g && o) << w->path();
        expect_same_tree(*g, w, *o, dropped);
    }
    for (const auto& o : orig->children)
        if (!by_id(want->children, o->id)) dropped.insert(o->id);
}

TEST(TreeUpdate, MatchesTheWholeTreeWalkButForOwnBlocksAndOrder) {
    Rng rng{20240607};
    int rebuilt_trees = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const std::string top = trial % 7 == 0 ? "/" : "/data/t" + std::to_string(trial);
        FileNodePtr root = generate(rng, top, 1 + rng.below(5));
        std::vector<FileNodePtr> all;
        collect(root, all);

        std::vector<std::string> removed;
        const int picks = rng.below(8);
        for (int i = 0; i < picks && all.size() > 1; ++i) {
            const FileNodePtr& n = all[1 + (std::size_t)rng.below((int)all.size() - 1)];
            removed.push_back(n->path());
            if (rng.below(3) == 0 && !n->children.empty())   // a path below one already removed
                removed.push_back(n->children[rng.below((int)n->children.size())]->path());
        }
        if (rng.below(4) == 0) removed.push_back(all[rng.below((int)all.size())]->path() + "/not-there");
        if (rng.below(5) == 0) removed.push_back(top + "x/elsewhere");   // beside the root, not below it
        if (rng.below(40) == 0) removed.push_back(root->path());

        const FileNodePtr want = reference_removing(removed, root);
        const tree_update::Result got = tree_update::without(root, removed);
        if (!want) {
            EXPECT_EQ(got.root, nullptr);
            continue;
        }
        ASSERT_TRUE(got.root);
        std::set<std::uint64_t> dropped;
        expect_same_tree(got.root, want, root, dropped);
        std::set<std::uint64_t> cut;
        for (const auto& n : got.cut) cut.insert(n->id);
        EXPECT_EQ(cut, dropped);
        // The rebuilt folders are exactly the new nodes, each after the folder holding it.
        std::vector<FileNodePtr> fresh_all;
        collect(got.root, fresh_all);
        std::set<const FileNode*> old_nodes;
        for (const auto& n : all) old_nodes.insert(n.get());
        std::set<const FileNode*> fresh;
        for (const auto& n : fresh_all)
            if (!old_nodes.count(n.get())) fresh.insert(n.get());
        std::set<const FileNode*> reported;
        for (const auto& n : got.rebuilt) {
            for (const auto& c : n->children)
                EXPECT_FALSE(reported.count(c.get())) << "a folder is listed after the folders inside it";
            reported.insert(n.get());
        }
        EXPECT_EQ(reported, fresh);
        EXPECT_EQ(reported.size(), got.rebuilt.size());
        if (!got.rebuilt.empty()) {
            EXPECT_EQ(got.rebuilt.front(), got.root);
            ++rebuilt_trees;
        }
    }
    EXPECT_GT(rebuilt_trees, 200);   // the generator removes something most of the time
}

TEST(TreeUpdate, ManyRemovalsInWideFolders) {
    // Hundreds of names wanted in one folder (the reclaimable pill, a big selection), at the top
    // and one level down.
    Rng rng{77};
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<FileNodePtr> top;
        for (int d = 0; d < 20; ++d) {
            const std::string dir = "/wide/d" + std::to_string(d);
            std::vector<FileNodePtr> files;
            for (int f = 0; f < 30; ++f) files.push_back(fixture::file(dir, "f" + std::to_string(f), 512 * (1 + rng.below(50))));
            top.push_back(fixture::folder(dir, std::move(files), [](FileNode& n) { n.size += 4096; }));
        }
        for (int f = 0; f < 200; ++f) top.push_back(fixture::file("/wide", "g" + std::to_string(f), 512 * (1 + rng.below(500))));
        const FileNodePtr root = fixture::folder("/wide", std::move(top), [](FileNode& n) { n.size += 8192; });
        std::vector<FileNodePtr> all;
        collect(root, all);
        std::vector<std::string> removed;
        for (int i = 0; i < 150; ++i) removed.push_back(all[1 + (std::size_t)rng.below((int)all.size() - 1)]->path());
        removed.push_back("/wide/g-not-there");
        removed.push_back("/wide/d3/not-there");
        const FileNodePtr want = reference_removing(removed, root);
        const tree_update::Result got = tree_update::without(root, removed);
        ASSERT_TRUE(want && got.root);
        std::set<std::uint64_t> dropped;
        expect_same_tree(got.root, want, root, dropped);
        std::set<std::uint64_t> cut;
        for (const auto& n : got.cut) cut.insert(n->id);
        EXPECT_EQ(cut, dropped);
    }
}

TEST(TreeUpdate, AGroupIsNeverTakenForAnEntryOfItsName) {
    FileNodePtr group = fixture::file("/d", "Small files", 4096, [](FileNode& n) {
        n.is_aggregate = true;
        n.place = make_place(nullptr, "/d");
    });
    FileNodePtr real = fixture::folder("/d/Small files", {fixture::file("/d/Small files", "x", 512)});
    FileNodePtr root = fixture::folder("/d", {group, real});
    const tree_update::Result r = tree_update::without(root, {"/d/Small files"});
    ASSERT_TRUE(r.root);
    EXPECT_EQ(r.cut, std::vector<FileNodePtr>{real});
    EXPECT_EQ(r.root->children, std::vector<FileNodePtr>{group});
    EXPECT_EQ(tree_update::find(root, "/d/Small files"), real);
}

// `got` equals `orig` in everything a node says, the order of children of equal size aside.
void expect_equal_trees(const FileNodePtr& got, const FileNodePtr& orig) {
    ASSERT_TRUE(got && orig);
    SCOPED_TRACE(orig->path());
    EXPECT_EQ(got->id, orig->id);
    EXPECT_EQ(got->path(), orig->path());
    EXPECT_EQ(got->size, orig->size);
    EXPECT_EQ(got->file_count, orig->file_count);
    EXPECT_EQ(got->reclaimable, orig->reclaimable);
    EXPECT_EQ(got->modified, orig->modified);
    EXPECT_EQ(got->is_junk, orig->is_junk);
    ASSERT_EQ(got->children.size(), orig->children.size());
    for (std::size_t i = 1; i < got->children.size(); ++i)
        EXPECT_GE(got->children[i - 1]->size, got->children[i]->size) << "largest first";
    for (const auto& o : orig->children) {
        const FileNodePtr* g = by_id(got->children, o->id);
        ASSERT_TRUE(g) << o->path();
        if (*g != o) expect_equal_trees(*g, o);
    }
}

TEST(TreeUpdate, PuttingBackWhatWasCutGivesTheTreeBack) {
    Rng rng{4711};
    int restored_trees = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const std::string top = trial % 7 == 0 ? "/" : "/data/t" + std::to_string(trial);
        FileNodePtr root = generate(rng, top, 1 + rng.below(5));
        std::vector<FileNodePtr> all;
        collect(root, all);
        std::vector<std::string> removed;
        const int picks = 1 + rng.below(8);
        for (int i = 0; i < picks && all.size() > 1; ++i) {
            const FileNodePtr& n = all[1 + (std::size_t)rng.below((int)all.size() - 1)];
            if (!n->is_aggregate) removed.push_back(n->path());
        }
        const tree_update::Result cut = tree_update::without(root, removed);
        ASSERT_TRUE(cut.root);
        if (cut.cut.empty()) continue;
        // Put back in another order than cut.
        std::vector<FileNodePtr> back = cut.cut;
        std::reverse(back.begin(), back.end());
        const tree_update::Insertion in = tree_update::with(cut.root, back);
        EXPECT_EQ(in.added, back);
        EXPECT_TRUE(in.left_out.empty());
        expect_equal_trees(in.root, root);
        // Every new node is reported, each after the folder holding it; the rest is shared.
        std::vector<FileNodePtr> before, after;
        collect(cut.root, before);
        collect(in.root, after);
        std::set<const FileNode*> old_nodes;
        for (const auto& n : before) old_nodes.insert(n.get());
        for (const auto& n : back) {
            std::vector<FileNodePtr> sub;
            collect(n, sub);
            for (const auto& s : sub) old_nodes.insert(s.get());
        }
        std::set<const FileNode*> fresh, reported;
        for (const auto& n : after)
            if (!old_nodes.count(n.get())) fresh.insert(n.get());
        for (const auto& n : in.rebuilt) {
            for (const auto& c : n->children)
                EXPECT_FALSE(reported.count(c.get())) << "a folder is listed after the folders inside it";
            reported.insert(n.get());
        }
        EXPECT_EQ(reported, fresh);
        ASSERT_FALSE(in.rebuilt.empty());
        EXPECT_EQ(in.rebuilt.front(), in.root);
        ++restored_trees;
    }
    EXPECT_GT(restored_trees, 300);
}

TEST(TreeUpdate, NodesWithoutAPlaceInTheTreeStayOut) {
    const FileNodePtr a = fixture::file("/r/d", "a.txt", 1000);
    const FileNodePtr b = fixture::file("/r/d", "b.txt", 3000);
    const FileNodePtr d = fixture::folder("/r/d", {a, b}, [](FileNode& n) { n.size += 4096; });
    const FileNodePtr f = fixture::file("/r", "f", 512);
    const FileNodePtr root = fixture::folder("/r", {d, f}, [](FileNode& n) { n.size += 4096; });
    const tree_update::Result cut = tree_update::without(root, {a->path()});
    ASSERT_EQ(cut.cut, std::vector<FileNodePtr>{a});

    const FileNodePtr taken = fixture::file("/r/d", "b.txt", 700);               // its name is there
    const FileNodePtr orphan = fixture::file("/r/gone", "x.txt", 700);           // no folder there
    const FileNodePtr under_file = fixture::file("/r/f", "y.txt", 700);          // a file on the way
    const FileNodePtr inside = fixture::file("/r/new", "z.txt", 700);            // inside another given node
    const FileNodePtr outer = fixture::folder("/r/new", {inside});
    const FileNodePtr beside = fixture::file("/rx", "w.txt", 700);               // not below the root
    const tree_update::Insertion in =
        tree_update::with(cut.root, {taken, a, orphan, under_file, inside, outer, beside, nullptr, a});
    EXPECT_EQ(in.added, (std::vector<FileNodePtr>{a, outer}));
    EXPECT_EQ(in.left_out, (std::vector<FileNodePtr>{taken, orphan, under_file, inside, beside, nullptr, a}));
    EXPECT_EQ(in.root->size, root->size + outer->size);
    EXPECT_EQ(in.root->file_count, root->file_count + 1);
    const FileNodePtr d2 = tree_update::find(in.root, "/r/d");
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->id, d->id);
    EXPECT_EQ(d2->size, d->size);
    EXPECT_EQ(d2->children, (std::vector<FileNodePtr>{b, a}));
    EXPECT_EQ(tree_update::find(in.root, "/r/f"), f);
    EXPECT_EQ(tree_update::find(in.root, "/r/new/z.txt"), inside);
    // Into an empty folder, and past a group of the same name.
    const FileNodePtr group = fixture::file("/e", "Small files", 4096, [](FileNode& n) {
        n.is_aggregate = true;
        n.place = make_place(nullptr, "/e");
    });
    const FileNodePtr empty = fixture::folder("/e/Small files", {}, [](FileNode& n) { n.size = 4096; });
    const FileNodePtr e = fixture::folder("/e", {group, empty});
    const FileNodePtr back = fixture::file("/e/Small files", "q", 9000);
    const tree_update::Insertion g = tree_update::with(e, {back});
    EXPECT_EQ(g.added, std::vector<FileNodePtr>{back});
    EXPECT_EQ(tree_update::find(g.root, "/e/Small files")->size, 4096 + 9000);
    EXPECT_EQ(g.root->children.front()->name, "Small files");
    EXPECT_FALSE(g.root->children.front()->is_aggregate) << "the larger folder now comes first";
}

// Sizes add up everywhere below `n` (children largest first, a folder's own blocks kept, a
// group with files the sum of them); counts likewise.
void expect_adds_up(const FileNode& n) {
    SCOPED_TRACE(n.path());
    std::int64_t size = 0, files = 0;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(n.children[i - 1]->size, n.children[i]->size);
        }
        size += n.children[i]->size;
        files += n.children[i]->file_count;
        expect_adds_up(*n.children[i]);
    }
    if (n.children.empty()) return;
    EXPECT_EQ(n.file_count, files);
    if (n.is_aggregate) {
        EXPECT_EQ(n.size, size);
    } else {
        EXPECT_GE(n.size, size);
    }
}

// An opened group as group_listing makes it: the group's copy with its files as children.
FileNodePtr opened(const FileNodePtr& group, const std::string& folder, const std::vector<std::int64_t>& sizes) {
    auto g = std::make_shared<FileNode>(*group);
    g->size = 0;
    g->file_count = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        g->children.push_back(fixture::file(folder, "m" + std::to_string(i) + ".txt", sizes[i]));
        g->size += sizes[i];
        g->file_count += 1;
    }
    std::sort(g->children.begin(), g->children.end(), [](auto& a, auto& b) { return a->size > b->size; });
    g->seal();
    return g;
}

// Every group of a generated tree replaced by an opened copy of another size, one at a time: the
// folders on the way are new copies with their ids, own blocks and the difference; everything
// else is shared; the old group is cut. Taking a group out (null) leaves its folder without it.
TEST(TreeUpdate, ReplacedRebuildsOnlyTheWayToTheFolder) {
    Rng rng{77};
    const FileNodePtr root = generate(rng, "/r", 4);
    std::vector<FileNodePtr> all;
    collect(root, all);
    int groups = 0;
    for (const FileNodePtr& folder : all) {
        for (const FileNodePtr& group : folder->children) {
            if (!group->is_aggregate) continue;
            ++groups;
            const FileNodePtr fresh = opened(group, folder->path(), {512 * (1 + rng.below(400)), 512, 1024});
            const tree_update::Result r = tree_update::replaced(root, folder->path(), group->id, fresh);
            ASSERT_EQ(r.cut, std::vector<FileNodePtr>{group});
            ASSERT_FALSE(r.rebuilt.empty());
            EXPECT_EQ(r.rebuilt.front(), r.root);
            EXPECT_EQ(r.root->id, root->id);
            EXPECT_EQ(r.root->size, root->size + fresh->size - group->size);
            EXPECT_EQ(r.root->file_count, root->file_count + fresh->file_count - group->file_count);
            expect_adds_up(*r.root);
            const FileNodePtr now = tree_update::find(r.root, folder->path());
            ASSERT_TRUE(now);
            EXPECT_EQ(now, r.rebuilt.back());
            EXPECT_EQ(now->id, folder->id);
            EXPECT_EQ(own_blocks(*now), own_blocks(*folder));
            EXPECT_NE(std::find(now->children.begin(), now->children.end(), fresh), now->children.end());
            for (const FileNodePtr& c : folder->children) {
                if (c == group) continue;
                EXPECT_NE(std::find(now->children.begin(), now->children.end(), c), now->children.end())
                    << "untouched children are shared";
            }
            EXPECT_EQ(tree_update::find(r.root, fresh->children[0]->path()), fresh->children[0]) << "a file of the group is found";

            const tree_update::Result gone = tree_update::replaced(root, folder->path(), group->id, nullptr);
            const FileNodePtr left = tree_update::find(gone.root, folder->path());
            ASSERT_TRUE(left);
            EXPECT_EQ(left->children.size() + 1, folder->children.size());
            EXPECT_EQ(gone.root->size, root->size - group->size);
            expect_adds_up(*gone.root);
        }
    }
    EXPECT_GT(groups, 5);
    EXPECT_EQ(tree_update::replaced(root, "/r/nowhere", 1, nullptr).root, root);
    EXPECT_EQ(tree_update::replaced(root, "/r", 0, nullptr).root, root) << "no such child";
}

// The files of an opened group are entries of its folder for a deletion: one that went leaves
// the group, and the group and its folders shrink by it; when the last went, the group goes too.
TEST(TreeUpdate, FilesOfAnOpenedGroupLeaveItWhenRemoved) {
    FileNodePtr big = fixture::file("/d/sub", "big.iso", 1 << 20);
    FileNodePtr group = fixture::file("/d/sub", "Small files", 3584, [](FileNode& n) {
        n.is_aggregate = true;
        n.file_count = 3;
        n.place = make_place(make_place(nullptr, "/d"), "sub");
    });
    FileNodePtr open = opened(group, "/d/sub", {2048, 1024, 512});
    FileNodePtr sub = fixture::folder("/d/sub", {big, open}, [](FileNode& n) { n.size += 4096; });
    FileNodePtr root = fixture::folder("/d", {sub});
    ASSERT_EQ(root->size, (1 << 20) + 3584 + 4096);

    const tree_update::Result one = tree_update::without(root, {"/d/sub/m1.txt"});
    ASSERT_EQ(one.cut.size(), 1u);
    EXPECT_EQ(one.cut[0]->name, "m1.txt");
    EXPECT_EQ(one.root->size, root->size - 1024);
    const FileNodePtr g = tree_update::find(one.root, "/d/sub")->children[1];
    EXPECT_EQ(g->id, open->id);
    EXPECT_EQ(g->size, 2560);
    EXPECT_EQ(g->file_count, 2);
    EXPECT_EQ(tree_update::find(one.root, "/d/sub/m1.txt"), nullptr);
    EXPECT_TRUE(tree_update::find(one.root, "/d/sub/m2.txt"));
    expect_adds_up(*one.root);

    const tree_update::Result all = tree_update::without(root, {"/d/sub/m0.txt", "/d/sub/m1.txt", "/d/sub/m2.txt"});
    EXPECT_EQ(all.cut.size(), 3u);
    const FileNodePtr left = tree_update::find(all.root, "/d/sub");
    ASSERT_EQ(left->children.size(), 1u) << "the emptied group left with its files";
    EXPECT_EQ(left->children[0], big);
    EXPECT_EQ(left->size, (1 << 20) + 4096);
    EXPECT_EQ(left->file_count, 1);
    expect_adds_up(*all.root);
}

}  // namespace

namespace {

// An entry read again comes in with the ids and places of the nodes that stay; what is new gets
// places below its parents', so every path is right; the folders above shrink or grow by the
// difference. Entries whose parent is no folder of the tree, and the root, stay out.
TEST(TreeUpdate, ASubtreeReadAgainKeepsThePlacesOfWhatStays) {
    using fixture::file;
    using fixture::folder;
    const FileNodePtr k1 = file("/r/a/t/keep", "k1", 4096);
    const FileNodePtr keep = folder("/r/a/t/keep", {k1, file("/r/a/t/keep", "gone", 8192)});
    const FileNodePtr t = folder("/r/a/t", {keep});
    const FileNodePtr a = folder("/r/a", {t, file("/r/a", "other", 512)});
    const FileNodePtr root = folder("/r", {a});

    const FileNodePtr fresh_t = folder("/r/a/t", {folder("/r/a/t/keep", {file("/r/a/t/keep", "k1", 4096),
                                                                         file("/r/a/t/keep", "added", 1024)}),
                                                  folder("/r/a/t/newdir", {file("/r/a/t/newdir", "z", 512)})});
    const FileNodePtr fresh_new = folder("/r/a/new", {file("/r/a/new", "n", 512)});
    const FileNodePtr nowhere = file("/r/nowhere/at/all", "x", 512);
    const tree_update::Replacement r =
        tree_update::replace_subtrees(root, {fresh_t, fresh_new, nowhere, folder("/r", {})});
    ASSERT_EQ(r.put.size(), 2u);
    ASSERT_EQ(r.cut, std::vector<FileNodePtr>{t});
    ASSERT_FALSE(r.rebuilt.empty());
    EXPECT_EQ(r.rebuilt.front(), r.root);
    EXPECT_EQ(r.root->id, root->id);
    EXPECT_EQ(r.root->size, root->size - 8192 + 1024 + 512 + 512);
    expect_adds_up(*r.root);

    for (const FileNodePtr& was : {t, keep, k1}) {
        const FileNodePtr now = tree_update::find(r.root, was->path());
        ASSERT_TRUE(now) << was->path();
        EXPECT_EQ(now->id, was->id) << was->path();
        EXPECT_EQ(now->place, was->place) << was->path() << ": the same place object";
    }
    EXPECT_FALSE(tree_update::find(r.root, "/r/a/t/keep/gone"));
    const FileNodePtr now_keep = tree_update::find(r.root, "/r/a/t/keep");
    const FileNodePtr added = tree_update::find(r.root, "/r/a/t/keep/added");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->place->up, now_keep->place) << "a new entry's place hangs below its folder's";
    for (const char* p : {"/r/a/t/keep/added", "/r/a/t/newdir", "/r/a/t/newdir/z", "/r/a/new", "/r/a/new/n"}) {
        const FileNodePtr n = tree_update::find(r.root, p);
        ASSERT_TRUE(n) << p;
        EXPECT_EQ(n->path(), p);
    }
    EXPECT_EQ(tree_update::find(r.root, "/r/a/new")->place->up, tree_update::find(r.root, "/r/a")->place);
    EXPECT_EQ(tree_update::replace_subtrees(root, {nowhere}).root, root) << "nothing put in";
}

// A chain of folders far deeper than a call stack allows, read again, is copied in a loop.
TEST(TreeUpdate, ADeepSubtreeReadAgainNeedsNoDeepStack) {
    constexpr int DEPTH = 100000;
    // Places chained as the scanner makes them: "/r", then one "d" per level.
    const NodePlacePtr top = make_place(nullptr, "/r");
    auto chain = [&](std::int64_t leaf) {
        std::vector<NodePlacePtr> places{top};
        for (int i = 0; i <= DEPTH; ++i) places.push_back(make_place(places.back(), i == DEPTH ? "f" : "d"));
        auto n = std::make_shared<FileNode>();
        n->name = "f";
        n->place = places.back();
        n->size = leaf;
        n->file_count = 1;
        n->seal();
        FileNodePtr below = n;
        for (int i = DEPTH; i >= 1; --i) {
            auto d = std::make_shared<FileNode>();
            d->name = "d";
            d->place = places[(std::size_t)i];
            d->is_directory = true;
            d->size = below->size;
            d->file_count = 1;
            d->children.push_back(below);
            d->seal();
            below = d;
        }
        return below;
    };
    const FileNodePtr old = chain(512);
    auto r_root = std::make_shared<FileNode>();
    r_root->name = "r";
    r_root->place = top;
    r_root->is_directory = true;
    r_root->size = old->size;
    r_root->file_count = 1;
    r_root->children.push_back(old);
    r_root->seal();
    const FileNodePtr root = r_root;
    const tree_update::Replacement r = tree_update::replace_subtrees(root, {chain(1024)});
    ASSERT_EQ(r.put.size(), 1u);
    EXPECT_EQ(r.root->size, 1024);
    EXPECT_EQ(r.put[0]->id, old->id);
    const FileNode* a = r.put[0].get();
    const FileNode* b = old.get();
    for (int i = 0; i < DEPTH; ++i) {
        ASSERT_EQ(a->id, b->id) << i;
        ASSERT_EQ(a->place, b->place) << i;
        a = a->children[0].get();
        b = b->children[0].get();
    }
}

}  // namespace
