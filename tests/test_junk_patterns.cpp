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

// The trail carried from folder to folder gives, for every entry of generated paths, exactly the
// answer of the full-path test. The pieces are the fragments' own parts, cut and glued so that
// fragments straddle component boundaries, sit at the start and end of long names, repeat
// (the sandbox fragments count only by their first occurrence) and lie far before a cache part.
TEST(JunkPatterns, TrailAgreesWithFullPathOnGeneratedPaths) {
    const std::vector<std::string> pieces = {
        "cache", "Cache", ".cache", "cach", "e", ".var", "app", "ap", "snap", "sna", "p", "var",
        "tmp", "lib", "systemd", "coredump", ".Trash-", ".Trash-1000", "x.Trash-", "Trash", ".local",
        "share", "go", "pkg", "mod", ".npm", "_cacache", ".cargo", "registry", ".gradle", "caches",
        ".m2", "repository", ".nuget", "packages", ".pub-cache", "apt", "archives", "fontconfig", "yum",
        "a", "node_modules", "data", std::string(40, 'q'), std::string(300, 'r'), "\xff\xfe", "snapcache"};
    const std::vector<std::string> roots = {"/", "", "/home/ann", "/var", "/var/lib/snapd/hostfs/var",
                                            "/home/ann/.var/app/org.x", "/home/ann/snap", "/a//b"};
    // Whole fragments, given one component per level, so that long ones straddle many folders.
    const std::vector<std::vector<std::string>> runs = {
        {"var", "cache", "apt", "archives"}, {"var", "lib", "systemd", "coredump"},
        {".cargo", "registry", "cache"}, {"go", "pkg", "mod", "cache"}, {".local", "share", "Trash"},
        {".var", "app"}, {"snap"}, {"var", "cache", "pacman", "pkg"}, {".npm", "_cacache"}};
    std::uint64_t s = 0x5eed;
    auto rnd = [&s](std::size_t n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::size_t>((s >> 33) % n);
    };
    int checked = 0, junk_seen = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string& root = roots[rnd(roots.size())];
        junk::Trail trail = junk::trail_of(root);
        std::string path = root;
        const std::size_t depth = 1 + rnd(16);
        std::vector<std::string> pending;
        for (std::size_t level = 0; level < depth; ++level) {
            std::string name;
            if (pending.empty() && rnd(4) == 0) {
                const auto& run = runs[rnd(runs.size())];
                pending.assign(run.rbegin(), run.rend());
            }
            if (!pending.empty()) {
                name = pending.back();
                pending.pop_back();
            } else {
                const std::size_t parts = 1 + rnd(3);
                for (std::size_t i = 0; i < parts; ++i) name += pieces[rnd(pieces.size())];
            }
            std::string child = path;
            if (child.empty() || child.back() != '/') child.push_back('/');
            child += name;
            const bool expected = junk::is_junk(name, child);
            ASSERT_EQ(junk::is_junk(trail, name), expected) << child;
            junk_seen += expected;
            ++checked;
            path = child;
            trail = junk::trail_below(trail, name);
            // How a walk tells a sub-folder's answer from the trail it makes for it.
            ASSERT_EQ(trail.below || junk::is_junk_name(name), expected) << child;
        }
    }
    EXPECT_GT(checked, 20000);
    EXPECT_GT(junk_seen, checked / 10);   // the generator reaches both answers
    EXPECT_LT(junk_seen, checked - checked / 10);
}
