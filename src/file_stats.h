// Statistics of the files below a folder, from the tree alone: bytes and counts by extension
// within the categories (Tools › File types), and how many files of which sizes and ages there
// are (Tools › Size distribution). Pure functions of immutable nodes; safe on any thread, so the
// App runs them off the main thread for large trees.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "file_category.h"
#include "file_node.h"

namespace file_stats {

// One extension of one category below the folder; `extension` is lower-case without the dot, ""
// for names without one. A row with `unopened` stands for the bytes of that category in "Small
// files" groups that were not opened: their files are not known one by one, so neither their
// extensions, their count nor the largest of them.
struct TypeRow {
    FileCategory category = FileCategory::Other;
    std::string extension;
    bool unopened = false;
    std::int64_t files = 0;
    std::int64_t bytes = 0;
    FileNodePtr largest;   // null for an unopened row
};

struct Types {
    std::vector<TypeRow> rows;   // each category's rows together, categories by bytes, rows by bytes
    std::int64_t total = 0;      // the folder's size (shares are of it)
};

// Every file below `top` (files of opened groups included), by category and extension, in
// `kind`'s sizes.
Types by_extension(const FileNodePtr& top, SizeKind kind = SizeKind::Disk);

// Files by size on disk in powers of two: bucket 0 holds empty files (0 B), bucket k (k >= 1)
// those of [2^(k-1), 2^k) bytes.
constexpr int SIZE_BUCKETS = 64;
int size_bucket(std::int64_t bytes);
std::int64_t bucket_low(int bucket);   // the smallest size in the bucket

// Files by the age of their modification against `now`: within the last 7 days, 30 days, 365
// days, and older (a date in the future counts as within the last week).
constexpr int AGE_BUCKETS = 4;
int age_bucket(std::int64_t modified, std::int64_t now);

struct Counts {
    std::int64_t files = 0;
    std::int64_t bytes = 0;
};

struct Distribution {
    std::array<Counts, SIZE_BUCKETS> sizes{};
    std::array<Counts, AGE_BUCKETS> ages{};
    Counts unopened;   // in "Small files" groups not opened: in no bucket
};

// In `kind`'s sizes: a file's bucket and the bytes counted.
Distribution distribution(const FileNode& top, std::int64_t now, SizeKind kind = SizeKind::Disk);

}  // namespace file_stats
