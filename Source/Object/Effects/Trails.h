// `Smoke_Trail` and `Rocket Glow`, for things that fly on a flame. Both follow their owner's position and matrix, and
// delete themselves when their time is up or the owner has gone: nobody need keep the handle.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

enum class TrailKind : u32 { Rocket, Missile, Flare };

constexpr float WHILE_OWNER_LASTS = 1000000.0f;

// Call them once the owner stands at its start. `offset` is in its frame. They answer 0 when there are too many.
Handle smoke_trail_create(Handle owner, TrailKind kind, float seconds = WHILE_OWNER_LASTS, const Vec3& offset = {});
Handle rocket_glow_create(Handle owner, TrailKind kind, float seconds = WHILE_OWNER_LASTS, const Vec3& offset = {});

inline Handle form_Smoke_Trail = 0;
inline Handle form_Rocket_Glow = 0;
bool smoke_trail_register();
bool rocket_glow_register();

// For both forms.
void smoke_trails_update();
void smoke_trails_draw();
void smoke_trails_tidy();
