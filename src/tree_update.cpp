#include "tree_update.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "strutil.h"

namespace tree_update {

namespace {

// The figures of `n`, a rebuilt copy of `was` whose children changed by the given amounts: its
// sizes and file count (never below 0), and what seal() would compute for its reclaimable bytes
// without reading every child again: a junk folder's is its size, another's the sum over its
// children, of which only the changed ones moved.
void settle(FileNode& n, const FileNode& was, std::int64_t size_change, std::int64_t apparent_change,
            std::int64_t files_change, std::int64_t reclaimable_change) {
    n.size = std::max<std::int64_t>(0, was.size + size_change);
    n.apparent = std::max<std::int64_t>(0, was.apparent + apparent_change);
    n.file_count = std::max<std::int64_t>(0, was.file_count + files_change);
    n.reclaimable = was.is_aggregate ? 0 : was.is_junk ? n.size : std::max<std::int64_t>(0, was.reclaimable + reclaimable_change);
}

constexpr std::size_t NONE = static_cast<std::size_t>(-1);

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

// The removed paths merged into a tree of names ("steps"; the root's is step 0). The names are
// views into the caller's paths. A step's names below it form a list through first/next; the
// steps below a step with many of them are also entered in the one hash of (step, name).
struct Step {
    std::string_view name;
    bool removed = false;      // a path ends here (and whatever lies below is covered)
    std::size_t first = NONE;  // first step below
    std::size_t next = NONE;   // next step beside this one
    std::size_t count = 0;     // steps below
};

struct Edge {
    std::size_t step;
    std::string_view name;
    bool operator==(const Edge& o) const { return step == o.step && name == o.name; }
};

struct EdgeHash {
    std::size_t operator()(const Edge& e) const {
        return std::hash<std::string_view>()(e.name) ^ (e.step * 0x9e3779b97f4a7c15ULL);
    }
};

// Steps with more names below them than this are looked up through the hash, fewer by comparing
// the names one by one (cheaper than hashing every child of the folder, or every name added).
constexpr std::size_t LIST_LOOKUP = 8;

struct Steps {
    std::vector<Step> steps{Step{}};
    std::unordered_map<Edge, std::size_t, EdgeHash> edges;

