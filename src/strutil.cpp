/*
 * Works on paths, UTF-8 and display text as plain bytes, and keeps no state between calls. Paths
 * are never looked up on disk, so links are not resolved. Checking and repairing UTF-8 share one
 * sequence test, and finding and replacing line ends share another, so each pair agrees on what is
 * bad. The last function builds on the path helpers to tell files of the same name apart by their
 * folders.
 */
#include "strutil.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace su {
namespace {

// Length of the well-formed UTF-8 sequence that starts at p[i], or 0 when none does. The rule is
// GLib's (and RFC 3629's): no overlong forms, no encoded surrogates (U+D800..U+DFFF), nothing
// above U+10FFFF. The second byte carries the bounds that exclude them.
inline std::size_t sequence_at(const unsigned char* p, std::size_t n, std::size_t i) {
    const unsigned char c = p[i];
    if (c < 0x80) return 1;
    std::size_t k;
    unsigned char lo = 0x80, hi = 0xBF;   // bounds of the second byte
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2. Stray
    // continuation bytes and F5 upwards fall to the last else. After E0, a second byte below A0
    // would spell a value under U+0800, which fits in two bytes.
    if (c >= 0xC2 && c <= 0xDF) k = 2;
    else if (c == 0xE0) k = 3, lo = 0xA0;
    else if (c == 0xED) k = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) k = 3;
    else if (c == 0xF0) k = 4, lo = 0x90;
    else if (c == 0xF4) k = 4, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) k = 4;
    else return 0;
    // Must come before the reads below: a sequence cut off by the end of the text counts as
    // malformed.
    if (i + k > n) return 0;
    if (p[i + 1] < lo || p[i + 1] > hi) return 0;
    for (std::size_t j = 2; j < k; ++j)
        if ((p[i + j] & 0xC0) != 0x80) return 0;
    return k;
}

inline bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// Bytes from 0x80 up are left alone, so UTF-8 text stays intact and the locale plays no part.
std::string lower_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c + 32);
    return s;
}

bool starts_with(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && std::memcmp(s.data(), prefix.data(), prefix.size()) == 0;
}

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           std::memcmp(s.data() + s.size() - suffix.size(), suffix.data(), suffix.size()) == 0;
}

std::string basename_of(const std::string& path) {
    if (path == "/") return "/";
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') --end;
    // For an empty path, end - 1 would wrap. Otherwise the search starts before the trailing
    // slashes: "/a/b//" has end 4, finds the slash at 2 and gives "b".
    std::size_t s = path.empty() ? std::string::npos : path.rfind('/', end - 1);
    if (s == std::string::npos) return path.substr(0, end);
    return path.substr(s + 1, end - (s + 1));
}

// Turns "//a///b/" into "/a/b". A lone "/" survives, and "." and ".." are kept as they are.
std::string normalize_slashes(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool is_within(const std::string& path, const std::string& tree) {
    if (tree.empty()) return false;
    if (tree == "/") return !path.empty() && path[0] == '/';
    // The slash test stops "/a/bc" from counting as inside "/a/b". It expects a tree without a
    // trailing slash, which is why "/" is handled above.
    return path == tree || (path.size() > tree.size() && starts_with(path, tree) && path[tree.size()] == '/');
}

std::string parent_of(const std::string& path) {
    if (path.empty() || path == "/") return {};
    std::size_t i = path.size();
    // Moves i back to the last character that is not a slash, or to 0. For "/a/b/" it stops at 3,
    // the next search finds the slash at 2, and the result is "/a".
    do {
        if (i == 1) {
            i = 0;
            break;
        }
        --i;
    } while (path[i] == '/');
    std::size_t s = path.rfind('/', i);
    if (s == std::string::npos) return {};
    if (s == 0) return "/";
    return path.substr(0, s);
}

// An empty side returns the other unchanged, so no stray slash appears. The check on the folder's
// last character makes "/" and "a" give "/a".
std::string join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    std::string out;
    out.reserve(folder.size() + name.size() + 1);
    out = folder;
    if (folder.back() != '/') out.push_back('/');
    out += name;
    return out;
}

