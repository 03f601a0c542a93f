/*
 * Builds in-memory FileNode trees, puts them into an App as though a scan had ended, and reads
 * back what the App paints. A test usually makes nodes with file and folder, hands the root to
 * install_root, calls paint, and then looks at the canvas pixels or at app.m_targets, which the
 * look-ups only read. ChangingFolder goes the other way: it writes real files, runs a real scan
 * and pumps the main loop until the scan and its history job are done.
 */
#include "app_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "history.h"
#include "i18n.h"
#include "test_env.h"
#include "theme.h"

namespace fixture {

namespace {

// Adds a slash only where one is needed: "/data" and "a" give "/data/a", "/" and "a" give "/a",
// and an empty parent leaves the name alone.
std::string join(const std::string& parent, const std::string& name) {
    if (parent.empty()) return name;
    if (parent.back() == '/') return parent + name;
    return parent + "/" + name;
}

// The root is answered first because the text after its last slash would be empty. "/data/music"
// gives "music", and a path without a slash comes back whole.
std::string base_name(const std::string& path) {
    if (path == "/") return "/";
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileNodePtr file(const std::string& parent_path, const std::string& name, std::int64_t size, const Edit& edit) {
    auto n = std::make_shared<FileNode>();
    n->name = name;
    n->place = make_place(nullptr, join(parent_path, name));
    n->size = size;
    n->file_count = 1;
    n->modified = DEFAULT_MTIME;
    n->created = DEFAULT_MTIME;
    // The edit comes after the defaults, so it can override each of them, and before seal(), so
    // the sealed node already holds its changes.
    if (edit) edit(*n);
    n->seal();
    return n;
}

FileNodePtr folder(const std::string& path, std::vector<FileNodePtr> children, const Edit& edit) {
    auto n = std::make_shared<FileNode>();
    n->name = base_name(path);
    n->place = make_place(nullptr, path);
    n->is_directory = true;
    n->category = FileCategory::Folder;
    n->created = DEFAULT_MTIME;
    // A stable sort keeps children of equal size in the order the caller gave, so the same input
    // gives the same tree.
    std::stable_sort(children.begin(), children.end(),
                     [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
    for (const FileNodePtr& c : children) {
        n->size += c->size;
        n->file_count += c->file_count;
        n->modified = std::max(n->modified, c->modified);
    }
    n->children = std::move(children);
    // Runs after the sums, so an edit can replace the totals taken from the children.
    if (edit) edit(*n);
    n->seal();
    return n;
}

FileNodePtr flat_folder(const std::string& path, std::size_t count, std::int64_t largest) {
    std::vector<FileNodePtr> children;
    children.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With the default largest of 1,000,000,000, file 0 gets that size, file 1 gets
        // 500,000,000 and file 2 gets 333,333,333. The floor of 512 keeps a long tail from
        // shrinking to zero bytes.
        std::int64_t size = std::max<std::int64_t>(512, largest / (std::int64_t)(i + 1));
        children.push_back(file(path, "file-" + std::to_string(i) + ".bin", size, [i](FileNode& f) {
            // Each file is one day older than the one before, and the ages start again after 900
            // files: file 899 is 899 days older than DEFAULT_MTIME, file 900 has DEFAULT_MTIME
            // again.
            f.modified = DEFAULT_MTIME - (std::int64_t)(i % 900) * 86400;
        }));
    }
    return folder(path, std::move(children));
}

void install_root(App& app, const FileNodePtr& root, std::int64_t scan_time) {
    app.m_root = root;
    app.m_view.path.clear();
    // A null root is allowed and leaves the scan root empty.
    app.m_scan_root = root ? root->path() : std::string();
    app.m_scan_start_time = scan_time;
    app.m_scanning = false;
}

// Members are initialised in the order the class declares them, so m_surface must stay declared
// before m_cr, which is created from it.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

std::uint32_t Canvas::pixel(int x, int y) const {
    cairo_surface_flush(m_surface);
    // A point outside the canvas reads as 0, the same value as a fully transparent pixel.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    // The stride is the length of a row in bytes and may exceed width * 4. With a stride of 400,
    // the pixel (3, 2) starts at byte 2 * 400 + 3 * 4 = 812.
    return *reinterpret_cast<const std::uint32_t*>(data + (std::ptrdiff_t)y * stride + (std::ptrdiff_t)x * 4);
}

bool Canvas::write_png(const std::string& path) const {
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<Canvas> paint(App& app, double width, double height) {
    // The surface is rounded up so that a fractional size still fits: 100.5 gives 101 pixels,
    // while the app itself lays out with 100.5.
    auto canvas = std::make_unique<Canvas>((int)std::ceil(width), (int)std::ceil(height));
    app.m_width = width;
    app.m_height = height;
    app.draw_all(canvas->cr());
    cairo_surface_flush(canvas->surface());
    return canvas;
}

// The pointers lead into app.m_targets itself, so they must not be used once that list has
// changed, for example after another paint.
std::vector<const App::HitTarget*> targets(const App& app, App::Act act) {
    std::vector<const App::HitTarget*> out;
    for (const App::HitTarget& t : app.m_targets) {
        if (t.act == act) out.push_back(&t);
    }
    return out;
}

const App::HitTarget* target(const App& app, App::Act act) {
    for (const App::HitTarget& t : app.m_targets) {
        if (t.act == act) return &t;
    }
    return nullptr;
}

const App::HitTarget* target(const App& app, App::Act act, int index) {
    for (const App::HitTarget& t : app.m_targets) {
        if (t.act == act && t.index == index) return &t;
    }
    return nullptr;
}

const App::HitTarget* target_for(const App& app, App::Act act, const FileNodePtr& node) {
    for (const App::HitTarget& t : app.m_targets) {
        // A null node on either side never matches, so looking up a null node gives null and not
        // the first target without a node.
        if (t.act == act && t.node && node && t.node->id == node->id) return &t;
    }
    return nullptr;
}

Rgba8 unpack(std::uint32_t p) {
    int a = (int)((p >> 24) & 0xFF);
    // Premultiplied channels are divided by alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127.5,
    // rounded to 128. Alpha 0 is answered separately, as it would divide by zero.
    auto ch = [a](std::uint32_t v) { return a == 0 ? 0 : (int)std::lround((double)v * 255.0 / a); };
    return Rgba8{ch((p >> 16) & 0xFF), ch((p >> 8) & 0xFF), ch(p & 0xFF), a};
}

bool near_color(std::uint32_t pixel, const std::string& hex, int tolerance) {
    Rgb want;
    // A colour text that cannot be parsed counts as no match.
    if (!hex_to_rgb(hex, want)) return false;
    Rgba8 got = unpack(pixel);
    auto close = [tolerance](int v, double w) { return std::abs(v - (int)std::lround(w * 255)) <= tolerance; };
    return got.a == 255 && close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

Screenshot::Screenshot(const std::string& png_path) : m_surface(cairo_image_surface_create_from_png(png_path.c_str())) {}
Screenshot::~Screenshot() { cairo_surface_destroy(m_surface); }
// For an unreadable PNG, cairo returns a surface in an error state and not null, so the status
// tells whether loading worked.
bool Screenshot::ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
int Screenshot::width() const { return cairo_image_surface_get_width(m_surface); }
int Screenshot::height() const { return cairo_image_surface_get_height(m_surface); }

std::uint32_t Screenshot::pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    return *reinterpret_cast<const std::uint32_t*>(data + (std::ptrdiff_t)y * stride + (std::ptrdiff_t)x * 4) |
           0xFF000000u;
}

long differing_pixels(const Canvas& a, const Canvas& b) {
    // The -1 keeps a size mismatch apart from 0, which means equal pictures.
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

std::string describe_targets(const App& app) {
    std::string out;
    for (const App::HitTarget& t : app.m_targets) {
        out += std::to_string((int)t.act) + " " + std::to_string(t.index) + " " + std::to_string(t.rect.x) + " " +
               std::to_string(t.rect.y) + " " + std::to_string(t.rect.w) + " " + std::to_string(t.rect.h) + " " +
               (t.node ? t.node->name : std::string()) + "\n";
    }
    return out;
}

void ChangingFolder::SetUp() {
    // Copied before the reset, as TearDown writes this copy back.
    m_saved = SettingsStore::instance().get();
    SettingsStore::instance().mutable_get() = Settings{};
    I18n::instance().set_language("en");
    std::error_code ec;
    // The error_code form keeps a history folder that cannot be removed from throwing.
    std::filesystem::remove_all(history::Store::default_dir(), ec);
    tree.file("grows/a.bin", 1 << 20);
    tree.file("shrinks/b.bin", 3 << 20);
    tree.file("shrinks/c.bin", 1 << 20);
    tree.file("stays/s.bin", 512 << 10);
    tree.file("goes/g.bin", 256 << 10);
    tree.file("loose.iso", 700 << 10);
}

void ChangingFolder::TearDown() {
    SettingsStore::instance().mutable_get() = m_saved;
    SettingsStore::instance().save();
    std::error_code ec;
    std::filesystem::remove_all(history::Store::default_dir(), ec);
}

// The wait checks its condition before it turns the loop, so it relies on start_scan having set a
// flag by the time it returns. Both flags must clear, or the history job could still be running
// when the test goes on. A failed ASSERT leaves only this helper, not the calling test.
void ChangingFolder::scan_and_settle(App& app) {
    app.start_scan(tree.root());
    ASSERT_TRUE(testenv::iterate_until([&] { return !app.m_scanning && !app.m_history_pending; }));
    ASSERT_TRUE(app.m_root);
}

// By file data, "grows" goes from 1 MiB to 3 MiB and "shrinks" from 4 MiB to 1 MiB, so the two
// swap places by size; "stays" and "loose.iso" are untouched.
void ChangingFolder::change_tree() {
    tree.file("grows/more.bin", 2 << 20);
    std::filesystem::remove(tree.path("shrinks/b.bin"));
    std::filesystem::remove_all(tree.path("goes"));
}

// Needs a root in the app, which scan_and_settle asserts, and searches only its direct children.
FileNodePtr ChangingFolder::child(const App& app, const std::string& name) const {
    for (const FileNodePtr& c : app.m_root->children)
        if (c->name == name) return c;
    return nullptr;
}

}  // namespace fixture
