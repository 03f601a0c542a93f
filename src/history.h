#pragma once
// Scan history: a compact snapshot of every completed scan (the folders only: names relative to
// their parent, sizes, file counts), the store that keeps them under the XDG state folder, and
// the comparison of a scanned tree with one of them ("what grew since").
//
// Encoding, decoding, the store and building a Comparison run on any thread (the application
// does them on its history thread); a Comparison's look-ups keep a memo and belong to one thread
// at a time (the main thread once it has been handed over). See docs/history.md.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "file_node.h"
#include "scanner.h"

namespace history {

constexpr std::uint16_t FORMAT_VERSION = 1;
constexpr int KEEP_PER_ROOT = 20;                               // newest snapshots kept per scan root
constexpr std::int64_t KEEP_TOTAL_BYTES = 200LL * 1024 * 1024;  // all snapshots together
constexpr std::size_t MAX_FILE_BYTES = 64u * 1024 * 1024;       // a larger file is not read
constexpr std::size_t MAX_FOLDER_BYTES = 128u * 1024 * 1024;    // folder records, unpacked
constexpr std::size_t MAX_NAME_BYTES = 1024;                    // one name (a repaired one may triple)
constexpr std::size_t MAX_ROOT_BYTES = 4096;                    // the root's path

// What a snapshot's header says, read without unpacking its folders.
struct SnapshotInfo {
    std::string file;               // name in the history folder; empty for one not from a store
    std::string root;               // display path of the scan root
    std::int64_t taken = 0;         // start of the scan, seconds since the epoch
    scanner::Options options;
    std::uint32_t folders = 0;      // folder records, the root included
    std::int64_t size = 0;          // the root's size then
    std::int64_t files = 0;         // the root's file count then
    std::int64_t file_bytes = 0;    // length of the snapshot file (0 when not from a store)
};

// A decoded snapshot: its folders in breadth-first order (0 is the root), each folder's
// subfolders next to each other and sorted by name bytes, so a child is found by binary search.
class Snapshot {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;
    struct Folder {
        std::int64_t size = 0;
        std::int64_t files = 0;
        std::uint32_t name_at = 0, name_len = 0;         // in names()
        std::uint32_t first_child = 0, child_count = 0;  // in folders()
    };

    SnapshotInfo info;

    std::size_t count() const { return m_folders.size(); }
    const Folder& folder(std::uint32_t i) const { return m_folders[i]; }
    std::string_view name(std::uint32_t i) const {
        return std::string_view(m_names).substr(m_folders[i].name_at, m_folders[i].name_len);
    }
    // The subfolder of `parent` called `name`, or NONE.
    std::uint32_t find_child(std::uint32_t parent, std::string_view name) const;

private:
    friend bool decode(std::string_view bytes, Snapshot& out);
    std::vector<Folder> m_folders;
    std::string m_names;
};

// The bytes of a snapshot of the tree below `root` (a scanned tree: folders are the nodes with
// is_directory and not is_aggregate). Walks the tree without building a single path. A name that
// no snapshot may hold (empty, ".", "..", with "/" or NUL, longer than MAX_NAME_BYTES) leaves its
// folder and everything below it out, and of several subfolders of one name only the first is
// kept (names repaired for display can coincide).
std::string encode(const FileNode& root, const std::string& root_path, const scanner::Options& options,
                   std::int64_t taken);
// Decodes a whole snapshot; false (and `out` unspecified) for anything truncated, corrupt,
// hostile, or written by a newer format version.
bool decode(std::string_view bytes, Snapshot& out);
// Decodes the header alone; `bytes` may be just the start of a file.
bool decode_info(std::string_view bytes, SnapshotInfo& out);

// The change of one folder since the snapshot.
struct FolderChange {
    enum class Kind : std::uint8_t { None = 0, New, Changed };
    Kind kind = Kind::None;   // None: a file, a group of small files, or not part of the tree
    std::int64_t delta = 0;   // bytes; a new folder grew by its whole size
};

// Direct subfolders that the snapshot had and the folder has no more.
struct Gone {
    std::int64_t count = 0;
    std::int64_t bytes = 0;   // their sizes then
};

// One of them, by name, with its figures then.
struct GoneFolder {
    std::string name;
    std::int64_t size = 0;
    std::int64_t files = 0;
};

// A scanned tree against a snapshot of the same root. Folders are matched by name, level by
// level from the root. The figures follow the tree a node belongs to, not the tree the
// comparison was built for: a folder is found through its place (file_node.h), which rebuilt
// copies of nodes keep, and a folder that joined the tree later is looked up by its name below
// its parent's place; both kinds of answer are remembered.
class Comparison {
public:
    // Matches every folder of `root`'s tree at once (the expensive part, done off the main
    // thread); later look-ups of those folders cost one hash look-up.
    Comparison(std::shared_ptr<const Snapshot> base, const FileNodePtr& root);

