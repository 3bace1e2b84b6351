// The GUI world-object lists of a mission that a screen looks at, with the flight roster that they give.
#include "Source/Screens/MissionLists.h"

#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Mission/GuiWorld.h"

namespace {

constexpr std::string_view HELI_ROSTER_FILE = "heli.dat";

}  // namespace

void mission_lists_load(const sMissionSetEntry& entry)
{
    gui_mission_load(entry.mission_file);
    heli_roster_read(HELI_ROSTER_FILE, "");
    team_reset_crews();
    flight_roster_assign_helis();
    flight_roster_build();
}

void mission_lists_free()
{
    gui_world_lists_free();
}
