// Figures from the tree on the scanner benchmark's tree (about 1,000,000 entries; see README.md):
//
//   bench_figures PATH [benchmark flags]
//
// PATH is scanned once as the program scans it (small files in "Small files" groups), and once
// more with every group opened (each folder listed again, as opening a group does), which puts
// every file of the tree into it as a node of its own: the most the Largest files list can ever
// have to look through. Measured side by side:
//   - BM_LargestFiles: tree_figures::largest_files below the root, the Tools › Largest files list
//     (a frame is 16.7 ms);
//   - BM_SortEveryFile: the obvious way, every file collected and the 100 largest sorted out, the
//     baseline;
//   - BM_CategoryTotals: tree_figures::category_totals below the root, what the Type legend counts
//     once per shown folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "group_listing.h"
#include "program_args.h"
#include "scanner.h"
#include "tree_figures.h"

namespace {

std::string g_path;
FileNodePtr g_scanned;
FileNodePtr g_opened;

// `node` with every group below it opened from the disk (a folder's size follows its group's).
FileNodePtr open_all(const FileNodePtr& node) {
    if (!node->is_directory || node->children.empty()) return node;
    auto n = std::make_shared<FileNode>(*node);
    for (FileNodePtr& c : n->children) {
        FileNodePtr fresh = c;
        if (c->is_directory) {
            fresh = open_all(c);
        } else if (c->is_aggregate && c->children.empty()) {
            group_listing::Listing l = group_listing::open(*node, *c, true, node == g_scanned);
            if (l.group) fresh = l.group;
        }
        n->size += fresh->size - c->size;
        n->file_count += fresh->file_count - c->file_count;
        c = fresh;
    }
    scanner::sort_children(n->children);
    return n;
}

const FileNodePtr& tree(int which) { return which == 0 ? g_scanned : g_opened; }

void label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "as scanned" : "every group opened");
}

void BM_LargestFiles(benchmark::State& state) {
    const FileNodePtr& root = tree((int)state.range(0));
    std::size_t n = 0;
    for (auto _ : state) {
        tree_figures::Largest l = tree_figures::largest_files(root);
        n = l.files.size();
        benchmark::DoNotOptimize(l);
    }
    state.counters["listed"] = (double)n;
    label(state);
}

void every_file(const FileNodePtr& n, std::vector<const FileNode*>& out) {
    for (const FileNodePtr& c : n->children) {
        if (c->is_directory || (c->is_aggregate && !c->children.empty())) every_file(c, out);
        else if (!c->is_aggregate) out.push_back(c.get());
    }
}

void BM_SortEveryFile(benchmark::State& state) {
    const FileNodePtr& root = tree((int)state.range(0));
    std::vector<const FileNode*> files;
    for (auto _ : state) {
        files.clear();
        every_file(root, files);
        const std::size_t k = std::min<std::size_t>(tree_figures::LARGEST_COUNT, files.size());
        std::partial_sort(files.begin(), files.begin() + (std::ptrdiff_t)k, files.end(),
                          [](const FileNode* a, const FileNode* b) { return a->size > b->size; });
        benchmark::DoNotOptimize(files.data());
    }
    state.counters["files"] = (double)files.size();
    label(state);
}

void BM_CategoryTotals(benchmark::State& state) {
    const FileNodePtr& root = tree((int)state.range(0));
    for (auto _ : state) {
        CategorySums sums = tree_figures::category_totals(*root);
        benchmark::DoNotOptimize(sums);
    }
    label(state);
}

BENCHMARK(BM_LargestFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortEveryFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CategoryTotals)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    if (const int rc = program_args::screen_benchmark(argc, argv,
                                                      "usage: bench_figures PATH [BENCHMARK FLAGS]\n"
                                                      "Figures from the tree (largest files, totals by kind) on a scan of PATH.\n"
                                                      "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (argc != 2) return program_args::refuse(argv[0], "one PATH to scan is needed");
    g_path = argv[1];
    ScanProgress progress;
    g_scanned = scanner::scan(g_path, progress, scanner::Options{});
    g_opened = open_all(g_scanned);
    std::vector<const FileNode*> scanned_files, opened_files;
    every_file(g_scanned, scanned_files);
    every_file(g_opened, opened_files);
    std::fprintf(stderr, "%lld files; nodes for %zu of them as scanned, %zu with every group opened\n",
                 (long long)g_scanned->file_count, scanned_files.size(), opened_files.size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
