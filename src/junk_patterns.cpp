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

}  // namespace

bool is_junk(const std::string& name, const std::string& path) {
    if (names().count(std::string_view(name))) return true;
    // The appended slash lets a fragment match the folder it names itself (/var/tmp). The buffer
    // is per thread so that the scanner's workers do not allocate once per entry.
    thread_local std::string p;
    p.assign(path);
    p.push_back('/');
    const std::string_view text(p);
    for (std::string_view f : fragments()) {
        std::size_t at = text.find(f);
        if (at == std::string_view::npos) continue;
        if (!needs_cache_suffix(f)) return true;
        if (has_cache_component(text, at + f.size())) return true;
    }
    return false;
}

}  // namespace junk
