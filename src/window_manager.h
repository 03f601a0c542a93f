#pragma once
// The main window's size and maximised state, in geometry.json of the configuration folder.

struct WindowGeometry {
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool valid = false;   // a geometry file was found and read
};

#include <string>

// The geometry a geometry file's text gives (sizes below the minimum read as the defaults).
WindowGeometry geometry_from_text(const std::string& text);

class WindowManager {
public:
    static constexpr int MIN_WIDTH = 720;
    static constexpr int MIN_HEIGHT = 480;
    static constexpr int DEFAULT_WIDTH = 1100;
    static constexpr int DEFAULT_HEIGHT = 720;

    static WindowManager& instance();
    WindowGeometry load() const;
    // Does nothing for a window below the minimum size that is not maximised.
    void save(int width, int height, bool maximized) const;

private:
    WindowManager() = default;
};
