#include "tree_update.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tree_update {

namespace {

// The names of `path` below the folder `top`, outermost first; false when `path` does not lie
// strictly below `top`.
bool names_below(const std::string& top, const std::string& path, std::vector<std::string_view>& names) {
    names.clear();
    if (top.empty() || path.size() <= top.size() || path.compare(0, top.size(), top) != 0) return false;
    std::size_t at = top.size();
    if (top.back() != '/') {
        if (path[at] != '/') return false;
        ++at;
    }
    while (at < path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        if (end > at) names.emplace_back(path.data() + at, end - at);
        at = end + 1;
    }
    return !names.empty();
}

// One level of the removed paths, merged into a tree of names: the root's level is entry 0.
struct Step {
    bool removed = false;                                  // the path ends here
    std::unordered_map<std::string_view, std::size_t> next;   // the names below, by entry
};

// A folder on the way to a removed entry. Frames are made parents first, so walking them
// backwards rebuilds every folder after all the folders below it.
struct Frame {
    FileNodePtr node;
    std::size_t step = 0;
    std::vector<std::size_t> cut;                             // indices of children removed
    std::vector<std::pair<std::size_t, std::size_t>> below;   // (child index, its frame)
    FileNodePtr rebuilt;                                      // the new copy, or `node` unchanged
};

bool sorted_largest_first(const std::vector<FileNodePtr>& nodes) {
    return std::is_sorted(nodes.begin(), nodes.end(),
                          [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
}

FileNodePtr rebuild(const Frame& f, const std::vector<Frame>& frames) {
    bool changed = !f.cut.empty();
    for (const auto& [index, frame] : f.below)
        if (frames[frame].rebuilt != frames[frame].node) changed = true;
    if (!changed) return f.node;

    const FileNode& old = *f.node;
    std::vector<FileNodePtr> kept;
    kept.reserve(old.children.size() - f.cut.size());
    std::int64_t size_gone = 0, files_gone = 0, newest = old.modified;
    std::size_t c = 0, b = 0;   // next entries of f.cut and f.below, both in child order
    for (std::size_t i = 0; i < old.children.size(); ++i) {
        const FileNodePtr& child = old.children[i];
        if (c < f.cut.size() && f.cut[c] == i) {
            ++c;
            size_gone += child->size;
            files_gone += child->file_count;
            continue;
        }
        if (b < f.below.size() && f.below[b].first == i) {
            const FileNodePtr& fresh = frames[f.below[b].second].rebuilt;
            ++b;
            size_gone += child->size - fresh->size;
            files_gone += child->file_count - fresh->file_count;
            newest = std::max(newest, fresh->modified);
            kept.push_back(fresh);
            continue;
        }
        newest = std::max(newest, child->modified);
        kept.push_back(child);
    }
    // A copy of every field (id, name, place, flags, times, category), so that a field added to
    // the node later survives a deletion without this code knowing of it.
    auto n = std::make_shared<FileNode>(old);
    n->size = std::max<std::int64_t>(0, old.size - size_gone);
    n->file_count = std::max<std::int64_t>(0, old.file_count - files_gone);
    n->modified = newest;
    if (!sorted_largest_first(kept))
        std::stable_sort(kept.begin(), kept.end(),
                         [](const FileNodePtr& x, const FileNodePtr& y) { return x->size > y->size; });
    n->children = std::move(kept);
    n->seal();
    return n;
}

}  // namespace

Result without(const FileNodePtr& root, const std::vector<std::string>& removed) {
    Result result;
    result.root = root;
    if (!root || removed.empty()) return result;
    const std::string top = root->path();

    std::vector<Step> steps(1);
    std::vector<std::string_view> names;
    for (const std::string& p : removed) {
        if (p == top) {
            result.root = nullptr;
            result.cut = {root};
            return result;
        }
        if (!names_below(top, p, names)) continue;
        std::size_t at = 0;
        for (std::string_view name : names) {
            if (steps[at].removed) break;   // covered by a removed folder above
            auto it = steps[at].next.find(name);
            if (it != steps[at].next.end()) {
                at = it->second;
                continue;
            }
            steps.emplace_back();
            steps[at].next.emplace(name, steps.size() - 1);
            at = steps.size() - 1;
        }
        steps[at].removed = true;
        steps[at].next.clear();
    }
    if (steps[0].next.empty()) return result;

    // Down from the root along the removed paths: each folder on the way is looked at once, its
    // children matched by name against the names wanted below it.
    std::vector<Frame> frames;
    frames.push_back(Frame{root, 0, {}, {}, nullptr});
    for (std::size_t fi = 0; fi < frames.size(); ++fi) {
        const FileNodePtr node = frames[fi].node;
        const Step& step = steps[frames[fi].step];
        std::size_t wanted = step.next.size();
        for (std::size_t i = 0; i < node->children.size() && wanted > 0; ++i) {
            const FileNodePtr& child = node->children[i];
            if (child->is_aggregate) continue;
            auto it = step.next.find(std::string_view(child->name));
            if (it == step.next.end()) continue;
            --wanted;
            const Step& below = steps[it->second];
            if (below.removed) {
                frames[fi].cut.push_back(i);
                result.cut.push_back(child);
            } else if (child->is_directory && !child->children.empty()) {
                frames[fi].below.emplace_back(i, frames.size());
                frames.push_back(Frame{child, it->second, {}, {}, nullptr});
            }
        }
    }

    for (std::size_t fi = frames.size(); fi-- > 0;) {
        frames[fi].rebuilt = rebuild(frames[fi], frames);
        if (frames[fi].rebuilt != frames[fi].node) result.rebuilt.push_back(frames[fi].rebuilt);
    }
    result.root = frames[0].rebuilt;
    std::reverse(result.rebuilt.begin(), result.rebuilt.end());
    return result;
}

FileNodePtr find(const FileNodePtr& root, const std::string& path) {
    if (!root) return nullptr;
    const std::string top = root->path();
    if (path == top) return root;
    std::vector<std::string_view> names;
    if (!names_below(top, path, names)) return nullptr;
    FileNodePtr at = root;
    for (std::string_view name : names) {
        FileNodePtr next;
        for (const FileNodePtr& child : at->children) {
            if (!child->is_aggregate && child->name == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = std::move(next);
    }
    return at;
}

}  // namespace tree_update
