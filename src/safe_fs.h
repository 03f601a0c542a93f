#pragma once
// Descriptor-relative steps for everything that removes, moves, creates or packs on disk. A path
// is walked once from "/" without following any symbolic link; every later step acts relative to
// the descriptor reached, so a link swapped in afterwards cannot redirect it. Trees are walked
// iteratively with a bounded number of open descriptors (however deep they are), never across
// into another file system or a mount. Safe on any thread; nothing is kept between calls.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace safe_fs {

// An owned descriptor, closed when it goes; -1 when none.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& o) noexcept : m_fd(o.release()) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }
    int release() {
        int f = m_fd;
        m_fd = -1;
        return f;
    }
    void reset(int fd = -1);

private:
    int m_fd = -1;
};

// What the kernel says about one entry, links not followed.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    std::uint64_t mount_id = 0;   // 0 when the kernel does not report mount ids
    bool mount_root = false;      // the entry is the root of a mount (a mount point seen from above)
    mode_t mode = 0;              // type and permission bits
    uid_t uid = 0;
    std::uint64_t nlink = 0;
    std::int64_t allocated = 0;   // bytes of disk space the entry occupies
    bool same_object(const Identity& o) const { return dev == o.dev && ino == o.ino; }
};

// The entry `name` of folder `dir_fd` ("" for `dir_fd` itself). False (errno set) when it cannot
// be read.
bool identify(int dir_fd, const char* name, Identity& out);

// Opens the folder `path` (absolute) one component at a time from "/", each relative to the one
// before with O_NOFOLLOW | O_DIRECTORY, so that a symbolic link anywhere in the path fails (errno
// ELOOP or ENOTDIR) instead of leading elsewhere. A ".." component fails too (EINVAL). `flags` is
// O_PATH for a handle to act relative to, or O_RDONLY to read the folder as well.
Fd open_dir_nofollow(const std::string& path, int flags);

// The entry `name` of `dir_fd` opened as a folder without following a link.
Fd open_subdir(int dir_fd, const char* name, int flags);

// The path the kernel records for an open descriptor (links already resolved), "" when unknown.
std::string path_of(int fd);

struct Entry {
    std::string name;
    unsigned char type = 0;   // d_type; DT_UNKNOWN when the file system does not say
};
// The entries of an open folder except "." and "..". False (errno set) when it cannot be read.
bool list_dir(int dir_fd, std::vector<Entry>& out);

// How a removal ended.
struct RemoveOutcome {
    bool removed = false;       // the entry is gone (also when it was gone already)
    bool mount_inside = false;  // a mount point or another file system below was left as it was
    int error = 0;              // first errno of a step that failed (0 when none)
    std::int64_t removed_entries = 0;   // files, links and folders this removal took away
};

// Default bound on the descriptors a tree walk keeps open at once.
constexpr int WALK_OPEN_LIMIT = 24;

// Removes the entry `name` of folder `parent_fd` and, for a folder, everything in it, without
// following links and without entering a mount or another file system (those stay, with the
// folders holding them). The entry itself being a mount root removes nothing. Walks any depth
// iteratively with at most `max_open` descriptors (at least 2).
RemoveOutcome remove_tree(int parent_fd, const std::string& name, int max_open = WALK_OPEN_LIMIT);

struct Usage {
    std::int64_t bytes = 0;     // disk space occupied (hard links once), the entry included
    std::int64_t entries = 0;   // files, folders, links and other entries, the entry included
};
// The space the entry `name` of `parent_fd` occupies, measured with the same rules as the
// removal (no links followed, nothing beyond its own mount).
Usage tree_usage(int parent_fd, const std::string& name, int max_open = WALK_OPEN_LIMIT);

// One measurement over several trees with one count of hard links (as tree_usage measures each):
// a file with several links is counted once however many of its links the trees hold.
class UsageMeter {
public:
    void add(int parent_fd, const std::string& name, int max_open = WALK_OPEN_LIMIT);
    // Everything measured, each file once.
    Usage total() const;
    // The space removing every measured tree would give back: a file that a link outside them
    // keeps (fewer of its links were seen than it has) frees nothing.
    std::int64_t freeable_bytes() const;
    // Called by the walk for each entry it reaches.
    void count(dev_t dev, ino_t ino, mode_t mode, std::uint64_t nlink, std::int64_t allocated);

private:
    struct Linked {
        std::uint64_t nlink = 0;
        std::uint64_t seen = 0;
        std::int64_t allocated = 0;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& k) const {
            return std::hash<std::uint64_t>()(k.first * 1000003u ^ k.second);
        }
    };
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, Linked, KeyHash> m_linked;
    std::int64_t m_single_bytes = 0;   // folders and files with one link
    std::int64_t m_entries = 0;
};

}  // namespace safe_fs
