// The monotonic clock, counted from the start of the process, and the pace of frames.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/Clock.h"

namespace {

constexpr std::chrono::milliseconds PAUSE(20);

// A held clock moves only when it is advanced, and once released it runs on from where it was.
TEST(Clock, RunsOnFromItsHeldReadingWhenReleased)
{
    clock_hold();
    const u64 held = clock_read();
    std::this_thread::sleep_for(PAUSE);
    EXPECT_EQ(clock_read(), held);
    clock_advance(3600.0);
    const u64 advanced = clock_read();
    EXPECT_EQ(advanced, held + 3600 * clock_frequency());

    clock_release();
    const u64 released = clock_read();
    std::this_thread::sleep_for(PAUSE);
    EXPECT_GE(released, advanced);
    EXPECT_LT(released - advanced, clock_frequency());
    EXPECT_GE(clock_elapsed(released), static_cast<u64>(std::chrono::nanoseconds(PAUSE).count()));
}

}  // namespace
