#pragma once
// For the benchmark programs that make an App, which reads its settings when it is constructed
// and keeps a scan history after a scan: HOME and the XDG folders point at a fresh temporary
// folder first, so that the real configuration and state are never touched.
#include <glib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_args.h"

namespace bench_sandbox {

// Makes the folder (below /tmp) and points HOME at it and XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_CACHE_HOME and XDG_STATE_HOME at folders in it; returns it, or "" when it could not be
// made. The caller removes it at the end.
inline std::string enter() {
    char tmpl[] = "/tmp/kelvora-bench-XXXXXX";
    const char* made = g_mkdtemp(tmpl);
    if (!made) return {};
    const std::string home = made;
    setenv("HOME", home.c_str(), 1);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const std::string dir = home + "/" + var;
        std::filesystem::create_directories(dir);
        setenv(var, dir.c_str(), 1);
    }
    return home;
}

// The main of a Google Benchmark program whose benchmarks make an App: every benchmark runs
// with the sandbox entered, which is removed afterwards. `usage` is what --help prints. Include
// <benchmark/benchmark.h> first.
#ifdef BENCHMARK_BENCHMARK_H_
inline int run_benchmarks(int argc, char** argv, const char* usage) {
    if (const int rc = program_args::screen_benchmark(argc, argv, usage); rc >= 0) return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const std::string home = enter();
    if (home.empty()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
#endif

}  // namespace bench_sandbox
