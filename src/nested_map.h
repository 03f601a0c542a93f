#pragma once
// The nested map: the shown folder's tiles, and inside each folder tile (below a header band with
// its name) its own children laid out by the same squarified layout, level after level down to a
// chosen depth. Pure: the caller keeps a Nesting between frames and runs it within a time budget,
// so that "All levels" of a million entries never holds a frame up; tiles are only ever appended,
// parents before their children, so a picture can be painted on as they come.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "treemap.h"

namespace nested_map {

constexpr float HEADER_H = 16;        // a folder's header band: its name and size
constexpr float HEADER_MIN_W = 40;    // a folder tile smaller than this gets no header
constexpr float HEADER_MIN_H = 32;
constexpr float INNER_MIN = 24;       // an inner area smaller than this (either side) shows no children
constexpr float FRAME = 2;            // a frame's width at the sides and the bottom
constexpr int ALL_LEVELS = 1 << 20;   // the depth of "All levels"

// View › Map depth as stored: "1", "2", "3", "all"; anything else is one level.
int depth_from_setting(const std::string& value);
const char* setting_from_depth(int depth);

// The strip and band of one nested folder's layout (treemap::Layout), for the tray painted under
// that folder's small tiles; `first` is the index of its first child tile.
struct NestedBand {
    std::size_t first = 0;
    std::int32_t parent = -1;
    RectF strip;
    RectF band;
};

// Where a folder tile's children go: below its header (when it has room for one) inside its
// frame. Zero when the tile cannot show children (too small, or nothing to show).
struct Inner {
    RectF rect;
    float header = 0;
};
Inner inner_of(const RectF& tile);

class Nesting {
public:
    Nesting() = default;
    // `tiles` holds the shown folder's layout (depth 0); `depth` levels are shown in all
    // (1: nothing is nested).
    // Areas follow `kind`'s sizes, as the shown folder's layout does.
    Nesting(int depth, treemap::FoldLabel fold_label, SizeKind kind = SizeKind::Disk)
        : m_depth(depth), m_fold_label(std::move(fold_label)), m_kind(kind) {}
    // Lays out the children of the folder tiles in `tiles` not yet visited, appending them (and
    // their bands), until every tile was visited or `deadline` passed (checked after each
    // folder). True when done.
    bool run(std::vector<TreemapTile>& tiles, std::vector<NestedBand>& bands,
             std::chrono::steady_clock::time_point deadline);
    bool done(const std::vector<TreemapTile>& tiles) const { return m_next >= tiles.size(); }
    int depth() const { return m_depth; }

private:
    int m_depth = 1;
    treemap::FoldLabel m_fold_label;
    SizeKind m_kind = SizeKind::Disk;
    std::size_t m_next = 0;   // the first tile not visited yet
};

// A tile whose children a deeper setting lays out inside it: a folder (or an opened group) that
// can be entered.
bool nests(const FileNode& node);

}  // namespace nested_map
