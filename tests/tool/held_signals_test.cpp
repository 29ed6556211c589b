// A signal that ends the run from outside waits while a packet is put in
// place, and takes effect once it is.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "tool/shared_folder.hpp"

namespace tarnwick {
namespace {

#ifndef _WIN32
void terminated_while_held() {
    {
        const HeldSignals held;
        std::raise(SIGTERM);
        std::fputs("still running while held\n", stderr);
    }
    std::fputs("still running after\n", stderr);
}
#endif

TEST(HeldSignalsDeathTest, ATerminationWaitsUntilTheyAreReleased) {
#ifdef _WIN32
    GTEST_SKIP() << "no signals to hold here";
#else
    EXPECT_EXIT(terminated_while_held(), ::testing::KilledBySignal(SIGTERM),
                "still running while held\n$");
#endif
}

}  // namespace
}  // namespace tarnwick
