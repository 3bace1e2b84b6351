// The makers behind `light_create`. Each answers a zeroed light, or none when the heap is full.
#pragma once

#include "SDK/Render/Lights/Light.h"

Ref<sLight> make_directional_light();
Ref<sLight> make_point_light();
Ref<sLight> make_spot_light();
Ref<sLight> make_fog_light();

// The lights that are on, the last one switched on first.
std::span<sLight* const> lights_switched_on();

// Takes a light that is going out of the active set and out of every scope.
void light_active_forget(sLight& light);
void light_active_reset();
