// What the editor's squad dialogs exchange with squads: a record of one squad, made, read and applied here.
#include "Source/Object/Ground/SquadEdit.h"

#include <fmt/core.h>

#include "Source/Object/Ground/Grunit.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr u32 MOST_NAME_TRIES = 1000;

bool has_route(const sSquadOrder& order)
{
    return !order.destination.empty() && order.type != SquadOrderType::Halt;
}

void apply_orders(sSarge& squad, const sSquadEditRecord& record)
{
    squad.orders = record.orders;
    squad.order_count = std::min<u32>(record.order_count, SQUAD_ORDER_COUNT);
    squad.contingencies = record.contingencies;
    squad.contingency_count = std::min<u32>(record.contingency_count, SQUAD_CONTINGENCY_COUNT);
    squad.appearance = record.appearance;
    squad.concealment = record.target_player_only ? SQUAD_CONCEALED : 0;
    squad.group_type = record.group_type < GROUP_TYPE_COUNT ? record.group_type : 0;
}

// A unit that the record leaves out forgets the squad, or it would join it again when the file is next loaded.
void apply_members(sSarge& squad, const sSquadEditRecord& record)
{
    const auto old_members = squad.members;
    const u32 old_count = squad.member_count;
    while (squad.member_count)
        sarge_remove_member(squad.handle, squad.members[squad.member_count - 1]);
    for (const sSquadMemberRef& member : record.members)
        sarge_add_member(squad.handle, member.unit);
    for (u32 index = 0; index < old_count; ++index) {
        if (sGrunit* unit = grunit_object(old_members[index]); unit && unit->squad != squad.handle)
            unit->squad_name = "";
    }
}

// The name itself when it is free, else the first free one with a number after it.
std::string unique_name(std::string_view wanted)
{
    std::string name(wanted.empty() ? "squad" : wanted);
    for (u32 number = 1; world_symbol_find(name) && number < MOST_NAME_TRIES; ++number)
        name = fmt::format("{}{}", wanted, number);
    return name;
}

void rename(sSarge& squad, std::string_view name)
{
    obj_send(squad, MSG_SET_SYMBOL, nullptr);
    obj_send(squad, MSG_SET_SYMBOL, std::string(name).c_str());
    for (u32 index = 0; index < squad.member_count; ++index) {
        if (sGrunit* unit = grunit_object(squad.members[index]))
            unit->squad_name = name;
    }
}

}  // namespace

bool sarge_edit_record(sSarge& squad, sSquadEditRecord*& out)
{
    auto* record = new sSquadEditRecord{.squad = squad.handle,
                                        .orders = squad.orders,
                                        .order_count = squad.order_count,
                                        .state = SquadEditState::Edited,
                                        .appearance = squad.appearance,
                                        .contingencies = squad.contingencies,
                                        .contingency_count = squad.contingency_count,
                                        .target_player_only = (squad.concealment & SQUAD_CONCEALED) != 0,
                                        .group_type = squad.group_type};
    record->name = squad.name();
    for (u32 index = 0; index < squad.member_count; ++index) {
        const sGrunit* unit = grunit_object(squad.members[index]);
        if (!unit)
            continue;
        sSquadMemberRef& member = record->members.emplace_back();
        member.name = unit->name();
        member.type_name = classes_get_type_name(unit->common.type);
        member.unit = unit->handle;
    }
    out = record;
    return true;
}

u32 sarge_route(sSarge& squad, Vec3*& out)
{
    std::vector<Vec3> points;
    for (u32 index = 0; index < squad.order_count; ++index) {
        const Handle waypoint = world_find_object(squad.orders[index].destination);
        if (has_route(squad.orders[index]) && handle_send(waypoint, MSG_IS_SARGEWPT))
            points.push_back(world_object(waypoint)->position);
    }
    out = points.empty() ? nullptr : new Vec3[points.size()];
    std::copy(points.begin(), points.end(), out);
    return static_cast<u32>(points.size());
}

Handle sarge_set_unique_name(const sSquadEditRecord& record)
{
    sSarge* squad = world_db ? obj_create<sSarge>(form_Sarge) : nullptr;
    if (!squad)
        return 0;
    squad->flags |= OBJECT_OF_MISSION;
    obj_send(*squad, MSG_SET_SYMBOL, unique_name(record.name.view()).c_str());
    apply_orders(*squad, record);
    apply_members(*squad, record);
    if (obj_send(*squad, MSG_DB_ADD, *world_db))
        return squad->handle;
    obj_delete(squad->handle);
    return 0;
}

bool sarge_change_name(Handle handle, const sSquadEditRecord& record)
{
    sSarge* squad = sarge_object(handle);
    const Handle holder = world_find_object(record.name.view());
    if (!squad || record.name.empty() || (holder && holder != handle))
        return false;
    if (squad->name() != record.name.view())
        rename(*squad, record.name.view());
    apply_orders(*squad, record);
    apply_members(*squad, record);
    return true;
}
