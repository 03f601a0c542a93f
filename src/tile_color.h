#pragma once
// Fill colours of map tiles and tree rows, by file type or by age, and the legend swatches.
#include <cstdint>

#include "file_category.h"
#include "file_node.h"
#include "theme.h"

enum class ColorMode : std::int32_t { Category = 0, Heat = 1 };

namespace tile_color {

constexpr double SECONDS_PER_DAY = 86400.0;

// `now` is the reference time (the scan's start); `prominence` 0..1 (size / reference size).
Rgb color(const FileNode& node, ColorMode mode, std::int64_t now, double prominence);
Rgb swatch(FileCategory c);
Rgb heat_stop(int index);   // 0 (oldest) .. 4 (newest), clamped
const char* mode_label_key(ColorMode mode);   // "Type" or "Age"

}  // namespace tile_color
