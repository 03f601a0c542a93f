#pragma once
// The kernel's mount table (read again whenever the kernel reports a change) and the classes of
// file systems the scanner refuses to enter.
#include <string>
#include <vector>

namespace mounts {

struct Mount {
    std::string point;     // mount point, octal escapes decoded
    std::string fs_type;   // as written in the table
    std::string source;    // device or remote name, decoded
    bool read_only = false;
};

// Parses text in the format of /proc/self/mountinfo (separate from the reading so that fixture
// text can be parsed in tests).
std::vector<Mount> parse_mountinfo(const std::string& text);
// Decodes the kernel's backslash-octal escapes.
std::string unescape(const std::string& s);

// The process-wide table as it is now (thread-safe). The first call reads /proc/self/mountinfo;
// every later call first asks the kernel, without blocking, whether the table changed since, and
// reads it again if so. Every table ever returned stays allocated for the whole run, so references
// into it, and the pointers for_path() hands out, never dangle; they just describe the table of
// the moment they were taken.
const std::vector<Mount>& all();
// Test seam: installs a table parsed from `mountinfo_text`, which then stays in force (kernel
// changes are not read) until the next call. Only tests call it.
void set_table_for_testing(const std::string& mountinfo_text);

const Mount* for_path(const std::string& path);
bool is_pseudo_fs(const std::string& fs_type);
bool is_risky_fs(const std::string& fs_type);
bool is_image_fs(const std::string& fs_type);
// Mount points worth offering as scan roots (copies), in table order.
std::vector<Mount> scannable_roots();
// The same rules applied to any table (used by scannable_roots and by tests).
std::vector<Mount> scannable_roots_of(const std::vector<Mount>& table);

}  // namespace mounts
