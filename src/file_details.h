#pragma once
// What the disk says about one entry, for the details panel: the figures a scanned tree does not
// keep (apparent size, owner and group, permissions, hard links, the modification time to the
// second) read with lstat for that entry alone. Safe on any thread; the owner and group look-ups
// may be slow (network directories), so the panel calls this off the main thread.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace file_details {

struct Facts {
    bool read = false;            // lstat succeeded; the fields below are valid
    bool gone = false;            // the entry is no longer there (ENOENT, ENOTDIR)
    int error = 0;                // errno of a failed lstat that is not `gone`
    mode_t mode = 0;
    std::uint64_t links = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    std::string owner;            // the user's name, or the number when it has none (as ls -l)
    std::string group;
    std::int64_t apparent = 0;    // st_size
    std::int64_t on_disk = 0;     // st_blocks * 512
    std::int64_t modified = 0;    // st_mtime, seconds
    std::int64_t inode = 0;
    std::int64_t device = 0;
};

// lstat of `path` (not followed when it is a link), with names for the owner and group.
Facts read(const std::string& path);

// The permission string `ls -l` prints: type letter then rwx triples with s/S and t/T, e.g.
// "-rw-r--r--", "drwxrwxrwt", "lrwxrwxrwx".
std::string mode_string(mode_t mode);

// A regular file whose sizes make it sparse (sparse_sizes, file_node.h): mostly holes that were
// never written.
bool is_sparse(const Facts& facts);

}  // namespace file_details
