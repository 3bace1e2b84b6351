// Voices, as the rest of the sound system sees them. A voice either waits, or plays on a channel.
#pragma once

#include "SDK/GEN/Objects/List.h"
#include "SDK/Sound/Sound.h"

struct sSndChannel;
struct sSndSample;

struct sSndVoice {
    VoiceHandle handle;
    u32 flags;
    u32 owner;
    sSndSample* sample;
    i32 loop_count;
    float priority;
    float order_key;
    Vec3 position;
    Vec3 velocity;
    float volume;
    float min_distance;
    float max_distance;
    bool volume_changed;

    // As the listener hears it: see `snd_voice_attenuate`.
    Vec3 relative_position;
    float distance;
    float effective_priority;
    float effective_volume;

    sSndChannel* channel;
};

bool snd_voices_create();
void snd_voices_destroy();

sSndVoice* snd_voice_get(VoiceHandle handle);

// Ends the voices that have finished or faded, and gives channels to those that wait.
void snd_voices_update();
