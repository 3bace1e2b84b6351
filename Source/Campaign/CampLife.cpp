// A campaign's start and end: its folders, a new campaign from its area's initial folder, and letting it all go.
#include <fmt/core.h>

#include "Platform/Files.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Objectives.h"

namespace {

constexpr std::string_view LANGUAGES[] = {"eng", "fre", "ger", "ita", "spa"};
constexpr std::string_view AREAS[] = {"bel", "taj", "sib"};

void write_log(std::string_view name, std::string_view text)
{
    if (!files_write_all(name, text))
        app_error_box("Unable to write {}", name);
}

}  // namespace

void camp_init_language()
{
    write_log("campaign.log", "Campaign log. \n\n\n");
    write_log("missing.log", "Missing campaign files.\n\n\n");
    const auto language = static_cast<size_t>(game_settings.language);
    if (language >= std::size(LANGUAGES))
        app_error_box("Language not recognised");
    campaign.language_dir = fmt::format("camp\\{}\\", LANGUAGES[language < std::size(LANGUAGES) ? language : 0]);
    free_script_groups();
    tml_reset_stacks();
    camp_captured.clear();
    campaign_dead_object_hook = dead_object_record;
    campaign_group_is_dead_hook = group_name_is_listed;
    campaign.started = true;
    camp_set_area_paths(campaign.area == 0 ? 1 : campaign.area);
}

std::string camp_area_dir(i32 area, std::string_view kind)
{
    const std::string base = campaign.language_dir + std::string(AREAS[static_cast<size_t>(area - 1)]);
    const std::string_view end = area == 3 ? "" : "\\";  // as the area's folders have always been named
    return fmt::format("{}\\{}{}", base, kind, end);
}

void camp_set_area_paths(i32 area)
{
    if (area < 1 || area > 3) {
        app_error_box("Area {} not recognised", area);
        return;
    }
    campaign.start_dir = camp_area_dir(area, "sta");
    campaign.initial_dir = camp_area_dir(area, "initial");
    campaign.mission_dir = camp_area_dir(area, "mis");
}

void camp_tidyup()
{
    camp_counters_free();
    camp_objectives_free();
    free_script_groups();
    campaign.missions.clear();
    campaign.carried.clear();
    camp_captured.clear();
    group_list_free();
    tml_reset_stacks();
    campaign.clock = campaign.remainder = 0.0;
    campaign.heli_slots = {};
    campaign.rescue_helis = 0;
    campaign.offered = {};
    campaign.waiting = 1;
    campaign.next_recovery = 0.0;
    campaign.ended = false;
    campaign.end_movie = 0;
    campaign.end_text_file.clear();
    campaign.save_name.clear();
}

bool camp_new(i32 area)
{
    if (!campaign.started)
        camp_init_language();
    if (area < 1 || area > 3)
        return report_failure("Area {} not recognised", area);
    const i32 before = campaign.area;
    camp_set_area_paths(area);
    if (!camp_read_dir(campaign.initial_dir, false)) {
        camp_set_area_paths(before == 0 ? 1 : before);
        return false;
    }
    campaign.area = area;
    camp_set_area_paths(area);
    kia_list_free();
    team_reset_crews_campaign();
    return true;
}
