// Where each of the outside views puts the camera, frame by frame.
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "Source/View/CameraViews.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr float GROUND_CLEARANCE = 3.0f;
constexpr float FLY_BY_REACH = 180.0f;

// The chase camera hangs on springs, which are slack between the two distances. Their stiffness is per second squared.
constexpr Vec3 CHASE_SNAP_OFFSET = {5.0f, 5.0f, -17.0f};
constexpr float CHASE_LONGEST_STEP = 0.02f;
constexpr float CHASE_HEIGHT = 5.0f, CHASE_NEAREST = 15.0f, CHASE_FARTHEST = 20.0f;
constexpr float CHASE_LIFT = 500.0f / 30.0f, CHASE_PUSH = 125.0f / 15.0f, CHASE_PULL = 250.0f / 34.0f;
constexpr float CHASE_DRAG = 5.0f, CHASE_FRICTION = 2.0f;

// The first ones are bolted to the airframe; the others only turn with its heading, and look at it.
constexpr u32 BOLTED_OFFSETS = 2;
constexpr Vec3 FIXED_OFFSETS[FIXED_OFFSET_COUNT] = {
    {-3.5f, 0.6f, -5.4f},  {3.5f, 0.6f, -5.4f},  {0.0f, 50.0f, -32.0f},  {0.0f, 5.0f, -25.0f},
    {20.0f, 5.0f, -25.0f}, {20.0f, 5.0f, 0.0f},  {20.0f, 5.0f, 25.0f},   {0.0f, 5.0f, 25.0f},
    {-20.0f, 5.0f, 25.0f}, {-20.0f, 5.0f, 0.0f}, {-20.0f, 5.0f, -25.0f},
};

float rough_length(const Vec3& vector)
{
    return fast_sqrt(vec3_dotf(vector, vector));
}

void aim_at(sMobileCamera& camera, const sWorld& object)
{
    const Vec3 gap = object.position - camera.position;
    camera.angles = {std::atan2(-gap.y, rough_length(gap)), heading_of(gap), 0.0f};
}

// Along x or z.
float chase_acceleration(float gap, float distance)
{
    if (distance < CHASE_NEAREST)
        return (gap - std::copysign(CHASE_NEAREST, gap)) * CHASE_PUSH;
    approach_value(gap, 0.0f, CHASE_FARTHEST);
    return gap * CHASE_PULL;
}

void chase_step(sMobileCamera& camera, const sWorld& object, float seconds)
{
    const Vec3 gap = object.position - camera.position;
    const float distance = rough_length(gap);
    const Vec3 acceleration = {chase_acceleration(gap.x, distance), (gap.y + CHASE_HEIGHT) * CHASE_LIFT,
                               chase_acceleration(gap.z, distance)};
    camera.velocity += acceleration * seconds;
    vector_damp(camera.velocity, CHASE_DRAG, CHASE_FRICTION, seconds);
    camera.position += camera.velocity * seconds;
}

void update_chase(sMobileCamera& camera, const sWorld& object)
{
    if (camera.chase_snap) {
        camera.position = point_beside(object, CHASE_SNAP_OFFSET);
        camera.velocity = {};
    } else {
        for (float left = frame_clock.frame_time; left > 0.0f; left -= CHASE_LONGEST_STEP)
            chase_step(camera, object, std::min(left, CHASE_LONGEST_STEP));
    }
    camera_keep_above_ground(camera);
    aim_at(camera, object);
}

void update_fly_by(sMobileCamera& camera, const sWorld& heli)
{
    if (rough_length(heli.position - camera.position) >= FLY_BY_REACH)
        obj_send(camera, Set_Mode, ViewMode::FlyBy, 0);
    aim_at(camera, heli);
}

void update_pole(sMobileCamera& camera, const sWorld& object)
{
    camera.position = camera_orbit_position(camera);
    camera.angles = {object.angles.pitch + camera.orbit_pitch, object.angles.yaw + camera.orbit_yaw,
                     object.angles.roll};
    camera_keep_above_ground(camera);
}

void update_fixed_offset(sMobileCamera& camera, const sWorld& heli)
{
    const Vec3& offset = FIXED_OFFSETS[flyby_preset];
    if (flyby_preset < BOLTED_OFFSETS) {
        camera.position = point_beside(heli, offset);
        camera.angles = heli.angles;
    } else {
        camera.position = heli.position + vec3_rotate_y(offset, heli.angles.yaw);
        camera.follow = heli.handle;
        aim_at(camera, heli);
    }
    camera_keep_above_ground(camera);
}

void update_orbit(sMobileCamera& camera)
{
    if (const sWorld* target = world_object(camera.orbit_target))
        camera.orbit_centre = target->position;
    camera.angles = {camera.orbit_pitch, camera.orbit_yaw, 0.0f};
    camera.position = camera_orbit_position(camera);
    camera_keep_above_ground(camera);
}

void update_outside(sMobileCamera& camera)
{
    const sWorld* followed = world_object(camera.follow);
    const sWorld* heli = world_object(player_heli);
    if (camera.is_orbiting())
        update_orbit(camera);
    else if (camera.view_mode == ViewMode::Chase && followed)
        update_chase(camera, *followed);
    else if (camera.view_mode == ViewMode::Pole && followed)
        update_pole(camera, *followed);
    else if (camera.view_mode == ViewMode::FlyBy && heli)
        update_fly_by(camera, *heli);
    else if (camera.view_mode == ViewMode::FixedOffset && heli)
        update_fixed_offset(camera, *heli);
    else if (camera.view_mode == ViewMode::Editor && camera_editor_steer)
        camera_editor_steer(camera.position, camera.angles, frame_clock.frame_time);
    camera.matrix = {angles_to_rotation(camera.angles), camera.position};
}

bool is_frozen(ViewMode mode)
{
    return mode == ViewMode::Frozen || mode == ViewMode::FrozenOffset || mode == ViewMode::Still;
}

}  // namespace

Vec3 camera_orbit_position(const sMobileCamera& camera)
{
    const Vec3 arm = angles_to_rotation({camera.orbit_pitch, camera.orbit_yaw, 0.0f}).forward * -camera.orbit_distance;
    const sWorld* holder = camera.view_mode == ViewMode::Pole ? world_object(camera.follow) : nullptr;
    return holder ? point_beside(*holder, arm) : camera.orbit_centre + arm;
}

// Water counts as ground.
void camera_keep_above_ground(sMobileCamera& camera)
{
    const float lowest = ground_height_at_2(camera.position.x, camera.position.z) + GROUND_CLEARANCE;
    if (camera.position.y < lowest) {
        camera.position.y = lowest;
        camera.velocity.y = std::max(camera.velocity.y, 0.0f);
    }
}

void camera_update(sMobileCamera& camera)
{
    if (is_frozen(camera.view_mode))
        return;
    if (camera.is_inside())
        camera_update_inside(camera);
    else if (camera.view_mode == ViewMode::Weapon)
        camera_update_weapon_view(camera);
    else
        update_outside(camera);
    if (camera.camera)
        camera.camera->placement = camera.matrix;
}
