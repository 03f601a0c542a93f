// Opening a "Small files" group reads its folder again: on real folders the files listed are those
// `find` reports there below 256 KiB (sizes on disk), by the scanner's rules, as the folder is now.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "group_listing.h"
#include "junk_patterns.h"
#include "scanner.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::TempTree;
using testenv::find_files;

FileNodePtr scan(const std::string& path, bool dedupe = true) {
    ScanProgress progress;
    scanner::Options o;
    o.dedupe_hard_links = dedupe;
    return scanner::scan(path, progress, o);
}

FileNodePtr child(const FileNodePtr& n, const std::string& name) {
    for (const auto& c : n->children)
        if (c->name == name && !c->is_aggregate) return c;
    return nullptr;
}

FileNodePtr group_of(const FileNodePtr& folder) {
    for (const auto& c : folder->children)
        if (c->is_aggregate) return c;
    return nullptr;
}

std::map<std::string, std::int64_t> members(const FileNode& group) {
    std::map<std::string, std::int64_t> out;
    for (const auto& f : group.children) out[f->name] = f->size;
    return out;
}

// The group of a scanned folder, opened after the folder changed: its files are those find lists
// now below the threshold, except the ones that stand on their own in the tree; the group keeps
// its id, name and place; each file has the scanner's fields.
TEST(GroupListing, ListsTheSmallFilesTheFolderHoldsNow) {
    TempTree t;
    t.file("d/a.txt", 1000);
    t.file("d/b.jpg", 9000);
    t.file("d/c.cpp", 20000);
    t.file("d/gone.txt", 3000);
    t.file("d/big.iso", 400000);
    t.file("d/sub/inner.txt", 100);
    t.file("d/empty", 0);
    t.symlink("a.txt", "d/link");
    FileNodePtr root = scan(t.root());
    FileNodePtr d = child(root, "d");
    ASSERT_TRUE(d);
    FileNodePtr group = group_of(d);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->file_count, 4);

    // The folder changes after the scan.
    ASSERT_EQ(::unlink(t.path("d/gone.txt").c_str()), 0);
    t.file("d/new.sh", 5000);
    t.file("temp", 0);   // not in the folder: never listed
    t.file("d/temp", 2000);   // a junk name

    const group_listing::Listing l = group_listing::open(*d, *group, true, false);
    ASSERT_TRUE(l.listed) << l.error;
    ASSERT_TRUE(l.group);
    const FileNode& g = *l.group;
    EXPECT_EQ(g.id, group->id);
    EXPECT_EQ(g.name, group->name);
    EXPECT_EQ(g.place, group->place);
    EXPECT_TRUE(g.is_aggregate);
    EXPECT_FALSE(g.is_directory);
    EXPECT_TRUE(g.can_enter());
    EXPECT_EQ(g.reclaimable, 0);

    std::map<std::string, std::int64_t> want;
    for (const auto& [name, size] : find_files(t.path("d")))
        if (size > 0 && size < scanner::COLLAPSE_THRESHOLD && !child(d, name)) want[name] = size;
    EXPECT_EQ(members(g), want);
    EXPECT_EQ(want.count("new.sh"), 1u);
    EXPECT_EQ(want.count("gone.txt"), 0u);

    std::int64_t size = 0;
    for (std::size_t i = 0; i < g.children.size(); ++i) {
        const FileNode& f = *g.children[i];
        SCOPED_TRACE(f.name);
        if (i > 0) {
            EXPECT_GE(g.children[i - 1]->size, f.size);
        }
        size += f.size;
        EXPECT_EQ(f.path(), t.path("d/" + f.name));
        EXPECT_EQ(f.file_count, 1);
        EXPECT_FALSE(f.is_directory);
        EXPECT_FALSE(f.path_repaired);
        EXPECT_EQ(f.category, scanner::file_category(f.name, 0100644));
        EXPECT_EQ(f.is_junk, junk::is_junk(f.name, f.path()));
        EXPECT_EQ(f.reclaimable, f.is_junk ? f.size : 0);
        struct stat st;
        ASSERT_EQ(::lstat(f.path().c_str(), &st), 0);
        EXPECT_EQ(f.modified, st.st_mtime);
        EXPECT_EQ(f.created, st.st_ctime);
    }
    EXPECT_EQ(g.size, size);
    EXPECT_EQ(g.file_count, (std::int64_t)g.children.size());
    const auto is_temp = [](const FileNodePtr& f) { return f->name == "temp"; };
    const auto temp = std::find_if(g.children.begin(), g.children.end(), is_temp);
    ASSERT_NE(temp, g.children.end());
    EXPECT_TRUE((*temp)->is_junk);
}

