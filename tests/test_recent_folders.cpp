// The folders scanned last: the file under the state folder, owner-only, written whole through a
// rename, read tolerantly.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "paths.h"
#include "recent_folders.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {


// Each call replaces the whole file. The temporary stream closes at the end of the statement, so a
// read that follows sees every byte, NULs included.
void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(RecentFolders, ReadingIsTolerant) {
    testenv::TempTree tree;
    // Entries end in NUL, so the literals need the s suffix: a plain literal would be cut at its
    // first NUL when turned into a std::string.
    const std::string file = tree.path("recent-folders");
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> want;
    };
    // One entry more than the list may hold: /f10, the last and so the oldest, is the one dropped.
    std::string eleven;
    for (int i = 0; i < 11; ++i) eleven += "/f" + std::to_string(i) + '\0';
    // In the third case "rel" and the empty entry go, the second /a is a repeat, and /b// loses
    // its slashes to become /b.
    const Case cases[] = {
        {"newest first", "/home/ann/b\0/home/ann/a\0"s, {"/home/ann/b", "/home/ann/a"}},
        {"a last entry without its end", "/a\0/b"s, {"/a", "/b"}},
        {"relative, empty and repeated entries left out", "rel\0\0/a\0/a\0/b//\0"s, {"/a", "/b"}},
        {"an overlong entry left out", "/" + std::string(5000, 'x') + '\0' + "/ok\0"s, {"/ok"}},
        {"names of any bytes", "/h/caf\xe9\n\0"s, {"/h/caf\xe9\n"}},
        {"at most ten", eleven, {"/f0", "/f1", "/f2", "/f3", "/f4", "/f5", "/f6", "/f7", "/f8", "/f9"}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        write(file, c.bytes);
        EXPECT_EQ(recent_folders::read(file), c.want) << c.what;
    }
    EXPECT_TRUE(recent_folders::read(tree.path("missing")).empty());
    EXPECT_TRUE(recent_folders::read(tree.dir("a-folder")).empty());
    // A plain blocking open of a FIFO with no writer would hang the test here.
    EXPECT_TRUE(recent_folders::read(tree.fifo("a-fifo")).empty());   // never waited on
}

TEST(RecentFolders, RememberingPutsTheFolderFirstOwnerOnly) {
    const std::string file = recent_folders::default_file();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file, state_dir() + "/recent-folders");
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(recent_folders::remember(file, "/data/f" + std::to_string(i)));
    // After the loop the list runs from f11 down to f2. The trailing slash is dropped, so this
    // matches the stored f5 and moves it; the count stays ten and f2 is not pushed out.
    ASSERT_TRUE(recent_folders::remember(file, "/data/f5/"));   // again: moves to the front
    const std::vector<std::string> got = recent_folders::read(file);
    EXPECT_EQ(got, (std::vector<std::string>{"/data/f5", "/data/f11", "/data/f10", "/data/f9", "/data/f8", "/data/f7",
                                              "/data/f6", "/data/f4", "/data/f3", "/data/f2"}));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(state_dir().c_str(), &st), 0);
    // Only the group and other bits must be clear; the owner's bits are left open.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_FALSE(std::ifstream(file + ".tmp").good());
    // A refused path must also leave the stored list as it was.
    EXPECT_FALSE(recent_folders::remember(file, "relative"));
    EXPECT_EQ(recent_folders::read(file), got);
}

}  // namespace
