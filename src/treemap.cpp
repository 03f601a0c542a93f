#include "treemap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace treemap {
namespace {

struct Item {
    FileNodePtr node;
    double area = 0;   // square pixels
};

double weight_of(const FileNode& n, SizeKind kind) {
    const std::int64_t w = n.bytes(kind);
    return w > 0 ? static_cast<double>(w) : 0.0;
}

// A file or group with nothing in the chosen size (a link's few bytes on disk, a sparse file's
// blocks when there are none) gets no tile; folders keep theirs, as an empty folder does.
bool tileless(const FileNode& n, SizeKind kind) { return !n.is_directory && n.bytes(kind) <= 0; }

// `nodes` as the layout takes them: largest first in the chosen size, without tileless entries
// when `skip` says so. Null when they are so already (the tree's own order fits the size on disk).
std::unique_ptr<std::vector<FileNodePtr>> in_layout_order(const std::vector<FileNodePtr>& nodes, SizeKind kind,
                                                          bool skip) {
    bool fits = true;
    for (std::size_t i = 0; i < nodes.size() && fits; ++i)
        fits = !(skip && tileless(*nodes[i], kind)) && (i == 0 || nodes[i - 1]->bytes(kind) >= nodes[i]->bytes(kind));
    if (fits) return nullptr;
    auto out = std::make_unique<std::vector<FileNodePtr>>();
    out->reserve(nodes.size());
    for (const FileNodePtr& n : nodes)
        if (!(skip && tileless(*n, kind))) out->push_back(n);
    std::stable_sort(out->begin(), out->end(),
                     [kind](const FileNodePtr& a, const FileNodePtr& b) { return a->bytes(kind) > b->bytes(kind); });
    return out;
}

// Worst aspect ratio of a row of total area `sum` laid along a side of length `side`, whose
// smallest and largest members have areas `amin` and `amax`. Degenerate rows rate as the worst
// possible, so nothing is ever appended to them for being "no worse".
double worst_ratio(double sum, double amin, double amax, double side) {
    if (side <= 0 || sum <= 0 || amin <= 0) return std::numeric_limits<double>::max();
    const double side2 = side * side;
    const double sum2 = sum * sum;
    return std::max(side2 * amax / sum2, sum2 / (side2 * amin));
}

// Places items[first, last) as one row of the free rectangle `free_rect` and shrinks it by the
// row's thickness. The row runs along the shorter side: a column at the left when the free
// rectangle is at least as wide as it is tall, else a row at the top.
void place_row(const std::vector<Item>& items, std::size_t first, std::size_t last, double sum,
               RectF& free_rect, std::vector<TreemapTile>& out) {
    if (free_rect.w >= free_rect.h) {
        const float t = static_cast<float>(sum / free_rect.h);
        float y = free_rect.y;
        for (std::size_t k = first; k < last; ++k) {
            const float e = static_cast<float>(items[k].area / t);
            out.push_back(TreemapTile{items[k].node, RectF{free_rect.x, y, t, e}, false});
            y += e;
        }
        free_rect.x += t;
        free_rect.w -= t;
    } else {
        const float t = static_cast<float>(sum / free_rect.w);
        float x = free_rect.x;
        for (std::size_t k = first; k < last; ++k) {
            const float e = static_cast<float>(items[k].area / t);
            out.push_back(TreemapTile{items[k].node, RectF{x, free_rect.y, e, t}, false});
            x += e;
        }
        free_rect.y += t;
        free_rect.h -= t;
    }
}

// Squarified layout of `items` into `rect`, appended to `out` in placement order (largest
// first). Items left over once the free rectangle has shrunk to half a pixel get no tile.
void squarify(std::vector<Item> items, const RectF& rect, std::vector<TreemapTile>& out) {
    if (items.empty() || rect.w <= 1 || rect.h <= 1) return;
    // Equal areas keep whatever order the sort leaves them in; nothing depends on it.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.area > b.area; });

    RectF free_rect = rect;
    const std::size_t n = items.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t first = i;
        const double side = std::min(free_rect.w, free_rect.h);
        // Items are sorted, so the row's largest area is its first and its smallest the last.
        const double amax = items[first].area;
        double sum = items[first].area;
        double amin = items[first].area;
        ++i;
        while (i < n) {
            const double before = worst_ratio(sum, amin, amax, side);
            const double cand_sum = sum + items[i].area;
            const double cand_min = std::min(amin, items[i].area);
            const double after = worst_ratio(cand_sum, cand_min, amax, side);
            if (after > before) break;   // equal ratios keep the item in the row
            sum = cand_sum;
            amin = cand_min;
            ++i;
        }
        if (sum > 0) place_row(items, first, i, sum, free_rect, out);
        if (free_rect.w <= 0.5f || free_rect.h <= 0.5f) break;
    }
}

