#pragma once
// The command line: one table of options, from which the arguments are parsed and `--help`, the
// manual page and the shell completion are made (so that none of them can list an option the
// others do not), and the forms that need no window (`--export FILE [FOLDER]`, `--help`,
// `--version`), which initialise neither GTK nor anything that talks to a display or a session bus.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace command_line {

// What an option's value, or an operand, is: tells the shell completion what to offer.
enum class ValueKind : int { None = 0, File = 1, Folder = 2, Text = 3, Display = 4 };

// One option as the user types it. Adding an option is an entry in OPTIONS (and its help text in
// the translation tables); --help, the manual page and the completion follow.
struct Option {
    const char* name;          // "--export"
    const char* short_name;    // "-h"; null when there is none
    const char* value;         // the value's name in the synopsis ("FILE"); null: the option takes none
    ValueKind kind;            // what the value is (ValueKind::None without one)
    const char* help;          // English key of its one-line description (translated by --help)
    // Taken from GTK's own set: accepted and left for gtk_init, listed only when `help` is set.
    bool for_gtk;
};

// Every option, in the order --help and the manual page list them.
std::span<const Option> options();

// The ways the program is started, for --help and the manual page's synopsis: the arguments'
// syntax (kept as it is in every language) and the English key of what the form does.
struct Form {
    const char* syntax;        // "kelvora --export FILE [FOLDER]"
    const char* help;
};
std::span<const Form> forms();

// The arguments as parsed against OPTIONS. Options may stand anywhere before "--"; "--name=VALUE"
// and "--name VALUE" are the same; a lone "-" is an operand (standard input or output).
struct Arguments {
    struct Given {
        const Option* option = nullptr;
        std::string value;     // empty for an option without a value
    };
    std::vector<Given> given;             // in the order typed, GTK's options included
    std::vector<std::string> operands;    // folders and files, in the order typed
    std::string error;                    // not empty: one line saying what is wrong (exit status 2)

    bool has(const char* name) const;
    // The value of the last `name` given; null when it was not.
    const std::string* value(const char* name) const;
    std::vector<std::string> values(const char* name) const;   // every value of `name`, in order
};
Arguments parse(int argc, char** argv);

// The patterns of --exclude and --exclude-from, in the order typed, appended to `patterns`; false
// (with one line in `error`) when a file of patterns cannot be read.
bool run_excludes(const Arguments& args, std::vector<std::string>& patterns, std::string& error);

// The whole --help text in the current language.
std::string help_text();

// When the arguments ask for one of the forms without a window, runs it and returns the exit
// status (2 for arguments that are not understood, after one line on standard error); otherwise
// returns nothing and the window is to be started.
std::optional<int> run_without_window(int argc, char** argv);

}  // namespace command_line
