// The time of the current frame.
#include <gtest/gtest.h>

#include "Platform/Clock.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/GEN/Streams/Journal.h"
#include "tests/Support/Heap.h"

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

using FrameClockReplay = HeapTest;

TEST_F(FrameClockReplay, GivesTheRecordedTimesEvenAcrossAPause)
{
    const auto reading = [] {
        return std::tuple(frame_clock.frame_time, frame_clock.run_time, frame_clock.frame_number);
    };
    clock_hold();
    frame_clock_first();
    step(0.5);

    std::vector<decltype(reading())> recorded;
    ASSERT_TRUE(replay_record_start("clock.dat") && replay_clock_record(true));
    EXPECT_FALSE(replay_clock_play(true));
    for (int frame = 1; frame <= 6; ++frame) {
        if (frame == 4) {
            frame_clock_pause(true);
            clock_advance(10);
            frame_clock_pause(false);
        }
        step(0.013 * frame);
        recorded.push_back(reading());
        replay_frame_end();
    }
    ASSERT_TRUE(replay_clock_record(false) && replay_record_stop());

    step(1);
    const float run_time = frame_clock.run_time;
    ASSERT_TRUE(replay_play_start("clock.dat") && replay_clock_play(true));
    for (const auto& expected : recorded) {
        step(0.2);
        EXPECT_EQ(reading(), expected);
        replay_frame_end();
    }
    ASSERT_TRUE(replay_clock_play(false) && replay_play_stop());
    EXPECT_EQ(frame_clock.run_time, run_time);
    step(0);
    EXPECT_NEAR(frame_clock.frame_time, 0.013 * 6, 1e-4);
}
