// Fuzzes the UTF-8 helpers on arbitrary bytes. Invariants: is_valid_utf8 agrees with GLib's
// g_utf8_validate (NUL bytes, which GLib refuses inside a counted string, split the input into
// pieces that are checked apart); sanitize_utf8 always gives valid UTF-8, returns valid input
// unchanged and turns each offending byte into one U+FFFD; truncate_utf8 gives a prefix within the
// budget that never ends inside a sequence, so truncating valid text keeps it valid.
#include <glib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "strutil.h"

namespace {

bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }

bool glib_valid(const std::string& s) {
    std::size_t from = 0;
    while (from <= s.size()) {
        std::size_t nul = s.find('\0', from);
        if (nul == std::string::npos) nul = s.size();
        if (!g_utf8_validate(s.data() + from, (gssize)(nul - from), nullptr)) return false;
        from = nul + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);

    const bool valid = su::is_valid_utf8(in);
    if (valid != glib_valid(in)) std::abort();

    const std::string clean = su::sanitize_utf8(in);
    if (!su::is_valid_utf8(clean) || !glib_valid(clean)) std::abort();
    if (valid && clean != in) std::abort();
    // Each offending byte grows into the three bytes of U+FFFD.
    if (!valid && clean.size() < in.size() + 2) std::abort();

    // Cut both the raw and the repaired text at several budgets, including the first input byte
    // taken as a number so the fuzzer steers it.
    const std::size_t budgets[] = {0, 1, 2, 3, size / 2, size, size + 1,
                                   size > 0 ? static_cast<std::size_t>(data[0]) : 0};
    for (std::size_t max : budgets) {
        for (const std::string* s : {&in, &clean}) {
            const std::string cut = su::truncate_utf8(*s, max);
            if (cut.size() > max || cut.size() > s->size()) std::abort();
            if (s->compare(0, cut.size(), cut) != 0) std::abort();
            // A non-empty cut never splits a sequence (a cut may shrink to nothing when only
            // continuation bytes precede the budget).
            if (!cut.empty() && cut.size() < s->size() &&
                is_cont(static_cast<unsigned char>((*s)[cut.size()])))
                std::abort();
            if (max >= s->size() && cut != *s) std::abort();
        }
        if (!su::is_valid_utf8(su::truncate_utf8(clean, max))) std::abort();
    }
    return 0;
}
