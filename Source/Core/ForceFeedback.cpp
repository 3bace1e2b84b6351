// The forces on the joystick during a mission.
#include "Source/Core/ForceFeedback.h"

#include "SDK/GEN/Maths/Scalar.h"

namespace {

constexpr float HALF_TURN = 18000.0f, FULL_TURN = 36000.0f;
// Hundredths of a degree in a radian, by the short half turn, as the forces' directions have always been reckoned: a
// little over 100 * degrees(1.0f) (by 8 in ten million), which turns a direction by less than a fiftieth of its unit.
constexpr float DIRECTIONS_PER_RADIAN = HALF_TURN / SHORT_PI<float>;

constexpr sHapticEffect LIGHT_JOLT = {HapticKind::Jolt, 7000, 0, 1250, 50, 100};
constexpr sHapticEffect HEAVY_JOLT = {HapticKind::Jolt, 10000, 0, 1250, 100, 100};

struct sForce {
    sHapticEffect asked;
    std::optional<HapticId> id = {};
    std::optional<sHapticEffect> applied = {};  // what the device is known to hold
    bool restart = true;
};

struct sForces {
    HapticOpener open;
    std::unique_ptr<HapticDevice> device;  // null when there is none, or it was lost and did not come back

    sForce spring = {{HapticKind::Spring}}, damper = {{HapticKind::Damper}}, push = {{HapticKind::Push}};
    sForce light_gun = {LIGHT_JOLT}, heavy_gun = {HEAVY_JOLT};
} forces;

// Turned half round: the device wants to know where the force comes from.
i32 direction_of(float angle)
{
    const float direction = angle * DIRECTIONS_PER_RADIAN + HALF_TURN;
    if (direction > FULL_TURN - 1)
        return std::max(round_to_int(direction - FULL_TURN), 0);
    return round_to_int(direction < 0.0f ? direction + FULL_TURN : direction) % static_cast<i32>(FULL_TURN);
}

void ff_create_device()
{
    forces.device = nullptr;
    for (sForce* force : {&forces.spring, &forces.damper, &forces.push, &forces.light_gun, &forces.heavy_gun})
        *force = {force->asked};
    forces.device = forces.open();
}

bool ff_check_joystick()
{
    if (!forces.device || !forces.device->attached())
        ff_create_device();
    return forces.device != nullptr;
}

bool send(sForce& force)
{
    if (force.applied != force.asked) {
        if (force.id ? !forces.device->change(*force.id, force.asked)
                     : !(force.id = forces.device->create(force.asked)))
            return false;
        force.applied = force.asked;
    }
    force.restart = force.restart && !forces.device->start(*force.id);
    return !force.restart;
}

// What fails twice is tried again at the next call.
void apply(sForce& force)
{
    if (forces.device && !send(force) && ff_check_joystick())
        send(force);
}

void ff_set_damping(int coefficient)
{
    forces.damper.asked.strength = coefficient;
    apply(forces.damper);
}

void ff_set_raw_force(int magnitude, i32 direction)
{
    forces.push.asked = {HapticKind::Push, magnitude, direction};
    apply(forces.push);
}

void jolt(sForce& gun, float angle)
{
    gun.asked.direction = direction_of(angle);
    gun.restart = true;
    apply(gun);
}

}  // namespace

bool ff_mission_start(HapticOpener open)
{
    forces = {std::move(open)};
    if (ff_check_joystick())
        ff_set_spring(0, 0, 0, 0.0f);
    return forces.device != nullptr;
}

void ff_tidy()
{
    forces = {};
    ff_enabled = false;
}

void ff_reactivate()
{
    if (!forces.device || !ff_check_joystick())
        return;
    forces.push.applied.reset();
    for (sForce* force : {&forces.spring, &forces.damper, &forces.push}) {
        force->restart = true;
        apply(*force);
    }
}

void ff_set_spring(int damping, int spring, int force_magnitude, float force_angle)
{
    forces.spring.asked.strength = spring;
    apply(forces.spring);
    ff_set_damping(damping);
    ff_set_raw_force(force_magnitude, direction_of(force_angle));
}

void ff_fire_gun(float angle)
{
    jolt(forces.light_gun, angle);
}

void ff_fire_gun_2(float angle)
{
    jolt(forces.heavy_gun, angle);
}
