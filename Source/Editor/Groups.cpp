// Squads of ground units and groups of helicopters, made from the selection and edited in the plug-in's list dialogs.
#include "Source/Editor/Groups.h"

#include <fmt/core.h>

#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Selection.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GroupInfo.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/SquadEdit.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr int MOST_NUMBERS = 1000;

// Ground units in no squad, or helicopters in no group; the others refuse the whole selection.
bool free_members(bool helis, EditorObjectList& members)
{
    for (const Handle handle : editor_selected_objects()) {
        const sGrunit* unit = obj_as<sGrunit>(handle, form_Grunit);
        const sHelis* heli = heli_object(handle);
        if (helis ? !heli || heli->group : !unit || unit->squad)
            return false;
        members.push_back(editor_object_entry(handle));
    }
    return true;
}

EditorObjectList free_helis_but(const std::vector<sObjRefInfo>& members)
{
    EditorObjectList helis;
    if (!world_db)
        return helis;
    for (const Handle handle : world_db->actives) {
        const sHelis* heli = heli_object(handle);
        if (heli && !heli->group
            && std::ranges::none_of(members, [&](const sObjRefInfo& member) { return member.value == handle; }))
            helis.push_back(editor_object_entry(handle));
    }
    return helis;
}

bool reserve(const std::string& name)
{
    return world_symbol_add(name, 0, SymbolKind::Reserved) == SymbolStatus::Done;
}

void make_squad(const sSquadEditRecord& record)
{
    const sWorldSymbol* held = world_symbol_find(record.name.view());
    if (held && held->kind == SymbolKind::Reserved)
        world_symbol_remove(record.name.view());
    sarge_set_unique_name(record);
}

Handle make_group(sHeligroupInfo& info)
{
    sGroupAI* group = world_db ? obj_create<sGroupAI>(form_Group_AI) : nullptr;
    if (!group)
        return 0;
    info.group = group->handle;
    if (heligroup_info_apply(info) && obj_send(*group, MSG_DB_ADD, *world_db))
        return info.group;
    obj_delete(info.group);
    return 0;
}

std::vector<sSquadEditRecord> squads_of_world()
{
    std::vector<sSquadEditRecord> squads;
    if (!world_db)
        return squads;
    for (const Handle handle : world_db->actives) {
        sSquadEditRecord* record = nullptr;
        if (handle_send(handle, MSG_SARGE_117, record) && record) {
            squads.push_back(*record);
            delete record;
        }
    }
    return squads;
}

}  // namespace

std::string editor_first_free_name(std::string_view prefix)
{
    std::string name;
    for (int i = 1; i < MOST_NUMBERS; ++i) {
        name = fmt::format("{}{}", prefix, i);
        if (!world_symbol_find(name))
            break;
    }
    return name;
}

sSquadEditRecord editor_new_squad_record(std::string_view name)
{
    sSquadEditRecord record{};
    record.name = name;
    record.state = SquadEditState::Added;
    record.appearance = SQUAD_NEW_APPEARANCE;
    return record;
}

void editor_group_ground_units()
{
    if (!editor_is_active())
        return;
    EditorObjectList members;
    if (!free_members(false, members)) {
        editor_ask(EditorCommand::UnmatchedGroup);
        return;
    }
    const std::string name = editor_first_free_name("squad");
    reserve(name);  // kept whatever the answer, so that the next squad is proposed another name
    sSquadEditRecord record = editor_new_squad_record(name);
    for (const sObjRefInfo& member : members) {
        sSquadMemberRef& added = record.members.emplace_back();
        added.name = member.name.view();
        added.type_name = member.second.view();
        added.unit = member.value;
    }
    // No list of squads: the dialog then offers only the ground units that are in none.
    if (editor_ask(EditorCommand::GroupComposition, reinterpret_cast<std::intptr_t>(&record)))
        make_squad(record);
}

void editor_edit_squads()
{
    if (!editor_is_active())
        return;
    std::vector<sSquadEditRecord> squads = squads_of_world();
    if (!editor_ask(EditorCommand::GroupList, reinterpret_cast<std::intptr_t>(&squads)))
        return;
    for (const sSquadEditRecord& record : squads) {
        switch (record.state) {
        case SquadEditState::Added: make_squad(record); break;
        case SquadEditState::Edited: sarge_change_name(record.squad, record); break;
        case SquadEditState::Removed:
            if (!sarge_object(record.squad))  // added and removed in the one list: there is no squad
                break;
            sarge_change_name(record.squad, record);
            editor_delete_object(record.squad);
            break;
        }
    }
}

void editor_group_helis()
{
    if (!editor_is_active())
        return;
    EditorObjectList members;
    if (editor_selected_objects().empty() || !free_members(true, members) || members.size() > EDITOR_MOST_GROUP_HELIS) {
        editor_ask(EditorCommand::UnmatchedGroup);
        return;
    }
    sHeligroupInfo info{};
    info.name = editor_first_free_name("Group");
    info.members = members;
    EditorObjectList available = free_helis_but(members);
    if (editor_ask(EditorCommand::EditHeliGroup, reinterpret_cast<std::intptr_t>(&info),
                   reinterpret_cast<std::intptr_t>(&available)))
        make_group(info);
}

void editor_edit_heli_groups()
{
    if (!editor_is_active() || !world_db)
        return;
    std::vector<sHeligroupInfo> groups;
    for (const Handle handle : world_db->actives) {
        sHeligroupInfo info{};
        if (handle_send(handle, MSG_IS_GROUP_AI) && heligroup_info_get(handle, info))
            groups.push_back(std::move(info));
    }
    EditorObjectList available = free_helis_but({});
    if (!editor_ask(EditorCommand::ListHeliGroups, reinterpret_cast<std::intptr_t>(&groups),
                    reinterpret_cast<std::intptr_t>(&available)))
        return;
    // Deleted first, then the edited ones, then the new: only the groups that the dialog changed.
    for (const sHeligroupInfo& info : groups) {
        if (info.edit == HeligroupEdit::Removed && group_object(info.group))
            editor_delete_object(info.group);
    }
    for (const sHeligroupInfo& info : groups) {
        if (info.edit == HeligroupEdit::Edited)
            heligroup_info_apply(info);
    }
    for (sHeligroupInfo& info : groups) {
        if (info.edit == HeligroupEdit::Added)
            make_group(info);
    }
}
