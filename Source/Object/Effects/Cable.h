// `Cable`: one line from a helicopter's hook to its load. MSG_CABLE_66 moves its ends.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/Method.h"

// Its two ends. The load's is null once that has gone.
constexpr Method<void(const Vec3* load_point, const Vec3& hook, float reel_rate)> MSG_CABLE_66{66};

// In the world database, with both ends at the position.
Handle cable_create(const Vec3& position);

inline Handle form_Cable = 0;
bool cable_register();

void cables_draw();
