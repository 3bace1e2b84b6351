// The pool of channels: the mixer's sources, of which a playing voice has one.
#pragma once

#include "Platform/Audio/Audio.h"
#include "SDK/Sound/Sample.h"
#include "SDK/Sound/Voice.h"

enum class ChannelKind {
    Long,       // holds a whole sample, or streams
    Static,     // holds a whole sample; it can pan, but cannot be placed in space
    Streaming,  // a ring of 0.3 seconds
};

// A sample on its way through a channel's ring.
struct sSndStream {
    Ref<sWavSource> source;  // none once it has ended
    i32 loops_remaining;
};

struct sSndChannel {
    ChannelKind kind;
    size_t capacity;  // samples
    AudioSource output;
    bool in_use;
    std::optional<sSndStream> stream;

    // A whole sample stays in its channel after the voice has ended, and plays again without a copy. When it is to
    // play twice at once, the second voice gets a short-lived duplicate of the channel.
    const sSndSample* held_sample;
    AudioClip held_clip;
    sSndChannel* duplicate_of;
    u32 duplicate_count;

    bool emulates_position;  // by volume and pan
    float last_volume;
    float last_pan;
};

bool ds_open();
void ds_close();

bool ds_channel_available(const sSndVoice& voice);
// Whether taking this channel from its voice would serve the other.
bool ds_channel_can_pass_to(const sSndChannel& channel, const sSndVoice& voice);

// These two leave the channel ready to play the voice's sample. Null when that cannot be opened.
sSndChannel* ds_channel_acquire(const sSndVoice& voice);
sSndChannel* ds_channel_reuse(const sSndVoice& voice, sSndChannel& channel);

// Answers the channel when it stays in the pool.
sSndChannel* ds_channel_release(sSndChannel& channel);

void ds_channel_play(sSndChannel& channel);
// Whether it still plays.
bool ds_channel_poll(const sSndChannel& channel);

// The sample is about to be freed.
void ds_forget_sample(const sSndSample& sample);

// Refills the voice's stream, and passes its volume and position to its channel.
void ds_voice_service(sSndVoice& voice);
