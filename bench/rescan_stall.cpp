// The main thread's longest stall during a rescan (see README.md):
//
//   rescan_stall PATH [ROUNDS]               scan PATH, then rescan it ROUNDS times (default 5)
//   rescan_stall --synthetic N [ROUNDS]      the shown tree is N entries built in memory (folders
//                                            of 100 files), each rescan is of an empty folder
//
// A rescan starts as F5 starts it (App::start_scan on the main thread, which drops the shown tree),
// then the GLib main loop is run until the new tree is installed. Measured on the main thread: how
// long start_scan itself takes, and the longest single dispatch of the main loop until the scan
// has finished (the result's installation included). The longest stall is the larger of the two;
// the window can repaint only between them. The synthetic form isolates the cost of dropping a
// tree of N entries (10,000,000 take about 3 GB).
//
// The App reads its settings when it is constructed, so main points HOME and the XDG folders at a
// temporary folder first; the real configuration is never touched.
#include <glib.h>

#include <algorithm>
#include <chrono>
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

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// N entries: folders of 100 files below one root, with paths kept as shared places the way the
// scanner keeps them.
FileNodePtr synthetic_tree(std::int64_t entries) {
    const NodePlacePtr top = make_place(nullptr, "/synthetic");
    std::vector<FileNodePtr> folders;
    std::int64_t made = 0;
    for (int f = 0; made < entries; ++f) {
        auto folder = std::make_shared<FileNode>();
        folder->name = "folder-" + std::to_string(f);
        folder->place = make_place(top, folder->name);
        folder->is_directory = true;
        folder->category = FileCategory::Folder;
        for (int i = 0; i < 100 && made < entries; ++i, ++made) {
            auto n = std::make_shared<FileNode>();
            n->name = "file-" + std::to_string(i) + ".dat";
            n->place = make_place(folder->place, n->name);
            n->size = 4096 * (1 + (i * 7919) % 64);
            n->file_count = 1;
            n->modified = 1'700'000'000;
            n->seal();
            folder->size += n->size;
            folder->file_count += 1;
            folder->children.push_back(std::move(n));
        }
        std::sort(folder->children.begin(), folder->children.end(),
                  [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
        folder->seal();
        folders.push_back(std::move(folder));
    }
    auto root = std::make_shared<FileNode>();
    root->name = "synthetic";
    root->place = top;
    root->is_directory = true;
    for (const auto& f : folders) {
        root->size += f->size;
        root->file_count += f->file_count;
    }
    std::sort(folders.begin(), folders.end(), [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
    root->children = std::move(folders);
    root->seal();
    return root;
}

struct Round {
    double start_ms = 0;      // start_scan on the main thread
    double dispatch_ms = 0;   // the longest main-loop dispatch until the scan finished
    double total_ms = 0;      // start to installed tree
};

Round rescan(App& app, const std::string& path) {
    Round r;
    const Clock::time_point begin = Clock::now();
    app.start_scan(path);
    r.start_ms = ms_since(begin);
    while (app.m_scanning) {
        const Clock::time_point t = Clock::now();
        const bool dispatched = g_main_context_iteration(nullptr, FALSE);
        r.dispatch_ms = std::max(r.dispatch_ms, ms_since(t));
        if (!dispatched) g_usleep(200);
    }
    r.total_ms = ms_since(begin);
#if __has_include("tree_reaper.h")
    app.m_reaper.wait_idle();   // the next round starts with nothing left to free
#endif
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: rescan_stall PATH [ROUNDS] | rescan_stall --synthetic N [ROUNDS]\n"
                                            "The main thread's longest stall during a rescan of PATH, ROUNDS times (default 5);\n"
                                            "--synthetic: the shown tree is N entries made in memory, each rescan of an empty folder.\n",
                                            {{"--synthetic", true}});
        rc >= 0)
        return rc;
    std::string path;
    std::int64_t synthetic = 0;
    int rounds = 5;
    int arg = 1;
    if (arg < argc && std::string(argv[arg]) == "--synthetic" && arg + 1 < argc) {
        synthetic = std::atoll(argv[arg + 1]);
        arg += 2;
    } else if (arg < argc) {
        path = argv[arg++];
    }
    if (arg < argc) rounds = std::max(1, std::atoi(argv[arg++]));
    if (arg < argc) return program_args::refuse(argv[0], "too many arguments");
    if (path.empty() && synthetic <= 0)
        return program_args::refuse(argv[0], "expected PATH [ROUNDS] or --synthetic N [ROUNDS], N positive");
    const std::string h = bench_sandbox::enter();
    if (h.empty()) return 1;
    const std::string empty = h + "/empty";
    std::filesystem::create_directories(empty);

    std::vector<double> starts, dispatches, stalls, totals;
    {
        App app;
        if (synthetic <= 0) rescan(app, path);   // the first scan: what the rescans replace
        for (int i = 0; i < rounds; ++i) {
            if (synthetic > 0) {
                const Clock::time_point t = Clock::now();
                app.m_root = synthetic_tree(synthetic);
                app.m_scan_root = app.m_root->path();
                std::fprintf(stderr, "built %lld entries in %.0f ms\n", (long long)synthetic, ms_since(t));
            }
            const Round r = rescan(app, synthetic > 0 ? empty : path);
            std::printf("round %d: start_scan %.2f ms, longest dispatch %.2f ms, rescan %.0f ms\n", i + 1, r.start_ms,
                        r.dispatch_ms, r.total_ms);
            starts.push_back(r.start_ms);
            dispatches.push_back(r.dispatch_ms);
            stalls.push_back(std::max(r.start_ms, r.dispatch_ms));
            totals.push_back(r.total_ms);
        }
    }
    std::printf("median of %d: start_scan %.2f ms, longest dispatch %.2f ms, longest stall %.2f ms, rescan %.0f ms\n",
                rounds, median(starts), median(dispatches), median(stalls), median(totals));
    std::filesystem::remove_all(h);
    return 0;
}
