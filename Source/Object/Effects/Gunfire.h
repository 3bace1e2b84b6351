// What is seen of a gun: its flash, and `Shell Cases`.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// Call it for each shot: the flash moves with the owner, takes the place of that muzzle's last one, and ends by itself.
// The position and the direction (of length 1) are in the world; `size` is its radius.
void muzzle_flash_create(Handle owner, const Vec3& position, const Vec3& direction, float size = 0.5f);
void muzzle_flashes_update();
void muzzle_flashes_draw();
void muzzle_flashes_tidy();

// An emitter that has at most that many cases in the air. Its owner ends it with `obj_delete`.
Handle shell_case_eject(u32 capacity);
// Throws one out, at `speed` from a gun that moves at `velocity`.
void shell_case_emit(Handle emitter, const Vec3& position, const Vec3& velocity, float speed);

inline Handle form_Shell_Cases = 0;
bool shell_cases_register();
