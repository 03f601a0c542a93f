// What a frame costs, as a ratio to the baseline (clear the canvas, copy a picture of the content
// area's size), all at 1100 x 720 into an ARGB32 image surface with real Pango and fonts, as on
// screen minus the compositor:
// - the Map view of a folder of 5,000 entries (about 70 tiles): the frame that copies the cached
//   picture with a hover outline and the tooltip (what every pointer move costs), the frame that
//   repaints the picture, and the first frame after a resize and after a theme change;
// - the Tree view of 10,000 expanded rows (100 folders of 100 files) scrolled to the middle,
//   sorted by size and by name, and of one flat folder of 10,000 files (25 rows visible).
// The table at the end of the output lists every median with its ratio to the baseline.
#include "frame_bench.h"

#include "settings.h"

namespace {

using frame_bench::Frame;

// The pointer moves from tile to tile: hover outline, tooltip, marks and hit targets, no repaint.
void BM_FrameCopyingPicture(benchmark::State& state) {
    Frame frame;
    auto app = frame_bench::map_app(frame);
    const std::size_t tiles = app->m_tiles.size();
    std::size_t i = 0;
    for (auto _ : state) {
        const TreemapTile& t = app->m_tiles[i++ % tiles];
        app->m_view.hovered = t.node;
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
    auto app = frame_bench::map_app(frame);
    for (auto _ : state) {
        app->discard_treemap_cache();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    state.counters["tiles"] = (double)app->m_tiles.size();
}
BENCHMARK(BM_FrameRepaintingPicture)->Unit(benchmark::kMicrosecond);

// A resize: the window's configure handler drops the layout and the picture; the frame lays out
// the 5,000 entries again at the new size and repaints the picture. The width steps through 48
// sizes, as dragging a window's edge does, so tile labels are cut at widths not seen just before.
void BM_FrameAfterResize(benchmark::State& state) {
    Frame frame;
    auto app = frame_bench::map_app(frame);
    int step = 0;
    for (auto _ : state) {
        app->m_width = frame_bench::WIDTH - (step++ % 48) * 3;
        App::on_configure_cb(nullptr, nullptr, app.get());
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    state.counters["tiles"] = (double)app->m_tiles.size();
}
BENCHMARK(BM_FrameAfterResize)->Unit(benchmark::kMicrosecond);

// A theme change between the light and the dark palette, the way the settings panel makes it;
// the frame repaints the picture in the other palette.
void BM_FrameAfterThemeChange(benchmark::State& state) {
    Frame frame;
    auto app = frame_bench::map_app(frame);
    SettingsStore& store = SettingsStore::instance();
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        store.mutable_get().theme = dark ? "dark" : "light";
        app->reload_theme();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    store.mutable_get().theme = "auto";
    state.counters["tiles"] = (double)app->m_tiles.size();
}
BENCHMARK(BM_FrameAfterThemeChange)->Unit(benchmark::kMicrosecond);

// The same, with every text set again (what emptying the text cache on a theme change would
// cost; a palette changes colours only, so the program keeps the cache).
void BM_FrameAfterThemeChangeColdText(benchmark::State& state) {
    Frame frame;
    auto app = frame_bench::map_app(frame);
    SettingsStore& store = SettingsStore::instance();
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        store.mutable_get().theme = dark ? "dark" : "light";
        app->reload_theme();
        app->clear_text_cache();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    store.mutable_get().theme = "auto";
}
BENCHMARK(BM_FrameAfterThemeChangeColdText)->Unit(benchmark::kMicrosecond);

// The Tree view with every folder expanded, one frame painted so that the scroll range is known,
// then scrolled to the middle: about 25 rows are painted, the other 10,000 only counted.
void BM_TreeFrame(benchmark::State& state) {
    static FileNodePtr root = frame_bench::nested_tree();
    const bool by_name = state.range(0) != 0;
    Frame frame;
    auto app = frame_bench::make_app(root, ViewMode::Tree);
    app->m_sort = by_name ? TreeSort{SortField::Name, true} : TreeSort{SortField::Size, false};
    for (const FileNodePtr& f : root->children) app->m_view.expanded.insert(f->id);
    app->m_view.selected = root->children[1]->children[2];
    app->draw_all(frame.cr);
    const std::size_t expected = (std::size_t)frame_bench::TREE_FOLDERS * (frame_bench::TREE_FILES_PER_FOLDER + 1);
    if ((std::size_t)(app->m_content_height / 24 + 0.5) != expected) {
        state.SkipWithError("the rows are not all expanded");
        return;
    }
    app->m_scroll = app->m_content_height / 2;
    for (auto _ : state) {
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    std::size_t rows = 0;
    for (const App::HitTarget& t : app->m_targets) rows += t.act == App::Act::TreeRow;
    state.SetLabel(by_name ? "by name" : "by size");
    state.counters["painted"] = (double)rows;
}
BENCHMARK(BM_TreeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One folder of 10,000 files scrolled to the middle.
void BM_TreeFrameFlat(benchmark::State& state) {
    static FileNodePtr flat = frame_bench::flat_photos();
    const bool by_name = state.range(0) != 0;
    Frame frame;
    auto app = frame_bench::make_app(flat, ViewMode::Tree);
    app->m_sort = by_name ? TreeSort{SortField::Name, true} : TreeSort{SortField::Size, false};
    app->draw_all(frame.cr);
    app->m_scroll = app->m_content_height / 2;
    for (auto _ : state) {
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
    }
    std::size_t rows = 0;
    for (const App::HitTarget& t : app->m_targets) rows += t.act == App::Act::TreeRow;
    state.SetLabel(by_name ? "by name" : "by size");
    state.counters["painted"] = (double)rows;
}
BENCHMARK(BM_TreeFrameFlat)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK(frame_bench::BM_Baseline)->Name(frame_bench::BASELINE)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return frame_bench::sandboxed_main(argc, argv,
                                       "usage: bench_frames [BENCHMARK FLAGS]\n"
                                       "What a frame of the Map and Tree views costs, as a ratio to copying a picture.\n"
                                       "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
}
