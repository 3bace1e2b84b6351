// `World`, the form of everything that stands in the world: a name, a place, a shape, a side, armour and damage.
#include "Source/World/World.h"

#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Render/Shapes/Loading/ShapeParse.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/World/Ground.h"
#include "Source/World/GroundShadow.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/SideLists.h"
#include "Source/World/ViewDb.h"
#include "Source/World/WorldFile.h"
#include "Source/World/WorldSync.h"

namespace {

// The player's helicopter is drawn apart, and only from outside.
bool belongs_in_view_db(const sWorld& object)
{
    return game_state.mission_live && object.shape && object.handle != player_heli;
}

void update_view_cells(sWorld& object)
{
    object.view_cell = viewdb_move_object(*object.shape, object.view_cell);
    if (object.world_flags & WORLD_HEARS_WHEN_SEEN)
        object.notify_cell = viewdb_notify_move(object.handle, object.shape->matrix().position, object.notify_cell);
}

void drop_shape(sWorld& object)
{
    if (!object.shape)
        return;
    world_drop_shadow(object);
    viewdb_remove_object(*object.shape, std::exchange(object.view_cell, NO_VIEW_CELL));
    viewdb_notify_remove(object.handle, std::exchange(object.notify_cell, NO_VIEW_CELL));
    vtbl_release(std::exchange(object.shape, nullptr));
}

void leave_lists(sWorld& object)
{
    if (!(object.world_flags & WORLD_OUT_OF_SIDE_LISTS))
        side_list_remove(object.handle);
    locgrid_remove_object(object.handle, std::exchange(object.location_cell, NO_GRID_CELL));
}

void world_construct(sWorld& object)
{
    form_send(object, form_Base, MSG_CONSTRUCT);
    object.created_as = object.form;
    object.matrix = MAT34_IDENTITY;
    object.view_cell = object.notify_cell = NO_VIEW_CELL;
    object.location_cell = NO_GRID_CELL;
    object.detail_class = 1;
    object.shatter_name = "default";
    obj_send(object, MSG_GET_DAMAGE);
}

void world_destroy(sWorld& object)
{
    obj_send(object, MSG_TIDY_DAMAGE);
    ambient_hooks.stop(object.ambient);
    leave_lists(object);
    drop_shape(object);
    obj_send(object, MSG_SET_NET_LINK, nullptr);
    obj_send(object, MSG_SET_SYMBOL, nullptr);
    if (player_heli == object.handle)
        player_heli = 0;
}

bool world_db_add(sWorld& object, sObjectDb& db)
{
    if (!form_send(object, form_Base, MSG_DB_ADD, db))
        return false;
    if (loading_reference_objects)
        return true;
    if (!(object.world_flags & WORLD_OUT_OF_SIDE_LISTS))
        side_list_add(object.handle, object.common.side);
    world_update_location(object);
    return true;
}

void world_db_remove(sWorld& object, sObjectDb& db)
{
    form_send(object, form_Base, MSG_DB_REMOVE, db);
    leave_lists(object);
}

void world_begin_mission(sWorld& object)
{
    net_push_remote_state(object.net_history, object.matrix, game_state.sim_time, NET_NO_TIME, true);
    ambient_hooks.start(object.handle, object.ambient);
}

bool world_create_shape(sWorld& object, const char* name)
{
    if (!name || !*name) {
        drop_shape(object);
        return true;
    }
    Ref<sShapeInstance> instance = shape_load_named(name, object.matrix);
    if (!instance) {
        if (const std::string_view texture = shape_failed_texture(); !texture.empty())
            return report_failure("Could not create shape <{}>: cannot load its texture <{}>", name, texture);
        return report_failure("Could not create shape <{}>", name);
    }

    drop_shape(object);
    object.shape = instance.detach();
    object.shape->owner = object.handle;
    object.shape_name = name;
    if (belongs_in_view_db(object))
        update_view_cells(object);
    return true;
}

void world_set_matrix(sWorld& object, const Mat34& matrix)
{
    object.matrix = matrix;
    object.position = matrix.position;
    object.angles = rotation_to_angles(matrix.rotation);
    world_place_shape(object, matrix);
}

void world_show_in_place(sWorld& object)
{
    world_place_shape(object, {angles_to_rotation(object.angles), object.position});
}

u32 world_highlight(sWorld& object, u32 value)
{
    if (!object.shape || !viewdb_set_highlight(*object.shape, value))
        return HIGHLIGHT_UNCHANGED;
    return std::exchange(object.highlight, value);
}

bool world_light_from_above(sWorld& object, bool on)
{
    if (!object.shape)
        return !on;
    object.shape->flags = static_cast<u16>(LightMode::Upward);
    return on;
}

bool world_set_symbol(sWorld& object, const char* name)
{
    if (!name)
        return object.symbol && world_symbol_remove(std::exchange(object.symbol, nullptr)->name) == SymbolStatus::Done;
    if (object.symbol || world_symbol_add(name, object.handle) != SymbolStatus::Done)
        return false;
    object.symbol = world_symbol_find(name);
    return true;
}

bool world_shape_visible(const sWorld& object)
{
    return object.shape && !object.shape->hidden();
}

void set_visible(sWorld& object, bool visible)
{
    if (object.shape)
        object.shape->set_hidden(!visible);
}

void world_show_shape(sWorld& object)
{
    set_visible(object, true);
}

void world_hide_shape(sWorld& object)
{
    set_visible(object, false);
}

void world_apply_editor_filter(sWorld& object)
{
    const bool shown = object.flags & OBJECT_OF_MISSION ? editor_filter.mission_objects : editor_filter.world_objects;
    set_visible(object, shown && object.detail_class <= editor_filter.detail_class);
}

void world_leave_editor(sWorld& object)
{
    if (object.flags & OBJECT_OF_MISSION)
        world_apply_editor_filter(object);
    else
        set_visible(object, editor_filter.world_objects);
}

bool world_is_alive(const sWorld& object)
{
    return object.is_alive();
}

StateOfLife world_state_of_life(const sWorld& object)
{
    return object.state_of_life;
}

bool world_get_height(const sWorld& object, float& height)
{
    if (!world_terrain)
        return false;
    height = object.position.y - ground_height_at(object.position.x, object.position.z);
    return true;
}

bool world_get_direction(const sWorld& object, float& heading)
{
    heading = std::atan2(object.matrix.rotation.forward.x, object.matrix.rotation.forward.z);
    return true;
}

}  // namespace

