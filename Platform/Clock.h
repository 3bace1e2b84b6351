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
// Holds it at the reading of a process's first hold, for a test that starts the game again in the same process and
// must see the times, and so the random numbers seeded from them, of a process of its own. Earlier readings may then
// lie ahead of the clock.
void clock_hold_anew();
// Lets a held clock run in real time again, on from its reading.
void clock_release();

constexpr double MOST_FRAMES_A_SECOND = 200;  // the game takes no frame to be shorter, and would run fast

// Called once a frame, keeps frames to the limit. It sleeps in real time, whether the clock is held or not.
void clock_pace_frame();
// Seconds of real time until the limit lets the next frame begin; 0 when it may begin now.
double clock_frame_wait_left();
// The same for a frame that answers input, which may come sooner: at once, or as soon as its own limit allows.
void clock_pace_answer();
// A menu that waits for the player needs fewer frames, though it answers input within `answers_a_second`.
void clock_set_frame_limit(double frames_a_second = MOST_FRAMES_A_SECOND,
                           double answers_a_second = MOST_FRAMES_A_SECOND);
