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

#include "file_node.h"
#include "history.h"
#include "scanner.h"

namespace {

struct Rng {
    std::uint64_t s;
    std::uint64_t next() {   // splitmix64, as gen_tree
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t below(std::uint64_t n) { return n ? next() % n : 0; }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
};

std::string word(Rng& r, int min_len, int max_len) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789_-";
    const int len = min_len + static_cast<int>(r.below(static_cast<std::uint64_t>(max_len - min_len + 1)));
    std::string s;
    for (int i = 0; i < len; ++i) s.push_back(kChars[r.below(sizeof kChars - 1)]);
    return s;
}

// 50,000 folders hanging below random earlier ones and 950,000 files spread over them, with
// gen_tree's name lengths and mostly one- and two-block sizes.
FileNodePtr synthetic_tree() {
    constexpr int FOLDERS = 50000, FILES = 950000;
    Rng r{0x4b656c766f7261ULL};
    struct Dir {
        int parent;
        std::string name;
        std::vector<int> subdirs;
        std::vector<std::int64_t> files;
    };
    std::vector<Dir> dirs(1);
    dirs[0].parent = -1;
    for (int i = 1; i < FOLDERS; ++i) {
        const int parent = static_cast<int>(r.below(dirs.size()));
        dirs.push_back({parent, word(r, 3, 14) + std::to_string(i), {}, {}});
        dirs[static_cast<std::size_t>(parent)].subdirs.push_back(i);
    }
    for (int i = 0; i < FILES; ++i) {
        const double u = r.unit();
        const std::int64_t size = u < 0.75 ? 4096 : u < 0.98 ? 8192 : 65536;
        dirs[r.below(dirs.size())].files.push_back(size);
    }
    // Built children first (reverse order: every folder's parent has a smaller index).
    std::vector<NodePlacePtr> places(dirs.size());
    places[0] = make_place(nullptr, "/bench/big");
    for (std::size_t i = 1; i < dirs.size(); ++i) places[i] = make_place(places[(std::size_t)dirs[i].parent], dirs[i].name);
    std::vector<std::shared_ptr<FileNode>> built(dirs.size());
    for (std::size_t i = dirs.size(); i-- > 0;) {
        auto n = std::make_shared<FileNode>();
        n->name = i == 0 ? "big" : dirs[i].name;
        n->place = places[i];
        n->is_directory = true;
        n->size = 4096;
        for (std::int64_t f : dirs[i].files) {
            auto file = std::make_shared<FileNode>();
            file->name = "f";
            file->place = n->place;
            file->size = f;
            file->file_count = 1;
            file->seal();
            n->size += f;
            n->file_count += 1;
            n->children.push_back(std::move(file));
        }
        for (int c : dirs[i].subdirs) {
            n->size += built[(std::size_t)c]->size;
            n->file_count += built[(std::size_t)c]->file_count;
            n->children.push_back(std::move(built[(std::size_t)c]));
        }
        std::sort(n->children.begin(), n->children.end(),
                  [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
        n->seal();
        built[i] = std::move(n);
    }
    return built[0];
}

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
    int rounds = 7;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else path = a;
    }

    FileNodePtr tree;
    double scan_s = 0;
    std::string root;
    if (path.empty()) {
        tree = synthetic_tree();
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
