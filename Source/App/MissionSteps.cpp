// The mission's set-up as one table of steps, each beside its undo. The set-up takes them from the top; the tidy-up
// and a restart undo those that it reached, from the last up. A restart takes the steps again from its mark.
#include <utility>

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Base/ScopeGuard.h"
#include "Source/App/Mission.h"
#include "Source/App/MissionParts.h"
#include "Source/App/MissionWorld.h"
#include "Source/App/Replay.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/Folders.h"
#include "Source/Core/ForceFeedback.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Steps.h"
#include "Source/Gui/Controller.h"
#include "Source/Gui/LoadBar.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/View/DynamicLights.h"
#include "Source/View/MainCamera.h"
#include "Source/View/MessageLine.h"
#include "Source/View/SceneLights.h"
#include "Source/World/CulturalData.h"
#include "Source/World/World.h"

namespace {

using namespace mission_step;

constexpr std::string_view RESTART_MARK = "a restart takes the steps from here";

// A step with a label is traced to the world log, and its label names it when it fails. A step with only a tidy-up
// clears, at its place, what the flight made. docs/adding.md says where a new one goes.
// clang-format off
constexpr sModuleStep SET_UP_STEPS[] = {
    // Once for a mission, however often it starts again.
    {[] { return load_gui_strings(), true; }, nullptr, "loading the GUI's strings"},  // a mission may fly without them
    {always<set_area_folders>, leave_area_folders, "setting the area's folders"},
    {always<choose_detail>, nullptr, "choosing the detail"},
    {always<message_line_init>, message_line_tidyup, "starting the message line"},
    {[] { return cultural_data_init(true), true; }, [] { cultural_data_init(false); }, "reading the scenery's tables"},

    // Weapons and aircraft data.
    {read_weapon_data, nullptr, "reading the weapons"},
    {[] { return read_aircraft_data(data_path("aircraft.dat")), true; }, nullptr, "reading the aircraft"},

    // The view. The objects go before the view database that holds their shapes, and before the ground.
    {start_view_database, stop_view_database, "starting the view database"},
    {nullptr, delete_leftovers},
    {always<scan_player_start>, nullptr, "reading the player's start"},
    {always<set_up_kill_slots>, nullptr, "setting up the head-to-head slots"},
    {main_camera_create, drop_camera, "creating the camera"},
    {mission_load_world, mission_free_world, "loading the terrain"},

    {nullptr, nullptr, RESTART_MARK},

    {always<reset_simulation>, nullptr, "resetting the simulation"},
    {always<dynlight_init>, dynlight_tidyup, "starting dynamic lights"},
    {nullptr, stop_sounds_and_places},
    {effects_start, effects_stop, "starting the effects"},
    {load_reference_objects, free_reference_objects, "creating refobj world database"},
    {mission_load_all_tiles, nullptr, "Setup the terrain"},
    {cockpit_init, cockpit_tidyup, "creating cockpit"},

    // The objects.
    {always<groups_mission_reset>, nullptr, "emptying the radio channels"},
    {always<reset_flight_links>, camp_heli_slots_clear, "resetting the flight roster's links"},
    {load_world_file, free_world_objects, "loading world file"},
    {nullptr, clear_the_flights_effects},
    {load_mission_file, nullptr, "loading mission file"},
    {always<resolve_names>, nullptr, "resolving names"},

    // The campaign, the player's group and the score. The flight's result is taken from the score before it goes,
    // and while the objects are still there: the weapons that the helicopters bring home, the debriefing's lists, the
    // repairs (which read the helicopters), then the team's result (which unlinks the crews that the debriefing's
    // crew list takes from the roster).
    {always<take_the_lead>, nullptr, "leading the player's group"},
    {always<read_score_file>, mission_score_free, "reading the score file"},
    {nullptr, add_to_combat_record},
    {always<remove_unflown_helis>, nullptr, "removing helicopters that nobody flies"},
    {always<start_campaign_mission>, nullptr, "starting the campaign mission"},
    {nullptr, free_campaign_roster},
    {always<begin_team_mission>, record_team_result, "starting the team's mission"},
    {always<begin_repairs>, take_the_repairs, "syncing the repairs"},
    {nullptr, build_debrief_lists},
    {nullptr, return_carried_weapons},

    // The last touches.
    {always<drop_mip_levels>, nullptr, "dropping mip levels"},
    {[] { return bind_game_controls(true); }, [] { bind_game_controls(false); }, "binding the controls"},
    {always<main_camera_choose_first_view>, nullptr, "choosing the view"},
    {scene_lights_init, scene_light_release_all, "setting up lights"},
    {always<start_force_feedback>, ff_tidy, "starting force feedback"},
    {always<mission_load_tiles_by_distance>, nullptr, "loading tiles by distance"},
    {nullptr, end_the_flight},
};
// clang-format on

constexpr size_t restart_index()
{
    size_t index = 0;
    while (SET_UP_STEPS[index].label != RESTART_MARK)
        ++index;
    return index;
}

constexpr std::span<const sModuleStep> ALL_STEPS = SET_UP_STEPS;
constexpr sModuleOptions OPTIONS = {.trace = [](std::string_view label) { world_log("{}", label); },
                                    .undo_failed_step = true};

constinit CountedModule area_steps(ALL_STEPS.first(restart_index()), OPTIONS);
constinit CountedModule flight_steps(ALL_STEPS.subspan(restart_index()), OPTIONS);

bool setup_mission_area()
{
    const bool done = area_steps.init();
    mission_record.first_object = std::max(mission_record.first_object, obj_table_highest_handle() + 1);
    return done || report_failure("problem in setup_mission_area ({})", area_steps.failed_step()->label);
}

bool setup_mission()
{
    mission_record.flown = flight_steps.init();
    return mission_record.flown || report_failure("problem in setup_mission ({})", flight_steps.failed_step()->label);
}

bool give_up_mission()
{
    game_tidy_mission();
    return false;
}

}  // namespace

bool game_start_mission(std::string_view world_file, std::string_view mission_file, Area area, Handle first_handle)
{
    game_tidy_mission();
    game_settings.world_file = std::string(world_file);
    game_settings.mission_file = std::string(mission_file);
    game_settings.area = area;
    world_log("Starting <{}> in <{}>", game_settings.mission_file, game_settings.world_file);

    const Handle mark = obj_table_highest_handle();
    mission_record = {.started = true,
                      .flown = false,
                      .shared = first_handle > 1,
                      .permanent_mark = mark,
                      .first_object = std::max(first_handle, mark + 1),
                      .reference_db = nullptr};
    if (gui_controller && loadbar_start(data_path(mission_file)))  // after the front end's loading picture
        loadbar_show();
    const ScopeGuard bar_done(loadbar_reset);
    return (obj_table_set_next_handle(mission_record.first_object) && setup_mission_area()
            && (loadbar_stage_done(LoadStage::First), setup_mission()))
           || give_up_mission();
}

bool game_restart_mission()
{
    mission_record.restarting = true;
    mission_subsystems_tidyup();
    mission_record.restarting = false;
    mission_record.retrying = true;
    const ScopeGuard first_again([] { mission_record.retrying = false; });
    return setup_mission() || give_up_mission();
}

void mission_subsystems_tidyup()
{
    flight_steps.tidyup();
    mission_record.flown = false;
}

void game_tidy_mission()
{
    if (!mission_record.started)
        return;
    world_log("Tidying the mission");
    replay_set_state(ReplayState::Idle);
    mission_subsystems_tidyup();
    area_steps.tidyup();
    mission_record = {};
}
