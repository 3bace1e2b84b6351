// How a loose piece flies, bounces and comes to rest.
#include "Source/Object/Effects/Tumbling.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr float AIR_DRAG = 0.25f;     // by the second
constexpr float REBOUND = 0.3f;       // of its speed
constexpr float LEAST_BOUNCE = 6.0f;  // metres a second
constexpr float SUNKEN_DEPTH = 10.0f;

void land(Vec3& position, Vec3& velocity, sTumble& tumble, float size)
{
    const Impact surface = impact_on_terrain(position);
    const bool hard = velocity.y < -LEAST_BOUNCE;
    if (hard)
        explode_look("landing", position, surface, size);
    if (surface == Impact::Water)
        position.y -= SUNKEN_DEPTH;
    tumble.at_rest = !hard || surface == Impact::Water;
    velocity = Vec3{velocity.x, -velocity.y, velocity.z} * (tumble.at_rest ? 0.0f : REBOUND);
    tumble.rate *= REBOUND;
}

}  // namespace

sTumble tumble_at_random(float highest_rate)
{
    return {vec3_normalize(cosmetic_in_sphere(1.0f), AXIS_X), cosmetic_between(highest_rate / 3, highest_rate), false};
}

void tumble_step(Mat34& matrix, Vec3& velocity, sTumble& tumble, float size)
{
    if (tumble.at_rest)
        return;
    const float seconds = frame_clock.frame_time;
    velocity = (velocity - AXIS_Y * (GRAVITY * seconds)) * (1.0f / (1.0f + AIR_DRAG * seconds));
    matrix.position += velocity * seconds;
    matrix.rotation = matrix.rotation * mat3_axis_angle(tumble.axis, tumble.rate * seconds);

    const float ground = ground_height_at(matrix.position.x, matrix.position.z);
    if (matrix.position.y < ground && velocity.y < 0.0f) {
        matrix.position.y = ground;
        land(matrix.position, velocity, tumble, size);
    }
}
