// The campaign's files and scripts: each input is tried as every one of them, and as a slot of all thirteen.

#include "SDK/GEN/Objects/Form.h"
#include "Source/App/FormTable.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/Team.h"
#include "Source/World/WorldSymbols.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    if (!objects_init() || !world_symbol_table_init(1000) || !register_all_forms())
        std::abort();
    team_load_default();
    game_state.campaign_active = true;
    camp_init_language();
    return {"\"A\"\n1 0:01:00:00\n", "0:0:0:0 3:0:0:0 bmis1_1 1 !5 0 0 0 t3 a5 f c3\n\n",
            "WHILE_NOT_AVAILABLE\nIF ( COUNTER c > 2 )\n{\nDO ( ADDTO COUNTER c ( 10 - 4 - 3 ) )\n}\n"
            "DOIF ( TIME > DAYS 2 )\n",
            "g a b\n", stoken_wrap_text("KR_DeadShape ( KR_Name ( \"a\" ) KR_Position ( 1 2 3 ) )", 1, 1)};
}

void fuzz_one(std::string_view input)
{
    const std::string slot = "camp/eng/save00/";
    for (std::string_view name : CAMP_FILES)
        write_user_file(slot + std::string(name), input);
    camp_load(0);
    camp_read_summary("camp\\eng\\save00\\");
    std::vector<sCampMission> missions;
    i32 next = 0;
    camp_missions_parse(input, missions, next);
    camp_missions_format(missions);
    std::vector<sDeadObject> dead;
    deadobjs_read_into("camp\\eng\\save00\\", dead);
    camp_counters_check("camp\\eng\\save00\\");
    script_groups_parse(input, "groups.lst");
    camp_parse_time(input);
    camp_mission_name_flags(input);
    briefing_select_chunks(input, 5);
    sCampMission mission = {};
    mission.id = 1;
    mission.script_loaded = true;
    if (tml_parse(input, "input.msf", mission.script) && tml_check_sections(mission) == 0) {
        for (const CampSection section : {CampSection::WhileNotAvailable, CampSection::OnAvailable,
                                          CampSection::WhileAvailable, CampSection::OnStart, CampSection::OnCompletion})
            tml_run_section(mission, section);
    }
    camp_tidyup();
    campaign.heli_slots = {};
}
