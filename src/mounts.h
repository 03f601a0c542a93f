#pragma once
// The kernel's mount table (read again whenever the kernel reports a change) and the classes of
// file systems the scanner refuses to enter.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace mounts {

struct Mount {
    std::string point;     // mount point, octal escapes decoded
    std::string fs_type;   // as written in the table
    std::string source;    // device or remote name, decoded
    bool read_only = false;
    int id = 0;              // the kernel's mount id (statx's STATX_MNT_ID gives the same)
    int parent_id = 0;       // the mount this one sits on
    std::uint64_t dev = 0;   // the file system's device (makedev of the table's major:minor)
    std::string root;        // the folder of that file system shown at `point`, decoded
};

// Parses text in the format of /proc/self/mountinfo (separate from the reading so that fixture
// text can be parsed in tests).
std::vector<Mount> parse_mountinfo(const std::string& text);
// Decodes the kernel's backslash-octal escapes.
std::string unescape(const std::string& s);

// A table, and one mount of it, shared: whoever holds one keeps its table alive (the mount is an
// aliasing handle into it), and a table nobody holds any more is freed. Earlier handles stay valid
// across every change; they describe the table of the moment they were taken.
using Table = std::shared_ptr<const std::vector<Mount>>;
using MountPtr = std::shared_ptr<const Mount>;

// The process-wide table as it is now (thread-safe). The first call reads /proc/self/mountinfo;
// every later call first asks the kernel, without blocking, whether the table changed since, and
// reads it again if so. Only the current table is kept here: memory stays flat however often the
// table changes. Hold the handle while using the table (`const auto t = all(); for (m : *t)`).
Table all();
// Tables alive now (tests: the current one and those still held).
std::size_t tables_alive();
// Test seam: installs a table parsed from `mountinfo_text`, which then stays in force (kernel
// changes are not read) until the next call. Only tests call it.
void set_table_for_testing(const std::string& mountinfo_text);

// The mount of the current table holding `path` (the longest mount point, trying the path's
// other sandbox form before settling for the root mount), or null for an empty table. The handle
// keeps its table alive.
MountPtr for_path(const std::string& path);
// The same in a table the caller holds: the pointer lives as long as that table.
const Mount* for_path_in(const std::vector<Mount>& table, const std::string& path);
bool is_pseudo_fs(const std::string& fs_type);
bool is_risky_fs(const std::string& fs_type);
bool is_image_fs(const std::string& fs_type);
// The mounts of `table` below the folder `path` (in the table's own terms; shown by the mount
// with id `mount_id`) that would show a folder a scan of `path` reaches at another place too:
// the same file system's folder, or one holding it or held by it (a bind mount of a folder
// inside the tree, of the tree into itself, or twice). `entered` says whether a scan enters a
// mount at all (mounts it skips for other reasons show nothing). Which of two places is skipped
// is decided by the table alone: the scanned folder's own file system first, then the mount
// showing the wider folder (the shorter root), then the earlier line; mounts on the way are
// decided before the mounts on them, and a mount is reached only through entered, kept mounts.
// Limitation: a place hidden under a later mount is still counted as reached.
std::unordered_set<int> repeated_below(const std::vector<Mount>& table, int mount_id, const std::string& path,
                                       const std::function<bool(const Mount&)>& entered);

// Mount points worth offering as scan roots (copies), in table order.
std::vector<Mount> scannable_roots();
// The same rules applied to any table (used by scannable_roots and by tests).
std::vector<Mount> scannable_roots_of(const std::vector<Mount>& table);

}  // namespace mounts
