/*
 * Packs byte totals per category into one small heap block, and sorts files into categories that
 * carry a legend label and colour. CategoryBytes takes arrays indexed by category, keeps one
 * tagged word per positive figure, and answers by scanning those words, with a tag bit separating
 * apparent figures from on-disk ones. Extensions are looked up in a table built on first use; name
 * and mode bits form a separate test. Labels and colours sit in an array indexed by the category's
 * number, so its order must follow the enum.
 */
#include "file_category.h"

#include <cstring>
#include <utility>
#include <unordered_map>

namespace {

// Category numbers must stay below 0x80, or they would run into this bit. A Video word (2) has
// 0x02 on top for disk bytes and 0x82 for apparent ones.
constexpr std::uint64_t APPARENT_WORD = 0x80;   // in a word's top 8 bits, beside the category

}  // namespace

CategoryBytes::CategoryBytes(const CategorySums& sums, const CategorySums& apparent) {
    // Counting first gives the block its exact size. The test must pick the same entries as the
    // one in `put`, or the writes would run past the end.
    std::uint64_t n = 0;
    for (std::int64_t b : sums) n += b > 0 ? 1 : 0;
    for (std::int64_t b : apparent) n += b > 0 ? 1 : 0;
    // With nothing positive the pointer stays null, which is what empty() tests.
    if (n == 0) return;
    m_words = new std::uint64_t[n + 1];
    m_words[0] = n;
    std::size_t at = 1;
    auto put = [&](const CategorySums& from, std::uint64_t tag) {
        for (std::size_t c = 0; c < from.size(); ++c) {
            if (from[c] <= 0) continue;
            // Without the cap, a larger figure would spill into the top 8 bits and change the
            // category.
            const std::int64_t bytes = from[c] > MAX_BYTES ? MAX_BYTES : from[c];
            // 4096 bytes of Image (1) become 0x0100000000001000 on disk, and 0x8100000000001000 as
            // an apparent figure.
            m_words[at++] = ((static_cast<std::uint64_t>(c) | tag) << 56) | static_cast<std::uint64_t>(bytes);
        }
    };
    put(sums, 0);
    put(apparent, APPARENT_WORD);
}

CategoryBytes::CategoryBytes(const CategoryBytes& other) {
    if (!other.m_words) return;
    // Word 0 counts only the entries after it, so the block is one word longer.
    const std::uint64_t n = other.m_words[0] + 1;
    m_words = new std::uint64_t[n];
    std::memcpy(m_words, other.m_words, n * sizeof(std::uint64_t));
}

