// Opens a saved scan once with the settings' default options and reports what it read:
//
//   open_bench FILE
//   -> entries=N files=N bytes=N nodes=N seconds=S peak_rss_kib=K
//
// peak_rss_kib is the process's high-water mark of resident memory (VmHWM), as scan_bench reports
// it for a scan, so the two compare directly.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "program_args.h"
#include "scan_file.h"
#include "settings.h"

namespace {

long peak_rss_kib() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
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
                                            "usage: open_bench FILE\n"
                                            "Opens the saved scan FILE once with the settings' default options and reports\n"
                                            "entries, files, bytes, nodes, seconds and peak resident memory.\n");
        rc >= 0)
        return rc;
    if (argc != 2) return program_args::refuse(argv[0], "one FILE to open is needed");
    const Settings defaults;
    scanner::Options options;
    options.dedupe_hard_links = defaults.dedupe_hard_links;
    ScanProgress progress;
    const auto t0 = std::chrono::steady_clock::now();
    const scan_file::Opened opened = scan_file::read_file(argv[1], progress, options);
    const auto t1 = std::chrono::steady_clock::now();
    if (!opened.root) {
        std::fprintf(stderr, "open_bench: %s\n", scan_file::problem_text(opened).c_str());
        return 1;
    }
    std::printf("entries=%lld files=%lld bytes=%lld nodes=%ld seconds=%.3f peak_rss_kib=%ld\n",
                static_cast<long long>(opened.entries), static_cast<long long>(opened.root->file_count),
                static_cast<long long>(opened.root->size), count_nodes(opened.root),
                std::chrono::duration<double>(t1 - t0).count(), peak_rss_kib());
    return 0;
}
