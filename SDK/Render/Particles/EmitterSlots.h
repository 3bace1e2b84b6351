// What the pools and the drawing share. Only this folder uses it.
#pragma once

#include "SDK/Render/Particles/Particles.h"

constexpr u32 QUAD_CORNERS = 4;

// Null for a free slot.
sParticleEmitter* emitter_in_slot(size_t slot);
