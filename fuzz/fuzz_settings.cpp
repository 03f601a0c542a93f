// Fuzzes the settings reader on arbitrary file contents. Invariants: no crash or sanitizer report;
// every setting ends with a value its rule allows, whatever the text held; reading the same text
// again over the result changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings s;
    apply_settings_text(text, s);
    Settings again = s;
    apply_settings_text(text, again);
    for (const settings::Spec& spec : settings::table()) {
        const std::string w = settings::word(s, spec);
        Settings probe = s;
        if (!settings::take(probe, spec, w)) std::abort();
        if (settings::word(again, spec) != w) std::abort();
    }
    return 0;
}
