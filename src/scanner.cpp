#include "scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

#include "file_category.h"
#include "i18n.h"
#include "junk_patterns.h"
#include "mounts.h"
#include "paths.h"
#include "strutil.h"

// How the walk reaches the disk (see docs/scanner.md for the reasons):
// - Only folders are ever opened, always with O_DIRECTORY|O_NOFOLLOW below the root, so a FIFO,
//   a device or a symbolic link is never opened or followed.
// - A folder is opened relative to its parent's descriptor by the worker that reads the parent
//   (the descriptor then waits in the queue with the folder), as long as the scan's descriptor
//   budget allows. Past the budget, the folder is reopened later from the root's descriptor
//   through the chain of names as read, refusing symbolic links, in steps shorter than PATH_MAX.
//   So neither the length of a path nor descriptor pressure makes a folder unreadable.
// - Entries are read with getdents64 into a per-worker buffer and examined with fstatat relative
//   to the folder's descriptor.
// - Files are kept as compact records while a folder is read. FileNodes are made only for the
//   files that stay visible (the others end in a "Small files" group): by the worker right away
//   when no file of the folder has several links, otherwise in the build, which sees all links
//   in order.

namespace scanner {
namespace {

constexpr int DIR_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t DENTS_CHUNK = 64 * 1024;
// Longest relative path handed to one open call while reopening a folder by its chain of names.
constexpr std::size_t CHAIN_STEP = 3072;

std::int64_t occupied_bytes(const struct stat& st) { return static_cast<std::int64_t>(st.st_blocks) * 512; }

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId& o) const { return dev == o.dev && ino == o.ino; }
};

struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
        std::uint64_t h = static_cast<std::uint64_t>(id.dev) * 0x100000001b3ULL;
        h ^= static_cast<std::uint64_t>(id.ino) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

using SeenSet = std::unordered_set<FileId, FileIdHash>;

// A file found during the walk: 32 bytes plus its name in the folder's name arena. Most files end
// up in a "Small files" group, so a FileNode is made only in the build, for those that stay.
struct Leaf {
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t created = 0;
    std::uint32_t name_at = 0;    // offset of the display name in ScanNode::names
    std::uint16_t name_len = 0;
    std::uint8_t category = 0;    // FileCategory
    std::uint8_t is_junk : 1;
    std::uint8_t linked : 1;      // more than one hard link: its id is the next in ScanNode::link_ids
    std::uint8_t repaired : 1;    // the name as read was not valid UTF-8
};
static_assert(sizeof(Leaf) == 32, "keep the per-file record compact");

// A folder during the walk. Written by the worker that creates it (identity, descriptor) before it
// is queued, and then only by the worker that takes it from the queue (contents, flags).
struct ScanNode {
    std::string name;         // display name (valid UTF-8)
    std::string disk_name;    // the name as read when it differs from `name` (not valid UTF-8)
    std::string path;         // display path
    NodePlacePtr place;       // the same path as the nodes built from this folder share it
    ScanNode* parent = nullptr;
    const mounts::Mount* mount = nullptr;   // the mount holding `path` (entry of mounts::all())
    int fd = -1;              // opened by the parent's worker, or -1
    int open_error = 0;       // errno of that open when it failed for good
    bool fd_counted = false;  // `fd` is charged to the scan's descriptor budget
    std::int64_t own_size = 0;
    std::int64_t modified = 0;
    std::int64_t created = 0;
    bool is_junk = false;
    bool read_only = false;
    bool denied = false;
    bool skipped = false;
    SkipReason skip_reason = SkipReason::None;
    bool repaired = false;    // this name or one of the folders above was repaired for display
    std::vector<Leaf> leaves;
    std::string names;        // arena of the leaves' display names
    std::vector<FileId> link_ids;   // ids of the leaves with `linked`, in order
    std::vector<std::unique_ptr<ScanNode>> subdirs;
    // The files' part of the folder once `leaves` are turned into nodes (collect_files).
    bool files_built = false;
    std::vector<FileNodePtr> file_nodes;
    std::int64_t files_size = 0;
    std::int64_t files_count = 0;
    std::int64_t files_newest = 0;

