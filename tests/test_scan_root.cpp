// The scan root in the disk's terms: mapping paths between the chosen and the resolved root, and
// telling when the resolved folder is no longer the one scanned (real folders and links).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "scan_root.h"
#include "temp_tree.h"

namespace {

TEST(ScanRoot, PathsSwapTheirRootPrefixBothWays) {
    struct Case {
        const char* shown;
        const char* resolved;
        const char* path;
        const char* disk;   // to_disk(path); to_shown(disk) must give `path` back when it moved
    };
    const Case cases[] = {
        {"/home/ann/Data", "/mnt/data", "/home/ann/Data", "/mnt/data"},
        {"/home/ann/Data", "/mnt/data", "/home/ann/Data/a/b.txt", "/mnt/data/a/b.txt"},
        {"/home/ann/Data", "/mnt/data", "/home/ann/DataX/b.txt", "/home/ann/DataX/b.txt"},   // a prefix sibling
        {"/home/ann/Data", "/mnt/data", "/home/ann/b.txt", "/home/ann/b.txt"},               // outside the root
        {"/home/ann/all", "/", "/home/ann/all/etc/x", "/etc/x"},                              // a link to "/"
        {"/home/ann/all", "/", "/home/ann/all", "/"},
        {"/home/ann/up", "/home/ann", "/home/ann/up/line\nfeed", "/home/ann/line\nfeed"},   // a link to its parent
        {"/srv/x", "/srv/x", "/srv/x/a", "/srv/x/a"},                                         // no link at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        scan_root::Root r;
        r.shown = c.shown;
        r.resolved = c.resolved;
        r.known = true;
        EXPECT_EQ(scan_root::to_disk(r, c.path), c.disk);
        if (std::string(c.disk) != c.path) {
            EXPECT_EQ(scan_root::to_shown(r, c.disk), c.path);
        }
        r.known = false;
        EXPECT_EQ(scan_root::to_disk(r, c.path), c.path) << "a root not known leaves paths alone";
    }
}

TEST(ScanRoot, ALinkedRootResolvesAndIsCheckedAgainstTheFolderScanned) {
    testenv::TempTree tree;
    tree.file("real/data/a.txt", 10);
    const std::string link = tree.symlink(tree.path("real/data"), "Data");
    scan_root::Root r = scan_root::resolve(link);
    ASSERT_TRUE(r.known);
    EXPECT_EQ(r.shown, link);
    EXPECT_EQ(r.resolved, tree.path("real/data"));
    EXPECT_TRUE(scan_root::still_scanned(r));
    EXPECT_EQ(scan_root::to_disk(r, link + "/a.txt"), tree.path("real/data/a.txt"));

    // Another folder at the resolved place is not the one scanned.
    ASSERT_EQ(std::rename(tree.path("real/data").c_str(), tree.path("real/old").c_str()), 0);
    tree.dir("real/data");
    EXPECT_FALSE(scan_root::still_scanned(r));
    // Nor is the same folder reached through a link swapped in on the way.
    ASSERT_EQ(::rmdir(tree.path("real/data").c_str()), 0);
    ASSERT_EQ(std::rename(tree.path("real").c_str(), tree.path("moved").c_str()), 0);
    tree.symlink(tree.path("moved"), "real");
    ASSERT_EQ(std::rename(tree.path("moved/old").c_str(), tree.path("moved/data").c_str()), 0);
    EXPECT_FALSE(scan_root::still_scanned(r));

    EXPECT_FALSE(scan_root::resolve(tree.path("missing")).known);
    EXPECT_FALSE(scan_root::resolve(tree.path("moved/data/a.txt")).known) << "a file is no root";
    EXPECT_TRUE(scan_root::still_scanned(scan_root::Root{})) << "nothing known, nothing refused";
}

}  // namespace
