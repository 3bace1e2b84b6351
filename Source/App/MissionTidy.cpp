// The tidy-up halves of the mission's steps, and those that clear what the flight made. `MissionSteps.cpp` takes
// them in the reverse of the set-up's order.
#include <utility>

#include "Source/App/FlightMode.h"
#include "Source/App/MissionParts.h"
#include "Source/Audio/GameSound.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Objectives.h"
#include "Source/Network/Play.h"
#include "Source/Network/Session.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Weapons/Weapon.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/Screens/Debrief.h"
#include "Source/View/Craters.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MainCamera.h"
#include "Source/View/MessageLine.h"
#include "Source/World/LocationGrid.h"
#include "Source/World/ViewDb.h"
#include "Source/World/Viewpoint.h"
#include "Source/World/World.h"

namespace {

// It stays where it is while its objects go, as they may look for it.
void free_database(sWorldDb*& db)
{
    worlddb_flush_deleted(db);
    worlddb_free(db);
    db = nullptr;
}

// Without the front end, its objects are made during a mission and outlast it.
void report_leftover(Handle form)
{
    const std::string text = fmt::format("None-world object (form: {}) left in object table after tidyup!", form);
    if (game_settings.skip_gui)
        world_log_text(text);
    else
        app_error_text(text);
}

}  // namespace

namespace mission_step {

void stop_view_database()
{
    if (std::exchange(game_state.mission_live, false))
        viewdb_tidyup();
}

// The objects above the permanent mark that no database held. Their shapes stand in the view database.
void delete_leftovers()
{
    for (Handle handle = obj_table_highest_handle(); handle > mission_record.permanent_mark; --handle) {
        if (handle_send(handle, MSG_IS_WORLD_OBJECT))
            obj_delete(handle);
    }
    if (const Handle last = obj_table_highest_handle(); last > mission_record.permanent_mark)
        report_leftover(obj_get(last)->form);
    obj_table_set_next_handle(1);
}

// The renderer looks through the default view until the next mission's camera.
void drop_camera()
{
    main_camera_destroy();
    display_use_default_view();
}

void free_reference_objects()
{
    free_database(mission_record.reference_db);
}

void free_world_objects()
{
    free_database(world_db);
    player_heli = 0;
    net_play_forget_objects();
    frame_viewpoint = {};
}

// Before the objects that they follow or belong to.
void clear_the_flights_effects()
{
    effects_clear();
    crater_tidy();
    weapon_shapes_tidy();
}

// After the objects, which stop their own sounds and leave the grid as they go.
void stop_sounds_and_places()
{
    sound_stop_all();
    locgrid_clear();
}

// The steps of a flight's result count only a flight whose set-up was completed (`mission_record.flown`).
void add_to_combat_record()
{
    if (mission_record.flown && !mission_record.restarting && (game_state.campaign_active || net_is_campaign_game()))
        combat_record_add_mission();
}

// Into the team, and into the list of combat missions.
void record_team_result()
{
    if (!mission_record.flown || mission_record.restarting)
        return;
    const sMissionRating rating = mission_rating_get();
    const auto& objectives = mission_score.objectives;
    loaded_team().experience_threshold = mission_score.experience_threshold;
    if (game_state.campaign_active && team_mission_flags.rescue)
        loaded_team().returning_count = mission_score.rescued_crew;  // those the rescue picked up come back
    team_apply_mission_result({game_state.sim_time, rating.level,
                               !objectives.empty() && objectives.front().state == ObjectiveState::Achieved});
    if (combat_mission_is_active())
        combat_score_update_best(rating.level);
}

// After the team's result: the helicopters that came home unfit to fly lose their crews, and the hub builds the next
// flight afresh.
void free_campaign_roster()
{
    if (mission_record.flown && game_state.campaign_active && !mission_record.restarting)
        flight_roster_free();
}

void take_the_repairs()
{
    if (mission_record.flown && !mission_record.restarting)
        init_repair_list();
    else
        repairs = repairs_before_flight;
}

void return_carried_weapons()
{
    if (!game_state.campaign_active || mission_record.restarting)
        return;
    for (size_t slot = 0; slot < STABLE_SIZE; ++slot) {
        const sHelis* heli = heli_object(flight_roster.stable[slot].heli);
        if (!heli)
            continue;
        std::vector<sCarriedWeapon> carried;
        if (heli->weapon_system)
            handle_send(heli->weapon_system, MSG_WEAPON_SYSTEM_86, carried);
        for (const sCarriedWeapon& weapon : carried)
            supply_apply_loadout(weapon.name, weapon.count);
        supply_forget_drawn(slot);
    }
}

void build_debrief_lists()
{
    if (mission_record.flown)
        debrief_build_lists();
}

// What the player's keys changed while flying.
void end_the_flight()
{
    game_set_paused(false);
    message_line_layout();
    gui_world_lists_free();
    autopilot_reset();
}

}  // namespace mission_step
