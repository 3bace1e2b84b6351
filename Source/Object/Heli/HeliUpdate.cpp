// A helicopter's frame.
#include "Source/Object/Heli/HeliUpdate.h"

#include "Source/Campaign/Crew.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Object/Effects/EffectMethods.h"
#include "Source/Object/Gunnery/WeaponsOfficer.h"
#include "Source/Object/Heli/AirflowSound.h"
#include "Source/Object/Heli/Death.h"
#include "Source/Object/Heli/EngineSound.h"
#include "Source/Object/Heli/Engines.h"
#include "Source/Object/Heli/PlayerFlight.h"
#include "Source/Object/Heli/Winch.h"
#include "Source/Object/Weapons/Stores.h"
#include "Source/World/Ground.h"
#include "Source/World/GroundShadow.h"

namespace {

constexpr i32 PLAYER_SHADOW_SIZE = 256, OTHER_SHADOW_SIZE = 4;  // texels
constexpr u32 PLAYER_SHADOW_LEVEL_BIAS = 3;
constexpr float CREW_SLOWEST_SCAN = 3.0f, CREW_SCAN_GAIN = 0.01f;  // seconds, and seconds a rating point

// The ground changes as it is drawn in more or less detail, or cratered, and the helicopter goes up and down with it.
void track_ground(sHelis& heli)
{
    if (std::exchange(heli.ground_known, true)) {
        const float rise = ground_height_at_2(heli.ground_point.x, heli.ground_point.z) - heli.ground_point.y;
        heli.position.y += rise;
        heli.start_position.y += rise;
        heli.ground_height += rise;
    } else {
        heli.ground_height = ground_height_at_2(heli.position.x, heli.position.z);
        heli.position.y = heli.ground_height - heli.landing_offset.height;
    }
    heli.matrix.position = heli.position;
}

// A crew of the team scans at its own pace: the better its second rating, the sooner.
float scan_interval(const sHelis& heli)
{
    const sCrewRecord* crew = heli.roster_member ? heli.roster_member->pilot : nullptr;
    return crew ? CREW_SLOWEST_SCAN - CREW_SCAN_GAIN * crew->ratings[CREW_REACTIONS_RATING].derived
                : TARGET_SCAN_INTERVAL;
}

void scan_for_targets(sHelis& heli)
{
    if (!heli.is_alive() || heli.last_scan_time + TARGET_SCAN_INTERVAL >= game_state.sim_time)
        return;
    heli.last_scan_time += scan_interval(heli);
    heli_rank_visible_enemies(heli);
    handle_send(heli.group, MSG_HELI_DONE_SEARCH, heli.handle);
    if (heli.is_player())
        heli_set_gun_target(heli, gunner_scan_targets(heli.gunner, heli));
}

void fly(sHelis& heli)
{
    if (!heli.is_player() || !player_flies_by_hand(heli)) {
        obj_send(heli.flier, MSG_SET_FLIER_MODE, heli);
        heli.matrix.rotation = angles_to_rotation(heli.angles);
    }
    heli.matrix.position = heli.position;
    world_update_location(heli);
}

// Not while the cockpit is shown.
void cast_shadow(sHelis& heli)
{
    if (handle_send(cockpit_object, MSG_SHAPE_VISIBLE))
        world_drop_shadow(heli);
    else if (heli.is_player())
        world_cast_shadow(heli, PLAYER_SHADOW_SIZE, PLAYER_SHADOW_LEVEL_BIAS);
    else
        world_cast_shadow(heli, OTHER_SHADOW_SIZE, 0);
}

void animate(sHelis& heli)
{
    obj_send(heli, MSG_VORLAK_92);
    obj_send(heli, MSG_VORLAK_93);
}

}  // namespace

void heli_update(sHelis& heli)
{
    if (!heli.type)
        return;
    heli_engines_step(heli);
    heli_set_engine_volumes(heli);
    heli_play_airflow(heli);
    track_ground(heli);
    scan_for_targets(heli);
    heli_task_update(heli);
    const Vec3 velocity_before = heli.velocity;
    fly(heli);
    heli_show_crash(heli, velocity_before);

    handle_send(heli.weapon_system, MSG_AI_STEP);
    obj_send(heli, MSG_HELIS_67);
    if (heli.is_player())
        player_rearm(heli);

    world_place_shape(heli, heli.matrix);
    cast_shadow(heli);
    heli_winch_update(heli);
    for (const Handle light : heli.nav_lights)
        handle_send(light, MSG_NAVIGATION_LIGHT_266, heli.nav_lights_on);
    if (heli.is_player())
        player_feed_cockpit(heli);
    animate(heli);
    heli.ground_point = {heli.position.x, ground_height_at_2(heli.position.x, heli.position.z), heli.position.z};
}

void heli_update_remote_copy(sHelis& heli)
{
    form_send(heli, form_Mobile, MSG_WORLD_133);
    heli_engines_step(heli);
    handle_send(heli.gunner, MSG_AI_STEP);
    world_update_location(heli);
    stores_follow_owner(heli.weapon_system);
    animate(heli);
}
