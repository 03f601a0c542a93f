#include "scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "crash_handler.h"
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
// - Entries are read with getdents64 into a per-worker buffer and examined with statx relative
//   to the folder's descriptor; its mount id tells a mount point (bind mounts included) without
//   a path.
// - Nothing is kept or built per folder or per entry that grows with the depth: a folder holds
//   its name, its place (a shared chain of names), the junk test's trail and its mount.
// - Files are kept as compact records while a folder is read. FileNodes are made only for the
//   files that stay visible (the others end in a "Small files" group): by the worker right away
//   when no file of the folder has several links, otherwise after the walk, once the first link
//   of every such file (in the tree's depth-first order) is known.

namespace scanner {
namespace {

constexpr int DIR_OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t DENTS_CHUNK = 64 * 1024;
// Longest relative path handed to one open call while reopening a folder by its chain of names.
constexpr std::size_t CHAIN_STEP = 3072;


// An entry's status as the walk uses it, from one statx call.
struct EntryStat {
    std::int64_t apparent = 0;   // st_size
    std::int64_t disk = 0;       // blocks * 512
    std::int64_t mtime = 0;
    std::int64_t ctime = 0;
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;
    std::uint64_t mnt_id = 0;    // 0 when the kernel does not tell (before Linux 5.8)
    std::uint32_t nlink = 1;
    std::uint32_t mode = 0;
    std::uint32_t uid = 0, gid = 0;
};

// What the walk reads of an entry's status (the device comes with every answer).
constexpr unsigned STAT_MASK = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_SIZE | STATX_BLOCKS |
                               STATX_MTIME | STATX_CTIME | STATX_MNT_ID;

bool stat_at(int dirfd, const char* name, int flags, EntryStat& out) {
    struct statx sx;
    if (::statx(dirfd, name, flags | AT_STATX_SYNC_AS_STAT, STAT_MASK, &sx) != 0) return false;
    out.apparent = static_cast<std::int64_t>(sx.stx_size);
    out.disk = static_cast<std::int64_t>(sx.stx_blocks) * 512;
    out.mtime = sx.stx_mtime.tv_sec;
    out.ctime = sx.stx_ctime.tv_sec;
    out.dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    out.ino = sx.stx_ino;
    out.mnt_id = (sx.stx_mask & STATX_MNT_ID) ? sx.stx_mnt_id : 0;
    out.nlink = sx.stx_nlink;
    out.mode = sx.stx_mode;
    out.uid = sx.stx_uid;
    out.gid = sx.stx_gid;
    return true;
}


// A file found during the walk: 32 bytes plus its name in the folder's name arena. Most files end
// up in a "Small files" group, so a FileNode is made only in the build, for those that stay. Its
// two sizes take a word: a file of 4 GiB or more (apparent, or 2 TiB on disk) keeps them in
// ScanNode::big_sizes instead.
struct Leaf {
    std::uint32_t blocks = 0;     // 512-byte blocks on disk, unless `big`
    std::uint32_t apparent = 0;   // st_size, unless `big`
    std::int64_t modified = 0;
    std::int64_t created = 0;
    std::uint32_t name_at = 0;    // offset of the name in ScanNode::names: as shown, or as read when `repaired`
    std::uint16_t name_len = 0;
    std::uint8_t category = 0;    // FileCategory
    std::uint8_t is_junk : 1;
    std::uint8_t linked : 1;      // more than one hard link: its id is the next in ScanNode::link_ids
    std::uint8_t repaired : 1;    // the name as read was not valid UTF-8 (the arena holds its bytes)
    std::uint8_t dropped : 1;     // a later link to a file counted at an earlier place
    std::uint8_t big : 1;         // its sizes are the next in ScanNode::big_sizes
};

// A file's two sizes, in bytes.
struct LeafSizes {
    std::int64_t disk = 0;
    std::int64_t apparent = 0;
};
static_assert(sizeof(Leaf) == 32, "keep the per-file record compact");

// An entry other than a folder as walk_entries reports it: 56 bytes plus its name as read in the
// folder's arena. Its device is the folder's (a file bind-mounted from elsewhere is listed in
// RawFolder::other_devs). An entry left out by the exclude patterns has its name only, and
// `mode` and `nlink` 0 (no status was taken).
struct RawRecord {
    std::int64_t apparent = 0;
    std::int64_t disk = 0;
    std::int64_t mtime = 0;
    std::uint64_t ino = 0;
    std::uint32_t nlink = 1;
    std::uint32_t mode = 0;
    std::uint32_t uid = 0, gid = 0;
    std::uint32_t name_at = 0;
    std::uint32_t name_len = 0;
};
static_assert(sizeof(RawRecord) == 56, "keep the per-entry record compact");

// A folder's place in the depth-first order of the tree, as a number: the folder owns the keys
// [lo, hi], its own key is lo, and its sub-folders share out (lo, hi] in reading order, so that
// comparing two keys compares the folders' places in the report. 128 bits cover every tree of
// ordinary depth; where the keys run out (very deep trees), folders share a key and are taken
// newest first, as the scan's walk takes them.
// Why __extension__: unsigned __int128 is a GCC/Clang extension that -Wpedantic reports.
__extension__ typedef unsigned __int128 OrderKey;

// What walk_entries needs of a folder beyond the scan's records: its own status and every other
// entry in it, until the calling thread has reported them.
struct RawFolder {
    EntryStat self;
    OrderKey order_lo = 0;
    OrderKey order_hi = ~OrderKey(0);
    std::vector<RawRecord> entries;
    std::string names;
    std::vector<std::pair<std::uint32_t, std::uint64_t>> other_devs;   // entry index, device
    std::string text;   // walk_formatted: the folder's text, which replaces the records
    long held = 0;      // bytes counted in the walk's backlog until the folder is reported
};

RawEntry raw_entry(std::string name, const EntryStat& s) {
    RawEntry e;
    e.name = std::move(name);
    e.apparent = s.apparent;
    e.disk = s.disk;
    e.dev = s.dev;
    e.ino = s.ino;
    e.nlink = s.nlink;
    e.mode = s.mode;
    e.uid = s.uid;
    e.gid = s.gid;
    e.mtime = s.mtime;
    e.is_dir = S_ISDIR(s.mode);
    return e;
}

// Fills `e` with the record at `i` of `r`; `other` follows r.other_devs along increasing `i`.
void fill_entry(const RawFolder& r, std::size_t i, std::size_t& other, RawEntry& e) {
    const RawRecord& x = r.entries[i];
    e.name.assign(r.names, x.name_at, x.name_len);
    e.apparent = x.apparent;
    e.disk = x.disk;
    e.dev = r.self.dev;
    if (other < r.other_devs.size() && r.other_devs[other].first == i) e.dev = r.other_devs[other++].second;
    e.ino = x.ino;
    e.nlink = x.nlink;
    e.mode = x.mode;
    e.uid = x.uid;
    e.gid = x.gid;
    e.mtime = x.mtime;
    e.is_dir = false;
    e.excluded = x.mode == 0 && x.nlink == 0;
}

// What kind of walk_entries walk a Pool runs: with `format`, every folder is formatted by the
// worker that read it (walk_formatted); `root_name` is the name the root is reported under.
struct RawWalk {
    const FolderFormat* format = nullptr;
    std::string root_name;
};

// Keeps the storage of the ScanNodes a thread frees for the next ones it makes. A folder's record
// is made by the worker that lists its parent and freed by the one that completes it, nearly always
// another: through the allocator, every worker freed into the others' arenas, and on all cores
// those arenas' locks made up most of the time the workers slept. Every worker makes about as many
// records as it frees, so a short list per thread serves nearly all of them.
class NodeStore {
public:
    static constexpr std::size_t KEEP = 256;
    ~NodeStore() {
        for (void* p : m_free) ::operator delete(p);
    }
    void* take(std::size_t n) {
        if (m_free.empty()) return ::operator new(n);
        void* p = m_free.back();
        m_free.pop_back();
        return p;
    }
    void give(void* p) {
        if (m_free.size() < KEEP) m_free.push_back(p);
        else ::operator delete(p);
    }
    static NodeStore& mine() {
        thread_local NodeStore store;
        return store;
    }

private:
    std::vector<void*> m_free;
};

// A folder during the walk. Written by the worker that creates it (identity, descriptor) before it
// is queued, and then only by the worker that takes it from the queue (contents, flags).
struct ScanNode {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers see every record's own allocation, and so every use after it was freed.
#else
    static void* operator new(std::size_t n) { return NodeStore::mine().take(n); }
    static void operator delete(void* p) { NodeStore::mine().give(p); }
#endif
    std::string name;         // display name (valid UTF-8)
    std::string disk_name;    // the name as read when it differs from `name` (not valid UTF-8)
    NodePlacePtr place;       // its display path; the nodes built from this folder share it
    ScanNode* parent = nullptr;
    std::uint32_t index = 0;  // its place in the parent's `subdirs`
    const mounts::Mount* mount = nullptr;   // the mount holding the folder (in the scan's table), or null
    std::uint64_t mnt_id = 0;               // statx's mount id of the folder (0: not told)
    std::uint64_t dev = 0;
    junk::Trail trail;        // what the junk test needs of the folder's path for its entries
    exclude::State excl;      // where the exclude patterns stand after its path (none: empty)
    int fd = -1;              // opened by the parent's worker, or -1
    int open_error = 0;       // errno of that open when it failed for good
    bool fd_counted = false;  // `fd` is charged to the scan's descriptor budget
    std::int64_t own_size = 0;
    std::int64_t own_apparent = 0;
    std::int64_t modified = 0;
    std::int64_t created = 0;
    bool is_junk = false;
    bool read_only = false;
    bool denied = false;
    bool skipped = false;
    SkipReason skip_reason = SkipReason::None;
    std::vector<Leaf> leaves;
    std::string names;        // arena of the leaves' names (shown, or as read when repaired)
    std::vector<FileId> link_ids;   // ids of the leaves with `linked`, in order
    std::unique_ptr<std::vector<LeafSizes>> big_sizes;   // sizes of the leaves with `big`, in order
    std::vector<std::unique_ptr<ScanNode>> subdirs;
    // The files' part of the folder once `leaves` are turned into nodes (collect_files).
    bool files_built = false;
    std::vector<FileNodePtr> file_nodes;
    std::int64_t files_size = 0;
    std::int64_t files_apparent = 0;
    std::int64_t files_count = 0;
    std::int64_t files_newest = 0;
    std::unique_ptr<RawFolder> raw;   // walk_entries only
    // Read (or given up); set under the pool's lock, and read without it once set (walk_entries).
    std::atomic<bool> walked{false};
    // Completion (scan only): the folder itself while it is read, plus each queued sub-folder
    // that is not complete yet. The worker that brings it to 0 finishes the folder.
    std::atomic<int> pending{1};
    // The subtree holds files with several links (hard links counted once): its nodes must be
    // made in the build's order, after the walk. Set before the folder's completion is counted.
    std::atomic<bool> ordered{false};
    FileNodePtr built;        // the folder's node, made by a worker when it need not be ordered
    // Scan only. Before the folder is listed, `subdirs` is reserved and `sub_nodes` sized for
    // every entry that may be a folder (by d_type), so that `subdirs` never moves while sub-folders
    // already queued complete: such a sub-folder leaves its node in `sub_nodes` and frees its
    // ScanNode at once, so that a wide folder does not hold thousands of finished ScanNodes until
    // it completes itself. A folder past the reservation (one created since the listing) goes into
    // `late` and keeps its ScanNode until its parent is finished.
    std::vector<FileNodePtr> sub_nodes;
    std::vector<std::unique_ptr<ScanNode>> late;
    bool is_late = false;

