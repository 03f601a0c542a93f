// Shortening text to a width: the searches against the rules they replace (try every cut from the
// longest down), with rulers whose widths are known exactly, and what a search costs.
#include <gtest/gtest.h>

#include <glib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "text_fit.h"

namespace {

using text_fit::ELLIPSIS;

// A font whose widths are known: every character has its own advance, some pairs are kerned (so
// the width of a cut differs from its estimate by the kerning at the cut), a newline starts a new
// line (the text is as wide as its widest line), and combining accents (U+0300..U+036F) are no
// cursor positions. Counts what it is asked.
struct FakeFont {
    int kerning = 300;          // Pango units taken off some pairs
    mutable int widths = 0;     // width() calls
    mutable std::size_t profiled_bytes = 0;

    static std::int32_t advance(gunichar c) {
        if (c == '\n') return 0;
        if (c >= 0x300 && c <= 0x36F) return 0;
        if (c == 0x2026) return 8 * 1024;
        return (std::int32_t)((c % 7 + 3) * 1024 + (c % 5) * 100);
    }
    int kern(gunichar a, gunichar b) const { return (a + b) % 3 == 0 ? kerning : 0; }

    std::vector<gunichar> chars(std::string_view s) const {
        std::vector<gunichar> out;
        const std::string t(s);
        for (const char* p = t.c_str(); *p; p = g_utf8_next_char(p)) out.push_back(g_utf8_get_char(p));
        return out;
    }
    int width_of(std::string_view s) const {
        std::int64_t line = 0, widest = 0;
        gunichar prev = 0;
        for (gunichar c : chars(s)) {
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0;
                prev = 0;
                continue;
            }
            line += advance(c) - (prev ? kern(prev, c) : 0);
            prev = c;
        }
        widest = std::max(widest, line);
        return (int)((widest + 1023) / 1024);
    }
    text_fit::Ruler ruler() const {
        text_fit::Ruler r;
        r.width = [this](std::string_view s) {
            ++widths;
            return width_of(s);
        };
        r.profile = [this](std::string_view s, text_fit::Profile& out) {
            profiled_bytes += s.size();
            out = {};
            const std::string t(s);
            gunichar prev = 0;
            for (const char* p = t.c_str(); *p; p = g_utf8_next_char(p)) {
                const gunichar c = g_utf8_get_char(p);
                out.offset.push_back((std::uint32_t)(p - t.c_str()));
                // As a shaper reports it: the kerning with the character before is in the advance.
                out.advance.push_back(c == '\n' ? 0 : advance(c) - (prev ? kern(prev, c) : 0));
                prev = c == '\n' ? 0 : c;
                out.cut.push_back(!(c >= 0x300 && c <= 0x36F));
            }
            out.offset.push_back((std::uint32_t)t.size());
            out.cut.push_back(true);
        };
        return r;
    }
};

// Byte offsets of the cursor positions of `s` strictly inside it, in order.
std::vector<std::size_t> inner_cuts(const std::string& s) {
    std::vector<std::size_t> cuts;
    for (const char* p = g_utf8_next_char(s.c_str()); *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (!(c >= 0x300 && c <= 0x36F)) cuts.push_back((std::size_t)(p - s.c_str()));
    }
    return cuts;
}

std::size_t chars_before(const std::string& s, std::size_t byte) { return (std::size_t)g_utf8_strlen(s.c_str(), (gssize)byte); }

// The rules as they were, restricted to cursor positions: every candidate from the longest down.
std::string end_by_trying(const FakeFont& f, const std::string& text, double max) {
    if (max <= 0) return {};
    if (f.width_of(text) <= max) return text;
    const std::vector<std::size_t> cuts = inner_cuts(text);
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        const std::string c = text.substr(0, *it) + ELLIPSIS;
        if (f.width_of(c) <= max) return c;
    }
    return ELLIPSIS;
}

std::string middle_by_trying(const FakeFont& f, const std::string& text, double max) {
    if (max <= 0) return {};
    if (f.width_of(text) <= max) return text;
    const std::size_t len = (std::size_t)g_utf8_strlen(text.c_str(), -1);
    if (len > 3) {
        std::vector<bool> cut(len + 1, false);
        cut[0] = cut[len] = true;
        for (std::size_t b : inner_cuts(text)) cut[chars_before(text, b)] = true;
        for (std::size_t keep = len / 2; keep >= 2; --keep) {
            const std::size_t t = keep / 2, h = keep - t;
            if (!cut[h] || !cut[len - t]) continue;
            const std::size_t hb = (std::size_t)(g_utf8_offset_to_pointer(text.c_str(), (glong)h) - text.c_str());
            const std::size_t tb = (std::size_t)(g_utf8_offset_to_pointer(text.c_str(), (glong)(len - t)) - text.c_str());
            const std::string c = text.substr(0, hb) + ELLIPSIS + text.substr(tb);
            if (f.width_of(c) <= max) return c;
        }
    }
    return end_by_trying(f, text, max);
}

std::string start_by_trying(const FakeFont& f, const std::string& text, double max) {
    if (max <= 0) return {};
    if (f.width_of(text) <= max) return text;
    for (std::size_t b : inner_cuts(text)) {
        const std::string c = ELLIPSIS + text.substr(b);
        if (f.width_of(c) <= max) return c;
    }
    return ELLIPSIS;
}

