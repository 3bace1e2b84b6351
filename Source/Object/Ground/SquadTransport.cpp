// Squads in helicopters: walking to the door and in, out and away to the exit points, and the ground crews that
// hook cargo. Whatever happens on the way, the helicopter hears MSG_HELIS_255 at the end, or it would wait for ever.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Geometry.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float LONGEST_WALK = 90.0f;   // seconds, after which the stragglers are left behind
constexpr float CREW_WORK_TIME = 4.0f;  // at the cargo
constexpr u32 CREW_SIZE = 2;
constexpr float CREW_SPACING = 1.5f;  // metres
constexpr std::string_view CREW_TYPE = "RIFLEMAN", CREW_SHAPE = "soldier.s";

template <class Visit>
void for_each_living(sSarge& squad, Visit&& visit)
{
    const auto members = squad.members;  // a visit may take a member out
    for (u32 index = 0, count = squad.member_count; index < count; ++index) {
        sGrunit* unit = grunit_object(members[index]);
        if (unit && unit->is_alive() && !unit->removal_queued)
            visit(*unit);
    }
}

// One that cannot move is not waited for.
bool has_walked(const sGrunit& unit)
{
    return grunit_has_arrived(unit) || grunit_speed(unit) <= 0.0f;
}

bool carrier_is_alive(const sSarge& squad)
{
    const sWorld* heli = world_object(squad.transport.carrier);
    return heli && heli->is_alive() && !heli->removal_queued;
}

void finish_with(sSarge& squad, SquadActivity next)
{
    const Handle heli = squad.transport.carrier;
    squad.transport.activity = next;
    if (next != SquadActivity::Aboard)
        squad.transport.carrier = 0;
    handle_send(heli, MSG_HELIS_255);
}

bool may_move(const sSarge& squad, SquadActivity wanted)
{
    return squad.transport.activity == wanted && !squad.is_remote_copy();
}

// Anything aboard a carrier that has gone dies with it, and leaves nothing behind.
void die_aboard(sSarge& squad)
{
    for_each_living(squad, [&](sGrunit& unit) {
        unit.world_flags |= WORLD_NO_QUIET_WRECK;
        obj_send(unit, MSG_WORLD_71);
    });
    squad.transport = {};
}

void remove_crew(sSarge& squad)
{
    for_each_living(squad, [](sGrunit& unit) {
        unit.world_flags |= WORLD_NO_QUIET_WRECK;
        obj_send(unit, MSG_WORLD_71);
    });
    if (world_db)
        worlddb_queue_delete(world_db, squad.handle);
}

void board_step(sSarge& squad)
{
    bool all_in = true;
    for_each_living(squad, [&](sGrunit& unit) {
        if (unit.aboard)
            return;
        grunit_set_goal(unit, squad.transport.door.position);
        if (has_walked(unit) || squad.transport.timer > LONGEST_WALK)
            grunit_set_aboard(unit, true);
        else
            all_in = false;
    });
    if (!all_in)
        return;
    const bool crew = squad.transport.is_crew;
    finish_with(squad, crew ? SquadActivity::Orders : SquadActivity::Aboard);
    if (crew)
        remove_crew(squad);
}

void leave_step(sSarge& squad)
{
    bool all_out = true;
    for_each_living(squad, [&](sGrunit& unit) { all_out = all_out && has_walked(unit); });
    if (all_out || squad.transport.timer > LONGEST_WALK) {
        finish_with(squad, SquadActivity::Orders);
        sarge_orders_start(squad);
    }
}

// The crew walks to the cargo, works there, and walks back in.
void crew_step(sSarge& squad)
{
    sSquadTransport& transport = squad.transport;
    bool all_there = true;
    for_each_living(squad, [&](sGrunit& unit) { all_there = all_there && has_walked(unit); });
    if (!all_there && transport.timer < LONGEST_WALK)
        return;
    transport.work_left -= frame_clock.frame_time;
    if (transport.work_left > 0.0f)
        return;
    transport.activity = SquadActivity::Boarding;
    transport.timer = 0.0f;
}

