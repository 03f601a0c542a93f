#include "junk_patterns.h"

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

}  // namespace

bool is_junk(const std::string& name, const std::string& path) {
    if (name.size() >= kMinName && name.size() <= kMaxName && names().count(std::string_view(name)))
        return true;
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
