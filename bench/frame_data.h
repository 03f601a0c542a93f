/*
 * Builds file trees in memory, without reading a disk, and the App and canvas to paint them on. A
 * tree grows from the bottom up: leaves are filled in and sealed, then make_folder sorts them,
 * sums them and seals the folder above. Sizes, ages and names come from index arithmetic or from a
 * generator with a fixed seed, and ages count back from MTIME instead of the clock.
 */
#pragma once
// The folders and the canvas the frame benchmarks and the frame dump paint: a Map folder of
// heavy-tailed sizes, a nested tree of 10,100 rows and a flat folder of 10,000 files, all
// deterministic.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app.h"

namespace frame_bench {

constexpr int WIDTH = 1100;
constexpr int HEIGHT = 720;
constexpr std::int64_t MTIME = 1'700'000'000;

// The surface must stay declared before cr, whose initializer uses it. Copying is deleted because
// two copies would destroy the same handles twice.
struct Frame {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    Frame() = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

inline FileNodePtr make_folder(const std::string& path, std::vector<FileNodePtr> children) {
    // Largest first, so callers pick children by size rank: children[0] is the biggest entry,
    // whatever order the list came in.
    std::sort(children.begin(), children.end(),
              [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
    auto n = std::make_shared<FileNode>();
    n->place = make_place(nullptr, path);
    // "/data/project-7" gives "project-7". A path without a slash is kept whole, since npos + 1
    // wraps to 0.
    n->name = path.substr(path.find_last_of('/') + 1);
    n->is_directory = true;
    n->category = FileCategory::Folder;
    for (const FileNodePtr& c : children) {
        n->size += c->size;
        n->file_count += c->file_count;
        n->modified = std::max(n->modified, c->modified);
    }
    n->children = std::move(children);
    n->seal();
    return n;
}

// A folder of `count` files with heavy-tailed sizes (log-normal bulk, Pareto tail), mixed kinds
// and ages: the Map benchmarks' folder (about 70 tiles at 1100 x 720 for 5,000 entries).
inline FileNodePtr map_folder(std::size_t count) {
    std::mt19937_64 gen(7);
    // The median is 65536 bytes, because the first parameter is the logarithm of the median.
    std::lognormal_distribution<double> bulk(std::log(65536.0), 2.2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<FileNodePtr> children;
    for (std::size_t i = 0; i < count; ++i) {
        auto n = std::make_shared<FileNode>();
        double v = bulk(gen);
        // About 3 in 100 entries take a Pareto size of at least 4e6 bytes instead; a draw of 0.9
        // gives about 32.4e6. 1 - unit stays above zero, so the division is defined.
        if (unit(gen) < 0.03) v = 4e6 / std::pow(1.0 - unit(gen), 1.0 / 1.1);
        n->name = "entry-" + std::to_string(i) + (i % 3 == 0 ? ".jpg" : i % 3 == 1 ? ".log" : ".dat");
        n->place = make_place(nullptr, "/data/" + n->name);
        // Rounds down to whole 512-byte blocks, with one block as the least: 1300 becomes 1024 and
        // 300 becomes 512.
        n->size = std::max<std::int64_t>(512, (std::int64_t)v / 512 * 512);
        n->file_count = 1;
        n->modified = MTIME - (std::int64_t)(unit(gen) * 900) * 86400;
        n->category = (FileCategory)(i % 9);
        n->is_junk = i % 97 == 0;
        n->seal();
        children.push_back(n);
    }
    return make_folder("/data", std::move(children));
}

// 100 folders of 100 files each: 10,100 rows when every folder is expanded.
constexpr int TREE_FOLDERS = 100;
constexpr int TREE_FILES_PER_FOLDER = 100;

inline FileNodePtr nested_tree() {
    std::vector<FileNodePtr> folders;
    for (int f = 0; f < TREE_FOLDERS; ++f) {
        const std::string dir = "/data/project-" + std::to_string(f);
        std::vector<FileNodePtr> files;
        for (int i = 0; i < TREE_FILES_PER_FOLDER; ++i) {
            auto n = std::make_shared<FileNode>();
            n->name = "asset_" + std::to_string((i * 37 + f * 11) % 1000) + (i % 2 ? ".png" : ".json");
            n->place = make_place(nullptr, dir + "/" + n->name);
            // 7919 shares no factor with 5000, so the 100 sizes in a folder all differ and the
            // sort has no ties. File 1 of folder 0 gets 2920 * 4096 bytes.
            n->size = 4096 + (std::int64_t)((i * 7919 + f * 104729) % 5000) * 4096;
            n->file_count = 1;
            n->modified = MTIME - (std::int64_t)((i * 13 + f) % 700) * 86400;
            n->category = i % 2 ? FileCategory::Image : FileCategory::Code;
            n->is_junk = i % 53 == 0;
            n->seal();
            files.push_back(n);
        }
        folders.push_back(make_folder(dir, std::move(files)));
    }
    return make_folder("/data", std::move(folders));
}

// One folder of 10,000 photos.
inline FileNodePtr flat_photos() {
    std::vector<FileNodePtr> files;
    for (int i = 0; i < TREE_FOLDERS * TREE_FILES_PER_FOLDER; ++i) {
        auto n = std::make_shared<FileNode>();
        n->name = "IMG_" + std::to_string(100000 + (i * 7919) % 100000) + ".jpg";
        n->place = make_place(nullptr, "/photos/" + n->name);
        // The largest product, 9999 * 104729, still fits a 32-bit int; past about 20,500 files it
        // would not.
        n->size = 65536 + (std::int64_t)((i * 104729) % 100000) * 64;
        n->file_count = 1;
        n->modified = MTIME - (std::int64_t)(i % 700) * 86400;
        n->category = FileCategory::Image;
        n->seal();
        files.push_back(n);
    }
    return make_folder("/photos", std::move(files));
}

// An application showing `root` at the benchmark size, ready for its first frame.
inline std::unique_ptr<App> make_app(const FileNodePtr& root, ViewMode view) {
    auto app = std::make_unique<App>();
    app->m_root = root;
    app->m_scan_root = root->path();
    app->m_scan_start_time = MTIME + 86400;
    app->m_view_mode = view;
    app->m_width = WIDTH;
    app->m_height = HEIGHT;
    return app;
}

}  // namespace frame_bench
