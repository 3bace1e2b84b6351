// The sound that a world object carries: a loop while it stands, and perhaps one more when it is destroyed.
#pragma once

#include <string_view>

#include "SDK/GEN/Base/FixedText.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

struct sTokenFile;
enum class FxLevel : i32;
enum class GameVoice : u32;

// What the object's file says.
struct sAmbientDescription {
    FixedText<9> normal, dying;  // samples among the effects, without ".wav"; empty for none
    bool has_range;
    float min_distance, max_distance;
    FxLevel level;
};

struct sAmbientSound : sAmbientDescription {
    GameVoice voice;

    bool is_started() const { return voice != GameVoice{}; }
};

// The SampleHandle of "<name>.wav" among the effects, which is good until the mission ends. A failure is reported once.
u32 ambient_sound_load(std::string_view name);
void ambient_samples_release();

// The contents of KR_Ambient_Sound, and the whole block.
void ambient_sound_read(sAmbientSound& sound, sTokenFile& file);
bool ambient_sound_write(const sAmbientSound& sound, sTokenFile& file);

void ambient_sound_start(Handle object, sAmbientSound& sound);
void ambient_sound_start_dying(Handle object, const Vec3& position, sAmbientSound& sound);
void ambient_sound_stop(sAmbientSound& sound);
