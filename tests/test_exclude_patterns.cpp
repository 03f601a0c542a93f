#include <fnmatch.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <clocale>
#include <random>

#include <rapidjson/document.h>

#include <fstream>
#include <set>
#include <sstream>

#include "exclude_patterns.h"
#include "group_listing.h"
#include "scanner.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

// What du --exclude and ncdu --exclude do with one path: fnmatch without flags on the path and on
// every part after a "/" that is not followed by another "/".
bool du_excludes(const std::vector<std::string>& patterns, const std::string& path) {
    for (const std::string& p : patterns) {
        if (p.empty()) continue;
        if (::fnmatch(p.c_str(), path.c_str(), 0) == 0) return true;
        for (std::size_t i = 0; i < path.size(); ++i)
            if (path[i] == '/' && path[i + 1] != '/' && ::fnmatch(p.c_str(), path.c_str() + i + 1, 0) == 0) return true;
    }
    return false;
}

// The walk's answer: the state carried from the root folder down to the entry's folder.
bool walk_excludes(const exclude::Matcher& m, const std::string& root, const std::vector<std::string>& below,
                   const std::string& name) {
    exclude::State s = m.folder_state(root);
    for (const std::string& folder : below) s = m.below(s, folder);
    return m.excludes(s, name);
}

class ExcludePatterns : public ::testing::Test {
protected:
    void SetUp() override { m_locale = std::setlocale(LC_CTYPE, nullptr); std::setlocale(LC_CTYPE, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_CTYPE, m_locale.c_str()); }
    std::string m_locale;
};

TEST_F(ExcludePatterns, CasesAsDuReadsThem) {
    struct Case {
        const char* pattern;
        const char* root;
        std::vector<std::string> below;
        const char* name;
        bool excluded;
    };
    const Case cases[] = {
        {"*.o", "/home/u/src", {}, "main.o", true},
        {"*.o", "/home/u/src", {"lib", "deep"}, "x.o", true},
        {"*.o", "/home/u/src", {}, "main.c", false},
        {"node_modules", "/p", {"a", "b"}, "node_modules", true},
        {"node_modules", "/p", {"a"}, "node_modules2", false},
        {"a/b", "/r", {"x", "a"}, "b", true},          // a part after a "/"
        {"a/b", "/r", {"xa"}, "b", false},
        {"/r/a", "/r", {}, "a", true},                 // the whole path
        {"/r/a", "/r", {"q"}, "a", false},
        {"a*b", "/r", {"a", "c"}, "b", true},          // "*" crosses "/", as in fnmatch without flags
        {"r?a", "/", {"r"}, "a", true},                // "?" matches the "/"
        {"[ab]c", "/r", {}, "bc", true},
        {"[!ab]c", "/r", {}, "bc", false},
        {"[^ab]c", "/r", {}, "xc", true},
        {"[]]", "/r", {}, "]", true},
        {"[a-c]x", "/r", {}, "bx", true},
        {"[a-c]x", "/r", {}, "dx", false},
        {"[[:digit:]]*", "/r", {}, "7up", true},
        {"[[:upper:]]", "/r", {}, "q", false},
        {"[abc", "/r", {}, "[abc", true},              // an unclosed "[" is a character
        {"\\*", "/r", {}, "*", true},
        {"\\*", "/r", {}, "x", false},
        {"x\\", "/r", {}, "x\\", false},               // a trailing "\" never matches
        {".*", "/r", {}, ".cache", true},              // a leading dot is not special
        {"?", "/r", {}, "é", true},                    // one character, not one byte
        {"caf?", "/r", {}, "café", true},
        {"??", "/r", {}, "é", true},                   // ... and two bytes too, as glibc answers
        {"???", "/rr", {}, "é", false},
        {"*", "/r", {}, "anything", true},
        {"r", "/r", {"s"}, "t", false},                // a folder above is not the entry
        {"**", "/r", {}, "x", true},
    };
    for (const Case& c : cases) {
        const auto m = exclude::compile({c.pattern});
        ASSERT_TRUE(m) << c.pattern;
        std::string path = c.root;
        for (const std::string& b : c.below) path = su::join_path(path, b);
        path = su::join_path(path, c.name);
        EXPECT_EQ(walk_excludes(*m, c.root, c.below, c.name), c.excluded) << c.pattern << " on " << path;
        EXPECT_EQ(m->excludes_path(path), c.excluded) << c.pattern << " on " << path;
        EXPECT_EQ(du_excludes({c.pattern}, path), c.excluded) << "fnmatch disagrees: " << c.pattern << " on " << path;
    }
}

