// `Grunit`, a ground unit that drives over the terrain to its place in its squad; `Grall`, one that is armed and
// fights; and `Man`, one on foot.
#include "Source/Object/Ground/Grunit.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/SideLists.h"
#include "Source/World/WorldFile.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr u32 AWAY_FROM_WORLD = WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
constexpr float TURNING_SLOWDOWN = 0.6f;  // radians off course at which it stops to turn
constexpr float STEEPEST_GROUND = 0.1f;   // the least upward part of a ground normal that a heading is raised along

sDefaultNames default_names = {"grunit", 10000};

void grunit_construct(sGrunit& unit)
{
    form_send(unit, form_Mobile, MSG_CONSTRUCT);
    unit.flags |= OBJECT_MIRRORED;  // the host drives it
}

}  // namespace

void grunit_stand_on_ground(sGrunit& unit)
{
    Vec3 normal = AXIS_Y;
    unit.position.y = ground_height_at(unit.position.x, unit.position.z, &normal);
    Mat3 rotation = angles_to_rotation(unit.angles);
    if (!form_is_a(unit.created_as, form_Man)) {
        // Raised or lowered onto the slope, so that seen from above it keeps its heading: the direction that a save
        // takes from its matrix is then the one that it was loaded with.
        const Vec3 ahead = heading_vector(unit.angles.yaw);
        const float rise = ahead.y - (normal.x * ahead.x + normal.z * ahead.z) / std::max(normal.y, STEEPEST_GROUND);
        rotation = mat3_look_along({ahead.x, rise, ahead.z}, normal);
    }
    unit.matrix = {rotation, unit.position};
    world_place_shape(unit, unit.matrix);
}

namespace {

void bind_class(sGrunit& unit, sTokenFile& file)
{
    unit.ground_class = ground_class_of(unit.common.type);
    if (!unit.ground_class && !loading_reference_objects)
        report_at(file, fmt::format("<{}> is no type of ground unit", classes_get_type_name(unit.common.type)));
}

bool grunit_load(sGrunit& unit, sTokenFile& file)
{
    const bool whole = read_form_blocks(unit, file, "Grunit", [&](TokenId id) {
        if (id == KR_GroupName)
            read_or_report(file, "Cannot read squad name", unit.squad_name);
        else
            app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
    });
    bind_class(unit, file);
    grunit_stand_on_ground(unit);
    return whole;
}

bool grunit_save(sGrunit& unit, sTokenFile& file)
{
    return write_form_block(unit, file, form_Grunit, [&] {
        return unit.squad_name.empty() || write_item(file, KR_GroupName, unit.squad_name.view());
    });
}

bool grunit_copy_from(sGrunit& unit, const sBase& base_source)
{
    const auto& source = static_cast<const sGrunit&>(base_source);
    const bool copied = form_send(unit, form_Mobile, MSG_COPY_FROM, source);
    unit.ground_class = source.ground_class;
    world_give_default_name(unit, default_names);
    if (!world_is_copying_reference())
        grunit_stand_on_ground(unit);  // as a loaded one stands, so that a save and a load leave it where it is
    return copied;
}

void grunit_resolve_refs(sGrunit& unit)
{
    const Handle squad = unit.squad_name.empty() ? 0 : world_find_object(unit.squad_name);
    if (!unit.squad && squad && !sarge_add_member(squad, unit.handle))
        app_error_box("Ground unit <{}> cannot join squad <{}>", unit.name(), unit.squad_name.view());
}

void leave_squad(sGrunit& unit)
{
    if (unit.squad)
        sarge_remove_member(std::exchange(unit.squad, 0), unit.handle);
}

bool grunit_die(sGrunit& unit)
{
    if (!unit.is_alive() || unit.removal_queued)
        return false;
    leave_squad(unit);
    grunit_stop(unit);
    return form_send(unit, form_Mobile, MSG_DIE);
}

void grunit_remove_quietly(sGrunit& unit)
{
    leave_squad(unit);
    form_send(unit, form_Mobile, MSG_WORLD_71);
}

void grunit_destroy(sGrunit& unit)
{
    leave_squad(unit);
    form_send(unit, form_Mobile, MSG_DESTROY);
}

void grunit_take_damage(sGrunit& unit, float amount, float penetration, Handle attacker, u32 sections)
{
    if (unit.is_alive() && !unit.absent && !unit.aboard)
        form_send(unit, form_Mobile, MSG_TAKE_DAMAGE, amount, penetration, attacker, sections);
}

// Turns towards the goal at its class's rate, slowing while it is far off course.
void steer(sGrunit& unit, const sGroundClass& kind, float seconds)
{
    const Vec3 line = unit.goal - unit.position;
    const float distance = std::hypot(line.x, line.z);
    const float off_course = wrap_angle(heading_of(line) - unit.angles.yaw);
    const float most_turn = kind.turn_rate * seconds;
    unit.angles.yaw = wrap_angle(unit.angles.yaw + std::clamp(off_course, -most_turn, most_turn));
    const float share = std::max(0.0f, 1.0f - std::abs(off_course) / TURNING_SLOWDOWN);
    const float speed = std::min(kind.speed * std::max(share, 0.1f), distance / std::max(seconds, 1e-3f));
    unit.velocity = heading_vector(unit.angles.yaw) * speed;
}

// Out of sight, and out of the grid and the side lists, so that nothing finds it.
void set_away(sGrunit& unit, bool was_away, bool away)
{
    if (was_away == away)
        return;
    grunit_stop(unit);
    if (away) {
        side_list_remove(unit.handle);
        locgrid_remove_object(unit.handle, std::exchange(unit.location_cell, NO_GRID_CELL));
        unit.world_flags |= AWAY_FROM_WORLD;
        obj_send(unit, MSG_HIDE_SHAPE);
    } else {
        unit.world_flags &= ~AWAY_FROM_WORLD;
        side_list_add(unit.handle, unit.common.side);
        world_update_location(unit);
        obj_send(unit, MSG_SHOW_SHAPE);
    }
}

}  // namespace

