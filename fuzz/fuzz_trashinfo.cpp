// Fuzzes the .trashinfo record reader. Invariants: no crash or sanitizer report; a path is only
// ever given for a text that holds the "[Trash Info]" group and a Path key, holds no NUL byte and
// is never longer than the text; a record this program writes reads back as the path it encoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell_ops.h"

namespace {

std::string encoded(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '.') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = shell_ops::trash_record_path(text);
    if (!path.empty()) {
        if (text.find("[Trash Info]") == std::string::npos || text.find("Path=") == std::string::npos) std::abort();
        if (path.find('\0') != std::string::npos || path.size() > text.size()) std::abort();
    }
    // The input as a path name: written the way the trash writes records, read back exactly.
    std::string name = "/" + text;
    if (name.find('\0') == std::string::npos) {
        const std::string rec = "[Trash Info]\nPath=" + encoded(name) + "\nDeletionDate=2026-01-01T00:00:00\n";
        if (shell_ops::trash_record_path(rec) != name) std::abort();
    }
    return 0;
}
