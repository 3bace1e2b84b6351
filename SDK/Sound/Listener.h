// The ear, and how a voice sounds to it.
#pragma once

#include "Platform/Audio/Audio.h"
#include "SDK/Sound/Voice.h"

void snd_listener_reset();

// Works out the voice's relative position and distance, and its priority and volume at that distance.
void snd_voice_attenuate(sSndVoice& voice);

// For a channel that can only pan: from -1, left, to 1.
float snd_voice_pan(const sSndVoice& voice);

sAudioPlace snd_voice_place(const sSndVoice& voice);
