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
    // FOLDER, FILE and SCAN are syntax, like the options, and stay as they are in every language.
    std::fprintf(out, "  kelvora [FOLDER]\n      %s\n", tr("Scan FOLDER in the window."));
    std::fprintf(out, "  kelvora [-f] FILE\n      %s\n      %s\n",
                 tr("Open a scan saved in FILE (plain, gzip or zstd) in the window."),
                 tr("\"-\" reads it from standard input; a pipe (FIFO) is read as its writer sends it."));
    std::fprintf(out, "  kelvora --export FILE [FOLDER]\n      %s\n      %s\n",
                 tr("Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of "
                    "ncdu and gdu (\"-\" for standard output), without a window."),
                 tr("A FILE whose name ends in .gz or .zst is written compressed with gzip or zstd."));
    std::fprintf(out, "  kelvora --export FILE -f SCAN\n      %s\n",
                 tr("Convert the scan saved in SCAN (\"-\" for standard input) into FILE, entry for entry, as "
                    "ncdu -f SCAN -o FILE does."));
    std::fprintf(out, "  kelvora --help\n      %s\n", tr("Show this help."));
    std::fprintf(out, "  kelvora --version\n      %s\n", tr("Show the version."));
}

// One line on standard error, prefixed with the program's name.
void complain(const std::string& message) { std::fprintf(stderr, "kelvora: %s\n", message.c_str()); }

// An absolute form of `path` for the export's root name, as the terminal tools write it.
std::string absolute(const std::string& path) {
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

int run_export(const Arguments& args) {
    const Settings& settings = load_settings();
    std::string mistake = args.error;
    if (mistake.empty() && !args.unknown.empty())
        mistake = I18n::instance().trf("Unknown option: %s", args.unknown.front().c_str());
    if (args.export_to.empty() || !mistake.empty()) {
        complain(mistake.empty() ? tr("--export needs a file name and at most one folder.") : mistake);
        print_help(stderr);
        return 2;
    }
    const std::string& file = args.export_to;
    ScanProgress progress;
    std::string error;
    if (args.has_input) {
        const std::string input = args.input == "-" ? args.input : absolute(args.input);
        scan_file::Opened read;
        if (!scan_file::convert_file(input, file, progress, read, error)) {
            complain(I18n::instance().trf("cannot convert “%s” to “%s”: %s", args.input.c_str(), file.c_str(), error.c_str()));
            return 1;
        }
        return 0;
    }
    const std::string folder = absolute(args.has_path ? args.path : ".");
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    options.one_filesystem = settings.one_filesystem;

    const bool show = ::isatty(STDERR_FILENO) == 1;
    auto last = std::chrono::steady_clock::now();
    bool shown = false;
    auto tick = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (now - last < std::chrono::milliseconds(200)) return;
        last = now;
        const ScanProgress::Snapshot s = progress.snapshot();
        std::fprintf(stderr, "\r%s  %s\033[K", fmt::files(s.files).c_str(), fmt::bytes(s.bytes).c_str());
        shown = true;
    };
    const bool ok = scan_file::export_folder(folder, file, progress, options, error, show ? tick : std::function<void()>());
    if (shown) std::fputs("\r\033[K", stderr);
    if (!ok) {
        complain(I18n::instance().trf("cannot export “%s” to “%s”: %s", folder.c_str(), file.c_str(), error.c_str()));
        return 1;
    }
    return 0;
}

}  // namespace

Arguments parse(int argc, char** argv) {
    Arguments a;
    bool options_end = false;
    auto positional = [&](const std::string& arg) {
        if (a.has_path && a.error.empty()) a.error = tr("Only one folder or saved scan can be given.");
        a.has_path = true;
        a.path = arg;
    };
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string arg = argv[i];
        if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
            positional(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--version") {
            a.version = true;
        } else if (arg == "--export" || arg.rfind("--export=", 0) == 0) {
            a.exporting = true;
            if (arg != "--export") a.export_to = arg.substr(9);
            else if (i + 1 < argc && argv[i + 1]) a.export_to = argv[++i];
        } else if (arg == "-f") {
            if (i + 1 >= argc || !argv[i + 1]) {
                if (a.error.empty()) a.error = tr("-f needs the name of a saved scan (\"-\" for standard input).");
            } else {
                a.has_input = true;
                a.input = argv[++i];
            }
        } else {
            a.unknown.push_back(arg);
        }
    }
    if (a.has_input && a.has_path && a.error.empty())
        a.error = tr("A saved scan (-f) and a folder cannot be given together.");
    return a;
}

std::optional<int> run_without_window(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (args.help) {
        load_settings();
        print_help(stdout);
        return 0;
    }
    if (args.version) {
        std::printf("kelvora %s\n", KELVORA_VERSION);
        return 0;
    }
    if (args.exporting) return run_export(args);
    if (!args.error.empty()) {
        load_settings();
        complain(args.error);
        return 2;
    }
    return std::nullopt;
}

}  // namespace command_line
