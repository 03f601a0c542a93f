/*
 * Turns the program's arguments into options and operands by way of one static table, and carries
 * out the forms that end without a window. run_without_window is the way in: it parses, tries the
 * files of patterns, then prints, exports or converts and returns an exit status, or returns
 * nothing so that the window starts. Status 2 means arguments that cannot be used, 1 an export or
 * conversion that failed, 0 success. A parsed option points into the table instead of copying its
 * entry, so later lookups compare long names only.
 */
#include "command_line.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "build_config.h"
#include "exclude_patterns.h"
#include "format.h"
#include "i18n.h"
#include "scan_file.h"
#include "scanner.h"
#include "settings.h"

namespace command_line {
namespace {

// GTK's own options, which gtk_init takes out of the arguments, are accepted here so that they
// reach it; of them only --display is listed (the others are GTK's debugging aids).
constexpr Option OPTIONS[] = {
    {"--export", nullptr, "FILE", ValueKind::File,
     "Write the scan to FILE in the JSON export format of ncdu and gdu (\"-\" for standard output) instead of opening "
     "the window.",
     false},
    {"--one-file-system", "-x", nullptr, ValueKind::None,
     "Do not enter other file systems mounted below the folder, for this run.", false},
    {"--si", nullptr, nullptr, ValueKind::None, "Show sizes in powers of 1000 (kB, MB, GB), for this run.", false},
    {"--apparent-size", nullptr, nullptr, ValueKind::None,
     "Count the bytes in the files rather than the space they take on disk, for this run (the export holds both).",
     false},
    {"--exclude", nullptr, "PATTERN", ValueKind::Text,
     "Leave out every file and folder whose path matches PATTERN, as du --exclude does (\"*.o\", \"node_modules\"), "
     "besides the patterns of the settings, for this run; may be given several times.",
     false},
    {"--exclude-from", "-X", "FILE", ValueKind::File,
     "Leave out what the patterns in FILE match (one a line), as with --exclude, for this run.", false},
    {"--file", "-f", "FILE", ValueKind::File,
     "Read the scan saved in FILE (\"-\" for standard input) instead of scanning a folder: in the window, or with "
     "--export, to convert it entry for entry as ncdu -f FILE -o OUT does.",
     false},
    {"--help", "-h", nullptr, ValueKind::None, "Show this help.", false},
    {"--version", nullptr, nullptr, ValueKind::None, "Show the version.", false},
    {"--display", nullptr, "DISPLAY", ValueKind::Display, "Use the X display DISPLAY.", true},
    {"--class", nullptr, "CLASS", ValueKind::Text, nullptr, true},
    {"--name", nullptr, "NAME", ValueKind::Text, nullptr, true},
    {"--gtk-module", nullptr, "MODULES", ValueKind::Text, nullptr, true},
    {"--gtk-debug", nullptr, "FLAGS", ValueKind::Text, nullptr, true},
    {"--gtk-no-debug", nullptr, "FLAGS", ValueKind::Text, nullptr, true},
    {"--gdk-debug", nullptr, "FLAGS", ValueKind::Text, nullptr, true},
    {"--gdk-no-debug", nullptr, "FLAGS", ValueKind::Text, nullptr, true},
    {"--g-fatal-warnings", nullptr, nullptr, ValueKind::None, nullptr, true},
};

// FOLDER, FILE and OPTION are syntax, like the options, and stay as they are in every language.
constexpr Form FORMS[] = {
    {"kelvora [OPTION…] [FOLDER]", "Scan FOLDER in the window."},
    {"kelvora [OPTION…] FILE", "Open a scan saved in FILE (plain, gzip or zstd) in the window."},
    {"kelvora [OPTION…] -f FILE|-", "\"-\" reads it from standard input; a pipe (FIFO) is read as its writer sends it."},
    {"kelvora --export FILE [OPTION…] [FOLDER]",
     "Scan FOLDER (default: the current folder) and write it to FILE in the JSON export format of ncdu and gdu "
     "(\"-\" for standard output), without a window."},
    {"kelvora --export FILE -f SCAN",
     "Convert the scan saved in SCAN (\"-\" for standard input) into FILE, entry for entry, as ncdu -f SCAN -o FILE "
     "does."},
    {"kelvora --export FILE.gz|FILE.zst …", "A FILE whose name ends in .gz or .zst is written compressed with gzip or zstd."},
};

// The whole word must equal a long or short name, so neither joined short options ("-hx") nor
// shortened long ones ("--exp") are found. The pointer stays valid for the whole run because the
// table is static.
const Option* find_option(const std::string& word) {
    for (const Option& o : OPTIONS)
        if (word == o.name || (o.short_name && word == o.short_name)) return &o;
    return nullptr;
}

// "-h, --help", "--export FILE": an option as --help lists it.
std::string option_syntax(const Option& o) {
    // For the entry of --exclude-from this builds "-X, --exclude-from FILE".
    std::string out;
    if (o.short_name) out += std::string(o.short_name) + ", ";
    out += o.name;
    if (o.value) out += std::string(" ") + o.value;
    return out;
}

// One line on standard error, prefixed with the program's name.
void complain(const std::string& message) { std::fprintf(stderr, "kelvora: %s\n", message.c_str()); }

// An absolute form of `path` for the export's root name, as the terminal tools write it.
std::string absolute(const std::string& path) {
    // With a null buffer realpath allocates the result, which is freed here. It fails for a path
    // that does not exist; the steps below then only put the current folder in front and leave
    // links and ".." unresolved: "a.json" in /tmp becomes "/tmp/a.json".
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string out = real;
        std::free(real);
        return out;
    }
    if (!path.empty() && path[0] == '/') return path;
    char cwd[PATH_MAX];
    // Without a readable current folder the path goes back as typed, still relative.
    if (!::getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

// The text of a file of patterns, up to a bound; a pipe is read as its writer sends it.
bool read_patterns_file(const std::string& path, std::string& text, int& err) {
    // 4194304 bytes: a file of exactly this size is accepted, one byte more ends in EFBIG.
    constexpr std::size_t MAX_BYTES = 4 << 20;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    struct stat st;
    // Opening a folder read-only succeeds, so it has to be told apart here. If fstat itself fails,
    // reading is tried all the same.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        err = EISDIR;
        return false;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal that interrupts the read is no failure; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // Checked after each block rather than from the file's size, since a pipe has none to ask
        // for and might never end. The text can exceed the bound by less than one buffer before
        // this stops it.
        if (text.size() > MAX_BYTES) {
            ::close(fd);
            err = EFBIG;
            return false;
        }
    }
    ::close(fd);
    return true;
}

// The stored settings and the language they choose, as the window would use them.
const Settings& load_settings() {
    SettingsStore& store = SettingsStore::instance();
    store.load();
    I18n::instance().set_language(store.get().language);
    // Any stored value other than "si" gives binary units.
    fmt::set_units(store.get().size_units == "si" ? fmt::Units::Si : fmt::Units::Binary);
    return store.get();
}

// Loads the settings first, so that every message below comes in the user's language. Returns the
// exit status for both uses of --export: converting a saved scan and scanning a folder.
int run_export(const Arguments& args) {
    const Settings& settings = load_settings();
    const std::string* file = args.value("--export");
    // The value can be empty, as in "--export=", which counts as no file name.
    if (!file || file->empty() || args.operands.size() > 1) {
        complain(tr("--export needs a file name and at most one folder."));
        return 2;
    }
    ScanProgress progress;
    std::string error;
    if (const std::string* saved = args.value("--file")) {
        // A conversion: the saved scan is read and written again, without a tree.
        if (!args.operands.empty()) {
            complain(tr("A saved scan (-f) and a folder cannot be given together."));
            return 2;
        }
        // "-" has to stay as it is: made absolute it would name a file called "-" in the current
        // folder.
        const std::string input = *saved == "-" ? *saved : absolute(*saved);
        scan_file::Opened read;
        if (!scan_file::convert_file(input, *file, progress, read, error)) {
            complain(I18n::instance().trf("cannot convert “%s” to “%s”: %s", saved->c_str(), file->c_str(), error.c_str()));
            return 1;
        }
        return 0;
    }
    const std::string folder = absolute(args.operands.empty() ? "." : args.operands[0]);
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    // The option can only switch this on; without it the stored setting decides.
    options.one_filesystem = settings.one_filesystem || args.has("--one-file-system");
    // A copy, so the patterns of this run are added to the stored ones without changing the
    // settings.
    std::vector<std::string> patterns = settings.exclude_patterns;
    std::string excludes_error;
    if (!run_excludes(args, patterns, excludes_error)) {
        complain(excludes_error);
        return 2;
    }
    options.excludes = exclude::compile(patterns);
    // Must come after load_settings, which sets the units from the stored choice and would undo
    // this.
    if (args.has("--si")) fmt::set_units(fmt::Units::Si);   // the progress line's sizes

    // Standard error is tested, not standard output, because the export itself may go to standard
    // output.
    const bool show = ::isatty(STDERR_FILENO) == 1;
    // Starting from now means that a scan finished within 200 ms never shows a progress line, and
    // there is nothing to erase afterwards.
    auto last = std::chrono::steady_clock::now();
    bool shown = false;
    auto tick = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (now - last < std::chrono::milliseconds(200)) return;
        last = now;
        const ScanProgress::Snapshot s = progress.snapshot();
        // The carriage return goes back to the start of the line and the escape sequence clears
        // the rest, so a shorter text leaves nothing of a longer one behind.
        std::fprintf(stderr, "\r%s  %s\033[K", fmt::files(s.files).c_str(), fmt::bytes(s.bytes).c_str());
        shown = true;
    };
    const bool ok = scan_file::export_folder(folder, *file, progress, options, error, show ? tick : std::function<void()>());
    // Erases the progress line before an error or the shell's prompt is written in its place.
    if (shown) std::fputs("\r\033[K", stderr);
    if (!ok) {
        complain(I18n::instance().trf("cannot export “%s” to “%s”: %s", folder.c_str(), file->c_str(), error.c_str()));
        return 1;
    }
    return 0;
}

}  // namespace