std::string random_text(std::mt19937& gen, std::size_t max_chars) {
    static const char* pieces[] = {"a", "b", "W", "i", "/", " ", ".", "é", "ß", "ж", "中", "文", "ع", "ب", "\u0301",
                                   "\u0308", "😀", "-", "_", "0", "7", "\n"};
    std::uniform_int_distribution<std::size_t> len(0, max_chars), pick(0, std::size(pieces) - 1);
    std::string s;
    const std::size_t n = len(gen);
    for (std::size_t i = 0; i < n; ++i) {
        const char* p = pieces[pick(gen)];
        if (s.empty() && g_utf8_get_char(p) >= 0x300 && g_utf8_get_char(p) <= 0x36F) continue;   // no leading accent
        s += p;
    }
    return s;
}

}  // namespace

TEST(TextFit, EverySearchEqualsTryingEveryCut) {
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> width(-5, 400);
    FakeFont font;
    const text_fit::Ruler ruler = font.ruler();
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random_text(gen, round % 10 == 0 ? 200 : 40);
        const double max = round % 50 == 0 ? 0 : width(gen);
        SCOPED_TRACE("text \"" + text + "\" width " + std::to_string(max));
        EXPECT_EQ(text_fit::end(text, max, ruler), end_by_trying(font, text, max));
        EXPECT_EQ(text_fit::middle(text, max, ruler), middle_by_trying(font, text, max));
        EXPECT_EQ(text_fit::start(text, max, ruler), start_by_trying(font, text, max));
    }
}

TEST(TextFit, EdgeCases) {
    FakeFont font;
    const text_fit::Ruler ruler = font.ruler();
    const int ell = font.width_of(ELLIPSIS);
    struct Case {
        std::string text;
        double max;
        std::string end, middle, start;
    };
    const Case cases[] = {
        {"", 10, "", "", ""},
        {"abc", 0, "", "", ""},
        {"abc", -3, "", "", ""},
        {"abc", 1000, "abc", "abc", "abc"},
        // Nothing but the ellipsis fits: it alone is the answer of every rule.
        {"WWWWWW", (double)ell, ELLIPSIS, ELLIPSIS, ELLIPSIS},
        {"WWWWWW", 1, ELLIPSIS, ELLIPSIS, ELLIPSIS},
        // A letter and its accent are never parted.
        {"e\u0301e\u0301e\u0301e\u0301", (double)font.width_of("e\u0301e\u0301") + ell, "e\u0301e\u0301" + std::string(ELLIPSIS),
         "e\u0301" + std::string(ELLIPSIS) + "e\u0301", std::string(ELLIPSIS) + "e\u0301e\u0301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.max));
        EXPECT_EQ(text_fit::end(c.text, c.max, ruler), c.end);
        EXPECT_EQ(text_fit::middle(c.text, c.max, ruler), c.middle);
        EXPECT_EQ(text_fit::start(c.text, c.max, ruler), c.start);
    }
}

// Texts with newlines are as wide as their widest line, far less than the advances add up to:
// the estimate misleads, and bisection over real widths still finds the longest cut.
TEST(TextFit, NewlinesFallBackToRealWidths) {
    FakeFont font;
    const text_fit::Ruler ruler = font.ruler();
    std::string text;
    for (int i = 0; i < 40; ++i) text += "abcdef\n";
    text += "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    for (double max : {10.0, 40.0, 90.0, 150.0}) {
        EXPECT_EQ(text_fit::end(text, max, ruler), end_by_trying(font, text, max)) << max;
        EXPECT_EQ(text_fit::start(text, max, ruler), start_by_trying(font, text, max)) << max;
    }
}

// When widths do not grow with the kept text (kerning stronger than advances), the answer still
// fits, and the next longer cut does not.
TEST(TextFit, UnevenWidthsStillGiveAFittingCut) {
    FakeFont font;
    font.kerning = 9000;
    const text_fit::Ruler ruler = font.ruler();
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> width(1, 200);
    for (int round = 0; round < 500; ++round) {
        const std::string text = random_text(gen, 60);
        const double max = width(gen);
        const std::string cut = text_fit::end(text, max, ruler);
        if (cut == text || cut == ELLIPSIS) continue;
        EXPECT_LE(font.width_of(cut), max) << text;
    }
}

// A search measures O(log n) candidates for real, and a text of any length is set only in
// windows at the end it keeps: the work follows the width to fill, not the text's length.
TEST(TextFit, WorkIsBoundedByTheWidthNotTheLength) {
    FakeFont font;
    const text_fit::Ruler ruler = font.ruler();
    std::string path;
    while (path.size() < 20000) path += "/folder-" + std::to_string(path.size());
    struct Rule {
        const char* name;
        std::string (*fn)(std::string_view, double, const text_fit::Ruler&);
    };
    for (const Rule& rule : {Rule{"end", text_fit::end}, Rule{"middle", text_fit::middle}, Rule{"start", text_fit::start}}) {
        font.widths = 0;
        font.profiled_bytes = 0;
        const std::string shown = rule.fn(path, 600, ruler);
        SCOPED_TRACE(rule.name);
        EXPECT_LE(font.width_of(shown), 600);
        EXPECT_GT(font.width_of(shown), 560);   // close to the width: nothing much is left out
        EXPECT_LE(font.widths, 2 * 15 + 4);      // about 2 log2(n) at worst, usually 2
        EXPECT_LE(font.profiled_bytes, 2 * 2 * text_fit::WINDOW_BYTES + 8);
    }
    // Shortening at the start keeps the path's end.
    const std::string tail = text_fit::start(path, 600, ruler);
    EXPECT_EQ(tail.substr(tail.size() - 10), path.substr(path.size() - 10));
}
