#include "Source/Mission/ObjectiveTargets.h"

#include <algorithm>

#include "Source/World/World.h"

bool objective_mark_target(Handle object)
{
    sWorld* world = world_object(object);
    if (world)
        world->objective_target = true;
    return world != nullptr;
}

bool objective_is_target(Handle object)
{
    const sWorld* world = world_object(object);
    return world && world->objective_target;
}

std::optional<std::vector<Handle>> objective_group_members(Handle)
{
    return std::nullopt;
}

bool objective_group_holds(Handle group, Handle member)
{
    const std::optional<std::vector<Handle>> members = objective_group_members(group);
    return members && std::ranges::find(*members, member) != members->end();
}

Handle objective_unit_squad(Handle)
{
    return 0;
}

Handle objective_group_leader(Handle)
{
    return 0;
}
