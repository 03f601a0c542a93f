#pragma once
// Diagnostic aid: when the environment variable KELVORA_DEBUG_LOG is set to a non-empty value, a
// few control events (a scan starting, the zoom depth changing, a deletion job ending) are written
// to standard error, one line each, so that tests and bug hunts driving the real binary from
// outside can observe them. Without the variable nothing is written: the program keeps no log of its own.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace debug_log {

inline bool enabled() {
    static const bool on = [] {
        const char* v = std::getenv("KELVORA_DEBUG_LOG");
        return v && *v;
    }();
    return on;
}

// printf-style; a line feed is appended and the line is flushed at once.
__attribute__((format(printf, 1, 2))) inline void line(const char* fmt, ...) {
    if (!enabled()) return;
    std::va_list ap;
    va_start(ap, fmt);
    std::fputs("kelvora: ", stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    va_end(ap);
}

}  // namespace debug_log
