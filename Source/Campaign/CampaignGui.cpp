// The campaign's front-end state record, its file "campgui.dat" and the hub's mission buttons.
#include "Source/Campaign/CampaignGui.h"

#include <algorithm>

#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Values.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CombatMissions.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/GuiWorld.h"

namespace {

constexpr char GUI_TYPE = 1, GUI_VERSION = 1;
constexpr std::string_view TEAM_BUTTON = "cteambut";
constexpr std::string_view MISSION_BUTTONS[] = {"cplanbut", "cbriefbut", "mtnweapons", "ssweapselbut", "flycampicon"};
constexpr std::string_view NEWS_BUTTON = "conewsbut";

void grey(std::string_view region, bool disabled)
{
    if (campaign_gui_hooks.set_disabled)
        campaign_gui_hooks.set_disabled(region, disabled);
}

bool team_loaded()
{
    return campaign_gui_hooks.team_loaded ? campaign_gui_hooks.team_loaded() : team_state.loaded;
}

u32 default_area()
{
    return game_settings.theatre == 1 ? 1u : 2u;
}

}  // namespace

void set_campaign_active(bool active)
{
    if (game_state.campaign_active == active)
        app_error_box("tried to make campaign {} when it already was", active ? "active" : "inactive");
    game_state.campaign_active = active;
    if (active)
        combat_missions.active = false;
}

u32 campaign_get_area()
{
    return campaign_gui.area;
}

void campaign_set_area(u32 area)
{
    campaign_gui.area = area;
    game_settings.theatre = static_cast<i32>(area);
}

const std::string& campaign_get_save_name()
{
    return campaign.save_name;
}

bool campaign_save_name_is_valid(std::string_view name)
{
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool campaign_set_save_name(std::string_view name)
{
    if (!campaign_save_name_is_valid(name))
        return false;
    campaign.save_name = name;
    return true;
}

void campaign_set_time_rate(u32 step)
{
    if (step == 0)
        campaign_gui.time_rate = CAMP_RATE_NORMAL;
    else if (step == 1)
        campaign_gui.time_rate = std::min(campaign_gui.time_rate + CAMP_RATE_STEP, CAMP_RATE_FASTEST);
}

sCampMission* campaign_get_current_mission_record()
{
    return campaign_gui.current_mission ? camp_mission_find(static_cast<i32>(campaign_gui.current_mission)) : nullptr;
}

bool campaign_court_martial_disabled()
{
    return game_settings.no_cm;
}

void update_campaign_hub_buttons()
{
    campaign_hub_buttons_set(campaign_gui.current_mission != 0);
}

void campaign_hub_buttons_set(bool on)
{
    grey(TEAM_BUTTON, !(on && team_loaded()));
    for (std::string_view button : MISSION_BUTTONS)
        grey(button, !on);
}

void enable_news_button(bool on)
{
    campaign_gui.news_available = on;
    if (!on)
        grey(NEWS_BUTTON, true);
}

void campaign_update_news_button()
{
    grey(NEWS_BUTTON, !campaign_gui.news_available);
}

void campaign_gui_start()
{
    campaign_gui.area = default_area();
    campaign.save_name.clear();
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    campaign_gui.popup_shown = false;
    update_campaign_hub_buttons();
}

void campaign_gui_fresh_hub()
{
    campaign_gui.current_mission = 0;
    campaign_gui.mission_offered = campaign_gui.warning_shown = campaign_gui.missing_popup_shown = false;
    campaign_gui.court_martial_shown = campaign_gui.popup_shown = campaign_gui.fly_pending = false;
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
}

void campaign_gui_reset()
{
    const double last_refresh = campaign_gui.last_refresh;
    const bool fly_pending = campaign_gui.fly_pending;
    campaign_gui = {};
    campaign_gui.last_refresh = last_refresh;
    campaign_gui.fly_pending = fly_pending;
    campaign_gui.time_rate = CAMP_RATE_NORMAL;
    campaign_gui.area = default_area();
    game_state.campaign_active = false;
    campaign.save_name.clear();
    repair_list_free();
    repairs_reset();
    kia_list_free();
    flight_roster_free();
}

bool campaign_select_mission()
{
    const i32 current = static_cast<i32>(campaign_gui.current_mission);
    if ((current != 0 && camp_mission_is_open(current)) || campaign.offered[0].mission_id == 0)
        return false;
    campaign_gui.current_mission = static_cast<u32>(campaign.offered[0].mission_id);
    gui_mission_load(std::string(campaign.offered[0].name.view()));
    flight_roster_assign_helis();
    flight_roster_build();
    return true;
}

bool read_campaign_gui_state(std::string_view file, std::string_view dir)
{
    const std::string path = path_join(dir, file);
    const TokenFilePtr stream = stoken_open(path);
    i32 maintenance = 0, team = 0, mission = 0, news = 0;
    float deadline = 0.0f;
    if (!stream || !read_values(*stream, maintenance, team, mission, deadline, news))
        return report_failure("could not open {} for reading", path);
    campaign_gui.maintenance_mode = maintenance != 0;
    campaign_gui.team_mode = team != 0;
    campaign_gui.current_mission = 0;
    campaign_gui.mission_deadline = 0.0;
    campaign_gui.news_available = news != 0;
    return true;
}

bool write_campaign_gui_state(std::string_view file, std::string_view dir)
{
    const std::string path = path_join(dir, file);
    TokenFilePtr stream = stoken_open(path, SFT_WRITE_TEXT, GUI_TYPE, GUI_VERSION);
    const bool written =
        stream
        && write_values(*stream, static_cast<i32>(campaign_gui.maintenance_mode),
                        static_cast<i32>(campaign_gui.team_mode), static_cast<i32>(campaign_gui.current_mission),
                        static_cast<float>(campaign_gui.mission_deadline),
                        static_cast<i32>(campaign_gui.news_available))
        && stoken_close(std::move(stream));
    return written || report_failure("could not open {} for writing", path);
}
