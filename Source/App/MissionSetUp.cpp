// The set-up halves of the mission's steps, which `MissionSteps.cpp` takes in order.
#include <optional>

#include "Platform/Words.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Shapes/Shape.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "Source/App/MissionParts.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Core/Folders.h"
#include "Source/Core/ForceFeedback.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Options.h"
#include "Source/Gui/LoadBar.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Objectives.h"
#include "Source/Mission/PlayerLead.h"
#include "Source/Network/KillSlots.h"
#include "Source/Network/Play.h"
#include "Source/Object/Heli/Vorlak/FlightControls.h"
#include "Source/World/Loading.h"
#include "Source/World/Random.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/ViewDb.h"
#include "Source/World/World.h"

namespace {

constexpr std::string_view REFERENCE_FILE = "ref_obj.dat";

void check_shapes()
{
    const std::string list = files_read_all(data_path("shapefnames.dat")).value_or("");
    for (std::string_view rest = trim(list); !rest.empty(); rest = trim_front(rest)) {
        const std::string_view name = take_until(rest, WHITE_SPACE);
        if (!shape_file_load(name))
            app_error_box("Unable to create shape <{}>", name);
    }
}

bool load_objects(sWorldDb* db, std::string_view file)
{
    const std::string path = data_path(file);
    std::vector<Handle> created;
    if (!db || !worlddb_load(*db, path, &created))
        return report_failure("Cannot read <{}>", path);
    loadbar_set_steps(static_cast<u32>(created.size()));
    for (size_t count = created.size(); count; --count)
        loadbar_object_loaded();
    return true;
}

// Where the loaders looked before the area's folders were set: the front end's pictures are found there.
struct sOutsideFolders {
    sDataPaths paths;
    std::string textures;
};
std::optional<sOutsideFolders> outside_area;

}  // namespace

namespace mission_step {

void set_area_folders()
{
    if (!outside_area)
        outside_area = {data_paths, std::string(texture_get_dir())};
    constexpr std::string_view AREA_FOLDERS[] = {"Bel\\", "Taj\\", "Sib\\"};
    const size_t index = static_cast<size_t>(game_settings.area) - static_cast<size_t>(Area::Bel);
    const std::string area(index < std::size(AREA_FOLDERS) ? AREA_FOLDERS[index] : "");
    const std::string shapes = game_folders.shapes + area, terrain = "terrain\\" + area;
    paths_set_shape_dirs(shapes, game_folders.shapes);
    texture_set_dir(shapes + "Texture\\");
    paths_set_terrain(terrain, terrain, terrain, terrain);
    paths_set_world_env(terrain, terrain);
}

void leave_area_folders()
{
    if (!outside_area)
        return;
    data_paths = outside_area->paths;
    texture_set_dir(outside_area->textures);
    outside_area.reset();
}

// A replay and a network game need the same objects whatever this player's options are.
void choose_detail()
{
    const bool exact = mission_record.shared || game_settings.replay_request != ReplayState::Idle;
    game_settings.detail_level =
        static_cast<i32>(exact ? WORLD_DETAIL_RANGE.high : std::min(settings_world_detail(), WORLD_DETAIL_RANGE.high));
    shape_detail_dropped = static_cast<u32>(options_get_shape_lod_drop());
}

bool start_view_database()
{
    return game_state.mission_live = viewdb_init();
}

void set_up_kill_slots()
{
    if (net_play.open && net_play.settings.type == NetGameType::HeadToHead)
        h2h_slots_setup();
}

// The player's start, kept for the mission. A campaign names its missions without the extension.
void scan_player_start()
{
    const std::string_view mission = game_settings.mission_file;
    if (!mission.empty())
        mission_scan_player(campaign_is_active() ? mission.substr(0, mission.find('.')) : mission, false);
}

// Before any object takes a timer or a random number.
void reset_simulation()
{
    game_state.sim_time = 0.0f;
    game_state.demo_timer = 0.0f;
    game_state.restart_requested = false;
    flight_keys_reset();
    if (game_settings.replay_request == ReplayState::Idle)
        random_seed_from_clock();
    else
        random_seed_for_replay();
    obj_table_set_next_handle(mission_record.first_object);
}

bool load_reference_objects()
{
    if (game_settings.check_shapes)
        check_shapes();
    mission_record.reference_db = worlddb_create();
    loading_reference_objects = true;
    const bool loaded =
        !files_exist(data_path(REFERENCE_FILE)) || load_objects(mission_record.reference_db, REFERENCE_FILE);
    loading_reference_objects = false;
    return loaded;
}

bool load_world_file()
{
    save_kind = SaveKind::World;
    world_db = worlddb_create();
    const bool loaded = load_objects(world_db, game_settings.world_file);
    loadbar_stage_done(LoadStage::Second);
    return loaded;
}

bool load_mission_file()
{
    save_kind = SaveKind::Mission;
    const bool loaded = game_settings.mission_file.empty() || load_objects(world_db, game_settings.mission_file);
    save_kind = SaveKind::World;
    loadbar_stage_done(LoadStage::Third);
    return loaded;
}

void resolve_names()
{
    worlddb_resolve_all(*world_db);
}

// Beside the mission file, with its extension changed. A mission without a file has no objectives.
void read_score_file()
{
    const std::string_view mission = game_settings.mission_file;
    if (mission.empty()) {
        mission_score_free();
        return;
    }
    score_file_read(data_path(fmt::format("{}{}", mission.substr(0, mission.find('.')), SCORE_FILE_EXTENSION)));
}

// The player leads his group's formation, and the groups board what they carry from the start.
void take_the_lead()
{
    player_group_set_focus(true);
    groups_bind_transit_orders(*world_db);
}

// Without the front end, every helicopter of the files flies.
void remove_unflown_helis()
{
    if (!game_settings.skip_gui)
        flight_roster_remove_listed();
}

// Before the files load: the campaign's helicopter slots fill with this mission's handles as they bind.
void reset_flight_links()
{
    flight_roster_reset_links();
    camp_heli_slots_clear();
}

// The hub's chosen mission starts its script, a rescue keeps only the helicopters that it needs, and what the earlier
// missions destroyed stays destroyed.
void start_campaign_mission()
{
    if (!game_state.campaign_active)
        return;
    if (!mission_record.retrying)
        camp_start_mission(static_cast<i32>(campaign_gui.current_mission));
    camp_apply_mia_counter(mission_record.retrying);
    dead_objects_apply();
}

void begin_team_mission()
{
    team_begin_mission(game_settings.mission_file);
}

void begin_repairs()
{
    repairs_before_flight = repairs;
    repairs.skip_mission_end = !game_state.campaign_active;
    if (game_state.campaign_active)
        repairs_sync_flown_helis();
}

void drop_mip_levels()
{
    const std::optional<i32> all = game_settings.dropped_mips;
    texture_set_detail(all.value_or(game_options.terrain_texture_drop), all.value_or(options_get_texture_mip_drop()));
}

void start_force_feedback()
{
    ff_enabled = ff_mission_start();
}

}  // namespace mission_step
