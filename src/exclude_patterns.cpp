#include "exclude_patterns.h"

#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

// The automaton: every pattern is a chain of positions, one per token ("*", "?", a bracket
// expression or one character), ending in a position that means "matched". A state is the set of
// positions reached, as bits. A "*" position stays put on any character and is also already past
// itself (closure), so a state needs no backtracking, and the work per character is bounded by
// the number of positions, whatever the names. The rule of trying every part after a "/" is the
// first positions of all patterns added again after each "/".
//
// Units: in a multibyte locale the patterns are read twice, by UTF-8 characters and by bytes, and
// a path is excluded when either reading matches: that is what glibc's fnmatch answers there
// ("?" matches "é", and so does "??"). In a one-byte locale they are read by bytes only.
// Limitation: in the reading by characters, a byte that is not part of valid UTF-8 is one
// character of its own; ranges are by code point, where fnmatch may use the locale's collation.

namespace exclude {
namespace {

constexpr std::uint32_t RAW_BYTE = 0x110000;   // bytes not in valid UTF-8: RAW_BYTE + byte

// The character at `s[at]` and the bytes it takes.
std::uint32_t next_char(std::string_view s, std::size_t& at) {
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80) {
        ++at;
        return b;
    }
    int len = 0;
    std::uint32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF) len = 2, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) len = 3, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) len = 4, c = b & 0x07;
    if (len == 0 || at + static_cast<std::size_t>(len) > s.size()) {
        ++at;
        return RAW_BYTE + b;
    }
    for (int i = 1; i < len; ++i) {
        const auto cb = static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
        if ((cb & 0xC0) != 0x80) {
            ++at;
            return RAW_BYTE + b;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    // Overlong forms and surrogates are not valid UTF-8.
    if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return RAW_BYTE + b;
    }
    at += static_cast<std::size_t>(len);
    return c;
}

void put(std::uint64_t* s, std::size_t i) { s[i / 64] |= std::uint64_t(1) << (i % 64); }

enum class Kind : std::uint8_t { End, Literal, Any, Star, Set };

struct Token {
    Kind kind = Kind::End;
    std::uint32_t ch = 0;     // Literal: the character (or byte)
    std::uint32_t set = 0;    // Set: index into Automaton::sets
};

struct CharSet {
    bool negated = false;
    bool broken = false;      // an unknown class name: fnmatch reports an error, nothing matches
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    std::vector<wctype_t> classes;
    bool contains(std::uint32_t c) const {
        if (broken) return false;
        bool in = false;
        for (const auto& [lo, hi] : ranges)
            if (c >= lo && c <= hi) in = true;
        // A byte above 0x7F belongs to no class in a UTF-8 locale, and neither does a raw byte.
        if (!in && c < RAW_BYTE && (c < 0x80 || c > 0xFF || !by_bytes)) {
            for (wctype_t cls : classes)
                if (::iswctype(static_cast<wint_t>(c), cls)) in = true;
        }
        return in != negated;
    }
    bool by_bytes = false;
};

// The unit at `s[at]`: a character, or a byte.
std::uint32_t next_unit(std::string_view s, std::size_t& at, bool by_bytes) {
    if (by_bytes) return static_cast<unsigned char>(s[at++]);
    return next_char(s, at);
}

}  // namespace

// One reading of all the patterns: by characters or by bytes. Its positions are the words
// [first_word, first_word + words) of a State.
struct Matcher::Automaton {
    bool by_bytes = false;
    std::size_t first_word = 0;
    std::size_t words = 0;
    std::vector<Token> tokens;   // per position: what it reads next (End: the pattern matched)
    std::vector<CharSet> sets;
    State starts;                // every live pattern's first position, closed over "*"
    State accept;                // every pattern's last position

    Automaton(const std::vector<std::string>& patterns, bool bytes, std::size_t first) : by_bytes(bytes), first_word(first) {
        std::vector<std::pair<std::size_t, std::size_t>> spans;   // first and last position of each live pattern
        for (const std::string& p : patterns) {
            const std::size_t begin = tokens.size();
            if (add_pattern(p)) spans.emplace_back(begin, tokens.size() - 1);
        }
        tokens.push_back(Token{});   // room for the closure's look one position ahead
        words = (tokens.size() + 63) / 64;
        starts.assign(words, 0);
        accept.assign(words, 0);
        for (const auto& [b, e] : spans) {
            put(starts.data(), b);
            put(accept.data(), e);
        }
        close(starts.data());
    }

