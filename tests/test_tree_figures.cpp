// Figures from the tree alone: the largest files below a folder against `find` on a real tree and
// against sorting every file of generated trees; the bytes per kind against sums over the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_figures.h"

namespace {

using fixture::Rng;
using testenv::TempTree;

// Folders of files with sizes spread over six orders of magnitude, groups now and then (some
// opened, with files of their own), subfolders down to `depth`.
FileNodePtr generate(Rng& rng, const std::string& path, int depth) {
    std::vector<FileNodePtr> children;
    const int files = rng.below(12);
    const FileCategory kinds[] = {FileCategory::Image, FileCategory::Video, FileCategory::Code, FileCategory::Other};
    for (int i = 0; i < files; ++i) {
        std::int64_t size = 512;
        for (int k = rng.below(6); k > 0; --k) size *= 2 + rng.below(9);
        const FileCategory kind = kinds[rng.below(4)];
        children.push_back(fixture::file(path, "f" + std::to_string(i), size, [&](FileNode& n) { n.category = kind; }));
    }
    if (rng.below(3) == 0) {
        const bool open = rng.below(2) == 0;
        std::vector<FileNodePtr> members;
        CategorySums sums{};
        for (int i = 0, n = 2 + rng.below(5); i < n; ++i) {
            const FileCategory kind = kinds[rng.below(4)];
            members.push_back(fixture::file(path, "s" + std::to_string(i), 512 * (1 + rng.below(500)),
                                            [&](FileNode& f) { f.category = kind; }));
            sums[(std::size_t)kind] += members.back()->size;
        }
        std::sort(members.begin(), members.end(), [](auto& a, auto& b) { return a->size > b->size; });
        children.push_back(fixture::file(path, "Small files", 0, [&](FileNode& g) {
            g.is_aggregate = true;
            g.place = make_place(nullptr, path);
            g.file_count = (std::int64_t)members.size();
            for (const auto& m : members) g.size += m->size;
            if (open) g.children = members;
            else g.category_bytes = CategoryBytes(sums);
        }));
    }
    for (int i = 0, n = depth > 0 ? rng.below(5) : 0; i < n; ++i)
        children.push_back(generate(rng, path + "/d" + std::to_string(i), depth - 1));
    const std::int64_t own = rng.below(2) * 4096;
    return fixture::folder(path, std::move(children), [&](FileNode& n) { n.size += own; });
}

// Every file below `n` (files of opened groups too), and the unopened groups.
void every_file(const FileNodePtr& n, std::vector<FileNodePtr>& files, std::vector<FileNodePtr>& closed) {
    for (const auto& c : n->children) {
        if (c->is_directory || (c->is_aggregate && !c->children.empty())) every_file(c, files, closed);
        else if (c->is_aggregate) closed.push_back(c);
        else files.push_back(c);
    }
}

// On generated trees and for lists of several lengths: the sizes are those of the largest files
// sorted, every file larger than the last one listed is listed, the way down ends at the file's
// holder, and the note about unopened groups is given exactly when one could hold a larger file.
TEST(LargestFiles, TheLargestOfEveryFileBelow) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Rng rng{seed};
        const FileNodePtr root = generate(rng, "/t", 4);
        std::vector<FileNodePtr> files, closed;
        every_file(root, files, closed);
        std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a->size > b->size; });
        for (const std::size_t count : {std::size_t{1}, std::size_t{7}, std::size_t{100}}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", count " << count);
            const tree_figures::Largest got = tree_figures::largest_files(root, count);
            const std::size_t n = std::min(count, files.size());
            ASSERT_EQ(got.files.size(), n);
            std::set<const FileNode*> listed;
            for (std::size_t i = 0; i < n; ++i) {
                EXPECT_EQ(got.files[i].node->size, files[i]->size) << i;
                listed.insert(got.files[i].node.get());
                // The way: each entry a child of the one before, the file a child of the last.
                const FileNode* at = root.get();
                for (const FileNodePtr& step : got.files[i].way) {
                    ASSERT_NE(std::find(at->children.begin(), at->children.end(), step), at->children.end());
                    at = step.get();
                }
                EXPECT_NE(std::find(at->children.begin(), at->children.end(), got.files[i].node), at->children.end());
            }
            const std::int64_t last = n ? files[n - 1]->size : 0;
            for (const auto& f : files) {
                if (f->size > last) {
                    EXPECT_TRUE(listed.count(f.get())) << f->path();
                }
            }
            bool could = false;
            for (const auto& g : closed) {
                const std::int64_t bound = std::min(g->size, scanner::COLLAPSE_THRESHOLD - 1);
                could = could || n < count || bound > last;
            }
            EXPECT_EQ(got.unopened_groups, could);
        }
    }
    EXPECT_TRUE(tree_figures::largest_files(nullptr).files.empty());
    EXPECT_TRUE(tree_figures::largest_files(fixture::file("/x", "y", 10)).files.empty()) << "a file holds no files";
}

