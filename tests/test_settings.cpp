// The settings file: its exact bytes, the tolerant reading, the per-field rules and the
// atomic replacement.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "paths.h"
#include "settings.h"
#include "test_env.h"

namespace {

// Drives the shared settings store against a real settings.json, comparing the bytes on disk with
// a literal text and the values in memory through describe(). A typical test changes the store
// through mutable_get() or plants something at the file's name, calls save() or load(), then
// checks both sides. The fixture clears memory and disk around each test, because load() builds on
// the values the store already holds. Tests that need a process-wide change, such as a file-size
// limit or another user, run as DISABLED_ tests in a child process, which an ordinary test starts
// and judges by exit status and output.
const char* const DEFAULT_FILE =
    "{\n"
    "  \"language\": \"auto\",\n"
    "  \"theme\": \"auto\",\n"
    "  \"color_mode\": \"heat\",\n"
    "  \"view_mode\": \"map\",\n"
    "  \"sort_field\": \"size\",\n"
    "  \"sort_ascending\": \"no\",\n"
    "  \"dedupe_hard_links\": \"yes\",\n"
    "  \"one_filesystem\": \"no\",\n"
    "  \"keep_history\": \"yes\",\n"
    "  \"details_panel\": \"no\",\n"
    "  \"map_depth\": \"1\",\n"
    "  \"size_units\": \"binary\",\n"
    "  \"size_kind\": \"disk\",\n"
    "  \"exclude_patterns\": []\n"
    "}\n";

// Asks config_dir() on each call instead of keeping the path, because one child test changes HOME
// and XDG_CONFIG_HOME midway and needs the path that goes with them.
std::string settings_file() { return config_dir() + "/settings.json"; }

// Uses lstat, so a link counts as present even when its target is gone; a link left at the
// temporary name is therefore noticed. A failing lstat reads as absent.
bool exists(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

using testenv::read_file;

// Replaces the whole content; binary mode keeps the bytes as given. The stream closes on return,
// so a load() right after it sees the full text. Parent folders are not created and must exist
// already.
void write_file(const std::string& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Flattens the settings into one line, so that a single EXPECT_EQ compares them together and a
// failure shows both sides in full. Booleans print as 1 or 0. A field that is missing here would
// go unnoticed by the tests that compare this way, so a new setting must be added.
std::string describe(const Settings& s) {
    std::ostringstream o;
    o << "language=" << s.language << " theme=" << s.theme << " color_mode=" << s.color_mode
      << " view_mode=" << s.view_mode << " sort_field=" << s.sort_field
      << " sort_ascending=" << s.sort_ascending << " dedupe_hard_links=" << s.dedupe_hard_links
      << " one_filesystem=" << s.one_filesystem << " keep_history=" << s.keep_history
      << " details_panel=" << s.details_panel << " map_depth=" << s.map_depth << " size_units=" << s.size_units
      << " size_kind=" << s.size_kind
      << " exclude_patterns=";
    // Brackets keep the borders between patterns visible: {"a", "b"} gives [a][b] while {"ab"}
    // gives [ab], and an empty list adds nothing.
    for (const std::string& p : s.exclude_patterns) o << "[" << p << "]";
    return o.str();
}

// Gives each test default settings in memory and free names on disk for the settings file and its
// temporary file. Both outlive a single test, so without this the result would depend on the order
// of the tests.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Needed besides removing the file: load() leaves some fields as they are when their value
        // is missing or invalid, so an earlier test's choices would otherwise show through.
        SettingsStore::instance().mutable_get() = Settings{};
        std::error_code ec;
        // remove_all rather than a plain unlink, because some tests put a folder with content at
        // this name. It removes a link itself, not its target, and the error_code overload reports
        // failure without throwing.
        std::filesystem::remove_all(settings_file(), ec);
        std::filesystem::remove_all(settings_file() + ".tmp", ec);
    }
    // The same cleaning afterwards keeps the last test's leftovers away from whatever runs next in
    // this process.
    void TearDown() override { SetUp(); }
    SettingsStore& store() { return SettingsStore::instance(); }
};

TEST_F(SettingsTest, NoFileKeepsDefaultsAndFirstSaveWritesAllKeys) {
    store().load();
    EXPECT_EQ(describe(store().get()), describe(Settings{}));
    // Loading alone must not create the file; only save() does.
    EXPECT_FALSE(exists(settings_file()));
    store().save();
    // The comparison covers key order, indentation, the empty list as [] and the final newline, so
    // a new key or a changed default also needs a change in DEFAULT_FILE.
    EXPECT_EQ(read_file(settings_file()), DEFAULT_FILE);
    EXPECT_FALSE(exists(settings_file() + ".tmp"));
}

TEST_F(SettingsTest, EveryChoiceIsWrittenInFixedOrder) {
    // A live reference into the store: the assignments below take effect at once, and save()
    // writes them without a separate commit.
    Settings& s = store().mutable_get();
    s.language = "de";
    s.theme = "dark";
    s.color_mode = "category";
    s.view_mode = "tree";
    s.sort_field = "modified";
    s.sort_ascending = true;
    s.dedupe_hard_links = false;
    s.one_filesystem = true;
    s.keep_history = false;
    s.details_panel = true;
    s.map_depth = "all";
    s.size_units = "si";
    s.size_kind = "apparent";
    s.exclude_patterns = {"*.o", "node_modules", "a \"b\" \\ c"};
    store().save();
    EXPECT_EQ(read_file(settings_file()),
              "{\n"
              "  \"language\": \"de\",\n"
              "  \"theme\": \"dark\",\n"
              "  \"color_mode\": \"category\",\n"
              "  \"view_mode\": \"tree\",\n"
              "  \"sort_field\": \"modified\",\n"
              "  \"sort_ascending\": \"yes\",\n"
              "  \"dedupe_hard_links\": \"no\",\n"
              "  \"one_filesystem\": \"yes\",\n"
              "  \"keep_history\": \"no\",\n"
              "  \"details_panel\": \"yes\",\n"
              "  \"map_depth\": \"all\",\n"
              "  \"size_units\": \"si\",\n"
              "  \"size_kind\": \"apparent\",\n"
              "  \"exclude_patterns\": [\"*.o\",\"node_modules\",\"a \\\"b\\\" \\\\ c\"]\n"
              "}\n");
    // A copy, not a reference, since the next line resets the store. The reset makes the round
    // trip meaningful: values equal to the saved ones can then only come from the file.
    const Settings saved = store().get();
    store().mutable_get() = Settings{};
    store().load();
    EXPECT_EQ(describe(store().get()), describe(saved));
}

TEST_F(SettingsTest, OnlyThemeOnOneLine) {
    store().mutable_get().sort_ascending = true;   // a missing direction must read as descending
    write_file(settings_file(), "{\"theme\":\"dark\"}");
    store().load();
    Settings expected;
    expected.theme = "dark";
    EXPECT_EQ(describe(store().get()), describe(expected));
}

TEST_F(SettingsTest, OtherOrderAndIndentationReadTheSame) {
    // Mixes CRLF and bare newlines, tabs, spaces on both sides of the colon, several pairs on one
    // line, a value on a later line than its key, and an unknown key that must be skipped. Keys
    // left out, such as keep_history, must end at their defaults.
    write_file(settings_file(),
               "{\r\n"
               "\t\"one_filesystem\"   :\t\"yes\",\r\n"
               "\t\"dedupe_hard_links\":\"no\", \"sort_ascending\" : \"yes\",\r\n"
               "        \"unknown_key\": \"whatever\",\r\n"
               "\"sort_field\":\n\n   \"files\",\r\n"
               "   \"view_mode\": \"tree\" ,\"color_mode\" : \"category\",\r\n"
               "\t\t\"theme\":\"light\",\r\n"
               "\"language\"\n:\n\"fr\"\r\n"
               "}");
    store().load();
    Settings expected;
    expected.language = "fr";
    expected.theme = "light";
    expected.color_mode = "category";
    expected.view_mode = "tree";
    expected.sort_field = "files";
    expected.sort_ascending = true;
    expected.dedupe_hard_links = false;
    expected.one_filesystem = true;
    EXPECT_EQ(describe(store().get()), describe(expected));
}

// Each case starts from `before`, reads `file` and must end at the result of `expect` applied
// to `before`.
struct FieldCase {
    const char* name;
    const char* file;
    std::function<void(Settings&)> before;
    // Receives a copy of the starting settings and states only what load() should change.
    std::function<void(Settings&)> expect;
};

// Invalid input is not treated alike for each field. Language, theme, view and the dedupe switch
// keep the value they had, while sort_ascending, size_units and size_kind fall back to a fixed
// value: starting from "si", the file value "metric" ends at "binary". A pattern list is taken
// whole or not at all, so ["a", 1] does not even yield "a", whereas a valid empty list clears the
// patterns.
TEST_F(SettingsTest, InvalidValuesAreIgnoredFieldByField) {
    // As `before` it starts from the defaults; as `expect` it says that load() must leave the
    // settings untouched.
    auto none = [](Settings&) {};
    const FieldCase cases[] = {
        {"unknown language", R"({"language": "xx"})", none, none},
        {"language with region", R"({"language": "de_DE"})", none, none},
        {"empty language", R"({"language": ""})", [](Settings& s) { s.language = "it"; }, none},
        {"available language", R"({"language": "ja"})", none, [](Settings& s) { s.language = "ja"; }},
        {"auto replaces a language", R"({"language": "auto"})", [](Settings& s) { s.language = "de"; },
         [](Settings& s) { s.language = "auto"; }},
        {"theme is case-sensitive", R"({"theme": "Dark"})", none, none},
        {"theme light", R"({"theme": "light"})", none, [](Settings& s) { s.theme = "light"; }},
        {"unknown colour mode", R"({"color_mode": "rainbow"})", none, none},
        {"growth colour mode", R"({"color_mode": "growth"})", none, [](Settings& s) { s.color_mode = "growth"; }},
        {"Growth is case-sensitive", R"({"color_mode": "Growth"})", none, none},
        {"history off", R"({"keep_history": "no"})", none, [](Settings& s) { s.keep_history = false; }},
        {"unknown word keeps the history on", R"({"keep_history": "off"})", none, none},
        {"details panel shown", R"({"details_panel": "yes"})", none, [](Settings& s) { s.details_panel = true; }},
        {"unknown word keeps the details panel closed", R"({"details_panel": "1"})", none, none},
        {"two levels", R"({"map_depth": "2"})", none, [](Settings& s) { s.map_depth = "2"; }},
        {"all levels", R"({"map_depth": "all"})", none, [](Settings& s) { s.map_depth = "all"; }},
        {"any other depth is one level", R"({"map_depth": "5"})", none, none},
        {"SI units", R"({"size_units": "si"})", none, [](Settings& s) { s.size_units = "si"; }},
        {"any other units read as binary", R"({"size_units": "metric"})", [](Settings& s) { s.size_units = "si"; },
         [](Settings& s) { s.size_units = "binary"; }},
        {"apparent sizes", R"({"size_kind": "apparent"})", none, [](Settings& s) { s.size_kind = "apparent"; }},
        {"any other size reads as on disk", R"({"size_kind": "Apparent"})", [](Settings& s) { s.size_kind = "apparent"; },
         [](Settings& s) { s.size_kind = "disk"; }},
        {"a missing size reads as on disk", R"({"theme": "dark"})", [](Settings& s) { s.size_kind = "apparent"; },
         [](Settings& s) {
             // The theme shows that the file was really read; size_kind returns to "disk" merely
             // because its key is missing.
             s.theme = "dark";
             s.size_kind = "disk";
         }},
        {"unknown view", R"({"view_mode": "grid"})", [](Settings& s) { s.view_mode = "tree"; }, none},
        {"sort field with a space", R"({"sort_field": "size "})", [](Settings& s) { s.sort_field = "name"; },
         none},
        {"sort field created", R"({"sort_field": "created"})", none,
         [](Settings& s) { s.sort_field = "created"; }},
        {"unquoted true keeps dedupe", R"({"dedupe_hard_links": true})", none, none},
        {"unknown word keeps dedupe off", R"({"dedupe_hard_links": "maybe"})",
         [](Settings& s) { s.dedupe_hard_links = false; }, none},
        {"unquoted true reads as descending", R"({"sort_ascending": true})",
         [](Settings& s) { s.sort_ascending = true; }, [](Settings& s) { s.sort_ascending = false; }},
        {"YES is not yes", R"({"one_filesystem": "YES"})", none, none},
        {"no clears one filesystem", R"({"one_filesystem": "no"})",
         [](Settings& s) { s.one_filesystem = true; }, [](Settings& s) { s.one_filesystem = false; }},
        {"patterns", R"({"exclude_patterns": ["*.o", "node_modules"]})", none,
         [](Settings& s) { s.exclude_patterns = {"*.o", "node_modules"}; }},
        {"patterns with escapes and no space", R"({"exclude_patterns":["a\"b","c\\d","\u00e9"]})", none,
         [](Settings& s) { s.exclude_patterns = {"a\"b", "c\\d", "\xc3\xa9"}; }},
        {"patterns over lines, amid text that is no JSON", "junk {\"theme\": \"dark\",\n \"exclude_patterns\" :\n [\n \"x\"\n ] garbage",
         none, [](Settings& s) {
             // Neither the leading junk, the brace that is never closed nor the text after the
             // list keeps the two keys from being found.
             s.theme = "dark";
             s.exclude_patterns = {"x"};
         }},
        {"an empty list clears the patterns", R"({"exclude_patterns": []})",
         [](Settings& s) { s.exclude_patterns = {"a"}; }, [](Settings& s) { s.exclude_patterns.clear(); }},
        {"patterns as a quoted word are kept", R"({"exclude_patterns": "*.o"})",
         [](Settings& s) { s.exclude_patterns = {"a"}; }, none},
        {"a list with a number is kept out", R"({"exclude_patterns": ["a", 1]})", none, none},
        {"a list without its end is kept out", R"({"exclude_patterns": ["a", "b")", none, none},
        {"a pattern with a NUL is kept out", R"({"exclude_patterns": ["a\u0000b"]})", none, none},
        {"value without closing quote", "{\"theme\": \"dark", none, none},
        {"key without colon", R"({"theme" "dark"})", none, none},
        {"not JSON at all", "\x01\xff garbage", none, none},
        {"empty file", "", none, none},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings start;
        c.before(start);
        // Copied after `before` has run, so for a case with `none` the expected result is the
        // starting value, not the default.
        Settings expected = start;
        c.expect(expected);
        // Must come before load(), which merges the file into what the store holds; it also wipes
        // the result of the previous case.
        store().mutable_get() = start;
        write_file(settings_file(), c.file);
        store().load();
        EXPECT_EQ(describe(store().get()), describe(expected));
    }
}

