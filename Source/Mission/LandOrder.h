// `Land_Order`: every member down on its own landing place near the waypoint.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// The place of that join number, when the order is a landing.
const Vec3* land_order_place(Handle order, u32 join_index);
