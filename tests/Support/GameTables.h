// The game's tables, each read by a loader of its own, as the game reads them at its start. A read answers false
// when it gave up on its file.
#pragma once

#include <functional>
#include <vector>

#include "SDK/Render/Lights/Material.h"
#include "Source/App/Replay.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GameData.h"
#include "Source/Mission/Formations.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Effects/Destruction.h"
#include "Source/Object/Effects/Effects.h"
#include "Source/Object/Ground/GroundClasses.h"
#include "Source/Object/Ground/SquadFormations.h"
#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Heli/HeliType.h"
#include "Source/Object/Heli/Vorlak/FlightData.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/Classes.h"
#include "Source/World/CulturalData.h"
#include "Source/World/Threats.h"

struct sGameTable {
    const char* file;  // in the game's folder, with forward slashes
    std::function<bool()> read;
};

inline const std::vector<sGameTable>& game_tables()
{
    static const std::vector<sGameTable> tables = {
        {"data/eng/classes.dat", [] { return classes_read_file("data\\eng\\classes.dat"); }},
        {"data/eng/sensors.dat", [] { return sensors_read(); }},
        {"data/eng/easyheli.dat", [] { return easyheli_read_data(data_path("easyheli.dat"), easyheli_data); }},
        {"data/eng/aircraft.dat", [] { return free_aircraft_data(), read_aircraft_data(data_path("aircraft.dat")); }},
        {"data/eng/boom.dat", [] { return effects_free_data(), effects_read_data(); }},
        {"data/eng/shatter.dat", [] { return effects_free_data(), effects_read_data(); }},
        {"data/eng/damagesfx.dat", [] { return damage_effects_free(), damage_effects_read(), true; }},
        {"data/eng/cultshad.dat", [] { return cultural_data_init(false), cultural_data_init(true), true; }},
        {"data/eng/replays.dat", [] { return replays_free(), replays_read(), true; }},
        {"data/eng/eng/QUELM.GD", [] { return gamedata_tidyup(), gamedata_parse_file("data/eng/eng/QUELM.GD", 1024); }},
        {"data/eng/helidata.dat", [] { return read_heli_data(data_path("helidata.dat")); }},
        {"data/eng/weapons.dat", [] { return free_weapon_data(), read_weapon_data(); }},
        {"data/eng/blast.dat", [] { return free_weapon_data(), read_weapon_data(); }},
        {"data/eng/formatn.dat",
         [] { return formation_offsets_tidyup(), init_formation_data(data_path("formatn.dat")), true; }},
        {"data/eng/formatn.saf", [] { return squad_formations_read(); }},
        {"data/eng/weaponry.dat", [] { return weaponry_free(), weaponry_read(); }},
        {"data/eng/threat.dat", [] { return threat_free(), threat_read_file(), true; }},
        {"data/eng/eng/sound.dat", [] { return sound_file_read(); }},
        {"data/eng/lightmat.pal",
         [] { return material_unload_all(), material_load(game_folders.data, "lightmat.pal") != 0; }},
    };
    return tables;
}
