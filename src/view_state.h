#pragma once
// Where the user stands in the tree shown: the entered folders (the zoom path), the selected and
// the hovered entry, the Tree view's open rows, the delete list, and the place a rescan returns
// to. Every handle here points into the tree App shows; each new version of that tree, whatever
// made it, takes them over through `carry`, so that one rule decides what stays.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "file_node.h"

// Where the view stands in the shown tree, by display paths, so that a new tree of the same root
// can be shown at the same place (found by tree_update::find: names from the root down).
struct KeptPlace {
    std::string root_path;               // the tree's root, which the new one must have
    std::vector<std::string> path;       // the entered folders (ViewState::path), outermost first
    bool has_selection = false;
    std::string selection;               // the selected entry; for a group, its folder
    std::string selection_group;         // the selected "Small files" group's name, else ""
    std::vector<std::string> expanded;   // Tree view: open folders below the shown one
};

// A new version of the tree shown, as the view needs to know it. The tree updates
// (tree_update) give it: the copies they make keep the ids and places of what they replace.
struct TreeChange {
    FileNodePtr root;                    // the tree after the change
    // New copies of entries that stay, each with the id and place of the old one: the folders
    // above a change, an opened group, the tops of subtrees read again.
    std::vector<FileNodePtr> rebuilt;
    // Entries taken out, as they were: gone from the disk, or replaced by a copy read again.
    std::vector<FileNodePtr> cut;
    // A tree made anew (a scan, an opened scan file): nothing of the old one is held any more,
    // and the view starts at the root, or at `kept` (a rescan's) where the new tree has it.
    bool anew = false;
    const KeptPlace* kept = nullptr;
};

struct ViewState {
    std::vector<FileNodePtr> path;       // entered folders below the root, outermost first
    std::set<std::uint64_t> expanded;    // ids of folders expanded in the Tree view
    FileNodePtr hovered;                 // set by on_motion; cleared by navigation and on_leave
    FileNodePtr selected;                // set by select and search_jump_next
    // The delete list, in the order items were added; compared by id; nothing in it lies inside
    // another listed folder (every adder goes through add_to_basket's merge). Written by the
    // marking operations, the job completion and start_scan.
    std::vector<FileNodePtr> basket;
    // The place a rescan returns to: set by rescan just after its start_scan, taken by
    // finish_scan, dropped by cancel_scan (and so by every other start).
    std::unique_ptr<KeptPlace> kept_place;

    // Where the view stands in the tree `root`, whose shown folder is `shown`, by display paths:
    // the entered folders, the selection and the open rows below the shown folder (only open
    // folders are descended into). Null without a root.
    std::unique_ptr<KeptPlace> keep(const FileNodePtr& root, const FileNodePtr& shown) const;

    // Lets go of every handle into the tree (the entered folders, the selection, the hover, the
    // delete list) and returns them; the open rows and the kept place stay.
    std::vector<FileNodePtr> release();

    // Takes the view over into `change.root`, by one rule whatever changed the tree:
    // - an entry is found again as the new copy of its id when that was rebuilt; by its display
    //   path (a "Small files" group: its folder's path and its name) when it lay at or inside an
    //   entry cut, or when it comes from the kept place; and as itself otherwise (both trees
    //   share it). An entry not found so is gone.
    // - The entered folders stay while each is found again as the same entry (its id; emptied or
    //   not) or as one that can be entered; where one is not, the nearest folder above it that can
    //   be entered (below the one entered before) ends the path. An entered overflow tile is made
    //   again from the new children of its folder that it folded.
    // - The selection stays when it is found again; otherwise nothing is selected.
    // - The delete list keeps the entries found again, in their order. A tree made anew starts
    //   with an empty list.
    // - Open rows are known by id, which copies keep; a tree made anew opens the kept rows that
    //   it has.
    // - The hover goes: it named what lay under the pointer in a layout that is made again.
    // Returns the handles let go (old copies, and everything when the tree is made anew), for the
    // caller to free off the main thread.
    std::vector<FileNodePtr> carry(const TreeChange& change);
};
