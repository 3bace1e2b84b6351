// The Vorlak's crew look at their target, or about them, and a sensor turns with each head.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

struct sVorlak;

constexpr size_t CREW_COUNT = 2;

struct sCrewLook {
    Vec3 direction;    // in the helicopter's frame
    float pitch, yaw;  // turned so far
    float hold_time;
};

void vorlak_turn_heads(sVorlak& heli);
