// Whether the main rotor hits the ground or something that stands near. One line of the disc is tested in each frame.
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Render/Shapes/RayTests.h"
#include "Source/Audio/SoundEffects.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Heli/Vorlak/FlightStep.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"

namespace {

constexpr Vec3 ROTOR_HUB = {0.0f, 2.1f, -1.0f};
constexpr float ROTOR_RADIUS = 7.5f;
constexpr float BLADE_STEP = radians(117.0f);  // which comes round to every ninth degree
constexpr float GROUND_STRIKE_HEIGHT = 5.0f;
constexpr float FAR_TIP_PROOF_UNTIL = 9.0f;

// The blades break on what they hit: it is heard before the crash.
void break_blades(sVorlak& heli)
{
    sound_play({.object = heli.handle, .sample = sound_effect(FX_HELI_ROTOR_STRIKE), .position = heli.position});
    obj_send(heli, MSG_APPLY_FULL_DAMAGE);
}

bool is_underground(const Vec3& point)
{
    return point.y < ground_height_at_2(point.x, point.z);
}

void strike_ground(sVorlak& heli, const Vec3& tip, const Vec3& far_tip)
{
    if ((is_underground(tip) && ground_can_harm(heli))
        || (is_underground(far_tip) && ground_can_harm(heli, FAR_TIP_PROOF_UNTIL)))
        break_blades(heli);
    else if (heli.position.y < water_level && ground_surface_kind(far_tip.x, far_tip.z) == SurfaceKind::Water)
        vorlak_destroy_engines(heli);
}

void strike_object(sVorlak& heli, sWorld* object, const Vec3& hub, const Vec3& blade)
{
    if (!object || !object->shape)
        return;
    const auto hit = shape_ray_hit(*object->shape->shape, object->matrix, hub, blade, ROTOR_RADIUS);
    if (hit && vec3_length(hit->point * object->matrix - hub) < ROTOR_RADIUS) {
        break_blades(heli);
        obj_send(*object, MSG_APPLY_FULL_DAMAGE);
    }
}

}  // namespace

void flight_check_rotor_strike(sFlightWork& work)
{
    sVorlak& heli = work.heli;
    if (is_destroyed(heli, Component::Rotor1))
        return;
    const float angle = work.model.blade_angle = wrap_angle(work.model.blade_angle + BLADE_STEP);
    const Vec3 blade = Vec3{std::cos(angle), 0.0f, std::sin(angle)} * work.rotation();
    const Vec3 hub = ROTOR_HUB * heli.matrix;

    if (work.height < GROUND_STRIKE_HEIGHT)
        strike_ground(heli, hub + blade * ROTOR_RADIUS, hub - blade * ROTOR_RADIUS);
    for (const Handle object : locgrid_collect_around_object(heli.handle))
        strike_object(heli, world_object(object), hub, blade);
}