sGrall* make_crewman(const Vec3& position, float heading)
{
    sGrall* man = world_db ? obj_create<sGrall>(form_Man) : nullptr;
    if (!man)
        return nullptr;
    man->flags |= OBJECT_NEVER_SAVED;
    man->common.type = classes_find_type(CREW_TYPE);
    man->ground_class = ground_class_of(man->common.type);
    man->angles.yaw = heading;
    obj_send(*man, MSG_SET_MATRIX, {angles_to_rotation(man->angles), position});
    obj_send(*man, MSG_CREATE_SHAPE, CREW_SHAPE.data());
    if (obj_send(*man, MSG_DB_ADD, *world_db))
        return man;
    obj_delete(man->handle);
    return nullptr;
}

}  // namespace

bool sarge_board(sSarge& squad, const sDoorway& door, Handle heli)
{
    if (squad.transport.activity != SquadActivity::Orders || !heli)
        return false;
    squad.transport = {.activity = SquadActivity::Boarding, .carrier = heli, .door = door};
    board_step(squad);  // an empty squad is done at once
    return true;
}

bool sarge_leave(sSarge& squad, const sDoorway& door, const std::span<const Vec3>& exits, Handle heli)
{
    if (!may_move(squad, SquadActivity::Aboard) || squad.transport.carrier != heli)
        return false;
    size_t slot = 0;
    for_each_living(squad, [&](sGrunit& unit) {
        obj_send(unit, MSG_SET_MATRIX, {door.matrix.rotation, door.position});
        grunit_set_aboard(unit, false);
        if (!exits.empty())
            grunit_set_goal(unit, exits[std::min(slot++, exits.size() - 1)]);
    });
    squad.transport.activity = SquadActivity::Leaving;
    squad.transport.timer = 0.0f;
    leave_step(squad);
    return true;
}

bool sarge_board_at_once(sSarge& squad, Handle heli)
{
    if (!may_move(squad, SquadActivity::Orders) || !heli)
        return false;
    for_each_living(squad, [](sGrunit& unit) { grunit_set_aboard(unit, true); });
    squad.transport = {.activity = SquadActivity::Aboard, .carrier = heli};
    return true;
}

void sarge_transport_update(sSarge& squad)
{
    sSquadTransport& transport = squad.transport;
    transport.timer += frame_clock.frame_time;
    if (transport.activity == SquadActivity::Aboard) {
        if (!carrier_is_alive(squad))
            die_aboard(squad);
        return;
    }
    if (transport.activity == SquadActivity::Boarding)
        board_step(squad);
    else if (transport.activity == SquadActivity::Leaving)
        leave_step(squad);
    else if (transport.activity == SquadActivity::Crew)
        crew_step(squad);
}

Handle sarge_create_at_drop(const sDoorway& door, const Vec3& work_point, Handle heli)
{
    sSarge* squad = world_db ? obj_create<sSarge>(form_Sarge) : nullptr;
    if (!squad)
        return 0;
    squad->flags |= OBJECT_NEVER_SAVED;
    squad->transport = {
        .activity = SquadActivity::Crew, .carrier = heli, .door = door, .is_crew = true, .work_left = CREW_WORK_TIME};
    const Vec3 side = door.matrix.rotation.right * CREW_SPACING;
    for (u32 index = 0; index < CREW_SIZE; ++index) {
        sGrall* man = make_crewman(door.position + side * static_cast<float>(index), heading_of(door.approach));
        if (man && sarge_add_member(squad->handle, man->handle))
            grunit_set_goal(*man, work_point + side * static_cast<float>(index));
        else if (man)
            obj_delete(man->handle);
    }
    if (obj_send(*squad, MSG_DB_ADD, *world_db))
        return squad->handle;
    obj_delete(squad->handle);
    handle_send(heli, MSG_HELIS_255);
    return 0;
}