std::span<const Option> options() { return OPTIONS; }
std::span<const Form> forms() { return FORMS; }

// Works for options without a value too: value then points to an empty string, not null.
bool Arguments::has(const char* name) const { return value(name) != nullptr; }

// Searches from the end so that the last one typed wins: "--export a --export b" gives "b". The
// name must be the long one, even if the user typed "-f". The pointer is into `given` and lasts
// only as long as that is unchanged.
const std::string* Arguments::value(const char* name) const {
    for (auto it = given.rbegin(); it != given.rend(); ++it)
        if (std::strcmp(it->option->name, name) == 0) return &it->value;
    return nullptr;
}

std::vector<std::string> Arguments::values(const char* name) const {
    std::vector<std::string> out;
    for (const Given& g : given)
        if (std::strcmp(g.option->name, name) == 0) out.push_back(g.value);
    return out;
}

// Goes on after a mistake but keeps only the first message; a faulty option is not added to
// `given`.
Arguments parse(int argc, char** argv) {
    Arguments out;
    bool options_end = false;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string word = argv[i];
        // The length test makes "-" and an empty argument operands; after "--" everything is one,
        // even "-x".
        if (options_end || word.size() < 2 || word[0] != '-') {
            out.operands.push_back(word);   // also "-": standard input or output
            continue;
        }
        if (word == "--") {
            options_end = true;
            continue;
        }
        // Only long options are split, at the first "=": "--export=a=b" gives "--export" and
        // "a=b". "-f=a" is looked up whole and is unknown.
        const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, equals);
        const Option* option = find_option(name);
        if (!option) {
            if (out.error.empty()) out.error = I18n::instance().trf("Unknown option “%s” (see kelvora --help).", name.c_str());
            continue;
        }
        Arguments::Given given{option, {}};
        if (option->value) {
            if (equals != std::string::npos) {
                given.value = word.substr(equals + 1);
            } else if (i + 1 < argc && argv[i + 1]) {
                // The next word is taken whatever it looks like, so "--export --help" writes to a
                // file named "--help". Advancing i keeps it from being parsed again.
                given.value = argv[++i];
            } else {
                if (out.error.empty()) out.error = I18n::instance().trf("The option “%s” needs a value.", name.c_str());
                continue;
            }
        } else if (equals != std::string::npos) {
            if (out.error.empty()) out.error = I18n::instance().trf("The option “%s” takes no value.", name.c_str());
            continue;
        }
        out.given.push_back(std::move(given));
    }
    return out;
}

