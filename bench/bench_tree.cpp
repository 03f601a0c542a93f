// Frame cost of the Tree view at 1100 x 720 with 10,000 expanded rows (100 folders of 100 files,
// all expanded): the top of the table, the middle while scrolled, and a frame sorted by name
// (the dearest order: a collation key per name). Only about 25 rows are visible; the rest are
// laid out, which is what scrolling such a view costs per frame; and in the Growth mode, sorted by
// the change since an earlier scan. For comparison: the same table collapsed, and one flat folder
// of 10,000 files. Frames go into an ARGB32 image
// surface, with real Pango and fonts; the table at the end gives each median as a ratio to the
// baseline frame (frame_bench.h).
#include "frame_bench.h"
#include "history.h"

namespace {

using frame_bench::Frame;
constexpr int FOLDERS = frame_bench::TREE_FOLDERS;
constexpr int FILES_PER_FOLDER = frame_bench::TREE_FILES_PER_FOLDER;
constexpr int WIDTH = frame_bench::WIDTH;
constexpr int HEIGHT = frame_bench::HEIGHT;
constexpr std::int64_t MTIME = frame_bench::MTIME;

FileNodePtr make_tree() { return frame_bench::nested_tree(); }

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
    for (const FileNodePtr& f : root->children) app->m_view.expanded.insert(f->id);
    app->m_view.selected = root->children[1]->children[2];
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

// The Growth mode sorted by change, scrolled to the middle: the earlier scan had fewer files in
// most folders (every second to every sixth missing), so the folders' changes differ.
void BM_TreeFrameMiddleByChange(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Modified, false});
    std::vector<FileNodePtr> earlier;
    for (std::size_t f = 0; f < app->m_root->children.size(); ++f) {
        const FileNodePtr& folder = app->m_root->children[f];
        std::vector<FileNodePtr> kept;
        for (std::size_t i = 0; i < folder->children.size(); ++i)
            if (i % (f % 5 + 2) != 0) kept.push_back(folder->children[i]);
        earlier.push_back(frame_bench::make_folder(folder->path(), std::move(kept)));
    }
    const FileNodePtr base = frame_bench::make_folder(app->m_root->path(), std::move(earlier));
    auto snapshot = std::make_shared<history::Snapshot>();
    if (!history::decode(history::encode(*base, base->path(), scanner::Options{}, MTIME), *snapshot)) {
        state.SkipWithError("the earlier scan does not decode");
        return;
    }
    app->set_comparison(std::make_unique<history::Comparison>(snapshot, app->m_root));
    app->m_color_mode = ColorMode::Growth;
    if (!app->sorts_by_change()) {
        state.SkipWithError("the rows are not sorted by change");
        return;
    }
    app->draw_all(frame.cr);
    const std::uint64_t sorted_before = app->m_lists_sorted;
    run_frames(state, *app, frame, app->m_content_height / 2);
    state.counters["sorts/frame"] =
        (double)(app->m_lists_sorted - sorted_before) / (double)std::max<benchmark::IterationCount>(1, state.iterations());
}
BENCHMARK(BM_TreeFrameMiddleByChange)->Unit(benchmark::kMicrosecond);

// The same table with every folder collapsed (100 rows): the cost of the painted rows and the
// chrome alone, for comparison with the expanded frames.
void BM_TreeFrameCollapsed(benchmark::State& state) {
    Frame frame;
    auto app = make_app(frame, TreeSort{SortField::Size, false});
    app->m_view.expanded.clear();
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
    static FileNodePtr flat = frame_bench::flat_photos();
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

BENCHMARK(frame_bench::BM_Baseline)->Name(frame_bench::BASELINE)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return frame_bench::sandboxed_main(argc, argv,
                                       "usage: bench_tree [BENCHMARK FLAGS]\n"
                                       "What a frame of the Tree view costs, as a ratio to copying a picture.\n"
                                       "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
}
