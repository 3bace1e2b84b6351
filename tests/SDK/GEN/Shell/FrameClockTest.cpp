#include <gtest/gtest.h>

#include "Platform/Clock.h"
#include "SDK/GEN/Shell/FrameClock.h"

namespace {

void step(double seconds)
{
    clock_advance(seconds);
    frame_clock_step();
}

}  // namespace

TEST(FrameClock, StaysFineAfterAWeekAndAveragesOverASecond)
{
    clock_advance(7 * 24 * 3600);
    frame_clock_first();
    for (int frame = 0; frame < 250; ++frame)
        step(0.01);
    EXPECT_NEAR(frame_clock.frame_time, 0.01, 1e-6);
    EXPECT_NEAR(frame_clock.average_rate, 100, 0.01);
    EXPECT_EQ(std::tie(frame_clock.frame_number, frame_clock.counter4, frame_clock.counter16),
              std::tuple(250u, 2u, 10u));

    step(0);
    EXPECT_NEAR(frame_clock.rate, 100, 0.01);
}