// A real tree: the list equals what `find` reports of at least 256 KiB below the folder, sizes on
// disk, a file with two links in two folders once; smaller files are in groups and not listed.
TEST(LargestFiles, EqualsFindOnARealTree) {
    TempTree t;
    for (int i = 0; i < 30; ++i)
        t.file("f" + std::to_string(i % 4) + "/sub" + std::to_string(i % 3) + "/big" + std::to_string(i) + ".bin",
               262144 + 4096 * (i * 7 % 31) + 1);
    t.file("f0/linked.iso", 700000);
    t.hardlink("f0/linked.iso", "f3/again.iso");
    t.sparse("f1/sparse.img", 1 << 30);   // large nominally, small on disk
    for (int i = 0; i < 20; ++i) t.file("f2/small" + std::to_string(i) + ".txt", 1000 + i * 100);
    ScanProgress progress;
    const FileNodePtr root = scanner::scan(t.root(), progress, scanner::Options{});

    const testenv::RunResult r = testenv::run({"find", t.root(), "-type", "f", "-printf", "%b %i %P\\n"});
    std::vector<std::int64_t> want;
    std::map<std::string, std::int64_t> want_paths;
    std::set<std::string> inodes;
    std::istringstream in(r.output);
    std::int64_t blocks = 0;
    std::string inode, path;
    while (in >> blocks >> inode && std::getline(in >> std::ws, path)) {
        if (blocks * 512 < scanner::COLLAPSE_THRESHOLD || !inodes.insert(inode).second) continue;
        want.push_back(blocks * 512);
        want_paths[path] = blocks * 512;
    }
    std::sort(want.rbegin(), want.rend());
    ASSERT_EQ(want.size(), 31u);

    const tree_figures::Largest got = tree_figures::largest_files(root);
    ASSERT_EQ(got.files.size(), want.size());
    int linked = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const FileNode& f = *got.files[i].node;
        EXPECT_EQ(f.size, want[i]) << i;
        const std::string rel = f.path().substr(t.root().size() + 1);
        if (rel == "f0/linked.iso" || rel == "f3/again.iso") {
            ++linked;   // whichever link the scan met first
        } else {
            EXPECT_EQ(want_paths.count(rel), 1u) << rel;
            EXPECT_EQ(want_paths[rel], f.size) << rel;
        }
        std::string folder = root->path();
        for (const FileNodePtr& step : got.files[i].way) folder = step->path();
        EXPECT_EQ(folder + "/" + f.name, f.path());
    }
    EXPECT_EQ(linked, 1);
    EXPECT_TRUE(got.unopened_groups) << "f2's small files are in a group, and the list is short";
}

// The bytes per kind add up to the folder's size and equal the sums over its files, groups by
// what they keep or by their files, folders' own blocks under Folder.
TEST(CategoryTotals, SumsOfTheTree) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Rng rng{seed * 31};
        const FileNodePtr root = generate(rng, "/t", 3);
        CategorySums want{};
        std::vector<const FileNode*> stack{root.get()};
        while (!stack.empty()) {
            const FileNode* n = stack.back();
            stack.pop_back();
            std::int64_t inside = 0;
            for (const auto& c : n->children) {
                inside += c->size;
                stack.push_back(c.get());
            }
            if (n->is_directory) want[(std::size_t)FileCategory::Folder] += n->size - inside;
            else if (n->is_aggregate && n->children.empty()) n->category_bytes.add_to(want);
            else if (!n->is_aggregate) want[(std::size_t)n->category] += n->size;
        }
        const CategorySums got = tree_figures::category_totals(*root);
        EXPECT_EQ(got, want);
        std::int64_t total = 0;
        for (std::int64_t b : got) total += b;
        EXPECT_EQ(total, root->size);
    }
    // A group that keeps no kinds (read from a saved scan of another program) counts as Other.
    const FileNodePtr group = fixture::file("/g", "Small files", 5000, [](FileNode& g) { g.is_aggregate = true; });
    EXPECT_EQ(tree_figures::category_totals(*group)[(std::size_t)FileCategory::Other], 5000);
}

}  // namespace
