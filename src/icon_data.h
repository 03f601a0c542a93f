#pragma once
// The built-in 128x128 PNG application icon.
#include <cstddef>

namespace icon_data {
extern const unsigned char PNG[];
extern const std::size_t PNG_SIZE;
}  // namespace icon_data