    const std::string& on_disk() const { return disk_name.empty() ? name : disk_name; }
};

std::string root_display_name(const std::string& path) {
    return path == "/" ? std::string("/") : su::basename_of(path);
}

void append_join(std::string& out, const std::string& folder, const std::string& name) {
    out.assign(folder);
    if (out.empty() || out.back() != '/') out.push_back('/');
    out.append(name);
}

bool fd_pressure(int err) { return err == EMFILE || err == ENFILE; }

// Opens a relative path of folders below `dirfd` without following any symbolic link on the way.
int open_no_links(int dirfd, const std::string& rel) {
    static std::atomic<bool> have_openat2{true};
    if (have_openat2.load(std::memory_order_relaxed)) {
        struct open_how how;
        std::memset(&how, 0, sizeof how);
        how.flags = static_cast<std::uint64_t>(DIR_OPEN_FLAGS);
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        long fd = ::syscall(SYS_openat2, dirfd, rel.c_str(), &how, sizeof how);
        if (fd >= 0) return static_cast<int>(fd);
        if (errno != ENOSYS && errno != E2BIG && errno != EPERM) return -1;
        // Why EPERM: some seccomp filters answer unknown system calls with it.
        have_openat2.store(false, std::memory_order_relaxed);
    }
    // One component at a time, each refusing a link.
    int cur = dirfd;
    std::size_t from = 0;
    while (from < rel.size()) {
        std::size_t slash = rel.find('/', from);
        if (slash == std::string::npos) slash = rel.size();
        std::string part = rel.substr(from, slash - from);
        int next = ::openat(cur, part.c_str(), DIR_OPEN_FLAGS);
        int err = errno;
        if (cur != dirfd) ::close(cur);
        if (next < 0) {
            errno = err;
            return -1;
        }
        cur = next;
        from = slash + 1;
    }
    return cur;
}

FileNodePtr make_leaf(const ScanNode& node, const Leaf& leaf) {
    auto f = std::make_shared<FileNode>();
    f->name.assign(node.names, leaf.name_at, leaf.name_len);
    f->place = make_place(node.place, f->name);
    f->size = leaf.size;
    f->file_count = 1;
    f->modified = leaf.modified;
    f->created = leaf.created;
    f->category = static_cast<FileCategory>(leaf.category);
    f->is_junk = leaf.is_junk;
    f->is_readonly = node.read_only;
    f->path_repaired = node.repaired || leaf.repaired;
    f->seal();
    return f;
}

// Turns a folder's file records into its file children: the files of at least
// COLLAPSE_THRESHOLD on their own, the smaller ones as one "Small files" group when there are
// two or more. With `seen`, a file with several links that was already counted is dropped. The
// records are freed afterwards.
void collect_files(ScanNode& node, SeenSet* seen, const std::string& small_name, std::vector<const Leaf*>& small) {
    small.clear();
    node.file_nodes.reserve(node.file_nodes.size() + 1);
    std::size_t link_at = 0;
    for (const Leaf& leaf : node.leaves) {
        if (leaf.linked) {
            const FileId& id = node.link_ids[link_at++];
            if (seen && !seen->insert(id).second) continue;   // a later link to a counted file
        }
        node.files_size += leaf.size;
        node.files_count += 1;
        node.files_newest = std::max(node.files_newest, leaf.modified);
        if (leaf.size >= COLLAPSE_THRESHOLD) node.file_nodes.push_back(make_leaf(node, leaf));
        else small.push_back(&leaf);
    }
    if (small.size() == 1) {
        node.file_nodes.push_back(make_leaf(node, *small[0]));
    } else if (small.size() >= 2) {
        SmallFiles group;
        group.repaired = node.repaired;
        for (const Leaf* l : small) {
            group.size += l->size;
            group.count += 1;
            group.newest = std::max(group.newest, l->modified);
            group.by_category[l->category % CATEGORY_COUNT] += l->size;
            if (l->repaired) group.repaired = true;
        }
        node.file_nodes.push_back(small_files_group(node.place, small_name, node.modified, node.created,
                                                    node.read_only, group));
    }
    small.clear();
    std::vector<Leaf>().swap(node.leaves);
    std::string().swap(node.names);
    std::vector<FileId>().swap(node.link_ids);
    node.files_built = true;
}

