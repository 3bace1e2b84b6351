// `Cable`: one line from a helicopter's hook to its load. MSG_CABLE_66 moves its ends.
#pragma once

#include "Source/Object/Ground/TransportMethods.h"

// In the world database, with both ends at the position.
Handle cable_create(const Vec3& position);

inline Handle form_Cable = 0;
bool cable_register();

void cables_draw();