// Generated patterns and paths: the carried state answers as fnmatch on the whole path does.
TEST_F(ExcludePatterns, AgreesWithFnmatchOnGeneratedPaths) {
    std::mt19937 rng(28);
    const char* atoms[] = {"a", "b", "/", "*", "?", "[ab]", "[!a]", ".", "ab", "\\*", "[a-b]", "é", "[[:alpha:]]"};
    const char* name_parts[] = {"a", "b", "ab", ".", "é", "*", "ba", "aa"};
    auto pick = [&](auto& arr) { return std::string(arr[rng() % std::size(arr)]); };
    int checked = 0, matched = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> patterns;
        const int np = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < np; ++k) {
            std::string p;
            const int n = 1 + static_cast<int>(rng() % 5);
            for (int i = 0; i < n; ++i) p += pick(atoms);
            patterns.push_back(p);
        }
        const auto m = exclude::compile(patterns);
        ASSERT_TRUE(m);
        for (int t = 0; t < 20; ++t) {
            const std::string root = rng() % 4 == 0 ? "/" : "/" + pick(name_parts) + pick(name_parts);
            std::vector<std::string> below;
            const int depth = static_cast<int>(rng() % 4);
            for (int i = 0; i < depth; ++i) below.push_back(pick(name_parts) + pick(name_parts));
            const std::string name = pick(name_parts) + (rng() % 2 ? pick(name_parts) : "");
            std::string path = root;
            for (const std::string& b : below) path = su::join_path(path, b);
            path = su::join_path(path, name);
            const bool want = du_excludes(patterns, path);
            std::string shown;
            for (const auto& p : patterns) shown += "'" + p + "' ";
            ASSERT_EQ(walk_excludes(*m, root, below, name), want) << shown << "on " << path;
            ASSERT_EQ(m->excludes_path(path), want) << shown << "on " << path;
            ++checked;
            matched += want ? 1 : 0;
        }
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(matched, checked / 20);
    EXPECT_LT(matched, checked - checked / 20);
}

TEST_F(ExcludePatterns, NoPatternsCompileToNothing) {
    EXPECT_EQ(exclude::compile({}), nullptr);
    EXPECT_EQ(exclude::compile({"", ""}), nullptr);
    const auto m = exclude::compile({"", "x"});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->patterns(), std::vector<std::string>{"x"});
}

TEST(ExcludePatternsFile, LinesAsDuReadsThem) {
    struct Case {
        const char* text;
        std::vector<std::string> patterns;
    };
    const Case cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\n\n  \nx y  \n", {"x y"}},
        {" lead\n", {" lead"}},
    };
    for (const Case& c : cases) EXPECT_EQ(exclude::patterns_from_text(c.text), c.patterns) << c.text;
}

// ---- On real trees, against du and ncdu ----

using testenv::TempTree;

