#include "view_state.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "strutil.h"
#include "tree_update.h"

namespace {

// The map's overflow tile stands at the place of the first item it folds; a "Small files" group
// at its folder's, which is the place of the entered folder (or root) that holds it.
bool is_overflow_tile(const FileNode& node, const FileNode& holder) {
    return node.is_aggregate && !node.children.empty() && node.place != holder.place;
}

// The entry at `path` in `root`; with a `group` name, that "Small files" group of the folder at
// `path` (a group carries its folder's path).
FileNodePtr find_at(const FileNodePtr& root, const std::string& path, const std::string& group) {
    FileNodePtr found = tree_update::find(root, path);
    if (!found || group.empty()) return found;
    for (const FileNodePtr& c : found->children)
        if (c->is_aggregate && c->name == group) return c;
    return nullptr;
}

// Finds the entries of the old tree again in the new one (ViewState::carry's first rule).
class Finder {
public:
    explicit Finder(const TreeChange& change) : m_root(change.root), m_cut(change.cut) {
        // An opened group whose files all went is rebuilt empty and left out of the tree: gone.
        for (const FileNodePtr& n : change.rebuilt)
            if (n) m_rebuilt[n->id] = n->is_aggregate && n->children.empty() ? nullptr : n;
    }

    FileNodePtr again(const FileNodePtr& old) const {
        if (!old) return nullptr;
        if (const auto it = m_rebuilt.find(old->id); it != m_rebuilt.end()) return it->second;
        if (!under_cut(*old)) return old;
        return find_at(m_root, old->path(), old->is_aggregate ? old->name : std::string());
    }

private:
    // At or inside an entry cut: its path, or the path of one of its folders, is a cut entry's.
    bool under_cut(const FileNode& node) const {
        if (m_cut.empty()) return false;
        if (!m_cut_known) {
            // Made when first asked: a deletion cuts many entries, and the view may hold none below them.
            for (const FileNodePtr& n : m_cut) {
                if (!n) continue;
                // A group carries its folder's path: the group alone was cut, not what the folder holds.
                if (n->is_aggregate) m_cut_groups.insert(n->id);
                else m_cut_paths.insert(n->path());
            }
            m_cut_known = true;
        }
        if (node.is_aggregate && m_cut_groups.count(node.id)) return true;
        if (m_cut_paths.empty()) return false;
        std::string p = node.path();
        for (std::size_t at = p.size(); at != std::string::npos && at > 0; at = p.rfind('/', at - 1)) {
            p.resize(at);
            if (m_cut_paths.count(p)) return true;
        }
        return m_cut_paths.count("/") != 0;
    }

    FileNodePtr m_root;
    const std::vector<FileNodePtr>& m_cut;
    std::unordered_map<std::uint64_t, FileNodePtr> m_rebuilt;
    mutable bool m_cut_known = false;
    mutable std::unordered_set<std::string> m_cut_paths;
    mutable std::unordered_set<std::uint64_t> m_cut_groups;
};

// The overflow tile `old` made again from `holder`'s children that it folded (by id); null when
// none of them is left.
FileNodePtr overflow_again(const FileNode& old, const FileNode& holder) {
    std::unordered_set<std::uint64_t> ids;
    for (const FileNodePtr& c : old.children) ids.insert(c->id);
    auto again = std::make_shared<FileNode>(old);
    again->children.clear();
    for (const FileNodePtr& c : holder.children)
        if (ids.count(c->id)) again->children.push_back(c);
    if (again->children.empty()) return nullptr;
    again->seal();
    return again;
}

}  // namespace