std::string help_text() {
    std::string out = tr("Usage:");
    out += "\n";
    for (const Form& f : FORMS) out += std::string("  ") + f.syntax + "\n      " + tr(f.help) + "\n";
    out += "\n";
    out += tr("Options:");
    out += "\n";
    for (const Option& o : OPTIONS) {
        // Options without a description are accepted by parse but not listed.
        if (!o.help) continue;
        out += "  " + option_syntax(o) + "\n      " + tr(o.help) + "\n";
    }
    return out;
}

// Stops at the first file that cannot be read; patterns added before it stay in `patterns`.
bool run_excludes(const Arguments& args, std::vector<std::string>& patterns, std::string& error) {
    for (const Arguments::Given& g : args.given) {
        if (std::strcmp(g.option->name, "--exclude") == 0) {
            // An empty pattern, as from "--exclude=", is dropped.
            if (!g.value.empty()) patterns.push_back(g.value);
        } else if (std::strcmp(g.option->name, "--exclude-from") == 0) {
            std::string text;
            int err = 0;
            if (!read_patterns_file(g.value, text, err)) {
                error = I18n::instance().trf("cannot read the patterns in “%s”: %s", g.value.c_str(), std::strerror(err));
                return false;
            }
            for (std::string& p : exclude::patterns_from_text(text)) patterns.push_back(std::move(p));
        }
    }
    return true;
}

