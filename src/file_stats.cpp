/*
 * Walks a tree of immutable nodes to build rows per extension and histograms of sizes and ages.
 * Both public walks go through each_file, which hands plain files and closed groups to a callback.
 * The callbacks book a closed group apart, because it stands for many files not known singly. The
 * chosen size kind decides which of a node's two sizes is summed, ranked and bucketed.
 */
#include "file_stats.h"

#include <algorithm>
#include <map>
#include <utility>

#include "strutil.h"

namespace file_stats {

namespace {

// Every node below `top` once, depth first with a stack of its own; `visit` sees files and
// closed groups, folders are only walked through.
template <class Visit>
void each_file(const FileNode& top, Visit&& visit) {
    // Raw pointers suffice: the parents' handles keep the nodes alive as long as `top` lives.
    // `top` itself is never visited.
    std::vector<const FileNode*> stack{&top};
    while (!stack.empty()) {
        const FileNode* n = stack.back();
        stack.pop_back();
        for (const FileNodePtr& c : n->children) {
            // An opened group is walked like a folder, so its files count singly and its own total
            // is not added as well.
            if (c->is_directory || (c->is_aggregate && !c->children.empty())) stack.push_back(c.get());
            else visit(c);
        }
    }
}

}  // namespace

Types by_extension(const FileNodePtr& top, SizeKind kind) {
    Types out;
    if (!top) return out;
    out.total = top->bytes(kind);
    // Keyed by category and extension, so one extension found in two categories gets two rows.
    std::map<std::pair<int, std::string>, TypeRow> rows;
    std::array<std::int64_t, CATEGORY_COUNT> unopened{};
    each_file(*top, [&](const FileNodePtr& f) {
        if (f->is_aggregate) {   // a closed group: its bytes per category
            CategorySums sums{};
            const std::int64_t kept = kind == SizeKind::Apparent ? f->category_bytes.add_apparent_to(sums)
                                                                 : f->category_bytes.add_to(sums);
            for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) unopened[c] += sums[c];
            // Bytes the categories do not account for go to Other: a group of 100 with 80 kept
            // adds 20. The clamp stops a larger `kept` from subtracting.
            unopened[(std::size_t)FileCategory::Other] += std::max<std::int64_t>(0, f->bytes(kind) - kept);
            return;
        }
        if (f->bytes(kind) <= 0) return;   // nothing in this size (a link's few bytes on disk)
        TypeRow& r = rows[{(int)f->category, su::extension_of(f->name)}];
        r.category = f->category;
        ++r.files;
        r.bytes += f->bytes(kind);
        if (!r.largest || f->bytes(kind) > r.largest->bytes(kind)) r.largest = f;
    });
    for (auto& [key, row] : rows) {
        row.extension = key.second;
        out.rows.push_back(std::move(row));
    }
    for (std::size_t c = 0; c < CATEGORY_COUNT; ++c)
        if (unopened[c] > 0) out.rows.push_back(TypeRow{(FileCategory)c, "", true, 0, unopened[c], nullptr});
    // Unopened rows count here too, so they help rank their category.
    std::array<std::int64_t, CATEGORY_COUNT> by_category{};
    for (const TypeRow& r : out.rows) by_category[(std::size_t)r.category] += r.bytes;
    std::stable_sort(out.rows.begin(), out.rows.end(), [&](const TypeRow& a, const TypeRow& b) {
        const std::int64_t ca = by_category[(std::size_t)a.category], cb = by_category[(std::size_t)b.category];
        // Equal category sums fall back to enum order; otherwise the rows of two tied categories
        // could interleave.
        if (a.category != b.category) return ca != cb ? ca > cb : a.category < b.category;
        if (a.unopened != b.unopened) return b.unopened;   // the unopened row last in its category
        return a.bytes != b.bytes ? a.bytes > b.bytes : a.extension < b.extension;
    });
    return out;
}

int size_bucket(std::int64_t bytes) {
    if (bytes <= 0) return 0;
    // 1024 gives 11, since 1024 >> 10 is 1 and 1024 >> 11 is 0. The bound also keeps the shift
    // below 64.
    int k = 1;
    while (k < SIZE_BUCKETS - 1 && (bytes >> k) > 0) ++k;
    return k;
}

std::int64_t bucket_low(int bucket) { return bucket <= 0 ? 0 : std::int64_t{1} << (bucket - 1); }

int age_bucket(std::int64_t modified, std::int64_t now) {
    // Whole days, truncated: 6 days 23 hours is bucket 0, exactly 7 days is bucket 1.
    const std::int64_t days = (now - modified) / 86400;
    if (days < 7) return 0;
    if (days < 30) return 1;
    if (days < 365) return 2;
    return 3;
}

Distribution distribution(const FileNode& top, std::int64_t now, SizeKind kind) {
    Distribution d;
    each_file(top, [&](const FileNodePtr& f) {
        const std::int64_t bytes = f->bytes(kind);
        if (f->is_aggregate) {
            d.unopened.files += f->file_count;
            d.unopened.bytes += bytes;
            return;
        }
        // Files of zero bytes are counted here, in bucket 0, whereas by_extension leaves them out.
        Counts& s = d.sizes[(std::size_t)size_bucket(bytes)];
        ++s.files;
        s.bytes += bytes;
        Counts& a = d.ages[(std::size_t)age_bucket(f->modified, now)];
        ++a.files;
        a.bytes += bytes;
    });
    return d;
}

}  // namespace file_stats
