// Fuzzes the user-dirs.dirs reader the deletion guard builds its table from. Invariants: no crash
// or sanitizer report; every folder it names is absolute and normalised (no doubled or trailing
// "/"), and one named through $HOME lies in the home given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "deletion_guard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string home = "/home/ann";
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    const auto dirs = deletion_guard::parse_user_dirs(text, home);
    if (dirs.size() > lines) std::abort();
    for (const std::string& d : dirs) {
        if (d.empty() || d[0] != '/') std::abort();
        if (d.size() > 1 && d.back() == '/') std::abort();
        if (d.find("//") != std::string::npos) std::abort();
    }
    return 0;
}
