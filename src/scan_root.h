#pragma once
// The folder a scan was started with, in the form the file operations must be given. The scanner
// follows a link at the root (~/Data -> /mnt/data), so the tree's paths may pass through a link,
// and the disk layer refuses every path that does (a link swapped in on the way must never
// redirect a deletion). The tree keeps the path the user chose; a file operation gets the same
// path with the root's prefix replaced by the root's resolved form, and what it reports is mapped
// back. Plain functions on a record: safe on any thread.
#include <sys/types.h>

#include <string>

namespace scan_root {

struct Root {
    std::string shown;      // the root as chosen (display path; the tree's root path)
    std::string resolved;   // the same folder with every link on the way resolved (display path)
    dev_t dev = 0;          // that folder when the scan started
    ino_t ino = 0;
    bool known = false;     // false: nothing could be resolved, paths pass unchanged
};

// Resolves `shown` (realpath of its scan path) and takes the folder's identity. Not known when
// the folder cannot be reached or is no folder.
Root resolve(const std::string& shown);

// `path` at or below root.shown with that prefix replaced by root.resolved; any other path, and
// every path of a root not known, unchanged.
std::string to_disk(const Root& root, const std::string& path);
// The inverse: `path` at or below root.resolved in the shown form.
std::string to_shown(const Root& root, const std::string& path);

// Whether root.resolved, reached from "/" without following a link, is still the folder that was
// scanned (device and inode). True for a root not known (the disk layer then judges each path).
bool still_scanned(const Root& root);

}  // namespace scan_root
