// Deterministic test-tree generator for the scanner benchmark.
//
//   gen_tree [--preset big|small] DEST
//   gen_tree --deep LEVELS NAME_LEN DEST   a chain of LEVELS folders, each with one small file
//   gen_tree --flat COUNT NAME_LEN DEST    COUNT folders side by side, each with one small file
//
// big:   about 1,000,000 entries in about 50,000 folders, roughly 5.5 GiB on disk;
// small: about 20,000 entries in about 1,000 folders.
// The same preset always yields the same tree: names, sizes, hard links, symlinks, empty and
// sparse files come from a fixed-seed generator. DEST must not exist yet (or be empty).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "program_args.h"

namespace {

// Builds a directory tree on disk whose shape and contents depend only on the arguments. In preset
// mode main first plans the whole tree in memory, drawing folders and then files from one seeded
// generator on a single thread, and only then touches the disk: folders in list order, file data
// from a pool of threads, links in a second pass over the same list. Files refer to folders and to
// each other by index, so both lists stay unchanged while the threads read them. The deep and flat
// modes skip the plan and walk descriptors instead.
struct Rng {
    std::uint64_t s;
    std::uint64_t next() {   // splitmix64
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Zero for n = 0, without using up a draw; otherwise 0 to n - 1.
    std::uint64_t below(std::uint64_t n) { return n ? next() % n : 0; }
    // Keeps the top 53 bits and divides by 2^53, so the result can be 0 but never reaches 1.
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
};

struct Preset {
    const char* name;
    // Counts DEST itself as one folder, so one fewer is made below it.
    int folders;
    int files;
};

// The first entry is the default when no preset is named.
constexpr Preset kPresets[] = {{"big", 50000, 1000000}, {"small", 1000, 20000}};

// The first three kinds stand on their own and are made in the first pass; the last three wait for
// the second.
enum class Kind { Regular, Empty, Sparse, HardLink, SymlinkFile, SymlinkDir };

struct Dir {
    // Index into the folder list, always lower than the folder's own; -1 for DEST.
    int parent;
    std::string path;   // relative to DEST
    double weight;      // share of the files it receives
};

struct File {
    int dir;
    std::string name;
    Kind kind;
    std::int64_t bytes;   // data written (Regular) or nominal length (Sparse)
    // Stays -1 for the kinds that point at nothing.
    int target;           // HardLink/SymlinkFile: index of a Regular file; SymlinkDir: a folder
};

const char* const kExt[] = {"txt", "jpg", "png", "c", "h", "cpp", "py", "js", "json", "log", "so",
                            "o", "pdf", "mp3", "gz", "tar", "md", "xml", "html", "css", "dat",
                            "bin", "cache", "tmp", "svg", "mp4", "csv", "rs", "go", ""};
const char* const kDirNames[] = {"src", "lib", "include", "docs", "assets", "node_modules", ".cache",
                                 "build", "test", "data", "images", "music", "photos", "tmp",
                                 "vendor", "share", "pkg", "config", "Cache", "__pycache__"};

// Both lengths are inclusive: for 4 and 20, below(17) gives 0 to 16, hence 4 to 20 characters. The
// character draw leaves out the terminating zero of the array.
std::string word(Rng& r, int min_len, int max_len) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789_-";
    int len = min_len + static_cast<int>(r.below(static_cast<std::uint64_t>(max_len - min_len + 1)));
    std::string s;
    for (int i = 0; i < len; ++i) s.push_back(kChars[r.below(sizeof kChars - 1)]);
    return s;
}

// Mostly small files: the tree must fit in a few GiB while holding a million entries.
std::int64_t file_bytes(Rng& r) {
    // One draw picks the size class and a second the size within it. The classes average out at
    // roughly 4 KB a file, although one file in 500 has 256 KiB or more.
    double u = r.unit();
    if (u < 0.72) return 1 + static_cast<std::int64_t>(r.below(2048));             // one block
    if (u < 0.978) return 4096 + static_cast<std::int64_t>(r.below(4096));          // two blocks
    if (u < 0.998) return 16384 + static_cast<std::int64_t>(r.below(49152));        // 16-64 KiB
    return 262144 + static_cast<std::int64_t>(r.below(524288));                     // shown alone
}

// Repeats the buffer until the requested size is reached. With bytes = 0 the loop is skipped,
// which leaves an empty file and counts as success.
bool write_file(const std::string& path, std::int64_t bytes, const std::vector<char>& buf) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::int64_t left = bytes;
    while (left > 0) {
        // The last piece is cut to what is left: 70000 bytes with a 65536-byte buffer go out as
        // 65536 and then 4464.
        std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(buf.size())));
        ssize_t w = ::write(fd, buf.data(), n);
        if (w <= 0) break;
        // Subtracts what was really written, so a short write is continued by the next turn.
        left -= w;
    }
    ::close(fd);
    return left == 0;
}