    const std::string& on_disk() const { return disk_name.empty() ? name : disk_name; }
};

std::string root_display_name(const std::string& path) {
    return path == "/" ? std::string("/") : su::basename_of(path);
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

// The sizes a leaf holds itself (one without `big`).
LeafSizes inline_sizes(const Leaf& leaf) {
    return LeafSizes{static_cast<std::int64_t>(leaf.blocks) * 512, static_cast<std::int64_t>(leaf.apparent)};
}

FileNodePtr make_leaf(const ScanNode& node, const Leaf& leaf, const LeafSizes& sizes) {
    auto f = std::make_shared<FileNode>();
    if (leaf.repaired) {
        std::string bytes(node.names, leaf.name_at, leaf.name_len);
        f->name = su::sanitize_utf8(bytes);
        f->place = make_place(node.place, std::move(bytes));
        f->raw_name = true;
    } else {
        f->name.assign(node.names, leaf.name_at, leaf.name_len);
        f->place = make_place(node.place, f->name);
    }
    f->size = sizes.disk;
    f->apparent = sizes.apparent;
    f->file_count = 1;
    f->modified = leaf.modified;
    f->created = leaf.created;
    f->category = static_cast<FileCategory>(leaf.category);
    f->is_junk = leaf.is_junk;
    f->is_readonly = node.read_only;
    f->seal();
    return f;
}

// Turns a folder's file records into its file children: the files of at least
// COLLAPSE_THRESHOLD on their own, the smaller ones as one "Small files" group when there are
// two or more. A later link to a file counted elsewhere (`dropped`) is left out. The records are
// freed afterwards.
void collect_files(ScanNode& node, const std::string& small_name, std::vector<const Leaf*>& small) {
    small.clear();
    node.file_nodes.reserve(node.file_nodes.size() + 1);
    std::size_t big_at = 0;
    for (const Leaf& leaf : node.leaves) {
        const LeafSizes sizes = leaf.big ? (*node.big_sizes)[big_at++] : inline_sizes(leaf);
        if (leaf.dropped) continue;
        node.files_size += sizes.disk;
        node.files_apparent += sizes.apparent;
        node.files_count += 1;
        node.files_newest = std::max(node.files_newest, leaf.modified);
        if (sizes.disk >= COLLAPSE_THRESHOLD || sizes.apparent >= COLLAPSE_THRESHOLD)
            node.file_nodes.push_back(make_leaf(node, leaf, sizes));
        else small.push_back(&leaf);   // never `big`
    }
    if (small.size() == 1) {
        node.file_nodes.push_back(make_leaf(node, *small[0], inline_sizes(*small[0])));
    } else if (small.size() >= 2) {
        SmallFiles group;
        for (const Leaf* l : small) {
            const LeafSizes sizes = inline_sizes(*l);
            group.size += sizes.disk;
            group.apparent += sizes.apparent;
            group.count += 1;
            group.newest = std::max(group.newest, l->modified);
            group.by_category[l->category % CATEGORY_COUNT] += sizes.disk;
            group.apparent_by_category[l->category % CATEGORY_COUNT] += sizes.apparent;
        }
        node.file_nodes.push_back(small_files_group(node.place, small_name, node.modified, node.created,
                                                    node.read_only, group));
    }
    small.clear();
    std::vector<Leaf>().swap(node.leaves);
    std::string().swap(node.names);
    std::vector<FileId>().swap(node.link_ids);
    node.big_sizes.reset();
    node.files_built = true;
}

// How the walk treats the mount holding a folder: the table's entry and whether the folder shows
// what the scan reaches at another place too (mounts::repeated_below).
struct MountEntry {
    const mounts::Mount* mount = nullptr;
    bool repeated = false;
};

class Pool {
public:
    // `raw`: walk_entries's walk (every entry kept for the calling thread, queued in the report's
    // order); null for a scan.
    Pool(ScanProgress& progress, const Options& options, const mounts::Table& table, const ScanNode& root, int root_fd,
         const std::string& root_scan_path, const RawWalk* raw, std::vector<ScanNode*>& ordered)
        : m_progress(progress), m_options(options), m_table(table), m_excludes(options.excludes.get()),
          m_root_dev(root.dev), m_root_fd(root_fd), m_raw(raw != nullptr),
          m_format(raw ? raw->format : nullptr), m_root_name(raw ? raw->root_name : std::string()),
          m_ordered(&ordered) {
        struct rlimit rl;
        long soft = 1024;
        if (::getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
            soft = static_cast<long>(rl.rlim_cur);
        // Half of the process's descriptors at most, leaving room for the rest of the program and
        // for the few descriptors each worker holds while it reads and reopens folders.
        long budget = soft / 2 - 8L * worker_count() - 32;
        m_fd_budget = static_cast<int>(std::clamp(budget, 0L, 16384L));
        index_mounts(root, root_scan_path);
    }

    void push(ScanNode* node) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_raw) push_ordered_locked(node);
            else m_queue.push_back(node);
        }
        m_cv.notify_one();
    }

