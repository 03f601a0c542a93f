#include "strutil.h"

#include <cstring>

namespace su {
namespace {

// Length of the sequence a lead byte starts, or 0 for a byte that starts none.
inline int seq_len(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 0;
}

inline bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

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
    std::size_t s = path.empty() ? std::string::npos : path.rfind('/', end - 1);
    if (s == std::string::npos) return path.substr(0, end);
    return path.substr(s + 1, end - (s + 1));
}

std::string parent_of(const std::string& path) {
    if (path.empty() || path == "/") return {};
    std::size_t i = path.size();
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
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return {};
    return lower_ascii(name.substr(dot + 1));
}

std::string truncate_utf8(const std::string& s, std::size_t max_bytes) {
    if (max_bytes >= s.size()) return s;
    if (max_bytes == 0) return {};
    std::size_t n = max_bytes;
    while (n > 0 && is_cont((unsigned char)s[n])) --n;
    return s.substr(0, n);
}

bool is_valid_utf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {   // fast path for ASCII, the common case in file names
            ++i;
            continue;
        }
        int k = seq_len(c);
        if (k == 0 || i + (std::size_t)k > n) return false;
        for (int j = 1; j < k; ++j)
            if (!is_cont(p[i + j])) return false;
        i += (std::size_t)k;
    }
    return true;
}

std::string sanitize_utf8(const std::string& s) {
    if (is_valid_utf8(s)) return s;
    std::string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            out.push_back((char)c);
            ++i;
            continue;
        }
        int k = seq_len(c);
        bool ok = k >= 2 && i + (std::size_t)k <= n;
        for (int j = 1; ok && j < k; ++j) ok = is_cont(p[i + j]);
        if (ok) {
            out.append(s, i, (std::size_t)k);
            i += (std::size_t)k;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

}  // namespace su
