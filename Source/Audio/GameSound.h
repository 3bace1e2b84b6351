// The game's sound from start-up to tidy-up: the output, the samples' folders and the frame's update. What is played is
// in Voices.h, Ambient.h and Radio.h.
#pragma once

#include <array>
#include <string>

#include "SDK/Sound/Sound.h"

constexpr i32 CREW_VOICE_COUNT = 16;

struct sSoundFolders {
    std::string effects, pilot, weapons_officer, veskora, tutor;
    std::array<std::string, CREW_VOICE_COUNT> crews;
};
inline sSoundFolders sound_folders;

// Under -no_sound these succeed and do nothing.
bool sound_init();
bool sound_read_data();
void sound_tidyup();

// Whether anything can be played: "sound.dat" has been read.
bool sound_is_ready();

// Ends every voice, empties the radio's queue and lets go of the ambient samples.
bool sound_stop_all();

// Once a frame, in every mode that can be heard, and while paused.
void sound_frame_update();

// Follows the language and `game_options.russian_voices`.
bool sound_set_language_dirs();
void sound_set_sample_dir(std::string_view folder);
// From that folder. A failure is reported.
SampleHandle sound_load_sample(std::string_view name, u32 flags);
