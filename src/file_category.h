#pragma once
// File kinds, classified once per scanned file by extension, then by name and mode bits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class FileCategory : std::int32_t {
    Folder = 0,
    Image = 1,
    Video = 2,
    Audio = 3,
    Document = 4,
    Archive = 5,
    Code = 6,
    App = 7,
    System = 8,
    Other = 9,
    COUNT = 10,   // number of categories, not a category
};

constexpr std::size_t CATEGORY_COUNT = static_cast<std::size_t>(FileCategory::COUNT);
using CategorySums = std::array<std::int64_t, CATEGORY_COUNT>;   // bytes, indexed by FileCategory

// Bytes per category of files a node stands for without holding them as children (a "Small files"
// group: the scan keeps no node for its files), on disk and, where known, apparent. One pointer
// wide and null when empty, so a node without any pays no more than the pointer; otherwise one
// block of the categories present, each as one word (category in the top 8 bits, its high bit set
// for an apparent figure, bytes below). Immutable once made; copies are deep.
class CategoryBytes {
public:
    CategoryBytes() = default;
    // The categories of `sums` with a positive total (negative totals count as none), and of
    // `apparent` the same way.
    explicit CategoryBytes(const CategorySums& sums, const CategorySums& apparent = CategorySums{});
    CategoryBytes(const CategoryBytes& other);
    CategoryBytes& operator=(const CategoryBytes& other);
    CategoryBytes(CategoryBytes&& other) noexcept : m_words(other.m_words) { other.m_words = nullptr; }
    CategoryBytes& operator=(CategoryBytes&& other) noexcept;
    ~CategoryBytes() { delete[] m_words; }

    bool empty() const { return m_words == nullptr; }
    std::int64_t get(FileCategory c) const;
    std::int64_t total() const;
    // Adds every category's bytes into `sums`; returns their total.
    std::int64_t add_to(CategorySums& sums) const;
    // The same for the apparent figures (none: 0).
    std::int64_t add_apparent_to(CategorySums& sums) const;

    // Largest total one category can hold: 2^56 - 1 bytes (64 PiB); more is kept as that.
    static constexpr std::int64_t MAX_BYTES = (std::int64_t{1} << 56) - 1;

private:
    std::uint64_t* m_words = nullptr;   // [0]: number of words after it; then one per category
};

namespace category {

// `ext` is lower-case without the dot (as su::extension_of returns it); unknown or "" -> Other.
FileCategory from_extension(const std::string& ext);
// App for shared libraries (".so", ".so.") and executables (any execute bit); else Other.
FileCategory from_name_and_mode(std::string_view name, std::uint32_t mode);
// English legend label (a key for tr); "Other" for COUNT and beyond.
const char* label_key(FileCategory c);
double base_hue(FileCategory c);
double base_saturation(FileCategory c);
// Image, Video, Audio, Document, Archive, Code, App, System, Folder, Other.
const std::vector<FileCategory>& legend_order();

}  // namespace category
