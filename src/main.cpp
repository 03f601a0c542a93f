// Program entry: locale first (numbers always formatted with a full stop), then the one App.
#include <clocale>

#include "app.h"
#include "crash_handler.h"

int main(int argc, char** argv) {
    CrashHandler::install();   // first, so that a crash during start-up is reported too
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    App app;
    return app.run(argc, argv);
}
