// What the objectives ask of the objects that they name: squads and helicopter groups, their members and leaders.
#include "Source/Mission/ObjectiveTargets.h"

#include <algorithm>

#include "Source/Mission/Group.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/World.h"

bool objective_mark_target(Handle object)
{
    sWorld* world = world_object(object);
    if (world)
        world->objective_target = true;
    return world != nullptr;
}

std::optional<std::vector<Handle>> objective_group_members(Handle group)
{
    if (const sSarge* squad = sarge_object(group))
        return std::vector<Handle>(squad->members.begin(), squad->members.begin() + squad->member_count);
    sGroupAI* flight = group_object(group);
    if (!flight)
        return std::nullopt;
    std::vector<Handle> helis;
    for (const sGroupMember& member : flight->active_members())
        helis.push_back(member.heli);
    return helis;
}

bool objective_group_holds(Handle group, Handle member)
{
    const std::optional<std::vector<Handle>> members = objective_group_members(group);
    return members && std::ranges::find(*members, member) != members->end();
}

Handle objective_unit_squad(Handle unit)
{
    const sGrunit* grunit = obj_as<sGrunit>(unit, form_Grunit);
    return grunit && sarge_object(grunit->squad) ? grunit->squad : 0;
}

Handle objective_group_leader(Handle group)
{
    const sGroupAI* flight = group_object(group);
    return flight && flight->member_count ? flight->members[0].heli : 0;
}
