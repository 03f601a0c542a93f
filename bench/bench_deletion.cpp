// The tree update after a deletion, on a real scanned tree (the scanner benchmark's tree of about
// 1,000,000 entries; see README.md):
//
//   bench_deletion PATH [benchmark flags]
//
// 1,000 entries are taken out of the tree at once, as after a job that removed 1,000 listed items:
// files spread over the whole tree, or folders spread over it (none inside another). Measured side
// by side in one run:
//   - BM_WholeTreeWalk: the update this program used to make (every node compared with every
//     removed path, the rebuilt folders' sizes summed from their children), the baseline;
//   - BM_UpdateAlongPaths: tree_update::without, which walks only the removed entries' ancestors;
//   - BM_ApplyDeletion: all that App::apply_deletion does on the main thread after a job (the
//     update, the zoom path, the delete list, the reclaimable figure, the search hits);
//   - BM_RecomputeReclaimable: the part of it that still walks the whole tree.
//
// The App reads its settings when it is constructed, so main points HOME and the XDG folders at a
// temporary folder first; the real configuration is never touched.
#include <benchmark/benchmark.h>

#include <glib.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "program_args.h"
#include "sandbox.h"
#include "scanner.h"
#if __has_include("tree_update.h")
#include "tree_update.h"
#define KELVORA_HAVE_TREE_UPDATE 1
#endif

namespace {

constexpr std::size_t REMOVED = 1000;

std::string g_path;
FileNodePtr g_root;

FileNodePtr root() {
    if (!g_root) {
        ScanProgress progress;
        g_root = scanner::scan(g_path, progress, scanner::Options{});
    }
    return g_root;
}

// Files, and folders that hold no folder (so that none lies inside another), in depth-first order.
void collect(const FileNodePtr& node, std::vector<FileNodePtr>& files, std::vector<FileNodePtr>& folders) {
    for (const FileNodePtr& c : node->children) {
        if (c->is_aggregate) continue;
        if (!c->is_directory) {
            files.push_back(c);
            continue;
        }
        if (std::none_of(c->children.begin(), c->children.end(), [](const FileNodePtr& g) { return g->is_directory; }))
            folders.push_back(c);
        collect(c, files, folders);
    }
}

// Every k-th of the candidates, so that the chosen entries lie all over the tree.
std::vector<std::string> spread(const std::vector<FileNodePtr>& from, std::size_t count) {
    std::vector<std::string> out;
    if (from.empty()) return out;
    const std::size_t step = std::max<std::size_t>(1, from.size() / count);
    for (std::size_t i = 0; i < from.size() && out.size() < count; i += step) out.push_back(from[i]->path());
    return out;
}

const std::vector<std::string>& removed(int kind) {
    static std::vector<std::string> lists[2];
    if (lists[0].empty()) {
        std::vector<FileNodePtr> files, folders;
        collect(root(), files, folders);
        lists[0] = spread(files, REMOVED);
        lists[1] = spread(folders, REMOVED);
    }
    return lists[kind];
}

const char* kind_label(int kind) { return kind == 0 ? "spread files" : "spread folders"; }

// The update this program used to make after a deletion.
FileNodePtr whole_tree_walk(const std::vector<std::string>& gone, const FileNodePtr& node) {
    if (std::find(gone.begin(), gone.end(), node->path()) != gone.end()) return nullptr;
    if (!node->is_directory || node->children.empty()) return node;
    std::vector<FileNodePtr> kept;
    kept.reserve(node->children.size());
    bool changed = false;
    for (const auto& child : node->children) {
        FileNodePtr c = whole_tree_walk(gone, child);
        if (!c || c != child) changed = true;
        if (c) kept.push_back(std::move(c));
    }
    if (!changed) return node;
    auto n = std::make_shared<FileNode>(*node);
    n->size = 0;
    n->file_count = 0;
    for (const auto& c : kept) {
        n->size += c->size;
        n->file_count += c->file_count;
        n->modified = std::max(n->modified, c->modified);
    }
    n->children = std::move(kept);
    n->seal();
    return n;
}

void label(benchmark::State& state, const std::vector<std::string>& gone) {
    state.SetLabel(std::string(kind_label((int)state.range(0))) + ", " + std::to_string(gone.size()) + " removed");
}

void BM_WholeTreeWalk(benchmark::State& state) {
    const FileNodePtr r = root();
    const auto& gone = removed((int)state.range(0));
    for (auto _ : state) {
        FileNodePtr out = whole_tree_walk(gone, r);
        benchmark::DoNotOptimize(out);
        state.PauseTiming();
        out.reset();   // the rebuilt copies are few; releasing them is not part of the update
        state.ResumeTiming();
    }
    label(state, gone);
}
BENCHMARK(BM_WholeTreeWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

#ifdef KELVORA_HAVE_TREE_UPDATE
void BM_UpdateAlongPaths(benchmark::State& state) {
    const FileNodePtr r = root();
    const auto& gone = removed((int)state.range(0));
    for (auto _ : state) {
        tree_update::Result out = tree_update::without(r, gone);
        benchmark::DoNotOptimize(out.root);
        state.PauseTiming();
        out = {};
        state.ResumeTiming();
    }
    label(state, gone);
}
BENCHMARK(BM_UpdateAlongPaths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

// The whole of what the main thread does with a job's result, from the tree of before the job
// each time; a folder two levels down is shown, as a user usually looks at one.
void BM_ApplyDeletion(benchmark::State& state) {
    const FileNodePtr r = root();
    const auto& gone = removed((int)state.range(0));
    App app;
    std::vector<FileNodePtr> path;
    for (FileNodePtr at = r; path.size() < 2;) {
        auto it = std::find_if(at->children.begin(), at->children.end(), [](const FileNodePtr& c) { return c->can_enter(); });
        if (it == at->children.end()) break;
        path.push_back(*it);
        at = *it;
    }
    for (auto _ : state) {
        state.PauseTiming();
        app.m_root = r;
        app.m_view.path = path;
        state.ResumeTiming();
        app.apply_deletion(gone);   // what it returns is released with the root below
        benchmark::DoNotOptimize(app.m_root);
        state.PauseTiming();
        app.m_root.reset();
        state.ResumeTiming();
    }
    label(state, gone);
}
BENCHMARK(BM_ApplyDeletion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecomputeReclaimable(benchmark::State& state) {
    App app;
    app.m_root = root();
    for (auto _ : state) {
        app.recompute_reclaimable();
        benchmark::DoNotOptimize(app.m_reclaimable);
    }
}
BENCHMARK(BM_RecomputeReclaimable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    if (const int rc = program_args::screen_benchmark(argc, argv,
                                                      "usage: bench_deletion PATH [BENCHMARK FLAGS]\n"
                                                      "The tree update after a deletion of spread files or folders, on a scan of PATH.\n"
                                                      "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (argc != 2) return program_args::refuse(argv[0], "one PATH to scan is needed");
    g_path = argv[1];
    const std::string h = bench_sandbox::enter();
    if (h.empty()) return 1;
    std::fprintf(stderr, "%zu files in the tree; %zu spread files, or %zu spread folders, removed\n",
                 (std::size_t)root()->file_count, removed(0).size(), removed(1).size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(h);
    return 0;
}