// Areas for the strip's nodes: proportional to size, but none below a floor of
// min(fair share, MIN_TILE_AREA), and together exactly the strip's area. Nodes whose share
// falls below the floor are pinned to it pass by pass (each pin lowers the rate for the
// rest, which can push more below it) until a pass pins nothing.
std::vector<double> allocate(const std::vector<FileNodePtr>& small, double strip_area, SizeKind kind) {
    const std::size_t n = small.size();
    std::vector<double> area(n, 0.0);
    if (n == 0) return area;
    std::vector<double> weight(n);
    double total_weight = 0;
    for (std::size_t k = 0; k < n; ++k) {
        weight[k] = weight_of(*small[k], kind);
        total_weight += weight[k];
    }
    const double fair = strip_area / static_cast<double>(n);
    const double floor_area = std::min(fair, MIN_TILE_AREA);

    std::vector<bool> assigned(n, false);
    double free_area = strip_area;
    bool done = false;
    while (!done && total_weight > 0) {
        // Re-summed each pass rather than only decremented, so cancellation between sizes of
        // very different magnitude cannot leave a residue that inflates the remaining shares.
        total_weight = 0;
        for (std::size_t k = 0; k < n; ++k)
            if (!assigned[k]) total_weight += weight[k];
        if (!(total_weight > 0)) break;
        const double rate = free_area / total_weight;
        bool pinned = false;
        for (std::size_t k = 0; k < n; ++k) {
            if (assigned[k] || !(floor_area > rate * weight[k])) continue;
            area[k] = floor_area;
            assigned[k] = true;
            pinned = true;
            free_area -= floor_area;
            total_weight -= weight[k];
        }
        if (!pinned) {
            for (std::size_t k = 0; k < n; ++k) {
                if (!assigned[k]) {
                    area[k] = free_area / total_weight * weight[k];
                    assigned[k] = true;
                }
            }
            done = true;
        }
    }
    if (!done) {
        for (std::size_t k = 0; k < n; ++k)
            if (!assigned[k]) area[k] = floor_area;
    }

    double sum = 0;
    for (double a : area) sum += a;
    if (sum > 0) {
        const double f = strip_area / sum;
        for (double& a : area) a *= f;
    } else {
        std::fill(area.begin(), area.end(), fair);
    }
    return area;
}

// Running totals of the small children that fold into the overflow tile.
struct Folded {
    std::size_t count = 0;
    const FileNode* first = nullptr;
    std::int64_t size = 0;
    std::int64_t apparent = 0;
    std::int64_t file_count = 0;
    std::int64_t newest = 0;   // starts at 0: the tile's time is never before the epoch

    void add(const FileNode& n) {
        if (count++ == 0) first = &n;
        size += n.size;
        apparent += n.apparent;
        file_count += n.file_count;
        newest = std::max(newest, n.modified);
    }
};

// The synthetic node that stands for the folded tail of the small list (never empty).
FileNodePtr make_overflow(const Folded& folded, const FoldLabel& fold_label) {
    auto node = std::make_shared<FileNode>();
    node->name = fold_label ? fold_label(folded.count) : std::string("\u2026");
    node->place = folded.first->place;
    node->created = folded.first->created;
    node->size = folded.size;
    node->apparent = folded.apparent;
    node->file_count = std::max<std::int64_t>(folded.file_count, 1);
    node->modified = folded.newest;
    node->is_directory = false;
    node->category = FileCategory::Other;
    node->is_aggregate = true;
    node->seal();
    return node;
}

}  // namespace

double min_side() { return std::sqrt(MIN_TILE_AREA); }

double required_area(std::size_t count) { return static_cast<double>(count) * MIN_TILE_AREA * 2; }

std::vector<TreemapTile> layout(const std::vector<FileNodePtr>& nodes, const RectF& rect,
                                const FoldLabel& fold_label, SizeKind kind, bool skip_empty_files) {
    return layout_with_strip(nodes, rect, fold_label, kind, skip_empty_files).tiles;
}