CategoryBytes& CategoryBytes::operator=(const CategoryBytes& other) {
    if (this != &other) {
        // The copy is made before the old block is released, so a failed allocation leaves this
        // object unchanged.
        CategoryBytes copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CategoryBytes& CategoryBytes::operator=(CategoryBytes&& other) noexcept {
    // Moving an object onto itself would otherwise free its block and then lose it.
    if (this != &other) {
        delete[] m_words;
        m_words = other.m_words;
        other.m_words = nullptr;
    }
    return *this;
}

// Compares the whole top byte, tag included, so an apparent word never answers for the on-disk
// figure. An absent category gives 0.
std::int64_t CategoryBytes::get(FileCategory c) const {
    if (!m_words) return 0;
    for (std::uint64_t i = 1; i <= m_words[0]; ++i)
        if ((m_words[i] >> 56) == static_cast<std::uint64_t>(c)) return static_cast<std::int64_t>(m_words[i] & MAX_BYTES);
    return 0;
}

std::int64_t CategoryBytes::total() const {
    std::int64_t sum = 0;
    if (m_words)
        for (std::uint64_t i = 1; i <= m_words[0]; ++i)
            if (!((m_words[i] >> 56) & APPARENT_WORD)) sum += static_cast<std::int64_t>(m_words[i] & MAX_BYTES);
    return sum;
}

std::int64_t CategoryBytes::add_apparent_to(CategorySums& sums) const {
    std::int64_t total = 0;
    if (!m_words) return total;
    for (std::uint64_t i = 1; i <= m_words[0]; ++i) {
        const std::uint64_t top = m_words[i] >> 56;
        if (!(top & APPARENT_WORD)) continue;
        const auto c = static_cast<std::size_t>(top & ~APPARENT_WORD);
        const auto bytes = static_cast<std::int64_t>(m_words[i] & MAX_BYTES);
        // A category outside the array is not stored, yet its bytes still count in the returned
        // total.
        if (c < sums.size()) sums[c] += bytes;
        total += bytes;
    }
    return total;
}

std::int64_t CategoryBytes::add_to(CategorySums& sums) const {
    std::int64_t total = 0;
    if (!m_words) return total;
    for (std::uint64_t i = 1; i <= m_words[0]; ++i) {
        const std::size_t c = static_cast<std::size_t>(m_words[i] >> 56);
        if (c & APPARENT_WORD) continue;
        const auto bytes = static_cast<std::int64_t>(m_words[i] & MAX_BYTES);
        if (c < sums.size()) sums[c] += bytes;
        total += bytes;
    }
    return total;
}

namespace category {
namespace {

struct Row {
    FileCategory category;
    const char* extensions;   // separated by single spaces
};

// Filled row by row; an extension already present keeps its first category, which settles the
// three names that could belong to two rows ("ts" Video, "csv" Document, "appimage" Archive).
constexpr Row kRows[] = {
    {FileCategory::Image,
     "jpg jpeg png gif heic heif tiff tif bmp webp raw cr2 nef arw dng psd svg ico xcf ppm pgm xpm"},
    {FileCategory::Video, "mov mp4 m4v avi mkv wmv flv webm mpg mpeg hevc prores ts m2ts ogv"},
    {FileCategory::Audio, "mp3 aac wav flac aiff aif m4a ogg wma alac caf opus mid"},
    {FileCategory::Document,
     "pdf doc docx pages txt rtf md xls xlsx numbers ppt pptx key epub csv odt ods odp djvu ps tex"},
    {FileCategory::Archive,
     "zip rar 7z tar gz bz2 xz dmg pkg iso tgz zst lz4 cab wim vhd vhdx deb rpm appimage flatpak snap "
     "squashfs img tbz txz lz lzma ar cpio"},
    {FileCategory::Code,
     "swift c cpp cc cxx h hpp m mm java kt js tsx jsx py rb go rs json xml yml yaml sql db sqlite "
     "sqlite3 html css scss sh bash zsh fish pl php lua cs vb toml ini cfg conf patch diff cmake gradle "
     "makefile mk po pot"},
    {FileCategory::App, "so a o elf bin run exe dll jar war pyc pyo class wasm ko"},
    {FileCategory::System,
     "sys drv cat inf mui winmd etl evtx dmp swp core log journal pid lock cache index tmp"},
};

using Table = std::unordered_map<std::string, FileCategory>;

// The local static is filled once, on the first call, and C++ makes that initialisation safe
// between threads. Afterwards the table is only read.
const Table& table() {
    static const Table t = [] {
        Table m;
        m.reserve(256);
        for (const Row& row : kRows) {
            const char* p = row.extensions;
            while (*p) {
                const char* end = std::strchr(p, ' ');
                // The last extension of a row has no space after it and ends at the terminator.
                if (!end) end = p + std::strlen(p);
                m.emplace(std::string(p, end), row.category);   // keeps an earlier entry
                // Steps over the space, or stays on the terminator so that the loop ends.
                p = *end ? end + 1 : end;
            }
        }
        return m;
    }();
    return t;
}

struct Info {
    const char* label;
    double hue;
    double saturation;
};

// Indexed by the enum's value: a new category needs its row at the same position.
constexpr Info kInfo[] = {
    {"Folders", 0.58, 0.62},   {"Images", 0.83, 0.62},       {"Video", 0.02, 0.62},
    {"Audio", 0.11, 0.62},     {"Documents", 0.33, 0.62},    {"Archives", 0.13, 0.62},
    {"Code/Data", 0.5, 0.62},  {"Applications", 0.72, 0.62}, {"System", 0.0, 0.05},
    {"Other", 0.6, 0.18},
};
constexpr Info kBeyond = {"Other", 0.6, 0.62};

const Info& info(FileCategory c) {
    // The signed value lets a negative category be caught as well; COUNT (10) and above also get
    // kBeyond instead of reading past the array.
    auto i = static_cast<std::int32_t>(c);
    if (i < 0 || i >= static_cast<std::int32_t>(FileCategory::COUNT)) return kBeyond;
    return kInfo[i];
}

}  // namespace

// The match is exact, so "JPG" gives Other where "jpg" gives Image.
FileCategory from_extension(const std::string& ext) {
    if (ext.empty()) return FileCategory::Other;
    const Table& t = table();
    auto it = t.find(ext);
    return it == t.end() ? FileCategory::Other : it->second;
}

FileCategory from_name_and_mode(std::string_view name, std::uint32_t mode) {
    if (name.find(".so.") != std::string_view::npos) return FileCategory::App;   // libz.so.1.2.13
    // The size check comes first because size() - 3 would wrap around for a shorter name.
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, ".so") == 0) return FileCategory::App;
    // Directories usually have these bits set too, so a folder's mode would also give App.
    if (mode & 0111) return FileCategory::App;   // any execute bit
    return FileCategory::Other;
}

const char* label_key(FileCategory c) { return info(c).label; }
double base_hue(FileCategory c) { return info(c).hue; }
double base_saturation(FileCategory c) { return info(c).saturation; }

const std::vector<FileCategory>& legend_order() {
    static const std::vector<FileCategory> order = {
        FileCategory::Image,   FileCategory::Video, FileCategory::Audio,  FileCategory::Document,
        FileCategory::Archive, FileCategory::Code,  FileCategory::App,    FileCategory::System,
        FileCategory::Folder,  FileCategory::Other,
    };
    return order;
}

}  // namespace category