    // Queues a worker's batch of new folders under one lock. The walk takes the queue's back
    // (roughly depth first: a subtree is read while its folders are still in the kernel's
    // caches, which on the benchmark tree is about a quarter faster than breadth first, and
    // fewer folders wait in the queue), so the folders go in backwards: the first one read is
    // taken first.
    void push_all(std::vector<ScanNode*>& nodes) {
        if (nodes.empty()) return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_raw) {
                for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) push_ordered_locked(*it);
            } else {
                m_queue.insert(m_queue.end(), nodes.rbegin(), nodes.rend());
            }
        }
        if (nodes.size() == 1) m_cv.notify_one();
        else m_cv.notify_all();
        nodes.clear();
    }

    void run();
    // walk_entries: blocks until `node` has been read (or given up). Past the backlog the
    // workers read only this folder, so the wait always ends.
    void wait_walked(const ScanNode& node) {
        if (node.walked.load(std::memory_order_acquire)) return;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (node.walked.load(std::memory_order_relaxed)) return;
        m_needed = &node;
        m_cv.notify_all();
        m_walked_cv.wait(lock, [&] { return node.walked.load(std::memory_order_relaxed); });
        m_needed = nullptr;
    }
    // walk_entries: a folder holding `held` bytes was reported and freed.
    void reported(long held) {
        const long before = m_backlog.fetch_sub(held, std::memory_order_relaxed);
        if (before >= RAW_BACKLOG && before - held < RAW_BACKLOG) {
            { std::lock_guard<std::mutex> lock(m_mutex); }   // a worker checking the backlog is asleep now
            m_cv.notify_all();
        }
    }

private:
    struct Worker {
        std::vector<char> dents;   // the folder's directory entries, as getdents64 returns them
        std::string raw;           // the entry's name as read
        std::string shown;         // the entry's name made valid UTF-8
        std::vector<ScanNode*> found;   // new folders not yet queued
        // Scan: the worker's own folders still to read, taken from the back (newest first). They
        // go to the shared queue only when another worker waits for work (Pool::share).
        std::vector<ScanNode*> own;
        // walk_entries: folders of a chain read one after another, not yet marked walked.
        std::vector<ScanNode*> chain;
        std::vector<const Leaf*> small;
        std::int64_t bytes = 0, files = 0;   // counted, not yet handed to the progress record
        std::chrono::steady_clock::time_point told{};   // when they were last handed over
        RawEntry entry;            // walk_formatted: the entry being formatted
    };

    // Counts `node` (read, or given up) as complete and finishes every folder that completes
    // with it, up the chain of parents; `node` may be freed when it returns.
    void complete(ScanNode& node, Worker& w);
    void index_mounts(const ScanNode& root, const std::string& root_scan_path);
    void process(ScanNode& folder, Worker& w);
    bool read_entries(int fd, Worker& w, std::size_t& used);
    int open_folder(ScanNode& folder);
    int reopen_by_chain(const ScanNode& folder);
    void close_fd(ScanNode& folder);
    // SkipReason::None when the walk may enter a folder on device `dev` held by `mount`.
    SkipReason skip_reason(std::uint64_t dev, const mounts::Mount* mount) const;
    // The mount holding a sub-folder of `folder` with status `st`, and whether it is repeated.
    MountEntry mount_of(const ScanNode& folder, const EntryStat& st, const NodePlacePtr& place) const;
    // `raw`: the name as read when it is not valid UTF-8 (`shown` is then its repaired form),
    // otherwise empty.
    void add_file(ScanNode& folder, const EntryStat& st, std::string_view shown, std::string_view raw);
    void add_raw(ScanNode& folder, Worker& w, const EntryStat& st);
    void add_raw_excluded(ScanNode& folder, std::string_view name);
    // walk_entries: counts what the folder holds until it is reported; walk_formatted first turns
    // its records into its text.
    void finish_raw(ScanNode& folder, Worker& w);
    void add_folder(ScanNode& folder, int folder_fd, Worker& w, const EntryStat& st, bool valid);
    void keep_child(ScanNode& folder, std::unique_ptr<ScanNode> child);

    ScanProgress& m_progress;
    const Options m_options;
    // The mount table as the scan started, held by the scan (every ScanNode's `mount` points into
    // it); read-only during the walk.
    const mounts::Table m_table;
    const exclude::Matcher* const m_excludes;   // the options' patterns; null without any
    const std::uint64_t m_root_dev;
    const int m_root_fd;
    const bool m_raw;
    const FolderFormat* const m_format;   // walk_formatted; read-only during the walk
    const std::string m_root_name;
    int m_fd_budget = 0;
    std::atomic<int> m_fds_in_queue{0};   // descriptors opened ahead and not yet closed
    // The table's mounts by mount id.
    std::unordered_map<std::uint64_t, MountEntry> m_mounts;
    const std::string m_small_name = tr("Small files");

    std::mutex m_mutex;   // guards m_queue, m_active, m_done and ScanNode::walked
    std::condition_variable m_cv;
    std::condition_variable m_walked_cv;   // a folder was read (walk_entries)
    // walk_entries: bytes of records or texts read and not yet reported; past RAW_BACKLOG the
    // workers read only the folder the calling thread waits for (m_needed, guarded by m_mutex),
    // so that memory stays bounded however far ahead of the report the walk could run.
    static constexpr long RAW_BACKLOG = 32L << 20;
    // walk_entries: the most folders of a chain that one worker reads before the report gets them.
    static constexpr std::size_t CHAIN_BATCH = 64;
    std::atomic<long> m_backlog{0};
    const ScanNode* m_needed = nullptr;
    std::mutex m_ordered_mutex;            // guards *m_ordered
    std::vector<ScanNode*>* m_ordered;     // complete folders left to finish_ordered
    ScanNode* take_locked();
    bool queue_empty_locked() const { return m_raw ? m_by_order.empty() : m_queue.empty(); }
    std::deque<ScanNode*> m_queue;   // scan: taken from the back
    // walk_entries: folders queued by their place in the report's order (a heap whose front is
    // the earliest), so that the workers read the folders the report reaches next, and what is
    // read ahead of it stays small. Equal keys: the newest first.
    struct Queued {
        OrderKey key;
        std::uint64_t seq;
        ScanNode* node;
    };
    static bool taken_later(const Queued& a, const Queued& b) {
        return a.key != b.key ? a.key > b.key : a.seq < b.seq;
    }
    void push_ordered_locked(ScanNode* node) {
        m_by_order.push_back(Queued{node->raw->order_lo, m_seq++, node});
        std::push_heap(m_by_order.begin(), m_by_order.end(), taken_later);
    }
    ScanNode* take_ordered_locked(std::size_t at);
    std::vector<Queued> m_by_order;
    std::uint64_t m_seq = 0;
    int m_active = 0;   // workers holding folders to read (one in hand, or their own)
    // Workers waiting for the queue; changed under m_mutex, read without it to decide to share.
    std::atomic<int> m_waiting{0};
    void share(Worker& w);
    bool m_done = false;
};

