// Starting the engine's modules and the game's, and stopping them in the reverse order.
#include "Source/App/StartUp.h"

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "Platform/Settings.h"
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Objects/Form.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Material.h"
#include "Source/App/FormTable.h"
#include "Source/App/Modes.h"
#include "Source/App/NetSessionMode.h"
#include "Source/App/Replay.h"
#include "Source/App/StartUpPicture.h"
#include "Source/Audio/GameSound.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/PilotStrings.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/WeaponNames.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GameData.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Steps.h"
#include "Source/Mission/Formations.h"
#include "Source/Object/Effects/Destruction.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Ground/GroundClasses.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/Screens/Network/NetSession.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/Pictures.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr std::string_view LANGUAGE_FOLDERS[] = {"eng\\", "fre\\", "ger\\", "ita\\", "spa\\"};
constexpr size_t WORLD_NAME_CAPACITY = 4000;  // a world and a campaign's counters, groups and objectives
constexpr size_t GAME_DATA_CAPACITY = 1024;
constexpr std::string_view LIGHT_MATERIALS = "lightmat.pal";

constexpr u32 SORT_BUCKETS = 1024;
constexpr float SORT_NEAR = 2.0f, SORT_FAR = 350.0f;  // metres

bool read_installation()
{
    const u32 language = settings_read("Language").value_or(0);
    if (language >= std::size(LANGUAGE_FOLDERS))
        return report_failure("settings.ini names an unknown language: {}", language);
    game_settings.language = static_cast<Language>(language);
    game_settings.video_resolution =
        settings_read("Video Resolution").value_or(1) == 1 ? VideoResolution::High : VideoResolution::Low;

    const std::string folder(LANGUAGE_FOLDERS[language]);
    game_folders.data = "data\\" + folder;
    game_folders.language_data = game_folders.data + folder;
    game_folders.fonts = game_folders.language_data + "fonts\\";
    game_folders.input_maps = "iom\\" + folder;
    game_folders.gui = "gui\\" + folder;
    game_folders.gui_widgets = game_folders.gui + "widgets\\";
    return true;
}

void make_save_folder()
{
    if (!files_make_folder("save"))
        app_error_box("Could not create save directory");
}

bool size_depth_sort()
{
    return zsort_init(SORT_BUCKETS, EFFECTS_SORTED_ITEMS, SORT_NEAR, SORT_FAR);
}

bool open_display()
{
    if (display_apply_mode())
        return true;
    message_show("Error", "The display cannot be opened. The game needs OpenGL 3.3 and its own files.");
    return false;
}

bool create_world_names()
{
    return world_symbol_table_init(WORLD_NAME_CAPACITY);
}

bool define_forms()
{
    if (register_all_forms())
        return true;
    tidy_all_forms();
    return false;
}

bool read_game_data()
{
    return gamedata_parse_file(game_folders.language_data + "QUELM.GD", GAME_DATA_CAPACITY);
}

void read_formations()
{
    init_formation_data(data_path("formatn.dat"));
}

void load_light_materials()
{
    if (!material_load(game_folders.data, LIGHT_MATERIALS) && !material_get(0))
        app_error_box("Cannot read the light materials {}{}", game_folders.data, LIGHT_MATERIALS);
}

void start_demo()
{
    if (!game_settings.demo)
        return;
    corner_pictures_load();
    replays_read();
    if (game_settings.replay_request == ReplayState::Idle && replays_choose_next()) {  // it plays straight away
        game_settings.replay_request = ReplayState::Playing;
        game_request_mode(GameMode::Flight);
    }
}

// The display's resolution is one of the options.
void read_player_options()
{
    read_options_file();
    display_choose_resolution();
}

void stop_demo()
{
    corner_pictures_release();
    replays_free();
}

// They are undone from the last to the first.
// The commentary of the personnel screen is the campaign's content: a game without a campaign has none to miss.
void load_shipped_pilot_strings()
{
    if (files_exist(game_folders.gui + std::string(PILOT_STRINGS_FILE)))
        load_pilot_strings();
}

// clang-format off
constexpr sModuleStep STEPS[] = {
    {nullptr, world_log_close},

    // The engine.
    {mem_module_init, mem_module_tidyup},
    {engine_base_init, engine_base_tidyup},
    {empty_module_init, empty_module_tidyup},
    {engine_init, engine_tidyup},
    {media_driver_init, media_driver_tidyup},
    {input_module_init, input_module_tidyup},
    {objects_init, objects_tidyup},
    {app_engine_init, app_engine_tidyup},
    {sdk_init, sdk_tidyup},
    {font_class_init, font_class_tidyup},
    {sound_init, sound_tidyup},

    // The installation and the player's options.
    {read_installation, nullptr},
    {always<make_save_folder>, nullptr},
    {always<read_player_options>, write_options_file},

    // What has to be sorted by depth, and then the display.
    {effects_read_data, effects_free_data},
    {size_depth_sort, nullptr},
    {open_display, display_close},
    {always<show_startup_picture>, nullptr},

    // The forms.
    {create_world_names, world_symbol_table_tidyup},
    {define_forms, tidy_all_forms},

    // The tables that objects look things up in.
    {read_game_data, gamedata_tidyup},
    {always<damage_effects_read>, damage_effects_free},
    {always<read_formations>, formation_offsets_tidyup},
    {always<load_light_materials>, [] { material_unload_all(); }},
    {sensors_read, sensors_free},
    {squad_formations_read, squad_formations_free},
    {sound_read_data, nullptr},
    {read_weapon_data, free_weapon_data},
    {weaponry_read, weaponry_free},
    {read_heli_weapons, heli_weapons_tidyup},
    {always<start_demo>, stop_demo},

    // The player's team, and the front end.
    {[] { return team_load_default(), true; }, team_tidyup},
    {always<load_shipped_pilot_strings>, free_pilot_strings},
    {nullptr, flight_roster_tidy},
    {[] { return load_weapon_names(), true; }, free_weapon_names},
    {always<load_heli_weapons>, free_heli_weapons},
    {always<game_choose_first_mode>, nullptr},
    {always<netsession_install_hooks>, [] { net_session_close(); }},

    {nullptr, game_end_mode},
};
// clang-format on

constinit CountedModule game(STEPS);

}  // namespace

bool game_init()
{
    return game.init();
}

void game_tidy()
{
    game.tidyup();
}
