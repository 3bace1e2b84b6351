// The files of teams, crews, the stable, mission sets and the front end's view of missions: each input is tried as
// every one of them.

#include "SDK/GEN/Objects/Form.h"
#include "Source/App/FormTable.h"
#include "Source/Campaign/CrewRoster.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Team.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/MissionSet.h"
#include "Source/World/WorldSymbols.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    if (!objects_init() || !world_symbol_table_init(1000) || !register_all_forms())
        std::abort();
    return {seed_file("team/default.tea"), seed_file("team/crew.crw"), seed_file("gui/eng/taj_miss.dat"),
            seed_file("data/eng/taj_c01.mis"), seed_file("heli.dat")};
}

void fuzz_one(std::string_view input)
{
    for (const std::string_view name : {"team/input.tea", "team/crew.crw", "gui/eng/input.dat", "data/eng/input.mis",
                                        "input/heli.dat", "input/kia.dat"})
        write_user_file(name, input);
    team_state = {team_empty(), true};
    team_read_file("team\\input.tea", team_state.team);
    team_read_campaign("team\\", "input.tea");
    kia_read("input/", "kia.dat");
    crew_file_read_available();
    heli_roster_read("heli.dat", "input/");
    mission_set_read("input.dat", true);
    mission_set_read("input.dat", false);
    gui_mission_load("input.mis");
    flight_roster_assign_helis();
    flight_roster_build();
    flight_roster_set_player();
    flight_roster_free();
    mission_scan_player("input.mis");
    gui_world_lists_free();
    team_tidyup();
    flight_roster = {};
}
