// The command line: the option table, parsing, --help, and the binary's answer to arguments it
// does not understand.
#include "command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "i18n.h"
#include "i18n_data.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

// Compares text, not pointers, because a help string and its key in the table may be separate
// objects. The key must not be null, since strcmp reads it at once; callers with an optional text
// test it first.
bool in_tables(const char* key) {
    for (int i = 0; i < i18n_data::KEY_COUNT; ++i)
        if (std::strcmp(i18n_data::KEYS[i], key) == 0) return true;
    return false;
}

// Builds the argument vector main() would get. The words are taken by value because argv needs
// writable char pointers, and those point into this function's own copy, so they are valid only
// until it returns.
command_line::Arguments parse(std::vector<std::string> words) {
    std::vector<char*> argv;
    // An array rather than a literal, since a string literal does not convert to char* in C++.
    static char program[] = "kelvora";
    argv.push_back(program);
    for (std::string& w : words) argv.push_back(w.data());
    // The closing null that main() also finds at argv[argc]. It is in the vector but not in the
    // count: two words make four entries, and argc is 3.
    argv.push_back(nullptr);
    return command_line::parse(static_cast<int>(argv.size()) - 1, argv.data());
}

TEST(CommandLineTest, ParsesOptionsAnywhereAndOperandsInOrder) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> operands;
        std::string export_file;   // "" when --export is not given
        std::string error;         // the start of the error line, "" for none
    } cases[] = {
        {{}, {}, "", ""},
        {{"photos"}, {"photos"}, "", ""},
        {{"--export", "out.json", "photos"}, {"photos"}, "out.json", ""},
        {{"photos", "--export", "out.json"}, {"photos"}, "out.json", ""},
        {{"--export=out.json", "a", "b"}, {"a", "b"}, "out.json", ""},
        {{"--export", "-"}, {}, "-", ""},                 // "-" as a value: standard output
        {{"-"}, {"-"}, "", ""},                           // and as an operand
        {{"--", "--export", "-h"}, {"--export", "-h"}, "", ""},   // "--" ends the options
        {{"--display", ":3", "photos"}, {"photos"}, "", ""},      // GTK's options reach gtk_init
        {{"--g-fatal-warnings", "photos"}, {"photos"}, "", ""},
        {{"--bogus", "photos"}, {"photos"}, "", "Unknown option “--bogus”"},
        {{"-z"}, {}, "", "Unknown option “-z”"},
        {{"-x", "--si", "photos"}, {"photos"}, "", ""},
        {{"photos", "--apparent-size"}, {"photos"}, "", ""},
        {{"--apparent-size=yes"}, {}, "", "The option “--apparent-size” takes no value."},
        {{"--exclude", "*.o", "--exclude=a/b", "-X", "list", "photos"}, {"photos"}, "", ""},
        {{"--export"}, {}, "", "The option “--export” needs a value."},
        {{"--help=yes"}, {}, "", "The option “--help” takes no value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.words));
        const command_line::Arguments a = parse(c.words);
        // Checked for the failing rows too: after the unknown "--bogus", "photos" must still
        // arrive as an operand.
        EXPECT_EQ(a.operands, c.operands);
        const std::string* file = a.value("--export");
        // A null pointer means the option was not given, which the table writes as "".
        EXPECT_EQ(file ? *file : "", c.export_file);
        // Only the start is compared, so a row may leave out whatever follows. With an empty
        // expectation this compares "" with "" and holds for any error, which is why the next
        // check is needed to catch an unexpected one.
        EXPECT_EQ(a.error.substr(0, c.error.size()), c.error);
        EXPECT_EQ(a.error.empty(), c.error.empty());
    }
    // The short form is stored under the long name, so callers ask for "--help" alone.
    EXPECT_TRUE(parse({"-h"}).has("--help"));
    // A repeated option keeps every value in the order given, whether joined by "=" or passed as
    // the next word.
    EXPECT_EQ(parse({"--display=:1", "--display", ":2"}).values("--display"), (std::vector<std::string>{":1", ":2"}));
}

TEST(CommandLineTest, TheTableIsSound) {
    // Long and short names share one set, so a short name may not repeat any other name either.
    std::set<std::string> names;
    for (const command_line::Option& o : command_line::options()) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(std::strncmp(o.name, "--", 2), 0);
        EXPECT_TRUE(names.insert(o.name).second) << "listed twice";
        if (o.short_name) {
            EXPECT_TRUE(names.insert(o.short_name).second) << "short name listed twice";
        }
        // The value's name and the kind must agree: an option that takes no value has a null name,
        // and any other kind has one.
        EXPECT_EQ(o.value == nullptr, o.kind == command_line::ValueKind::None);
        // GTK's options may go without a description; the help test expects those to be missing
        // from the text.
        if (!o.for_gtk) {
            EXPECT_NE(o.help, nullptr) << "an option of ours without a description";
        }
        if (o.help) {
            EXPECT_TRUE(in_tables(o.help)) << "not in the translation tables";
        }
    }
    for (const command_line::Form& f : command_line::forms()) EXPECT_TRUE(in_tables(f.help)) << f.syntax;
}

