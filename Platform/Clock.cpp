// The monotonic clock, counted from the start of the process, and the pace of frames.
#include "Platform/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using std::chrono::steady_clock;

constexpr u64 TICKS_PER_MILLISECOND = clock_frequency() / 1000;
constexpr u64 TICKS_PER_MINUTE = clock_frequency() * 60;

const steady_clock::time_point process_start = steady_clock::now();
steady_clock::time_point frame_start;
std::chrono::duration<double> shortest_frame(1.0 / MOST_FRAMES_A_SECOND);
// Of a frame that input begins.
std::chrono::duration<double> shortest_answer(1.0 / MOST_FRAMES_A_SECOND);
std::atomic<u64> held_reading;     // 0 while the clock runs
std::atomic<i64> released_offset;  // from the time since the start to the reading, once a hold is released

u64 since_start()
{
    return std::chrono::nanoseconds(steady_clock::now() - process_start).count();
}

steady_clock::time_point after_frame_start(std::chrono::duration<double> wait)
{
    return frame_start + std::chrono::duration_cast<steady_clock::duration>(wait);
}

void begin_frame_at(steady_clock::time_point due)
{
    std::this_thread::sleep_until(due);
    frame_start = steady_clock::now();
}

}  // namespace

u64 clock_read()
{
    if (const u64 held = held_reading)
        return held;
    return static_cast<u64>(static_cast<i64>(since_start()) + released_offset);
}

u64 clock_elapsed(u64 start)
{
    return clock_read() - start;
}

u32 clock_milliseconds()
{
    return static_cast<u32>(clock_read() / TICKS_PER_MILLISECOND);
}

// The next whole minute, so that time never runs backward.
void clock_hold()
{
    if (!held_reading)
        held_reading = (clock_read() / TICKS_PER_MINUTE + 1) * TICKS_PER_MINUTE;
}

void clock_hold_anew()
{
    held_reading = TICKS_PER_MINUTE;
}

void clock_advance(double seconds)
{
    clock_hold();
    held_reading += std::llround(seconds * clock_frequency());
}

void clock_release()
{
    if (const u64 held = held_reading) {
        released_offset = static_cast<i64>(held) - static_cast<i64>(since_start());
        held_reading = 0;
    }
}

void clock_set_frame_limit(double frames_a_second, double answers_a_second)
{
    shortest_frame = std::chrono::duration<double>(1.0 / frames_a_second);
    shortest_answer = std::chrono::duration<double>(1.0 / std::max(frames_a_second, answers_a_second));
}

void clock_pace_frame()
{
    begin_frame_at(after_frame_start(shortest_frame));
}

double clock_frame_wait_left()
{
    return std::max(std::chrono::duration<double>(after_frame_start(shortest_frame) - steady_clock::now()).count(),
                    0.0);
}

void clock_pace_answer()
{
    begin_frame_at(after_frame_start(shortest_answer));
}