TEST_F(SettingsTest, TwoSavesAreByteIdentical) {
    store().mutable_get().theme = "light";
    store().mutable_get().one_filesystem = true;
    store().save();
    const std::string first = read_file(settings_file());
    store().save();
    EXPECT_EQ(read_file(settings_file()), first);
    // Going through load() as well shows that reading and writing back loses or reorders nothing.
    store().load();
    store().save();
    EXPECT_EQ(read_file(settings_file()), first);
}

TEST_F(SettingsTest, StaleTemporaryFileIsOverwritten) {
    // Far longer than the settings text, so a save that reused this file without truncating it
    // would leave a tail of z after the closing brace.
    write_file(settings_file() + ".tmp", std::string(5000, 'z'));
    store().save();
    EXPECT_EQ(read_file(settings_file()), DEFAULT_FILE);
    EXPECT_FALSE(exists(settings_file() + ".tmp"));
}

TEST_F(SettingsTest, FailedWriteKeepsThePreviousFile) {
    // A child process is used because the file-size limit applies to the whole process and would
    // hit the tests that follow.
    testenv::RunResult r = testenv::run_child_test("SettingsTest.DISABLED_FailedWriteChild");
    EXPECT_EQ(r.status, 0) << r.output;
    // The exit status alone is not enough: a child whose test was skipped also exits with 0, but
    // it does not report one passed test.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// In a child whose files may not grow beyond 8 bytes, so that writing the settings fails (EFBIG).
TEST_F(SettingsTest, DISABLED_FailedWriteChild) {
    // Keeps a run that includes disabled tests from lowering the limit in the main test process.
    if (!testenv::in_child()) GTEST_SKIP() << "runs only as the child of FailedWriteKeepsThePreviousFile";
    // Written before the limit is set, since its 18 bytes would already exceed the 8 allowed.
    write_file(settings_file(), "{\"theme\": \"dark\"}\n");
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit together. With SIGXFSZ ignored, a write past byte 8 returns EFBIG
    // instead of ending the process, so save() gets to handle the error.
    struct rlimit rl = {8, 8};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &rl), 0);
    store().mutable_get().theme = "light";
    store().save();
    // Still the old theme although the store holds "light": the failed write must only have
    // touched the temporary file.
    EXPECT_EQ(read_file(settings_file()), "{\"theme\": \"dark\"}\n");
    EXPECT_FALSE(exists(settings_file() + ".tmp"));
}