    std::size_t find(std::size_t at, std::string_view name) const {
        const Step& s = steps[at];
        if (s.count <= LIST_LOOKUP) {
            for (std::size_t c = s.first; c != NONE; c = steps[c].next)
                if (steps[c].name == name) return c;
            return NONE;
        }
        auto it = edges.find(Edge{at, name});
        return it == edges.end() ? NONE : it->second;
    }
    std::size_t add(std::size_t at, std::string_view name) {
        const std::size_t known = find(at, name);
        if (known != NONE) return known;
        const std::size_t made = steps.size();
        Step s;
        s.name = name;
        s.next = steps[at].first;
        steps.push_back(s);
        steps[at].first = made;
        const std::size_t count = ++steps[at].count;
        if (count == LIST_LOOKUP + 1) {   // from now on found through the hash: enter them all
            for (std::size_t c = steps[at].first; c != NONE; c = steps[c].next) edges.emplace(Edge{at, steps[c].name}, c);
        } else if (count > LIST_LOOKUP + 1) {
            edges.emplace(Edge{at, name}, made);
        }
        return made;
    }
};

// A folder on the way to a removed entry. Frames are made parents first, so walking them
// backwards rebuilds every folder after all the folders below it. What happens to its children
// is kept in two shared lists, each frame's entries side by side and in child order.
struct Frame {
    FileNodePtr node;
    std::size_t step = 0;
    std::size_t cut_begin = 0, cut_end = 0;       // in `cuts`: indices of children removed
    std::size_t below_begin = 0, below_end = 0;   // in `belows`: (child index, its frame)
    FileNodePtr rebuilt;                          // the new copy, or `node` unchanged
};

FileNodePtr rebuild(const Frame& f, const std::vector<Frame>& frames, const std::vector<std::size_t>& cuts,
                    const std::vector<std::pair<std::size_t, std::size_t>>& belows) {
    bool changed = f.cut_end > f.cut_begin;
    for (std::size_t b = f.below_begin; b < f.below_end && !changed; ++b)
        if (frames[belows[b].second].rebuilt != frames[belows[b].second].node) changed = true;
    if (!changed) return f.node;

    const FileNode& old = *f.node;
    // A copy of every field (id, name, place, flags, times, category), so that a field added to
    // the node later survives a deletion without this code knowing of it. The copied children
    // are then edited in place: the untouched ones are neither read nor counted again.
    auto n = std::make_shared<FileNode>(old);
    std::vector<FileNodePtr>& children = n->children;
    std::int64_t size_gone = 0, apparent_gone = 0, files_gone = 0, reclaimable_gone = 0;
    bool order_kept = true;
    for (std::size_t b = f.below_begin; b < f.below_end; ++b) {
        const auto [index, frame] = belows[b];
        const FileNodePtr& fresh = frames[frame].rebuilt;
        FileNodePtr& slot = children[index];
        size_gone += slot->size - fresh->size;
        apparent_gone += slot->apparent - fresh->apparent;
        files_gone += slot->file_count - fresh->file_count;
        reclaimable_gone += slot->reclaimable - fresh->reclaimable;
        n->modified = std::max(n->modified, fresh->modified);
        slot = fresh;
    }
    std::size_t write = 0, c = f.cut_begin;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (c < f.cut_end && cuts[c] == i) {
            ++c;
            size_gone += children[i]->size;
            apparent_gone += children[i]->apparent;
            files_gone += children[i]->file_count;
            reclaimable_gone += children[i]->reclaimable;
            continue;
        }
        if (write != i) children[write] = std::move(children[i]);
        ++write;
    }
    children.resize(write);
    // Only the rebuilt children shrank, so only they can now stand before a larger sibling. Each
    // moved up by the number of removed children before it (both lists are in child order).
    c = f.cut_begin;
    for (std::size_t b = f.below_begin; b < f.below_end && order_kept; ++b) {
        const std::size_t index = belows[b].first;
        while (c < f.cut_end && cuts[c] < index) ++c;
        const std::size_t now = index - (c - f.cut_begin);
        if (now + 1 < children.size() && children[now + 1]->size > children[now]->size) order_kept = false;
    }
    if (!order_kept)
        std::stable_sort(children.begin(), children.end(),
                         [](const FileNodePtr& x, const FileNodePtr& y) { return x->size > y->size; });
    // An opened group whose files all went is gone with them (it stood for nothing any more).
    for (std::size_t b = f.below_begin; b < f.below_end; ++b) {
        const FileNodePtr& fresh = frames[belows[b].second].rebuilt;
        if (fresh->is_aggregate && fresh->children.empty() && fresh != frames[belows[b].second].node)
            std::erase(children, fresh);
    }
    settle(*n, old, -size_gone, -apparent_gone, -files_gone, -reclaimable_gone);
    return n;
}

}  // namespace

FileNodePtr child_named(const FileNode& folder, std::string_view name) {
    for (const FileNodePtr& child : folder.children)
        if (!child->is_aggregate && child->disk_name() == name) return child;
    for (const FileNodePtr& group : folder.children) {
        if (!group->is_aggregate) continue;
        for (const FileNodePtr& file : group->children)
            if (file->disk_name() == name) return file;
    }
    return nullptr;
}