// Two names for one inode in the folder count once when links are counted once, twice
// otherwise, like the scan of the same folder.
TEST(GroupListing, HardLinksInTheFolderCountAsTheScanCountsThem) {
    for (const bool dedupe : {true, false}) {
        SCOPED_TRACE(dedupe);
        TempTree t;
        t.file("d/x.txt", 8000);
        t.hardlink("d/x.txt", "d/y.txt");
        t.file("d/z.txt", 4000);
        FileNodePtr root = scan(t.root(), dedupe);
        FileNodePtr d = child(root, "d");
        FileNodePtr group = group_of(d);
        ASSERT_TRUE(group);
        const group_listing::Listing l = group_listing::open(*d, *group, dedupe, false);
        ASSERT_TRUE(l.group);
        EXPECT_EQ(l.group->file_count, group->file_count);
        EXPECT_EQ(l.group->size, group->size);
        EXPECT_EQ(l.group->file_count, dedupe ? 2 : 3);
        EXPECT_EQ(d->size, testenv::du_bytes(t.path("d"), !dedupe));
    }
}

// A folder wide enough to be examined in runs on several threads is listed whole: every small
// file find reports, with its size, and the links of one file met in different runs count once
// (or each, when links are not counted once), as the scan of the folder counts them.
TEST(GroupListing, AWideFolderIsListedWholeAcrossItsRuns) {
    constexpr int FILES = 12000, LINKS = 24;
    TempTree t;
    t.dir("d");
    const std::string data(4 * 4096, 'x');
    for (int i = 0; i < FILES; ++i) {   // written without TempTree::file's fsync, which takes a minute here
        const int fd = ::open(t.path("d/f" + std::to_string(i) + ".txt").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        const std::size_t n = 1 + static_cast<std::size_t>(i % 4) * 4096;
        ASSERT_EQ(::write(fd, data.data(), n), static_cast<ssize_t>(n));
        ::close(fd);
    }
    for (int k = 0; k < LINKS; ++k)
        t.hardlink("d/f" + std::to_string(k * (FILES / LINKS)) + ".txt", "d/link" + std::to_string(k));
    t.dir("d/sub");
    const std::map<std::string, std::int64_t> found = find_files(t.path("d"));
    for (const bool dedupe : {true, false}) {
        SCOPED_TRACE(dedupe);
        FileNodePtr root = scan(t.root(), dedupe);
        FileNodePtr d = child(root, "d");
        ASSERT_TRUE(d);
        FileNodePtr group = group_of(d);
        ASSERT_TRUE(group);
        const group_listing::Listing l = group_listing::open(*d, *group, dedupe, false);
        ASSERT_TRUE(l.listed) << l.error;
        ASSERT_TRUE(l.group);
        const std::map<std::string, std::int64_t> listed = members(*l.group);
        EXPECT_EQ(l.group->file_count, group->file_count);
        EXPECT_EQ(l.group->size, group->size);
        EXPECT_EQ(static_cast<int>(listed.size()), dedupe ? FILES : FILES + LINKS);
        for (const auto& [name, size] : listed) {
            const auto it = found.find(name);
            ASSERT_NE(it, found.end()) << name;
            EXPECT_EQ(size, it->second) << name;
        }
        for (int k = 0; k < LINKS; ++k) {
            const int names = static_cast<int>(listed.count("f" + std::to_string(k * (FILES / LINKS)) + ".txt") +
                                               listed.count("link" + std::to_string(k)));
            EXPECT_EQ(names, dedupe ? 1 : 2) << k;
        }
        EXPECT_EQ(d->size, testenv::du_bytes(t.path("d"), !dedupe));
    }
}

// A name that is not valid UTF-8 is repaired for display and keeps its bytes, as the scan keeps
// them; a valid twin that looks the same is another file, and both are listed below a folder
// whose own name is not valid UTF-8 either.
TEST(GroupListing, RepairedNamesKeepTheirBytes) {
    TempTree t;
    const std::string folder = "d\xe9";
    t.file(folder + "/ok.txt", 1000);
    t.file(folder + "/bad\xff.txt", 2000);
    t.file(folder + "/bad\xEF\xBF\xBD.txt", 3000);
    FileNodePtr root = scan(t.root());
    FileNodePtr d = child(root, su::sanitize_utf8(folder));
    ASSERT_TRUE(d);
    FileNodePtr group = group_of(d);
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->path_repaired);
    const group_listing::Listing l = group_listing::open(*d, *group, true, false);
    ASSERT_TRUE(l.group);
    EXPECT_FALSE(l.group->path_repaired);
    ASSERT_EQ(l.group->children.size(), 3u);
    int raw = 0;
    for (const auto& f : l.group->children) {
        EXPECT_FALSE(f->path_repaired);
        EXPECT_TRUE(su::is_valid_utf8(f->name));
        if (f->raw_name) {
            ++raw;
            EXPECT_EQ(f->name, "bad\xEF\xBF\xBD.txt");
            EXPECT_EQ(f->path(), t.path(folder + "/bad\xff.txt"));
        } else {
            EXPECT_EQ(f->path(), t.path(folder + "/" + f->name));
        }
    }
    EXPECT_EQ(raw, 1);
}

