// The campaign's clock and its missions' way from waiting through available and started to gone.
#include <algorithm>
#include <cmath>

#include "Platform/Files.h"
#include "SDK/GEN/Objects/Send.h"
#include "Source/Campaign/Briefing.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Core/Settings.h"
#include "Source/Mission/CombatRecord.h"
#include "Source/Mission/Objectives.h"
#include "Source/World/Base.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr i32 END_VIDEO_FIRST = 1;

// Its briefing, with the paragraphs that its script chose.
void publish_news(sCampMission& mission)
{
    const std::string briefing = files_read_all(data_path(mission.name.view()) + ".brf").value_or("");
    const std::string text = briefing_select_chunks(briefing, mission.text_chunks);
    if (camp_hooks.news_publish)
        camp_hooks.news_publish(text);
    mission.type = CampMissionType::Plain;
    if (camp_hooks.news_arrived)
        camp_hooks.news_arrived();
    campaign_set_time_rate(0);
}

void end_campaign()
{
    campaign_set_time_rate(0);
    campaign.ended = true;
    camp_choose_end();
}

void start_now(sCampMission& mission, double duration)
{
    mission_script_load(mission, CampSection::OnStart);
    mission.deadline = std::max(campaign.clock, 1.0);
    mission.mission_start = campaign.clock;
    mission.mission_duration = duration;
}

void became_available(sCampMission& mission)
{
    campaign.remainder = 0.0;
    mission_script_load(mission, CampSection::OnAvailable);
    if (mission.priority == 0 && mission.type == CampMissionType::None && !mission.final) {
        start_now(mission, 1.0);
        return;
    }
    mission.mission_start = campaign.clock + CAMP_START_DELAY;
    mission.mission_duration = CAMP_OFFERED_DURATION;
    if (mission.type == CampMissionType::News)
        publish_news(mission);
    if (mission.final)
        end_campaign();
}

// False when the mission is gone.
bool visit(sCampMission& mission)
{
    const double now = campaign.clock;
    if (!mission.started() && mission.end_time < now)
        return false;
    if (!mission.started() && mission.start_time <= now) {
        if (!mission.available()) {
            mission_script_load(mission, CampSection::WhileNotAvailable);
            if (mission.available())
                became_available(mission);
        } else {
            mission_script_load(mission, CampSection::WhileAvailable);
        }
    }
    if (mission.started() && mission.deadline <= campaign.clock) {
        mission_script_load(mission, CampSection::OnCompletion);
        return false;
    }
    ++campaign.waiting;
    return true;
}

void step_second()
{
    campaign.clock += 1.0;
    campaign.remainder -= 1.0;
    repairs_tick();
    campaign.waiting = 0;
    // By index: a script may end the campaign, and a visit may remove its mission.
    for (size_t i = 0; i < campaign.missions.size() && campaign_is_active() && !campaign.ended;) {
        if (visit(campaign.missions[i]))
            ++i;
        else
            campaign.missions.erase(campaign.missions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void camp_choose_end()
{
    const bool first = get_counter(CAMP_END_VIDEO_COUNTER) == END_VIDEO_FIRST;
    campaign.end_movie = campaign.area == static_cast<i32>(Area::Taj)
                             ? (first ? CAMP_MOVIE_TAJ_WON : CAMP_MOVIE_TAJ_LOST)
                             : (first ? CAMP_MOVIE_BEL_WON : CAMP_MOVIE_BEL_LOST);
    campaign.end_text_file = fmt::format("cend{}.brf", get_counter(CAMP_END_TEXT_COUNTER));
}

i32 camp_tick(double elapsed)
{
    if (std::isfinite(elapsed) && elapsed > 0.0)
        campaign.remainder += std::min(elapsed, CAMP_CLOCK_LIMIT);
    while (campaign.remainder >= 1.0 && campaign.clock < CAMP_CLOCK_LIMIT && campaign_is_active() && !campaign.ended)
        step_second();
    if (campaign.clock >= CAMP_CLOCK_LIMIT)
        campaign.remainder = 0.0;
    return campaign.waiting;
}

i32 camp_wind_on(double until)
{
    i32 waiting = campaign.waiting;
    while (campaign.clock < until && campaign.clock < CAMP_CLOCK_LIMIT && campaign_is_active() && !campaign.ended) {
        const double before = campaign.clock;
        waiting = camp_tick(1.0);
        if (campaign.clock <= before)
            break;
    }
    return waiting;
}

sCampMission* camp_mission_find(i32 id)
{
    const auto found = std::find_if(campaign.missions.begin(), campaign.missions.end(),
                                    [&](const sCampMission& mission) { return mission.id == id; });
    return found == campaign.missions.end() ? nullptr : &*found;
}

bool camp_mission_is_open(i32 id)
{
    const sCampMission* mission = camp_mission_find(id);
    return mission && mission->available() && mission->priority != 0 && !mission->started();
}

bool camp_start_mission(i32 id)
{
    if (!camp_mission_is_open(id))
        return false;
    sCampMission& mission = *camp_mission_find(id);
    mission_script_load(mission, CampSection::OnStart);
    mission.deadline = campaign.clock + CAMP_FLIGHT_LENGTH;
    combat_record.last_mission = camp_mission_name_flags(mission.name.view());
    return true;
}

i32 camp_rank_open_missions()
{
    campaign.offered = {};
    i32 filled = 0;
    for (const sCampMission& mission : campaign.missions) {
        if (!mission.available() || mission.priority == 0 || mission.started()
            || mission.end_time - campaign.clock <= 1.0)
            continue;
        const sCampOffered entry = {mission.priority, mission.id, mission.name};
        if (filled == 0 || mission.priority > campaign.offered[0].priority) {
            campaign.offered[1] = campaign.offered[0];
            campaign.offered[0] = entry;
        } else if (filled == 1 || mission.priority > campaign.offered[1].priority) {
            campaign.offered[1] = entry;
        }
        filled = std::min<i32>(filled + 1, CAMP_OFFERED_SLOTS);
    }
    if (filled > 0)
        combat_record.priority_mission = camp_mission_name_flags(campaign.offered[0].name.view());
    return filled;
}

bool camp_heli_slot_add(Handle heli)
{
    for (Handle& slot : campaign.heli_slots) {
        if (slot == heli)
            return true;
        if (slot == 0) {
            slot = heli;
            return true;
        }
    }
    return false;
}

void camp_heli_slots_clear()
{
    campaign.heli_slots = {};
}

void camp_apply_mia_counter(bool again)
{
    const i32 missing = again ? campaign.rescue_helis : get_counter(CAMP_MIA_COUNTER);
    campaign.rescue_helis = missing;
    team_mission_flags.rescue = missing != 0;
    team_mission_flags.all_gain_experience = missing != 0;  // a rescue is the whole crew's work
    if (missing != 0) {
        // Only so many fly to the rescue; a negative count leaves none.
        const auto first = static_cast<size_t>(std::clamp<i32>(missing, 0, CAMP_HELI_SLOTS));
        for (size_t slot = first; slot < CAMP_HELI_SLOTS; ++slot) {
            const Handle heli = std::exchange(campaign.heli_slots[slot], 0);
            if (!heli || !obj_get<sObjectHeader>(heli))
                continue;
            if (world_db)
                handle_send(heli, MSG_DB_REMOVE, *world_db);
            obj_delete(heli);
        }
    }
    camp_heli_slots_clear();
    set_counter(CAMP_MIA_COUNTER, 0);
    mission_score.rescued_crew = 0;
}