    std::uint32_t unit(std::string_view s, std::size_t& at) const { return next_unit(s, at, by_bytes); }

    // False when fnmatch can never match the pattern (it then takes no positions).
    bool add_pattern(std::string_view p) {
        const std::size_t first = tokens.size();
        std::size_t at = 0;
        while (at < p.size()) {
            const char b = p[at];
            if (b == '*') {
                ++at;
                if (tokens.size() == first || tokens.back().kind != Kind::Star) tokens.push_back(Token{Kind::Star});
                continue;
            }
            if (b == '?') {
                ++at;
                tokens.push_back(Token{Kind::Any});
                continue;
            }
            if (b == '\\') {
                ++at;
                if (at >= p.size()) {   // a trailing "\" loses, as in fnmatch
                    tokens.resize(first);
                    return false;
                }
                tokens.push_back(Token{Kind::Literal, unit(p, at)});
                continue;
            }
            if (b == '[') {
                std::size_t end = at;
                CharSet set;
                if (bracket(p, end, set)) {
                    tokens.push_back(Token{Kind::Set, 0, static_cast<std::uint32_t>(sets.size())});
                    sets.push_back(std::move(set));
                    at = end;
                    continue;
                }
                // Without its closing "]" the "[" is an ordinary character.
                ++at;
                tokens.push_back(Token{Kind::Literal, '['});
                continue;
            }
            tokens.push_back(Token{Kind::Literal, unit(p, at)});
        }
        tokens.push_back(Token{Kind::End});
        return true;
    }

    // The bracket expression at p[at] ("["); false when it has no closing "]". `at` ends past it.
    bool bracket(std::string_view p, std::size_t& at, CharSet& set) const {
        set.by_bytes = by_bytes;
        std::size_t i = at + 1;
        if (i < p.size() && (p[i] == '!' || p[i] == '^')) {
            set.negated = true;
            ++i;
        }
        bool first_item = true;
        while (i < p.size()) {
            if (p[i] == ']' && !first_item) {
                at = i + 1;
                return true;
            }
            first_item = false;
            if (p[i] == '[' && i + 1 < p.size() && (p[i + 1] == ':' || p[i + 1] == '=' || p[i + 1] == '.')) {
                const char kind = p[i + 1];
                const std::size_t end = p.find(std::string{kind, ']'}, i + 2);
                if (end != std::string_view::npos) {
                    const std::string name(p.substr(i + 2, end - (i + 2)));
                    i = end + 2;
                    if (kind == ':') {
                        const wctype_t cls = ::wctype(name.c_str());
                        if (cls == 0) set.broken = true;
                        else set.classes.push_back(cls);
                        continue;
                    }
                    // [=c=] and [.c.]: the one character itself (a collating element of one
                    // character, as in the C and UTF-8 locales).
                    std::size_t k = 0;
                    if (name.empty()) {
                        set.broken = true;
                        continue;
                    }
                    const std::uint32_t c = unit(name, k);
                    if (k != name.size()) set.broken = true;
                    set.ranges.emplace_back(c, c);
                    continue;
                }
            }
            if (p[i] == '\\' && i + 1 < p.size()) ++i;
            const std::uint32_t lo = unit(p, i);
            std::uint32_t hi = lo;
            if (i + 1 < p.size() && p[i] == '-' && p[i + 1] != ']') {
                ++i;
                if (p[i] == '\\' && i + 1 < p.size()) ++i;
                hi = unit(p, i);
            }
            if (lo <= hi) set.ranges.emplace_back(lo, hi);
        }
        return false;
    }

