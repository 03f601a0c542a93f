/*
 * Maps paths between the root as the user chose it and its link-free form by swapping one prefix
 * for the other. resolve fills the record that the other functions read. to_disk and to_shown work
 * on text alone, while still_scanned goes back to the disk.
 */
#include "scan_root.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "paths.h"
#include "safe_fs.h"
#include "strutil.h"

namespace scan_root {

namespace {

// `path` is `base` or lies below it; the rest after `base` (without its leading "/") in `rest`.
bool within(const std::string& path, const std::string& base, std::string& rest) {
    if (base.empty() || !su::starts_with(path, base)) return false;
    if (path.size() == base.size()) {
        rest.clear();
        return true;
    }
    // The slash is already part of such a base: "/usr" under "/" leaves "usr", where the test
    // below would see "u" and refuse.
    if (base.back() == '/') {
        rest = path.substr(base.size());
        return true;
    }
    // A shared prefix is not enough: "/data2" starts with "/data", but its next character is "2",
    // so it is a sibling.
    if (path[base.size()] != '/') return false;
    rest = path.substr(base.size() + 1);
    return true;
}

std::string swap_prefix(const std::string& path, const std::string& from, const std::string& to) {
    std::string rest;
    if (!within(path, from, rest)) return path;
    return rest.empty() ? to : su::join_path(to, rest);
}

}  // namespace

Root resolve(const std::string& shown) {
    Root r;
    r.shown = shown;
    char buf[PATH_MAX];
    const std::string scan = to_scan_path(shown);
    // Early returns leave `known` false, so later mappings pass paths through unchanged.
    if (!::realpath(scan.c_str(), buf)) return r;
    struct stat st {};
    if (::stat(buf, &st) != 0 || !S_ISDIR(st.st_mode)) return r;
    r.resolved = to_display_path(buf);
    r.dev = st.st_dev;
    r.ino = st.st_ino;
    r.known = true;
    return r;
}

std::string to_disk(const Root& root, const std::string& path) {
    if (!root.known || root.shown == root.resolved) return path;
    return swap_prefix(path, root.shown, root.resolved);
}

std::string to_shown(const Root& root, const std::string& path) {
    if (!root.known || root.shown == root.resolved) return path;
    return swap_prefix(path, root.resolved, root.shown);
}

bool still_scanned(const Root& root) {
    if (!root.known) return true;
    safe_fs::Fd fd = safe_fs::open_dir_nofollow(to_scan_path(root.resolved), O_PATH);
    safe_fs::Identity id;
    // A folder that cannot be opened or identified counts as changed.
    if (!fd.ok() || !safe_fs::identify(fd.get(), "", id)) return false;
    return id.dev == root.dev && id.ino == root.ino;
}

}  // namespace scan_root
