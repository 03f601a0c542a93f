#pragma once
// Shortening a text to a width with "…" in logarithmic or linear time: at the end, in the middle
// (paths), or at the start (the end of a path stays visible).
//
// Each rule keeps as much of the text as fits. The searches do not measure every cut: the text is
// set once (in windows at the ends it keeps, for texts longer than a few kilobytes), the width of
// every cut is estimated in one pass from the advances of the characters it keeps plus the width
// of "…" (line by line where the text has line breaks), and only the longest cut that fits by
// that estimate and its longer neighbour are then measured for real (shaped as the text that will
// be drawn). Where a real width differs from its estimate by more than one step (strong kerning,
// contextual forms), bisection over real widths takes over, so a search costs O(n) arithmetic
// and O(log n) real measurements at worst, usually two. When the real widths of the candidates
// agree with their estimates to within a step, the result is exactly the one that measuring every
// cut from the longest down would give.
//
// Cuts fall only on cursor positions (grapheme boundaries): a cut never separates a letter from
// its accent or splits an emoji sequence. For text without combining sequences every character
// boundary is one.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace text_fit {

inline constexpr const char* ELLIPSIS = "\u2026";

// A text set as one paragraph: for each of its n characters the byte offset where it starts and
// its advance (Pango units, 1/1024 pixel, logical order), and for each of the n + 1 boundaries
// whether a cut may fall there.
struct Profile {
    std::vector<std::uint32_t> offset;   // n + 1 entries; the last is the text's length
    std::vector<std::int32_t> advance;   // n entries
    std::vector<bool> cut;               // n + 1 entries
    std::size_t chars() const { return advance.size(); }
};

// What the searches need to know about a font.
struct Ruler {
    // The width in whole pixels of `text` set alone, as it will be drawn.
    std::function<int(std::string_view text)> width;
    // The profile of `text` set as one paragraph.
    std::function<void(std::string_view text, Profile& out)> profile;
};

// `text`, or its longest prefix followed by "…" that fits, or "…" alone; "" when max_width <= 0.
std::string end(std::string_view text, double max_width, const Ruler& ruler);

// `text`, or head + "…" + tail that fit: the kept part is at most half of the text's characters,
// the head taking one character more than the tail when they differ; the longest such cut wins.
// Texts of three characters or fewer, and texts no such cut fits, are shortened at the end.
std::string middle(std::string_view text, double max_width, const Ruler& ruler);

// `text`, or "…" followed by its longest tail that fits, or "…" alone; "" when max_width <= 0.
std::string start(std::string_view text, double max_width, const Ruler& ruler);

// Texts up to this many bytes are set whole; longer ones in windows at the end they keep, so the
// work depends on the width to fill rather than on the text's length.
inline constexpr std::size_t WINDOW_BYTES = 2048;

}  // namespace text_fit
