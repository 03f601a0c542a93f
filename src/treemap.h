#pragma once
// Squarified treemap of one folder level, with a strip for tiles too small to be seen and an
// overflow tile for what does not fit even there. Pure: no state between calls.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "file_node.h"

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    float min_x() const { return x; }
    float min_y() const { return y; }
    float max_x() const { return x + w; }
    float max_y() const { return y + h; }
    float mid_x() const { return x + w / 2; }
    float mid_y() const { return y + h / 2; }
    // Half-open: left and top edges belong to the rectangle, right and bottom do not.
    bool contains(double px, double py) const { return x <= px && px < x + w && y <= py && py < y + h; }
    RectF inset(float dx, float dy) const { return RectF{x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
};

struct TreemapTile {
    FileNodePtr node;
    RectF rect;
    // Laid out in the small-tile strip, where every tile gets a floor area: its area is not in
    // proportion to its size (it is larger than its share) the way the other tiles' areas are.
    bool in_strip = false;
    // The nested map (nested_map.h): how many folders down from the shown folder the tile lies
    // (0: one of its children), the index of the tile of the folder holding it (-1 at depth 0),
    // and for a folder whose children are laid out inside it, the height of its header band
    // (0 without one) and `frame` set.
    std::int32_t depth = 0;
    std::int32_t parent = -1;
    float header = 0;
    bool frame = false;
};

namespace treemap {

constexpr double MIN_TILE_AREA = 5000.0;
// Thickness of the empty band between the proportional tiles and the strip, so that the eye does
// not take the strip's enlarged tiles for proportional ones (docs/treemap.md).
constexpr double STRIP_GAP = 8.0;

using FoldLabel = std::function<std::string(std::size_t)>;

// The whole result: the tiles (proportional ones first, then the strip's), the strip's rectangle
// and the band that separates it from the proportional tiles. `strip` is zero when no child is
// small; `band` is zero when there is no proportional part to separate the strip from (only
// small children: the strip is the whole rectangle).
struct Layout {
    std::vector<TreemapTile> tiles;
    RectF strip;
    RectF band;
};

// Areas follow `kind`'s sizes. `nodes` come largest first in the size on disk (the tree's order);
// for the apparent size they are put in its order first. With `skip_empty_files`, files and
// groups with nothing in the chosen size (a sparse file's blocks when it has none) get no tile;
// otherwise they are laid out as every other entry of size 0.
Layout layout_with_strip(const std::vector<FileNodePtr>& nodes, const RectF& rect, const FoldLabel& fold_label,
                         SizeKind kind = SizeKind::Disk, bool skip_empty_files = false);
// The tiles of layout_with_strip alone.
std::vector<TreemapTile> layout(const std::vector<FileNodePtr>& nodes, const RectF& rect,
                                const FoldLabel& fold_label, SizeKind kind = SizeKind::Disk,
                                bool skip_empty_files = false);
double min_side();
double required_area(std::size_t count);

}  // namespace treemap
