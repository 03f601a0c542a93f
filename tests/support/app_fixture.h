#pragma once
// Fixtures for in-process App tests: in-memory FileNode trees of chosen sizes, frames painted into
// cairo image surfaces (no window, no display), and look-ups in the hit targets of the last frame.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "file_node.h"
#include "settings.h"
#include "temp_tree.h"

namespace fixture {

// Modification time given to nodes unless a test says otherwise (2023-11-14).
constexpr std::int64_t DEFAULT_MTIME = 1'700'000'000;

using Edit = std::function<void(FileNode&)>;

// A sealed file node `parent_path`/`name` of `size` bytes; `edit` may set flags before sealing.
FileNodePtr file(const std::string& parent_path, const std::string& name, std::int64_t size,
                 const Edit& edit = {});

// A sealed folder at `path` holding `children` (re-sorted largest first), with size, file count
// and newest modification time summed up from them; `edit` runs before sealing.
FileNodePtr folder(const std::string& path, std::vector<FileNodePtr> children, const Edit& edit = {});

// A folder of `count` files named "file-<i>.bin" whose sizes fall off like 1/(i+1) from
// `largest` bytes, so the map shows a few large and many small tiles.
FileNodePtr flat_folder(const std::string& path, std::size_t count, std::int64_t largest = 1'000'000'000);

// Random numbers for generated trees, the same for the same seed on every machine
// (splitmix64): `Rng rng{seed};`.
struct Rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n > 0 ? (int)(next() % (std::uint64_t)n) : 0; }   // 0 .. n-1; 0 when n <= 0
};

// Installs `root` as the result of a completed scan of root->path(), with the scan clock set so
// that ages are stable.
void install_root(App& app, const FileNodePtr& root, std::int64_t scan_time = DEFAULT_MTIME + 86400);

// An ARGB32 image surface with its own cairo context; owns both.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_surface_t* surface() const { return m_surface; }
    cairo_t* cr() const { return m_cr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The pixel at (x, y) as premultiplied 0xAARRGGBB (after flushing pending drawing).
    std::uint32_t pixel(int x, int y) const;
    bool write_png(const std::string& path) const;
private:
    int m_width, m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Paints one frame of `app` at the given canvas size, as the draw callback does (m_width and
// m_height from the size, then draw_all). The returned canvas holds the picture.
std::unique_ptr<Canvas> paint(App& app, double width, double height);

// Makes `canvas` the target of the primitives for a scope (m_cr), as draw_all does mid-frame.
class ScopedTarget {
public:
    ScopedTarget(App& app, Canvas& canvas) : m_app(app) { m_app.m_cr = canvas.cr(); }
    ~ScopedTarget() { m_app.m_cr = nullptr; }
    ScopedTarget(const ScopedTarget&) = delete;
    ScopedTarget& operator=(const ScopedTarget&) = delete;
private:
    App& m_app;
};

// Pixels in which two canvases of one size differ (-1 when their sizes differ).
long differing_pixels(const Canvas& a, const Canvas& b);

// The last frame's hit targets, one line each (action, index, rectangle, node's name), so that
// two frames that must agree can be compared as text.
std::string describe_targets(const App& app);

// Hit targets of the last frame.
std::vector<const App::HitTarget*> targets(const App& app, App::Act act);
const App::HitTarget* target(const App& app, App::Act act);                  // first with the action
const App::HitTarget* target(const App& app, App::Act act, int index);       // first with both
const App::HitTarget* target_for(const App& app, App::Act act, const FileNodePtr& node);   // by id

// A real folder that changes between scans, for the scan history in an App: two subfolders that
// will grow and shrink ("grows", "shrinks"), one that stays ("stays"), a loose file
// ("loose.iso") and a folder that will go ("goes"). Scans run for real, on the scan and history
// threads. Each test starts with default settings, English and no history; both are put back
// afterwards.
class ChangingFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A scan of the folder and its history job, both through the main loop.
    void scan_and_settle(App& app);
    // Something more in "grows", less in "shrinks", "goes" gone.
    void change_tree();
    // The child `name` of the shown tree's root; null when there is none.
    FileNodePtr child(const App& app, const std::string& name) const;

    Settings m_saved;
    testenv::TempTree tree;
};

// Colour channels of a premultiplied pixel, un-premultiplied to 0..255.
struct Rgba8 {
    int r, g, b, a;
};
Rgba8 unpack(std::uint32_t pixel);
// True when the pixel is opaque and each channel is within `tolerance` of "#RRGGBB".
bool near_color(std::uint32_t pixel, const std::string& hex, int tolerance = 2);

// A screenshot of the real window (a PNG that `import` wrote), decoded.
class Screenshot {
public:
    explicit Screenshot(const std::string& png_path);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    bool ok() const;
    int width() const;
    int height() const;
    // The pixel at (x, y) as opaque 0xFFRRGGBB (a screenshot has no alpha of its own).
    std::uint32_t pixel(int x, int y) const;
private:
    cairo_surface_t* m_surface;
};

}  // namespace fixture