class Pool {
public:
    Pool(ScanProgress& progress, const Options& options, dev_t root_dev, int root_fd)
        : m_progress(progress), m_options(options), m_root_dev(root_dev), m_root_fd(root_fd) {
        struct rlimit rl;
        long soft = 1024;
        if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
            soft = static_cast<long>(rl.rlim_cur);
        // Half of the process's descriptors at most, leaving room for the rest of the program and
        // for the few descriptors each worker holds while it reads and reopens folders.
        long budget = soft / 2 - 8L * worker_count() - 32;
        m_fd_budget = static_cast<int>(std::clamp(budget, 0L, 16384L));
        // The mount holding a folder is its parent's unless the folder is itself a mount point:
        // a longer matching point would have to equal the folder's path. Only mount points (in
        // both forms of a path) need a lookup, except in a snap, where the mapping between the
        // forms depends on more than the mount table.
        for (const mounts::Mount& m : mounts::all()) {
            m_mount_points.insert(m.point);
            m_mount_points.insert(to_display_path(m.point));
        }
        m_always_lookup = running_in_snap();
    }

    void push(ScanNode* node) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(node);
        }
        m_cv.notify_one();
    }

    // Queues a worker's batch of new folders under one lock.
    void push_all(std::vector<ScanNode*>& nodes) {
        if (nodes.empty()) return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.insert(m_queue.end(), nodes.begin(), nodes.end());
        }
        if (nodes.size() == 1) m_cv.notify_one();
        else m_cv.notify_all();
        nodes.clear();
    }

    void run();

private:
    struct Worker {
        std::vector<char> dents;   // the folder's directory entries, as getdents64 returns them
        std::string raw;           // the entry's name as read
        std::string shown;         // the entry's name made valid UTF-8
        std::string child_path;    // the folder's path and a slash, then the entry's name
        std::size_t prefix_len = 0;
        std::vector<ScanNode*> found;   // new folders not yet queued
        std::vector<const Leaf*> small;
    };

    void process(ScanNode& folder, Worker& w);
    bool read_entries(int fd, Worker& w, std::size_t& used);
    int open_folder(ScanNode& folder);
    int reopen_by_chain(const ScanNode& folder);
    void close_fd(ScanNode& folder);
    // SkipReason::None when the walk may enter a folder on device `dev` held by `mount`.
    SkipReason skip_reason(dev_t dev, const mounts::Mount* mount) const;
    const mounts::Mount* mount_of(const std::string& child_path, const mounts::Mount* parent_mount) const;
    void add_file(ScanNode& folder, Worker& w, const struct stat& st, bool repaired);
    void add_folder(ScanNode& folder, int folder_fd, Worker& w, const struct stat& st, bool valid);

    ScanProgress& m_progress;
    const Options m_options;
    const dev_t m_root_dev;
    const int m_root_fd;
    int m_fd_budget = 0;
    std::atomic<int> m_fds_in_queue{0};   // descriptors opened ahead and not yet closed
    std::unordered_set<std::string> m_mount_points;
    const std::string m_small_name = tr("Small files");
    bool m_always_lookup = false;

    std::mutex m_mutex;   // guards m_queue, m_active, m_done
    std::condition_variable m_cv;
    std::deque<ScanNode*> m_queue;
    int m_active = 0;
    bool m_done = false;
};

void Pool::run() {
    Worker w;
    for (;;) {
        ScanNode* node = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cv.wait(lock, [&] { return !m_queue.empty() || m_done; });
            if (m_queue.empty()) return;
            node = m_queue.front();
            m_queue.pop_front();
            ++m_active;
        }
        process(*node, w);
        bool finished = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_active;
            if (m_queue.empty() && m_active == 0) m_done = finished = true;
        }
        if (finished) m_cv.notify_all();
    }
}

