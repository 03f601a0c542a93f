#pragma once
// Fill colours of map tiles and tree rows, by file type or by age, and the legend swatches.
#include <cstdint>

#include "file_category.h"
#include "file_node.h"
#include "theme.h"

// Growth colours by the change since an earlier scan (history.h); the painters pick those
// colours themselves (growth()), since they need the comparison and the palette.
enum class ColorMode : std::int32_t { Category = 0, Heat = 1, Growth = 2 };

namespace tile_color {

constexpr double SECONDS_PER_DAY = 86400.0;

// `now` is the reference time (the scan's start); `prominence` 0..1 (size / reference size).
Rgb color(const FileNode& node, ColorMode mode, std::int64_t now, double prominence);
Rgb swatch(FileCategory c);
Rgb heat_stop(int index);   // 0 (oldest) .. 4 (newest), clamped
const char* mode_label_key(ColorMode mode);   // "Type", "Age" or "Growth"

// The diverging scale of the Growth mode: `t` from -1 (shrunk the most) through 0 (unchanged:
// `neutral`, the palette's tile colour for no change) to +1 (grown the most); warm for growth,
// cool for shrinking. `t` is clamped; NaN reads as 0.
Rgb growth(double t, const Rgb& neutral);
// The legend's five stops of that scale: 0 shrunk most, 2 unchanged, 4 grown most (clamped).
Rgb growth_stop(int index, const Rgb& neutral);
// The Growth mode's colour of a change of `delta` bytes, on one fixed scale for every view and
// comparison: logarithmic in the size of the change from 4 KiB (the faintest tint; less is
// neutral) to 1 TiB (the deepest), warm for gains, cool for losses alike.
Rgb growth_bytes(std::int64_t delta, const Rgb& neutral);
constexpr std::int64_t GROWTH_SCALE_MIN = std::int64_t{4} << 10;
constexpr std::int64_t GROWTH_SCALE_MAX = std::int64_t{1} << 40;

}  // namespace tile_color
