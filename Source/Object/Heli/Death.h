// The end of a helicopter's life.
#pragma once

#include "Source/Object/Heli/Heli.h"

void heli_killed(sHelis& heli, DeathKind kind);

// Tells the other machines of a network game, by its DeathKind.
void heli_send_end(sHelis& heli, u32 kind);

// Makes it a target again. Its damage, its engines and its group stay as they are.
void heli_come_back_to_life(sHelis& heli);

// To the tutor.
constexpr Method<void()> Player_Killed{242};

// After each frame's flight: a dead one that has struck the ground bursts into flames.
void heli_show_crash(sHelis& heli, const Vec3& velocity_before);
