#include <fnmatch.h>
#include <gtest/gtest.h>

#include <clocale>
#include <random>

#include "exclude_patterns.h"
#include "strutil.h"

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

}  // namespace