Layout layout_with_strip(const std::vector<FileNodePtr>& given, const RectF& rect, const FoldLabel& fold_label,
                         SizeKind kind, bool skip_empty_files) {
    Layout result;
    std::vector<TreemapTile>& out = result.tiles;
    if (given.empty() || rect.w <= 1 || rect.h <= 1) return result;
    const std::unique_ptr<std::vector<FileNodePtr>> reordered = in_layout_order(given, kind, skip_empty_files);
    const std::vector<FileNodePtr>& nodes = reordered ? *reordered : given;
    if (nodes.empty()) return result;

    const double A = static_cast<double>(rect.w) * static_cast<double>(rect.h);
    double total = 0;
    for (const auto& n : nodes) total += weight_of(*n, kind);
    const double equal_share = A / static_cast<double>(nodes.size());
    auto area_of = [&](const FileNode& n) { return total > 0 ? weight_of(n, kind) / total * A : equal_share; };

    // Folding: at most as many small tiles as half the rectangle holds at the minimum area; the
    // smallest (the end of the size-ordered list) share one overflow tile. Capacity depends on
    // the rectangle only, so the split below keeps just the small children that can be shown
    // and sums the rest as it goes: a folder of a hundred thousand entries costs no per-entry
    // memory, which would otherwise dominate (fresh pages on every layout).
    const double cap_d = std::floor((A * 0.5) / MIN_TILE_AREA);
    const std::size_t capacity =
        cap_d >= static_cast<double>(std::numeric_limits<std::size_t>::max())
            ? std::numeric_limits<std::size_t>::max()
            : static_cast<std::size_t>(cap_d);
    // Position in the small list from which children fold, should folding happen at all.
    const std::size_t fold_from = capacity > 1 ? capacity - 1 : 0;
    // Enough small children to show them all when they do not overflow.
    const std::size_t show_max = std::max<std::size_t>(capacity, 1);

    std::vector<std::size_t> large;
    std::vector<std::size_t> small;   // the first show_max small children
    std::size_t small_count = 0;
    Folded folded;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const FileNode& n = *nodes[i];
        if (area_of(n) >= MIN_TILE_AREA) {
            large.push_back(i);
            continue;
        }
        if (small_count < show_max) small.push_back(i);
        if (small_count >= fold_from) folded.add(n);
        ++small_count;
    }

    if (small_count == 0) {
        std::vector<Item> items;
        items.reserve(large.size());
        for (std::size_t i : large) items.push_back(Item{nodes[i], area_of(*nodes[i])});
        squarify(std::move(items), rect, out);
        return result;
    }

    std::size_t keep = small_count;
    if (capacity > 1 && capacity < small_count)
        keep = capacity - 1;
    else if (capacity <= 1 && small_count >= 2)
        keep = 0;

    std::vector<FileNodePtr> strip_nodes;
    strip_nodes.reserve(keep + 1);
    double want = 0;
    for (std::size_t k = 0; k < keep; ++k) {
        strip_nodes.push_back(nodes[small[k]]);
        want += area_of(*nodes[small[k]]);
    }
    if (keep < small_count) {
        // keep == fold_from here, so `folded` holds exactly the children after the kept ones.
        FileNodePtr overflow = make_overflow(folded, fold_label);
        want += area_of(*overflow);
        strip_nodes.push_back(std::move(overflow));
    }

    // The strip: along the right edge or the bottom, whichever needs less area, at least
    // min_side() thick and never more than half the rectangle. The band that keeps it apart
    // from the proportional tiles is taken from their side, so the strip's tiles keep their
    // floor; it is STRIP_GAP thick, or half of what is left where that is thinner.
    RectF strip = rect;
    RectF main_rect{};
    const bool have_large = !large.empty();
    if (have_large) {
        const double s = static_cast<double>(strip_nodes.size());
        const double need = std::max(s * MIN_TILE_AREA, want);
        const double column = std::max(need, static_cast<double>(rect.h) * min_side());
        const double row = std::max(need, static_cast<double>(rect.w) * min_side());
        if (column <= row) {
            const float t = static_cast<float>(std::min(A * 0.5, column) / rect.h);
            const float g = static_cast<float>(std::min(STRIP_GAP, (rect.w - t) * 0.5));
            strip = RectF{rect.x + rect.w - t, rect.y, t, rect.h};
            result.band = RectF{strip.x - g, rect.y, g, rect.h};
            main_rect = RectF{rect.x, rect.y, rect.w - t - g, rect.h};
        } else {
            const float t = static_cast<float>(std::min(A * 0.5, row) / rect.w);
            const float g = static_cast<float>(std::min(STRIP_GAP, (rect.h - t) * 0.5));
            strip = RectF{rect.x, rect.y + rect.h - t, rect.w, t};
            result.band = RectF{rect.x, strip.y - g, rect.w, g};
            main_rect = RectF{rect.x, rect.y, rect.w, rect.h - t - g};
        }

        if (main_rect.w > 1 && main_rect.h > 1) {
            double large_sum = 0;
            for (std::size_t i : large) large_sum += area_of(*nodes[i]);
            const double main_area = static_cast<double>(main_rect.w) * static_cast<double>(main_rect.h);
            const double scale = large_sum > 0 ? main_area / large_sum : 0.0;
            std::vector<Item> items;
            items.reserve(large.size());
            for (std::size_t i : large) items.push_back(Item{nodes[i], area_of(*nodes[i]) * scale});
            squarify(std::move(items), main_rect, out);
        }
    }

    result.strip = strip;
    if (strip.w > 1 && strip.h > 1) {
        const double strip_area = static_cast<double>(strip.w) * static_cast<double>(strip.h);
        const std::vector<double> areas = allocate(strip_nodes, strip_area, kind);
        std::vector<Item> items;
        items.reserve(strip_nodes.size());
        for (std::size_t k = 0; k < strip_nodes.size(); ++k)
            items.push_back(Item{std::move(strip_nodes[k]), areas[k]});
        const std::size_t first = out.size();
        squarify(std::move(items), strip, out);
        for (std::size_t k = first; k < out.size(); ++k) out[k].in_strip = true;
    }
    return result;
}

}  // namespace treemap
