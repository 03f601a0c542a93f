#include "text_fit.h"

#include <algorithm>
#include <map>

namespace text_fit {

namespace {

// Whole pixels a width in Pango units takes, rounded up as a layout's pixel size is.
int pixels(std::int64_t units) { return (int)((units + 1023) >> 10); }

bool is_continuation(char c) { return ((unsigned char)c & 0xC0) == 0x80; }

std::size_t char_count(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += !is_continuation(c);
    return n;
}

// Pango starts a new line at these (paragraph separators and the line separator).
bool breaks_line(std::string_view text, std::size_t at) {
    const unsigned char c = (unsigned char)text[at];
    if (c == '\n' || c == '\r') return true;
    return c == 0xE2 && at + 2 < text.size() && (unsigned char)text[at + 1] == 0x80 &&
           ((unsigned char)text[at + 2] == 0xA8 || (unsigned char)text[at + 2] == 0xA9);
}

// The part of a text that one end keeps: the whole text, or a window at its start (head) or its
// end (tail) that is already wider than the width to fill.
struct Side {
    Profile prof;
    std::size_t base = 0;   // byte offset of the window in the text
    // For the k characters nearest this end: the advance of the line they end (head) or begin
    // (tail) at the cut, and the widest of their other, complete lines.
    std::vector<std::int64_t> open, closed;
    bool whole = false;
    bool tail = false;

    std::size_t chars() const { return prof.chars(); }
    // Whether k characters may be kept: the cut is a cursor position, and a window's far edge is
    // never one (the cluster there may go on beyond the window).
    bool can_keep(std::size_t k) const {
        const std::size_t n = chars();
        if (k > n || (!whole && k >= n)) return false;
        return prof.cut[tail ? n - k : k];
    }
    // Byte offset in the text where a cut keeping k characters falls.
    std::size_t cut_offset(std::size_t k) const { return base + prof.offset[tail ? chars() - k : k]; }
    // Units the kept characters alone are wide (their widest line).
    std::int64_t width(std::size_t k) const { return std::max(open[k], closed[k]); }
};

void fill_kept(Side& side, std::string_view window) {
    const std::size_t n = side.chars();
    side.open.assign(n + 1, 0);
    side.closed.assign(n + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = side.tail ? n - 1 - k : k;
        if (breaks_line(window, side.prof.offset[i])) {
            side.closed[k + 1] = std::max(side.closed[k], side.open[k]);
            side.open[k + 1] = 0;
        } else {
            side.closed[k + 1] = side.closed[k];
            side.open[k + 1] = side.open[k] + side.prof.advance[i];
        }
    }
}

Side whole_side(const Profile& prof, std::string_view text, bool tail) {
    Side s;
    s.prof = prof;
    s.whole = true;
    s.tail = tail;
    fill_kept(s, text);
    return s;
}

// Windows of growing size at one end until one is wider than `max_width` or the text is whole.
Side load_side(std::string_view text, bool tail, double max_width, const Ruler& ruler) {
    for (std::size_t bytes = WINDOW_BYTES;; bytes *= 2) {
        Side s;
        s.tail = tail;
        if (bytes >= text.size()) {
            ruler.profile(text, s.prof);
            s.whole = true;
            fill_kept(s, text);
            return s;
        }
        std::size_t at = tail ? text.size() - bytes : bytes;
        // Onto a character boundary, inside the window.
        std::string_view window;
        if (tail) {
            while (at < text.size() && is_continuation(text[at])) ++at;
            window = text.substr(at);
            s.base = at;
        } else {
            while (at > 0 && is_continuation(text[at])) --at;
            window = text.substr(0, at);
        }
        ruler.profile(window, s.prof);
        fill_kept(s, window);
        if (pixels(s.width(s.chars())) > max_width) return s;
    }
}

std::int64_t ellipsis_units(const Ruler& ruler) {
    Profile p;
    ruler.profile(ELLIPSIS, p);
    std::int64_t w = 0;
    for (std::int32_t a : p.advance) w += a;
    return w;
}

// Candidates 0 .. count-1 keep more of the text the higher their index. Returns the highest index
// whose real width fits, or -1 when none does: the highest whose estimate fits (a linear look, as
// estimates need not grow with the index once a text has several lines), then the real widths of
// that one and of its neighbour above; bisection over real widths where the estimate erred.
int widest_fitting(int count, const std::function<int(int)>& estimate, const std::function<int(int)>& real,
                   double max_width) {
    if (count <= 0) return -1;
    std::map<int, bool> measured;
    auto fits = [&](int i) {
        auto it = measured.find(i);
        if (it != measured.end()) return it->second;
        const bool f = real(i) <= max_width;
        measured.emplace(i, f);
        return f;
    };
    // Highest index that fits in (lo, hi), given that lo fits (or is -1) and hi does not (or is count).
    auto bisect = [&](int lo, int hi) {
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(mid)) lo = mid;
            else hi = mid;
        }
        return lo;
    };
    int guess = count - 1;
    while (guess >= 0 && !(estimate(guess) <= max_width)) --guess;
    if (guess >= 0 && fits(guess)) {
        if (guess + 1 >= count || !fits(guess + 1)) return guess;
        return bisect(guess + 1, count);
    }
    if (guess < 0) return fits(0) ? bisect(0, count) : -1;
    if (guess == 0) return -1;
    if (fits(guess - 1)) return guess - 1;
    return bisect(-1, guess - 1);
}

}  // namespace

