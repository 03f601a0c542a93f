#pragma once
// Builds real trees of files and folders for a test and removes them afterwards.
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace testenv {

class TempTree {
public:
    TempTree();                       // a fresh folder below the test sandbox
    explicit TempTree(const std::string& root);   // an existing folder (not removed at the end)
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& root() const { return m_root; }
    std::string path(const std::string& rel) const;   // root + "/" + rel

    // Creates the folder and its parents.
    std::string dir(const std::string& rel, unsigned mode = 0755);
    // Creates a file whose data is `bytes` long, written for real (so it occupies blocks).
    std::string file(const std::string& rel, std::int64_t bytes, char fill = 'x');
    // Creates a sparse file of nominal length `bytes` that occupies (almost) no blocks.
    std::string sparse(const std::string& rel, std::int64_t bytes);
    std::string hardlink(const std::string& existing_rel, const std::string& new_rel);
    std::string symlink(const std::string& target, const std::string& new_rel);
    std::string fifo(const std::string& rel);
    void chmod(const std::string& rel, unsigned mode);

    // Space that `rel` occupies on disk: st_blocks * 512.
    std::int64_t occupied(const std::string& rel) const;

private:
    std::string m_root;
    bool m_owned = true;
};

// du -sB1 of a path (the total of the first line), or -1 when du fails.
std::int64_t du_bytes(const std::string& path, bool count_links = false);
// `du -sb` (apparent sizes in bytes, as `du -sB1 --apparent-size`); -1 when du fails.
std::int64_t du_apparent_bytes(const std::string& path, bool count_links = false);

// What `find` reports in `dir` (not below it): every entry that is not a folder, by name, with
// its size on disk (%b: 512-byte blocks), to compare a listing with.
std::map<std::string, std::int64_t> find_files(const std::string& dir);

// Something is at `path`, a link included (lstat: a last link is never followed).
bool exists_l(const std::string& path);

// The names in `folder`, sorted. Throws when the folder cannot be read, so that a check for an
// empty folder fails when the folder is gone.
std::vector<std::string> entries_of(const std::string& folder);

// What must come back unchanged when an entry goes away and is brought back (through the trash):
// kind, mode, size, modification time and bytes of everything at and below a path. Access times
// are left out: the snapshot's own reads of the bytes move them.
struct TreeSnapshot {
    struct Entry {
        mode_t mode;
        off_t size;
        struct timespec mtime;
        std::string data;   // file bytes or link target
        bool operator==(const Entry& o) const {
            return mode == o.mode && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
                   mtime.tv_nsec == o.mtime.tv_nsec && data == o.data;
        }
    };
    std::map<std::string, Entry> entries;   // relative path ("." for the entry itself) -> entry
    bool operator==(const TreeSnapshot& o) const { return entries == o.entries; }
};
TreeSnapshot snapshot_of(const std::string& path);

}  // namespace testenv
