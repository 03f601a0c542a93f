// Program entry: locale first (numbers always formatted with a full stop), then the one App.
#include <clocale>

#include "app.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    App app;
    return app.run(argc, argv);
}
