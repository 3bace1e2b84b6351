// The time of the current frame. The frame loop steps it; a replay records it and plays it back.
#pragma once

#include "Platform/Types.h"

enum class ClockMode { Live, Recording, Playing };

constexpr float FIRST_FRAME_RATE = 30.0f;

// Times are in seconds, rates in frames a second.
struct sFrameClock {
    float frame_time = 1 / FIRST_FRAME_RATE;  // between the last two frames
    float rate = FIRST_FRAME_RATE;
    float run_time = 0;    // the sum of the frame times
    float clock_time = 0;  // that, and the time spent paused
    float now = 0;
    float previous = 0;

    u32 frame_number = 0;
    u32 counter4 = 0;   // frames, modulo 4
    u32 counter16 = 0;  // frames, modulo 16

    float average_rate = FIRST_FRAME_RATE;  // over the last full averaging window
    float window_length = 1;
    float window_start = 0;
    u32 window_frames = 0;
    bool window_open = true;  // no full window has passed yet, so the average is over a part of one

    bool running = false;
    u32 pause_count = 0;
    float pause_start = 0;
    ClockMode mode = ClockMode::Live;
};

inline sFrameClock frame_clock;

void frame_clock_first();
void frame_clock_step();

// Adds or removes one reason to stand still, and answers how many there are.
u32 frame_clock_pause(bool pause);

// Each answers whether the mode changed: it only does from and to Live.
bool replay_clock_record(bool on);
bool replay_clock_play(bool on);
