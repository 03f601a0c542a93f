#include "file_node.h"

#include <atomic>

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
