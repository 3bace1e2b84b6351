// The playing of the sounds that world objects carry.
#pragma once

#include <string_view>

#include "Source/World/AmbientSound.h"

// The SampleHandle of "<name>.wav" among the effects, which is good until the mission ends. A failure is reported once.
u32 ambient_sound_load(std::string_view name);
void ambient_samples_release();

// The contents of KR_Ambient_Sound, and the whole block.
void ambient_sound_read(sAmbientSound& sound, sTokenFile& file);
bool ambient_sound_write(const sAmbientSound& sound, sTokenFile& file);

void ambient_sound_start(Handle object, sAmbientSound& sound);
void ambient_sound_start_dying(Handle object, const Vec3& position, sAmbientSound& sound);
void ambient_sound_stop(sAmbientSound& sound);
