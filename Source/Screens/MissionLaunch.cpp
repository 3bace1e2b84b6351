// Hands a mission of a set to the flight: what the game's start-up settings take from the entry.
#include "Source/Screens/MissionLaunch.h"

#include "Source/Core/Settings.h"
#include "Source/Screens/ScreenParts.h"

bool mission_launch(const sMissionSetEntry& entry, i32 area, LaunchLight light)
{
    if (area != static_cast<i32>(Area::Bel) && area != static_cast<i32>(Area::Taj))
        return false;
    game_settings.area = static_cast<Area>(area);
    game_settings.world_file = std::string(area_world_file(game_settings.area));
    game_settings.terrain_name = entry.terrain;
    game_settings.mission_file = entry.mission_file;
    game_settings.time_of_day = entry.time_of_day;
    game_settings.environment_file = entry.world_file;
    if (light == LaunchLight::FromEntry)
        game_settings.ambient_light = entry.ambient;
    screens_request(GuiRequest::Flight);
    return true;
}
