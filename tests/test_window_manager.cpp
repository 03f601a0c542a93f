// The geometry file: exact bytes, the size rules of saving and the fallbacks of loading.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "paths.h"
#include "test_env.h"
#include "window_manager.h"

namespace {

// Exercises the saving and loading of the window geometry through real files in the configuration
// directory. Each fixture test starts with the geometry file and its ".tmp" sibling removed, puts
// a prepared file, link, FIFO or directory in place where it needs one, then calls save or load on
// the shared WindowManager instance. Results are judged from the bytes on disk and the returned
// WindowGeometry. The write-failure test runs in a child process, because it lowers a process-wide
// limit.
std::string geometry_file() { return config_dir() + "/geometry.json"; }

// Uses lstat, so a link counts as existing even when its target is gone; a leftover ".tmp" link
// can't go unnoticed.
bool exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

using testenv::read_file;

void write_file(const std::string& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class GeometryTest : public ::testing::Test {
protected:
    // remove_all copes with what the tests leave at these paths: a file, a FIFO, a directory with
    // contents, or a link, which is removed without touching its target. A missing path is no
    // error, and the error_code overload keeps other failures from throwing.
    void SetUp() override {
        std::error_code ec;
        std::filesystem::remove_all(geometry_file(), ec);
        std::filesystem::remove_all(geometry_file() + ".tmp", ec);
    }
    void TearDown() override { SetUp(); }
    const WindowManager& wm() { return WindowManager::instance(); }
};

// A missing file is the one case here that gives valid == false; an empty or malformed file still
// loads as valid with fallback sizes.
TEST_F(GeometryTest, NoFileIsInvalid) {
    WindowGeometry g = wm().load();
    EXPECT_FALSE(g.valid);
    EXPECT_EQ(g.width, 0);
    EXPECT_EQ(g.height, 0);
    EXPECT_FALSE(g.maximized);
}

struct LoadCase {
    const char* name;
    const char* file;
    int width;
    int height;
    bool maximized;
};

// Width and height fall back separately, to 1100 and 720: a width of 99999999999 with a height of
// 800 loads as 1100x800. The limits are inclusive, so 720x480 is kept while 719x479 becomes
// 1100x720. The maximized flag is read as true only with exactly one space after the colon.
TEST_F(GeometryTest, LoadRules) {
    const LoadCase cases[] = {
        {"as written", "{\n  \"width\": 1280,\n  \"height\": 800,\n  \"maximized\": false\n}\n", 1280, 800,
         false},
        {"maximised", "{\n  \"width\": 1920,\n  \"height\": 1080,\n  \"maximized\": true\n}\n", 1920, 1080,
         true},
        {"too small", R"({"width": 500, "height": 300})", 1100, 720, false},
        {"smallest accepted", R"({"width": 720, "height": 480})", 720, 480, false},
        {"one below the smallest", R"({"width": 719, "height": 479})", 1100, 720, false},
        {"two spaces after the colon", "{\"width\": 1300, \"height\": 900, \"maximized\":  true}", 1300, 900,
         false},
        {"no space after the colon", "{\"maximized\":true}", 1100, 720, false},
        {"beyond 32 bits", R"({"width": 99999999999, "height": 800})", 1100, 800, false},
        {"just beyond 32 bits", R"({"width": 2147483648, "height": 2147483647})", 1100, 2147483647, false},
        {"beyond 64 bits", R"({"width": 999999999999999999999999, "height": 800})", 1100, 800, false},
        {"negative", R"({"width": -1280, "height": 800})", 1100, 800, false},
        {"not a number", R"({"width": "1280", "height": abc})", 1100, 720, false},
        {"missing keys", "{}", 1100, 720, false},
        {"digits end at the first other byte", "{\"width\":\n\t 1500px, \"height\":900.5}", 1500, 900, false},
        {"empty file", "", 1100, 720, false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(geometry_file(), c.file);
        WindowGeometry g = wm().load();
        EXPECT_TRUE(g.valid);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.maximized, c.maximized);
    }
}

TEST_F(GeometryTest, SaveWritesExactBytes) {
    wm().save(1280, 800, false);
    EXPECT_EQ(read_file(geometry_file()), "{\n  \"width\": 1280,\n  \"height\": 800,\n  \"maximized\": false\n}\n");
    EXPECT_FALSE(exists(geometry_file() + ".tmp"));
    const std::string first = read_file(geometry_file());
    // Saving again over an existing file must replace it, not append to it.
    wm().save(1280, 800, false);
    EXPECT_EQ(read_file(geometry_file()), first);
    WindowGeometry g = wm().load();
    EXPECT_TRUE(g.valid);
    EXPECT_EQ(g.width, 1280);
    EXPECT_EQ(g.height, 800);
    EXPECT_FALSE(g.maximized);
}

struct SaveCase {
    const char* name;
    int width;
    int height;
    bool maximized;
    bool written;
};

// A size below 720 wide or 480 high is refused unless the window is maximised, so 700x500 is
// written only with the flag set.
TEST_F(GeometryTest, SaveSizeRules) {
    const char* previous = "{\n  \"width\": 1000,\n  \"height\": 700,\n  \"maximized\": false\n}\n";
    const SaveCase cases[] = {
        {"small and not maximised", 700, 500, false, false},
        {"narrow", 719, 900, false, false},
        {"low", 1000, 479, false, false},
        {"smallest accepted", 720, 480, false, true},
        {"small but maximised", 700, 500, true, true},
        {"maximised", 2560, 1400, true, true},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for each case, so that a refused save shows up as these bytes left untouched.
        write_file(geometry_file(), previous);
        wm().save(c.width, c.height, c.maximized);
        if (!c.written) {
            EXPECT_EQ(read_file(geometry_file()), previous);
            continue;
        }
        EXPECT_EQ(read_file(geometry_file()), "{\n  \"width\": " + std::to_string(c.width) + ",\n  \"height\": " +
                                                  std::to_string(c.height) + ",\n  \"maximized\": " +
                                                  (c.maximized ? "true" : "false") + "\n}\n");
        // Only the flag is compared: the maximised 700x500 is written as given, but load replaces
        // a width below 720.
        EXPECT_EQ(wm().load().maximized, c.maximized);
    }
}

TEST_F(GeometryTest, FailedWriteKeepsThePreviousFile) {
    testenv::RunResult r = testenv::run_child_test("GeometryTest.DISABLED_FailedWriteChild");
    EXPECT_EQ(r.status, 0) << r.output;
    // Exit status 0 alone isn't enough, since a child that skipped its test would also exit with
    // 0.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// In a child whose files may not grow beyond 8 bytes, so that writing the geometry fails (EFBIG).
TEST_F(GeometryTest, DISABLED_FailedWriteChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only as the child of FailedWriteKeepsThePreviousFile";
    const char* previous = "{\n  \"width\": 1000,\n  \"height\": 700,\n  \"maximized\": false\n}\n";
    // Must come before the limit is set, as this text is itself longer than 8 bytes.
    write_file(geometry_file(), previous);
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
    // process. The hard limit is lowered too, which an ordinary process can't undo.
    struct rlimit rl = {8, 8};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &rl), 0);
    // This size passes the saving rules, so an unchanged file can only come from the failed write.
    wm().save(1500, 1000, true);
    EXPECT_EQ(read_file(geometry_file()), previous);
    EXPECT_FALSE(exists(geometry_file() + ".tmp"));
}

TEST_F(GeometryTest, PlantedTemporaryLinkIsNeverWrittenThrough) {
    const std::string target = testenv::make_temp_dir("target") + "/victim";
    write_file(target, "victim\n");
    ASSERT_EQ(::symlink(target.c_str(), (geometry_file() + ".tmp").c_str()), 0);
    wm().save(1280, 800, false);
    EXPECT_EQ(read_file(target), "victim\n");
    struct stat st;
    // lstat looks at the entry itself; stat would follow a link renamed into place and report the
    // regular target.
    ASSERT_EQ(::lstat(geometry_file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(wm().load().width, 1280);
}

// A FIFO or a link to /dev/zero in the file's place reads at once as a file without valid keys.
TEST_F(GeometryTest, OnlySmallRegularFilesAreRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a load that did so
    // would hang here.
    ASSERT_EQ(::mkfifo(geometry_file().c_str(), 0600), 0);
    WindowGeometry g = wm().load();
    EXPECT_TRUE(g.valid);
    EXPECT_EQ(g.width, 1100);
    EXPECT_EQ(g.height, 720);
    // Clears the FIFO, because symlink fails when the path already exists.
    SetUp();
    ASSERT_EQ(::symlink("/dev/zero", geometry_file().c_str()), 0);
    g = wm().load();
    EXPECT_EQ(g.width, 1100);
    EXPECT_FALSE(g.maximized);
}

TEST_F(GeometryTest, FailedRenameRemovesTheTemporaryFile) {
    // A directory at the destination makes renaming a regular file onto it fail, after the
    // temporary file has been written.
    std::filesystem::create_directories(geometry_file() + "/inside");
    wm().save(1280, 800, false);
    EXPECT_TRUE(std::filesystem::is_directory(geometry_file()));
    EXPECT_FALSE(exists(geometry_file() + ".tmp"));
}

}  // namespace
