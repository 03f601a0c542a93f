#pragma once
// The parallel scanner: a pool of workers reads folders, roughly depth first, into a private tree
// and turns it into the immutable FileNode tree (hard links once, small files collapsed).
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exclude_patterns.h"
#include "file_node.h"

// Live counters and cancel flag of one scan, shared by the scan threads (writers) and the main
// thread (reader). Byte/file counters and the current folder are guarded by m_mutex; the cancel
// flag and the folder counters are atomics. The walk hands over the current folder as its place
// (a shared handle: no string per folder); the path is put together only by snapshot().
class ScanProgress {
public:
    struct Snapshot {
        std::int64_t bytes = 0;
        std::int64_t files = 0;
        std::string current;
    };

    void add(std::int64_t bytes, std::int64_t files) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes += bytes;
        m_files += files;
    }
    void add_denied() { m_denied.fetch_add(1, std::memory_order_relaxed); }
    void add_excluded(std::int64_t n) { m_excluded.fetch_add(n, std::memory_order_relaxed); }
    void add_skipped(SkipReason why) {
        m_skipped.fetch_add(1, std::memory_order_relaxed);
        const int i = static_cast<int>(why);
        if (i > 0 && i < SKIP_REASON_COUNT) m_skipped_by[i].fetch_add(1, std::memory_order_relaxed);
    }
    void set_current(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current = path;
        m_current_place.reset();
    }
    void set_current(NodePlacePtr place) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current_place.swap(place);   // the previous place is released outside the lock
        m_current.clear();
    }
    // add(bytes, files) and set_current(place) under one lock: the walk reports a folder it takes
    // together with the counts of the one it read before, one trip through the lock per folder.
    void advance(NodePlacePtr place, std::int64_t bytes, std::int64_t files) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes += bytes;
        m_files += files;
        m_current_place.swap(place);   // the previous place is released outside the lock
        m_current.clear();
    }
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool is_cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    std::int32_t denied_count() const { return m_denied.load(std::memory_order_relaxed); }
    // Entries left out by the exclude patterns (an excluded folder counts once: it is not read).
    std::int64_t excluded_count() const { return m_excluded.load(std::memory_order_relaxed); }
    std::int32_t skipped_count() const { return m_skipped.load(std::memory_order_relaxed); }
    std::int32_t skipped_count(SkipReason why) const {
        const int i = static_cast<int>(why);
        return i > 0 && i < SKIP_REASON_COUNT ? m_skipped_by[i].load(std::memory_order_relaxed) : 0;
    }
    Snapshot snapshot() const {
        NodePlacePtr place;
        Snapshot s;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            s = Snapshot{m_bytes, m_files, m_current};
            place = m_current_place;
        }
        if (place) s.current = place->path();
        return s;
    }

private:
    mutable std::mutex m_mutex;
    std::int64_t m_bytes = 0;
    std::int64_t m_files = 0;
    std::string m_current;            // set by set_current(path)
    NodePlacePtr m_current_place;     // set by set_current(place); wins over m_current
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::int32_t> m_denied{0};
    std::atomic<std::int64_t> m_excluded{0};
    std::atomic<std::int32_t> m_skipped{0};                          // all reasons
    std::atomic<std::int32_t> m_skipped_by[SKIP_REASON_COUNT] = {};   // by SkipReason
};

