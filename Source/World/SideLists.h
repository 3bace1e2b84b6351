// The world's objects by side.
#pragma once

#include "SDK/GEN/Maths/Vector.h"
#include "Source/World/Classes.h"
#include "Source/World/ObjectList.h"

const ObjectList& side_list_get(Side side);

void side_list_add(Handle object, Side side);
void side_list_remove(Handle object);

// These are for the friendly and the enemy side. The object itself, or the one to skip, is left out.
std::vector<Handle> get_side_objects_within(Handle object, Side side, float radius);
std::vector<Handle> get_side_objects_near_point(const Vec3& point, Side side, float radius, Handle skip);

// For any one side. 0 when there is none within the radius.
Handle side_nearest_object(const Vec3& point, Side side, float radius, Handle skip);
