#pragma once
// The command line: what the arguments ask for, and the forms that need no window (`--export FILE
// [FOLDER]`, `--export FILE -f SCAN`, `--help`, `--version`). Those initialise neither GTK nor
// anything that talks to a display or a session bus.
#include <optional>
#include <string>
#include <vector>

namespace command_line {

// The arguments as read. GTK's own options are left for GTK (the window takes them out before it
// looks at the rest), so options this program does not know are only collected here.
struct Arguments {
    bool help = false;
    bool version = false;
    bool exporting = false;
    std::string export_to;              // --export FILE ("-": standard output)
    bool has_input = false;
    std::string input;                  // -f FILE: a saved scan read instead of a scan ("-": standard input)
    bool has_path = false;
    std::string path;                   // the one FOLDER (or saved scan, or "-") named
    std::vector<std::string> unknown;   // options not known here
    std::string error;                  // a mistake in the arguments, translated (empty when none)
};

Arguments parse(int argc, char** argv);

// When the arguments ask for one of the forms without a window, runs it and returns the exit
// status; otherwise returns nothing and the window is to be started.
std::optional<int> run_without_window(int argc, char** argv);

}  // namespace command_line