// A folder name of exactly `len` bytes that starts with its number.
std::string chain_name(int i, int len) {
    // Padding goes after the number, which keeps names distinct: 7 at length 5 gives 7nnnn. A
    // number longer than len is kept whole, so 12345 at length 3 stays 12345.
    std::string s = std::to_string(i);
    s.resize(static_cast<std::size_t>(std::max(len, static_cast<int>(s.size()))), 'n');
    return s;
}

bool small_file_at(int dirfd) {
    int fd = ::openat(dirfd, "f.txt", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, "kelvora\n", 8) == 8;
    ::close(fd);
    return ok;
}

// Deep (a chain, each folder inside the previous one) or flat (all folders in DEST): the same
// number of entries either way. Every step is relative to a descriptor, so the depth is not
// limited by PATH_MAX.
int make_shape(bool deep, int count, int name_len, const std::string& dest) {
    if (::mkdir(dest.c_str(), 0755) != 0) {
        std::perror(dest.c_str());
        return 1;
    }
    const int top = ::open(dest.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0) {
        std::perror(dest.c_str());
        return 1;
    }
    // The folder the next one is made in: it moves down a level each turn for a chain and stays at
    // top for the flat shape.
    int cur = top;
    for (int i = 0; i < count; ++i) {
        const std::string name = chain_name(i, name_len);
        int dir = -1;
        // The order matters: the folder must exist before it can be opened, and its descriptor is
        // what the small file is made through. The first step to fail stops the rest.
        if (::mkdirat(cur, name.c_str(), 0755) != 0 ||
            (dir = ::openat(cur, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0 ||
            !small_file_at(dir)) {
            std::perror(name.c_str());
            return 1;
        }
        if (deep) {
            // The parent is no longer needed once its child is open, so the number of open
            // descriptors does not grow with the depth. The top one is left for the end.
            if (cur != top) ::close(cur);
            cur = dir;
        } else {
            ::close(dir);
        }
    }
    // In the flat shape cur is still top, and closing it here too would close the same descriptor
    // twice.
    if (cur != top) ::close(cur);
    ::close(top);
    std::printf("%s: %d folders of %d-byte names and %d files in %s\n", deep ? "deep" : "flat", count,
                name_len, count, dest.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A result of zero or more is an exit code to return at once; a negative one means carry on.
    if (const int rc = program_args::screen(
            argc, argv,
            "usage: gen_tree [--preset big|small] DEST\n"
            "       gen_tree --deep LEVELS NAME_LEN DEST   a chain of LEVELS folders, each with one small file\n"
            "       gen_tree --flat COUNT NAME_LEN DEST    COUNT folders side by side, each with one small file\n"
            "Makes a deterministic test tree in DEST, which must not exist yet (or be empty).\n"
            "big (the default): about 1,000,000 entries in 50,000 folders, about 5.5 GiB on disk;\n"
            "small: about 20,000 entries in 1,000 folders.\n",
            {{"--preset", true}, {"--deep"}, {"--flat"}});
        rc >= 0)
        return rc;
    const Preset* preset = &kPresets[0];
    std::string dest;
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--deep" || first == "--flat") {
        if (argc != 5) return program_args::refuse(argv[0], "expected " + first + " COUNT NAME_LEN DEST");
        const int count = std::atoi(argv[2]), len = std::atoi(argv[3]);
        // atoi gives 0 for text that is not a number, so such arguments are turned away here as
        // well.
        if (count <= 0 || len <= 0 || len > 255)
            return program_args::refuse(argv[0], first + " COUNT NAME_LEN DEST: positive counts, names up to 255 bytes");
        return make_shape(first == "--deep", count, len, argv[4]);
    }
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--preset") {
            std::string p = argv[++i];
            // Cleared first, so that a name matching no entry is told apart from the default.
            preset = nullptr;
            for (const Preset& k : kPresets)
                if (p == k.name) preset = &k;
            if (!preset) return program_args::refuse(argv[0], "unknown preset '" + p + "' (big, small)");
        } else if (a == "--deep" || a == "--flat") {
            return program_args::refuse(argv[0], a + " comes first, and alone with its COUNT NAME_LEN DEST");
        } else if (dest.empty()) {
            dest = a;
        } else {
            return program_args::refuse(argv[0], "one DEST only");
        }
    }
    if (dest.empty()) return program_args::refuse(argv[0], "a DEST folder to make is needed");
    if (::mkdir(dest.c_str(), 0755) != 0 && errno != EEXIST) {
        std::perror(dest.c_str());
        return 1;
    }
    // rmdir only succeeds on an empty folder, which makes it the test for emptiness; the folder is
    // then made anew.
    if (::rmdir(dest.c_str()) != 0 || ::mkdir(dest.c_str(), 0755) != 0) {
        std::fprintf(stderr, "%s must not exist or must be empty\n", dest.c_str());
        return 1;
    }

    // Every draw is taken from this generator in a fixed order before any thread starts, so
    // scheduling cannot change the tree. Adding, removing or reordering a draw changes everything
    // planned after it.
    Rng r{0x4b656c766f7261ULL};
    // Folders: a random recursive tree (each folder hangs below a random earlier one), which gives
    // a depth of about ln(n) with some long chains; a few folders receive many files (caches).
    std::vector<Dir> dirs;
    // DEST is entry 0 with an empty path; its non-zero weight also keeps the weight total above
    // zero.
    dirs.push_back({-1, "", 1.0});
    for (int i = 1; i < preset->folders; ++i) {
        int parent = static_cast<int>(r.below(static_cast<std::uint64_t>(dirs.size())));
        std::string name = r.unit() < 0.25 ? std::string(kDirNames[r.below(std::size(kDirNames))]) + "_" +
                                                 std::to_string(i)
                                           : word(r, 3, 14) + std::to_string(i);
        std::string path = dirs[static_cast<std::size_t>(parent)].path.empty()
                               ? name
                               : dirs[static_cast<std::size_t>(parent)].path + "/" + name;
        // About 3% of folders get weight 25, 19.4% get none and the rest 1. In either preset that
        // is about 13 files for an ordinary folder and about 330 for a heavy one.
        double weight = r.unit() < 0.03 ? 25.0 : (r.unit() < 0.2 ? 0.0 : 1.0);
        dirs.push_back({parent, path, weight});
    }
    std::vector<double> cumulative;
    double sum = 0;
    // Running totals turn the weights into adjoining ranges: weights 1, 25, 0, 1 become 1, 26, 26,
    // 27.
    for (const Dir& d : dirs) cumulative.push_back(sum += d.weight);

    std::vector<File> files;
    files.reserve(static_cast<std::size_t>(preset->files));
    std::vector<int> regular;
    std::int64_t data_bytes = 0;
    for (int i = 0; i < preset->files; ++i) {
        double pick = r.unit() * sum;
        // Finds the first total not below pick. With totals 1, 26, 26, 27, a pick of 26 gives
        // folder 1 and 26.5 gives folder 3; folder 2, of weight 0, is never chosen.
        int dir = static_cast<int>(std::lower_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin());
        if (dir >= static_cast<int>(dirs.size())) dir = static_cast<int>(dirs.size()) - 1;
        const char* ext = kExt[r.below(std::size(kExt))];
        // The file's index after the last underscore keeps file names distinct even when two
        // random words are equal.
        std::string name = word(r, 4, 20) + "_" + std::to_string(i) + (*ext ? "." : "") + ext;
        File f{dir, name, Kind::Regular, 0, -1};
        double u = r.unit();
        // The thresholds are cumulative: 12% empty, 0.05% sparse, 0.95% hard links, 0.8% file
        // symlinks, 0.2% folder symlinks and 86% regular. Until the first regular file exists,
        // draws for the two file links fall through to folder symlinks.
        if (u < 0.12) {
            f.kind = Kind::Empty;
        } else if (u < 0.1205) {
            f.kind = Kind::Sparse;
            f.bytes = std::int64_t(1) << 30;
        } else if (u < 0.13 && !regular.empty()) {
            f.kind = Kind::HardLink;
            f.target = regular[r.below(regular.size())];
        } else if (u < 0.138 && !regular.empty()) {
            f.kind = Kind::SymlinkFile;
            f.target = regular[r.below(regular.size())];
        } else if (u < 0.14) {
            f.kind = Kind::SymlinkDir;
            // Any folder may be drawn, including the one holding the link or one above it, so
            // following these links can lead in circles.
            f.target = static_cast<int>(r.below(dirs.size()));
        } else {
            f.bytes = file_bytes(r);
            // Only regular files add to the total; the nominal length of sparse files is left out.
            data_bytes += f.bytes;
            // i is also the position this file takes in the list, so links can use it as an index.
            regular.push_back(i);
        }
        files.push_back(std::move(f));
    }

    // Parents come before their children in the list, so list order is enough for mkdir. A failure
    // ends the run here, whereas failed files are only counted.
    for (std::size_t i = 1; i < dirs.size(); ++i) {
        std::string p = dest + "/" + dirs[i].path;
        if (::mkdir(p.c_str(), 0755) != 0) {
            std::perror(p.c_str());
            return 1;
        }
    }

    auto full = [&](const File& f) {
        const std::string& d = dirs[static_cast<std::size_t>(f.dir)].path;
        return d.empty() ? dest + "/" + f.name : dest + "/" + d + "/" + f.name;
    };
    // Regular, empty and sparse files in parallel; links afterwards, once their targets exist.
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives two
    // threads.
    unsigned nthreads = std::max(2u, std::min(16u, std::thread::hardware_concurrency()));
    auto make_files = [&](bool links) {
        std::vector<char> buf(1 << 16, 'k');
        for (;;) {
            // Each thread claims a block of 256 indexes in one atomic step, so no file is handled
            // twice. For 20,000 files the last block starts at 19968 and holds 32.
            std::size_t i = next.fetch_add(256);
            if (i >= files.size()) return;
            for (std::size_t j = i; j < std::min(files.size(), i + 256); ++j) {
                const File& f = files[j];
                std::string p = full(f);
                bool ok = true;
                bool is_link = f.kind == Kind::HardLink || f.kind == Kind::SymlinkFile || f.kind == Kind::SymlinkDir;
                // Both passes walk the full list and skip what belongs to the other.
                if (is_link != links) continue;
                switch (f.kind) {
                case Kind::Regular: ok = write_file(p, f.bytes, buf); break;
                case Kind::Empty: ok = write_file(p, 0, buf); break;
                case Kind::Sparse: {
                    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                    // Sets the length without writing data, so the file has its nominal size while
                    // taking up next to no disk space.
                    ok = fd >= 0 && ::ftruncate(fd, f.bytes) == 0;
                    if (fd >= 0) ::close(fd);
                    break;
                }
                // The target is always a regular file from the first pass. If that file could not
                // be made, link fails too and is counted as another failure.
                case Kind::HardLink: ok = ::link(full(files[static_cast<std::size_t>(f.target)]).c_str(), p.c_str()) == 0; break;
                case Kind::SymlinkFile: ok = ::symlink(full(files[static_cast<std::size_t>(f.target)]).c_str(), p.c_str()) == 0; break;
                case Kind::SymlinkDir: ok = ::symlink((dest + "/" + dirs[static_cast<std::size_t>(f.target)].path).c_str(), p.c_str()) == 0; break;
                }
                if (!ok) failures.fetch_add(1);
            }
        }
    };
    for (bool links : {false, true}) {
        // The previous pass left the counter past the end of the list; without the reset the link
        // pass would find nothing to do.
        next = 0;
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < nthreads; ++t) pool.emplace_back(make_files, links);
        // Joining before the next pass is what guarantees that hard link targets exist.
        for (auto& t : pool) t.join();
    }

    std::printf("preset %s: %zu folders, %zu entries (%d failed), %.2f GiB of data in %s\n", preset->name,
                dirs.size(), files.size(), failures.load(), static_cast<double>(data_bytes) / (1 << 30),
                dest.c_str());
    return failures.load() ? 1 : 0;
}