std::string extension_of(const std::string& name) {
    std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden name, not an extension, so ".profile" gives nothing, nor does
    // "a.". "a.tar.GZ" gives "gz".
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return {};
    return lower_ascii(name.substr(dot + 1));
}

std::string truncate_utf8(const std::string& s, std::size_t max_bytes) {
    if (max_bytes >= s.size()) return s;
    if (max_bytes == 0) return {};
    // s[n] is the first byte to be dropped; while it is a continuation byte, the cut would split a
    // character. "é" is C3 A9, so "aé" cut to 2 bytes gives "a".
    std::size_t n = max_bytes;
    while (n > 0 && is_cont((unsigned char)s[n])) --n;
    return s.substr(0, n);
}

bool is_valid_utf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {   // fast path for ASCII, the common case in file names
            ++i;
            continue;
        }
        const std::size_t k = sequence_at(p, n, i);
        if (k == 0) return false;
        i += k;
    }
    return true;
}

std::string sanitize_utf8(const std::string& s) {
    if (is_valid_utf8(s)) return s;
    std::string out;
    out.reserve(s.size() + 8);
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t k = sequence_at(p, n, i);
        if (k > 0) {
            out.append(s, i, k);
            i += k;
        } else {
            // These bytes are U+FFFD. One replaces each bad byte, and the scan resumes at the very
            // next byte, so a valid character after a broken one is kept.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string shell_quote(const std::string& s) {
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::strchr("_./+-=:,@%", c) != nullptr;
    };
    // strchr also matches the terminating NUL, so '\0' is ruled out first. An empty string goes on
    // to be quoted as '', or it would vanish as an argument.
    if (!s.empty() && std::all_of(s.begin(), s.end(), [&](char c) { return c != '\0' && plain(static_cast<unsigned char>(c)); }))
        return s;
    std::string out = "'";
    for (char c : s) {
        // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
        // added, and the quoting reopened.
        if (c == '\'') out += "'\\''";
        else out.push_back(c);
    }
    out.push_back('\'');
    return out;
}

std::string absolute_path(const std::string& cwd, const std::string& path) {
    std::vector<std::string> parts;
    auto take = [&parts](const std::string& text) {
        std::size_t from = 0;
        while (from <= text.size()) {
            std::size_t slash = text.find('/', from);
            if (slash == std::string::npos) slash = text.size();
            const std::string part = text.substr(from, slash - from);
            if (part == "..") {
                // A ".." at the top is ignored. Since both calls of take share parts, "../c" from
                // "/a/b" removes "b" and gives "/a/c".
                if (!parts.empty()) parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            from = slash + 1;
        }
    };
    // An absolute path ignores cwd; an empty one yields cwd itself, tidied.
    if (path.empty() || path[0] != '/') take(cwd);
    take(path);
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        out.push_back(text.substr(at, nl - at));
        // A final newline adds no empty line, while one in the middle does: "a\n\nb\n" gives "a",
        // "" and "b".
        at = nl + 1;
    }
    return out;
}

namespace {
// Bytes of a line end or control character at `at` that one_line replaces (0 for none), and its
// symbol's code point.
std::size_t control_at(std::string_view s, std::size_t at, unsigned& symbol) {
    const unsigned char c = (unsigned char)s[at];
    if (c < 0x20) {
        // The symbols for control codes lie at U+2400 plus the code, so a tab becomes U+2409. Line
        // feed takes the newline symbol U+2424 instead, shared with the Unicode line ends below.
        symbol = c == '\n' ? 0x2424 : 0x2400 + c;
        return 1;
    }
    if (c == 0x7F) {
        symbol = 0x2421;
        return 1;
    }
    // C2 85 is U+0085, next line; E2 80 A8 and E2 80 A9 below are the line and paragraph
    // separators. The size tests keep the reads inside the text.
    if (c == 0xC2 && at + 1 < s.size() && (unsigned char)s[at + 1] == 0x85) {
        symbol = 0x2424;
        return 2;
    }
    if (c == 0xE2 && at + 2 < s.size() && (unsigned char)s[at + 1] == 0x80 &&
        ((unsigned char)s[at + 2] == 0xA8 || (unsigned char)s[at + 2] == 0xA9)) {
        symbol = 0x2424;
        return 3;
    }
    return 0;
}
}  // namespace