std::unique_ptr<KeptPlace> ViewState::keep(const FileNodePtr& root, const FileNodePtr& shown) const {
    if (!root) return nullptr;
    auto kept = std::make_unique<KeptPlace>();
    kept->root_path = root->path();
    for (const FileNodePtr& folder : path)
        if (folder) kept->path.push_back(folder->path());
    if (selected) {
        kept->has_selection = true;
        kept->selection = selected->path();   // a group carries its folder's path
        if (selected->is_aggregate) kept->selection_group = selected->name;
    }
    if (!expanded.empty() && shown) {
        std::vector<FileNodePtr> open{shown};
        while (!open.empty()) {
            const FileNodePtr folder = std::move(open.back());
            open.pop_back();
            for (const FileNodePtr& child : folder->children) {
                if (!child || child->is_aggregate || !expanded.count(child->id)) continue;
                kept->expanded.push_back(child->path());
                open.push_back(child);
            }
        }
    }
    return kept;
}

std::vector<FileNodePtr> ViewState::release() {
    std::vector<FileNodePtr> handles;
    handles.reserve(path.size() + basket.size() + 2);
    handles.push_back(std::move(hovered));
    handles.push_back(std::move(selected));
    for (FileNodePtr& n : path) handles.push_back(std::move(n));
    for (FileNodePtr& n : basket) handles.push_back(std::move(n));
    hovered = nullptr;
    selected = nullptr;
    path.clear();
    basket.clear();
    std::erase(handles, nullptr);
    return handles;
}

std::vector<FileNodePtr> ViewState::carry(const TreeChange& change) {
    std::vector<FileNodePtr> dropped;
    dropped.reserve(path.size() + basket.size() + 2);
    const Finder finder(change);
    const FileNodePtr& root = change.root;
    const KeptPlace* kept = change.anew && change.kept && root && root->path() == change.kept->root_path ? change.kept : nullptr;

    // The entered folders, one after the other from the root down.
    std::vector<FileNodePtr> old_path = std::move(path);
    path.clear();
    if (root) {
        const std::size_t count = change.anew ? (kept ? kept->path.size() : 0) : old_path.size();
        FileNodePtr at = root;
        for (std::size_t i = 0; i < count; ++i) {
            FileNodePtr found;
            bool stays = false;
            std::string old_place;
            if (change.anew) {
                old_place = kept->path[i];
                found = find_at(root, old_place, {});
                stays = found && found->can_enter();
            } else {
                const FileNodePtr& old = old_path[i];
                found = is_overflow_tile(*old, *at) ? overflow_again(*old, *at) : finder.again(old);
                // The very folder (the same id), emptied or not, or an entry in its place that can be entered.
                stays = found && (found->id == old->id || found->can_enter());
                if (!stays) old_place = old->path();
            }
            if (stays) {
                path.push_back(found);
                at = std::move(found);
                continue;
            }
            // Gone, or nothing in it any more: the nearest folder above it that can still be
            // entered, when that lies below the last one entered.
            const std::string entered = at->path();
            for (std::string up = su::parent_of(old_place); up.size() > entered.size(); up = su::parent_of(up)) {
                if (const FileNodePtr folder = tree_update::find(root, up); folder && folder->can_enter()) {
                    path.push_back(folder);
                    break;
                }
            }
            break;
        }
    }
    for (FileNodePtr& n : old_path) dropped.push_back(std::move(n));

    FileNodePtr was_selected = std::move(selected);
    selected = nullptr;
    if (change.anew) {
        if (kept && kept->has_selection) selected = find_at(root, kept->selection, kept->selection_group);
    } else {
        selected = finder.again(was_selected);
    }
    if (was_selected && was_selected != selected) dropped.push_back(std::move(was_selected));
    if (hovered) dropped.push_back(std::move(hovered));
    hovered = nullptr;

    std::vector<FileNodePtr> old_basket = std::move(basket);
    basket.clear();
    for (FileNodePtr& n : old_basket) {
        FileNodePtr found = change.anew ? nullptr : finder.again(n);
        if (found != n) dropped.push_back(std::move(n));
        if (found) basket.push_back(std::move(found));
    }

    if (change.anew) {
        expanded.clear();
        if (kept)
            for (const std::string& p : kept->expanded)
                if (const FileNodePtr folder = tree_update::find(root, p)) expanded.insert(folder->id);
    }
    std::erase(dropped, nullptr);
    return dropped;
}
