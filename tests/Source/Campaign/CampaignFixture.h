// A campaign of the user's folder: an area's initial files and its scripts, and what the campaign code keeps between
// tests put back.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Files.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/Treats.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Sandbox.h"
#include "tests/Support/Tokens.h"

// Puts back what the campaign code keeps between tests, and ends the tables that they began.
inline void campaign_state_tidy()
{
    camp_tidyup();
    campaign = {};
    campaign_gui = {};
    combat_record = {};
    kia_list_free();
    supply_free();
    free_treats();
    repairs_reset();
    team_tidyup();
    game_state = {};
    world_symbol_table_tidyup();
    obj_table_destroy();
}

class CampaignTest : public HeapTest {
protected:
    CampaignTest()
    {
        obj_table_create();
        world_symbol_table_init(1000);
        files_delete_folder("camp");
        team_load_default();
        campaign = {};
        campaign_gui = {};
        game_state.campaign_active = true;
        camp_init_language();
        write_area("bel", "initial", "campaign.dat", "\"\"\n1 0:00:00:00\n");
        write_area("bel", "initial", "missions.lst", "0:0:0:0 3:0:0:0 bmis1_1 1 !5\n\n");
        write_area("bel", "initial", "counters.lst", stoken_wrap_text("KR_Camp_Counter ( \"MIA_COUNTER\" 0 )", 1, 1));
        write_area("bel", "sta", "bmis1_1.msf", "WHILE_NOT_AVAILABLE\nDOIF ( TIME > HOURS 1 )\n");
        write_area("bel", "initial", "supply.dat", stoken_wrap_text("KR_Name ( GUN30 500 ) KR_Fuel ( 40 )", 1, 1));
        write_area("bel", "initial", "treats.dat", stoken_wrap_text("1 2 \"Day of leave\" 20", 1, 1));
    }
    ~CampaignTest() override { campaign_state_tidy(); }

    static void write_area(std::string_view area, std::string_view folder, std::string_view name,
                           std::string_view bytes)
    {
        write_user_file(
            std::string("camp/eng/") + std::string(area) + "/" + std::string(folder) + "/" + std::string(name), bytes);
    }

    static std::string slot_file(size_t slot, std::string_view name)
    {
        return read_user_file(fmt::format("camp/eng/save{:02}/{}", slot, name));
    }
};