    void close(std::uint64_t* s) const {
        for (std::size_t w = 0; w < words; ++w) {
            // A bit set here at a higher position of the same word is seen: the word is read
            // again after each one.
            for (std::uint64_t done = 0;;) {
                const std::uint64_t left = s[w] & ~done;
                if (!left) break;
                const std::size_t bit = static_cast<std::size_t>(__builtin_ctzll(left));
                done |= std::uint64_t(1) << bit;
                const std::size_t i = w * 64 + bit;
                if (tokens[i].kind == Kind::Star) put(s, i + 1);
            }
        }
    }

    void step(const std::uint64_t* from, std::uint32_t c, std::uint64_t* to) const {
        for (std::size_t w = 0; w < words; ++w) to[w] = 0;
        for (std::size_t w = 0; w < words; ++w) {
            for (std::uint64_t left = from[w]; left; left &= left - 1) {
                const std::size_t i = w * 64 + static_cast<std::size_t>(__builtin_ctzll(left));
                const Token& t = tokens[i];
                switch (t.kind) {
                case Kind::End: break;
                case Kind::Star: put(to, i); break;
                case Kind::Any: put(to, i + 1); break;
                case Kind::Literal:
                    if (t.ch == c) put(to, i + 1);
                    break;
                case Kind::Set:
                    if (sets[t.set].contains(c)) put(to, i + 1);
                    break;
                }
            }
        }
        close(to);
    }
};

Matcher::Matcher(std::vector<std::string> patterns) : m_patterns(std::move(patterns)) {
    // The reading by characters exists only where a character may be more than one byte.
    const bool multibyte = MB_CUR_MAX > 1;
    std::size_t words = 0;
    for (int i = multibyte ? 0 : 1; i < 2; ++i) {
        m_automata.emplace_back(m_patterns, i == 1, words);
        words += m_automata.back().words;
    }
    m_starts.assign(words, 0);
    for (const Automaton& a : m_automata)
        std::copy(a.starts.begin(), a.starts.end(), m_starts.begin() + static_cast<std::ptrdiff_t>(a.first_word));
}

Matcher::~Matcher() = default;

void Matcher::feed(State& s, std::string_view text, bool restart_after_slash, bool restart_at_end) const {
    thread_local State scratch;
    for (const Automaton& a : m_automata) {
        if (scratch.size() < a.words) scratch.resize(a.words);
        std::uint64_t* cur = s.data() + a.first_word;
        for (std::size_t at = 0; at < text.size();) {
            const std::uint32_t c = a.unit(text, at);
            a.step(cur, c, scratch.data());
            std::copy(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(a.words), cur);
            // A new try after every "/" that is not followed by another one.
            if (restart_after_slash && c == '/' && (at >= text.size() ? restart_at_end : text[at] != '/'))
                for (std::size_t w = 0; w < a.words; ++w) cur[w] |= a.starts[w];
        }
    }
}

bool Matcher::accepts(const State& s) const {
    for (const Automaton& a : m_automata)
        for (std::size_t w = 0; w < a.words; ++w)
            if (s[a.first_word + w] & a.accept[w]) return true;
    return false;
}

State Matcher::folder_state(std::string_view path) const {
    State s = m_starts;
    feed(s, path, true, true);
    if (path.empty() || path.back() != '/') feed(s, "/", true, true);
    return s;
}

bool Matcher::excludes(const State& folder, std::string_view name) const {
    thread_local State s;
    s = folder;
    feed(s, name, false, false);
    return accepts(s);
}

State Matcher::below(const State& folder, std::string_view name) const {
    State s = folder;
    feed(s, name, false, false);
    feed(s, "/", true, true);
    return s;
}

bool Matcher::excludes_path(std::string_view path) const {
    State s = m_starts;
    feed(s, path, true, true);
    return accepts(s);
}

MatcherPtr compile(const std::vector<std::string>& patterns) {
    std::vector<std::string> kept;
    for (const std::string& p : patterns)
        if (!p.empty()) kept.push_back(p);
    if (kept.empty()) return nullptr;
    return std::make_shared<const Matcher>(std::move(kept));
}

std::vector<std::string> patterns_from_text(std::string_view text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::size_t last = end;
        while (last > from && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
        if (last > from) out.emplace_back(text.substr(from, last - from));
        from = end + 1;
    }
    return out;
}

}  // namespace exclude