void Pool::index_mounts(const ScanNode& root, const std::string& root_scan_path) {
    // The table as it is now: a mount made since the program started is seen by this scan. Which
    // mounts repeat what the scan reaches elsewhere is decided here, from the table alone, so
    // that it does not depend on which worker gets where first.
    for (const mounts::Mount& m : *m_table) m_mounts[static_cast<std::uint64_t>(m.id)] = MountEntry{&m, false};
    if (root.mnt_id == 0) return;
    auto holder = m_mounts.find(root.mnt_id);
    if (holder == m_mounts.end()) return;
    char* real = ::realpath(root_scan_path.c_str(), nullptr);
    if (!real) return;
    const std::string where(real);
    std::free(real);
    const std::uint64_t root_dev = holder->second.mount->dev;
    auto entered = [&](const mounts::Mount& m) {
        return m.dev == root_dev || (!mounts::is_risky_fs(m.fs_type) && !mounts::is_pseudo_fs(m.fs_type) &&
                                     !mounts::is_image_fs(m.fs_type) && !m_options.one_filesystem);
    };
    for (int id : mounts::repeated_below(*m_table, static_cast<int>(root.mnt_id), where, entered))
        m_mounts[static_cast<std::uint64_t>(id)].repeated = true;
}

// Each worker of a scan keeps the sub-folders it finds for itself and reads them newest first,
// without a lock: a subtree is read by one worker while its entries are warm, and the shared queue
// is visited only when a worker runs out of folders or another waits for work (then the waiting
// ones get half of a worker's folders, the oldest, which hold the most below them). With one
// shared stack, every folder went twice through its lock, and on all cores the workers queued
// for it. walk_entries's folders all go through the queue, ordered by the report.
void Pool::run() {
    Worker w;
    ScanNode* node = nullptr;
    for (;;) {
        if (!node && !w.own.empty()) {
            node = w.own.back();
            w.own.pop_back();
        }
        if (!node) {
            std::unique_lock<std::mutex> lock(m_mutex);
            node = take_locked();
            if (!node) {
                m_waiting.fetch_add(1, std::memory_order_relaxed);
                m_cv.wait(lock, [&] { return (node = take_locked()) != nullptr || (queue_empty_locked() && m_done); });
                m_waiting.fetch_sub(1, std::memory_order_relaxed);
            }
            if (!node) break;
            ++m_active;
        }
        process(*node, w);
        if (m_raw) finish_raw(*node, w);
        else complete(*node, w);   // `node` may be gone now
        // walk_entries: a folder whose only sub-folder is new is followed by that sub-folder on
        // the same worker, without the queue; the report gets the chain's folders together.
        if (m_raw && w.found.size() == 1 && w.chain.size() < CHAIN_BATCH &&
            m_backlog.load(std::memory_order_relaxed) < RAW_BACKLOG) {
            w.chain.push_back(node);
            node = w.found.front();
            w.found.clear();
            continue;
        }
        if (!m_raw) {
            w.own.insert(w.own.end(), w.found.rbegin(), w.found.rend());
            w.found.clear();
            node = nullptr;
            if (w.own.size() > 1 && m_waiting.load(std::memory_order_relaxed) > 0) share(w);
            if (!w.own.empty()) continue;
        }
        // One trip through the lock ends the folder, queues its sub-folders (walk_entries) and
        // takes the next folder.
        const std::size_t queued = w.found.size();
        bool finished = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_raw) {
                for (ScanNode* c : w.chain) c->walked.store(true, std::memory_order_release);
                node->walked.store(true, std::memory_order_release);
                for (auto it = w.found.rbegin(); it != w.found.rend(); ++it) push_ordered_locked(*it);
            }
            node = take_locked();
            if (!node) {
                --m_active;
                if (queue_empty_locked() && m_active == 0) m_done = finished = true;
            }
        }
        w.found.clear();
        w.chain.clear();
        if (m_raw) m_walked_cv.notify_all();
        // Folders left in the queue beyond the one taken: wake as many workers.
        const std::size_t left = node ? queued - std::min<std::size_t>(queued, 1) : queued;
        if (finished || left > 1) m_cv.notify_all();
        else if (left == 1) m_cv.notify_one();
    }
    if (w.files > 0 || w.bytes > 0) m_progress.add(w.bytes, w.files);
}

void Pool::share(Worker& w) {
    const std::size_t give = w.own.size() / 2;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The oldest first, so that the newest of them is taken first.
        m_queue.insert(m_queue.end(), w.own.begin(), w.own.begin() + static_cast<std::ptrdiff_t>(give));
    }
    w.own.erase(w.own.begin(), w.own.begin() + static_cast<std::ptrdiff_t>(give));
    if (give == 1) m_cv.notify_one();
    else m_cv.notify_all();
}

// Takes the heap's element at `at` out of it.
ScanNode* Pool::take_ordered_locked(std::size_t at) {
    ScanNode* node = m_by_order[at].node;
    const std::size_t last = m_by_order.size() - 1;
    if (at != last) {
        m_by_order[at] = m_by_order[last];
        m_by_order.pop_back();
        // The moved element goes up or down to its place.
        std::push_heap(m_by_order.begin(), m_by_order.begin() + static_cast<std::ptrdiff_t>(at) + 1, taken_later);
        for (std::size_t i = at;;) {
            std::size_t c = 2 * i + 1;
            if (c >= m_by_order.size()) break;
            if (c + 1 < m_by_order.size() && taken_later(m_by_order[c], m_by_order[c + 1])) ++c;
            if (!taken_later(m_by_order[i], m_by_order[c])) break;
            std::swap(m_by_order[i], m_by_order[c]);
            i = c;
        }
    } else {
        m_by_order.pop_back();
    }
    return node;
}

