// "sound.dat": how sound carries, the effects' samples, and the rules of the radio calls (docs/formats/sound.md).
#pragma once

#include <span>

#include "SDK/GEN/Base/FixedText.h"
#include "Source/Audio/RadioCalls.h"

struct sTokenFile;

// The higher, the sooner the player's options leave it out.
enum class FxLevel : i32 { Low, Medium, High };

// Times are in seconds.
struct sRadioRecord {
    FixedText<13> file;  // without ".wav"
    u32 priority;
    float longest_wait;
    float repeat_hold;  // for so long after it was spoken, it is not taken again
    float delay;
    bool not_in_network_game;
    FxLevel level;
    u32 chance;  // it is spoken when a draw from 0 to 99 is no higher
};

bool sound_file_read();
void sound_effects_release();

// By the number of the call; empty for an unknown speaker.
std::span<const sRadioRecord> radio_records(Speaker speaker);

// An unknown level is reported and leaves `level` as it was.
bool read_fx_level(sTokenFile& file, FxLevel& level);
bool write_fx_level(sTokenFile& file, FxLevel level);
