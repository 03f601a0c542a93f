// Ordering of the Tree view: App::sorted of 10,000 sibling names by name (locale collation, the
// costly case) and by size, as one frame of an expanded folder does it.
#include <benchmark/benchmark.h>

#include <clocale>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app.h"
#include "sandbox.h"

namespace {

std::vector<FileNodePtr> make_names(std::size_t n) {
    static const char* stems[] = {"Report", "photo", "Übersicht", "archive", "IMG_", "notes", "Build", "cache",
                                  "éclair", "Zeta", "alpha", "data"};
    std::mt19937_64 rng(42);
    std::vector<FileNodePtr> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto node = std::make_shared<FileNode>();
        node->name = std::string(stems[rng() % 12]) + "-" + std::to_string(rng() % 100000) + ".dat";
        node->place = make_place(nullptr, "/bench/" + node->name);
        node->size = (std::int64_t)(rng() % 10'000'000);
        node->file_count = 1;
        node->seal();
        out.push_back(node);
    }
    return out;
}

void BM_SortedByName(benchmark::State& state) {
    std::setlocale(LC_ALL, "en_US.UTF-8");
    App app;
    app.m_sort.field = SortField::Name;
    app.m_sort.ascending = true;
    const auto nodes = make_names((std::size_t)state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(app.sorted(nodes));
}

void BM_SortedBySize(benchmark::State& state) {
    App app;
    app.m_sort.field = SortField::Size;
    app.m_sort.ascending = false;
    const auto nodes = make_names((std::size_t)state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(app.sorted(nodes));
}

}  // namespace

BENCHMARK(BM_SortedByName)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedBySize)->Arg(10000)->Unit(benchmark::kMillisecond);
// Every App made here reads its settings from a sandbox, never the real configuration.
int main(int argc, char** argv) {
    return bench_sandbox::run_benchmarks(argc, argv,
                                         "usage: bench_sorted [BENCHMARK FLAGS]\n"
                                         "Ordering 10,000 sibling names by name and by size, as the Tree view does.\n"
                                         "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
}
