// Program entry: locale first (numbers always formatted with a full stop), then the one App.
#include <clocale>

#include "app.h"
#include "command_line.h"
#include "crash_handler.h"

int main(int argc, char** argv) {
    CrashHandler::install();   // first, so that a crash during start-up is reported too
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    // --export, --help and --version run without a window (and without initialising GTK).
    if (const auto status = command_line::run_without_window(argc, argv)) return *status;
    App app;
    return app.run(argc, argv);
}
