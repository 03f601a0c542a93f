#include "window_manager.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "paths.h"

namespace {

constexpr std::size_t GEOMETRY_MAX_BYTES = 1 << 20;

std::string geometry_path() { return config_dir() + "/geometry.json"; }

// The integer after the first quoted `key` and the next ':' (leading white space skipped, digits
// up to the first other byte), or `fallback` when the key, the colon or the digits are missing or
// the number does not fit in 32 bits.
int scan_int(const std::string& text, const char* key, int fallback) {
    const std::string quoted = std::string("\"") + key + "\"";
    std::size_t at = text.find(quoted);
    if (at == std::string::npos) return fallback;
    std::size_t colon = text.find(':', at + quoted.size());
    if (colon == std::string::npos) return fallback;
    const char* start = text.c_str() + colon + 1;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE) return fallback;
    if (v < INT32_MIN || v > INT32_MAX) return fallback;
    return static_cast<int>(v);
}


}  // namespace

WindowManager& WindowManager::instance() {
    static WindowManager manager;
    return manager;
}

WindowGeometry WindowManager::load() const {
    WindowGeometry g;
    std::string text;
    if (!read_small_file(geometry_path(), GEOMETRY_MAX_BYTES, text)) {
        // Something that is not a readable regular file of sane size (a FIFO, a link to a
        // device, a huge file) counts as a file without valid keys; no file at all as none.
        struct stat st;
        if (::lstat(geometry_path().c_str(), &st) != 0) return g;
        text.clear();
    }
    return geometry_from_text(text);
}

WindowGeometry geometry_from_text(const std::string& text) {
    WindowGeometry g;
    g.width = scan_int(text, "width", WindowManager::DEFAULT_WIDTH);
    g.height = scan_int(text, "height", WindowManager::DEFAULT_HEIGHT);
    // Only the exact form this program writes counts as maximised.
    g.maximized = text.find("\"maximized\": true") != std::string::npos;
    if (g.width < WindowManager::MIN_WIDTH) g.width = WindowManager::DEFAULT_WIDTH;
    if (g.height < WindowManager::MIN_HEIGHT) g.height = WindowManager::DEFAULT_HEIGHT;
    g.valid = true;
    return g;
}

void WindowManager::save(int width, int height, bool maximized) const {
    // A window shrunk below the minimum is not remembered; a maximised one always is, with the
    // size the toolkit reports for it.
    if ((width < MIN_WIDTH || height < MIN_HEIGHT) && !maximized) return;
    std::string text;
    text += "{\n";
    text += "  \"width\": " + std::to_string(width) + ",\n";
    text += "  \"height\": " + std::to_string(height) + ",\n";
    text += std::string("  \"maximized\": ") + (maximized ? "true" : "false") + "\n";
    text += "}\n";
    replace_file_atomically(geometry_path(), text);
}
