// Test main shared by every test binary: each process gets a fresh sandbox folder for HOME and the
// XDG folders, and no test can reach the real display or session bus unless it starts its own.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "test_env.h"

int main(int argc, char** argv) {
    // Decide the sandbox before anything reads the environment.
    (void)testenv::sandbox_home();
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
