// Fuzzes the mount-table parser, the scan-root rules and the escape decoder on arbitrary bytes.
// Invariants: no crash or sanitizer report; every parsed entry has a point and a type; the type
// holds no blank; the scan roots are a sub-sequence of the table with distinct points; decoding
// never lengthens a string and leaves a string without backslashes unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "mounts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string decoded = mounts::unescape(text);
    if (decoded.size() > text.size()) std::abort();
    if (text.find('\\') == std::string::npos && decoded != text) std::abort();

    const auto table = mounts::parse_mountinfo(text);
    for (const auto& m : table) {
        if (m.point.empty() || m.fs_type.empty() || m.source.empty()) std::abort();
        if (m.fs_type.find_first_of(" \t\n") != std::string::npos) std::abort();
        (void)mounts::is_pseudo_fs(m.fs_type);
        (void)mounts::is_risky_fs(m.fs_type);
        (void)mounts::is_image_fs(m.fs_type);
    }

    const auto roots = mounts::scannable_roots_of(table);
    if (roots.size() > table.size()) std::abort();
    std::unordered_set<std::string> points;
    std::size_t next = 0;
    for (const auto& r : roots) {
        if (!points.insert(r.point).second) std::abort();
        if (r.fs_type == "tmpfs" || r.fs_type == "squashfs" || mounts::is_pseudo_fs(r.fs_type))
            std::abort();
        // Each root is a copy of a later table entry than the previous root.
        while (next < table.size() && !(table[next].point == r.point &&
                                        table[next].source == r.source &&
                                        table[next].fs_type == r.fs_type))
            ++next;
        if (next == table.size()) std::abort();
        ++next;
    }
    return 0;
}
