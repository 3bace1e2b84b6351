// The pilot's head: how far it turns, and how it follows the keys and a padlocked object.
#include "Source/Cockpit/Head.h"

#include "SDK/GEN/Maths/Scalar.h"
#include "SDK/GEN/Shell/FrameClock.h"

namespace {

constexpr float WIDEST_YAW = radians(125.0f);
constexpr float HIGHEST_PITCH = radians(-65.0f), LOWEST_PITCH = radians(55.0f);
constexpr float TURN_RATE = radians(70.0f), FAST_TURN_RATE = radians(160.0f);
constexpr float FOLLOW_RATE = 14.0f;  // of the way to the goal, in a second
constexpr float GREATEST_ZOOM = 3.0f, ZOOM_RATE = 1.2f;

// Up, down, left and right. The last takes in the weapons officer and his displays.
constexpr sHeadTurn SNAPS[] = {
    {0.0f, radians(-35.0f)}, {0.0f, radians(22.0f)}, {radians(-70.0f), radians(5.0f)}, {radians(68.0f), radians(8.0f)}};

sHeadTurn limited(sHeadTurn turn)
{
    return {std::clamp(turn.yaw, -WIDEST_YAW, WIDEST_YAW), std::clamp(turn.pitch, HIGHEST_PITCH, LOWEST_PITCH)};
}

void turn_by(sHead& head, float right, float down)
{
    const float step = (view_fast ? FAST_TURN_RATE : TURN_RATE) * frame_clock.frame_time / head.zoom;
    head.goal = limited({head.goal.yaw + right * step, head.goal.pitch + down * step});
}

void zoom_by(sHead& head, float direction)
{
    head.zoom = std::clamp(head.zoom * std::exp(direction * ZOOM_RATE * frame_clock.frame_time), 1.0f, GREATEST_ZOOM);
}

}  // namespace

void head_move(sHead& head, ViewCommand command)
{
    switch (command) {
    case ViewCommand::Up: return turn_by(head, 0.0f, -1.0f);
    case ViewCommand::Down: return turn_by(head, 0.0f, 1.0f);
    case ViewCommand::Left: return turn_by(head, -1.0f, 0.0f);
    case ViewCommand::Right: return turn_by(head, 1.0f, 0.0f);
    case ViewCommand::ZoomIn: return zoom_by(head, 1.0f);
    case ViewCommand::ZoomOut: return zoom_by(head, -1.0f);
    case ViewCommand::Centre: head = {head.turn, {}, 1.0f}; return;
    default:
        if (command >= ViewCommand::FirstSnap && command <= ViewCommand::LastSnap)
            head.goal = SNAPS[static_cast<i32>(command) - static_cast<i32>(ViewCommand::FirstSnap)];
    }
}

bool head_look_along(sHead& head, const Vec3& direction)
{
    const sHeadTurn wanted = {std::atan2(direction.x, direction.z),
                              std::atan2(-direction.y, std::hypot(direction.x, direction.z))};
    const sHeadTurn possible = limited(wanted);
    if (possible.yaw != wanted.yaw || possible.pitch != wanted.pitch)
        return false;
    head.goal = wanted;
    return true;
}

Mat3 head_step(sHead& head)
{
    const float share = 1.0f - std::exp(-FOLLOW_RATE * frame_clock.frame_time);
    head.turn = {std::lerp(head.turn.yaw, head.goal.yaw, share), std::lerp(head.turn.pitch, head.goal.pitch, share)};
    return angles_to_rotation({head.turn.pitch, head.turn.yaw, 0.0f});
}
