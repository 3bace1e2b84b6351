// `Smoke`: it trails from its owner, or stands as a column. It deletes itself when its time is up or its owner has
// gone, and all of these calls take 0 and stale handles.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// The last two burn at the root; a column is what rises from a wreck.
enum class SmokeKind : u32 { White, Grey, Black, Burning, Column };

constexpr float SMOKE_FOR_EVER = 1000000.0f;

struct sSmokeSettings {
    Vec3 position;  // in the owner's frame; without an owner, in the world
    SmokeKind kind;
    float lifetime = SMOKE_FOR_EVER;  // seconds
    float size = 1.0f;                // a new puff's width
    float final_size = 5.0f;          // and an old one's
    float spacing = 0.5f;             // from 0.1, thick, to 10, thin
};

// 0 when there are too many.
Handle smoke_create(Handle owner, const sSmokeSettings& settings);
// False when that is no smoke any more.
bool smoke_configure(Handle smoke, const sSmokeSettings& settings);
// It has that long left, and thins out towards the end.
void smoke_set_param(Handle smoke, float seconds);

// These end it. What is in the air drifts on.
void smoke_detach(Handle smoke);
void smokes_detach_owner(Handle owner);

inline Handle form_Smoke = 0;
bool smoke_register();

void smokes_update();
void smokes_tidy();