bool world_register()
{
    return base_register() && common_register()
           && form_define<sWorld>(form_World, "World", form_Base,
                                  {
                                      method<world_construct>(MSG_CONSTRUCT),
                                      method<world_destroy>(MSG_DESTROY),
                                      method<world_load>(MSG_LOAD),
                                      method<world_save>(MSG_SAVE),
                                      method<world_copy_from>(MSG_COPY_FROM),
                                      method<world_set_reference_object>(MSG_SET_REFERENCE_OBJECT),
                                      method<world_db_add>(MSG_DB_ADD),
                                      method<world_db_remove>(MSG_DB_REMOVE),
                                      method<world_set_symbol>(MSG_SET_SYMBOL),
                                      method<world_set_matrix>(MSG_SET_MATRIX),
                                      method<world_create_shape>(MSG_CREATE_SHAPE),
                                      method<world_shape_visible>(MSG_SHAPE_VISIBLE),
                                      method<world_show_shape>(MSG_SHOW_SHAPE),
                                      method<world_hide_shape>(MSG_HIDE_SHAPE),
                                      method<world_show_in_place>(MSG_CULTURAL_94),
                                      method<world_highlight>(Highlight),
                                      method<world_light_from_above>(MSG_WORLD_96),
                                      method<world_apply_editor_filter>(MSG_WORLD_129),
                                      method<world_leave_editor>(MSG_RALLY_POINT_130),
                                      method<world_get_damage>(MSG_GET_DAMAGE),
                                      method<world_tidy_damage>(MSG_TIDY_DAMAGE),
                                      method<world_take_damage>(MSG_TAKE_DAMAGE),
                                      method<world_apply_full_damage>(MSG_APPLY_FULL_DAMAGE),
                                      method<world_projectile_hit>(MSG_WORLD_123),
                                      method<world_weapon_hit>(MSG_WORLD_124),
                                      method<world_die>(MSG_DIE),
                                      method<world_remove_quietly>(MSG_WORLD_71),
                                      method<world_is_alive>(MSG_WORLD_75),
                                      method<world_state_of_life>(MSG_WORLD_76),
                                      method<world_get_height>(Get_Height),
                                      method<world_get_direction>(Get_Direction),
                                      method<world_begin_mission>(MSG_WORLD_141),
                                      method<world_set_net_link>(MSG_SET_NET_LINK),
                                      method<world_follow_history>(MSG_WORLD_133),
                                      method<world_send_state>(MSG_WORLD_134),
                                      method<world_is_simulated_here>(MSG_WORLD_135),
                                      method<world_receive_state>(MSG_WORLD_136),
                                      method<world_send_damage>(MSG_WORLD_139),
                                      method<world_send_end>(MSG_WORLD_140),
                                      method<form_reply_true>(MSG_IS_WORLD_OBJECT),
                                  },
                                  {embedded(&sWorld::common, form_Common_Types)});
}

Side object_get_side(Handle handle)
{
    const sWorld* object = world_object(handle);
    return object ? object->common.side : Side::Neutral;
}

CommonType object_get_common_type(Handle handle)
{
    const sWorld* object = world_object(handle);
    return object ? object->common.type : BASE_TYPE;
}

i32 object_get_type_score(Handle handle)
{
    return classes_get_score(object_get_common_type(handle));
}

float object_radius(const sWorld& object)
{
    return object.shape ? object.shape->bounds.radius : 0.0f;
}

void world_place_shape(sWorld& object, const Mat34& matrix)
{
    if (object.shape)
        object.shape->set_matrix(matrix);
    if (belongs_in_view_db(object))
        update_view_cells(object);
}

void world_update_location(sWorld& object)
{
    if (!(object.world_flags & WORLD_OUT_OF_GRID))
        object.location_cell = locgrid_move_object(object.handle, object.position, object.location_cell);
}

Mat3 angles_to_rotation(const sAngles& angles)
{
    Mat3 rotation = MAT3_IDENTITY;
    mat3_rotate_y(rotation, angles.yaw);
    mat3_rotate_x(rotation, angles.pitch);
    mat3_rotate_z(rotation, angles.roll);
    return rotation;
}

sAngles rotation_to_angles(const Mat3& rotation)
{
    const Vec3& forward = rotation.forward;
    return {.pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z)),
            .yaw = std::atan2(forward.x, forward.z),
            .roll = std::atan2(rotation.right.y, rotation.up.y)};
}
