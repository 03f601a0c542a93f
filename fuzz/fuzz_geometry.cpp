// Fuzzes the window-geometry reader on arbitrary file contents. Invariants: no crash or sanitizer
// report; the size read is never below the window's minimum.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "window_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const WindowGeometry g = geometry_from_text(text);
    if (!g.valid) std::abort();
    if (g.width < WindowManager::MIN_WIDTH || g.height < WindowManager::MIN_HEIGHT) std::abort();
    return 0;
}
