// The editor's commands on the selected objects: onto the ground, upright on its slope, deleted, in finer or coarser
// detail, into the world file or the mission file, onto a side, named, and the dialogs of bomber runs and rally points.
#include "Source/Editor/Commands.h"

#include "Source/Core/Reports.h"
#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Placement.h"
#include "Source/Editor/Selection.h"
#include "Source/Editor/WorldEdits.h"
#include "Source/Mission/RallyPoint.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldDb.h"

namespace {

void place_on_ground(Handle handle, bool height, bool slope)
{
    const sWorld* object = world_object(handle);
    if (!object)
        return;
    editor_note_world_edit(handle);
    Mat34 matrix = object->matrix;
    Vec3 normal = AXIS_Y;
    const float ground = ground_height_at(object->position.x, object->position.z, &normal);
    if (height)
        matrix.position.y = ground;
    if (slope)
        matrix.rotation = editor_frame_on_slope(normal);
    handle_send(handle, MSG_SET_MATRIX, matrix);
}

void edit_bombers(Handle object)
{
    sBombersEditRecord record;
    if (bombers_get_editor_record(object, record)
        && editor_ask(EditorCommand::BombingRun, reinterpret_cast<std::intptr_t>(&record)) && !record.cancelled)
        bombers_set_from_editor_record(record);
}

void edit_rally_point(Handle object)
{
    sRallyPointInfo info{};
    if (rally_point_info_get(object, info)
        && editor_ask(EditorCommand::RallyPoint, reinterpret_cast<std::intptr_t>(&info)) && !info.cancelled)
        rally_point_info_apply(info);
}

u32 detail_step(u32 detail, bool down)
{
    return down ? std::max(detail, 2u) - 1 : std::min(detail + 1, EDITOR_FINEST_DETAIL);
}

}  // namespace

Mat3 editor_frame_on_slope(const Vec3& normal)
{
    return placement_frame(normal, AXIS_Z);
}

void editor_apply_selection_keys()
{
    const sEditorHeld& held = editor_keys.held;
    if (editor_selection_kind() != EditorPickKind::Object || !(held.theight || held.tnorm || held.remove)
        || editor_gui_wants(EditorWants::Keyboard))
        return;
    if (held.remove && !editor_ask(EditorCommand::ConfirmDelete))
        return;
    const std::vector<Handle> objects = editor_selected_objects();
    if (held.remove)
        editor_selection_clear();
    for (const Handle object : objects) {
        if (held.theight || held.tnorm)
            place_on_ground(object, held.theight, held.tnorm);
        if (held.remove) {
            if (editor_pick.object == object)
                editor_pick = {};
            editor_note_world_removal(object);
            editor_delete_object(object);
        }
    }
}

void editor_change_detail(bool down, bool selected_only)
{
    if (!editor_is_active())
        return;
    if (!selected_only) {
        editor_filter.detail_class = detail_step(editor_filter.detail_class, down);
        if (world_db)
            worlddb_broadcast(*world_db, MSG_WORLD_129);
        return;
    }
    for (const Handle handle : editor_selected_objects()) {
        editor_note_world_edit(handle);
        sWorld& object = *world_object(handle);
        object.detail_class = detail_step(object.detail_class, down);
        obj_send(object, MSG_WORLD_129);
    }
}

void editor_toggle_mission_objects()
{
    for (const Handle handle : editor_selected_objects()) {
        editor_note_world_removal(handle);
        world_object(handle)->flags ^= OBJECT_OF_MISSION;
        editor_note_world_edit(handle);
    }
}

void editor_set_side(Side side)
{
    for (const Handle handle : editor_selected_objects()) {
        editor_note_world_edit(handle);
        world_object(handle)->common.side = side;
    }
}

bool editor_edit_object()
{
    const std::span<const sEditorPick> picks = editor_selection();
    if (!editor_is_active() || picks.size() != 1 || picks[0].kind != EditorPickKind::Object
        || !world_object(picks[0].object))
        return false;
    const Handle object = picks[0].object;
    if (bombers_object(object))
        edit_bombers(object);
    else if (rally_point_object(object))
        edit_rally_point(object);
    return true;
}

bool editor_rename_object(Handle handle, std::string_view name)
{
    sWorld* object = world_object(handle);
    if (!object || name.size() > EDITOR_NAME_LENGTH)
        return false;
    if (name == object->name())
        return true;
    if (name.empty()) {  // never entered as a name: the object's is taken away
        editor_note_world_edit(handle);
        return obj_send(*object, MSG_SET_SYMBOL, nullptr);
    }
    if (world_symbol_find(name)) {
        app_error_box("Object name {} already exists", name);
        return false;
    }
    // The new name goes in first, so that a table that refuses it leaves the object its old one.
    if (world_symbol_add(name, handle) != SymbolStatus::Done)
        return false;
    editor_note_world_edit(handle);
    const std::string old(object->name());
    object->symbol = world_symbol_find(name);
    if (!old.empty())
        world_symbol_remove(old);
    return true;
}

void editor_name_objects()
{
    EditorObjectList list;
    for (const Handle object : editor_selected_objects())
        list.push_back(editor_object_entry(object));
    if (!editor_ask(EditorCommand::ObjectList, reinterpret_cast<std::intptr_t>(&list)))
        return;
    for (const sObjRefInfo& entry : list) {
        const std::string_view name = entry.name.view();
        editor_rename_object(entry.value, name.substr(0, std::min(name.size(), EDITOR_NAME_LENGTH)));
    }
}
