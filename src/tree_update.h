#pragma once
// Bringing an immutable scanned tree up to date after entries were removed from the disk, without
// a rescan. Only the folders on the way from the root to a removed entry are rebuilt (as new nodes
// that keep their ids); every other subtree is shared with the old tree as it is. The work is in
// proportion to the removed entries' depth and to the number of children of the folders rebuilt,
// never to the size of the tree.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_node.h"

namespace tree_update {

struct Result {
    // The new root: `root` itself when none of the paths was found below it; null when a path
    // named the root itself (the caller then keeps the old tree).
    FileNodePtr root;
    // The nodes taken out, as they were in the tree, in the order they were met.
    std::vector<FileNodePtr> cut;
    // The new copies of the folders above them, each before the folders inside it (the root's
    // copy first), so that holders of an old copy can swap it for the new one by id.
    std::vector<FileNodePtr> rebuilt;
};

// `root` without the entries at the display paths `removed`. An entry is found by walking down
// from the root along its path, one name per level; a path that is not below the root, or names
// nothing in the tree, changes nothing. A path below another removed one is covered by it. A
// "Small files" group is never taken for a removed entry of its name; the files of an opened group
// are found as entries of its folder, and a group whose files all went leaves the tree with them.
//
// A rebuilt folder's size is its old size minus the sizes of what left it, so the folder keeps
// its own blocks (and it still equals what `du` reports for it); its file count drops by theirs;
// `reclaimable` is what `FileNode::seal` gives (its size for a junk folder, else the sum over its
// children); `modified` stays the folder's own unless a rebuilt child's is newer (a folder's is
// never older than an untouched child's); every other field, the id included, is copied. The remaining children keep their relative order, re-sorted (stably) only
// where a rebuilt child's smaller size broke the largest-first order.
Result without(const FileNodePtr& root, const std::vector<std::string>& removed);

// What `with` did.
struct Insertion {
    // The new root: `root` itself when nothing was put in.
    FileNodePtr root;
    // The nodes put in, and those left out, each in the order given. A node is left out when no
    // folder stands at its parent's path in the tree, an entry of its name is there already, or
    // it lies inside another node given (which brings it along).
    std::vector<FileNodePtr> added;
    std::vector<FileNodePtr> left_out;
    // The new copies of the folders that received them or lie above, as in Result.
    std::vector<FileNodePtr> rebuilt;
};

// `root` with `nodes` put back, each into the folder at its parent's display path: the inverse of
// `without` for the nodes it cut (they keep their places, so their paths name where they were).
// The folders on the way are rebuilt as there: a folder's size and file count grow by what came
// in, so its own blocks stay; `reclaimable` as `FileNode::seal` gives it; `modified` is raised
// to a newer one that came in; every other field, the id included, is copied. The children stay
// sorted largest first (re-sorted stably only where the order broke). Work in proportion to the
// nodes' depth and to the children of the folders rebuilt.
Insertion with(const FileNodePtr& root, const std::vector<FileNodePtr>& nodes);

// The node at the display path `path` below or at `root`, found the same way; null when none.
FileNodePtr find(const FileNodePtr& root, const std::string& path);

// The child of `folder` named `name`: one of its own entries (never a group), else a file of one
// of its opened "Small files" groups, whose files are entries of the folder on disk. Null when none.
FileNodePtr child_named(const FileNode& folder, std::string_view name);

// `root` with the child `id` of the folder at the display path `folder_path` replaced by `fresh`
// (taken out when `fresh` is null): how an opened group comes into the tree. The folders from
// the root down to that folder are rebuilt as `without` rebuilds them: size, file count and
// `reclaimable` change by the difference, `modified` rises to a newer one, every other field
// (the id included) is copied, and the children stay largest first. The old child is in `cut`.
// `root` unchanged (and nothing cut) when there is no such folder or child. Work in proportion to
// the folder's depth and to the children of the folders on the way.
Result replaced(const FileNodePtr& root, const std::string& folder_path, std::uint64_t id, const FileNodePtr& fresh);

// What replace_subtrees did.
struct Replacement {
    // The new root: `root` itself when nothing was put in.
    FileNodePtr root;
    std::vector<FileNodePtr> cut;       // the entries replaced, as they were in the tree
    std::vector<FileNodePtr> rebuilt;   // the folders above, as in Result
    std::vector<FileNodePtr> put;       // the copies of the fresh nodes that went in, in order
};

// `root` with each of `fresh` (an entry read again from the disk, with its display path) put at
// its path: in place of the entry there, or as a new entry of the folder at its parent's path. In
// the copy that goes in, every node that stands at the same path as a node of the entry it
// replaces keeps that node's id, name and place, so that whatever knows a node by its id (the zoom
// path, open rows) or by its place (the scan history's comparison) finds it again; nodes that are
// new get places chained below their parents'. The folders above are rebuilt as `without` and
// `with` rebuild them. An entry whose parent path names no folder of the tree, or the root
// itself, is left out. Work in proportion to the fresh entries' sizes and to the children of the
// folders on the way: how a re-read subtree (an emptied trash folder, a refreshed folder) comes
// into the tree.
Replacement replace_subtrees(const FileNodePtr& root, const std::vector<FileNodePtr>& fresh);

}  // namespace tree_update
