// The game's tables, the loadouts, the front end's strings, sounds, fonts and icon sets, and the options: the first
// byte of an input chooses the file, which the rest stands in for, and the file's own reader reads it.
#include <cstdlib>
#include <functional>
#include <utility>

#include "Platform/Files.h"
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Objects/Form.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Lights/Material.h"
#include "SDK/Sound/Sound.h"
#include "Shared/Token/TokenFile.h"
#include "Source/App/FormTable.h"
#include "Source/App/GameData.h"
#include "Source/App/Replay.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/WeaponNames.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GuiStrings.h"
#include "Source/Core/Options.h"
#include "Source/Gui/GuiFonts.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/IconSets.h"
#include "Source/Mission/Formations.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Effects/Destruction.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Ground/GroundClasses.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Heli/HeliType.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Classes.h"
#include "Source/World/CulturalData.h"
#include "Source/World/Threats.h"
#include "Source/World/WorldSymbols.h"
#include "tests/fuzz/Support.h"

namespace {

// The game stops at once when the loadouts do not begin with their comment, as it cannot be played without them.
bool loadouts_begin_with_comment()
{
    const TokenFilePtr file = stoken_open(data_path("heliwpns.dat"));
    TokenId first;
    return file && file->read_blockid(first) && (first == TK_comment || first == TK_UNKNOWN) && file->read_end_block();
}

void read_loadouts()
{
    if (loadouts_begin_with_comment())
        read_heli_weapons();
    free_heli_weapons();
    load_heli_weapons();
}

struct sTable {
    const char* file;  // in the game's folder
    std::function<void()> read;
};

const sTable TABLES[] = {
    {"data/eng/classes.dat", [] { classes_read_file("data\\eng\\classes.dat"); }},
    {"data/eng/sensors.dat", [] { sensors_read(); }},
    {"data/eng/easyheli.dat", [] { easyheli_read_data(data_path("easyheli.dat"), easyheli_data); }},
    {"data/eng/aircraft.dat", [] { free_aircraft_data(), read_aircraft_data(data_path("aircraft.dat")); }},
    {"data/eng/boom.dat", [] { effects_free_data(), effects_read_data(); }},
    {"data/eng/shatter.dat", [] { effects_free_data(), effects_read_data(); }},
    {"data/eng/damagesfx.dat", [] { damage_effects_free(), damage_effects_read(); }},
    {"data/eng/cultshad.dat", [] { cultural_data_init(false), cultural_data_init(true); }},
    {"data/eng/replays.dat", [] { replays_free(), replays_read(); }},
    {"data/eng/eng/QUELM.GD", [] { gamedata_tidyup(), gamedata_parse_file("data/eng/eng/QUELM.GD", 1024); }},
    {"data/eng/helidata.dat", [] { read_heli_data(data_path("helidata.dat")); }},
    {"data/eng/weapons.dat", [] { free_weapon_data(), read_weapon_data(); }},
    {"data/eng/blast.dat", [] { free_weapon_data(), read_weapon_data(); }},
    {"data/eng/formatn.dat", [] { formation_offsets_tidyup(), init_formation_data(data_path("formatn.dat")); }},
    {"data/eng/formatn.saf", [] { squad_formations_read(); }},
    {"data/eng/weaponry.dat", [] { weaponry_free(), weaponry_read(); }},
    {"data/eng/threat.dat", [] { threat_free(), threat_read_file(); }},
    {"data/eng/eng/sound.dat", [] { sound_file_read(); }},
    {"data/eng/lightmat.pal", [] { material_unload_all(), material_load(game_folders.data, "lightmat.pal"); }},
    {"data/eng/heliwpns.dat", read_loadouts},
    {"gui/eng/WpnNames.dat", [] { free_weapon_names(), load_weapon_names(); }},
    {"data/eng/taj_c01.sco", [] { score_file_read("data/eng/taj_c01.sco"); }},
    {"gui/eng/gui_strs.dat", [] { free_gui_strings(), load_gui_strings(); }},
    {"gui/eng/gui_snds.dat", [] { gui_free_sounds(), load_gui_sounds(); }},
    {"gui/eng/gui_fnts.dat", [] { gui_free_fonts(), gui_fonts_load(); }},
    {"gui/eng/icon_sets.dat", [] { free_icon_sets(), load_icon_sets(); }},
    {"gui/eng/options.dat", [] { read_options_file(); }},
};

const sTable& table_of(std::string_view input)
{
    return TABLES[static_cast<unsigned char>(input[0]) % std::size(TABLES)];
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!app_engine_init() || !objects_init() || !world_symbol_table_init(1000) || !register_all_forms() || !sdk_init()
        || !display_select_device({DEVICE_NUL, {MODE_WINDOWED, 640, 480}}) || !snd_init())
        std::abort();
    std::atexit(display_close);
    write_options_file();
    std::vector<std::string> seeds;
    for (size_t table = 0; table < std::size(TABLES); ++table) {
        seeds.push_back(static_cast<char>(table) + seed_file(TABLES[table].file));
    }
    return seeds;
}

void fuzz_one(std::string_view input)
{
    if (input.empty())
        return;
    const sTable& table = table_of(input);
    const std::string sound = seed_file(table.file);
    write_user_file(table.file, input.substr(1));
    table.read();
    write_user_file(table.file, sound);
}