TEST(CommandLineTest, HelpListsEveryDescribedOption) {
    const std::string help = command_line::help_text();
    for (const command_line::Option& o : command_line::options()) {
        if (!o.help) {
            // The added space ends the name, so a longer option that merely begins with the same
            // letters does not count as a match.
            EXPECT_EQ(help.find(std::string(o.name) + " "), std::string::npos) << o.name;
            continue;
        }
        EXPECT_NE(help.find(o.name), std::string::npos) << o.name;
        // tr() runs in the same process as help_text(), so both use the same language, whichever
        // it is.
        EXPECT_NE(help.find(tr(o.help)), std::string::npos) << o.name;
    }
}

// The real binary: arguments it does not understand are one line on standard error and status 2,
// before anything is scanned or any window is made (no display is needed to say so).
TEST(CommandLineTest, TheBinaryRefusesWhatItDoesNotUnderstand) {
    testenv::TempTree tree;
    tree.file("a/f", 4096);
    // One path shared by all cases and absent at the start, so a file written by any refused run
    // shows up in the check after it.
    const std::string out = tree.path("out.json");
    struct Case {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--bogus", tree.path("a")}, "kelvora: Unknown option “--bogus” (see kelvora --help).\n"},
        {{"--export"}, "kelvora: The option “--export” needs a value.\n"},
        {{"--export", out, tree.path("a"), tree.path("a")}, "kelvora: --export needs a file name and at most one folder.\n"},
        {{"--export", out, "--version=2"}, "kelvora: The option “--version” takes no value.\n"},
        {{"--export", out, "--exclude"}, "kelvora: The option “--exclude” needs a value.\n"},
        {{tree.path("a"), "--exclude-from"}, "kelvora: The option “--exclude-from” needs a value.\n"},
        {{"--export", out, "-X", tree.path("none"), tree.path("a")},
         "kelvora: cannot read the patterns in “" + tree.path("none") + "”: No such file or directory\n"},
        // The window is not started either (no display is needed to refuse).
        {{"--exclude-from=" + tree.path("a"), tree.path("a")},
         "kelvora: cannot read the patterns in “" + tree.path("a") + "”: Is a directory\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{KELVORA_BINARY};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // The language is fixed because the messages are compared word for word.
        const testenv::RunResult r = testenv::run(argv, {{"DISPLAY", ""}, {"LANGUAGE", "en"}});
        EXPECT_EQ(r.status, 2) << r.output;
        // The whole output must equal the line, so an extra warning fails the case as well.
        EXPECT_EQ(r.output, c.line);
        EXPECT_FALSE(testenv::exists_l(out)) << "nothing is written";
    }
    // Options after the folder, and "--export=FILE", work as before the folder.
    const testenv::RunResult ok = testenv::run({KELVORA_BINARY, tree.path("a"), "--export=" + out}, {{"DISPLAY", ""}});
    // This run has to come after the loop, since it creates the very file the refused runs must
    // not leave behind.
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_TRUE(testenv::exists_l(out));
    const testenv::RunResult help = testenv::run({KELVORA_BINARY, "-h"}, {{"DISPLAY", ""}, {"LANGUAGE", "en"}});
    EXPECT_EQ(help.status, 0);
    // The child answers in English, so this holds only while the test process itself also produces
    // the English text.
    EXPECT_EQ(help.output, command_line::help_text());
}

// --apparent-size with --export: the file holds both sizes of every entry either way (the
// terminal tools' asize and dsize), so the option changes nothing in it.
TEST(CommandLineTest, AnExportHoldsBothSizesWithOrWithoutApparentSize) {
    testenv::TempTree tree;
    tree.file("a/data.bin", 100'000);
    // Extending a file with truncate writes no data, so its length and the space it occupies can
    // differ widely.
    ASSERT_EQ(testenv::run({"truncate", "-s", "40M", tree.path("a/holes.img")}).status, 0);
    for (const bool apparent : {false, true}) {
        SCOPED_TRACE(apparent);
        // Both exports lie beside the scanned folder "a", not in it, so the first run's file
        // cannot appear in the second scan.
        const std::string out = tree.path(apparent ? "apparent.json" : "disk.json");
        std::vector<std::string> argv{KELVORA_BINARY, "--export", out, tree.path("a")};
        if (apparent) argv.push_back("--apparent-size");
        const testenv::RunResult r = testenv::run(argv, {{"DISPLAY", ""}});
        ASSERT_EQ(r.status, 0) << r.output;
        const std::string text = testenv::read_file(out);
        // 40M is 40 * 1024 * 1024 = 41943040 bytes, the full length including the hole.
        EXPECT_NE(text.find("\"name\":\"holes.img\",\"asize\":41943040"), std::string::npos) << text;
        // The occupied size depends on the file system, so it is measured on the real file instead
        // of being written here as a number.
        EXPECT_NE(text.find("\"name\":\"data.bin\",\"asize\":100000,\"dsize\":" +
                            std::to_string(tree.occupied("a/data.bin"))),
                  std::string::npos)
            << text;
    }
}

}  // namespace
