// The sound system. The game loads samples and plays them as voices; once a frame the most important voices are given
// the few channels that there are. While the module is stopped everything fails with ERR_NOT_STARTED.
#pragma once

#include <string_view>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Maths/Vector.h"

constexpr ErrorCode SND_ERR_NO_HANDLE = 0x2000a001;  // all are in use
constexpr ErrorCode SND_ERR_BAD_HANDLE = 0x2000a002;

// 0 is none. Freed handles are used again oldest first.
using SampleHandle = u32;
using VoiceHandle = u32;

constexpr u32 SND_RATE = 22050;

// How a sample is loaded. Without flags it is a 16-bit PCM file, held in memory.
constexpr u32 SAMPLE_ADPCM = 0x1;
constexpr u32 SAMPLE_KEEP_COMPRESSED = 0x2;  // with SAMPLE_ADPCM
constexpr u32 SAMPLE_STREAMED = 0x4;         // the file is opened only when a voice plays it
constexpr u32 SAMPLE_PLACEHOLDER = 0x100;    // no file: its voices take a channel and leave it silent

// A voice's mode; none means VOICE_POSITIONAL.
constexpr u32 VOICE_FLAT = 0x1;
constexpr u32 VOICE_AT_LISTENER = 0x2;
constexpr u32 VOICE_POSITIONAL_UNPANNED = 0x4;
constexpr u32 VOICE_POSITIONAL = 0x8;
constexpr u32 VOICE_MODES = 0xF;
// A voice's other flags.
constexpr u32 VOICE_STREAMED = 0x10;
constexpr u32 VOICE_FOR_OWNER_ONLY = 0x20;  // heard only by a listener with the same owner
constexpr u32 VOICE_NOT_FOR_OWNER = 0x40;
constexpr u32 VOICE_KEPT = 0x1000;  // once playing, it lasts until it is stopped by its handle
constexpr u32 VOICE_EVEN_IF_INAUDIBLE = 0x2000;

// A loop count of n plays a sample n + 1 times.
constexpr i32 LOOP_FOREVER = -1;

enum class ChannelPool { Default, SetUpByCaller };

bool snd_init(ChannelPool pool = ChannelPool::Default);
void snd_tidyup();

// Like `snd_init`, but it is not counted: it does nothing while the module runs.
bool snd_system_init(ChannelPool pool);

// Makes the channels, before anything plays. With a static size in bytes, samples that are no longer play from the data
// channels and all others from the streaming ones. With none, the data channels can stream too.
bool ds_channels_setup(size_t streaming_count, size_t data_count, size_t static_size);

// For samples loaded without a directory.
void snd_set_directory(std::string_view directory);

// A file that is loaded already gets a further handle on the same sample.
SampleHandle snd_sample_load(std::string_view path, u32 flags);
SampleHandle snd_sample_load_from(std::string_view directory, std::string_view path, u32 flags);
// A sample that still plays lives on until its voices end.
bool snd_sample_release(SampleHandle sample);

// The voice waits for the next update, or for `snd_voice_start`. Of equal priorities the larger order key goes first,
// and only a priority above 0.9 may end another voice to get a channel.
VoiceHandle snd_play(SampleHandle sample, u32 flags, u32 owner, float volume, const Vec3* position, float priority,
                     float order_key, i32 loop_count);
bool snd_voice_start(VoiceHandle voice);
bool snd_voice_stop(VoiceHandle voice);
bool snd_voice_is_valid(VoiceHandle voice);

bool snd_voice_set_volume(VoiceHandle voice, float volume);
bool snd_voice_set_distances(VoiceHandle voice, float min_distance, float max_distance);
bool snd_voice_set_position(VoiceHandle voice, const Vec3* position, const Vec3* velocity);

// These two spare the playing voices that are kept; the second also releases every sample but the placeholders.
void snd_stop_all_voices();
void snd_free_all();

// What is null stays as it was; `front` and `top` count only together.
void snd_set_listener(u32 owner, const Vec3* position, const Vec3* front, const Vec3* top, const Vec3* velocity);
// These two answer the previous factor.
float snd_set_doppler_factor(float factor);
float snd_set_rolloff_factor(float factor);
// For the voices made from now on.
void snd_set_default_distances(float min_distance, float max_distance);

// Once a frame, and at least every 0.3 seconds: it is what keeps the streams filled.
void snd_update();