// A folder that is gone, or was replaced by a link, is not listed: the error says why. A folder
// that holds no small file any more gives no group.
TEST(GroupListing, FailuresAndAnEmptiedFolder) {
    TempTree t;
    t.file("d/a.txt", 1000);
    t.file("d/b.txt", 1000);
    t.file("e/a.txt", 1000);
    t.file("e/b.txt", 1000);
    t.file("f/a.txt", 1000);
    t.file("f/b.txt", 1000);
    t.dir("elsewhere");
    t.file("elsewhere/c.txt", 1000);
    t.file("elsewhere/d.txt", 1000);
    FileNodePtr root = scan(t.root());
    FileNodePtr d = child(root, "d"), e = child(root, "e"), f = child(root, "f");

    ASSERT_EQ(testenv::run({"rm", "-rf", t.path("d")}).status, 0);
    group_listing::Listing gone = group_listing::open(*d, *group_of(d), true, false);
    EXPECT_FALSE(gone.listed);
    EXPECT_EQ(gone.error, ENOENT);
    EXPECT_FALSE(gone.group);

    ASSERT_EQ(testenv::run({"rm", "-rf", t.path("e")}).status, 0);
    t.symlink(t.path("elsewhere"), "e");
    group_listing::Listing link = group_listing::open(*e, *group_of(e), true, false);
    EXPECT_FALSE(link.listed) << "a link where the folder was is not followed";
    EXPECT_NE(link.error, 0);

    ASSERT_EQ(::unlink(t.path("f/a.txt").c_str()), 0);
    ASSERT_EQ(::unlink(t.path("f/b.txt").c_str()), 0);
    group_listing::Listing empty = group_listing::open(*f, *group_of(f), true, false);
    EXPECT_TRUE(empty.listed);
    EXPECT_FALSE(empty.group);
}

}  // namespace
