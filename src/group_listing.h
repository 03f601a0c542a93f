#pragma once
// Opening a "Small files" group: the scan keeps no node for the files a group stands for, so when
// the user opens one, its folder is listed once more and the files it holds now become nodes of
// their own, made by the scanner's rules. Reads the disk; safe on any thread (it only reads the
// immutable nodes it is given).
#include <string>

#include "exclude_patterns.h"
#include "file_node.h"

namespace group_listing {

struct Listing {
    // `group` opened: a copy of it (the same id, name, place and flags) whose children are the
    // folder's files below scanner::COLLAPSE_THRESHOLD as the folder holds them now, largest
    // first, and whose size, file count and time are theirs. Null when the folder could not be
    // read, or holds no such file any more.
    FileNodePtr group;
    bool listed = false;   // the folder was read
    int error = 0;         // errno of the failure when it was not
};

// Lists the folder `folder` (at its display path) for its child `group`. A member is every entry
// that is not a folder, occupies at least one block and less than COLLAPSE_THRESHOLD, and whose
// name is not that of another child of `folder` (those stand on their own already). As in a scan:
// sizes are blocks × 512; names that are not valid UTF-8 are repaired for display and their bytes
// kept (`raw_name`); kinds come from scanner::file_category, junk from junk::is_junk, and a file
// inherits the group's read-only flag. With `dedupe_hard_links`, a file met twice in the listing
// (two names for one inode) counts once.
// Limitation: whether a file with more links, all outside this folder, was counted at one of
// those other places in the scan cannot be known from one listing; it is counted here.
// `follow_link`: the folder is the scan root, whose path may be a symbolic link (a scan follows
// it); below the root a folder replaced by a link is refused, as the scanner refuses one.
// `excludes`: the scan's exclude patterns; the entries they match are left out, unread, as the
// scan left them out.
Listing open(const FileNode& folder, const FileNode& group, bool dedupe_hard_links, bool follow_link,
             const exclude::Matcher* excludes = nullptr);

}  // namespace group_listing