bool is_one_line(std::string_view s) {
    unsigned symbol = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (control_at(s, i, symbol)) return false;
    return true;
}

std::string one_line(const std::string& s) {
    if (is_one_line(s)) return s;
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    unsigned symbol = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = control_at(s, i, symbol);
        if (n == 0) {
            out.push_back(s[i++]);
            continue;
        }
        // U+2400..U+2424: three bytes, E2 90 xx.
        out.push_back((char)0xE2);
        out.push_back((char)(0x80 | ((symbol >> 6) & 0x3F)));
        out.push_back((char)(0x80 | (symbol & 0x3F)));
        i += n;
    }
    return out;
}

// The last `levels` components of `folder` ("/" has none: the top is shown as "/"); `whole` is
// set once the end reaches the start of the path.
static std::string_view folder_tail(std::string_view folder, std::size_t levels, bool& whole) {
    whole = false;
    if (folder == "/") {
        whole = true;
        return folder;
    }
    std::size_t at = folder.size();
    for (std::size_t i = 0; i < levels; ++i) {
        // Starting at - 1 steps over the slash found last time. For "/x/y/z", one level gives "z",
        // two give "y/z", and three reach the leading slash and give "x/y/z" with whole set.
        const std::size_t slash = folder.rfind('/', at == 0 ? 0 : at - 1);
        if (slash == std::string_view::npos || slash == 0) {
            whole = true;
            return folder.substr(slash == 0 ? 1 : 0);
        }
        at = slash;
    }
    return folder.substr(at + 1);
}

// The result runs parallel to paths; an entry whose name occurs once stays empty.
std::vector<std::string> telling_places(const std::vector<std::string>& paths) {
    std::vector<std::string> out(paths.size());
    std::unordered_map<std::string, std::vector<std::size_t>> by_name;
    for (std::size_t i = 0; i < paths.size(); ++i) by_name[basename_of(paths[i])].push_back(i);
    std::vector<std::string> parents(paths.size());
    for (auto& [name, group] : by_name) {
        if (group.size() < 2) continue;
        for (std::size_t i : group) parents[i] = parent_of(paths[i]);
        // One more level for those still alike, until each is told apart or its path runs out.
        std::vector<std::size_t> open = group;
        for (std::size_t levels = 1; !open.empty(); ++levels) {
            // The keys are views into parents, whose strings must not change while this loop runs.
            std::unordered_map<std::string_view, std::size_t> seen;
            std::vector<std::string_view> tails(open.size());
            std::vector<bool> whole(open.size());
            for (std::size_t k = 0; k < open.size(); ++k) {
                bool w = false;
                tails[k] = folder_tail(parents[open[k]], levels, w);
                whole[k] = w;
                ++seen[tails[k]];
            }
            // Tails are compared among the open ones only: a closed one was told apart at a
            // shorter end, which no open one shares.
            std::vector<std::size_t> still;
            for (std::size_t k = 0; k < open.size(); ++k) {
                // The whole test also ends the loop for identical paths, which both get the full
                // folder. With folders "/x/p", "/y/p" and "/x/q", the third closes as "q" at one
                // level, the others as "x/p" and "y/p" at two.
                if (seen[tails[k]] == 1 || whole[k]) out[open[k]] = std::string(tails[k]);
                else still.push_back(open[k]);
            }
            open = std::move(still);
        }
    }
    return out;
}

}  // namespace su
