#include "junk_patterns.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace junk {
namespace {

// Whole entry names that mark the entry itself (not what lies below it).
const std::unordered_set<std::string_view>& names() {
    static const std::unordered_set<std::string_view> set = {
        "node_modules", "__pycache__", ".pytest_cache", ".mypy_cache", ".ruff_cache", ".tox", ".nox",
        ".gradle", ".ccache", ".sccache",
        ".next", ".nuxt", ".parcel-cache", ".turbo", ".angular",
        ".venv", "venv", "target", "vendor", "dist", "build", ".build",
        ".cache", "cache", "caches", "Cache", "Caches", "CacheStorage", "_cacache", "thumbnails",
        "tmp", ".tmp", "temp",
        ".Trash", "Trash", "crashdumps",
    };
    return set;
}

// Path fragments, searched in this order; everything below a fragment folder is junk too,
// because the fragment stays in every descendant's path.
const std::vector<std::string_view>& fragments() {
    static const std::vector<std::string_view> list = {
        "/.cache/",
        "/.var/app/",
        "/snap/",
        "/var/cache/apt/archives/",
        "/var/cache/pacman/pkg/",
        "/var/cache/dnf/",
        "/var/cache/yum/",
        "/var/cache/zypp/",
        "/var/cache/fontconfig/",
        "/.npm/_cacache/",
        "/.cargo/registry/cache/",
        "/.gradle/caches/",
        "/.m2/repository/",
        "/.nuget/packages/",
        "/.pub-cache/",
        "/go/pkg/mod/cache/",
        "/var/lib/systemd/coredump/",
        "/var/tmp/",
        "/.local/share/Trash/",
        "/.Trash-",   // per-user trash folders of other volumes: /.Trash-1000
    };
    return list;
}

constexpr std::string_view kCacheParts[] = {"/cache/", "/.cache/", "/Cache/"};

// Flatpak application folders and snap folders are junk only in their cache parts.
bool needs_cache_suffix(std::string_view fragment) {
    return fragment == "/.var/app/" || fragment == "/snap/";
}

bool has_cache_component(std::string_view text, std::size_t from) {
    for (std::string_view part : kCacheParts)
        if (text.find(part, from) != std::string_view::npos) return true;
    return false;
}

// Fragments grouped by the byte that follows their leading slash, so that one pass over the
// slashes of the path tests only the few fragments that can start there.
struct FragmentIndex {
    std::vector<std::string_view> by_second[256];
};

const FragmentIndex& fragment_index() {
    static const FragmentIndex index = [] {
        FragmentIndex ix;
        for (std::string_view f : fragments()) ix.by_second[static_cast<unsigned char>(f[1])].push_back(f);
        return ix;
    }();
    return index;
}

// The shortest and longest names of names(): a cheap filter before hashing.
constexpr std::size_t kMinName = 3, kMaxName = 13;

// Distances back from the end of the text are kept up to this cap: anything further back lies
// before every position the tail can show, which is all that the cache-part search needs.
constexpr std::size_t kFarBack = 255;
static_assert(kFarBack > Trail::TAIL + 1, "a capped distance must lie before the tail");

// Examines `text`, whose first `fresh` bytes were the end of an already examined text with the
// state `t`: fragments that end after `fresh`, and cache parts behind the first sandbox
// fragments. Returns whether a fragment counts; otherwise `t` is updated for the whole text.
bool advance(Trail& t, std::string_view text, std::size_t fresh) {
    const FragmentIndex& ix = fragment_index();
    // The first sandbox fragments: seen, and where they end in `text` (before position 0 when
    // they lie before the text: every search that follows then starts at 0).
    struct First {
        bool seen;
        long end;
    };
    auto first_of = [&](std::uint8_t back) {
        return First{back != 0, static_cast<long>(fresh) - static_cast<long>(back) + 1};
    };
    First var = first_of(t.var_back), snap = first_of(t.snap_back);
    // A sandbox fragment seen before may be completed by a cache part that the new bytes finish
    // (one wholly inside the old text would have counted then already).
    for (const First& f : {var, snap})
        if (f.seen && has_cache_component(text, static_cast<std::size_t>(std::max(0L, f.end)))) return true;
    for (std::size_t at = text.find('/'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('/', at + 1)) {
        for (std::string_view f : ix.by_second[static_cast<unsigned char>(text[at + 1])]) {
            if (at + f.size() <= fresh) continue;   // examined with the old text
            if (text.compare(at, f.size(), f) != 0) continue;
            if (!needs_cache_suffix(f)) return true;
            First& first = f[1] == '.' ? var : snap;
            if (first.seen) continue;
            first = First{true, static_cast<long>(at + f.size())};
            if (has_cache_component(text, at + f.size())) return true;
        }
    }
    auto back_of = [&](const First& f) -> std::uint8_t {
        if (!f.seen) return 0;
        const long back = static_cast<long>(text.size()) - f.end + 1;   // at least 1
        return static_cast<std::uint8_t>(std::min<long>(back, static_cast<long>(kFarBack)));
    };
    t.var_back = back_of(var);
    t.snap_back = back_of(snap);
    const std::size_t keep = std::min(text.size(), Trail::TAIL);
    text.substr(text.size() - keep).copy(t.tail, keep);
    t.tail_len = static_cast<std::uint8_t>(keep);
    return false;
}

// The text examined for an entry of `folder`: the folder's tail, the name and the slash that
// is_junk appends. Per thread, so that a walk does not allocate once per entry.
std::string_view window(const Trail& folder, std::string_view name) {
    thread_local std::string w;
    w.assign(folder.tail, folder.tail_len);
    w.append(name);
    w.push_back('/');
    return w;
}

// The first bytes of names() by length: most names are turned away here without hashing.
struct NameFilter {
    std::uint64_t first[kMaxName + 1][4] = {};
    bool maybe(std::string_view name) const {
        if (name.size() < kMinName || name.size() > kMaxName) return false;
        const unsigned char c = static_cast<unsigned char>(name[0]);
        return (first[name.size()][c >> 6] >> (c & 63)) & 1;
    }
};

const NameFilter& name_filter() {
    static const NameFilter filter = [] {
        NameFilter f;
        for (std::string_view n : names()) {
            const unsigned char c = static_cast<unsigned char>(n[0]);
            f.first[n.size()][c >> 6] |= std::uint64_t(1) << (c & 63);
        }
        return f;
    }();
    return filter;
}

// The entry names that can make a fragment (or a cache part) end within an entry's own text,
// given that its folder's trail holds none that counts. An entry's name holds no slash, and its
// text is the folder's tail (ending in a slash), the name and a slash: so a fragment ending in a
// slash that ends past the tail is a suffix of that text, and its last component is the name
// itself; a fragment without a slash at its end ("/.Trash-") has its only slash first and
// starts at the tail's last byte, so the name starts with the rest of it. Cache parts behind a
// sandbox fragment end in a slash too (one wholly inside the tail would have made the folder's
// trail count already).
struct Completions {
    std::vector<std::string_view> whole;    // names that complete a fragment or a cache part
    std::vector<std::string_view> starts;   // prefixes that do
    bool exact = true;                      // false: some fragment fits neither rule; test all
    bool maybe(std::string_view name) const {
        if (!exact) return true;
        for (std::string_view w : whole)
            if (w == name) return true;
        for (std::string_view p : starts)
            if (name.substr(0, p.size()) == p) return true;
        return false;
    }
};

const Completions& completions() {
    static const Completions c = [] {
        Completions out;
        auto add_whole = [&](std::string_view f) {   // f starts and ends with a slash
            const std::size_t before = f.rfind('/', f.size() - 2);
            out.whole.push_back(f.substr(before + 1, f.size() - before - 2));
        };
        for (std::string_view f : fragments()) {
            if (f.size() >= 2 && f.front() == '/' && f.back() == '/') add_whole(f);
            else if (f.front() == '/' && f.find('/', 1) == std::string_view::npos) out.starts.push_back(f.substr(1));
            else out.exact = false;
        }
        for (std::string_view part : kCacheParts) add_whole(part);
        return out;
    }();
    return c;
}

}  // namespace

bool is_junk_name(std::string_view name) {
    return name_filter().maybe(name) && names().count(name) != 0;
}

Trail trail_of(const std::string& path) {
    Trail t;
    // The text of a folder is its path with a slash, as a child's path continues it: the root
    // "/" continues as "/name", so its text is "/" and not the "//" that is_junk would test.
    std::string text = path;
    if (text.empty() || text.back() != '/') text.push_back('/');
    t.below = advance(t, text, 0);
    return t;
}

Trail trail_below(const Trail& folder, std::string_view name) {
    if (folder.below) return folder;
    Trail t = folder;
    t.below = advance(t, window(folder, name), folder.tail_len);
    return t;
}

bool is_junk(const Trail& folder, std::string_view name) {
    if (is_junk_name(name) || folder.below) return true;
    if (name.find('/') == std::string_view::npos && !completions().maybe(name)) return false;
    Trail t = folder;
    return advance(t, window(folder, name), folder.tail_len);
}

bool is_junk(const std::string& name, const std::string& path) {
    if (is_junk_name(name)) return true;
    // The appended slash lets a fragment match the folder it names itself (/var/tmp). The buffer
    // is per thread so that the scanner's workers do not allocate once per entry.
    thread_local std::string p;
    p.assign(path);
    p.push_back('/');
    const std::string_view text(p);
    const FragmentIndex& ix = fragment_index();
    // The answer is whether any fragment counts; a fragment that needs a cache component counts
    // only by its first occurrence, and first occurrences are met first in this left-to-right pass.
    bool first_seen_var = false, first_seen_snap = false;
    for (std::size_t at = text.find('/'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('/', at + 1)) {
        for (std::string_view f : ix.by_second[static_cast<unsigned char>(text[at + 1])]) {
            if (text.compare(at, f.size(), f) != 0) continue;
            if (!needs_cache_suffix(f)) return true;
            bool& seen = f[1] == '.' ? first_seen_var : first_seen_snap;
            if (seen) continue;
            seen = true;
            if (has_cache_component(text, at + f.size())) return true;
        }
    }
    return false;
}

}  // namespace junk
