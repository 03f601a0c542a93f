#include "file_node.h"

#include <atomic>
#include <vector>

#include "strutil.h"

std::string NodePlace::path() const {
    std::vector<const NodePlace*> chain;
    std::size_t length = 0;
    for (const NodePlace* p = this; p; p = p->up.get()) {
        chain.push_back(p);
        length += p->name.size() + 1;
    }
    std::string out;
    out.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string& name = (*it)->name;
        if (name.empty()) continue;
        if (!out.empty() && out.back() != '/') out.push_back('/');
        out += name;
    }
    return out;
}

std::size_t NodePlace::path_length() const {
    std::size_t length = 0;
    bool slash_end = false;   // the path so far ends in "/"
    bool any = false;
    std::vector<const NodePlace*> chain;
    for (const NodePlace* p = this; p; p = p->up.get()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string& name = (*it)->name;
        if (name.empty()) continue;
        if (any && !slash_end) ++length;
        length += name.size();
        slash_end = name.back() == '/';
        any = true;
    }
    return length;
}

NodePlace::~NodePlace() {
    // Each place that nobody else holds is detached from the chain before it is released, so a
    // place 100,000 levels deep goes without 100,000 nested destructor calls.
    NodePlacePtr next = std::move(up);
    while (next && next.use_count() == 1) {
        NodePlacePtr after = std::move(const_cast<NodePlace&>(*next).up);
        next = std::move(after);
    }
}

NodePlacePtr make_place(NodePlacePtr up, std::string name) {
    auto p = std::make_shared<NodePlace>();
    p->up = std::move(up);
    p->name = std::move(name);
    return p;
}

std::string FileNode::readable_path() const { return su::sanitize_utf8(path()); }

FileNode::~FileNode() {
    // Folders held only here are taken apart one after another: each is emptied of its children
    // before it is released, so no destructor below runs into another folder's.
    std::vector<FileNodePtr> pending;
    auto take = [&pending](std::vector<FileNodePtr>& from) {
        for (FileNodePtr& c : from)
            if (!c->children.empty() && c.use_count() == 1) pending.push_back(std::move(c));
        from.clear();
    };
    take(children);
    while (!pending.empty()) {
        FileNodePtr n = std::move(pending.back());
        pending.pop_back();
        // The only handle: nobody else can see the node being emptied (nodes are made non-const).
        take(const_cast<FileNode&>(*n).children);
    }
}

// Both sizes in the room of one: the word `apparent` takes was padding after `is_directory`.
static_assert(sizeof(void*) != 8 || sizeof(FileNode) <= 152, "keep the node compact");

void FileNode::seal() {
    if (is_aggregate) {
        reclaimable = 0;
        return;
    }
    if (is_junk) {
        reclaimable = size;
        return;
    }
    std::int64_t sum = 0;
    for (const auto& c : children) sum += c->reclaimable;
    reclaimable = sum;
}

std::uint64_t FileNode::next_id() {
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}
