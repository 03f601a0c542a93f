// Fuzzes the settings reader on arbitrary file contents. Invariants: no crash or sanitizer report;
// every field ends with a value the program accepts, whatever the text held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "settings.h"

namespace {

bool one_of(const std::string& v, std::initializer_list<const char*> accepted) {
    for (const char* a : accepted)
        if (v == a) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings s;
    apply_settings_text(text, s);
    if (!one_of(s.theme, {"auto", "light", "dark"})) std::abort();
    if (!one_of(s.color_mode, {"category", "heat", "growth"})) std::abort();
    if (!one_of(s.view_mode, {"map", "tree"})) std::abort();
    if (!one_of(s.sort_field, {"name", "size", "files", "created", "modified"})) std::abort();
    if (s.language.empty() || s.language.find('"') != std::string::npos) std::abort();
    // Reading the same text again over the result changes nothing.
    Settings again = s;
    apply_settings_text(text, again);
    if (again.language != s.language || again.theme != s.theme || again.color_mode != s.color_mode ||
        again.view_mode != s.view_mode || again.sort_field != s.sort_field || again.sort_ascending != s.sort_ascending ||
        again.dedupe_hard_links != s.dedupe_hard_links || again.one_filesystem != s.one_filesystem ||
        again.keep_history != s.keep_history)
        std::abort();
    return 0;
}
