// The monotonic clock, counted from the start of the process, and the pace of frames. Any thread may read it.
#pragma once

#include "Platform/Types.h"

// Ticks a second.
constexpr u64 clock_frequency()
{
    return 1'000'000'000;
}

u64 clock_read();
u64 clock_elapsed(u64 start);
u32 clock_milliseconds();

// Stops the clock, at a reading that is the same in every run. From then on only clock_advance moves it.
void clock_hold();
void clock_advance(double seconds);

// These two sleep in real time, whether the clock is held or not.
void clock_sleep(double seconds);
// Called once a frame, keeps frames to 200 a second: the game takes no frame to be shorter, and would run fast.
void clock_pace_frame();
