// The scan history's costs for one tree: the snapshot's size on disk, the time to encode and
// write it (with its fsync), to read and decode it, and to compare the tree with it, as medians
// of several rounds; with PATH, also the scan of PATH the comparison is set against.
//
//   history_bench [--rounds N] [PATH]
//
// Without PATH the tree is made in memory in the shape of `gen_tree --preset big` (about
// 1,000,000 entries in 50,000 folders, names of the same lengths), so the figures need no 6 GiB
// on disk. The snapshots go into a temporary folder that is removed afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "big_tree.h"
#include "file_node.h"
#include "history.h"
#include "program_args.h"
#include "scanner.h"

namespace {

double thread_cpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

// Wall seconds of `fn`; its CPU seconds (this thread) are added to `cpu` when given. On a loaded
// machine the two part, and the CPU time is the figure that travels.
double seconds_of(const std::function<void()>& fn, double* cpu = nullptr) {
    const double c0 = thread_cpu();
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (cpu) *cpu += thread_cpu() - c0;
    return wall;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::size_t count_folders(const FileNode& n) {
    std::size_t count = 0;
    std::vector<const FileNode*> stack{&n};
    while (!stack.empty()) {
        const FileNode* f = stack.back();
        stack.pop_back();
        ++count;
        for (const FileNodePtr& c : f->children)
            if (c->is_directory && !c->is_aggregate) stack.push_back(c.get());
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: history_bench [--rounds N] [PATH]\n"
                                            "The scan history's costs for the tree of PATH (or one of a million entries made in\n"
                                            "memory): snapshot size, encode, write, read, compare; medians of N rounds (default 7).\n",
                                            {{"--rounds", true}});
        rc >= 0)
        return rc;
    int rounds = 7;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds") {
            rounds = std::atoi(argv[++i]);
            if (rounds <= 0) return program_args::refuse(argv[0], "--rounds needs a positive number");
        } else if (path.empty()) {
            path = a;
        } else {
            return program_args::refuse(argv[0], "one PATH at most");
        }
    }

    FileNodePtr tree;
    double scan_s = 0;
    std::string root;
    if (path.empty()) {
        tree = big_tree::synthetic_tree();
        root = "/bench/big";
    } else {
        ScanProgress progress;
        scan_s = seconds_of([&] { tree = scanner::scan(path, progress, scanner::Options{}); });
        root = tree->path();
    }
    std::printf("tree: %zu folders, %lld files%s\n", count_folders(*tree), (long long)tree->file_count,
                path.empty() ? " (in memory)" : "");

    char tmpl[] = "/tmp/history-bench-XXXXXX";
    if (!::mkdtemp(tmpl)) return 1;
    const history::Store store(std::string(tmpl) + "/history");
    const scanner::Options options;

    std::vector<double> encode_t, write_t, read_t, compare_t, refresh_t;
    double encode_c = 0, write_c = 0, read_c = 0, compare_c = 0, refresh_c = 0;
    std::string bytes, file;
    for (int i = 0; i < rounds; ++i) {
        encode_t.push_back(seconds_of([&] { bytes = history::encode(*tree, root, options, 1000 + i); }, &encode_c));
        write_t.push_back(seconds_of([&] { file = store.write(bytes, root, 1000 + i); }, &write_c));
        auto snap = std::make_shared<history::Snapshot>();
        read_t.push_back(seconds_of(
            [&] {
                if (!store.read(file, *snap)) std::abort();
            },
            &read_c));
        compare_t.push_back(seconds_of([&] { history::Comparison c(snap, tree); }, &compare_c));
        history::Request request;
        request.tree = tree;
        request.root = root;
        request.taken = 2000 + i;
        refresh_t.push_back(seconds_of([&] { history::refresh(store, request); }, &refresh_c));
    }
    const double n = rounds;
    auto ms = [](double s) { return s * 1000; };
    std::printf("snapshot: %zu bytes (%.2f MiB)\n", bytes.size(), (double)bytes.size() / (1024.0 * 1024.0));
    std::printf("medians of %d rounds, wall ms (mean CPU ms of the thread)\n", rounds);
    std::printf("write: %.1f (%.1f) = encode %.1f (%.1f) + write and fsync %.1f (%.1f)\n",
                ms(median(encode_t) + median(write_t)), ms((encode_c + write_c) / n), ms(median(encode_t)),
                ms(encode_c / n), ms(median(write_t)), ms(write_c / n));
    std::printf("read: %.1f (%.1f)\n", ms(median(read_t)), ms(read_c / n));
    std::printf("compare: %.1f (%.1f)\n", ms(median(compare_t)), ms(compare_c / n));
    std::printf("whole round after a scan (list, read, compare, encode, write, prune): %.1f (%.1f)\n",
                ms(median(refresh_t)), ms(refresh_c / n));
    if (scan_s > 0) {
        std::printf("scan: %.1f; read + compare are %.1f %% of it, the whole round %.1f %%\n", ms(scan_s),
                    100 * (median(read_t) + median(compare_t)) / scan_s, 100 * median(refresh_t) / scan_s);
    }
    std::filesystem::remove_all(tmpl);
    return 0;
}
