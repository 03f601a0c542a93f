#include "safe_fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_set>

// Older C library headers lack the mount bits of statx; the kernel values are fixed.
#ifndef STATX_MNT_ID
#define STATX_MNT_ID 0x00001000U
#endif
#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

namespace safe_fs {

void Fd::reset(int fd) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
}

bool identify(int dir_fd, const char* name, Identity& out) {
    struct statx sx {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (*name ? 0 : AT_EMPTY_PATH);
    if (::statx(dir_fd, name, flags, STATX_BASIC_STATS | STATX_MNT_ID, &sx) != 0) return false;
    out.dev = ::makedev(sx.stx_dev_major, sx.stx_dev_minor);
    out.ino = sx.stx_ino;
    out.mount_id = (sx.stx_mask & STATX_MNT_ID) ? sx.stx_mnt_id : 0;
    out.mount_root = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    out.mode = sx.stx_mode;
    out.uid = sx.stx_uid;
    out.nlink = sx.stx_nlink;
    out.allocated = static_cast<std::int64_t>(sx.stx_blocks) * 512;
    return true;
}

Fd open_subdir(int dir_fd, const char* name, int flags) {
    return Fd(::openat(dir_fd, name, flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

Fd open_dir_nofollow(const std::string& path, int flags) {
    if (path.empty() || path[0] != '/') {
        errno = EINVAL;
        return Fd();
    }
    Fd at(::open("/", flags | O_DIRECTORY | O_CLOEXEC));
    std::size_t i = 1;
    while (at.ok() && i < path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        const std::string part = path.substr(i, j - i);
        i = j + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            errno = EINVAL;
            return Fd();
        }
        at = open_subdir(at.get(), part.c_str(), flags);
    }
    return at;
}

std::string path_of(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::string buf(4096, '\0');
    for (;;) {
        ssize_t n = ::readlink(link, buf.data(), buf.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < buf.size()) {
            buf.resize(static_cast<std::size_t>(n));
            return buf;
        }
        if (buf.size() > (1u << 24)) return {};
        buf.resize(buf.size() * 2);
    }
}

bool list_dir(int dir_fd, std::vector<Entry>& out) {
    // A descriptor of its own, so that the caller's keeps its offset and flags (it may be O_PATH).
    Fd fd(::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.ok()) return false;
    alignas(8) char buf[32768];
    for (;;) {
        ssize_t n = ::getdents64(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        for (ssize_t off = 0; off < n;) {
            const auto* d = reinterpret_cast<const struct dirent64*>(buf + off);
            off += d->d_reclen;
            if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
            out.push_back(Entry{d->d_name, d->d_type});
        }
    }
}

namespace {

// One folder on the way down: its identity (to verify a re-opened descriptor), its listing and
// how far the walk got in it.
struct Level {
    std::string name;
    Identity id;
    Fd fd;                       // may be closed to stay within the bound; re-opened on demand
    std::vector<Entry> entries;
    std::size_t next = 0;
    bool failed = false;         // something below stays: this folder cannot be removed
};

// An iterative depth-first walk below one entry with a bounded number of open descriptors.
// Descriptors of the shallowest open levels are closed first; a level is re-opened through ".."
// from the level below it (still open, since it is the deepest), or else by names from the
// nearest open ancestor, and each re-opened folder must be the one recorded (device and inode).
class Walk {
public:
    Walk(int parent_fd, int max_open, bool remove) : m_parent(parent_fd), m_max(std::max(2, max_open)), m_remove(remove) {}

    RemoveOutcome run(const std::string& name, UsageMeter* usage) {
        m_usage = usage;
        Identity root;
        if (!identify(m_parent, name.c_str(), root)) {
            m_out.removed = errno == ENOENT;
            if (!m_out.removed) m_out.error = errno;
            return m_out;
        }
        m_root = root;
        if (root.mount_root) {   // the entry itself is a mount point: nothing of it is touched
            m_out.mount_inside = true;
            return m_out;
        }
        count(root);
        if (!S_ISDIR(root.mode)) {
            m_out.removed = !m_remove || unlink_file(m_parent, name.c_str());
            return m_out;
        }
        if (!push(m_parent, name, root)) return m_out;
        while (!m_levels.empty()) step();
        return m_out;
    }

private:
    void note_error(int e) {
        if (m_out.error == 0) m_out.error = e;
    }

    void count(const Identity& id) {
        if (m_usage) m_usage->count(id.dev, id.ino, id.mode, id.nlink, id.allocated);
    }

    // A folder below the walked entry that belongs to another mount or file system.
    bool foreign(const Identity& id) const {
        if (id.mount_root || id.dev != m_root.dev) return true;
        return id.mount_id != 0 && m_root.mount_id != 0 && id.mount_id != m_root.mount_id;
    }

    bool unlink_file(int dir_fd, const char* name) {
        if (::unlinkat(dir_fd, name, 0) == 0) {
            ++m_out.removed_entries;
            return true;
        }
        if (errno == ENOENT) return true;
        note_error(errno);
        return false;
    }

    // Every descriptor of a level is set and closed here, so that the count stays exact and the
    // shallowest open level is found without a scan of the whole stack.
    void set_fd(std::size_t i, Fd fd) {
        const bool opening = fd.ok();
        if (!m_levels[i].fd.ok() && opening) ++m_open;
        if (m_levels[i].fd.ok() && !opening) --m_open;
        m_levels[i].fd = std::move(fd);
        if (opening) m_shallowest = std::min(m_shallowest, i);
    }
    void close_fd(std::size_t i) { set_fd(i, Fd()); }
    void close_shallowest() {
        while (m_shallowest < m_levels.size() && !m_levels[m_shallowest].fd.ok()) ++m_shallowest;
        if (m_shallowest < m_levels.size()) close_fd(m_shallowest);
    }

    // Opens `name` below `dir_fd` as a new deepest level; false when it could not be (the failure
    // is recorded on the level above).
    bool push(int dir_fd, const std::string& name, const Identity& expected) {
        Fd fd = open_subdir(dir_fd, name.c_str(), O_RDONLY);
        Identity got;
        if (!fd.ok() || !identify(fd.get(), "", got) || !got.same_object(expected) || foreign(got)) {
            note_error(fd.ok() ? ESTALE : errno);
            return false;
        }
        Level l;
        l.name = name;
        l.id = got;
        if (!list_dir(fd.get(), l.entries)) {
            note_error(errno);
            return false;
        }
        m_levels.push_back(std::move(l));
        set_fd(m_levels.size() - 1, std::move(fd));
        if (m_open > m_max) close_shallowest();
        return true;
    }

    // The descriptor of level i, re-opened when it was closed; -1 when the folder there is no
    // longer the one recorded (the caller then gives up on everything below the nearest open one).
    int fd_of(std::size_t i) {
        if (m_levels[i].fd.ok()) return m_levels[i].fd.get();
        if (i + 1 < m_levels.size() && m_levels[i + 1].fd.ok()) {
            Fd up(::openat(m_levels[i + 1].fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            Identity got;
            if (up.ok() && identify(up.get(), "", got) && got.same_object(m_levels[i].id)) {
                set_fd(i, std::move(up));
                return m_levels[i].fd.get();
            }
        }
        std::size_t j = i;
        while (j > 0 && !m_levels[j - 1].fd.ok()) --j;
        int base = j == 0 ? m_parent : m_levels[j - 1].fd.get();
        Fd at;
        for (std::size_t k = j; k <= i; ++k) {
            Fd next = open_subdir(base, m_levels[k].name.c_str(), O_RDONLY);
            Identity got;
            if (!next.ok() || !identify(next.get(), "", got) || !got.same_object(m_levels[k].id)) {
                note_error(ESTALE);
                return -1;
            }
            at = std::move(next);
            base = at.get();
        }
        set_fd(i, std::move(at));
        return m_levels[i].fd.get();
    }

    // Everything from level i down is abandoned: kept as it is and reported as not removed.
    void abandon_from(std::size_t i) {
        for (std::size_t k = i; k < m_levels.size(); ++k) {
            m_levels[k].failed = true;
            m_levels[k].next = m_levels[k].entries.size();
        }
        if (i > 0) m_levels[i - 1].failed = true;
    }

    void step() {
        const std::size_t i = m_levels.size() - 1;
        Level& top = m_levels[i];
        if (top.next < top.entries.size()) {
            const Entry e = top.entries[top.next++];
            const int fd = fd_of(i);
            if (fd < 0) {
                abandon_from(i);
                return;
            }
            visit(fd, e);
            return;
        }
        finish_top();
    }

    // The deepest folder has no entries left: it goes, relative to its parent. The parent's
    // descriptor is made ready first, while the finished level can still lead to it through "..".
    void finish_top() {
        const std::size_t i = m_levels.size() - 1;
        int parent = m_parent;
        if (i > 0) {
            parent = fd_of(i - 1);
            if (parent < 0) abandon_from(i - 1);
        }
        close_fd(i);
        Level done = std::move(m_levels.back());
        m_levels.pop_back();
        bool ok = !done.failed;
        if (ok && m_remove) {
            if (parent < 0) ok = false;
            else if (::unlinkat(parent, done.name.c_str(), AT_REMOVEDIR) == 0) ++m_out.removed_entries;
            else if (errno != ENOENT) {
                note_error(errno);
                ok = false;
            }
        }
        if (i == 0) m_out.removed = ok;
        else if (!ok) m_levels[i - 1].failed = true;
    }

    void visit(int fd, const Entry& e) {
        const bool maybe_dir = e.type == DT_DIR || e.type == DT_UNKNOWN;
        // Files are removed straight away; anything unexpected (a folder now, a mounted file)
        // gets a closer look.
        if (!maybe_dir && m_remove && ::unlinkat(fd, e.name.c_str(), 0) == 0) {
            ++m_out.removed_entries;
            return;
        }
        Identity id;
        if (!identify(fd, e.name.c_str(), id)) {
            if (errno == ENOENT) return;
            note_error(errno);
            m_levels.back().failed = true;
            return;
        }
        if (foreign(id)) {
            m_out.mount_inside = true;
            m_levels.back().failed = true;
            return;
        }
        count(id);
        if (!S_ISDIR(id.mode)) {
            if (m_remove && !unlink_file(fd, e.name.c_str())) m_levels.back().failed = true;
            return;
        }
        if (!push(fd, e.name, id)) m_levels.back().failed = true;
    }

    int m_parent;
    int m_max;
    bool m_remove;
    UsageMeter* m_usage = nullptr;
    Identity m_root;
    std::vector<Level> m_levels;
    int m_open = 0;                 // levels whose descriptor is open
    std::size_t m_shallowest = 0;   // no level above this one has an open descriptor
    RemoveOutcome m_out;
};

}  // namespace

RemoveOutcome remove_tree(int parent_fd, const std::string& name, int max_open) {
    return Walk(parent_fd, max_open, true).run(name, nullptr);
}

Usage tree_usage(int parent_fd, const std::string& name, int max_open) {
    UsageMeter meter;
    meter.add(parent_fd, name, max_open);
    return meter.total();
}

void UsageMeter::add(int parent_fd, const std::string& name, int max_open) {
    Walk(parent_fd, max_open, false).run(name, this);
}

void UsageMeter::count(dev_t dev, ino_t ino, mode_t mode, std::uint64_t nlink, std::int64_t allocated) {
    ++m_entries;
    if (S_ISDIR(mode) || nlink <= 1) {
        m_single_bytes += allocated;
        return;
    }
    Linked& l = m_linked[{static_cast<std::uint64_t>(dev), static_cast<std::uint64_t>(ino)}];
    ++l.seen;
    l.nlink = nlink;
    l.allocated = allocated;
}

Usage UsageMeter::total() const {
    Usage u;
    u.entries = m_entries;
    u.bytes = m_single_bytes;
    for (const auto& [key, l] : m_linked) u.bytes += l.allocated;
    return u;
}

std::int64_t UsageMeter::freeable_bytes() const {
    std::int64_t bytes = m_single_bytes;
    for (const auto& [key, l] : m_linked)
        if (l.seen >= l.nlink) bytes += l.allocated;
    return bytes;
}

}  // namespace safe_fs
