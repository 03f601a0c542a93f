/*
 * Checks how a file is given a category, first by its extension and then by its name and mode, and
 * how each category is labelled, coloured and ordered in the legend. The tests mostly walk tables
 * of inputs and expected results and print the input when a row fails. The local classify() chains
 * the two lookups, so it shows which one wins when both could answer. The last test covers
 * CategoryBytes, a compact store filled from a CategorySums array that is indexed by the
 * category's number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "file_category.h"
#include "strutil.h"

namespace {

struct ExtCase {
    const char* ext;
    FileCategory expected;
};

TEST(FileCategory, FromExtension) {
    // The lookup wants a bare, lower-case extension and matches it whole: "JPG", ".jpg" and the
    // prefix "jp" all end as Other. Folding the case and dropping the dot are the caller's work.
    const ExtCase cases[] = {
        {"jpg", FileCategory::Image},     {"xpm", FileCategory::Image},     {"svg", FileCategory::Image},
        {"ts", FileCategory::Video},      {"mkv", FileCategory::Video},     {"ogv", FileCategory::Video},
        {"mp3", FileCategory::Audio},     {"mid", FileCategory::Audio},     {"csv", FileCategory::Document},
        {"pdf", FileCategory::Document},  {"tex", FileCategory::Document},  {"appimage", FileCategory::Archive},
        {"cpio", FileCategory::Archive},  {"squashfs", FileCategory::Archive}, {"makefile", FileCategory::Code},
        {"pot", FileCategory::Code},      {"sqlite3", FileCategory::Code},  {"ko", FileCategory::App},
        {"so", FileCategory::App},        {"class", FileCategory::App},     {"tmp", FileCategory::System},
        {"log", FileCategory::System},    {"cache", FileCategory::System},  {"", FileCategory::Other},
        {"JPG", FileCategory::Other},     {"unknownext", FileCategory::Other}, {"jp", FileCategory::Other},
        {".jpg", FileCategory::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(category::from_extension(c.ext), c.expected) << c.ext;
}

struct NameCase {
    const char* name;
    // Laid out like st_mode, in octal: 0100000 marks a regular file and the last three digits are
    // the permissions. 0100644 therefore has no execute bit.
    std::uint32_t mode;
    FileCategory expected;   // full classification as the scanner does it
};

FileCategory classify(const std::string& name, std::uint32_t mode) {
    FileCategory c = category::from_extension(su::extension_of(name));
    return c == FileCategory::Other ? category::from_name_and_mode(name, mode) : c;
}

TEST(FileCategory, ClassifyByNameAndMode) {
    // A name without a dot has no extension, so Makefile is Other although the extension
    // "makefile" is Code. In libz.so.1.2.13 the last part is just a number, which leaves the ".so"
    // inside the name to decide.
    const NameCase cases[] = {
        {"photo.JPG", 0100644, FileCategory::Image},
        {"clip.ts", 0100644, FileCategory::Video},
        {"data.csv", 0100644, FileCategory::Document},
        {"tool.AppImage", 0100755, FileCategory::Archive},
        {"libfoo.so.6", 0100644, FileCategory::App},
        {"libz.so.1.2.13", 0100644, FileCategory::App},
        {"run.sh", 0100755, FileCategory::Code},
        {"configure", 0100755, FileCategory::App},
        {"script", 0100701, FileCategory::App},    // others' execute bit alone
        {"script2", 0100610, FileCategory::App},   // group's execute bit alone
        {"README", 0100644, FileCategory::Other},
        {".bashrc", 0100644, FileCategory::Other},
        {"Makefile", 0100644, FileCategory::Other},
        {"build.makefile", 0100644, FileCategory::Code},
        {"archive.", 0100644, FileCategory::Other},
        {"notes.so.txt", 0100644, FileCategory::Document},   // extension first
    };
    for (const auto& c : cases) EXPECT_EQ(classify(c.name, c.mode), c.expected) << c.name;
    // With mode 0644 only the name can make these an App. The ".so" has to be a complete part, at
    // the end or before another dot as in libfoo.so.6: "so" lacks the dot and "x.sox" runs on past
    // it.
    EXPECT_EQ(category::from_name_and_mode("lib.so", 0644), FileCategory::App);
    EXPECT_EQ(category::from_name_and_mode("so", 0644), FileCategory::Other);
    EXPECT_EQ(category::from_name_and_mode("x.sox", 0644), FileCategory::Other);
}

TEST(FileCategory, LabelsHuesSaturations) {
    struct Row {
        FileCategory c;
        const char* label;
        double hue, sat;
    };
    // Values that are no real category must still give an answer. COUNT, 42 and -1 take the label
    // and hue of Other but the common saturation 0.62, not the 0.18 that Other itself has.
    const Row rows[] = {
        {FileCategory::Folder, "Folders", 0.58, 0.62},      {FileCategory::Image, "Images", 0.83, 0.62},
        {FileCategory::Video, "Video", 0.02, 0.62},         {FileCategory::Audio, "Audio", 0.11, 0.62},
        {FileCategory::Document, "Documents", 0.33, 0.62},  {FileCategory::Archive, "Archives", 0.13, 0.62},
        {FileCategory::Code, "Code/Data", 0.5, 0.62},       {FileCategory::App, "Applications", 0.72, 0.62},
        {FileCategory::System, "System", 0.0, 0.05},        {FileCategory::Other, "Other", 0.6, 0.18},
        {FileCategory::COUNT, "Other", 0.6, 0.62},          {static_cast<FileCategory>(42), "Other", 0.6, 0.62},
        {static_cast<FileCategory>(-1), "Other", 0.6, 0.62},
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(category::label_key(r.c), r.label);
        EXPECT_DOUBLE_EQ(category::base_hue(r.c), r.hue);
        EXPECT_DOUBLE_EQ(category::base_saturation(r.c), r.sat);
    }
}

TEST(FileCategory, LegendOrder) {
    const auto& order = category::legend_order();
    // Vectors compare position by position, so moving an entry fails the test just as losing one
    // does.
    const std::vector<FileCategory> expected = {
        FileCategory::Image, FileCategory::Video, FileCategory::Audio, FileCategory::Document, FileCategory::Archive,
        FileCategory::Code,  FileCategory::App,   FileCategory::System, FileCategory::Folder,  FileCategory::Other};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(&order, &category::legend_order());   // one constant list
}

// Every listed extension maps to exactly its row; 184 in all, none to Folder or Other.
TEST(FileCategory, TableHas184Extensions) {
    // The pieces are joined into one string by the compiler. Each piece but the last ends in a
    // space; without it the last word of one line would fuse with the first of the next.
    const char* all =
        "jpg jpeg png gif heic heif tiff tif bmp webp raw cr2 nef arw dng psd svg ico xcf ppm pgm xpm "
        "mov mp4 m4v avi mkv wmv flv webm mpg mpeg hevc prores ts m2ts ogv "
        "mp3 aac wav flac aiff aif m4a ogg wma alac caf opus mid "
        "pdf doc docx pages txt rtf md xls xlsx numbers ppt pptx key epub csv odt ods odp djvu ps tex "
        "zip rar 7z tar gz bz2 xz dmg pkg iso tgz zst lz4 cab wim vhd vhdx deb rpm appimage flatpak snap "
        "squashfs img tbz txz lz lzma ar cpio "
        "swift c cpp cc cxx h hpp m mm java kt js tsx jsx py rb go rs json xml yml yaml sql db sqlite "
        "sqlite3 html css scss sh bash zsh fish pl php lua cs vb toml ini cfg conf patch diff cmake gradle "
        "makefile mk po pot "
        "so a o elf bin run exe dll jar war pyc pyo class wasm ko "
        "sys drv cat inf mui winmd etl evtx dmp swp core log journal pid lock cache index tmp";
    // A set, so that an extension listed twice counts once and the total falls short of 184.
    std::set<std::string> unique;
    std::string s = all, word;
    // Runs one step past the last character: "tmp" has no space after it and would otherwise never
    // be checked.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == ' ') {
            if (!word.empty()) {
                unique.insert(word);
                FileCategory c = category::from_extension(word);
                // Other is also the answer for an unknown extension, so here it means the lookup
                // no longer knows this word.
                EXPECT_NE(c, FileCategory::Other) << word;
                EXPECT_NE(c, FileCategory::Folder) << word;
            }
            word.clear();
        } else {
            word.push_back(s[i]);
        }
    }
    EXPECT_EQ(unique.size(), 184u);
}

// The per-category bytes a group keeps: only the categories present, exactly, deep copies, and
// the pointer's width on a node that keeps none.
TEST(CategoryBytes, KeepsThePresentCategoriesExactly) {
    // Stops the build, not just the test run, once a new member makes the class wider than a
    // pointer.
    static_assert(sizeof(CategoryBytes) == sizeof(void*));
    EXPECT_TRUE(CategoryBytes().empty());
    EXPECT_EQ(CategoryBytes().total(), 0);
    CategorySums none{};
    none[(std::size_t)FileCategory::Code] = -5;   // nothing negative is kept
    EXPECT_TRUE(CategoryBytes(none).empty());

    // The braces zero the slots that are not set below. The total is 4,096 + 3,000,000,000,000 +
    // 1, and the middle figure is too large for 32 bits.
    CategorySums sums{};
    sums[(std::size_t)FileCategory::Folder] = 4096;
    sums[(std::size_t)FileCategory::Image] = 3'000'000'000'000;
    sums[(std::size_t)FileCategory::Other] = 1;
    CategoryBytes b(sums);
    ASSERT_FALSE(b.empty());
    // Asks for the absent categories too, which must read as 0.
    for (std::size_t c = 0; c < CATEGORY_COUNT; ++c)
        EXPECT_EQ(b.get((FileCategory)c), sums[c] > 0 ? sums[c] : 0) << c;
    EXPECT_EQ(b.total(), 3'000'000'004'097);
    CategorySums into{};
    // Starts at 10 to show that add_to() adds and does not overwrite: 10 + 1 gives 11.
    into[(std::size_t)FileCategory::Other] = 10;
    b.add_to(into);
    EXPECT_EQ(into[(std::size_t)FileCategory::Other], 11);
    EXPECT_EQ(into[(std::size_t)FileCategory::Image], 3'000'000'000'000);

    // Several owners are made from b and all are destroyed when the test ends, so sharing storage
    // between them would free it twice.
    CategoryBytes copy(b);
    CategoryBytes assigned;
    assigned = b;
    CategoryBytes moved(std::move(copy));
    EXPECT_TRUE(copy.empty());   // NOLINT: a moved-from value is empty by contract
    for (const CategoryBytes* x : {&assigned, &moved}) EXPECT_EQ(x->total(), b.total());
    // The reference keeps compilers from warning about a plain self-assignment. An operator that
    // freed its old storage before copying would lose the 4096 checked below.
    const CategoryBytes& same = assigned;
    assigned = same;   // assignment to itself keeps it
    EXPECT_EQ(assigned.get(FileCategory::Folder), 4096);

    CategorySums huge{};
    huge[(std::size_t)FileCategory::Video] = INT64_MAX;
    EXPECT_EQ(CategoryBytes(huge).get(FileCategory::Video), CategoryBytes::MAX_BYTES) << "capped, not wrapped";
}

}  // namespace
