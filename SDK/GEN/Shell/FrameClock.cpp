#include "SDK/GEN/Shell/FrameClock.h"

#include "Platform/Clock.h"

namespace {

u64 first_frame_ticks;

// Counted from the first frame, so that a float holds it finely enough.
float live_now()
{
    return static_cast<float>(static_cast<double>(clock_elapsed(first_frame_ticks)) / clock_frequency());
}

void count_frame(sFrameClock& clock)
{
    clock.frame_time = clock.now - clock.previous;
    clock.previous = clock.now;
    if (clock.frame_time != 0)
        clock.rate = 1 / clock.frame_time;
    clock.clock_time += clock.frame_time;
    clock.run_time += clock.frame_time;
    ++clock.frame_number;
    clock.counter4 = (clock.counter4 + 1) % 4;
    clock.counter16 = (clock.counter16 + 1) % 16;
}

void average_rate(sFrameClock& clock)
{
    ++clock.window_frames;
    const float span = clock.now - clock.window_start;
    const bool full = span >= clock.window_length;
    if (span > 0 && (full || clock.window_open))
        clock.average_rate = static_cast<float>(clock.window_frames) / span;
    if (full) {
        clock.window_frames = 0;
        clock.window_open = false;
        clock.window_start = clock.now;
    }
}

void skip_pause(sFrameClock& clock)
{
    if (clock.mode == ClockMode::Playing)
        return;
    const float length = live_now() - clock.pause_start;
    clock.previous += length;
    clock.clock_time += length;
    clock.window_start += length;
}

}  // namespace

void frame_clock_first()
{
    first_frame_ticks = clock_read();
    frame_clock = {.running = true};
    frame_clock.previous = frame_clock.window_start = -frame_clock.frame_time;
}

void frame_clock_step()
{
    frame_clock.now = live_now();
    count_frame(frame_clock);
    average_rate(frame_clock);
}

u32 frame_clock_pause(bool pause)
{
    if (!frame_clock.running)
        return 0;
    if (pause && frame_clock.pause_count++ == 0)
        frame_clock.pause_start = live_now();
    else if (!pause && frame_clock.pause_count > 0 && --frame_clock.pause_count == 0)
        skip_pause(frame_clock);
    return frame_clock.pause_count;
}
