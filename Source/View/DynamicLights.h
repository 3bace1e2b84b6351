// The point lights of flashes, flares and missiles. Each frame only the few that matter most to the main camera's view
// are given to the renderer.
#pragma once

#include <optional>
#include <span>

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "SDK/Render/Lights/LightColour.h"

// Counted from 1 in each mission; 0 is none.
using DynLightId = u32;

// The flashes stand still, and end by themselves. The other two follow their object until they are destroyed.
enum class DynLightKind : u32 { Flare = 0, ExplosionFlash = 1, MuzzleFlash = 2, Missile = 6 };

struct sCurvePoint {
    float time, value;  // the times ascend
};

// What is given here replaces what the kind brings.
struct sDynLightOverrides {
    std::optional<sLightColour> colour;
    std::span<const sCurvePoint> curve;  // copied
    std::optional<float> range;
};

void dynlight_init();
void dynlight_tidyup();

// It starts at the offset from the object, or without an object at the offset itself. `brightness` (3, 6 or 9) only
// ranks it among the others.
DynLightId dynlight_create(Handle object, const Vec3& offset, DynLightKind kind, i32 brightness,
                           const sDynLightOverrides& overrides = {});
// Takes an id that has gone.
void dynlight_destroy(DynLightId id);

// Once a frame, after the objects have moved.
void dynlight_update_all();