void grunit_move(sGrunit& unit)
{
    const float seconds = frame_clock.frame_time;
    if (!grunit_is_active(unit) || !unit.ground_class)
        return;
    if (unit.has_goal && !grunit_has_arrived(unit))
        steer(unit, *unit.ground_class, seconds);
    else
        unit.velocity = {};
    unit.position += unit.velocity * seconds;
    grunit_stand_on_ground(unit);
    world_update_location(unit);
}

sGrunit* grunit_object(Handle handle)
{
    return obj_as<sGrunit>(handle, form_Grunit);
}

void grunit_set_goal(sGrunit& unit, const Vec3& goal)
{
    unit.goal = goal;
    unit.has_goal = true;
}

void grunit_stop(sGrunit& unit)
{
    unit.has_goal = false;
    unit.velocity = {};
}

bool grunit_has_arrived(const sGrunit& unit)
{
    return !unit.has_goal || flat_distance(unit.position, unit.goal) < UNIT_ARRIVAL_DISTANCE;
}

float grunit_speed(const sGrunit& unit)
{
    return unit.ground_class ? unit.ground_class->speed : 0.0f;
}

bool grunit_is_active(const sGrunit& unit)
{
    return unit.is_alive() && !unit.removal_queued && !unit.absent && !unit.aboard && !unit.is_remote_copy();
}

void grunit_set_aboard(sGrunit& unit, bool aboard)
{
    const bool was_away = unit.absent || unit.aboard;
    unit.aboard = aboard;
    set_away(unit, was_away, unit.absent || unit.aboard);
}

void grunit_set_absent(sGrunit& unit, bool absent)
{
    const bool was_away = unit.absent || unit.aboard;
    unit.absent = absent;
    set_away(unit, was_away, unit.absent || unit.aboard);
}

bool grunit_hidden_from(Handle unit_handle, Handle observer)
{
    const sGrunit* unit = grunit_object(unit_handle);
    return unit && observer != player_heli && sarge_conceals(unit->squad);
}

bool grunit_register()
{
    sensor_hidden_hook = grunit_hidden_from;
    return mobile_register()
           && form_define<sGrunit>(
               form_Grunit, "Grunit", form_Mobile,
               {method<grunit_construct>(MSG_CONSTRUCT), method<grunit_destroy>(MSG_DESTROY),
                method<grunit_load>(MSG_LOAD), method<grunit_save>(MSG_SAVE), method<grunit_copy_from>(MSG_COPY_FROM),
                method<grunit_move>(MSG_UPDATE), method<grunit_resolve_refs>(MSG_RESOLVE_REFS),
                method<grunit_die>(MSG_DIE), method<grunit_remove_quietly>(MSG_WORLD_71),
                method<grunit_take_damage>(MSG_TAKE_DAMAGE), method<form_reply_true>(MSG_IS_GRUNIT)});
}
