/*
 * Lays out folders' children inside their tiles, breadth first: the tile vector is also the work
 * queue, so appended children are visited later by the same loop. Nesting keeps the position
 * between runs, so each run needs the same vector with its order unchanged.
 */
#include "nested_map.h"

#include <string>

namespace nested_map {

int depth_from_setting(const std::string& value) {
    if (value == "2") return 2;
    if (value == "3") return 3;
    if (value == "all") return ALL_LEVELS;
    return 1;
}

const char* setting_from_depth(int depth) {
    if (depth >= ALL_LEVELS) return "all";
    if (depth == 3) return "3";
    if (depth == 2) return "2";
    return "1";
}

bool nests(const FileNode& node) { return node.can_enter() && !node.is_denied; }

// A 100 by 50 tile gets a header, leaving 96 by 32 (50 - 16 - 2) for children.
Inner inner_of(const RectF& tile) {
    Inner in;
    const bool header = tile.w >= HEADER_MIN_W && tile.h >= HEADER_MIN_H;
    const float top = header ? HEADER_H : FRAME;
    const RectF r{tile.x + FRAME, tile.y + top, tile.w - 2 * FRAME, tile.h - top - FRAME};
    if (r.w < INNER_MIN || r.h < INNER_MIN) return in;
    in.rect = r;
    in.header = header ? HEADER_H : 0;
    return in;
}

bool Nesting::run(std::vector<TreemapTile>& tiles, std::vector<NestedBand>& bands,
                  std::chrono::steady_clock::time_point deadline) {
    while (m_next < tiles.size()) {
        const std::size_t i = m_next++;
        // A copy: appending below may move the vector.
        const TreemapTile tile = tiles[i];
        // With m_depth 2, tiles at depth 0 are opened but their children at depth 1 are not.
        if (!tile.node || tile.depth + 1 >= m_depth || !nests(*tile.node)) continue;
        const Inner in = inner_of(tile.rect);
        if (in.rect.w <= 0) continue;
        treemap::Layout laid = treemap::layout_with_strip(tile.node->children, in.rect, m_fold_label, m_kind, true);
        if (laid.tiles.empty()) continue;
        tiles[i].frame = true;
        tiles[i].header = in.header;
        // Recorded before the children are appended, while tiles.size() is still the first child's
        // index.
        if (laid.band.w > 0 && laid.band.h > 0)
            bands.push_back(NestedBand{tiles.size(), (std::int32_t)i, laid.strip, laid.band});
        for (TreemapTile& t : laid.tiles) {
            t.depth = tile.depth + 1;
            t.parent = (std::int32_t)i;
            tiles.push_back(std::move(t));
        }
        // Tested only after a layout, so even an expired deadline lets one remaining folder
        // through.
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return m_next >= tiles.size();
}

}  // namespace nested_map
