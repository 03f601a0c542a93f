#include "tree_figures.h"

#include <algorithm>
#include <queue>

#include "scanner.h"

namespace tree_figures {

namespace {

// A folder (or opened group) entered by the walk, with the one it was entered from.
struct Entered {
    const FileNodePtr* node;
    std::int32_t parent;
};

struct Kept {
    std::int64_t size;
    const FileNodePtr* node;
    std::int32_t holder;   // index in the entered list
    // The heap's top is the smallest kept.
    bool operator<(const Kept& o) const { return size > o.size; }
};

bool holds_files(const FileNode& n) { return (n.is_directory || n.is_aggregate) && !n.children.empty(); }

}  // namespace

Largest largest_files(const FileNodePtr& top, std::size_t count, const std::function<bool(const FileNode&)>& keep,
                      SizeKind kind) {
    Largest out;
    if (!top || count == 0 || !holds_files(*top)) return out;
    std::vector<Entered> entered{Entered{&top, -1}};
    std::priority_queue<Kept> kept;
    // The smallest size that could still enter: anything not larger is left alone.
    auto floor = [&]() -> std::int64_t { return kept.size() < count ? 0 : kept.top().size; };
    std::int64_t unopened_bound = 0;   // largest file an unopened group met could hold

    std::vector<std::pair<std::int32_t, std::size_t>> stack{{0, 0}};   // entered index, next child
    while (!stack.empty()) {
        auto& [at, next] = stack.back();
        const FileNode& folder = **entered[(std::size_t)at].node;
        if (next == folder.children.size()) {
            stack.pop_back();
            continue;
        }
        const FileNodePtr& child = folder.children[next++];
        const std::int64_t size = child->bytes(kind);
        if (size <= floor()) {
            // Nothing below it is larger; in the tree's own order, nothing after it either.
            if (kind == SizeKind::Disk) stack.pop_back();
            continue;
        }
        if (child->is_directory || child->is_aggregate) {
            if (holds_files(*child)) {
                entered.push_back(Entered{&child, at});
                stack.emplace_back((std::int32_t)entered.size() - 1, 0);
            } else if (child->is_aggregate) {
                unopened_bound = std::max(unopened_bound, std::min(size, scanner::COLLAPSE_THRESHOLD - 1));
            }
            continue;
        }
        if (keep && !keep(*child)) continue;
        if (kept.size() == count) kept.pop();
        kept.push(Kept{size, &child, at});
    }
    // An unopened group matters when one of its files could outdo the smallest kept.
    out.unopened_groups = unopened_bound > 0 && (kept.size() < count || unopened_bound > kept.top().size);

    out.files.resize(kept.size());
    for (std::size_t i = kept.size(); i-- > 0;) {
        const Kept k = kept.top();
        kept.pop();
        LargeFile& f = out.files[i];
        f.node = *k.node;
        for (std::int32_t e = k.holder; e > 0; e = entered[(std::size_t)e].parent) f.way.push_back(*entered[(std::size_t)e].node);
        std::reverse(f.way.begin(), f.way.end());
    }
    return out;
}

CategorySums category_totals(const FileNode& top, SizeKind kind) {
    CategorySums sums{};
    auto at = [](FileCategory c) { return static_cast<std::size_t>(c) % CATEGORY_COUNT; };
    if (!top.is_directory && !top.is_aggregate) {
        sums[at(top.category)] += top.bytes(kind);
        return sums;
    }
    // Depth first, each folder entered as soon as it is met (while its node is still in the
    // cache); what its children hold is summed on the way, so that what is left when it is done
    // is its own: a folder's own blocks, or a closed group's files by their kinds.
    struct Frame {
        const FileNode* node;
        std::size_t next;
        std::int64_t inside;
    };
    std::vector<Frame> stack{Frame{&top, 0, 0}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        const FileNode& n = *f.node;
        if (f.next == n.children.size()) {
            const std::int64_t rest = std::max<std::int64_t>(0, n.bytes(kind) - f.inside);
            if (n.is_directory) {
                sums[at(FileCategory::Folder)] += rest;
            } else if (n.children.empty()) {
                const std::int64_t kept = kind == SizeKind::Apparent ? n.category_bytes.add_apparent_to(sums)
                                                                     : n.category_bytes.add_to(sums);
                sums[at(FileCategory::Other)] += std::max<std::int64_t>(0, rest - kept);
            } else {
                sums[at(FileCategory::Other)] += rest;
            }
            stack.pop_back();
            continue;
        }
        const FileNode& c = *n.children[f.next++];
        f.inside += c.bytes(kind);
        if (c.is_directory || c.is_aggregate) stack.push_back(Frame{&c, 0, 0});   // `f` is not used after this
        else sums[at(c.category)] += c.bytes(kind);
    }
    return sums;
}

std::int64_t folders_below(const FileNode& top) {
    std::int64_t folders = 0;
    std::vector<const FileNode*> stack{&top};
    while (!stack.empty()) {
        const FileNode* n = stack.back();
        stack.pop_back();
        for (const FileNodePtr& c : n->children) {
            if (!c->is_directory) continue;
            ++folders;
            if (!c->children.empty()) stack.push_back(c.get());
        }
    }
    return folders;
}

}  // namespace tree_figures