Result without(const FileNodePtr& root, const std::vector<std::string>& removed) {
    Result result;
    result.root = root;
    if (!root || removed.empty()) return result;
    const std::string top = root->path();

    Steps steps;
    steps.steps.reserve(removed.size() * 4 + 1);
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
            if (steps.steps[at].removed) break;   // covered by a removed folder above
            at = steps.add(at, name);
        }
        steps.steps[at].removed = true;   // its steps below, if any, are covered now
    }
    if (steps.steps[0].count == 0) return result;

    // Down from the root along the removed paths: each folder on the way is looked at once, its
    // children matched by name against the names wanted below it, until all were found.
    std::vector<Frame> frames;
    std::vector<std::size_t> cuts;
    std::vector<std::pair<std::size_t, std::size_t>> belows;
    frames.push_back(Frame{root, 0, 0, 0, 0, 0, nullptr});
    for (std::size_t fi = 0; fi < frames.size(); ++fi) {
        const FileNodePtr node = frames[fi].node;
        const std::size_t step = frames[fi].step;
        frames[fi].cut_begin = frames[fi].cut_end = cuts.size();
        frames[fi].below_begin = frames[fi].below_end = belows.size();
        std::size_t wanted = steps.steps[step].count;
        for (std::size_t i = 0; i < node->children.size() && wanted > 0; ++i) {
            const FileNodePtr& child = node->children[i];
            if (child->is_aggregate) {
                // The files of an opened group are entries of this folder: looked for there too.
                if (!child->children.empty()) {
                    belows.emplace_back(i, frames.size());
                    frames.push_back(Frame{child, step, 0, 0, 0, 0, nullptr});
                }
                continue;
            }
            const std::size_t next = steps.find(step, child->disk_name());
            if (next == NONE) continue;
            --wanted;
            const Step& below = steps.steps[next];
            if (below.removed) {
                cuts.push_back(i);
                result.cut.push_back(child);
            } else if (child->is_directory && !child->children.empty()) {
                belows.emplace_back(i, frames.size());
                frames.push_back(Frame{child, next, 0, 0, 0, 0, nullptr});
            }
        }
        frames[fi].cut_end = cuts.size();
        frames[fi].below_end = belows.size();
    }

    for (std::size_t fi = frames.size(); fi-- > 0;) {
        frames[fi].rebuilt = rebuild(frames[fi], frames, cuts, belows);
        if (frames[fi].rebuilt != frames[fi].node) result.rebuilt.push_back(frames[fi].rebuilt);
    }
    result.root = frames[0].rebuilt;
    std::reverse(result.rebuilt.begin(), result.rebuilt.end());
    return result;
}

namespace {

// A folder on the way to where entries are put back: which of its children are rebuilt (as in
// Frame) and which of the given nodes come in (`adds`, node indices).
struct AddFrame {
    FileNodePtr node;
    std::size_t step = 0;
    std::size_t below_begin = 0, below_end = 0;   // in `belows`: (child index, its frame)
    std::size_t add_begin = 0, add_end = 0;       // in `adds`
    FileNodePtr rebuilt;
};

FileNodePtr rebuild_with(const AddFrame& f, const std::vector<AddFrame>& frames, const std::vector<std::size_t>& adds,
                         const std::vector<std::pair<std::size_t, std::size_t>>& belows,
                         const std::vector<FileNodePtr>& nodes) {
    bool changed = f.add_end > f.add_begin;
    for (std::size_t b = f.below_begin; b < f.below_end && !changed; ++b)
        if (frames[belows[b].second].rebuilt != frames[belows[b].second].node) changed = true;
    if (!changed) return f.node;

    const FileNode& old = *f.node;
    auto n = std::make_shared<FileNode>(old);   // every field copied, as in rebuild()
    std::vector<FileNodePtr>& children = n->children;
    std::int64_t size_in = 0, apparent_in = 0, files_in = 0, reclaimable_in = 0;
    for (std::size_t b = f.below_begin; b < f.below_end; ++b) {
        const auto [index, frame] = belows[b];
        const FileNodePtr& fresh = frames[frame].rebuilt;
        FileNodePtr& slot = children[index];
        size_in += fresh->size - slot->size;
        apparent_in += fresh->apparent - slot->apparent;
        files_in += fresh->file_count - slot->file_count;
        reclaimable_in += fresh->reclaimable - slot->reclaimable;
        n->modified = std::max(n->modified, fresh->modified);
        slot = fresh;
    }
    children.reserve(children.size() + (f.add_end - f.add_begin));
    for (std::size_t a = f.add_begin; a < f.add_end; ++a) {
        const FileNodePtr& in = nodes[adds[a]];
        size_in += in->size;
        apparent_in += in->apparent;
        files_in += in->file_count;
        reclaimable_in += in->reclaimable;
        n->modified = std::max(n->modified, in->modified);
        children.push_back(in);
    }
    auto larger = [](const FileNodePtr& x, const FileNodePtr& y) { return x->size > y->size; };
    if (!std::is_sorted(children.begin(), children.end(), larger))
        std::stable_sort(children.begin(), children.end(), larger);
    settle(*n, old, size_in, apparent_in, files_in, reclaimable_in);
    return n;
}

}  // namespace

