// The search of one keystroke: App::update_search over a tree of about 300,000 entries (folders
// of 100 files, three levels deep), so that the walk runs into its bound of 250,000 entries.
// An ASCII query compares ASCII names without folding them; a query that folds to non-ASCII text
// folds every name, which is what every name cost before the ASCII path.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "sandbox.h"

namespace {

FileNodePtr make_node(const std::string& parent, const std::string& name, std::int64_t size,
                      std::vector<FileNodePtr> children = {}) {
    auto node = std::make_shared<FileNode>();
    node->name = name;
    node->place = make_place(nullptr, parent + "/" + name);
    node->is_directory = !children.empty();
    node->size = size;
    node->file_count = children.empty() ? 1 : (std::int64_t)children.size();
    node->children = std::move(children);
    node->seal();
    return node;
}

// 30 x 100 folders of 100 files: names mostly ASCII, one in eight with an accent.
FileNodePtr make_tree() {
    static const char* stems[] = {"report", "IMG_", "notes", "Übersicht", "build", "cache", "photo", "data"};
    std::vector<FileNodePtr> top;
    for (int a = 0; a < 30; ++a) {
        std::vector<FileNodePtr> mid;
        for (int b = 0; b < 100; ++b) {
            std::vector<FileNodePtr> files;
            for (int c = 0; c < 100; ++c)
                files.push_back(make_node("/b", std::string(stems[(a + b + c) % 8]) + std::to_string(c) + ".dat", 1000 - c));
            mid.push_back(make_node("/b", "folder-" + std::to_string(b), 100'000 - b, std::move(files)));
        }
        top.push_back(make_node("/b", "area-" + std::to_string(a), 10'000'000 - a, std::move(mid)));
    }
    return make_node("", "b", 1'000'000'000, std::move(top));
}

void run(benchmark::State& state, const char* query) {
    static const FileNodePtr root = make_tree();
    App app;
    app.m_root = root;
    app.m_search_open = true;
    app.m_search_query = query;
    for (auto _ : state) {
        app.update_search();
        benchmark::DoNotOptimize(app.m_search_hits.data());
    }
    state.counters["entries"] = (double)app.m_search_visited;
    state.counters["hits"] = (double)app.m_search_hits.size();
}

void BM_SearchAsciiQuery(benchmark::State& state) { run(state, "zzz"); }
void BM_SearchFoldedQuery(benchmark::State& state) { run(state, "zzü"); }

}  // namespace

BENCHMARK(BM_SearchAsciiQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFoldedQuery)->Unit(benchmark::kMillisecond);
// Every App made here reads its settings from a sandbox, never the real configuration.
int main(int argc, char** argv) {
    return bench_sandbox::run_benchmarks(argc, argv,
                                         "usage: bench_search [BENCHMARK FLAGS]\n"
                                         "The search of one keystroke over a tree of about 300,000 entries.\n"
                                         "BENCHMARK FLAGS: Google Benchmark's --benchmark_... flags, e.g. --benchmark_filter=REGEX\n");
}
