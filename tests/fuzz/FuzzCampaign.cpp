// The campaign's files and scripts: each input is tried as one file of a sound slot that is then loaded, through the
// reader of each file on its own, and as every text and script that the campaign reads.

#include "Platform/Files.h"
#include "SDK/GEN/Objects/Form.h"
#include "Source/App/FormTable.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/Team.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Screens/Campaign/CampaignScreens.h"
#include "Source/World/WorldSymbols.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr std::string_view SLOT = "camp/eng/save00/", SLOT_DIR = "camp\\eng\\save00\\";
constexpr std::string_view LOOSE = "camp/eng/loose/", LOOSE_DIR = "camp\\eng\\loose\\";

// The thirteen files of a slot that a new campaign saved.
std::vector<std::string> sound_slot;

void write_sound_slot()
{
    for (size_t file = 0; file < CAMP_FILES.size(); ++file)
        write_user_file(std::string(SLOT) + std::string(CAMP_FILES[file]), sound_slot[file]);
}

// The input as one file of the sound slot, chosen by its first byte, and the slot loaded.
void load_slot_with(std::string_view input)
{
    if (input.empty())
        return;
    write_sound_slot();
    const size_t file = static_cast<unsigned char>(input[0]) % CAMP_FILES.size();
    write_user_file(std::string(SLOT) + std::string(CAMP_FILES[file]), input.substr(1));
    camp_load(0);
}

// Each reader of a file that other parts keep, on the input alone.
void read_alone(std::string_view input)
{
    for (std::string_view name : {CAMP_FILE_SCORES, CAMP_FILE_GUI, CAMP_FILE_NEWS, CAMP_FILE_COUNTERS})
        write_user_file(std::string(LOOSE) + std::string(name), input);
    campsco_read(CAMP_FILE_SCORES, LOOSE_DIR);
    read_campaign_gui_state(CAMP_FILE_GUI, LOOSE_DIR);
    read_news_text(CAMP_FILE_NEWS, LOOSE_DIR);
    if (camp_counters_check(LOOSE_DIR))
        camp_counters_read(LOOSE_DIR);
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    if (!objects_init() || !world_symbol_table_init(1000) || !register_all_forms())
        std::abort();
    team_load_default();
    game_state.campaign_active = true;
    camp_init_language();
    if (!camp_new(1) || !camp_save(0))
        std::abort();
    for (std::string_view name : CAMP_FILES)
        sound_slot.push_back(read_user_file(std::string(SLOT) + std::string(name)));
    std::vector<std::string> seeds = {
        "\"A\"\n1 0:01:00:00\n", "0:0:0:0 3:0:0:0 bmis1_1 1 !5 0 0 0 t3 a5 f c3\n\n",
        "WHILE_NOT_AVAILABLE\nIF ( COUNTER MIA_COUNTER > 2 )\n{\nDO ( ADDTO COUNTER MIA_COUNTER ( 10 - 4 - 3 ) )\n}\n"
        "DOIF ( TIME > DAYS 2 )\n",
        "g a b\n", stoken_wrap_text("KR_DeadShape ( KR_Name ( \"a\" ) KR_Position ( 1 2 3 ) )", 1, 1)};
    for (size_t file = 0; file < CAMP_FILES.size(); ++file)
        seeds.push_back(std::string(1, static_cast<char>(file)) + sound_slot[file]);
    camp_tidyup();
    return seeds;
}

void fuzz_one(std::string_view input)
{
    load_slot_with(input);
    read_alone(input);
    camp_read_summary(SLOT_DIR);
    std::vector<sCampMission> missions;
    i32 next = 0;
    camp_missions_parse(input, missions, next);
    camp_missions_format(missions);
    std::vector<sDeadObject> dead;
    deadobjs_read(SLOT_DIR, dead);
    camp_counters_check(SLOT_DIR);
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
