#include "read_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace read_budget {

namespace {

// The number after `key` on its line of a /proc file of "Key:   value kB" lines, in bytes.
std::uint64_t proc_kib(const char* file, const char* key) {
    std::FILE* f = std::fopen(file, "re");
    if (!f) return UINT64_MAX;
    char line[256];
    const std::size_t n = std::strlen(key);
    std::uint64_t out = UINT64_MAX;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, n) != 0 || line[n] != ':') continue;
        unsigned long long kib = 0;
        if (std::sscanf(line + n + 1, "%llu", &kib) == 1) out = kib * 1024;
        break;
    }
    std::fclose(f);
    return out;
}

// A file holding one number ("max" or a value beyond 2^62 means none).
std::uint64_t number_in(const std::string& path) {
    std::ifstream in(path);
    std::string word;
    if (!(in >> word) || word == "max") return UINT64_MAX;
    try {
        const unsigned long long v = std::stoull(word);
        return v >= (1ull << 62) ? UINT64_MAX : v;
    } catch (...) {
        return UINT64_MAX;
    }
}

// The least room left in the cgroup of this process and the ones above it: limit less use.
std::uint64_t cgroup_room() {
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    std::uint64_t room = UINT64_MAX;
    auto take = [&room](const std::string& base, const std::string& below, const char* max_file, const char* use_file) {
        // Up the hierarchy as far as it is mounted here: a parent's limit holds too.
        for (std::string d = below;; d.resize(d.rfind('/'))) {
            const std::uint64_t max = number_in(base + d + "/" + max_file);
            if (max != UINT64_MAX) {
                const std::uint64_t used = number_in(base + d + "/" + use_file);
                room = std::min(room, used == UINT64_MAX ? max : used >= max ? 0 : max - used);
            }
            if (d.empty()) break;
        }
    };
    while (std::getline(in, line)) {
        // "0::/path" (v2) or "N:memory:/path" (v1).
        const std::size_t a = line.find(':');
        const std::size_t b = a == std::string::npos ? a : line.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string controllers = line.substr(a + 1, b - a - 1);
        std::string path = line.substr(b + 1);
        if (path == "/") path.clear();
        if (controllers.empty()) take("/sys/fs/cgroup", path, "memory.max", "memory.current");
        else if (("," + controllers + ",").find(",memory,") != std::string::npos)
            take("/sys/fs/cgroup/memory", path, "memory.limit_in_bytes", "memory.usage_in_bytes");
    }
    return room;
}

}  // namespace

Limits current_limits() {
    Limits l;
    l.available = proc_kib("/proc/meminfo", "MemAvailable");
    l.cgroup = cgroup_room();
    struct rlimit r;
    if (::getrlimit(RLIMIT_DATA, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
        const std::uint64_t used = proc_kib("/proc/self/status", "VmData");
        const std::uint64_t limit = r.rlim_cur;
        l.data = used == UINT64_MAX ? limit : used >= limit ? 0 : limit - used;
    }
    return l;
}

std::uint64_t memory_allowance() {
    const Limits l = current_limits();
    return std::min({l.available, l.cgroup, l.data});
}

bool ratio_fits(std::uint64_t unpacked, std::uint64_t packed) {
    if (unpacked <= RATIO_FREE_BYTES) return true;
    return packed > 0 && unpacked / RATIO <= packed;
}

}  // namespace read_budget
