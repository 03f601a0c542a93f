// Path splitting, extensions, byte-budget truncation and UTF-8 checking and repair.
#include <gtest/gtest.h>

#include <glib.h>

#include <string>

#include "strutil.h"

namespace {

// Feeds fixed inputs to the su:: string helpers and compares each result with a value written out
// by hand. Apart from the test that runs through the byte values 0 to 255, the tests loop over a
// local table of cases, so a new case is usually one more row. The checks are EXPECT macros, which
// record a failure and carry on, so one bad row does not hide the rows after it. No state passes
// between tests and their order does not matter; they share only the row types, the byte printer
// for failure messages and the replacement character constant.
struct StrCase {
    std::string in;
    std::string want;
};

struct PairCase {
    std::string a;
    std::string b;
    std::string want;
};

// Printable form of a byte string for failure messages: non-ASCII bytes as \xNN.
std::string hex(const std::string& s) {
    static const char* const D = "0123456789ABCDEF";
    std::string out;
    // The loop variable must be unsigned: where plain char is signed, a byte such as 0xC3 would be
    // negative, and its shifted value would index before the start of the digit table.
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back((char)c);
        } else {
            out += "\\x";
            // High half first, then low: 0xC3 gives index 12, 'C', then index 3, '3', so the
            // message reads \xC3.
            out.push_back(D[c >> 4]);
            out.push_back(D[c & 15]);
        }
    }
    return out;
}

// U+FFFD in its three UTF-8 bytes. Being a std::string and not a literal, it can be joined to the
// literals around it with + in the tables below.
const std::string FFFD = "\xEF\xBF\xBD";

}  // namespace

TEST(StrutilTest, LowerAsciiTouchesOnlyAsciiLetters) {
    // The literals are split after \x84 because a hex escape takes in every hex digit that
    // follows; unsplit, the B and C would become part of the escape.
    const StrCase cases[] = {
        {"", ""},
        {"ABC", "abc"},
        {"MiXeD 123 @[`{", "mixed 123 @[`{"},   // the bytes around 'A'..'Z' stay
        {"\xC3\x84" "BC", "\xC3\x84" "bc"},     // 'Ä' keeps both of its bytes
        {"\xFF\x80Z", "\xFF\x80z"},
    };
    for (const auto& c : cases) EXPECT_EQ(su::lower_ascii(c.in), c.want) << hex(c.in);
}

TEST(StrutilTest, PrefixAndSuffixAreByteComparisons) {
    struct Case {
        std::string s, affix;
        bool starts, ends;
    };
    // The row with a NUL gives explicit lengths, since a plain literal would end at the NUL. Its
    // text ends in the bytes NUL, 'b', so the affix 'a', NUL matches at the start but not at the
    // end. An empty affix matches any text, even an empty one.
    const Case cases[] = {
        {"", "", true, true},
        {"abc", "", true, true},
        {"", "a", false, false},
        {"/home/user", "/home", true, false},
        {"/home/user", "user", false, true},
        {"abc", "abc", true, true},
        {"ab", "abc", false, false},
        {"File.TXT", "file", false, false},   // no case folding
        {"File.TXT", ".txt", false, false},
        {std::string("a\0b", 3), std::string("a\0", 2), true, false},   // embedded NUL compared
    };
    for (const auto& c : cases) {
        EXPECT_EQ(su::starts_with(c.s, c.affix), c.starts) << hex(c.s) << " / " << hex(c.affix);
        EXPECT_EQ(su::ends_with(c.s, c.affix), c.ends) << hex(c.s) << " / " << hex(c.affix);
    }
}

