// What an airfield's aeroplanes do next: the take-off wave taxis out, holds, and leaves in pairs; the landing wave
// comes in one at a time and taxis to the stands.
#include <algorithm>

#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Aircraft/Airfield.h"
#include "Source/World/Geometry.h"
#include "Source/World/Random.h"

namespace {

constexpr u32 TAXIING = 2;              // the progress of an aeroplane that has reached the first point of the path out
constexpr float HOLD_TIME = 0.5f;       // seconds between two questions of a holding aeroplane
constexpr float PAIR_INTERVAL = 10.0f;  // seconds
constexpr float CLIMB_DISTANCE = 8000.0f, CLIMB_HEIGHT = 5000.0f;  // metres

enum class TakeOffStep { Taxi, TakeOff, Climb, Hold, Delete };

template <class Chances>
u32 pick_by_chance(const Chances& chances, u32 roll)
{
    u32 sum = 0, index = 0;
    for (const u32 chance : chances) {
        if (roll < (sum += chance))
            return index;
        ++index;
    }
    return index - 1;
}

// An empty slot counts as having gone ahead, or the rest of the wave would wait for ever.
u32 progress_before(const sAirfield& airfield, size_t slot)
{
    return slot == 0 || !airfield.slots[slot - 1].aircraft ? TAXIING : airfield.slots[slot - 1].progress;
}

bool all_aircraft_holding(const sAirfield& airfield)
{
    return std::all_of(airfield.slots.begin(), airfield.slots.begin() + airfield.wave_size,
                       [](const sWaveSlot& slot) { return slot.holding || !slot.aircraft; });
}

TakeOffStep after_hold(sAirfield& airfield, size_t slot)
{
    const float now = game_state.sim_time;
    airfield.all_holding = airfield.all_holding || all_aircraft_holding(airfield);
    if (airfield.all_holding && now - airfield.last_release > PAIR_INTERVAL) {
        ++airfield.releases;
        airfield.last_release = now;
    }
    return static_cast<i32>(slot) <= 2 * airfield.releases + 1 ? TakeOffStep::TakeOff : TakeOffStep::Hold;
}

TakeOffStep next_take_off_step(sAirfield& airfield, const sTaxiPlane& aircraft, size_t slot)
{
    sWaveSlot& place = airfield.slots[slot];
    if (place.progress == 0) {
        if (progress_before(airfield, slot) <= 1)
            return TakeOffStep::Hold;
        place.progress = 1;
        return TakeOffStep::Taxi;
    }
    switch (aircraft.mode) {
    case FlightMode::Taxi:
        if (place.progress < airfield.taxi_out_count) {
            ++place.progress;
            return TakeOffStep::Taxi;
        }
        place.holding = true;
        return TakeOffStep::Hold;
    case FlightMode::Hold: return after_hold(airfield, slot);
    case FlightMode::TakeOffRoll: return TakeOffStep::Climb;
    default: return TakeOffStep::Delete;
    }
}

// The aeroplanes of a wave fill the last take-off points.
Vec3 taxi_target(const sAirfield& airfield, u32 progress, size_t slot)
{
    if (progress >= airfield.taxi_out_count)
        return airfield.take_off_points[WAVE_SLOTS - airfield.wave_size + slot];
    return airfield.taxi_out[progress];
}

void carry_out(const sAirfield& airfield, sTaxiPlane& aircraft, size_t slot, TakeOffStep step)
{
    switch (step) {
    case TakeOffStep::Taxi:
        aircraft.target = taxi_target(airfield, airfield.slots[slot].progress, slot);
        aircraft.mode = FlightMode::Taxi;
        break;
    case TakeOffStep::TakeOff:
        aircraft.heading_goal = airfield.runway_direction;
        aircraft.mode = FlightMode::TakeOffRoll;
        break;
    case TakeOffStep::Climb:
        aircraft.target =
            aircraft.position + heading_vector(airfield.runway_direction) * CLIMB_DISTANCE + AXIS_Y * CLIMB_HEIGHT;
        aircraft.wanted_speed = FULL_SPEED;
        aircraft.mode = FlightMode::FlyToPoint;
        break;
    case TakeOffStep::Hold:
        aircraft.hold_timer = HOLD_TIME;
        aircraft.turn_while_holding = true;
        aircraft.heading_goal = airfield.runway_direction;
        aircraft.mode = FlightMode::Hold;
        break;
    case TakeOffStep::Delete: aircraft.mode = FlightMode::Delete; break;
    }
}

// Each is cleared to land at least so long after the one before; then it taxis along the path to the stands.
void next_landing_step(sAirfield& airfield, sTaxiPlane& aircraft, sWaveSlot& slot)
{
    const float now = game_state.sim_time;
    if (aircraft.mode == FlightMode::Parked) {
        if (now - airfield.last_release > LANDING_INTERVAL) {
            aircraft.mode = FlightMode::Land;
            airfield.last_release = now;
        }
        return;
    }
    if (++slot.progress >= airfield.taxi_in_count) {
        aircraft.mode = FlightMode::Delete;
        return;
    }
    aircraft.target = airfield.taxi_in[slot.progress];
    aircraft.mode = FlightMode::Taxi;
}

}  // namespace

bool airfield_spawn_wave(sAirfield& airfield)
{
    std::array<u32, MAX_AIRCRAFT_KINDS> kind_chances{};
    std::ranges::transform(airfield.kind_list(), kind_chances.begin(), &sAirfieldAircraft::chance);
    const u32 kind_roll = static_cast<u32>(engine_rand.next()) % WHOLE_CHANCE;
    const sAirfieldAircraft& kind =
        airfield.kinds[pick_by_chance(std::span(kind_chances).first(airfield.kind_count), kind_roll)];
    airfield.wave_size = pick_by_chance(kind.number_chances, static_cast<u32>(engine_rand.next()) % WHOLE_CHANCE) + 1;
    airfield.slots = {};
    for (u32 slot = 0; slot < airfield.wave_size; ++slot) {
        const sTaxiPlane* aircraft = taxi_plane_create(kind.type, airfield.handle);
        if (!aircraft)
            return false;
        airfield.slots[slot] = {aircraft->handle, 0, false};
    }
    return true;
}

bool airfield_update_order(sAirfield& airfield, sTaxiPlane& aircraft)
{
    const auto end = airfield.slots.begin() + std::min(airfield.wave_size, WAVE_SLOTS);
    const auto found = std::find_if(airfield.slots.begin(), end,
                                    [&](const sWaveSlot& slot) { return slot.aircraft == aircraft.handle; });
    if (found == end || airfield.wave == Wave::None) {
        aircraft.mode = FlightMode::Delete;
        return true;
    }
    const auto slot = static_cast<size_t>(found - airfield.slots.begin());
    if (airfield.wave == Wave::TakeOff)
        carry_out(airfield, aircraft, slot, next_take_off_step(airfield, aircraft, slot));
    else
        next_landing_step(airfield, aircraft, *found);
    return true;
}