std::optional<int> run_without_window(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    if (!args.error.empty()) {
        load_settings();   // the language of the message
        // Parsed a second time because the first message was worded before the language was
        // loaded.
        complain(parse(argc, argv).error);
        return 2;
    }
    // A file of patterns that cannot be read is an argument that is not understood: nothing is
    // scanned (the window reads it again as it starts).
    if (!args.has("--help") && !args.has("--version") && !args.has("--export")) {
        // Thrown away: only whether the files can be read matters here. An export is left out
        // above since run_export reads them itself.
        std::vector<std::string> patterns;
        std::string error;
        if (!run_excludes(args, patterns, error)) {
            load_settings();
            complain(error);
            return 2;
        }
    }
    // Comes before the other forms, so --help wins over --version and --export when they are given
    // together.
    if (args.has("--help")) {
        load_settings();
        std::fputs(help_text().c_str(), stdout);
        return 0;
    }
    if (args.has("--version")) {
        std::printf("kelvora %s\n", KELVORA_VERSION);
        return 0;
    }
    if (args.has("--export")) return run_export(args);
    // The same rule as in run_export, applied here to a start with the window.
    if (args.has("--file") && !args.operands.empty()) {
        load_settings();
        complain(tr("A saved scan (-f) and a folder cannot be given together."));
        return 2;
    }
    return std::nullopt;
}

}  // namespace command_line
