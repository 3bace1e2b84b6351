// `Airfield`: brings an airfield to life.
#include "Source/Object/Aircraft/Airfield.h"

#include "Source/Core/GameState.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Random.h"

namespace {

constexpr float APPROACH_DISTANCE = 8000.0f, APPROACH_HEIGHT = 4000.0f;  // metres, from the touchdown point
constexpr float LANDING_SPREAD = 5.0f;                                   // metres, from one aeroplane to the next

void airfield_destroy(sAirfield& airfield)
{
    airfield_free_arrays(airfield);
    form_send(airfield, form_World, MSG_DESTROY);
}

// One that failed to load stays idle.
bool can_run(const sAirfield& airfield)
{
    return airfield.kind_count && airfield.taxi_out_count >= MIN_TAXI_OUT_POINTS && airfield.taxi_in_count;
}

sTaxiPlane* own_aircraft(const sAirfield& airfield, Handle handle)
{
    sTaxiPlane* aircraft = taxi_plane_object(handle);
    return aircraft && aircraft->owner == airfield.handle ? aircraft : nullptr;
}

// The wave ends when none of its aeroplanes is left.
void forget_lost_aircraft(sAirfield& airfield)
{
    bool any = false;
    for (sWaveSlot& slot : airfield.slots) {
        if (slot.aircraft && !handle_send(own_aircraft(airfield, slot.aircraft) ? slot.aircraft : 0, MSG_WORLD_75))
            slot = {};
        any = any || slot.aircraft;
    }
    if (!any)
        airfield.wave = Wave::None;
}

void place_on_ground(sTaxiPlane& aircraft, const Vec3& point)
{
    aircraft.position.x = point.x;
    aircraft.position.z = point.z;
    obj_send(aircraft, MSG_TAXI_PLANE_77);
}

void start_take_off_wave(sAirfield& airfield, float now)
{
    airfield_spawn_wave(airfield);
    for (const sWaveSlot& slot : airfield.slots) {
        if (sTaxiPlane* aircraft = own_aircraft(airfield, slot.aircraft))
            place_on_ground(*aircraft, airfield.taxi_out[0]);
    }
    airfield.last_take_off_wave = now;
    airfield.take_off_jitter = random_float(airfield.take_off_period) - 0.5f * airfield.take_off_period;
    airfield.all_holding = false;
    airfield.wave = Wave::TakeOff;
    airfield.releases = -1;
}

// Far out on the runway's line, each a little beside the one before, waiting to be cleared.
void line_up_for_landing(const sAirfield& airfield, sTaxiPlane& aircraft, const Vec3& offset)
{
    aircraft.target = airfield.taxi_in[0] + offset;
    aircraft.target.y = ground_height_at_2(aircraft.target.x, aircraft.target.z);
    aircraft.speed = aircraft.wanted_speed = FULL_SPEED;
    aircraft.mode = FlightMode::Parked;
    aircraft.angles.yaw = airfield.runway_direction;
    const Vec3 approach = heading_vector(airfield.runway_direction) * -APPROACH_DISTANCE + AXIS_Y * APPROACH_HEIGHT;
    aircraft.position = aircraft.target + approach + offset;
}

void start_landing_wave(sAirfield& airfield, float now)
{
    airfield_spawn_wave(airfield);
    Vec3 offset = {};
    for (const sWaveSlot& slot : airfield.slots) {
        if (sTaxiPlane* aircraft = own_aircraft(airfield, slot.aircraft)) {
            offset.x += random_float(2.0f * LANDING_SPREAD) - LANDING_SPREAD;
            offset.z += random_float(2.0f * LANDING_SPREAD) - LANDING_SPREAD;
            line_up_for_landing(airfield, *aircraft, offset);
        }
    }
    airfield.last_landing_wave = now;
    airfield.landing_jitter = random_float(airfield.landing_period) - 0.5f * airfield.landing_period;
    airfield.wave = Wave::Landing;
    airfield.last_release = now - LANDING_INTERVAL;
}

// A tie goes to the landing wave.
void airfield_update(sAirfield& airfield)
{
    if (!can_run(airfield))
        return;
    if (airfield.wave != Wave::None)
        return forget_lost_aircraft(airfield);
    const float now = game_state.sim_time;
    const float take_off_due = airfield.take_off_period + airfield.last_take_off_wave + airfield.take_off_jitter - now;
    const float landing_due = airfield.last_landing_wave + airfield.landing_jitter + airfield.landing_period - now;
    if (take_off_due < 0.0f && (landing_due >= 0.0f || take_off_due < landing_due))
        start_take_off_wave(airfield, now);
    else if (landing_due < 0.0f)
        start_landing_wave(airfield, now);
}

}  // namespace

void world_group_construct(sWorld& group)
{
    form_send(group, form_World, MSG_CONSTRUCT);
    group.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
}

bool airfield_register()
{
    return world_register()
           && form_define<sAirfield>(
               form_Airfield, "Airfield", form_World,
               {method<world_group_construct>(MSG_CONSTRUCT), method<airfield_destroy>(MSG_DESTROY),
                method<airfield_update_order>(MSG_AIRFIELD_142), method<airfield_load>(MSG_LOAD),
                method<airfield_save>(MSG_SAVE), method<airfield_update>(MSG_UPDATE)});
}
