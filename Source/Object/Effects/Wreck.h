// `Dead`, the wreck that stands where something was destroyed. It does nothing, and nothing hits it.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// In the world database. 0 when the shape cannot be loaded.
Handle dead_create(const Vec3& position, const Mat3& rotation, const char* shape_name);

inline Handle form_Dead = 0;
bool dead_register();
