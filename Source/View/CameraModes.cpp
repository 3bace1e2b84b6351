// Switching the camera from one view to another.
#include "Source/View/CameraViews.h"
#include "Source/View/Infrared.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Random.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr ViewMode FIRST_UNKNOWN_MODE{19};
constexpr float POLE_LENGTH = 17.0f;
constexpr float DROP_DEPTH = 2.0f;      // below the helicopter
constexpr float DROP_CLEARANCE = 1.0f;  // above the ground, when the helicopter stands on it
constexpr float ORBIT_DISTANCE = 20.0f;
constexpr float ORBIT_RADII = 1.5f;  // as near as it comes, in radii of the target
constexpr float ORBIT_PITCH = 0.3f, TARGET_PITCH = 0.349f;
constexpr int MOST_STEPS_TO_A_SHAPE = 1000;

float somewhere_between(float low, float high)
{
    return low + (high - low) * cosmetic_rand.unit();
}

// Ahead of the helicopter, to either side and a little above.
Vec3 fly_by_offset()
{
    const float side = cosmetic_rand.unit() > 0.5f ? -1.0f : 1.0f;
    return {side * somewhere_between(10.0f, 25.0f), somewhere_between(5.0f, 10.0f), somewhere_between(30.0f, 60.0f)};
}

void start_orbit(sMobileCamera& camera, float distance, float pitch, float yaw)
{
    camera.orbit_distance = distance;
    camera.orbit_pitch = pitch;
    camera.orbit_yaw = yaw;
}

void orbit_object(sMobileCamera& camera, Handle handle)
{
    const sWorld* target = world_object(handle);
    camera.orbit_target = handle;
    camera.orbit_min_distance = target && target->shape ? object_radius(*target) * ORBIT_RADII : ORBIT_DISTANCE;
    start_orbit(camera, std::max(camera.orbit_min_distance, ORBIT_DISTANCE), ORBIT_PITCH, 0.0f);
}

Handle next_object_with_shape(Handle handle)
{
    if (!world_object(handle) || !world_db)
        return player_heli;
    for (int step = 0; step < MOST_STEPS_TO_A_SHAPE; ++step) {
        handle = worlddb_next(*world_db, handle);
        if (const sWorld* object = world_object(handle); object && object->shape)
            break;
    }
    return handle;
}

Handle next_ground_unit(Handle current)
{
    const Handle start = world_object(current) ? current : player_heli;
    if (!world_db)
        return start;
    Handle handle = worlddb_next(*world_db, start);
    while (handle != start && !handle_send(handle, MSG_IS_GRUNIT))
        handle = worlddb_next(*world_db, handle);
    return handle;
}

// These three answer whether the camera is to take the mode.
bool orbit_target_of(sMobileCamera& camera, const sWorld& heli)
{
    const sWorld* target = gun_target_hook ? world_object(gun_target_hook(heli.handle)) : nullptr;
    if (!target)
        return false;
    camera.orbit_target = target->handle;
    start_orbit(camera, ORBIT_DISTANCE, TARGET_PITCH, heading_of(heli.position - target->position));
    return true;
}

// Under the helicopter, but not inside the ground on which it stands.
Vec3 drop_place(const sWorld& heli)
{
    Vec3 place = heli.position - AXIS_Y * DROP_DEPTH;
    place.y = std::max(place.y, ground_height_at_2(place.x, place.z) + DROP_CLEARANCE);
    return place;
}

bool enter_view_of_player(sMobileCamera& camera, ViewMode mode, const sWorld& heli)
{
    switch (mode) {
    case ViewMode::DisplayZoom:
    case ViewMode::Inside:
        if (!heli.is_alive())
            obj_send(camera, Set_Mode, ViewMode::Chase, 0);
        return heli.is_alive();
    case ViewMode::Target: return orbit_target_of(camera, heli);
    case ViewMode::Drop: drop_view = {true, {0.0f, heli.angles.yaw, 0.0f}, drop_place(heli)}; return false;
    case ViewMode::Chase: break;
    case ViewMode::FlyBy:
        camera.position = point_beside(heli, fly_by_offset());
        camera_keep_above_ground(camera);
        break;
    case ViewMode::Pole: start_orbit(camera, POLE_LENGTH, 0.0f, 0.0f); break;
    default: return false;
    }
    camera.follow = heli.handle;
    return true;
}

bool enter_view(sMobileCamera& camera, ViewMode mode, Handle object)
{
    switch (mode) {
    case ViewMode::Frozen:
    case ViewMode::Editor:
    case ViewMode::Still: return true;
    case ViewMode::Dropped:
        camera.position = drop_view.position;
        camera.angles = drop_view.angles;
        drop_view.stored = false;
        return true;
    case ViewMode::FrozenOffset:
    case ViewMode::FixedOffset: flyby_preset = (flyby_preset + 1) % FIXED_OFFSET_COUNT; return true;
    case ViewMode::Padlock:
        if (!handle_send(cockpit_object, MSG_SHAPE_VISIBLE))
            return false;
        camera.follow = object;
        return true;
    case ViewMode::NextObject: orbit_object(camera, next_object_with_shape(camera.orbit_target)); return true;
    case ViewMode::GroundUnit: orbit_object(camera, next_ground_unit(camera.orbit_target)); return true;
    case ViewMode::Object:
        if (!handle_send(object, MSG_IS_WORLD_OBJECT))
            return false;
        orbit_object(camera, object);
        return true;
    case ViewMode::Weapon: return camera_choose_weapon(camera);
    default: break;
    }
    const sWorld* heli = world_object(player_heli);
    return heli && enter_view_of_player(camera, mode, *heli);
}

}  // namespace

ViewMode camera_set_mode(sMobileCamera& camera, ViewMode mode, Handle object)
{
    const ViewMode previous = camera.view_mode;
    if (mode >= FIRST_UNKNOWN_MODE)
        mode = ViewMode::Inside;
    if (previous == ViewMode::Weapon && mode != ViewMode::Weapon)
        ir_view_set(ir_view_wanted);
    if (enter_view(camera, mode, object))
        camera.view_mode = mode;
    return previous;
}
