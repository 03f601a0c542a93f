#pragma once
// One node of the scanned tree. Immutable once sealed and shared by reference-counted handle
// between the tree, the views, the delete list and the search results; handles may cross threads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "file_category.h"

struct FileNode;
using FileNodePtr = std::shared_ptr<const FileNode>;

// Where an entry lies: its own name and the place of the folder that holds it. A folder's place
// is the `up` of each of its children's, and a rebuilt copy of a node keeps the place it had, so
// a path costs one name per entry however deep the tree is; the full path is put together only
// when it is asked for. Immutable once made; shared across threads like the nodes.
struct NodePlace;
using NodePlacePtr = std::shared_ptr<const NodePlace>;

struct NodePlace {
    NodePlacePtr up;      // the folder holding the entry; null at the top
    // One path component as the disk has it (its bytes need not be valid UTF-8); at the top, a
    // whole path (the scan root's).
    std::string name;
    // `up`'s path joined with `name` by su::join_path's rule. Iterative: any depth.
    std::string path() const;
    // Bytes of path(), without building it.
    std::size_t path_length() const;
    NodePlace() = default;
    NodePlace(const NodePlace&) = delete;
    NodePlace& operator=(const NodePlace&) = delete;
    // Releases a chain of places that only this one holds without recursing once per level.
    ~NodePlace();
};

NodePlacePtr make_place(NodePlacePtr up, std::string name);

// Why a folder below the root was not entered (FileNode::skip_reason, ScanProgress counts).
enum class SkipReason : std::uint8_t {
    None = 0,
    OtherFilesystem = 1,   // a local file system of its own, with "Stay on one filesystem" on
    Remote = 2,            // a network or FUSE file system
    System = 3,            // a pseudo file system (/proc, /sys, ...) or a read-only image
    Repeated = 4,          // the same folder is reached at another place below the root
};
constexpr int SKIP_REASON_COUNT = 5;

// Which of a node's two sizes a figure counts: the space its blocks take on disk, or the bytes in
// its files (as `du --apparent-size` counts them; a sparse file's holes included).
enum class SizeKind : std::uint8_t { Disk = 0, Apparent = 1 };

// A file whose length is at least twice the space it takes on disk and 1 MiB more: mostly holes.
constexpr std::int64_t SPARSE_MIN_EXCESS = 1 << 20;
inline bool sparse_sizes(std::int64_t on_disk, std::int64_t apparent) {
    return apparent >= SPARSE_MIN_EXCESS + on_disk && apparent / 2 >= on_disk;
}

struct FileNode {
    std::uint64_t id = next_id();    // unique within the process; never 0
    std::string name;                // valid UTF-8 (repaired when the disk name is not: raw_name)
    // The path: the parent's path joined with the name on disk; for a "Small files" group its
    // folder's path, for the map's overflow tile that of its first folded child. Kept as a shared
    // place (see NodePlace); path() builds the string. It names the entry on disk (in host terms)
    // byte for byte, so it is what every file operation, lookup and comparison uses; what is shown
    // of it is readable_path().
    NodePlacePtr place;
    std::int64_t size = 0;           // bytes on disk (allocated blocks * 512), children included
    // Bytes in the files (st_size), children included; a folder counts its own entry's st_size
    // too, as du does.
    std::int64_t apparent = 0;
    std::vector<FileNodePtr> children;   // sorted by size, largest first
    std::int64_t file_count = 0;
    std::int64_t modified = 0;       // newest mtime below (folders) or the file's mtime
    std::int64_t created = 0;        // ctime
    // The one-byte fields side by side: with `is_directory` among them they fill two words.
    bool is_directory = false;
    FileCategory category = FileCategory::Other;
    bool is_junk = false;
    // Collapsed "Small files" group or the map's overflow tile; never a directory. Its children
    // are empty until it is opened (the files it stands for, read when the user opens it).
    bool is_aggregate = false;
    bool is_denied = false;          // unreadable folder or skipped mount point
    bool is_timeout = false;         // skipped mount point (always with is_denied)
    SkipReason skip_reason = SkipReason::None;   // set exactly when is_timeout
    bool is_readonly = false;
    // The name on disk is not valid UTF-8: `name` is its repaired form for display, and the
    // place's name holds its bytes (disk_name()). Only such rare nodes keep a second form.
    bool raw_name = false;
    // The name of this entry or of one of its folders was repaired for display and its bytes are
    // lost (a saved scan that kept only the shown form), so `path` does not name the entry on disk
    // (it might even name a real sibling whose name holds U+FFFD). Cleanup refuses such nodes:
    // they cannot be marked, trashed, deleted or packed.
    bool path_repaired = false;
    std::int64_t reclaimable = 0;    // junk bytes inside; set by seal()
    // A "Small files" group's bytes per category of the files it stands for (their sizes sum to
    // the group's); empty on every other node, and on a group whose files are its children.
    CategoryBytes category_bytes;

    FileNode() = default;
    FileNode(const FileNode&) = default;
    FileNode& operator=(const FileNode&) = default;
    FileNode(FileNode&&) = default;
    FileNode& operator=(FileNode&&) = default;
    // Releases the folders below that only this node holds without one nested call per level,
    // so that a tree of any depth is freed within a small stack.
    ~FileNode();

    std::string path() const { return place ? place->path() : std::string(); }
    std::int64_t bytes(SizeKind kind) const { return kind == SizeKind::Apparent ? apparent : size; }
    // A file (not a folder or a group) whose sizes make it sparse (sparse_sizes).
    bool is_sparse() const { return !is_directory && !is_aggregate && sparse_sizes(size, apparent); }
    // path() as it is shown: valid UTF-8, each byte that is not turned into U+FFFD as in `name`.
    std::string readable_path() const;
    // The entry's name as the disk has it (`name` unless raw_name).
    const std::string& disk_name() const { return raw_name && place ? place->name : name; }
    const std::vector<FileNodePtr>& sorted_children() const { return children; }
    // A node that can be zoomed into and expanded: a folder that is not denied, or a group whose
    // files were read (an opened "Small files" group, an opened overflow tile), with at least
    // one child.
    bool can_enter() const { return (is_directory || is_aggregate) && !is_denied && !children.empty(); }
    // Sets `reclaimable`; the last step of building any node.
    void seal();
    // Process-wide atomic counter starting at 1; safe from any thread.
    static std::uint64_t next_id();
};