namespace scanner {

struct Options {
    bool dedupe_hard_links = true;   // a file with several links is counted once
    bool one_filesystem = false;     // do not descend into other mounted file systems
    // Entries whose path the patterns match are left out unread (no status taken, in no figure);
    // null: none. The scan root itself is never excluded.
    exclude::MatcherPtr excludes;
};

constexpr std::int64_t COLLAPSE_THRESHOLD = 262144;

// Scans `root_path` (a display path); blocks until the tree is built. Never returns null.
FileNodePtr scan(const std::string& root_path, ScanProgress& progress, const Options& options);
// Every entry of a tree as read from disk, for writers that need each one (the terminal tools'
// export format): files of every size, each hard link, nothing grouped.
struct RawEntry {
    std::string name;             // bytes as read (maybe not UTF-8); for the root its path as given
    std::int64_t apparent = 0;    // st_size
    std::int64_t disk = 0;        // st_blocks * 512
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;
    std::uint64_t nlink = 1;
    std::uint32_t mode = 0;       // st_mode
    std::uint32_t uid = 0, gid = 0;
    std::int64_t mtime = 0;
    bool is_dir = false;
    bool read_error = false;      // a folder that could not be read, or not completely
    bool excluded = false;        // left out by the exclude patterns: only `name` is known
    SkipReason skipped = SkipReason::None;   // a folder that was not entered, and why
};

// Callbacks of walk_entries, all on the calling thread, depth first: `folder` opens a folder
// (the root first), `entry` reports a non-folder entry of the open folder, `leave` closes it.
// A folder's own entries come first (in reading order), then its sub-folders (in reading
// order). A skipped or unreadable folder is opened and closed with no entries.
struct EntryVisitor {
    std::function<void(const RawEntry&)> folder;
    std::function<void(const RawEntry&)> entry;
    std::function<void()> leave;
};

// Walks `root_path` as scan() would (same options, progress and cancellation) and reports every
// entry to `visitor`. False when the root cannot be examined or is not a folder (nothing is
// reported then).
bool walk_entries(const std::string& root_path, ScanProgress& progress, const Options& options,
                  const EntryVisitor& visitor);

// A writer of every entry that turns each folder into text where it is read, so that the calling
// thread only puts finished texts together. `open` and `entry` run on the walk's threads, for
// several folders at once (they must not touch shared state): `open` appends a folder's own part
// to `out` (`parent_dev`: the device of the folder holding it; none for the root), then `entry`
// each of its non-folder entries in reading order. `write` and `leave` run on the calling thread,
// in walk_entries's order: `write` gets a folder's text once it is complete (its sub-folders come
// next), `leave` closes the folder after them. A skipped or unreadable folder gets its own part
// only. Texts written ahead of the report are bounded in total, as walk_entries's records are.
struct FolderFormat {
    std::function<void(const RawEntry& folder, std::optional<std::uint64_t> parent_dev, std::string& out)> open;
    std::function<void(const RawEntry& entry, const RawEntry& folder, std::string& out)> entry;
    std::function<void(std::string& text)> write;
    std::function<void()> leave;
};

// walk_entries with every folder formatted by `format` where it is read.
bool walk_formatted(const std::string& root_path, ScanProgress& progress, const Options& options,
                    const FolderFormat& format);

// ---- Steps of the build, shared with every producer of a tree from entries (the reader of saved
// scans), so that a tree looks the same whoever built it ----

// A file's kind: by its extension, else by its name and mode bits (0 when the mode is unknown).
FileCategory file_category(std::string_view name, std::uint32_t mode);
// A folder's kind: the category with the most bytes among the children of positive size (a
// group counts as Other); Folder when there is none.
FileCategory dominant_category(const std::vector<FileNodePtr>& children);
// The children's order in the tree: by size, largest first (equal sizes in no defined order).
void sort_children(std::vector<FileNodePtr>& children);
// A file by its device and inode: what tells the links of one file apart from other files.
struct FileId {
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;
    bool operator==(const FileId& o) const { return dev == o.dev && ino == o.ino; }
};

struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
        std::uint64_t h = static_cast<std::uint64_t>(id.dev) * 0x100000001b3ULL;
        h ^= static_cast<std::uint64_t>(id.ino) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

// The files of one folder below COLLAPSE_THRESHOLD, when there are two or more of them.
struct SmallFiles {
    std::int64_t size = 0;       // on disk
    std::int64_t apparent = 0;
    std::int64_t count = 0;
    std::int64_t newest = 0;     // newest mtime among them
    bool repaired = false;       // the folder's path or one of the names was repaired for display
    CategorySums by_category{};  // their bytes per file category (summing to `size`)
    CategorySums apparent_by_category{};   // the same of their apparent sizes (summing to `apparent`)
};
// The sealed "Small files" node (named `name`) standing for `files` in the folder at `folder_place`;
// it keeps their bytes per category (FileNode::category_bytes).
FileNodePtr small_files_group(const NodePlacePtr& folder_place, const std::string& name, std::int64_t folder_modified,
                              std::int64_t folder_created, bool read_only, const SmallFiles& files);

// Threads that read directories (the calling thread included).
int worker_count();
// Processor cores reported to the user: those the process may run on, at least 2.
int total_core_count();

}  // namespace scanner
