// A combat mission chosen as the combat screen chooses it: the mission's objects read for the front end, the stable's
// helicopters and the team's crews put into its flights, and the mission's row selected.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "Source/App/Mission.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Mission/GuiWorld.h"

inline void choose_combat_mission(std::string_view mission)
{
    game_tidy_mission();
    gui_mission_load(mission);
    ASSERT_TRUE(heli_roster_read("heli.dat", ""));
    team_reset_crews();
    flight_roster_assign_helis();
    flight_roster_build();
    ASSERT_TRUE(flight_roster_set_player());
    combat_mission_set_active(true);
    combat_missions_load();
    combat_missions_select_done_row(0);
}
