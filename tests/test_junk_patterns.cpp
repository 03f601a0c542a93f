#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "junk_patterns.h"
#include "strutil.h"

namespace {

struct Case {
    const char* name;
    const char* path;
    bool junk;
};

const Case kCases[] = {
    // Whole names, whatever the path.
    {"node_modules", "/home/ann/proj/node_modules", true},
    {"Cache", "/x/Cache", true},
    {"thumbnails", "/home/ann/.local/thumbnails", true},
    {"tmp", "/srv/tmp", true},
    {"build", "/home/ann/build", true},   // a file named build too: the type is not looked at
    {"CacheStorage", "/a/CacheStorage", true},
    {".pytest_cache", "/a/.pytest_cache", true},
    {"crashdumps", "/a/crashdumps", true},
    {"CACHE", "/home/ann/CACHE", false},
    {"Node_modules", "/home/ann/Node_modules", false},
    {"caches2", "/home/ann/caches2", false},
    {"index.js", "/home/ann/proj/node_modules/left-pad/index.js", false},   // a name marks only itself
    // Fragments: the folder itself (slash appended) and everything below.
    {"tmp", "/var/tmp", true},
    {"tmpfiles", "/var/tmpfiles", false},
    {"x", "/var/tmp/x", true},
    {".cache", "/home/ann/.cache", true},
    {"a.bin", "/home/ann/.cache/fonts/a.bin", true},
    {".Trash-1000", "/mnt/usb/.Trash-1000", true},
    {".Trash-anything", "/mnt/usb/.Trash-anything", true},
    {"f", "/mnt/usb/.Trash-1000/files/f", true},
    {"report.pdf", "/home/ann/.local/share/Trash/files/report.pdf", true},
    {"x.deb", "/var/lib/snapd/hostfs/var/cache/apt/archives/x.deb", true},
    {"pkg.zst", "/var/cache/pacman/pkg/pkg.zst", true},
    {"core.1", "/var/lib/systemd/coredump/core.1", true},
    {"m", "/home/ann/go/pkg/mod/cache/m", true},
    {"dep.jar", "/home/ann/.m2/repository/dep.jar", true},
    // Sandbox folders count only in their cache parts.
    {"data.db", "/home/ann/snap/app/common/data.db", false},
    {"x", "/home/ann/snap/app/common/cache/x", true},
    {"x", "/home/ann/snap/app/common/.cache/x", true},
    {"cache", "/home/ann/snap/app/common/cache", true},   // by name as well
    {"x", "/snap/core/1234/x", false},
    {"x", "/var/lib/snapd/snaps/x", false},
    {"x", "/home/ann/.var/app/org.example.App/Cache/x", true},
    {"x", "/home/ann/.var/app/org.example.App/cache/tmp/x", true},
    {"x", "/home/ann/.var/app/org.example.App/data/x", false},
    {"org.example.App", "/home/ann/.var/app/org.example.App", false},
    // Only the first occurrence of a sandbox fragment is tried: the cache part must follow it.
    {"y", "/home/ann/snap/a/data/snap/b/cache/y", true},
    {"y", "/a/cache/snap/b/y", false},
    // Case matters and empty input is harmless.
    {"x", "/home/ann/.CACHE/x", false},
    {"", "", false},
    {"", "/", false},
};

TEST(JunkPatterns, Table) {
    for (const auto& c : kCases) EXPECT_EQ(junk::is_junk(c.name, c.path), c.junk) << c.name << " @ " << c.path;
}

// Invalid UTF-8 bytes are compared as bytes and never break the matcher.
TEST(JunkPatterns, ArbitraryBytes) {
    EXPECT_TRUE(junk::is_junk("\xff\xfe", "/var/tmp/\xff\xfe"));
    EXPECT_FALSE(junk::is_junk("\xff\xfe", "/home/\xff/\xfe"));
    EXPECT_FALSE(junk::is_junk(std::string("a\0b", 3), std::string("/x/a\0b", 6)));
}

// The workers call it concurrently (run under ThreadSanitizer with the other threaded tests).
TEST(JunkPatterns, ConcurrentCallsAgree) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &wrong] {
            for (int round = 0; round < 200; ++round)
                for (const auto& c : kCases)
                    if (junk::is_junk(c.name, c.path) != c.junk) ++wrong[static_cast<std::size_t>(t)];
        });
    for (auto& th : threads) th.join();
    for (int w : wrong) EXPECT_EQ(w, 0);
}

}  // namespace
