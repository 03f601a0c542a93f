#pragma once
// The command-line forms that need no window: `--export FILE [FOLDER]`, `--help`, `--version`.
// They initialise neither GTK nor anything that talks to a display or a session bus.
#include <optional>

namespace command_line {

// When the arguments ask for one of those forms, runs it and returns the exit status; otherwise
// returns nothing and the window is to be started.
std::optional<int> run_without_window(int argc, char** argv);

}  // namespace command_line
