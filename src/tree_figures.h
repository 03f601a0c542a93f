#pragma once
// Figures computed from a scanned tree alone (no disk access): the largest files below a folder
// and the bytes of each file category. Pure functions of immutable nodes; safe on any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "file_category.h"
#include "file_node.h"

namespace tree_figures {

constexpr std::size_t LARGEST_COUNT = 100;

struct LargeFile {
    FileNodePtr node;
    // The entries from below the folder the list was made for down to the one holding the file
    // (folders, and last the opened group when the file is one of its files): the zoom path that
    // shows the file's tile. Empty for a file directly in that folder.
    std::vector<FileNodePtr> way;
};

struct Largest {
    std::vector<LargeFile> files;   // largest first (equal sizes in no defined order)
    // A "Small files" group that has not been opened lies below the folder, and one of the files
    // it stands for could be larger than the smallest listed (or the list is short): the list
    // cannot be complete until such groups are opened.
    bool unopened_groups = false;
};

// The `count` largest files below `top` (at any depth; files of opened groups included, groups
// themselves never), with their way down. A subtree smaller than the smallest file kept so far
// is not entered, and children are stored largest first, so the walk stops early in each folder:
// the work follows the files that could enter the list, not the size of the tree.
// With `keep`, only the files it keeps are listed (Tools › File types: one extension's files).
// By `kind`'s sizes; for the apparent size, whose order the children are not stored in, a folder
// is walked past its smaller subtrees rather than left at the first one.
Largest largest_files(const FileNodePtr& top, std::size_t count = LARGEST_COUNT,
                      const std::function<bool(const FileNode&)>& keep = nullptr, SizeKind kind = SizeKind::Disk);

// Bytes per category below and including `top`, summing to its size: files under their own
// category, a folder's own blocks under Folder, a group that was not opened by the bytes per
// category it keeps (FileNode::category_bytes; Other when it keeps none), an opened group by its
// files. Visits every node below `top`. By `kind`'s sizes.
CategorySums category_totals(const FileNode& top, SizeKind kind = SizeKind::Disk);

// The folders below `top` (not counting `top`), every level. Visits every folder below it, so a
// caller on the main thread keeps it to trees it knows to be small.
std::int64_t folders_below(const FileNode& top);

}  // namespace tree_figures
