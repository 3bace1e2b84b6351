#include <utility>

#include "Source/App/FlightMode.h"
#include "Source/App/FrameStep.h"
#include "Source/App/Mission.h"
#include "Source/App/MissionParts.h"
#include "Source/App/MissionWorld.h"
#include "Source/App/Replay.h"
#include "Source/Audio/GameSound.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Team.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Controls/Controls.h"
#include "Source/Controls/ForceFeedback.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/CombatMissions.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Weapons/Weapon.h"
#include "Source/Screens/Debrief.h"
#include "Source/View/Craters.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MainCamera.h"
#include "Source/View/MessageLine.h"
#include "Source/View/SceneLights.h"
#include "Source/View/ViewDb.h"
#include "Source/World/CulturalData.h"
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

void delete_leftovers()
{
    for (Handle handle = obj_table_highest_handle(); handle > mission_record.permanent_mark; --handle) {
        if (handle_send(handle, MSG_IS_WORLD_OBJECT))
            obj_delete(handle);
    }
    if (const Handle last = obj_table_highest_handle(); last > mission_record.permanent_mark)
        report_leftover(obj_get(last)->form);
}

// Into the team, and into the list of combat missions.
void record_result()
{
    const sMissionRating rating = mission_rating_get();
    const auto& objectives = mission_score.objectives;
    loaded_team().experience_threshold = mission_score.experience_threshold;
    team_apply_mission_result({game_state.sim_time, rating.level,
                               !objectives.empty() && objectives.front().state == ObjectiveState::Achieved});
    if (combat_mission_is_active())
        combat_score_update_best(rating.level);
}

}  // namespace

void mission_subsystems_tidyup()
{
    game_set_paused(false);
    message_line_layout();
    gui_world_lists_free();

    // Effects.
    effects_tidy();
    crater_tidy();

    // The mission's result, if `mission_record.flown`.
    if (mission_record.flown)
        record_result();

    // Groups, and the pools of weapons.
    weapon_shapes_tidy();

    // The objects.
    free_database(world_db);
    free_database(mission_record.reference_db);
    player_heli = 0;
    frame_viewpoint = {};
    cockpit_tidyup();

    // Scores and controls.
    if (mission_record.flown && game_state.campaign_active)
        combat_record_add_mission();
    if (mission_record.flown)
        debrief_build_lists();
    mission_score_free();
    autopilot_reset();
    bind_game_controls(false);
    ff_tidy();

    // Sound and lights.
    sound_stop_all();
    locgrid_clear();
    dynlight_tidyup();
    scene_light_release_all();
    mission_record.flown = false;
}

void game_tidy_mission()
{
    if (!mission_record.started)
        return;
    world_log("Tidying the mission");
    replay_set_state(ReplayState::Idle);
    mission_subsystems_tidyup();

    // Objects first, as their shapes stand on the terrain and in the view database.
    main_camera_destroy();
    delete_leftovers();
    obj_table_set_next_handle(1);
    display_use_default_view();

    // The area.
    mission_free_world();
    if (std::exchange(game_state.mission_live, false))
        viewdb_tidyup();
    mission_leave_area_folders();

    cultural_data_init(false);
    message_line_tidyup();
    mission_record = {};
}