TEST(StrutilTest, BasenameOf) {
    // Trailing slashes are passed over before the last component is taken, so "/a//b///" gives
    // "b". The root has no component to give and comes back as "/", which keeps it apart from the
    // empty result for empty input.
    const StrCase cases[] = {
        {"/", "/"},
        {"", ""},
        {"/home/user/", "user"},
        {"/home/user", "user"},
        {"file.txt", "file.txt"},
        {"/a/b/", "b"},
        {"a//", "a"},
        {"name", "name"},
        {"/a", "a"},
        {"/a//b///", "b"},
        {"///a", "a"},
        {"./x", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(su::basename_of(c.in), c.want) << "'" << c.in << "'";
}

TEST(StrutilTest, ParentOf) {
    // Trailing slashes go first, then the last component with the one slash before it: "/a/b//"
    // becomes "/a/b" and then "/a", while "x//y" loses only one of its two slashes. An empty
    // result means there is no parent, as for the root or a bare name; a direct child of the root
    // gives "/".
    const StrCase cases[] = {
        {"/", ""},
        {"", ""},
        {"/home", "/"},
        {"/home/user/", "/home"},
        {"/home/user", "/home"},
        {"file.txt", ""},
        {"/a/b", "/a"},
        {"/a/b/", "/a"},
        {"/a", "/"},
        {"a/b", "a"},
        {"a", ""},
        {"a/", ""},
        {"x//y", "x/"},   // inner repeated slashes are kept
        {"/a/b//", "/a"},
    };
    for (const auto& c : cases) EXPECT_EQ(su::parent_of(c.in), c.want) << "'" << c.in << "'";
}

TEST(StrutilTest, TellingPlacesNameTheFolderThatTellsNamesakesApart) {
    struct Case {
        const char* what;
        // The result runs parallel to the paths, one entry for each at the same index, with an
        // empty string where the last component is already unique.
        std::vector<std::string> paths, want;
    };
    // Levels are added only where the places still clash. Of the three node_modules, two have a
    // parent called "app" and grow to "a/app" and "b/app", while the third stays at "c". In the
    // whole-path row both places are still "a/web" after two levels; the first path has nothing
    // more to add, so only the second grows, to "q/a/web".
    const Case cases[] = {
        {"unique names need no place", {"/h/a/x", "/h/b/y"}, {"", ""}},
        {"the parent's name", {"/h/web/node_modules", "/h/api/node_modules", "/h/readme"}, {"web", "api", ""}},
        {"parents of one name: one more level",
         {"/h/a/app/node_modules", "/h/b/app/node_modules", "/h/c/node_modules"},
         {"a/app", "b/app", "c"}},
        {"an item at the top", {"/cache", "/h/cache"}, {"/", "h"}},
        {"a parent that is a whole path", {"/a/web/x", "/q/a/web/x"}, {"a/web", "q/a/web"}},
        {"three of a name", {"/p/1/nm", "/p/2/nm", "/p/3/nm"}, {"1", "2", "3"}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(su::telling_places(c.paths), c.want) << c.what;
}

TEST(StrutilTest, JoinPath) {
    // A slash is put in only when the first part is neither empty nor already ends in one. An
    // empty second part returns the first unchanged, with no slash added.
    const PairCase cases[] = {
        {"", "x", "x"},
        {"/a", "", "/a"},
        {"", "", ""},
        {"/", "x", "/x"},
        {"/a/", "x", "/a/x"},
        {"/a", "x", "/a/x"},
        {"/a", "/x", "/a//x"},   // callers pass bare names; nothing is stripped
        {"rel", "b c", "rel/b c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(su::join_path(c.a, c.b), c.want) << "'" << c.a << "' + '" << c.b << "'";
}

TEST(StrutilTest, ExtensionOf) {
    // A dot counts only if something stands on both sides of it: ".bashrc" has nothing before it
    // and "file." nothing after. In "..x" the last dot has another dot before it, so "x" is an
    // extension.
    const StrCase cases[] = {
        {".bashrc", ""},
        {"Makefile", ""},
        {"file.", ""},
        {"", ""},
        {".", ""},
        {"A.TAR.GZ", "gz"},
        {"Photo.JPG", "jpg"},
        {"archive.tar.gz", "gz"},
        {"..x", "x"},
        {"a.b.", ""},
        {"name.\xC3\x84Z", "\xC3\x84z"},   // only ASCII is lowered
    };
    for (const auto& c : cases) EXPECT_EQ(su::extension_of(c.in), c.want) << hex(c.in);
}

TEST(StrutilTest, TruncateUtf8NeverSplitsACharacter) {
    const std::string hello = "h\xC3\xA9llo";   // 'héllo', 6 bytes
    const std::string euro = "\xE2\x82\xAC";    // '€', 3 bytes
    const std::string emoji = "\xF0\x9F\x93\xA6";  // U+1F4E6, 4 bytes
    struct Case {
        std::string in;
        // The limit counts bytes, not characters.
        std::size_t max;
        std::string want;
    };
    // With a limit of 2, "héllo" would be cut between the two bytes of 'é', so the cut moves back
    // to 1 and gives "h"; a limit of 3 takes the whole 'é'. When the first character alone is over
    // the limit, as '€' is at 1 or 2, the result is empty.
    const Case cases[] = {
        {hello, 2, "h"},
        {hello, 3, "h\xC3\xA9"},
        {hello, 10, hello},
        {hello, 6, hello},
        {hello, 0, ""},
        {hello, 1, "h"},
        {"", 0, ""},
        {"", 5, ""},
        {euro + "x", 1, ""},
        {euro + "x", 2, ""},
        {euro + "x", 3, euro},
        {"a" + emoji, 4, "a"},
        {"a" + emoji, 5, "a" + emoji},
        {"abc", 2, "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(su::truncate_utf8(c.in, c.max), c.want) << hex(c.in) << " to " << c.max;
}

// Validity is GLib's: every case agrees with g_utf8_validate (for text without NUL bytes).
TEST(StrutilTest, IsValidUtf8FollowsGlibRules) {
    struct Case {
        std::string in;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x93\xA6", true},
        {"ends in \xC3", false},            // lone lead byte at the end
        {std::string("\xC0\x80", 2), false},   // overlong NUL
        {"\xC0\xAF", false},                // overlong "/"
        {"\xC1\xBF", false},                // overlong 2-byte form
        {"\xE0\x80\xAF", false},            // overlong 3-byte form
        {"\xF0\x80\x80\xAF", false},        // overlong 4-byte form
        {"\xED\xA0\x80", false},            // encoded surrogate U+D800
        {"\xED\xBF\xBF", false},            // encoded surrogate U+DFFF
        {"\xED\x9F\xBF", true},             // U+D7FF, just below the surrogates
        {"\xEE\x80\x80", true},             // U+E000, just above them
        {"\xEF\xBF\xBF", true},             // U+FFFF, a noncharacter but valid
        {"\xF4\x8F\xBF\xBF", true},         // U+10FFFF, the last code point
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"a\xFF" "b", false},
        {"\x80", false},                    // stray continuation byte
        {"\xE2\x82x", false},               // sequence broken by a non-continuation byte
        {"\xF8\x80\x80\x80\x80", false},    // 5-byte lead is no lead
        {"\xF0\x9F\x93", false},            // truncated 4-byte sequence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(su::is_valid_utf8(c.in), c.valid) << hex(c.in);
        // GLib takes a signed length, and a negative one would mean text ending at a NUL, hence
        // the cast of the real size. Its gboolean is an int, so it is compared with FALSE to get a
        // bool.
        EXPECT_EQ(g_utf8_validate(c.in.data(), (gssize)c.in.size(), nullptr) != FALSE, c.valid) << hex(c.in);
    }
    // This stands outside the table because the two checks differ here: given an explicit length,
    // g_utf8_validate rejects a NUL byte, while is_valid_utf8 accepts it.
    EXPECT_TRUE(su::is_valid_utf8(std::string("nul\0inside", 10)));
}

TEST(StrutilTest, SanitizeUtf8ReplacesEachOffendingByte) {
    // After an offending byte the scan moves on by one byte only. In C3 C3 A9 the first C3 is
    // replaced, and the second is then read afresh as the lead of a whole 'é'.
    const StrCase cases[] = {
        {"a\xFF" "b", "a" + FFFD + "b"},
        {"\xE2\x82x", FFFD + FFFD + "x"},        // broken lead and its stray continuation
        {"ends \xC3", "ends " + FFFD},
        {"\x80\x80", FFFD + FFFD},
        {"ok \xC3\xA9 \xFE then \xE2\x82\xAC", "ok \xC3\xA9 " + FFFD + " then \xE2\x82\xAC"},
        {"\xF0\x9F\x93" "A", FFFD + FFFD + FFFD + "A"},
        {"\xC3\xC3\xA9", FFFD + "\xC3\xA9"},      // resynchronises on the next lead byte
        {"a\xC0\xAF" "b", "a" + FFFD + FFFD + "b"},   // an overlong form is two offending bytes
        {"\xED\xA0\x80", FFFD + FFFD + FFFD},         // so is each byte of a surrogate
        {"\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},
    };
    for (const auto& c : cases) {
        std::string got = su::sanitize_utf8(c.in);
        EXPECT_EQ(got, c.want) << hex(c.in) << " gave " << hex(got);
        // Repaired text has to pass the module's own validity check, whatever the expected column
        // says.
        EXPECT_TRUE(su::is_valid_utf8(got)) << hex(got);
    }
}

TEST(StrutilTest, SanitizeUtf8KeepsValidTextByteIdentical) {
    // The NUL and the noncharacter U+FFFF are valid here, so neither may be replaced.
    const std::string valid[] = {
        "",
        "report.pdf",
        "h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x93\xA6",
        std::string("nul\0inside", 10),
        "\xEF\xBF\xBF \xF4\x8F\xBF\xBF",
    };
    for (const auto& s : valid) EXPECT_EQ(su::sanitize_utf8(s), s) << hex(s);
}

TEST(StrutilTest, SanitizeUtf8OfEveryByteGivesOneReplacementPerInvalidByte) {
    // Each byte alone: ASCII stays, anything else is exactly one U+FFFD between the markers.
    for (int b = 0; b < 256; ++b) {
        // The markers are ASCII, so a lead byte such as 0xC3 finds no continuation in the '>'
        // after it, and a replacement that swallowed a neighbour would show. Building the string
        // from a count and a char also lets byte 0 through.
        std::string in = "<" + std::string(1, (char)b) + ">";
        std::string want = b < 0x80 ? in : "<" + FFFD + ">";
        EXPECT_EQ(su::sanitize_utf8(in), want) << "byte " << b;
    }
}

namespace {

TEST(StrutilTest, NormalizeSlashesAndIsWithin) {
    // Runs of slashes shrink to one and a trailing slash goes, except that the root stays "/". Dot
    // components are left as they are.
    struct Norm {
        const char* path;
        const char* want;
    } norms[] = {
        {"/a//b///c/", "/a/b/c"}, {"///", "/"}, {"/", "/"}, {"", ""}, {"a/./b/../", "a/./b/.."}, {"//x", "/x"},
    };
    for (const Norm& c : norms) EXPECT_EQ(su::normalize_slashes(c.path), c.want) << c.path;
    // A match must end at a component boundary: "/home/anna" begins with "/home/ann" but is not
    // inside it. A tree contains itself, "/" contains every absolute path but no relative one, and
    // an empty tree contains nothing.
    struct Within {
        const char* path;
        const char* tree;
        bool want;
    } withins[] = {
        {"/home/ann", "/home/ann", true},  {"/home/ann/x", "/home/ann", true}, {"/home/anna", "/home/ann", false},
        {"/home", "/home/ann", false},     {"/anything", "/", true},           {"/", "/", true},
        {"relative", "/", false},          {"", "/", false},                   {"/x", "", false},
    };
    for (const Within& c : withins) EXPECT_EQ(su::is_within(c.path, c.tree), c.want) << c.path << " in " << c.tree;
}

TEST(StrutilTest, AbsolutePathJoinsAndResolvesDots) {
    // The folder counts only for relative paths; an absolute one replaces it. Each ".." removes
    // the component before it and stops at the root: four of them from "/home/ann", which has two
    // components, still give "/".
    struct Case {
        const char* cwd;
        const char* path;
        const char* want;
    } cases[] = {
        {"/home/ann", "photos", "/home/ann/photos"},
        {"/home/ann", "./photos/", "/home/ann/photos"},
        {"/home/ann", "../bob/x", "/home/bob/x"},
        {"/home/ann", "a/./b//c/..", "/home/ann/a/b"},
        {"/home/ann", "../../../..", "/"},
        {"/home/ann", ".", "/home/ann"},
        {"/home/ann", "/srv/data/", "/srv/data"},
        {"/home/ann", "/srv/../etc", "/etc"},
        {"/", "x", "/x"},
        {"/home/ann", "/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(su::absolute_path(c.cwd, c.path), c.want) << c.cwd << " + " << c.path;
}

}  // namespace

TEST(StrutilTest, OneLineShowsLineEndsAndControlsAsTheirSymbols) {
    // A control code n becomes U+2400 + n, so a carriage return, 0x0D, shows as U+240D. Line feed
    // is the exception: it shares U+2424 with the other line ends, U+0085, U+2028 and U+2029. DEL,
    // 0x7F, falls outside that range and has its own symbol, U+2421.
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"", ""},
        {"a\nb", "a\u2424b"},
        {"cr\rtab\tnul", "cr\u240dtab\u2409nul"},
        {std::string("x\0y", 3), "x\u2400y"},
        {"\x01\x1f\x7f", "\u2401\u241f\u2421"},
        {"nel\u0085ls\u2028ps\u2029end", "nel\u2424ls\u2424ps\u2424end"},
        {"über ☃ 日本", "über ☃ 日本"},   // other characters stay, the symbols' own block too
        {"\u2424 already", "\u2424 already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(su::one_line(c.in), c.out);
        // The expected answer comes from the table itself: a text is one line exactly when the
        // conversion leaves it unchanged, so the two functions must agree on which characters
        // count.
        EXPECT_EQ(su::is_one_line(c.in), c.in == c.out);
    }
}
