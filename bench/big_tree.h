#pragma once
// The benchmarks' in-memory tree in the shape of `gen_tree --preset big`: about 1,000,000 entries
// in 50,000 folders, names of the same lengths, mostly one- and two-block files, so that figures
// on "the 1 M tree" need no 6 GiB on disk. Deterministic (fixed seed).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "file_node.h"

namespace big_tree {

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

inline std::string word(Rng& r, int min_len, int max_len) {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789_-";
    const int len = min_len + static_cast<int>(r.below(static_cast<std::uint64_t>(max_len - min_len + 1)));
    std::string s;
    for (int i = 0; i < len; ++i) s.push_back(kChars[r.below(sizeof kChars - 1)]);
    return s;
}

// 50,000 folders hanging below random earlier ones and 950,000 files spread over them, with
// gen_tree's name lengths and mostly one- and two-block sizes.
inline FileNodePtr synthetic_tree() {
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

}  // namespace big_tree
