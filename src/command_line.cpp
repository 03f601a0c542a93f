/*
 * Runs the terminal-only requests and turns their outcome into an exit status: 0 for success, 1
 * for a failed export, 2 for a wrong number of arguments. run_without_window chooses by the first
 * argument alone. Translated output depends on load_settings having run first, because that sets
 * the language. Progress and complaints go to standard error, so they don't mix with an export
 * written to standard output.
 */
#include "command_line.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "build_config.h"
#include "format.h"
#include "i18n.h"
#include "scan_file.h"
#include "scanner.h"
#include "settings.h"

namespace command_line {
namespace {

void print_help(std::FILE* out) {
    // FOLDER and FILE are syntax, like the options, and stay as they are in every language.
    std::fprintf(out, "  kelvora [FOLDER]\n      %s\n", tr("Scan FOLDER in the window."));
    std::fprintf(out, "  kelvora FILE\n      %s\n", tr("Open a scan saved in FILE (plain, gzip or zstd) in the window."));
    std::fprintf(out, "  kelvora --export FILE [FOLDER]\n      %s\n",
                 tr("Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of "
                    "ncdu and gdu (\"-\" for standard output), without a window."));
    std::fprintf(out, "  kelvora --help\n      %s\n", tr("Show this help."));
    std::fprintf(out, "  kelvora --version\n      %s\n", tr("Show the version."));
}

// One line on standard error, prefixed with the program's name.
void complain(const std::string& message) { std::fprintf(stderr, "kelvora: %s\n", message.c_str()); }

// An absolute form of `path` for the export's root name, as the terminal tools write it.
std::string absolute(const std::string& path) {
    // With a null buffer realpath allocates the result, which must be freed. It fails for a path
    // that doesn't exist; the code below then only prefixes the current folder, so "a/../b" in
    // /home becomes "/home/a/../b".
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string out = real;
        std::free(real);
        return out;
    }
    if (!path.empty() && path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

// The stored settings and the language they choose, as the window would use them.
const Settings& load_settings() {
    SettingsStore& store = SettingsStore::instance();
    store.load();
    I18n::instance().set_language(store.get().language);
    return store.get();
}

int run_export(int argc, char** argv) {
    // Loaded before the argument check so that the complaint and the help are already translated.
    const Settings& settings = load_settings();
    // argc includes the program name and --export: 3 means a file alone, 4 a file and a folder.
    if (argc < 3 || argc > 4) {
        complain(tr("--export needs a file name and at most one folder."));
        print_help(stderr);
        return 2;
    }
    const std::string file = argv[2];
    const std::string folder = absolute(argc == 4 ? argv[3] : ".");
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    options.one_filesystem = settings.one_filesystem;

    ScanProgress progress;
    // Progress is drawn only on a terminal, which keeps control sequences out of a redirected
    // error stream.
    const bool show = ::isatty(STDERR_FILENO) == 1;
    auto last = std::chrono::steady_clock::now();
    bool shown = false;
    auto tick = [&] {
        const auto now = std::chrono::steady_clock::now();
        // At most one update per 200 ms. As `last` starts at the current time, a shorter scan
        // shows nothing.
        if (now - last < std::chrono::milliseconds(200)) return;
        last = now;
        const ScanProgress::Snapshot s = progress.snapshot();
        // The carriage return overwrites the previous text, and the escape sequence erases what a
        // longer one left behind.
        std::fprintf(stderr, "\r%s  %s\033[K", fmt::files(s.files).c_str(), fmt::bytes(s.bytes).c_str());
        shown = true;
    };
    std::string error;
    const bool ok = scan_file::export_folder(folder, file, progress, options, error, show ? tick : std::function<void()>());
    // Clears the progress line so that a following complaint starts on an empty one.
    if (shown) std::fputs("\r\033[K", stderr);
    if (!ok) {
        complain(I18n::instance().trf("cannot export “%s” to “%s”: %s", folder.c_str(), file.c_str(), error.c_str()));
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> run_without_window(int argc, char** argv) {
    if (argc < 2 || !argv[1]) return std::nullopt;
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        load_settings();
        print_help(stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("kelvora %s\n", KELVORA_VERSION);
        return 0;
    }
    if (first == "--export") return run_export(argc, argv);
    // Everything else, unknown options included, is left to the window.
    return std::nullopt;
}

}  // namespace command_line
