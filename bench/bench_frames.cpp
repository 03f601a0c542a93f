// Frame cost of the Map view at 1100 x 720 for a folder of 5,000 entries: the frame that copies
// the cached picture (what every pointer move costs) and the frame that repaints the picture
// (after a resize, a theme or colour-mode change). Frames go into an ARGB32 image surface, with
// real Pango and fonts, as on screen minus the compositor.
//
// The application reads its settings when it is constructed, so main points HOME and the XDG
// folders at a temporary folder first; the real configuration is never touched.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <glib.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app.h"

namespace {

constexpr int WIDTH = 1100;
constexpr int HEIGHT = 720;
constexpr std::size_t ENTRIES = 5000;
constexpr std::int64_t MTIME = 1'700'000'000;

// Heavy-tailed sizes (log-normal bulk, Pareto tail), mixed kinds and ages, largest first.
FileNodePtr make_folder(std::size_t count) {
    std::mt19937_64 gen(7);
    std::lognormal_distribution<double> bulk(std::log(65536.0), 2.2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<FileNodePtr> children;
    for (std::size_t i = 0; i < count; ++i) {
        auto n = std::make_shared<FileNode>();
        double v = bulk(gen);
        if (unit(gen) < 0.03) v = 4e6 / std::pow(1.0 - unit(gen), 1.0 / 1.1);
        n->name = "entry-" + std::to_string(i) + (i % 3 == 0 ? ".jpg" : i % 3 == 1 ? ".log" : ".dat");
        n->place = make_place(nullptr, "/data/" + n->name);
        n->size = std::max<std::int64_t>(512, (std::int64_t)v / 512 * 512);
        n->file_count = 1;
        n->modified = MTIME - (std::int64_t)(unit(gen) * 900) * 86400;
        n->category = (FileCategory)(i % 9);
        n->is_junk = i % 97 == 0;
        n->seal();
        children.push_back(n);
    }
    std::sort(children.begin(), children.end(),
              [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
    auto root = std::make_shared<FileNode>();
    root->name = "data";
    root->place = make_place(nullptr, "/data");
    root->is_directory = true;
    root->category = FileCategory::Folder;
    for (const FileNodePtr& c : children) {
        root->size += c->size;
        root->file_count += c->file_count;
        root->modified = std::max(root->modified, c->modified);
    }
    root->children = std::move(children);
    root->seal();
    return root;
}

struct Frame {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    ~Frame() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// An application showing the folder in the Map view, one frame painted (layout and picture made),
// with a marked item so that the delete-list bar is part of every frame.
std::unique_ptr<App> make_app(Frame& frame) {
    static FileNodePtr root = make_folder(ENTRIES);
    auto app = std::make_unique<App>();
    app->m_root = root;
    app->m_scan_root = root->path();
    app->m_scan_start_time = MTIME + 86400;
    app->m_view_mode = ViewMode::Map;
    app->m_basket.push_back(root->children[3]);
    app->m_width = WIDTH;
    app->m_height = HEIGHT;
    app->draw_all(frame.cr);
    return app;
}

// The pointer moves from tile to tile: hover outline, tooltip, marks and hit targets, no repaint.
void BM_FrameCopyingPicture(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame);
    const std::size_t tiles = app->m_tiles.size();
    std::size_t i = 0;
    for (auto _ : state) {
        const TreemapTile& t = app->m_tiles[i++ % tiles];
        app->m_hovered = t.node;
        app->m_hover_x = t.rect.mid_x();
        app->m_hover_y = t.rect.mid_y();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
        if (app->m_treemap_dirty) state.SkipWithError("the picture was repainted");
    }
    state.counters["tiles"] = (double)tiles;
}
BENCHMARK(BM_FrameCopyingPicture)->Unit(benchmark::kMicrosecond);

// The picture is dropped before every frame: every tile is filled, outlined and labelled again.
void BM_FrameRepaintingPicture(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame);
    for (auto _ : state) {
        app->discard_treemap_cache();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    state.counters["tiles"] = (double)app->m_tiles.size();
}
BENCHMARK(BM_FrameRepaintingPicture)->Unit(benchmark::kMicrosecond);

// A resize: a new layout of the 5,000 entries and a new picture.
void BM_FrameAfterResize(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame);
    for (auto _ : state) {
        app->m_tiles_node_id = 0;
        app->discard_treemap_cache();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    state.counters["tiles"] = (double)app->m_tiles.size();
}
BENCHMARK(BM_FrameAfterResize)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    char tmpl[] = "/tmp/kelvora-bench-XXXXXX";
    const char* home = g_mkdtemp(tmpl);
    if (!home) return 1;
    const std::string h = home;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        std::string dir = h + "/" + var;
        std::filesystem::create_directories(dir);
        setenv(var, var == std::string("HOME") ? h.c_str() : dir.c_str(), 1);
    }
    benchmark::Initialize(&argc, argv);
    int rc = 0;
    if (!benchmark::ReportUnrecognizedArguments(argc, argv)) benchmark::RunSpecifiedBenchmarks();
    else rc = 1;
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(h, ec);
    return rc;
}
