// Opening a wide "Small files" group as the window does: the folder is scanned, then its group is
// opened in the Tree view (expanded) and in the Map view (zoomed into), each followed by the
// frame that shows it; each phase is timed, and the listing alone for comparison.
//
//   group_open DIR [FILES] [ROUNDS]
//   -> files=N scan_s=S listing_s=S tree_open_s=S tree_frame_s=S map_open_s=S map_frame_s=S
//
// DIR is made with FILES files (default 100,000) of one to four blocks when it does not exist.
// Figures are medians of ROUNDS rounds (default 5); `*_open_s` is open_group until the group is
// in the tree (the listing waited for, the tree updated), `*_frame_s` the next frame.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app.h"
#include "frame_data.h"
#include "group_listing.h"
#include "program_args.h"
#include "sandbox.h"
#include "scanner.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool make_files(const std::string& dir, long count) {
    if (::mkdir(dir.c_str(), 0755) != 0) return false;
    std::string data(4 * 4096, 'k');
    for (long i = 0; i < count; ++i) {
        const std::string path = dir + "/file-" + std::to_string(i) + (i % 3 == 0 ? ".txt" : i % 3 == 1 ? ".log" : ".c");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const std::size_t n = 1 + static_cast<std::size_t>(i * 7919 % (4 * 4096 - 1));
        const bool ok = ::write(fd, data.data(), n) == static_cast<ssize_t>(n);
        ::close(fd);
        if (!ok) return false;
    }
    return true;
}

FileNodePtr closed_group(const FileNodePtr& root) {
    for (const FileNodePtr& c : root->children)
        if (c->is_aggregate && c->children.empty()) return c;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: group_open DIR [FILES] [ROUNDS]\n"
                                            "Opening a wide \"Small files\" group as the window does; DIR is made with FILES\n"
                                            "files (default 100,000) when it does not exist. Medians of ROUNDS (default 5).\n");
        rc >= 0)
        return rc;
    if (argc < 2 || argc > 4) return program_args::refuse(argv[0], "expected DIR [FILES] [ROUNDS]");
    const std::string dir = argv[1];
    const long files = argc > 2 ? std::atol(argv[2]) : 100000;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    if (files <= 0) return program_args::refuse(argv[0], "FILES must be a positive number");
    if (!std::filesystem::exists(dir) && !make_files(dir, files)) {
        std::perror(dir.c_str());
        return 1;
    }
    const std::string home = bench_sandbox::enter();
    if (home.empty()) return 1;

    std::vector<double> scan_s, listing_s, open_s[2], frame_s[2];
    long listed = 0;
    for (int r = 0; r < rounds; ++r) {
        ScanProgress progress;
        auto t0 = std::chrono::steady_clock::now();
        const FileNodePtr root = scanner::scan(dir, progress, scanner::Options{});
        scan_s.push_back(seconds_since(t0));
        const FileNodePtr group = closed_group(root);
        if (!group) {
            std::fprintf(stderr, "%s: no closed \"Small files\" group\n", dir.c_str());
            return 1;
        }
        t0 = std::chrono::steady_clock::now();
        group_listing::Listing alone = group_listing::open(*root, *group, true, true);
        listing_s.push_back(seconds_since(t0));
        listed = alone.group ? static_cast<long>(alone.group->children.size()) : 0;

        for (int view = 0; view < 2; ++view) {
            frame_bench::Frame frame;
            auto app = frame_bench::make_app(root, view == 0 ? ViewMode::Tree : ViewMode::Map);
            app->m_group_wait = std::chrono::milliseconds(60000);   // the listing is waited for
            app->draw_all(frame.cr);
            t0 = std::chrono::steady_clock::now();
            app->open_group(closed_group(app->m_root), view == 0 ? App::GroupThen::Expand : App::GroupThen::Zoom);
            open_s[view].push_back(seconds_since(t0));
            t0 = std::chrono::steady_clock::now();
            app->draw_all(frame.cr);
            frame_s[view].push_back(seconds_since(t0));
            if (app->m_group_reading) {
                std::fprintf(stderr, "the listing did not end\n");
                return 1;
            }
        }
    }
    std::printf("files=%ld scan_s=%.3f listing_s=%.3f tree_open_s=%.3f tree_frame_s=%.3f map_open_s=%.3f map_frame_s=%.3f\n",
                listed, median(scan_s), median(listing_s), median(open_s[0]), median(frame_s[0]), median(open_s[1]),
                median(frame_s[1]));
    std::filesystem::remove_all(home);
    return 0;
}
