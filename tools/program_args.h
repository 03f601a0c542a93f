#pragma once
// The first look at the command line of a benchmark or tool program, before it does any work:
// "--help" (or "-h") prints the usage and ends with status 0; an option the program does not know
// is refused with one line and status 2, so that a mistyped option is never taken for a path to
// write to or to read. Header only: the programs in bench/ and tools/ share it.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace program_args {

struct Option {
    const char* name;          // "--deep"
    bool takes_value = false;  // the next argument is its value, whatever it looks like
};

// The program's name as typed, without its folder.
inline std::string program_name(const char* argv0) {
    const char* slash = argv0 ? std::strrchr(argv0, '/') : nullptr;
    return slash ? slash + 1 : (argv0 ? argv0 : "program");
}

// A mistake on the command line: one line on standard error, status 2.
inline int refuse(const char* argv0, const std::string& what) {
    const std::string name = program_name(argv0);
    std::fprintf(stderr, "%s: %s (see '%s --help')\n", name.c_str(), what.c_str(), name.c_str());
    return 2;
}

// -1 when main goes on; otherwise the status main returns at once. `usage` is printed as it
// stands on standard output for "--help"/"-h". An argument that begins with "-" (other than "-"
// alone, and the value of an option that takes one) must be one of `known`, or begin with one of
// `known_prefixes` (Google Benchmark's "--benchmark_" flags, which it reads itself).
inline int screen(int argc, char** argv, const char* usage, std::initializer_list<Option> known = {},
                  std::initializer_list<const char*> known_prefixes = {}) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (a[0] != '-' || a[1] == '\0') continue;
        const Option* match = nullptr;
        for (const Option& o : known)
            if (std::strcmp(a, o.name) == 0) match = &o;
        bool prefixed = false;
        for (const char* p : known_prefixes) prefixed = prefixed || std::strncmp(a, p, std::strlen(p)) == 0;
        if (!match && !prefixed) return refuse(argv[0], std::string("unknown option '") + a + "'");
        if (match && match->takes_value) {
            if (i + 1 >= argc) return refuse(argv[0], std::string("option '") + a + "' needs a value");
            ++i;
        }
    }
    return -1;
}

// -1 or the status, as screen(), for a Google Benchmark program: its own flags (every
// "--benchmark_…", and the verbosity "--v=N") are left to benchmark::Initialize.
inline int screen_benchmark(int argc, char** argv, const char* usage) {
    return screen(argc, argv, usage, {}, {"--benchmark_", "--v="});
}

}  // namespace program_args