std::int64_t du_excluding(const std::string& root, const std::vector<std::string>& args) {
    std::vector<std::string> argv{"du", "-sB1"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(root);
    const testenv::RunResult r = testenv::run(argv, {{"LC_ALL", "C.UTF-8"}});
    if (r.status != 0) return -1;
    return std::stoll(r.output);
}

std::vector<std::string> as_du_args(const std::vector<std::string>& patterns) {
    std::vector<std::string> out;
    for (const std::string& p : patterns) out.push_back("--exclude=" + p);
    return out;
}

FileNodePtr scan_excluding(const std::string& root, const std::vector<std::string>& patterns, ScanProgress& progress) {
    scanner::Options o;
    o.excludes = exclude::compile(patterns);
    return scanner::scan(root, progress, o);
}

const FileNode* child(const FileNode& n, const std::string& name) {
    for (const auto& c : n.children)
        if (c->name == name) return c.get();
    return nullptr;
}

// A tree with the kinds of entries patterns pick out: object files at several depths, dependency
// folders at two depths, a build folder, names with characters of two bytes.
void make_project(TempTree& t) {
    t.file("src/main.c", 300000);
    t.file("src/main.o", 310000);
    t.file("src/lib/util.c", 8192);
    t.file("src/lib/util.o", 8192);
    t.file("src/lib/deep/x.o", 400000);
    t.file("node_modules/pkg/index.js", 500000);
    t.file("app/node_modules/dep/a.js", 300000);
    t.file("app/app.js", 12000);
    t.file("build/out.bin", 600000);
    t.file("build/logs/b.log", 4096);
    t.file("notes.txt", 4096);
    t.file("caf\xc3\xa9/\xc3\xa9.txt", 4096);
}

TEST_F(ExcludePatterns, ScanTotalsEqualDuExcludingTheSame) {
    TempTree t;
    make_project(t);
    struct Case {
        std::vector<std::string> patterns;
        std::int64_t excluded;   // entries left out (a folder once)
    };
    const Case cases[] = {
        {{}, 0},
        {{"*.o"}, 3},                          // a name at any depth
        {{"node_modules"}, 2},                 // folders, their subtrees unread
        {{"src/lib"}, 1},                      // a part of the path with a "/"
        {{"lib/*.o"}, 2},                      // "*" goes on across "/": lib/deep/x.o too
        {{t.path("build")}, 1},                // the whole path
        {{"*.txt", "build"}, 3},
        {{"?.txt"}, 1},                        // "é.txt": one character
        {{"caf?/*"}, 1},
        {{"nothing-like-this"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.patterns));
        ScanProgress progress;
        const FileNodePtr root = scan_excluding(t.root(), c.patterns, progress);
        EXPECT_EQ(root->size, du_excluding(t.root(), as_du_args(c.patterns)));
        EXPECT_EQ(progress.excluded_count(), c.excluded);
    }
    // The tree holds nothing that was left out.
    ScanProgress progress;
    const FileNodePtr root = scan_excluding(t.root(), {"node_modules", "*.o"}, progress);
    EXPECT_EQ(child(*root, "node_modules"), nullptr);
    const FileNode* app = child(*root, "app");
    ASSERT_TRUE(app);
    EXPECT_EQ(child(*app, "node_modules"), nullptr);
    EXPECT_EQ(app->file_count, 1);
    const FileNode* src = child(*root, "src");
    ASSERT_TRUE(src);
    EXPECT_EQ(child(*src, "main.o"), nullptr);
    EXPECT_EQ(src->file_count, 2);   // main.c, lib/util.c
    EXPECT_EQ(root->file_count, 7);   // and app.js, out.bin, b.log, notes.txt, é.txt
}

// The same files from a file of patterns, as du --exclude-from reads one.
TEST_F(ExcludePatterns, AFileOfPatternsAsDuReadsIt) {
    TempTree t;
    make_project(t);
    const std::string list = t.path("../patterns.txt");
    std::ofstream(list) << "*.o\r\n\nnode_modules  \n";
    std::string text;
    {
        std::ifstream in(list);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    ScanProgress progress;
    const FileNodePtr root = scan_excluding(t.root(), exclude::patterns_from_text(text), progress);
    EXPECT_EQ(root->size, du_excluding(t.root(), {"--exclude-from=" + list}));
    EXPECT_EQ(progress.excluded_count(), 5);
}

// Every entry of an export: its path below the root, and its size on disk or "excluded".
std::set<std::string> entries_of_export(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    std::set<std::string> out;
    if (doc.HasParseError() || !doc.IsArray() || doc.Size() < 4) return out;
    struct Walk {
        std::set<std::string>& out;
        void entry(const rapidjson::Value& info, const std::string& path) {
            std::string line = path;
            if (info.HasMember("excluded")) line += " excluded:" + std::string(info["excluded"].GetString());
            else if (info.HasMember("dsize")) line += " " + std::to_string(info["dsize"].GetInt64());
            out.insert(line);
        }
        void folder(const rapidjson::Value& a, const std::string& path) {
            entry(a[0], path + "/");
            for (rapidjson::SizeType i = 1; i < a.Size(); ++i) {
                const rapidjson::Value& e = a[i];
                if (e.IsArray()) folder(e, path + "/" + e[0]["name"].GetString());
                else entry(e, path + "/" + e["name"].GetString());
            }
        }
    } walk{out};
    walk.folder(doc[3], "");
    return out;
}

TEST_F(ExcludePatterns, ExportListsTheEntriesNcduListsWithTheSamePatterns) {
    if (testenv::run({"ncdu", "--version"}).status != 0) GTEST_SKIP() << "ncdu is not installed";
    TempTree t;
    make_project(t);
    const std::vector<std::vector<std::string>> sets = {{"*.o"}, {"node_modules", "lib/*.o"}, {"src/lib", "?.txt"}};
    for (const auto& patterns : sets) {
        SCOPED_TRACE(::testing::PrintToString(patterns));
        std::vector<std::string> ours{KELVORA_BINARY, "--export", "-"};
        std::vector<std::string> theirs{"ncdu", "-o", "-"};
        for (const std::string& p : patterns) {
            ours.push_back("--exclude=" + p);
            theirs.insert(theirs.end(), {"--exclude", p});
        }
        ours.push_back(t.root());
        theirs.push_back(t.root());
        const testenv::RunResult a = testenv::run(ours, {{"DISPLAY", ""}, {"LC_ALL", "C.UTF-8"}});
        const testenv::RunResult b = testenv::run(theirs, {{"LC_ALL", "C.UTF-8"}});
        ASSERT_EQ(a.status, 0) << a.output;
        ASSERT_EQ(b.status, 0) << b.output;
        const std::set<std::string> mine = entries_of_export(a.output);
        EXPECT_FALSE(mine.empty());
        EXPECT_EQ(mine, entries_of_export(b.output));
        bool any_excluded = false;
        for (const std::string& e : mine) any_excluded |= e.find(" excluded:pattern") != std::string::npos;
        EXPECT_TRUE(any_excluded);
    }
}

// A group's listing leaves out what the scan left out.
TEST_F(ExcludePatterns, GroupListingLeavesOutWhatTheScanLeftOut) {
    TempTree t;
    for (const char* name : {"grp/a.o", "grp/b.o", "grp/c.txt", "grp/d.txt"}) t.file(name, 4096);
    t.file("grp/big.bin", 300000);
    ScanProgress progress;
    const auto matcher = exclude::compile({"*.o"});
    scanner::Options o;
    o.excludes = matcher;
    const FileNodePtr root = scanner::scan(t.root(), progress, o);
    const FileNode* grp = child(*root, "grp");
    ASSERT_TRUE(grp);
    const FileNode* group = nullptr;
    for (const auto& c : grp->children)
        if (c->is_aggregate) group = c.get();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->file_count, 2);
    const group_listing::Listing with = group_listing::open(*grp, *group, true, false, matcher.get());
    ASSERT_TRUE(with.group);
    std::set<std::string> names;
    for (const auto& c : with.group->children) names.insert(c->name);
    EXPECT_EQ(names, (std::set<std::string>{"c.txt", "d.txt"}));
    EXPECT_EQ(with.group->size, group->size);
    // Without the patterns the listing would hold the object files as well.
    const group_listing::Listing without = group_listing::open(*grp, *group, true, false);
    ASSERT_TRUE(without.group);
    EXPECT_EQ(without.group->children.size(), 4u);
}

// An excluded entry is decided on its name: no status is taken of it and an excluded folder is
// never opened. As nobody, a folder without any permission cannot be opened, and one that may be
// listed but not searched gives names whose status fails: both count as denied when read.
void check_unread(const std::string& root) {
    ScanProgress plain;
    scan_excluding(root, {}, plain);
    EXPECT_EQ(plain.denied_count(), 2) << "the fixture's folders are unreadable";
    ScanProgress progress;
    const FileNodePtr tree = scan_excluding(root, {"locked", "listed/*.bin"}, progress);
    EXPECT_EQ(progress.denied_count(), 0);
    EXPECT_EQ(progress.excluded_count(), 3);
    const FileNode* listed = child(*tree, "listed");
    ASSERT_TRUE(listed);
    EXPECT_FALSE(listed->is_denied);
    EXPECT_EQ(child(*tree, "locked"), nullptr);
}

TEST(ExcludeScan, DISABLED_UnreadChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in the child process";
    const char* root = std::getenv("KELVORA_EXCLUDE_ROOT");
    ASSERT_TRUE(root);
    ASSERT_TRUE(testenv::drop_to_nobody());
    check_unread(root);
}

TEST(ExcludeScan, ExcludedEntriesAreNotRead) {
    TempTree t;
    t.file("locked/secret.bin", 300000);
    t.chmod("locked", 0);
    t.file("listed/a.bin", 300000);
    t.file("listed/b.bin", 4096);
    t.chmod("listed", 0644);
    if (!testenv::is_root()) {
        check_unread(t.root());
        return;
    }
    // Root reads everything: scan as nobody, with the way to the tree opened to others.
    for (std::string p = t.root(); p.size() > 1; p = su::parent_of(p)) {
        struct stat st;
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
        if (p == "/tmp") break;
    }
    auto r = testenv::run_child_test("ExcludeScan.DISABLED_UnreadChild", {{"KELVORA_EXCLUDE_ROOT", t.root()}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

}  // namespace
