// The campaign's front-end state: one record that every campaign screen reads, its file "campgui.dat", the hub's
// mission buttons, the briefing texts and the crew's alertness over campaign time.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Types.h"

struct sCampMission;

constexpr float CAMP_RATE_NORMAL = 1.0f;
constexpr float CAMP_RATE_STEP = 1000.0f;
constexpr float CAMP_RATE_FASTEST = 15000.0f;

struct sCampaignGui {
    bool popup_shown;       // "popup1" is showing: the clock waits
    bool maintenance_mode;  // the player assigns the crew chiefs
    bool team_mode;         // the player runs the crews' rest; the hub runs the alertness model
    u32 area;               // 1 Bel, 2 Taj
    u32 current_mission;    // the id on offer; 0 none
    float time_rate;        // campaign seconds a real second
    bool mission_offered;
    double mission_deadline;  // clock seconds when the offered mission's window closes
    bool warning_shown;
    bool missing_popup_shown;
    bool news_available;
    bool court_martial_shown;
    bool fly_pending;     // the next hub refresh winds the clock on
    double last_refresh;  // frame clock seconds
};
inline sCampaignGui campaign_gui{};

// Reports an unchanged flag; setting it clears the single combat mission.
void set_campaign_active(bool active);
u32 campaign_get_area();
void campaign_set_area(u32 area);
inline bool campaign_get_maintenance_mode()
{
    return campaign_gui.maintenance_mode;
}
inline void campaign_set_maintenance_mode(bool manual)
{
    campaign_gui.maintenance_mode = manual;
}
inline bool campaign_get_team_mode()
{
    return campaign_gui.team_mode;
}
inline void campaign_set_team_mode(bool on)
{
    campaign_gui.team_mode = on;
}
inline void campaign_set_state_word(bool popup_shown)
{
    campaign_gui.popup_shown = popup_shown;
}
const std::string& campaign_get_save_name();
// Refuses (false) a name with a double quote or a control character.
bool campaign_set_save_name(std::string_view name);
bool campaign_save_name_is_valid(std::string_view name);
inline float campaign_get_time_rate()
{
    return campaign_gui.time_rate;
}
// 0 back to 1.0; 1 a step faster, at most 15000.
void campaign_set_time_rate(u32 step);
inline u32 campaign_get_current_mission()
{
    return campaign_gui.current_mission;
}
sCampMission* campaign_get_current_mission_record();
// Whether the court martial is off (-no_cm).
bool campaign_court_martial_disabled();

// The regions that the campaign's state greys: the front end fills it in. `disabled` sets the region's disabled flag.
struct sCampGuiHooks {
    void (*set_disabled)(std::string_view region, bool disabled);
    bool (*team_loaded)();
};
inline sCampGuiHooks campaign_gui_hooks{};

// "cteambut" needs a team and a mission; "cplanbut", "cbriefbut", "mtnweapons", "ssweapselbut", "flycampicon" a
// mission (the current one, or `on`).
void update_campaign_hub_buttons();
void campaign_hub_buttons_set(bool on);
void enable_news_button(bool on);
void campaign_update_news_button();

void campaign_gui_start();
// The hub as a campaign that begins or is loaded finds it: no mission on offer or flown, no pop-up, the normal rate.
void campaign_gui_fresh_hub();
// Also frees the repairs, the killed list and the flight roster through their hooks.
void campaign_gui_reset();
// Makes the first ranked mission current when none is, or the current one has closed; true when it changed.
bool campaign_select_mission();

// "campgui.dat": dir + file. Values 3 and 4 are written and discarded on reading.
bool read_campaign_gui_state(std::string_view file, std::string_view dir);
bool write_campaign_gui_state(std::string_view file, std::string_view dir);

// What is left of a percentage after so many seconds: alertness awake (a), the second rating (b), and what asleep
// regains. 0 to 100.
float time_decay_percent_a(float seconds, float value);
float time_decay_percent_b(float seconds, float value);
float time_recover_percent(float seconds, float value);