Insertion with(const FileNodePtr& root, const std::vector<FileNodePtr>& nodes) {
    Insertion result;
    result.root = root;
    if (!root || nodes.empty()) return result;
    const std::string top = root->path();

    // Outer entries first, so that one inside another given node meets it on its way.
    std::vector<std::string> paths(nodes.size());
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) paths[i] = nodes[i]->path();
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return paths[a].size() < paths[b].size(); });

    enum : char { UNDECIDED = 0, ADDED = 1, LEFT_OUT = 2 };
    std::vector<char> fate(nodes.size(), UNDECIDED);
    Steps steps;
    steps.steps.reserve(nodes.size() * 4 + 1);
    std::vector<std::size_t> entry_of(1, NONE);   // per step: the node that ends there
    std::vector<std::string_view> names;
    for (std::size_t k : order) {
        if (!nodes[k] || !names_below(top, paths[k], names)) {
            fate[k] = LEFT_OUT;
            continue;
        }
        std::size_t at = 0;
        bool inside = false;
        for (std::string_view name : names) {
            if (steps.steps[at].removed) {
                inside = true;
                break;
            }
            at = steps.add(at, name);
            entry_of.resize(steps.steps.size(), NONE);
        }
        if (inside || steps.steps[at].removed) {   // inside another given node, or given twice
            fate[k] = LEFT_OUT;
            continue;
        }
        steps.steps[at].removed = true;
        entry_of[at] = k;
    }
    if (steps.steps[0].count == 0) {
        result.left_out = nodes;
        return result;
    }

    // Every node ending at or below a step that leads nowhere in the tree stays out.
    auto leave_out_below = [&](std::size_t from) {
        std::vector<std::size_t> stack{from};
        while (!stack.empty()) {
            const std::size_t s = stack.back();
            stack.pop_back();
            if (entry_of[s] != NONE) fate[entry_of[s]] = LEFT_OUT;
            for (std::size_t c = steps.steps[s].first; c != NONE; c = steps.steps[c].next) stack.push_back(c);
        }
    };

    std::vector<AddFrame> frames;
    std::vector<std::size_t> adds;
    std::vector<std::pair<std::size_t, std::size_t>> belows;
    std::vector<char> matched(steps.steps.size(), 0);
    frames.push_back(AddFrame{root, 0, 0, 0, 0, 0, nullptr});
    for (std::size_t fi = 0; fi < frames.size(); ++fi) {
        const FileNodePtr node = frames[fi].node;
        const std::size_t step = frames[fi].step;
        frames[fi].below_begin = frames[fi].below_end = belows.size();
        std::size_t wanted = steps.steps[step].count;
        for (std::size_t i = 0; i < node->children.size() && wanted > 0; ++i) {
            const FileNodePtr& child = node->children[i];
            if (child->is_aggregate) continue;
            const std::size_t next = steps.find(step, child->disk_name());
            if (next == NONE || matched[next]) continue;
            matched[next] = 1;
            --wanted;
            if (steps.steps[next].removed) {
                fate[entry_of[next]] = LEFT_OUT;   // an entry of that name is there already
            } else if (child->is_directory) {
                belows.emplace_back(i, frames.size());
                frames.push_back(AddFrame{child, next, 0, 0, 0, 0, nullptr});
            } else {
                leave_out_below(next);   // a file where a folder would have to be
            }
        }
        frames[fi].below_end = belows.size();
        frames[fi].add_begin = adds.size();
        for (std::size_t c = steps.steps[step].first; c != NONE; c = steps.steps[c].next) {
            if (matched[c]) continue;
            if (steps.steps[c].removed) {
                adds.push_back(entry_of[c]);
                fate[entry_of[c]] = ADDED;
            } else {
                leave_out_below(c);   // its folder is not in the tree
            }
        }
        frames[fi].add_end = adds.size();
    }

    for (std::size_t fi = frames.size(); fi-- > 0;) {
        frames[fi].rebuilt = rebuild_with(frames[fi], frames, adds, belows, nodes);
        if (frames[fi].rebuilt != frames[fi].node) result.rebuilt.push_back(frames[fi].rebuilt);
    }
    result.root = frames[0].rebuilt;
    std::reverse(result.rebuilt.begin(), result.rebuilt.end());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (fate[i] == ADDED) result.added.push_back(nodes[i]);
        else result.left_out.push_back(nodes[i]);
    }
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
        FileNodePtr next = child_named(*at, name);
        if (!next) return nullptr;
        at = std::move(next);
    }
    return at;
}

}  // namespace tree_update

