// Runs the scanner once over PATH with the settings' default options and reports what it found:
//
//   scan_bench PATH
//   -> files=N bytes=N nodes=N seconds=S peak_rss_kib=K workers=W
//   scan_bench --entries PATH
//   -> the same for scanner::walk_entries (every entry reported; nodes = folders reported)
//
// peak_rss_kib is the process's high-water mark of resident memory (VmHWM), which includes the
// finished tree as well as the walk's private tree.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "program_args.h"
#include "scanner.h"
#include "settings.h"

namespace {

long peak_rss_kib() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

long count_nodes(const FileNodePtr& root) {
    long n = 0;
    std::vector<const FileNode*> stack{root.get()};
    while (!stack.empty()) {
        const FileNode* f = stack.back();
        stack.pop_back();
        ++n;
        for (const auto& c : f->children) stack.push_back(c.get());
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: scan_bench [--entries] PATH\n"
                                            "Runs the scanner once over PATH with the settings' default options and reports files,\n"
                                            "bytes, nodes, seconds and peak resident memory; --entries: the walk that reports every entry.\n",
                                            {{"--entries"}});
        rc >= 0)
        return rc;
    const bool entries = argc == 3 && std::string(argv[1]) == "--entries";
    if ((argc != 2 && !entries) || (argc == 2 && std::string(argv[1]) == "--entries"))
        return program_args::refuse(argv[0], "expected [--entries] PATH");
    if (entries) {
        ScanProgress progress;
        long long files = 0, bytes = 0;
        long folders = 0;
        scanner::EntryVisitor v;
        v.folder = [&](const scanner::RawEntry& e) {
            ++folders;
            bytes += e.disk;
        };
        v.entry = [&](const scanner::RawEntry& e) {
            ++files;
            bytes += e.disk;
        };
        v.leave = [] {};
        auto t0 = std::chrono::steady_clock::now();
        scanner::walk_entries(argv[2], progress, scanner::Options{}, v);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("files=%lld bytes=%lld nodes=%ld seconds=%.3f peak_rss_kib=%ld workers=%d denied=%d\n", files,
                    bytes, folders, seconds, peak_rss_kib(), scanner::worker_count(), progress.denied_count());
        return 0;
    }
    const Settings defaults;
    scanner::Options options;
    options.dedupe_hard_links = defaults.dedupe_hard_links;
    options.one_filesystem = defaults.one_filesystem;
    ScanProgress progress;
    auto t0 = std::chrono::steady_clock::now();
    FileNodePtr root = scanner::scan(argv[1], progress, options);
    auto t1 = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(t1 - t0).count();
    std::printf("files=%lld bytes=%lld nodes=%ld seconds=%.3f peak_rss_kib=%ld workers=%d denied=%d\n",
                static_cast<long long>(root->file_count), static_cast<long long>(root->size),
                count_nodes(root), seconds, peak_rss_kib(), scanner::worker_count(), progress.denied_count());
    // The program frees a tree it drops on the reaper's thread, where nobody waits for it; here
    // the process ends without freeing it, so that its wall time is the scan's, as a peer's is.
    std::fflush(stdout);
    std::_Exit(0);
}