void Pool::close_fd(ScanNode& folder) {
    if (folder.fd >= 0 && folder.fd != m_root_fd) ::close(folder.fd);
    if (folder.fd_counted) m_fds_in_queue.fetch_sub(1, std::memory_order_relaxed);
    folder.fd = -1;
    folder.fd_counted = false;
}

int Pool::reopen_by_chain(const ScanNode& folder) {
    std::vector<const std::string*> names;
    for (const ScanNode* n = &folder; n->parent; n = n->parent) names.push_back(&n->on_disk());
    if (m_root_fd < 0) {
        errno = EBADF;
        return -1;
    }
    int cur = m_root_fd;
    std::size_t i = names.size();
    while (i > 0) {
        std::string rel;
        while (i > 0 && (rel.empty() || rel.size() + 1 + names[i - 1]->size() <= CHAIN_STEP)) {
            if (!rel.empty()) rel.push_back('/');
            rel += *names[--i];
        }
        int next = open_no_links(cur, rel);
        int err = errno;
        if (cur != m_root_fd) ::close(cur);
        if (next < 0) {
            errno = err;
            return -1;
        }
        cur = next;
    }
    return cur;
}

// The folder's descriptor: opened ahead by the parent's worker, or reopened now. Descriptor
// pressure from elsewhere in the program is waited out rather than reported as no access.
int Pool::open_folder(ScanNode& folder) {
    if (folder.fd >= 0) return folder.fd;
    if (folder.open_error != 0) return -1;
    for (int attempt = 0;; ++attempt) {
        int fd = reopen_by_chain(folder);
        if (fd >= 0) {
            folder.fd = fd;
            return fd;
        }
        // Limitation: after about a minute of continuous descriptor exhaustion the folder is
        // given up as unreadable; only a program leaking descriptors gets there.
        if (!fd_pressure(errno) || attempt >= 6000 || m_progress.is_cancelled()) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

const mounts::Mount* Pool::mount_of(const std::string& child_path, const mounts::Mount* parent_mount) const {
    if (!m_always_lookup && !m_mount_points.count(child_path) && !su::starts_with(child_path, "/var/lib/snapd/hostfs"))
        return parent_mount;
    return mounts::for_path(child_path);
}

SkipReason Pool::skip_reason(dev_t dev, const mounts::Mount* m) const {
    if (dev == m_root_dev) return SkipReason::None;
    if (m && mounts::is_risky_fs(m->fs_type)) return SkipReason::Remote;
    if (m && (mounts::is_pseudo_fs(m->fs_type) || mounts::is_image_fs(m->fs_type))) return SkipReason::System;
    if (m_options.one_filesystem) return SkipReason::OtherFilesystem;
    return SkipReason::None;
}

bool Pool::read_entries(int fd, Worker& w, std::size_t& used) {
    used = 0;
    for (;;) {
        if (w.dents.size() < used + DENTS_CHUNK) w.dents.resize(std::max(w.dents.size() * 2, used + DENTS_CHUNK));
        long n = ::syscall(SYS_getdents64, fd, w.dents.data() + used, w.dents.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        used += static_cast<std::size_t>(n);
    }
}

struct Dirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

void Pool::add_file(ScanNode& folder, Worker& w, const struct stat& st, bool repaired) {
    Leaf leaf;
    leaf.size = occupied_bytes(st);
    leaf.modified = st.st_mtime;
    leaf.created = st.st_ctime;
    leaf.name_at = static_cast<std::uint32_t>(folder.names.size());
    leaf.name_len = static_cast<std::uint16_t>(std::min<std::size_t>(w.shown.size(), 0xFFFF));
    folder.names.append(w.shown, 0, leaf.name_len);
    leaf.category = static_cast<std::uint8_t>(file_category(w.shown, st.st_mode));
    w.child_path.resize(w.prefix_len);
    w.child_path.append(w.shown);
    leaf.is_junk = junk::is_junk(w.shown, w.child_path) ? 1 : 0;
    leaf.linked = st.st_nlink > 1 ? 1 : 0;
    leaf.repaired = repaired ? 1 : 0;
    if (leaf.linked) folder.link_ids.push_back(FileId{st.st_dev, st.st_ino});
    folder.leaves.push_back(leaf);
}

void Pool::add_folder(ScanNode& folder, int folder_fd, Worker& w, const struct stat& st, bool valid) {
    auto child = std::make_unique<ScanNode>();
    ScanNode& c = *child;
    c.name = w.shown;
    if (!valid) c.disk_name = w.raw;
    append_join(c.path, folder.path, w.shown);
    c.place = make_place(folder.place, c.name);
    c.parent = &folder;
    c.modified = st.st_mtime;
    c.created = st.st_ctime;
    c.is_junk = junk::is_junk(c.name, c.path);
    c.repaired = folder.repaired || !valid;
    c.mount = mount_of(c.path, folder.mount);
    const SkipReason why = skip_reason(st.st_dev, c.mount);
    if (why != SkipReason::None) {
        c.skipped = true;
        c.skip_reason = why;
        folder.subdirs.push_back(std::move(child));
        m_progress.add_skipped(why);
        return;
    }
    c.own_size = occupied_bytes(st);
    c.read_only = folder.read_only || (c.mount && c.mount->read_only);
    if (m_fds_in_queue.load(std::memory_order_relaxed) < m_fd_budget) {
        int fd = ::openat(folder_fd, w.raw.c_str(), DIR_OPEN_FLAGS);
        if (fd >= 0) {
            c.fd = fd;
            c.fd_counted = true;
            m_fds_in_queue.fetch_add(1, std::memory_order_relaxed);
        } else if (!fd_pressure(errno)) {
            c.open_error = errno;   // gone, replaced by a link or a file, or no permission
        }
    }
    folder.subdirs.push_back(std::move(child));
    // Queued in small batches: fewer trips through the queue's lock, and the first batch of a
    // wide folder still reaches idle workers early.
    w.found.push_back(&c);
    if (w.found.size() >= 16) push_all(w.found);
}

void Pool::process(ScanNode& folder, Worker& w) {
    if (m_progress.is_cancelled()) {
        close_fd(folder);
        return;
    }
    m_progress.set_current(folder.path);
    int fd = open_folder(folder);
    std::size_t used = 0;
    if (fd < 0 || !read_entries(fd, w, used)) {
        close_fd(folder);
        folder.denied = true;
        m_progress.add_denied();
        return;
    }

    std::size_t count = 0;
    for (std::size_t at = 0; at < used;) {
        const auto* d = reinterpret_cast<const Dirent64*>(w.dents.data() + at);
        at += d->d_reclen;
        ++count;
    }
    w.child_path.assign(folder.path);
    if (w.child_path.empty() || w.child_path.back() != '/') w.child_path.push_back('/');
    w.prefix_len = w.child_path.size();
    folder.names.reserve(count * 16);
    std::int64_t bytes = 0, files = 0;
    bool unsearchable = false;
    for (std::size_t at = 0; at < used;) {
        if (m_progress.is_cancelled()) break;
        const auto* d = reinterpret_cast<const Dirent64*>(w.dents.data() + at);
        at += d->d_reclen;
        const char* nm = d->d_name;
        if (nm[0] == '.' && (nm[1] == 0 || (nm[1] == '.' && nm[2] == 0))) continue;
        struct stat st;
        if (::fstatat(fd, nm, &st, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
            // A folder that may be listed but not searched (read without execute permission)
            // gives names without sizes: its contents are unknown, not empty.
            if (errno == EACCES) unsearchable = true;
            if (unsearchable) break;
            continue;   // the entry vanished meanwhile
        }
        w.raw.assign(nm);
        bool valid = su::is_valid_utf8(w.raw);
        if (valid) w.shown.assign(w.raw);
        else w.shown = su::sanitize_utf8(w.raw);
        if (S_ISDIR(st.st_mode)) {
            add_folder(folder, fd, w, st, valid);
            continue;
        }
        std::int64_t size = occupied_bytes(st);
        if (size <= 0) continue;
        if (folder.leaves.empty()) folder.leaves.reserve(count);
        add_file(folder, w, st, !valid);
        bytes += size;
        ++files;
    }
    close_fd(folder);
    push_all(w.found);
    if (unsearchable) {
        folder.denied = true;
        m_progress.add_denied();
        folder.leaves.clear();
        folder.link_ids.clear();
        bytes = files = 0;
    }
    // Unless a file has several links (the first link in the build's order keeps its node), the
    // files' part of the folder does not depend on other folders: build it here, in parallel.
    if (!m_options.dedupe_hard_links || folder.link_ids.empty()) {
        collect_files(folder, nullptr, m_small_name, w.small);
    } else if (folder.leaves.capacity() > folder.leaves.size() + folder.leaves.size() / 4 + 4) {
        folder.leaves.shrink_to_fit();
    }
    if (files > 0) m_progress.add(bytes, files);
}

// ---- Build ----

}  // namespace

FileCategory dominant_category(const std::vector<FileNodePtr>& children) {
    std::array<std::int64_t, static_cast<std::size_t>(FileCategory::COUNT)> sums{};
    bool any = false;
    for (const auto& c : children) {
        if (c->size <= 0) continue;
        auto i = static_cast<std::size_t>(c->category);
        if (i >= sums.size()) continue;
        sums[i] += c->size;
        any = true;
    }
    if (!any) return FileCategory::Folder;
    std::size_t best = 0;
    for (std::size_t i = 1; i < sums.size(); ++i)
        if (sums[i] > sums[best]) best = i;
    return static_cast<FileCategory>(best);
}

FileCategory file_category(const std::string& name, std::uint32_t mode) {
    FileCategory c = category::from_extension(su::extension_of(name));
    return c == FileCategory::Other ? category::from_name_and_mode(name, mode) : c;
}

void sort_children(std::vector<FileNodePtr>& children) {
    std::sort(children.begin(), children.end(), [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
}

FileNodePtr small_files_group(const NodePlacePtr& folder_place, const std::string& name, std::int64_t folder_modified,
                              std::int64_t folder_created, bool read_only, const SmallFiles& files) {
    auto g = std::make_shared<FileNode>();
    g->name = name;
    g->place = folder_place;
    g->size = files.size;
    g->file_count = files.count;
    g->modified = std::max(folder_modified, files.newest);
    g->created = folder_created;
    g->category = FileCategory::Other;
    g->is_aggregate = true;
    g->is_readonly = read_only;
    g->path_repaired = files.repaired;
    g->category_bytes = CategoryBytes(files.by_category);
    g->seal();
    return g;
}

namespace {

// One folder being built: its own files are taken on entry, its sub-folders one after another.
struct Frame {
    ScanNode* node = nullptr;
    std::size_t next_sub = 0;
    std::vector<FileNodePtr> children;
    std::int64_t total = 0;
    std::int64_t files = 0;
    std::int64_t newest = 0;
};

void enter(Frame& fr, SeenSet& seen, bool dedupe, const std::string& small_name,
           std::vector<const Leaf*>& small) {
    ScanNode& node = *fr.node;
    if (!node.files_built) collect_files(node, dedupe ? &seen : nullptr, small_name, small);
    fr.children = std::move(node.file_nodes);
    fr.children.reserve(fr.children.size() + node.subdirs.size());
    fr.total = node.own_size + node.files_size;
    fr.files = node.files_count;
    fr.newest = std::max(node.modified, node.files_newest);
}

FileNodePtr finish(Frame& fr) {
    ScanNode& node = *fr.node;
    sort_children(fr.children);
    auto d = std::make_shared<FileNode>();
    d->name = std::move(node.name);
    d->place = std::move(node.place);
    d->is_directory = true;
    d->size = fr.total;
    d->file_count = fr.files;
    d->modified = fr.newest;
    d->created = node.created;
    d->category = dominant_category(fr.children);
    d->children = std::move(fr.children);
    d->is_junk = node.is_junk;
    d->is_readonly = node.read_only;
    d->is_denied = node.denied || node.skipped;
    d->is_timeout = node.skipped;
    d->skip_reason = node.skip_reason;
    d->path_repaired = node.repaired;
    d->seal();
    return d;
}

// Depth-first with an explicit stack, so that a tree of any depth builds (and its ScanNodes are
// freed) without deep recursion. Order: a folder's own files, then its sub-folders in reading
// order, which decides which of several hard links keeps its node.
FileNodePtr build(ScanNode& root, SeenSet& seen, bool dedupe) {
    const std::string small_name = tr("Small files");
    std::vector<const Leaf*> small;
    std::vector<Frame> stack;
    stack.push_back(Frame{&root});
    enter(stack.back(), seen, dedupe, small_name, small);
    FileNodePtr result;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next_sub < top.node->subdirs.size()) {
            ScanNode* sub = top.node->subdirs[top.next_sub].get();
            stack.push_back(Frame{sub});
            enter(stack.back(), seen, dedupe, small_name, small);
            continue;
        }
        FileNodePtr done = finish(top);
        stack.pop_back();
        if (stack.empty()) {
            result = std::move(done);
            break;
        }
        Frame& parent = stack.back();
        parent.node->subdirs[parent.next_sub].reset();   // its own sub-folders are freed already
        ++parent.next_sub;
        parent.total += done->size;
        parent.files += done->file_count;
        parent.newest = std::max(parent.newest, done->modified);
        parent.children.push_back(std::move(done));
    }
    return result;
}

int open_root(const std::string& scan_path, ScanProgress& progress, int& err) {
    for (int attempt = 0;; ++attempt) {
        int fd = ::open(scan_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) return fd;
        err = errno;
        if (!fd_pressure(err) || attempt >= 6000 || progress.is_cancelled()) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int allowed_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return 0;
}

}  // namespace

int worker_count() {
    int n = allowed_cpus();
    int w;
    if (n <= 2) w = 2;
    else if (n <= 11) w = n - 2;
    else w = n - n / 4;
    return std::max(2, w);
}

int total_core_count() { return std::max(2, allowed_cpus()); }

FileNodePtr scan(const std::string& root_path, ScanProgress& progress, const Options& options) {
    std::string display = root_path;
    while (display.size() > 1 && display.back() == '/') display.pop_back();
    if (display.empty()) display = "/";
    const std::string scan_path = to_scan_path(display);
    const std::string raw_name = root_display_name(display);
    const bool name_valid = su::is_valid_utf8(raw_name);
    const std::string name = name_valid ? raw_name : su::sanitize_utf8(raw_name);

    struct stat st;
    const bool have_stat = ::stat(scan_path.c_str(), &st) == 0;
    if (!have_stat || !S_ISDIR(st.st_mode)) {
        auto leaf = std::make_shared<FileNode>();
        leaf->name = name;
        leaf->place = make_place(nullptr, display);
        leaf->file_count = 1;
        if (have_stat) {
            leaf->size = occupied_bytes(st);
            leaf->modified = st.st_mtime;
            leaf->created = st.st_ctime;
        }
        leaf->category = category::from_extension(su::extension_of(name));
        leaf->is_readonly = !is_writable_location(display);
        leaf->seal();
        return leaf;
    }

    ScanNode root;
    root.name = name;
    root.path = display;
    root.place = make_place(nullptr, display);
    root.is_junk = junk::is_junk(name, display);
    root.own_size = occupied_bytes(st);
    root.modified = st.st_mtime;
    root.created = st.st_ctime;
    root.mount = mounts::for_path(display);
    root.read_only = !is_writable_location(display) || (root.mount && root.mount->read_only);
    int err = 0;
    const int root_fd = open_root(scan_path, progress, err);
    root.fd = root_fd;
    if (root_fd < 0) root.open_error = err ? err : EACCES;

    {
        Pool pool(progress, options, st.st_dev, root_fd);
        pool.push(&root);
        const int w = worker_count();
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(std::max(0, w - 1)));
        for (int i = 1; i < w; ++i) threads.emplace_back([&pool] { pool.run(); });
        pool.run();
        for (auto& t : threads) t.join();
    }
    if (root_fd >= 0) ::close(root_fd);

    SeenSet seen;
    seen.reserve(4096);
    return build(root, seen, options.dedupe_hard_links);
}

// Limitation: one thread, one open descriptor per level and the status of every entry taken in
// turn; it is meant to be replaced by the parallel walk once that can report every entry.
bool walk_entries(const std::string& root_path, ScanProgress& progress, const Options& options,
                  const EntryVisitor& visitor) {
    std::string display = root_path;
    while (display.size() > 1 && display.back() == '/') display.pop_back();
    if (display.empty()) display = "/";
    struct stat st;
    if (::stat(to_scan_path(display).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    auto raw = [](std::string name, const struct stat& s) {
        RawEntry e;
        e.name = std::move(name);
        e.apparent = s.st_size;
        e.disk = occupied_bytes(s);
        e.dev = s.st_dev;
        e.ino = s.st_ino;
        e.nlink = s.st_nlink;
        e.mode = s.st_mode;
        e.mtime = s.st_mtime;
        e.is_dir = S_ISDIR(s.st_mode);
        return e;
    };
    const dev_t root_dev = st.st_dev;
    auto skip_reason_for = [&](dev_t dev, const std::string& path) {
        if (dev == root_dev) return SkipReason::None;
        const mounts::Mount* m = mounts::for_path(path);
        if (m && mounts::is_risky_fs(m->fs_type)) return SkipReason::Remote;
        if (m && (mounts::is_pseudo_fs(m->fs_type) || mounts::is_image_fs(m->fs_type))) return SkipReason::System;
        if (options.one_filesystem) return SkipReason::OtherFilesystem;
        return SkipReason::None;
    };
    struct Level {
        int fd;
        std::string path;
        std::vector<std::string> names;
        std::size_t next = 0;
    };
    auto open_level = [&](int fd, std::string path, RawEntry info) {
        Level lv{fd, std::move(path), {}, 0};
        if (fd >= 0) {
            if (DIR* d = ::fdopendir(::dup(fd))) {
                while (struct dirent* de = ::readdir(d))
                    if (std::strcmp(de->d_name, ".") != 0 && std::strcmp(de->d_name, "..") != 0)
                        lv.names.emplace_back(de->d_name);
                ::closedir(d);
            } else {
                info.read_error = true;
            }
        } else if (info.skipped == SkipReason::None) {
            info.read_error = true;
        }
        if (info.read_error) progress.add_denied();
        progress.set_current(lv.path);
        visitor.folder(info);
        return lv;
    };
    std::vector<Level> stack;
    stack.push_back(open_level(::open(to_scan_path(display).c_str(), DIR_OPEN_FLAGS & ~O_NOFOLLOW), display,
                               raw(display, st)));
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.next >= top.names.size() || progress.is_cancelled()) {
            if (top.fd >= 0) ::close(top.fd);
            stack.pop_back();
            visitor.leave();
            continue;
        }
        const std::string name = top.names[top.next++];
        struct stat cs;
        if (::fstatat(top.fd, name.c_str(), &cs, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) continue;
        RawEntry e = raw(name, cs);
        if (!e.is_dir) {
            progress.add(e.disk, 1);
            visitor.entry(e);
            continue;
        }
        std::string child = su::join_path(top.path, su::sanitize_utf8(name));
        e.skipped = skip_reason_for(cs.st_dev, child);
        int fd = -1;
        if (e.skipped == SkipReason::None) fd = ::openat(top.fd, name.c_str(), DIR_OPEN_FLAGS);
        else progress.add_skipped(e.skipped);
        stack.push_back(open_level(fd, std::move(child), std::move(e)));
    }
    return true;
}

}  // namespace scanner