std::string end(std::string_view text, double max_width, const Ruler& ruler) {
    if (max_width <= 0) return {};
    const Side head = load_side(text, false, max_width, ruler);
    if (head.whole && ruler.width(text) <= max_width) return std::string(text);
    std::vector<std::size_t> keeps;   // characters kept, ascending
    for (std::size_t k = 1; k < head.chars(); ++k)
        if (head.can_keep(k)) keeps.push_back(k);
    const std::int64_t e = ellipsis_units(ruler);
    auto candidate = [&](int i) { return std::string(text.substr(0, head.cut_offset(keeps[(std::size_t)i]))) + ELLIPSIS; };
    const int best = widest_fitting(
        (int)keeps.size(),
        [&](int i) {
            const std::size_t k = keeps[(std::size_t)i];
            return pixels(std::max(head.closed[k], head.open[k] + e));
        },
        [&](int i) { return ruler.width(candidate(i)); }, max_width);
    return best < 0 ? std::string(ELLIPSIS) : candidate(best);
}

std::string middle(std::string_view text, double max_width, const Ruler& ruler) {
    if (max_width <= 0) return {};
    Side head, tail;
    if (text.size() <= WINDOW_BYTES) {
        Profile p;
        ruler.profile(text, p);
        head = whole_side(p, text, false);
        tail = whole_side(p, text, true);
    } else {
        head = load_side(text, false, max_width, ruler);
        tail = load_side(text, true, max_width, ruler);
    }
    if (head.whole && tail.whole && ruler.width(text) <= max_width) return std::string(text);
    const std::size_t len = char_count(text);
    if (len > 3) {
        std::vector<std::size_t> keeps;   // characters kept, ascending
        for (std::size_t keep = 2; keep <= len / 2; ++keep) {
            const std::size_t t = keep / 2, h = keep - t;
            if (!head.can_keep(h) || !tail.can_keep(t)) {
                if (h >= head.chars() || t >= tail.chars()) break;   // beyond a window: wider still
                continue;
            }
            keeps.push_back(keep);
        }
        const std::int64_t e = ellipsis_units(ruler);
        auto candidate = [&](int i) {
            const std::size_t keep = keeps[(std::size_t)i], t = keep / 2, h = keep - t;
            return std::string(text.substr(0, head.cut_offset(h))) + ELLIPSIS +
                   std::string(text.substr(tail.cut_offset(t)));
        };
        auto estimate = [&](int i) {
            const std::size_t keep = keeps[(std::size_t)i], t = keep / 2, h = keep - t;
            return pixels(std::max({head.closed[h], head.open[h] + e + tail.open[t], tail.closed[t]}));
        };
        const int best = widest_fitting((int)keeps.size(), estimate, [&](int i) { return ruler.width(candidate(i)); },
                                        max_width);
        if (best >= 0) return candidate(best);
    }
    return end(text, max_width, ruler);
}

std::string start(std::string_view text, double max_width, const Ruler& ruler) {
    if (max_width <= 0) return {};
    const Side tail = load_side(text, true, max_width, ruler);
    if (tail.whole && ruler.width(text) <= max_width) return std::string(text);
    std::vector<std::size_t> keeps;
    for (std::size_t k = 1; k < tail.chars(); ++k)
        if (tail.can_keep(k)) keeps.push_back(k);
    const std::int64_t e = ellipsis_units(ruler);
    auto candidate = [&](int i) { return std::string(ELLIPSIS) + std::string(text.substr(tail.cut_offset(keeps[(std::size_t)i]))); };
    const int best = widest_fitting(
        (int)keeps.size(),
        [&](int i) {
            const std::size_t k = keeps[(std::size_t)i];
            return pixels(std::max(tail.closed[k], tail.open[k] + e));
        },
        [&](int i) { return ruler.width(candidate(i)); }, max_width);
    return best < 0 ? std::string(ELLIPSIS) : candidate(best);
}

}  // namespace text_fit