ScanNode* Pool::take_locked() {
    if (m_raw) {
        if (m_by_order.empty()) return nullptr;
        if (m_backlog.load(std::memory_order_relaxed) < RAW_BACKLOG) return take_ordered_locked(0);
        if (!m_needed) return nullptr;
        // Past the backlog: the folder the report waits for, or one the report reaches soon (below
        // the same parent), looked for from the front.
        const ScanNode* near = m_needed->parent ? m_needed->parent : m_needed;
        auto soon = [&](const ScanNode* n) {
            for (int up = 0; n && up < 64; ++up, n = n->parent)
                if (n == m_needed || n == near) return true;
            return false;
        };
        const std::size_t looked = std::min<std::size_t>(m_by_order.size(), 256);
        for (std::size_t i = 0; i < m_by_order.size(); ++i) {
            const ScanNode* n = m_by_order[i].node;
            if (n == m_needed || (i < looked && soon(n))) return take_ordered_locked(i);
        }
        return nullptr;
    }
    if (m_queue.empty()) return nullptr;
    ScanNode* node = m_queue.back();
    m_queue.pop_back();
    return node;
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

MountEntry Pool::mount_of(const ScanNode& folder, const EntryStat& st, const NodePlacePtr& place) const {
    if (st.mnt_id != 0) {
        // A folder is a mount point exactly when its mount id differs from its parent's.
        if (st.mnt_id == folder.mnt_id) return MountEntry{folder.mount, false};
        auto it = m_mounts.find(st.mnt_id);
        return it != m_mounts.end() ? it->second : MountEntry{};   // mounted after the table was read
    }
    // Limitation: kernels before 5.8 do not tell the mount id; a mount point is then seen only
    // by its change of device (a bind mount is not recognised), and looked up by its path.
    if (st.dev == folder.dev) return MountEntry{folder.mount, false};
    return MountEntry{mounts::for_path_in(*m_table, place->path()), false};
}

SkipReason Pool::skip_reason(std::uint64_t dev, const mounts::Mount* m) const {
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

// Gives the folders queued from `parent` (in reading order) their keys in the report's order.
void share_order(const RawFolder& parent, const std::vector<ScanNode*>& subs) {
    if (subs.empty()) return;
    const OrderKey lo = parent.order_lo;
    const OrderKey room = parent.order_hi - lo;   // keys below the folder: lo + 1 .. hi
    const OrderKey n = subs.size();
    const OrderKey width = room / n;
    for (std::size_t i = 0; i < subs.size(); ++i) {
        RawFolder& r = *subs[i]->raw;
        if (width > 0) {
            r.order_lo = lo + 1 + i * width;
            r.order_hi = r.order_lo + (width - 1);
        } else {
            // Out of keys: the rest share the last ones, in order.
            r.order_lo = r.order_hi = room == 0 ? lo : lo + 1 + std::min<OrderKey>(i, room - 1);
        }
    }
}

struct Dirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

void Pool::add_file(ScanNode& folder, const EntryStat& st, std::string_view shown, std::string_view raw) {
    const bool repaired = !raw.empty();
    const std::string_view kept = repaired ? raw : shown;
    Leaf leaf;
    const std::int64_t blocks = st.disk / 512;
    if (blocks <= UINT32_MAX && st.apparent <= UINT32_MAX && st.disk % 512 == 0) {
        leaf.blocks = static_cast<std::uint32_t>(blocks);
        leaf.apparent = static_cast<std::uint32_t>(st.apparent);
        leaf.big = 0;
    } else {
        if (!folder.big_sizes) folder.big_sizes = std::make_unique<std::vector<LeafSizes>>();
        folder.big_sizes->push_back(LeafSizes{st.disk, st.apparent});
        leaf.big = 1;
    }
    leaf.modified = st.mtime;
    leaf.created = st.ctime;
    leaf.name_at = static_cast<std::uint32_t>(folder.names.size());
    leaf.name_len = static_cast<std::uint16_t>(std::min<std::size_t>(kept.size(), 0xFFFF));
    folder.names.append(kept.substr(0, leaf.name_len));
    leaf.category = static_cast<std::uint8_t>(file_category(shown, st.mode));
    leaf.is_junk = junk::is_junk(folder.trail, shown) ? 1 : 0;
    leaf.linked = st.nlink > 1 ? 1 : 0;
    leaf.repaired = repaired ? 1 : 0;
    leaf.dropped = 0;
    if (leaf.linked) folder.link_ids.push_back(FileId{st.dev, st.ino});
    folder.leaves.push_back(leaf);
}

void Pool::add_raw(ScanNode& folder, Worker& w, const EntryStat& st) {
    RawFolder& r = *folder.raw;
    RawRecord e;
    e.apparent = st.apparent;
    e.disk = st.disk;
    e.mtime = st.mtime;
    e.ino = st.ino;
    e.nlink = st.nlink;
    e.mode = st.mode;
    e.uid = st.uid;
    e.gid = st.gid;
    e.name_at = static_cast<std::uint32_t>(r.names.size());
    e.name_len = static_cast<std::uint32_t>(w.raw.size());
    r.names.append(w.raw);
    if (st.dev != r.self.dev) r.other_devs.emplace_back(static_cast<std::uint32_t>(r.entries.size()), st.dev);
    r.entries.push_back(e);
}

void Pool::add_raw_excluded(ScanNode& folder, std::string_view name) {
    RawFolder& r = *folder.raw;
    RawRecord e;
    e.nlink = 0;
    e.name_at = static_cast<std::uint32_t>(r.names.size());
    e.name_len = static_cast<std::uint32_t>(name.size());
    r.names.append(name);
    r.entries.push_back(e);
}

void Pool::finish_raw(ScanNode& folder, Worker& w) {
    RawFolder& r = *folder.raw;
    if (m_format) {
        RawEntry info = raw_entry(folder.parent ? folder.on_disk() : m_root_name, r.self);
        info.read_error = folder.denied;
        info.skipped = folder.skip_reason;
        std::optional<std::uint64_t> parent_dev;
        if (folder.parent) parent_dev = folder.parent->dev;
        r.text.reserve(r.names.size() + 96 * (r.entries.size() + 1));
        m_format->open(info, parent_dev, r.text);
        std::size_t other = 0;
        for (std::size_t i = 0; i < r.entries.size(); ++i) {
            fill_entry(r, i, other, w.entry);
            m_format->entry(w.entry, info, r.text);
        }
        std::vector<RawRecord>().swap(r.entries);
        std::string().swap(r.names);
        std::vector<std::pair<std::uint32_t, std::uint64_t>>().swap(r.other_devs);
        if (r.text.capacity() > r.text.size() + r.text.size() / 4 + 64) r.text.shrink_to_fit();
        r.held = static_cast<long>(r.text.capacity());
    } else {
        r.held = static_cast<long>(r.entries.capacity() * sizeof(RawRecord) + r.names.capacity());
    }
    m_backlog.fetch_add(r.held, std::memory_order_relaxed);
}

// Keeps a new sub-folder in its folder without ever moving `subdirs` while the scan's queued
// sub-folders may complete (ScanNode::sub_nodes).
void Pool::keep_child(ScanNode& folder, std::unique_ptr<ScanNode> child) {
    if (!m_raw && folder.subdirs.size() == folder.subdirs.capacity()) {
        child->is_late = true;
        child->index = static_cast<std::uint32_t>(folder.subdirs.capacity() + folder.late.size());
        folder.late.push_back(std::move(child));
    } else {
        folder.subdirs.push_back(std::move(child));
    }
}

void Pool::add_folder(ScanNode& folder, int folder_fd, Worker& w, const EntryStat& st, bool valid) {
    auto child = std::make_unique<ScanNode>();
    ScanNode& c = *child;
    c.name = w.shown;
    if (!valid) c.disk_name = w.raw;
    c.place = make_place(folder.place, c.on_disk());
    c.parent = &folder;
    c.index = static_cast<std::uint32_t>(folder.subdirs.size());
    c.modified = st.mtime;
    c.created = st.ctime;
    c.dev = st.dev;
    c.mnt_id = st.mnt_id;
    if (m_raw) {
        c.raw = std::make_unique<RawFolder>();
        c.raw->self = st;
    } else {
        c.trail = junk::trail_below(folder.trail, c.name);
        c.is_junk = c.trail.below || junk::is_junk_name(c.name);
    }
    if (m_excludes) c.excl = m_excludes->below(folder.excl, w.raw);
    const MountEntry mount = mount_of(folder, st, c.place);
    c.mount = mount.mount;
    SkipReason why = skip_reason(st.dev, c.mount);
    if (why == SkipReason::None && mount.repeated) why = SkipReason::Repeated;
    if (why != SkipReason::None) {
        c.skipped = true;
        c.skip_reason = why;
        // A repeated folder stands for the mount-point folder it covers, which a scan of the tree
        // without the mount would count: its own blocks, as seen.
        if (why == SkipReason::Repeated) {
            c.own_size = st.disk;
            c.own_apparent = st.apparent;
        }
        if (m_raw) finish_raw(c, w);
        c.walked.store(true, std::memory_order_relaxed);   // never queued; published with its folder
        keep_child(folder, std::move(child));
        m_progress.add_skipped(why);
        return;
    }
    c.own_size = st.disk;
    c.own_apparent = st.apparent;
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
    folder.pending.fetch_add(1, std::memory_order_relaxed);   // before any worker can see it
    keep_child(folder, std::move(child));
    w.found.push_back(&c);
    // While another worker waits, a wide folder's sub-folders reach it in small batches, before
    // the folder is read to its end. walk_entries queues a folder's sub-folders together, so that
    // they are taken in the order it reports them.
    if (!m_raw && w.found.size() >= 4 && m_waiting.load(std::memory_order_relaxed) > 0) push_all(w.found);
}

void Pool::process(ScanNode& folder, Worker& w) {
    if (m_progress.is_cancelled()) {
        close_fd(folder);
        return;
    }
    // The progress record hears from a worker at most once a millisecond (the window looks every
    // 120 ms): through its lock once per folder, the workers of a wide tree's small folders
    // waited for each other there.
    const auto now = std::chrono::steady_clock::now();
    if (now - w.told >= std::chrono::milliseconds(1)) {
        m_progress.advance(folder.place, w.bytes, w.files);
        w.bytes = w.files = 0;
        w.told = now;
    }
    int fd = open_folder(folder);
    std::size_t used = 0;
    if (fd < 0 || !read_entries(fd, w, used)) {
        close_fd(folder);
        folder.denied = true;
        m_progress.add_denied();
        return;
    }

    std::size_t count = 0, dirs = 0;
    for (std::size_t at = 0; at < used;) {
        const auto* d = reinterpret_cast<const Dirent64*>(w.dents.data() + at);
        at += d->d_reclen;
        ++count;
        if (d->d_type == DT_DIR || d->d_type == DT_UNKNOWN) ++dirs;
    }
    if (!m_raw) {
        folder.subdirs.reserve(dirs);
        folder.sub_nodes.resize(folder.subdirs.capacity());
    }
    if (m_raw) {
        folder.raw->entries.reserve(count);
        folder.raw->names.reserve(count * 12);
    } else {
        folder.names.reserve(count * 16);
    }
    std::int64_t bytes = 0, files = 0, excluded = 0;
    std::int64_t unlisted = 0;   // apparent bytes of entries with nothing on disk and no node
    bool unsearchable = false;
    for (std::size_t at = 0; at < used;) {
        if (m_progress.is_cancelled()) break;
        const auto* d = reinterpret_cast<const Dirent64*>(w.dents.data() + at);
        at += d->d_reclen;
        const char* nm = d->d_name;
        if (nm[0] == '.' && (nm[1] == 0 || (nm[1] == '.' && nm[2] == 0))) continue;
        // An excluded entry is decided on its name as read, before its status is taken.
        if (m_excludes && m_excludes->excludes(folder.excl, nm)) {
            ++excluded;
            if (m_raw) add_raw_excluded(folder, nm);
            continue;
        }
        EntryStat st;
        if (!stat_at(fd, nm, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, st)) {
            // A folder that may be listed but not searched (read without execute permission)
            // gives names without sizes: its contents are unknown, not empty.
            if (errno == EACCES) unsearchable = true;
            if (unsearchable) break;
            continue;   // the entry vanished meanwhile
        }
        const bool is_dir = S_ISDIR(st.mode);
        if (m_raw && !is_dir) {
            w.raw.assign(nm);
            add_raw(folder, w, st);
            bytes += st.disk;
            ++files;
            continue;
        }
        if (!is_dir && st.disk <= 0 && !(S_ISREG(st.mode) && st.apparent > 0)) {
            // Nothing on disk: no node. A link's (or a device's) few bytes still count in the
            // folder's apparent size, as du counts them; a file of holes alone is a node.
            unlisted += st.apparent;
            continue;
        }
        const std::string_view name(nm);
        const bool valid = su::is_valid_utf8(name);
        if (is_dir) {
            w.raw.assign(name);
            if (valid) w.shown.assign(name);
            else w.shown = su::sanitize_utf8(w.raw);
            add_folder(folder, fd, w, st, valid);
            continue;
        }
        if (folder.leaves.empty()) folder.leaves.reserve(count);
        if (valid) {
            add_file(folder, st, name, {});
        } else {
            w.raw.assign(name);
            w.shown = su::sanitize_utf8(w.raw);
            add_file(folder, st, w.shown, w.raw);
        }
        bytes += st.disk;
        ++files;
    }
    close_fd(folder);
    if (m_raw) share_order(*folder.raw, w.found);   // queued by run(), with the folder's end
    if (unsearchable) {
        folder.denied = true;
        m_progress.add_denied();
        folder.leaves.clear();
        folder.link_ids.clear();
        folder.big_sizes.reset();
        if (m_raw) folder.raw->entries.clear();
        bytes = files = excluded = unlisted = 0;
    }
    if (excluded > 0) m_progress.add_excluded(excluded);
    folder.own_apparent += unlisted;
    if (m_raw) {
        w.bytes += bytes;
        w.files += files;
        return;
    }
    // Unless a file has several links (the first link in the build's order keeps its node), the
    // files' part of the folder does not depend on other folders: build it here, in parallel.
    if (!m_options.dedupe_hard_links || folder.link_ids.empty()) {
        collect_files(folder, m_small_name, w.small);
    } else {
        folder.ordered.store(true, std::memory_order_relaxed);
        if (folder.leaves.capacity() > folder.leaves.size() + folder.leaves.size() / 4 + 4)
            folder.leaves.shrink_to_fit();
    }
    w.bytes += bytes;
    w.files += files;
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

FileCategory file_category(std::string_view name, std::uint32_t mode) {
    // su::extension_of's rule on a view: the lower-cased text after the last dot, none for dot
    // files and "file.". Runs for every file of a scan: short extensions need no allocation.
    std::string ext;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot != 0 && dot + 1 < name.size()) {
        ext.assign(name, dot + 1);
        for (char& ch : ext)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    FileCategory c = category::from_extension(ext);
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
    g->apparent = files.apparent;
    g->file_count = files.count;
    g->modified = std::max(folder_modified, files.newest);
    g->created = folder_created;
    g->category = FileCategory::Other;
    g->is_aggregate = true;
    g->is_readonly = read_only;
    g->path_repaired = files.repaired;   // only a saved scan's group can have lost its bytes
    g->category_bytes = CategoryBytes(files.by_category, files.apparent_by_category);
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
    std::int64_t apparent = 0;
    std::int64_t files = 0;
    std::int64_t newest = 0;
};

void enter(Frame& fr, const std::string& small_name, std::vector<const Leaf*>& small) {
    ScanNode& node = *fr.node;
    if (!node.files_built) collect_files(node, small_name, small);
    fr.children = std::move(node.file_nodes);
    fr.children.reserve(fr.children.size() + node.subdirs.size());
    fr.total = node.own_size + node.files_size;
    fr.apparent = node.own_apparent + node.files_apparent;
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
    d->apparent = fr.apparent;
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
    d->raw_name = !node.disk_name.empty();
    d->seal();
    return d;
}

// The node of a folder that was not read (skipped): no files, no sub-folders.
FileNodePtr leaf_folder(ScanNode& node) {
    Frame fr{&node};
    fr.total = node.own_size;
    fr.apparent = node.own_apparent;
    fr.newest = node.modified;
    return finish(fr);
}

// The folder's node from its files and its sub-folders' nodes (each finished already, or a
// folder that was not read); its ScanNodes are freed.
FileNodePtr finish_folder(ScanNode& n, const std::string& small_name, std::vector<const Leaf*>& small) {
    Frame fr{&n};
    enter(fr, small_name, small);
    for (auto& late : n.late) n.subdirs.push_back(std::move(late));   // complete: nothing moves now
    for (std::size_t i = 0; i < n.subdirs.size(); ++i) {
        auto& sub = n.subdirs[i];
        FileNodePtr c = i < n.sub_nodes.size() && n.sub_nodes[i] ? std::move(n.sub_nodes[i])
                        : sub->built                           ? std::move(sub->built)
                                                               : leaf_folder(*sub);
        fr.total += c->size;
        fr.apparent += c->apparent;
        fr.files += c->file_count;
        fr.newest = std::max(fr.newest, c->modified);
        fr.children.push_back(std::move(c));
        sub.reset();
    }
    std::vector<std::unique_ptr<ScanNode>>().swap(n.subdirs);
    std::vector<std::unique_ptr<ScanNode>>().swap(n.late);
    std::vector<FileNodePtr>().swap(n.sub_nodes);
    return finish(fr);
}

// Whether file `a_leaf` of folder `a` comes before file `b_leaf` of folder `b` in the order that
// decides which of several links keeps its node: depth first, a folder's own files (in reading
// order) before its sub-folders (in reading order).
bool comes_before(const ScanNode* a, std::uint32_t a_leaf, const ScanNode* b, std::uint32_t b_leaf,
                  std::vector<const ScanNode*>& up_a, std::vector<const ScanNode*>& up_b) {
    if (a == b) return a_leaf < b_leaf;
    up_a.clear();
    up_b.clear();
    for (const ScanNode* n = a; n; n = n->parent) up_a.push_back(n);
    for (const ScanNode* n = b; n; n = n->parent) up_b.push_back(n);
    auto ia = up_a.rbegin(), ib = up_b.rbegin();   // from the root down
    while (ia != up_a.rend() && ib != up_b.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == up_a.rend()) return true;    // `a` holds `b`: its own files come first
    if (ib == up_b.rend()) return false;
    return (*ia)->index < (*ib)->index;
}

// Marks every link but the first (in the order above) of each file with several links as
// dropped. Such files lie only in `ordered` folders, whose records are still there.
void drop_later_links(const std::vector<ScanNode*>& ordered) {
    struct Where {
        ScanNode* folder;
        std::uint32_t leaf;
    };
    std::unordered_map<FileId, Where, FileIdHash> first;
    first.reserve(4096);
    std::vector<const ScanNode*> up_a, up_b;
    for (ScanNode* f : ordered) {
        std::size_t link_at = 0;
        for (std::uint32_t i = 0; i < f->leaves.size(); ++i) {
            Leaf& leaf = f->leaves[i];
            if (!leaf.linked) continue;
            auto [it, fresh] = first.try_emplace(f->link_ids[link_at++], Where{f, i});
            if (fresh) continue;
            Where& w = it->second;
            if (comes_before(f, i, w.folder, w.leaf, up_a, up_b)) {
                w.folder->leaves[w.leaf].dropped = 1;
                w = Where{f, i};
            } else {
                leaf.dropped = 1;
            }
        }
    }
}

// Makes the nodes of the `ordered` folders (complete, links decided) with `threads` threads, each
// folder once all its ordered sub-folders are done; the root's ends in `root.built`.
void finish_ordered(const std::vector<ScanNode*>& ordered, int threads) {
    for (ScanNode* f : ordered) f->pending.store(0, std::memory_order_relaxed);
    for (ScanNode* f : ordered)
        if (f->parent) f->parent->pending.fetch_add(1, std::memory_order_relaxed);
    std::mutex mutex;   // guards ready and left
    std::condition_variable cv;
    std::vector<ScanNode*> ready;
    std::size_t left = ordered.size();
    for (ScanNode* f : ordered)
        if (f->pending.load(std::memory_order_relaxed) == 0) ready.push_back(f);
    const std::string small_name = tr("Small files");
    auto work = [&] {
        std::vector<const Leaf*> small;
        for (;;) {
            ScanNode* f = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                cv.wait(lock, [&] { return !ready.empty() || left == 0; });
                if (ready.empty()) return;
                f = ready.back();
                ready.pop_back();
            }
            f->built = finish_folder(*f, small_name, small);
            ScanNode* parent = f->parent;
            const bool parent_ready = parent && parent->pending.fetch_sub(1, std::memory_order_acq_rel) == 1;
            {
                std::lock_guard<std::mutex> lock(mutex);
                --left;
                if (parent_ready) ready.push_back(parent);
            }
            cv.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.push_back(start_thread(work));
    work();
    for (auto& t : pool) t.join();
}

// Finishing in parallel: a folder whose subtree holds no file with several links (or when links
// are not counted once) does not depend on any other folder, so the worker that completes it
// (reads it last, or completes its last sub-folder) makes its node at once, and frees its
// ScanNodes. The rest waits in `m_ordered` until the walk has ended and the links are decided.
void Pool::complete(ScanNode& node, Worker& w) {
    ScanNode* n = &node;
    while (n) {
        // Acquire: what the other workers wrote into this folder and its sub-folders before their
        // own completions were counted is visible here.
        if (n->pending.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        ScanNode* parent = n->parent;
        if (n->ordered.load(std::memory_order_relaxed)) {
            if (parent) parent->ordered.store(true, std::memory_order_relaxed);
            std::lock_guard<std::mutex> lock(m_ordered_mutex);
            m_ordered->push_back(n);
        } else {
            FileNodePtr made = finish_folder(*n, m_small_name, w.small);
            if (parent && !n->is_late) {
                parent->sub_nodes[n->index] = std::move(made);
                parent->subdirs[n->index].reset();   // frees `n`: nobody else looks at it now
            } else {
                n->built = std::move(made);
            }
        }
        n = parent;
    }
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

namespace {

std::string normalized_root(const std::string& root_path) {
    std::string display = root_path;
    while (display.size() > 1 && display.back() == '/') display.pop_back();
    if (display.empty()) display = "/";
    return display;
}

// Fills the root's record from its status; false when it cannot be examined or is no folder.
bool prepare_root(ScanNode& root, const std::string& display, const std::string& scan_path,
                  const mounts::Table& table, EntryStat& st, bool& have_stat) {
    have_stat = stat_at(AT_FDCWD, scan_path.c_str(), 0, st);
    if (!have_stat || !S_ISDIR(st.mode)) return false;
    const std::string raw_name = root_display_name(display);
    const bool name_valid = su::is_valid_utf8(raw_name);
    root.name = name_valid ? raw_name : su::sanitize_utf8(raw_name);
    root.place = make_place(nullptr, display);
    root.is_junk = junk::is_junk(root.name, display);
    root.trail = junk::trail_of(display);
    root.own_size = st.disk;
    root.own_apparent = st.apparent;
    root.modified = st.mtime;
    root.created = st.ctime;
    root.dev = st.dev;
    root.mnt_id = st.mnt_id;
    root.mount = mounts::for_path_in(*table, display);
    root.read_only = !is_writable_location(display) || (root.mount && root.mount->read_only);
    return true;
}

// Runs the walk over `root` with `threads` workers besides the calling thread's part: the
// calling thread works as one of them when `consume` is empty, and otherwise runs `consume`
// (with the pool) while they walk.
void run_walk(ScanNode& root, ScanProgress& progress, const Options& options, const mounts::Table& table,
              const std::string& scan_path, const RawWalk* raw, const std::function<void(Pool&)>& consume, std::vector<ScanNode*>& ordered) {
    int err = 0;
    const int root_fd = open_root(scan_path, progress, err);
    root.fd = root_fd;
    if (options.excludes) root.excl = options.excludes->folder_state(root.place->path());
    if (root_fd < 0) root.open_error = err ? err : EACCES;
    {
        Pool pool(progress, options, table, root, root_fd, scan_path, raw, ordered);
        pool.push(&root);
        const int w = worker_count();
        const int extra = consume ? w : w - 1;
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(std::max(0, extra)));
        for (int i = 0; i < extra; ++i) threads.push_back(start_thread([&pool] { pool.run(); }));
        if (consume) consume(pool);
        else pool.run();
        for (auto& t : threads) t.join();
    }
    if (root_fd >= 0) ::close(root_fd);
}

}  // namespace

FileNodePtr scan(const std::string& root_path, ScanProgress& progress, const Options& options) {
    const std::string display = normalized_root(root_path);
    const std::string scan_path = to_scan_path(display);
    // The mount table as it is now (a mount made since the program started is seen), held until
    // the tree is built: the scan's folders point into it.
    const mounts::Table table = mounts::all();
    ScanNode root;
    EntryStat st;
    bool have_stat = false;
    if (!prepare_root(root, display, scan_path, table, st, have_stat)) {
        const std::string raw_name = root_display_name(display);
        const std::string name = su::is_valid_utf8(raw_name) ? raw_name : su::sanitize_utf8(raw_name);
        auto leaf = std::make_shared<FileNode>();
        leaf->name = name;
        leaf->place = make_place(nullptr, display);
        leaf->file_count = 1;
        if (have_stat) {
            leaf->size = st.disk;
            leaf->apparent = st.apparent;
            leaf->modified = st.mtime;
            leaf->created = st.ctime;
        }
        leaf->category = category::from_extension(su::extension_of(name));
        leaf->is_readonly = !is_writable_location(display);
        leaf->seal();
        return leaf;
    }
    std::vector<ScanNode*> ordered;
    run_walk(root, progress, options, table, scan_path, nullptr, {}, ordered);
    if (!root.built) {
        drop_later_links(ordered);
        finish_ordered(ordered, worker_count());
    }
    return std::move(root.built);
}

namespace {

// The calling thread's part of walk_entries and walk_formatted: follows the tree depth first as
// the workers read it, reports each folder as soon as it has been read (to `visitor`, or its
// text to `format`), and frees it once its sub-folders are done, so that only folders read ahead
// of it are held.
void report_depth_first(Pool& pool, ScanNode& root, const std::string& display, const EntryVisitor* visitor,
                        const FolderFormat* format, const ScanProgress& progress) {
    RawEntry e;
    // Once the walk is cancelled nothing more is reported but the root (what was read ahead
    // included); the folders are still taken off one by one, and those reported are left again.
    auto open = [&](ScanNode& node, std::string name) {
        pool.wait_walked(node);
        RawFolder& r = *node.raw;
        const bool shown = &node == &root || !progress.is_cancelled();
        if (shown && format) {
            format->write(r.text);
        } else if (shown) {
            RawEntry info = raw_entry(std::move(name), r.self);
            info.read_error = node.denied;
            info.skipped = node.skip_reason;
            visitor->folder(info);
            std::size_t other = 0;
            for (std::size_t i = 0; i < r.entries.size() && !progress.is_cancelled(); ++i) {
                fill_entry(r, i, other, e);
                visitor->entry(e);
            }
        }
        const long held = r.held;
        node.raw.reset();
        pool.reported(held);
        return shown;
    };
    struct Level {
        ScanNode* node;
        std::size_t next;
        bool shown;
    };
    std::vector<Level> stack;
    stack.push_back({&root, 0, open(root, display)});
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.next < top.node->subdirs.size()) {
            ScanNode& sub = *top.node->subdirs[top.next];
            const bool shown = open(sub, format ? std::string() : sub.on_disk());
            stack.push_back({&sub, 0, shown});
            continue;
        }
        if (top.shown && format) format->leave();
        else if (top.shown) visitor->leave();
        stack.pop_back();
        if (!stack.empty()) {
            Level& parent = stack.back();
            parent.node->subdirs[parent.next].reset();   // read, reported, and its sub-folders freed
            ++parent.next;
        }
    }
}

bool walk_raw(const std::string& root_path, ScanProgress& progress, const Options& options,
              const EntryVisitor* visitor, const FolderFormat* format) {
    const std::string display = normalized_root(root_path);
    const std::string scan_path = to_scan_path(display);
    // The mount table as it is now (a mount made since the program started is seen), held until
    // the tree is built: the scan's folders point into it.
    const mounts::Table table = mounts::all();
    ScanNode root;
    EntryStat st;
    bool have_stat = false;
    if (!prepare_root(root, display, scan_path, table, st, have_stat)) return false;
    root.raw = std::make_unique<RawFolder>();
    root.raw->self = st;
    RawWalk raw{format, display};
    std::vector<ScanNode*> unused;
    run_walk(root, progress, options, table, scan_path, &raw,
             [&](Pool& pool) { report_depth_first(pool, root, display, visitor, format, progress); }, unused);
    return true;
}

}  // namespace

// Shares the scan's walk: the same workers, descriptors, mount rules and cancellation; only what
// is kept per entry differs (every entry as read, nothing grouped) and the queue is ordered by
// the folders' places in the report, so that the walk runs in the order the calling thread
// reports in.
bool walk_entries(const std::string& root_path, ScanProgress& progress, const Options& options,
                  const EntryVisitor& visitor) {
    return walk_raw(root_path, progress, options, &visitor, nullptr);
}

bool walk_formatted(const std::string& root_path, ScanProgress& progress, const Options& options,
                    const FolderFormat& format) {
    return walk_raw(root_path, progress, options, nullptr, &format);
}

}  // namespace scanner
