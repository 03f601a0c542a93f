#pragma once
// Shared by the frame benchmarks: the baseline frame every frame is compared with, a reporter
// that prints each benchmark's median as a ratio to the baseline measured in the same run, and a
// main that sandboxes the settings.
//
// The machine these run on is shared, so absolute times drift with its load; a ratio to the
// baseline of the same run does not. Run with repetitions and random interleaving so that every
// benchmark sees the same load:
//     bench_frames --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <glib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "frame_data.h"
#include "sandbox.h"

namespace frame_bench {

constexpr const char* BASELINE = "BM_Baseline";

// The floor under every frame: clear the canvas and copy a picture of the content area's size
// (made as the Map view makes its picture: similar to the canvas, colour and alpha), nothing else.
// `picture` is copied with its origin at (x, y), clipped to the content rectangle.
inline void baseline_frame(cairo_t* cr, cairo_surface_t* picture, const RectF& content) {
    cairo_set_source_rgb(cr, 0.925, 0.925, 0.925);
    cairo_rectangle(cr, 0, 0, WIDTH, HEIGHT);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, content.x, content.y, content.w, content.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, picture, content.x, content.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

constexpr std::size_t MAP_ENTRIES = 5000;

// The Map view of the 5,000-entry folder after its first frame (layout and picture made), with a
// marked item so that the delete-list bar is part of every frame.
inline std::unique_ptr<App> map_app(Frame& frame) {
    static FileNodePtr root = map_folder(MAP_ENTRIES);
    auto app = make_app(root, ViewMode::Map);
    app->m_view.basket.push_back(root->children[3]);
    app->draw_all(frame.cr);
    return app;
}

// The baseline, copying the Map view's own picture of its content area.
inline void BM_Baseline(benchmark::State& state) {
    Frame frame;
    auto app = map_app(frame);
    if (!app->m_treemap_cache) {
        state.SkipWithError("no picture");
        return;
    }
    for (auto _ : state) {
        baseline_frame(frame.cr, app->m_treemap_cache, app->m_r_content);
        cairo_surface_flush(frame.surface);
    }
    state.counters["content_h"] = app->m_r_content.h;
}

// Prints the usual console lines and, at the end, each benchmark's median (or its only time)
// with its ratio to the baseline's median of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.str();
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (!median && !single) continue;
            if (m_times.find(name) == m_times.end()) m_order.push_back(name);
            m_times[name] = r.GetAdjustedRealTime() * to_us(r.time_unit);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto base = m_times.find(BASELINE);
        std::printf("\n%-52s %12s %10s\n", "frame (median)", "us", "x baseline");
        for (const std::string& name : m_order) {
            const double t = m_times[name];
            if (base != m_times.end() && base->second > 0)
                std::printf("%-52s %12.1f %10.2f\n", name.c_str(), t, t / base->second);
            else
                std::printf("%-52s %12.1f %10s\n", name.c_str(), t, "-");
        }
    }

private:
    static double to_us(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMicrosecond: return 1;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        }
        return 1;
    }
    std::map<std::string, double> m_times;
    std::vector<std::string> m_order;
};

// The application reads its settings when it is constructed, so HOME and the XDG folders point
// at a temporary folder first; the real configuration is never touched. `usage` is what --help
// prints; the command line is looked at before anything is made.
inline int sandboxed_main(int argc, char** argv, const char* usage) {
    if (const int rc = program_args::screen_benchmark(argc, argv, usage); rc >= 0) return rc;
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const std::string h = bench_sandbox::enter();
    if (h.empty()) return 1;
    benchmark::Initialize(&argc, argv);
    int rc = 0;
    if (!benchmark::ReportUnrecognizedArguments(argc, argv)) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        rc = 2;
    }
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(h, ec);
    return rc;
}

}  // namespace frame_bench
