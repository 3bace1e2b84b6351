// The time of the current frame.
#include "SDK/GEN/Shell/FrameClock.h"

#include <cmath>
#include <utility>

#include "Platform/Clock.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/Journal.h"

namespace {

// A timing record holds `now` alone or, when the clock must be brought into step, all that a frame builds on.
constexpr size_t SHORT_RECORD_SIZE = 4, FULL_RECORD_SIZE = 26;
constexpr float sFrameClock::*FULL_RECORD_TIMES[] = {&sFrameClock::clock_time, &sFrameClock::run_time,
                                                     &sFrameClock::now, &sFrameClock::previous,
                                                     &sFrameClock::window_length};

u64 first_frame_ticks;
bool full_record_next;
sFrameClock before_playback;

// Counted from the first frame, so that a float holds it finely enough.
float live_now()
{
    return static_cast<float>(static_cast<double>(clock_elapsed(first_frame_ticks)) / clock_frequency());
}

void restart_average(sFrameClock& clock)
{
    clock.window_start = clock.previous;
    clock.window_frames = 0;
    clock.window_open = true;
}

void record_timing(sFrameClock& clock)
{
    ByteWriter record;
    if (std::exchange(full_record_next, false)) {
        for (const auto time : FULL_RECORD_TIMES)
            record.write<float>(clock.*time);
        record.write<u32>(clock.frame_number);
        record.write<u8>(static_cast<u8>(clock.counter4));
        record.write<u8>(static_cast<u8>(clock.counter16));
        restart_average(clock);
    } else {
        record.write<float>(clock.now);
    }
    replay_write_record(REPLAY_CHANNEL_CLOCK, record.bytes());
}

void read_full_record(sFrameClock& clock, ByteReader& record)
{
    for (const auto time : FULL_RECORD_TIMES)
        clock.*time = record.read<float>();
    clock.frame_number = record.read<u32>();
    clock.counter4 = record.read<u8>();
    clock.counter16 = record.read<u8>();
    restart_average(clock);
}

// Without a sound record the clock keeps its live time.
void play_timing(sFrameClock& clock)
{
    ByteReader record(replay_read_record(REPLAY_CHANNEL_CLOCK).value_or(std::span<const std::byte>()));
    const bool needs_full_record = std::exchange(full_record_next, false);
    sFrameClock played = clock;
    if (record.remaining() == FULL_RECORD_SIZE)
        read_full_record(played, record);
    else if (record.remaining() == SHORT_RECORD_SIZE && !needs_full_record)
        played.now = record.read<float>();
    if (std::isfinite(played.now - played.previous + played.clock_time + played.run_time))
        clock = played;
}

bool switch_mode(ClockMode mode, bool on)
{
    if (frame_clock.mode != (on ? ClockMode::Live : mode))
        return false;
    frame_clock.mode = on ? mode : ClockMode::Live;
    full_record_next = on;
    return true;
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
    full_record_next = true;  // or the pause would be played back as one long frame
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
    if (frame_clock.mode == ClockMode::Recording)
        record_timing(frame_clock);
    else if (frame_clock.mode == ClockMode::Playing)
        play_timing(frame_clock);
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

bool replay_clock_record(bool on)
{
    return switch_mode(ClockMode::Recording, on);
}

bool replay_clock_play(bool on)
{
    if (!switch_mode(ClockMode::Playing, on))
        return false;
    if (on) {
        before_playback = frame_clock;
        return true;
    }
    frame_clock.clock_time = before_playback.clock_time;
    frame_clock.run_time = before_playback.run_time;
    frame_clock.window_length = before_playback.window_length;
    frame_clock.previous = live_now() - frame_clock.frame_time;
    restart_average(frame_clock);
    return true;
}
