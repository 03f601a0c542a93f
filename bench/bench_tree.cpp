// Frame cost of the Tree view at 1100 x 720 with 10,000 expanded rows (100 folders of 100 files,
// all expanded): the top of the table, the middle while scrolled, and a frame sorted by name
// (the dearest order: a collation key per name). Only about 25 rows are visible; the rest are
// laid out, which is what scrolling such a view costs per frame. For comparison: the same table
// collapsed, and one flat folder of 10,000 files. Frames go into an ARGB32 image
// surface, with real Pango and fonts.
//
// The application reads its settings when it is constructed, so main points HOME and the XDG
// folders at a temporary folder first; the real configuration is never touched.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <glib.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app.h"

namespace {

constexpr int WIDTH = 1100;
constexpr int HEIGHT = 720;
constexpr int FOLDERS = 100;
constexpr int FILES_PER_FOLDER = 100;
constexpr std::int64_t MTIME = 1'700'000'000;

FileNodePtr make_folder(const std::string& path, std::vector<FileNodePtr> children) {
    std::sort(children.begin(), children.end(),
              [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
    auto n = std::make_shared<FileNode>();
    n->place = make_place(nullptr, path);
    n->name = path.substr(path.find_last_of('/') + 1);
    n->is_directory = true;
    n->category = FileCategory::Folder;
    for (const FileNodePtr& c : children) {
        n->size += c->size;
        n->file_count += c->file_count;
        n->modified = std::max(n->modified, c->modified);
    }
    n->children = std::move(children);
    n->seal();
    return n;
}

FileNodePtr make_tree() {
    std::vector<FileNodePtr> folders;
    for (int f = 0; f < FOLDERS; ++f) {
        const std::string dir = "/data/project-" + std::to_string(f);
        std::vector<FileNodePtr> files;
        for (int i = 0; i < FILES_PER_FOLDER; ++i) {
            auto n = std::make_shared<FileNode>();
            n->name = "asset_" + std::to_string((i * 37 + f * 11) % 1000) + (i % 2 ? ".png" : ".json");
            n->place = make_place(nullptr, dir + "/" + n->name);
            n->size = 4096 + (std::int64_t)((i * 7919 + f * 104729) % 5000) * 4096;
            n->file_count = 1;
            n->modified = MTIME - (std::int64_t)((i * 13 + f) % 700) * 86400;
            n->category = i % 2 ? FileCategory::Image : FileCategory::Code;
            n->is_junk = i % 53 == 0;
            n->seal();
            files.push_back(n);
        }
        folders.push_back(make_folder(dir, std::move(files)));
    }
    return make_folder("/data", std::move(folders));
}

struct Frame {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    ~Frame() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// The Tree view of the whole tree with every folder expanded, one frame painted so that
// m_content_height (and with it the scroll range) is known.
std::unique_ptr<App> make_app(Frame& frame, TreeSort sort) {
    static FileNodePtr root = make_tree();
    auto app = std::make_unique<App>();
    app->m_root = root;
    app->m_scan_root = root->path();
    app->m_scan_start_time = MTIME + 86400;
    app->m_view_mode = ViewMode::Tree;
    app->m_sort = sort;
    for (const FileNodePtr& f : root->children) app->m_expanded.insert(f->id);
    app->m_selected = root->children[1]->children[2];
    app->m_width = WIDTH;
    app->m_height = HEIGHT;
    app->draw_all(frame.cr);
    return app;
}

void run_frames(benchmark::State& state, App& app, Frame& frame, double scroll) {
    const std::size_t expected = (std::size_t)FOLDERS * (FILES_PER_FOLDER + 1);
    if ((std::size_t)(app.m_content_height / 24 + 0.5) != expected) {
        state.SkipWithError("the rows are not all expanded");
        return;
    }
    app.m_scroll = scroll;
    for (auto _ : state) {
        app.draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    std::size_t rows = 0;
    for (const App::HitTarget& t : app.m_targets) rows += t.act == App::Act::TreeRow;
    state.counters["rows"] = app.m_content_height / 24;
    state.counters["painted"] = (double)rows;
}

void BM_TreeFrameTop(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Size, false});
    run_frames(state, *app, frame, 0);
}
BENCHMARK(BM_TreeFrameTop)->Unit(benchmark::kMicrosecond);

void BM_TreeFrameMiddle(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Size, false});
    run_frames(state, *app, frame, app->m_content_height / 2);
}
BENCHMARK(BM_TreeFrameMiddle)->Unit(benchmark::kMicrosecond);

void BM_TreeFrameMiddleByName(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Name, true});
    run_frames(state, *app, frame, app->m_content_height / 2);
}
BENCHMARK(BM_TreeFrameMiddleByName)->Unit(benchmark::kMicrosecond);

// The same table with every folder collapsed (100 rows): the cost of the painted rows and the
// chrome alone, for comparison with the expanded frames.
void BM_TreeFrameCollapsed(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Size, false});
    app->m_expanded.clear();
    for (auto _ : state) {
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    state.counters["rows"] = app->m_content_height / 24;
}
BENCHMARK(BM_TreeFrameCollapsed)->Unit(benchmark::kMicrosecond);

// One folder of 10,000 files, scrolled to the middle: here the whole list must be sorted in every
// frame, since its order decides which rows are visible.
void BM_TreeFrameFlatMiddle(benchmark::State& state) {
    static FileNodePtr flat = [] {
        std::vector<FileNodePtr> files;
        for (int i = 0; i < FOLDERS * FILES_PER_FOLDER; ++i) {
            auto n = std::make_shared<FileNode>();
            n->name = "IMG_" + std::to_string(100000 + (i * 7919) % 100000) + ".jpg";
            n->place = make_place(nullptr, "/photos/" + n->name);
            n->size = 65536 + (std::int64_t)((i * 104729) % 100000) * 64;
            n->file_count = 1;
            n->modified = MTIME - (std::int64_t)(i % 700) * 86400;
            n->category = FileCategory::Image;
            n->seal();
            files.push_back(n);
        }
        return make_folder("/photos", std::move(files));
    }();
    Frame frame;
    auto app = std::make_unique<App>();
    app->m_root = flat;
    app->m_scan_root = flat->path();
    app->m_scan_start_time = MTIME + 86400;
    app->m_view_mode = ViewMode::Tree;
    app->m_sort = TreeSort{state.range(0) ? SortField::Name : SortField::Size, state.range(0) != 0};
    app->m_width = WIDTH;
    app->m_height = HEIGHT;
    app->draw_all(frame.cr);
    app->m_scroll = app->m_content_height / 2;
    for (auto _ : state) {
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    state.SetLabel(state.range(0) ? "by name" : "by size");
    state.counters["rows"] = app->m_content_height / 24;
}
BENCHMARK(BM_TreeFrameFlatMiddle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Scrolling through the whole table in steps of one wheel notch, a frame per step.
void BM_TreeScrollThrough(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Modified, false});
    double scroll = 0;
    for (auto _ : state) {
        app->m_scroll = scroll;
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
        scroll += 60;
        if (scroll > app->m_content_height - 600) scroll = 0;
    }
}
BENCHMARK(BM_TreeScrollThrough)->Unit(benchmark::kMicrosecond);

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
