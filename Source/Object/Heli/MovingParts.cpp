// A helicopter's rotors and undercarriage, as its shape shows them.
#include "Source/Object/Heli/MovingParts.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"

namespace {

constexpr float BLUR_SPEED = 0.75f;
constexpr float STILL_TURN_RATE = 14.0f;  // radians a second
constexpr float BLURRED_TURN_RATE = 12.0f;
constexpr float GEAR_TRAVEL_TIME = 3.0f;

void show_part(sHelis& heli, i32 bit, bool shown)
{
    const u32 mask = 1u << (static_cast<u32>(bit) % 32);
    if (heli.shape)
        heli.shape->part_mask = shown ? heli.shape->part_mask | mask : heli.shape->part_mask & ~mask;
}

void show_undercarriage(sHelis& heli, bool shown)
{
    for (const i32 bit : heli.type->undercarriage_bits)
        show_part(heli, bit, shown);
}

// A move that is under way turns round where it is.
void heli_set_undercarriage(sHelis& heli, GearMove move)
{
    if (heli.type->undercarriage_bits.empty())
        return;
    sHeliUndercarriage& gear = heli.undercarriage;
    if (gear.move == GearMove::Idle)
        gear.position = move == GearMove::Lowering ? GEAR_TRAVEL_TIME : 0.0f;
    if (move == GearMove::Lowering)
        show_undercarriage(heli, true);
    if (move == GearMove::Idle && gear.move == GearMove::Raising)
        show_undercarriage(heli, false);
    gear.move = move;
}

void heli_undercarriage_update(sHelis& heli)
{
    sHeliUndercarriage& gear = heli.undercarriage;
    if (gear.move == GearMove::Idle)
        return;
    gear.position += gear.move == GearMove::Raising ? frame_clock.frame_time : -frame_clock.frame_time;
    if (gear.position < 0.0f || gear.position > GEAR_TRAVEL_TIME) {
        gear.position = 0.0f;
        heli_set_undercarriage(heli, GearMove::Idle);
    }
    heli.shape->set_animation_time(gear.position);
}

void blur_rotors(sHelis& heli, bool blurred)
{
    heli.rotors_blurred = blurred;
    for (size_t rotor = 0; rotor < ROTOR_COUNT; ++rotor) {
        show_part(heli, heli.type->still_rotors[rotor].bit, !blurred);
        show_part(heli, heli.type->blurred_rotors[rotor].bit, blurred);
    }
}

// The blurred disc turns more slowly as the rotor gathers speed.
void turn_rotors(sHelis& heli)
{
    const float speed = heli.engines.rotor_speed;
    const float rate =
        heli.rotors_blurred ? BLURRED_TURN_RATE * (4.0f * (1.0f - speed) + 2.0f) : STILL_TURN_RATE * speed;
    const float angle = rate * frame_clock.frame_time;
    const auto& [main, second] = heli.rotors_blurred ? heli.type->blurred_rotors : heli.type->still_rotors;

    if (Mat34* node = shape_node_matrix_ex(*heli.shape, main.node))
        mat3_rotate_y(node->rotation, angle);
    if (Mat34* node = shape_node_matrix_ex(*heli.shape, second.node)) {
        if (heli.type->has_tail_rotor)
            mat3_rotate_x(node->rotation, angle);
        else
            mat3_rotate_y(node->rotation, -angle);
    }
}

}  // namespace

void heli_rotor_animate(sHelis& heli)
{
    if (!heli.shape || !heli.type)
        return;
    if (const bool blurred = heli.engines.rotor_speed >= BLUR_SPEED; blurred != heli.rotors_blurred)
        blur_rotors(heli, blurred);
    turn_rotors(heli);
    heli_undercarriage_update(heli);
}

void heli_show_rotors(sHelis& heli)
{
    blur_rotors(heli, heli.engines.rotor_speed >= BLUR_SPEED);
}

bool heli_landing_gear(sHelis& heli, bool raise)
{
    if (!heli.type)
        return false;
    const bool moves = std::exchange(heli.gear_up, raise) != raise;
    heli.landing_offset = raise ? heli.type->gear_up : heli.type->gear_down;
    if (heli.is_player() && vorlak_has_lost_a_wheel(heli))
        return true;
    if (!heli.is_remote_copy())
        net_send(sNetLandingGear{.heli = heli.handle, .value = raise});
    if (moves)
        heli_set_undercarriage(heli, raise ? GearMove::Raising : GearMove::Lowering);
    if (!heli.is_player())
        heli.nav_lights_on = !raise;
    return true;
}