// A link planted at the temporary name is replaced, never written through: its target keeps its
// content and the settings file becomes an owner-only regular file.
TEST_F(SettingsTest, PlantedTemporaryLinkIsNeverWrittenThrough) {
    const std::string target = testenv::make_temp_dir("target") + "/victim";
    write_file(target, "victim\n");
    ASSERT_EQ(::symlink(target.c_str(), (settings_file() + ".tmp").c_str()), 0);
    store().mutable_get().theme = "dark";
    store().save();
    EXPECT_EQ(read_file(target), "victim\n");
    struct stat st;
    // lstat, so that a settings file which had itself become a link would fail the regular-file
    // check below instead of being followed.
    ASSERT_EQ(::lstat(settings_file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(read_file(settings_file()).find("\"theme\": \"dark\""), std::string::npos);
    EXPECT_FALSE(exists(settings_file() + ".tmp"));
}

// Whatever sits at the settings file's name, loading returns at once with the defaults: a FIFO
// (no writer: opening it for reading would wait for ever), a link to a device that never ends, a
// folder, a regular file larger than any settings file.
TEST_F(SettingsTest, OnlySmallRegularFilesAreRead) {
    struct Case {
        const char* what;
        // Puts the object in place at the settings file's name, which must be free. An ASSERT
        // inside it leaves only the lambda, so the loop goes on after recording the failure.
        std::function<void()> make;
    } cases[] = {
        {"fifo", [] { ASSERT_EQ(::mkfifo(settings_file().c_str(), 0600), 0); }},
        {"/dev/zero", [] { ASSERT_EQ(::symlink("/dev/zero", settings_file().c_str()), 0); }},
        {"folder", [] { std::filesystem::create_directories(settings_file()); }},
        {"huge", [] { write_file(settings_file(), "{\"theme\": \"dark\"}" + std::string(2 << 20, ' ')); }},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not per case; without this call mkfifo and
        // symlink would fail because the name is taken.
        SetUp();
        c.make();
        store().load();
        // The huge file begins with a valid dark theme followed by 2 MiB of spaces, so defaults
        // here show that not even its beginning was used.
        EXPECT_EQ(describe(store().get()), describe(Settings{})) << c.what;
    }
    // A link to an ordinary file is read (users keep settings in folders of their own).
    SetUp();
    const std::string real = testenv::make_temp_dir("real") + "/settings.json";
    write_file(real, "{\"theme\": \"dark\"}");
    ASSERT_EQ(::symlink(real.c_str(), settings_file().c_str()), 0);
    store().load();
    EXPECT_EQ(store().get().theme, "dark");
}

TEST_F(SettingsTest, FailedRenameRemovesTheTemporaryFile) {
    // A non-empty folder in the file's place cannot be replaced by a rename.
    std::filesystem::create_directories(settings_file() + "/inside");
    // The temporary file can be written, but the rename over the folder fails, which is the one
    // step this test is after.
    store().save();
    EXPECT_TRUE(std::filesystem::is_directory(settings_file()));
    EXPECT_FALSE(exists(settings_file() + ".tmp"));
}

TEST_F(SettingsTest, ReadOnlyConfigFolderChangesNothing) {
    testenv::RunResult r = testenv::run_child_test("SettingsTest.DISABLED_ReadOnlyConfigFolderChild");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// Runs in a child that, when started as root, has dropped to nobody: root would write into a
// folder of mode 0500 anyway.
TEST_F(SettingsTest, DISABLED_ReadOnlyConfigFolderChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only as the child of ReadOnlyConfigFolderChanges";
    // Comes before the folders are made, so that they belong to the unprivileged user, who can
    // then create files in them and change their modes.
    ASSERT_TRUE(testenv::drop_to_nobody());
    // mkdtemp replaces the six X in place, hence a modifiable string; base holds the real folder
    // name afterwards.
    std::string base = testenv::sandbox_home() + "/tmp/ro-XXXXXX";
    ASSERT_NE(::mkdtemp(base.data()), nullptr);
    ::setenv("HOME", base.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);

    store().mutable_get() = Settings{};
    // Saved while the folder is still writable, to have a known file that the later failing saves
    // must leave alone.
    store().save();
    ASSERT_EQ(read_file(settings_file()), DEFAULT_FILE);
    // Mode 0500 still lets the owner list and enter the folder, so the file stays readable, but
    // nothing in it can be created, renamed or removed.
    ASSERT_EQ(::chmod(config_dir().c_str(), 0500), 0);

    // Anything the store prints would go to this file.
    const std::string err_path = base + "/stderr.txt";
    // Empties the buffers before the descriptors are swapped; test output still waiting in them
    // would otherwise land in the capture file and break the check that it is empty.
    std::fflush(stdout);
    std::fflush(stderr);
    // Duplicates of the real stdout and stderr, needed to restore them after the capture.
    int saved_out = ::dup(1), saved_err = ::dup(2);
    int sink = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(sink, 0);
    ::dup2(sink, 1);
    ::dup2(sink, 2);
    store().mutable_get().theme = "dark";
    store().mutable_get().view_mode = "tree";
    store().save();
    // A second attempt, since a repeated failure has to stay as silent as the first.
    store().save();
    // Pushes out whatever the store left in the buffers while descriptors 1 and 2 still lead to
    // the capture file; after the restore it would escape the check.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(saved_out, 1);
    ::dup2(saved_err, 2);
    ::close(sink);
    ::close(saved_out);
    ::close(saved_err);

    EXPECT_EQ(store().get().theme, "dark");   // the choice still holds for this run
    EXPECT_EQ(store().get().view_mode, "tree");
    EXPECT_EQ(read_file(settings_file()), DEFAULT_FILE);
    EXPECT_FALSE(exists(settings_file() + ".tmp"));
    EXPECT_EQ(read_file(err_path), "");
    store().load();
    // Reading the file again brings back the old theme, which confirms that the change lived only
    // in memory.
    EXPECT_EQ(store().get().theme, "auto");
    ::chmod(config_dir().c_str(), 0700);
}

}  // namespace
