// `Sarge`, the leader of a squad of ground units: its members, its orders and the orders that it keeps for emergencies.
#include "Source/Object/Ground/Sarge.h"

#include "Source/Core/Settings.h"
#include "Source/Network/Session.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/SquadEdit.h"
#include "Source/World/Random.h"

namespace {

constexpr u32 AWAY_FROM_WORLD = WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
constexpr u32 WHOLE_CHANCE = 100;

std::span<Handle> members_of(sSarge& squad)
{
    return {squad.members.data(), squad.member_count};
}

void sarge_construct(sSarge& squad)
{
    form_send(squad, form_World, MSG_CONSTRUCT);
    squad.world_flags |= AWAY_FROM_WORLD;
    squad.flags |= OBJECT_MIRRORED;  // the host drives it
    squad.appearance = APPEARANCE_ALWAYS;
    squad.running_contingency = -1;
}

void sarge_destroy(sSarge& squad)
{
    for (const Handle member : members_of(squad)) {
        if (sGrunit* unit = grunit_object(member))
            unit->squad = 0;
    }
    squad.member_count = 0;
    form_send(squad, form_World, MSG_DESTROY);
}

bool is_objective_target(const sGrunit& unit)
{
    return unit.common.significance & (SIGNIFICANCE_PRIMARY | SIGNIFICANCE_SECONDARY);
}

bool may_roll(sSarge& squad)
{
    if ((squad.appearance & APPEARANCE_PERCENT) >= WHOLE_CHANCE || game_settings.all_squads || net_is_open())
        return false;
    for (const Handle member : members_of(squad)) {
        if (const sGrunit* unit = grunit_object(member); unit && is_objective_target(*unit))
            return false;
    }
    return true;
}

// Once, when the mission begins: by unit each member has its own chance, else the squad has one for all.
void roll_appearance(sSarge& squad)
{
    if (std::exchange(squad.rolled, true) || !may_roll(squad))
        return;
    const u32 percent = squad.appearance & APPEARANCE_PERCENT;
    const bool group_appears = static_cast<u32>(random_int_range(0, WHOLE_CHANCE - 1)) < percent;
    for (const Handle member : members_of(squad)) {
        const bool present = squad.appearance & APPEARANCE_BY_UNIT
                                 ? static_cast<u32>(random_int_range(0, WHOLE_CHANCE - 1)) < percent
                                 : group_appears;
        if (sGrunit* unit = grunit_object(member); unit && !present)
            grunit_set_absent(*unit, true);
    }
}

void sarge_begin_mission(sSarge& squad)
{
    form_send(squad, form_World, MSG_WORLD_141);
    obj_send(squad, MSG_HIDE_SHAPE);  // only the editor shows it
    sarge_follow_first_member(squad);
    roll_appearance(squad);
    sarge_orders_start(squad);
}

void sarge_update(sSarge& squad)
{
    sarge_follow_first_member(squad);
    if (squad.transport.activity == SquadActivity::Orders)
        sarge_orders_update(squad);
    else
        sarge_transport_update(squad);
}

}  // namespace

const sSquadOrder* sSarge::order() const
{
    if (running_contingency >= 0)
        return &contingencies[static_cast<size_t>(running_contingency)].order;
    return current < order_count ? &orders[current] : nullptr;
}

void sarge_follow_first_member(sSarge& squad)
{
    for (const Handle member : members_of(squad)) {
        if (const sGrunit* unit = grunit_object(member); unit && unit->is_alive()) {
            squad.position = squad.matrix.position = unit->position;
            return;
        }
    }
}

sSarge* sarge_object(Handle handle)
{
    return obj_as<sSarge>(handle, form_Sarge);
}

bool sarge_add_member(Handle squad_handle, Handle unit_handle)
{
    sSarge* squad = sarge_object(squad_handle);
    sGrunit* unit = grunit_object(unit_handle);
    if (!squad || !unit || unit->squad || squad->member_count >= MOST_SQUAD_MEMBERS)
        return false;
    squad->members[squad->member_count++] = unit_handle;
    unit->squad = squad_handle;
    unit->squad_name = squad->name();
    if (squad->member_count == 1)
        sarge_follow_first_member(*squad);
    return true;
}

void sarge_remove_member(Handle squad_handle, Handle unit_handle)
{
    sSarge* squad = sarge_object(squad_handle);
    if (!squad)
        return;
    std::span<Handle> members = members_of(*squad);
    const auto last = std::remove(members.begin(), members.end(), unit_handle);
    std::fill(last, members.end(), 0);
    squad->member_count = static_cast<u32>(last - members.begin());
    if (sGrunit* unit = grunit_object(unit_handle); unit && unit->squad == squad_handle)
        unit->squad = 0;
}

u32 sarge_living_members(const sSarge& squad)
{
    u32 count = 0;
    for (u32 index = 0; index < squad.member_count; ++index) {
        const sGrunit* unit = grunit_object(squad.members[index]);
        count += unit && unit->is_alive() && !unit->removal_queued;
    }
    return count;
}

bool sarge_conceals(Handle squad_handle)
{
    const sSarge* squad = sarge_object(squad_handle);
    return squad && (squad->concealment & SQUAD_CONCEALED);
}

bool sarge_register()
{
    return world_register()
           && form_define<sSarge>(
               form_Sarge, "Sarge", form_World,
               {method<sarge_construct>(MSG_CONSTRUCT), method<sarge_destroy>(MSG_DESTROY),
                method<sarge_load>(MSG_LOAD), method<sarge_save>(MSG_SAVE), method<sarge_copy_from>(MSG_COPY_FROM),
                method<sarge_update>(MSG_UPDATE), method<sarge_begin_mission>(MSG_WORLD_141),
                method<sarge_board>(MSG_SARGE_252), method<sarge_leave>(MSG_SARGE_251),
                method<sarge_board_at_once>(MSG_SARGE_253), method<sarge_edit_record>(MSG_SARGE_117),
                method<sarge_route>(MSG_SARGE_131), method<form_reply_true>(MSG_IS_SARGE), no_method(MSG_TAKE_DAMAGE),
                no_method(MSG_DIE), no_method(MSG_WORLD_123), no_method(MSG_WORLD_124)});
}
