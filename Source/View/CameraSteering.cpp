// What the view keys do to the dropped camera, the pole and the orbits.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/View/CameraViews.h"
#include "Source/World/Ground.h"

namespace {

// Per second. A Shift key adds the second to the first.
struct sRate {
    float slow, boost;

    float step() const { return (slow + (view_fast ? boost : 0.0f)) * frame_clock.frame_time; }
};

constexpr sRate TURN = {0.1f, 1.0f}, CLIMB = {5.0f, 20.0f}, ZOOM = {10.0f, 100.0f};
constexpr float CEILING = 10000.0f;

float lowest_height_at(const Vec3& place)
{
    constexpr float ABOVE_WATER = 3.0f, MARGIN = 2.0f;
    return std::max(ground_height_at_2(place.x, place.z), water_level + ABOVE_WATER) + MARGIN;
}

void steer_dropped(sMobileCamera& camera, ViewCommand command)
{
    float& height = camera.position.y;
    switch (command) {
    case ViewCommand::Up: camera.angles.pitch -= TURN.step(); break;
    case ViewCommand::Down: camera.angles.pitch += TURN.step(); break;
    case ViewCommand::Left: camera.angles.yaw += TURN.step(); break;
    case ViewCommand::Right: camera.angles.yaw -= TURN.step(); break;
    case ViewCommand::ZoomIn: height = std::max(height - CLIMB.step(), lowest_height_at(camera.position)); break;
    case ViewCommand::ZoomOut: height += height < CEILING ? CLIMB.step() : 0.0f; break;
    default: break;
    }
}

// A step that would swing it down into the ground is not taken.
void pitch_orbit(sMobileCamera& camera, float step)
{
    const float before = std::exchange(camera.orbit_pitch, camera.orbit_pitch + step);
    const bool descends = step * std::cos(camera.orbit_pitch) < 0.0f;
    if (const Vec3 place = camera_orbit_position(camera); descends && place.y < lowest_height_at(place))
        camera.orbit_pitch = before;
}

void steer_orbit(sMobileCamera& camera, ViewCommand command)
{
    float& distance = camera.orbit_distance;
    switch (command) {
    case ViewCommand::Up: pitch_orbit(camera, -TURN.step()); break;
    case ViewCommand::Down: pitch_orbit(camera, TURN.step()); break;
    case ViewCommand::Left: camera.orbit_yaw += TURN.step(); break;
    case ViewCommand::Right: camera.orbit_yaw -= TURN.step(); break;
    case ViewCommand::ZoomIn: distance = std::max(distance - ZOOM.step(), camera.orbit_min_distance); break;
    case ViewCommand::ZoomOut: distance += ZOOM.step(); break;
    default: break;
    }
}

}  // namespace

void camera_view_move(sMobileCamera& camera, ViewCommand command)
{
    if (camera.view_mode == ViewMode::Inside)
        handle_send(cockpit_object, View_Move, command);
    else if (camera.view_mode == ViewMode::Dropped)
        steer_dropped(camera, command);
    else if (camera.view_mode == ViewMode::Pole || camera.is_orbiting())
        steer_orbit(camera, command);
}
