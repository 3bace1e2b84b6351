// The game's sounds at play. A voice follows its object, goes on to the samples queued behind it, and is silent while
// the game is paused or in another mode than the one it was made in. Under -no_sound all of this does nothing.
//
//     sound_play({.sample = sound_effect(FX_THUNDER), .flags = VOICE_FLAT});
//     gun.voice = sound_start_voice_3d(gun.voice, {.object = gun.handle, .sample = sound_effect(FX_GUNFIRE_1)});
#pragma once

#include <optional>

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Audio/SoundEffects.h"
#include "Source/Core/Options.h"

// Never used twice, so one that outlasts its mission is as good as none.
enum class GameVoice : u32 { None };

struct sSoundRequest {
    Handle object = 0;  // it is followed while it exists
    SampleHandle sample = 0;
    u32 flags = VOICE_POSITIONAL;
    float volume = game_options.effects_volume;
    float priority = 0.5f, order_key = 0.5f;  // see `snd_play`
    std::optional<Vec3> position{};           // else the object's
    bool loop = false;
};

// Metres. Within the first a sound is at its loudest; beyond the second it is not heard.
struct sSoundRange {
    float min_distance, max_distance;
};

// While it is set, `sound_start_voice_3d` scales its volume by `game_options.rotor_volume`.
inline bool sound_volume_scaling = true;

// These are played once and then forgotten.
void sound_play(const sSoundRequest& request);
void sound_play_ranged(const sSoundRequest& request, sSoundRange range);
VoiceHandle sound_play_get_channel(const sSoundRequest& request);

// The next three answer a voice that is the caller's until `sound_voice_free`; given none, they make one.

// It starts once the listener is in range.
GameVoice sound_start_voice(const sSoundRequest& request, sSoundRange range);
// Cuts off what the voice plays, unless that is the same sample. Answers none while the sound effects are off.
GameVoice sound_start_voice_3d(GameVoice voice, const sSoundRequest& request);
// Plays after what the voice plays; a loop gives way at once. A sample that plays or waits already is not taken again
// without `repeat`.
GameVoice sound_start_voice_3d_params(GameVoice voice, const sSoundRequest& request, bool repeat = false);

void sound_voice_set_volume(GameVoice voice, float volume);
// What it plays, or will play again after a pause; else 0.
SampleHandle sound_voice_sample(GameVoice voice);
// Also drops what is queued.
void sound_voice_stop(GameVoice voice);
void sound_voice_free(GameVoice& voice);

// For the frame's and the mission's ends.
void sound_voices_update(const Vec3& listener);
void sound_voices_free_all();
