// The nested map ("All levels") on the 1 M-entry tree (big_tree.h) at 1100 x 720:
// - BM_NestedLayoutAll: the whole nested layout below the root's tiles at once (what the slices
//   add up to), with the tiles it makes;
// - BM_NestedFirstFrames: from a new layout to the last slice, frame by frame as the window
//   paints them (layout slice, picture painted on, copy): the longest frame, the frames it took
//   and the time to the first and to the finished picture;
// - BM_NestedHoveredFrame: the pointer moving from tile to tile once the levels are laid out
//   (picture copied, hover outline, tooltip, path-bar way, marks, hit targets), and the same at
//   one level, each as a ratio to the baseline (the bare picture copy) in the table at the end.
//     bench_nested_map --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <chrono>

#include "big_tree.h"
#include "frame_bench.h"
#include "nested_map.h"

namespace {

using frame_bench::Frame;
using Clock = std::chrono::steady_clock;

const FileNodePtr& tree() {
    static const FileNodePtr root = big_tree::synthetic_tree();
    return root;
}

std::unique_ptr<App> nested_app(Frame& frame, int depth) {
    auto app = frame_bench::make_app(tree(), ViewMode::Map);
    app->m_map_depth = depth;
    app->draw_all(frame.cr);
    while (!app->nest_done()) app->draw_all(frame.cr);
    return app;
}

void BM_NestedLayoutAll(benchmark::State& state) {
    Frame frame;
    auto app = nested_app(frame, nested_map::ALL_LEVELS);
    const std::size_t top = [&] {
        std::size_t n = 0;
        for (const TreemapTile& t : app->m_tiles) n += t.parent < 0;
        return n;
    }();
    const treemap::FoldLabel label = [](std::size_t n) { return std::to_string(n) + " more items"; };
    std::size_t tiles = 0;
    for (auto _ : state) {
        std::vector<TreemapTile> laid(app->m_tiles.begin(), app->m_tiles.begin() + (std::ptrdiff_t)top);
        std::vector<nested_map::NestedBand> bands;
        nested_map::Nesting nesting(nested_map::ALL_LEVELS, label);
        nesting.run(laid, bands, Clock::time_point::max());
        tiles = laid.size();
        benchmark::DoNotOptimize(laid.data());
    }
    state.counters["tiles"] = (double)tiles;
}
BENCHMARK(BM_NestedLayoutAll)->Unit(benchmark::kMillisecond);

void BM_NestedFirstFrames(benchmark::State& state) {
    Frame frame;
    auto app = nested_app(frame, nested_map::ALL_LEVELS);
    double longest = 0, first = 0, total = 0, frames = 0;
    for (auto _ : state) {
        app->m_tiles_node_id = 0;   // a new layout, as after a zoom or a resize
        app->discard_treemap_cache();
        const auto t0 = Clock::now();
        longest = 0;
        frames = 0;
        do {
            const auto f0 = Clock::now();
            app->draw_all(frame.cr);
            cairo_surface_flush(frame.surface);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - f0).count();
            if (frames == 0) first = ms;
            longest = std::max(longest, ms);
            ++frames;
        } while (!app->nest_done());
        total = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    state.counters["first_frame_ms"] = first;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["all_levels_ms"] = total;
    state.counters["tiles"] = (double)app->m_tiles.size();
}
BENCHMARK(BM_NestedFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void hovered_frames(benchmark::State& state, int depth) {
    Frame frame;
    auto app = nested_app(frame, depth);
    const std::size_t tiles = app->m_tiles.size();
    std::size_t i = 0;
    for (auto _ : state) {
        const TreemapTile& t = app->m_tiles[(i++ * 7919) % tiles];
        app->m_view.hovered = t.node;
        app->m_hover_x = t.rect.mid_x();
        app->m_hover_y = t.rect.mid_y();
        app->draw_all(frame.cr);
        cairo_surface_flush(frame.surface);
        if (app->m_treemap_dirty) state.SkipWithError("the picture was repainted");
    }
    state.counters["tiles"] = (double)tiles;
}
void BM_NestedHoveredFrame(benchmark::State& state) { hovered_frames(state, nested_map::ALL_LEVELS); }
void BM_OneLevelHoveredFrame(benchmark::State& state) { hovered_frames(state, 1); }
BENCHMARK(BM_NestedHoveredFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLevelHoveredFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK(frame_bench::BM_Baseline)->Name(frame_bench::BASELINE)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return frame_bench::sandboxed_main(argc, argv,
                                       "usage: bench_nested_map [BENCHMARK FLAGS]\n"
                                       "The nested map on a tree of a million entries: layout, first frames, hovered frames.\n"
                                       "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
}
