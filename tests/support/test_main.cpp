// The main of every GoogleTest program of the suite: GoogleTest's own, with the watchdog.
#include <gtest/gtest.h>

#include "support/watchdog.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zt::InstallWatchdog();
    return RUN_ALL_TESTS();
}
