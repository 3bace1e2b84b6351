// The replay journal: whatever makes a run differ from the next, recorded frame by frame on numbered channels and
// read back to play the same run again. The layout is in docs/formats/journal.md.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "SDK/GEN/Base/Errors.h"

constexpr ErrorCode REPLAY_ERR_STATE = 0x20003801;
constexpr ErrorCode REPLAY_ERR_END = 0x20003802;  // the journal has no more frames

constexpr u32 REPLAY_CHANNEL_CLOCK = 1;
constexpr u32 REPLAY_CHANNEL_INPUT = 2;
constexpr u32 REPLAY_MAX_CHANNEL = 127;
constexpr size_t REPLAY_MAX_RECORD = 32767;  // bytes

enum class ReplayState { Idle, Recording, Playing };

ReplayState replay_state();

bool replay_record_start(std::string_view path);
// Copies the data, which may not be empty, into the current frame.
bool replay_write_record(u32 channel, std::span<const std::byte> data);
// The size of the finished file.
std::optional<u32> replay_record_stop();

bool replay_play_start(std::string_view path);
// The channel's next record in this frame, lent until the frame ends. ERR_NO_RESULT when there is none.
std::optional<std::span<const std::byte>> replay_read_record(u32 channel);
bool replay_play_stop();

// Once a frame, after everything was recorded or read. Does nothing while idle.
bool replay_frame_end();
