#pragma once
// File kinds, classified once per scanned file by extension, then by name and mode bits.
#include <cstdint>
#include <string>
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

namespace category {

// `ext` is lower-case without the dot (as su::extension_of returns it); unknown or "" -> Other.
FileCategory from_extension(const std::string& ext);
// App for shared libraries (".so", ".so.") and executables (any execute bit); else Other.
FileCategory from_name_and_mode(const std::string& name, std::uint32_t mode);
// English legend label (a key for tr); "Other" for COUNT and beyond.
const char* label_key(FileCategory c);
double base_hue(FileCategory c);
double base_saturation(FileCategory c);
// Image, Video, Audio, Document, Archive, Code, App, System, Folder, Other.
const std::vector<FileCategory>& legend_order();

}  // namespace category
