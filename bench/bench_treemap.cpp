// Layout cost of one folder level into a typical content rectangle (1100 x 600), for a folder of
// a thousand entries and for one of a hundred thousand, most of which fold into the overflow tile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "program_args.h"

#include "treemap.h"

namespace {

// Heavy-tailed sizes as real folders have them: log-normal bulk (a few KB to a few MB) with a
// Pareto tail of large files, sorted largest first as the scanner stores children.
std::vector<FileNodePtr> make_folder(std::size_t count) {
    std::mt19937_64 gen(42);
    std::lognormal_distribution<double> bulk(std::log(16384.0), 2.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::int64_t> sizes(count);
    for (auto& s : sizes) {
        double v = bulk(gen);
        if (unit(gen) < 0.02) v = 1e6 / std::pow(1.0 - unit(gen), 1.0 / 1.1);   // Pareto tail, alpha 1.1
        s = std::max<std::int64_t>(512, static_cast<std::int64_t>(v) / 512 * 512);
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    std::vector<FileNodePtr> nodes;
    nodes.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto n = std::make_shared<FileNode>();
        n->name = "file" + std::to_string(i);
        n->place = make_place(nullptr, "/bench/" + n->name);
        n->size = sizes[i];
        n->file_count = 1;
        n->modified = 1'700'000'000 - static_cast<std::int64_t>(i);
        n->seal();
        nodes.push_back(std::move(n));
    }
    return nodes;
}

void BM_Layout(benchmark::State& state) {
    const auto nodes = make_folder(static_cast<std::size_t>(state.range(0)));
    const RectF rect{0, 0, 1100, 600};
    const treemap::FoldLabel label = [](std::size_t n) { return std::to_string(n) + " more items"; };
    std::size_t tiles = 0;
    for (auto _ : state) {
        auto out = treemap::layout(nodes, rect, label);
        tiles = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Layout)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen_benchmark(
            argc, argv,
            "usage: bench_treemap [BENCHMARK FLAGS]\n"
            "The layout of one folder level of 1,000 and of 100,000 entries.\n"
            "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
        rc >= 0)
        return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