    const SnapshotInfo& since() const { return m_base->info; }
    FolderChange change(const FileNode& node);
    // Remembered for the last folder asked about (the node object, not its id: a rebuilt copy
    // keeps the id but not the children).
    Gone gone(const FileNodePtr& folder);
    // The same folders by name, the largest first (of equal sizes, by name).
    std::vector<GoneFolder> gone_folders(const FileNodePtr& folder);
    // The largest absolute change among the subfolders of `folder` (the growth colours' full
    // strength); remembered like gone().
    std::int64_t largest_change_below(const FileNodePtr& folder);

private:
    std::uint32_t record_of(const NodePlacePtr& place);
    // The snapshot's records of the subfolders of `folder` that it has no more.
    std::vector<std::uint32_t> gone_records(const FileNodePtr& folder);
    // The memo: an open-addressing table from a place's address to its record (Snapshot::NONE
    // when the snapshot has no such folder). Flat, because it is filled for every folder of a
    // tree at once and a node per entry would cost more than the matching itself.
    struct Slot {
        const NodePlace* place = nullptr;
        std::uint32_t record = 0;
    };
    const Slot* find(const NodePlace* place) const;
    void remember(const NodePlacePtr& place, std::uint32_t record);

    std::shared_ptr<const Snapshot> m_base;
    std::vector<Slot> m_slots;               // a power of two long, at most half full
    std::size_t m_used = 0;
    std::vector<NodePlacePtr> m_hold;        // keeps every key's address from going to another place
    std::weak_ptr<const FileNode> m_gone_node;      // the folder m_gone was found for
    Gone m_gone;
    std::weak_ptr<const FileNode> m_largest_node;   // the folder m_largest was found for
    std::int64_t m_largest = 0;
};

// The history folder: `dir` (normally default_dir()). Every operation opens the folder afresh,
// never follows a link in it, reads only regular files of at most MAX_FILE_BYTES without
// blocking, and reports failure by its result only.
class Store {
public:
    explicit Store(std::string dir) : m_dir(std::move(dir)) {}
    // $XDG_STATE_HOME/Kelvora/history, by default ~/.local/state/Kelvora/history; "" when no
    // home folder is known.
    static std::string default_dir();
    const std::string& dir() const { return m_dir; }

    // The readable snapshots of `root`, newest first. Unreadable and foreign files are skipped.
    std::vector<SnapshotInfo> list(const std::string& root) const;
    // Reads the snapshot `file` (a name from list()); false when it is missing or not sound.
    bool read(const std::string& file, Snapshot& out) const;
    // Stores `bytes` (from encode) as a new snapshot of `root` taken at `taken`: creates the
    // folder (owner only) when missing, writes a new file that no link can redirect, syncs it and
    // renames it into place under a name no other writer uses. Returns the file name, or "".
    std::string write(const std::string& bytes, const std::string& root, std::int64_t taken) const;
    // Drops the oldest snapshots beyond KEEP_PER_ROOT per root and beyond KEEP_TOTAL_BYTES in
    // all, and temporary files abandoned by writers that died; `keep` (a name) is never dropped.
    void prune(const std::string& keep = {}) const;
    // Deletes every snapshot; false when one could not be deleted.
    bool forget_all() const;

private:
    std::string m_dir;
};

// One round of the history after a scan, or when another snapshot is chosen to compare with.
struct Request {
    FileNodePtr tree;               // the scanned tree
    std::string root;               // its root's display path
    scanner::Options options;       // the options it was scanned with
    std::int64_t taken = 0;         // start of its scan
    bool store = true;              // write a snapshot of it (and prune)
    bool compare = true;            // compare it with an earlier snapshot
    std::string compare_with;       // that snapshot's file; empty: the newest earlier one taken
                                    // with the same options that can be read
};
struct Outcome {
    std::unique_ptr<Comparison> comparison;   // null: nothing to compare with
    std::vector<SnapshotInfo> earlier;        // the root's snapshots before this round, newest first
    std::string stored;                       // the new snapshot's file; empty when none was written
};
// Lists, reads and compares before it writes, so `earlier` never holds the new snapshot.
Outcome refresh(const Store& store, const Request& request);

}  // namespace history
