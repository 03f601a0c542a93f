#pragma once
// Where the user stands in the tree shown: the entered folders, the selected and the hovered
// entry, the Tree view's open rows, the delete list, and the place a rescan returns to. Every
// handle here points into the tree App shows; a new version of that tree carries them over.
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
};
