// The world's objects by side.
#include "Source/World/SideLists.h"

#include "Source/World/World.h"

namespace {

std::array<ObjectList, 4> lists;  // by Side

ObjectList& list_of(Side side)
{
    return lists[static_cast<size_t>(std::min(side, Side::All))];
}

double distance_squared(const Vec3& point, Handle handle)
{
    const sWorld* object = obj_get<sWorld>(handle);
    return object ? vec3_length_squared(object->position - point) : HUGE_VAL;
}

}  // namespace

const ObjectList& side_list_get(Side side)
{
    return list_of(side);
}

void side_list_add(Handle object, Side side)
{
    list_of(Side::All).append(object);
    if (side < Side::All)
        list_of(side).append(object);
}

// From every list, as the object may have changed sides since it came.
void side_list_remove(Handle object)
{
    for (ObjectList& list : lists)
        list.remove(object);
}

std::vector<Handle> get_side_objects_within(Handle handle, Side side, float radius)
{
    const sWorld* object = world_object(handle);
    return object ? get_side_objects_near_point(object->position, side, radius, handle) : std::vector<Handle>();
}

std::vector<Handle> get_side_objects_near_point(const Vec3& point, Side side, float radius, Handle skip)
{
    std::vector<Handle> found;
    if (side != Side::Friendly && side != Side::Enemy)
        return found;
    for (const Handle handle : list_of(side)) {
        if (handle != skip && distance_squared(point, handle) < radius * radius)
            found.push_back(handle);
    }
    return found;
}

Handle side_nearest_object(const Vec3& point, Side side, float radius, Handle skip)
{
    Handle nearest = 0;
    double least = radius * radius;
    if (side >= Side::All)
        return 0;
    for (const Handle handle : list_of(side)) {
        if (const double squared = distance_squared(point, handle); handle != skip && squared < least) {
            least = squared;
            nearest = handle;
        }
    }
    return nearest;
}
