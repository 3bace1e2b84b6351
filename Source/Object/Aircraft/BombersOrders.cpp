// The legs of a bombing flight: the way in, one after another at least five seconds apart; the run over the target;
// the way out, at whose end each vanishes.
#include <algorithm>

#include "Source/Core/GameState.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "Source/World/Random.h"

namespace {

constexpr float LAUNCH_INTERVAL = 5.0f;  // seconds

void fly_to(sTaxiPlane& aircraft, const Vec3& target, FlightMode mode = FlightMode::FlyToPoint)
{
    aircraft.target = target;
    aircraft.speed = aircraft.wanted_speed = FULL_SPEED;
    aircraft.mode = mode;
}

// Each comes in a little to one side of the one before, by its bombs' dispersion.
void start_run(const sBombers& bombers, sTaxiPlane& aircraft)
{
    fly_to(aircraft, bombers.position + AXIS_Y * bombers.bomb_height, FlightMode::BombingRun);
    aircraft.drop_radius = bombers.target_radius;
    const sWeaponType* bomb = weapon_type_get(aircraft.weapon_type);
    const float spread = bomb ? bomb->dispersion : 0.0f;
    aircraft.position.x += random_float(2.0f * spread) - spread;
    aircraft.position.z += random_float(2.0f * spread) - spread;
}

void next_ingress_leg(sBombers& bombers, sTaxiPlane& aircraft, sBomberSlot& slot)
{
    if (aircraft.mode == FlightMode::Parked) {
        if (game_state.sim_time - bombers.last_launch <= LAUNCH_INTERVAL)
            return;
        bombers.last_launch = game_state.sim_time;
    }
    if (++slot.point < bombers.ingress_count)
        return fly_to(aircraft, bombers.ingress[slot.point].position);
    start_run(bombers, aircraft);
    slot.stage = BomberStage::Run;
}

void next_egress_leg(const sBombers& bombers, sTaxiPlane& aircraft, sBomberSlot& slot)
{
    if (++slot.point < bombers.egress_count)
        fly_to(aircraft, bombers.egress[slot.point].position);
    else
        aircraft.mode = FlightMode::Delete;
}

}  // namespace

bool bombers_update_order(sBombers& bombers, sTaxiPlane& aircraft)
{
    const auto end = bombers.slots.begin() + std::min(bombers.aircraft_count, FLIGHT_SLOTS);
    const auto slot = std::find_if(bombers.slots.begin(), end,
                                   [&](const sBomberSlot& one) { return one.aircraft == aircraft.handle; });
    if (slot == end || !bombers.ingress_count || !bombers.egress_count) {
        aircraft.mode = FlightMode::Delete;
        return true;
    }
    switch (slot->stage) {
    case BomberStage::Ingress: next_ingress_leg(bombers, aircraft, *slot); break;
    case BomberStage::Run:
        slot->point = 0;
        fly_to(aircraft, bombers.egress[0].position);
        slot->stage = BomberStage::Egress;
        break;
    case BomberStage::Egress: next_egress_leg(bombers, aircraft, *slot); break;
    }
    return true;
}