namespace tree_update {

namespace {

// Moves children[at], whose size changed, to where the largest-first order wants it; the others
// keep their relative order (equal sizes stay where they were).
void reposition(std::vector<FileNodePtr>& children, std::size_t at) {
    const std::int64_t size = children[at]->size;
    std::size_t to = at;
    while (to > 0 && children[to - 1]->size < size) --to;
    if (to < at) {
        std::rotate(children.begin() + (std::ptrdiff_t)to, children.begin() + (std::ptrdiff_t)at,
                    children.begin() + (std::ptrdiff_t)at + 1);
        return;
    }
    while (to + 1 < children.size() && children[to + 1]->size > size) ++to;
    if (to > at)
        std::rotate(children.begin() + (std::ptrdiff_t)at, children.begin() + (std::ptrdiff_t)at + 1,
                    children.begin() + (std::ptrdiff_t)to + 1);
}

}  // namespace

Result replaced(const FileNodePtr& root, const std::string& folder_path, std::uint64_t id, const FileNodePtr& fresh) {
    Result result;
    result.root = root;
    if (!root) return result;
    // The folders from the root down to the one at `folder_path`, with each one's place in the
    // children of the one above.
    std::vector<FileNodePtr> chain{root};
    std::vector<std::size_t> slots;
    const std::string top = root->path();
    if (folder_path != top) {
        std::vector<std::string_view> names;
        if (!names_below(top, folder_path, names)) return result;
        for (std::string_view name : names) {
            const FileNode& at = *chain.back();
            std::size_t i = 0;
            while (i < at.children.size() && (at.children[i]->is_aggregate || !at.children[i]->is_directory ||
                                               at.children[i]->disk_name() != name))
                ++i;
            if (i == at.children.size()) return result;
            slots.push_back(i);
            chain.push_back(at.children[i]);
        }
    }
    const FileNode& folder = *chain.back();
    std::size_t slot = 0;
    while (slot < folder.children.size() && folder.children[slot]->id != id) ++slot;
    if (slot == folder.children.size()) return result;
    const FileNodePtr old = folder.children[slot];
    if (old == fresh) return result;
    slots.push_back(slot);
    result.cut.push_back(old);

    const std::int64_t size_in = (fresh ? fresh->size : 0) - old->size;
    const std::int64_t apparent_in = (fresh ? fresh->apparent : 0) - old->apparent;
    const std::int64_t files_in = (fresh ? fresh->file_count : 0) - old->file_count;
    const std::int64_t reclaimable_in = (fresh ? fresh->reclaimable : 0) - old->reclaimable;
    FileNodePtr below = fresh;
    for (std::size_t k = chain.size(); k-- > 0;) {
        const FileNode& was = *chain[k];
        auto n = std::make_shared<FileNode>(was);   // every field copied, as rebuild() does
        std::vector<FileNodePtr>& children = n->children;
        const std::size_t at = slots[k];
        if (below) {
            children[at] = below;
            n->modified = std::max(n->modified, below->modified);
            reposition(children, at);
        } else {
            children.erase(children.begin() + (std::ptrdiff_t)at);
        }
        settle(*n, was, size_in, apparent_in, files_in, reclaimable_in);
        below = n;
        result.rebuilt.push_back(std::move(n));
    }
    std::reverse(result.rebuilt.begin(), result.rebuilt.end());
    result.root = below;
    return result;
}

}  // namespace tree_update

