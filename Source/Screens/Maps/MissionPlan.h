// The mission planning screen: the chosen mission's map before the flight, where the player edits the selected
// waypoint's height band, speed, actions and responses, and may drag a rally point. In a campaign its regions are
// named with "mp", for a single combat mission with "omp".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Gui/Screen.h"

// The edit buttons' requests, served at the next panel fill.
enum class PlanEdit : u32 {
    Threat,
    NonThreat,
    Height,
    SpeedUp,
    SpeedDown,
    WeaponsLow,
    FuelLow,
    DamageLevel,
    DamageResponse,
};
constexpr size_t PLAN_EDITS = 9;

using PlanRequests = std::array<bool, PLAN_EDITS>;

struct sMissionPlanScreen : sScreen {
    Handle map;
    u32 selected_waypoint, selected_group;
    PlanRequests requests;
    u32 waypoint_count;
    bool briefing_shown;
};

inline Handle form_Screen_Mission_Planner = 0;
bool missplan_screen_register();

struct sGuiWaypoint;

// Serves the requests on the waypoint, clearing them; a speed above its height band's top is cut to it. Answers
// whether the speed was edited, which changes the ETAs.
bool missplan_apply_edits(PlanRequests& requests, sGuiWaypoint& waypoint);

// Fills the panel from the map's selection, serving the edit requests first.
void missplan_draw_wpt_data(sMissionPlanScreen& screen);
// The planner's next entry opens on the briefing rather than the map (the campaign hub's briefing button).
void missplan_open_on_briefing();
// The name of a region of the campaign's variant as the current kind of play names it.
std::string missplan_region(std::string_view campaign_name);

// Height bands' top speeds in km/h, and the least speed that the speed-down edit leaves.
constexpr float PLAN_TOP_SPEEDS[] = {90.0f, 180.0f, 250.0f, 300.0f};
constexpr float PLAN_LEAST_SPEED = 50.0f;
// In m/s, a click: 5 km/h up. The step down and the least speed are the planning map's own figures, a little under 5
// and 50 km/h (by 3 in a million), as it has always had them: a speed taken down and up again is faster by 4 millionths
// of a m/s.
constexpr float PLAN_SPEED_UP = 5.0f * MS_PER_KMH, PLAN_SPEED_DOWN = 1.3888849f;
constexpr float PLAN_LEAST_SPEED_MS = 13.888849f;