namespace tree_update {

namespace {

// `fresh` (a folder or file read again) as a copy in which every node that stands at the same
// path in `old` (null: none) keeps that node's id, name and place, and every other node gets a
// place chained below its new parent's; the top takes `top` as its place. Walked with a stack of
// its own, children before their folder, so that any depth is copied within a small stack.
FileNodePtr keeping_identity(const FileNodePtr& old, const FileNodePtr& fresh, NodePlacePtr top) {
    struct Level {
        const FileNode* fresh;
        const FileNode* old;
        std::shared_ptr<FileNode> copy;
        std::unordered_map<std::string_view, const FileNode*> old_children;   // by name; groups apart
        const FileNode* old_group = nullptr;
        std::size_t next = 0;
    };
    auto open = [](const FileNode* f, const FileNode* o, NodePlacePtr place) {
        Level level{f, o, std::make_shared<FileNode>(*f), {}, nullptr, 0};
        level.copy->children.clear();
        level.copy->children.reserve(f->children.size());
        level.copy->place = std::move(place);
        if (!o && !f->is_aggregate && level.copy->place) {
            // A new entry takes its name's bytes from its place (a top read again on its own has
            // the repaired name of a root).
            const std::string& bytes = level.copy->place->name;
            level.copy->raw_name = bytes != level.copy->name && !su::is_valid_utf8(bytes);
        }
        if (o) {
            level.copy->id = o->id;
            level.copy->name = o->name;
            level.copy->raw_name = o->raw_name;
            for (const FileNodePtr& c : o->children) {
                if (c->is_aggregate) level.old_group = c.get();
                else level.old_children.emplace(c->disk_name(), c.get());
            }
        }
        return level;
    };
    std::vector<Level> stack;
    stack.push_back(open(fresh.get(), old.get(), std::move(top)));
    for (;;) {
        Level& at = stack.back();
        if (at.next < at.fresh->children.size()) {
            const FileNode* child = at.fresh->children[at.next++].get();
            const FileNode* was = nullptr;
            if (at.old) {
                if (child->is_aggregate) {
                    was = at.old_group;
                } else if (const auto it = at.old_children.find(child->disk_name()); it != at.old_children.end()) {
                    was = it->second;
                }
            }
            // A group stands at its folder's path.
            NodePlacePtr place = was ? was->place : child->is_aggregate ? at.copy->place : make_place(at.copy->place, child->disk_name());
            stack.push_back(open(child, was, std::move(place)));
            continue;
        }
        at.copy->seal();
        FileNodePtr done = std::move(at.copy);
        stack.pop_back();
        if (stack.empty()) return done;
        stack.back().copy->children.push_back(std::move(done));
    }
}

}  // namespace

Replacement replace_subtrees(const FileNodePtr& root, const std::vector<FileNodePtr>& fresh) {
    Replacement out;
    out.root = root;
    if (!root) return out;
    const std::string root_path = root->path();
    std::vector<std::string> replaced;
    for (const FileNodePtr& f : fresh) {
        if (!f) continue;
        const std::string p = f->path();
        if (p == root_path) {
            // The root read again: it is the whole new tree (given alone; with others, left out).
            if (fresh.size() != 1 || !root->is_directory) continue;
            out.put.push_back(keeping_identity(root, f, root->place));
            out.root = out.put.back();
            out.cut.push_back(root);
            return out;
        }
        const FileNodePtr parent = find(root, su::parent_of(p));
        if (!parent || !parent->is_directory) continue;
        const FileNodePtr old = find(root, p);
        out.put.push_back(keeping_identity(old, f, old ? old->place : make_place(parent->place, su::basename_of(p))));
        if (old) replaced.push_back(p);
    }
    if (out.put.empty()) return out;
    Result cut = without(root, replaced);
    if (!cut.root) {
        out.put.clear();
        return out;
    }
    Insertion in = with(cut.root, out.put);
    out.root = in.root;
    out.cut = std::move(cut.cut);
    out.rebuilt = std::move(in.rebuilt);
    return out;
}

}  // namespace tree_update
