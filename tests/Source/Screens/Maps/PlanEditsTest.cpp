// The planner's edits of a waypoint: height bands and their top speeds, the speed steps and the cycles.
#include <gtest/gtest.h>

#include "Source/Mission/GuiWorld.h"
#include "Source/Screens/Maps/MissionPlan.h"

namespace {

struct sEditCase {
    const char* what;
    u32 height;
    float kmh;
    PlanEdit edit;
    u32 height_after;
    float kmh_after;
};

TEST(PlanEdits, HeightAndSpeedFollowTheBandsTopSpeeds)
{
    const sEditCase cases[] = {
        {"band 2 to 3 keeps 250", 2, 250, PlanEdit::Height, 3, 250},
        {"band 3 to 0 falls to 90", 3, 250, PlanEdit::Height, 0, 90},
        {"up at the top stays", 1, 180, PlanEdit::SpeedUp, 1, 180},
        {"up a step", 1, 100, PlanEdit::SpeedUp, 1, 105},
        {"down from 52 stops at 50", 0, 52, PlanEdit::SpeedDown, 0, 50},
        {"down a step", 0, 80, PlanEdit::SpeedDown, 0, 75},
    };
    for (const sEditCase& c : cases) {
        sGuiWaypoint waypoint{};
        waypoint.height_level = static_cast<HeightLevel>(c.height);
        waypoint.speed = c.kmh * MS_PER_KMH;
        PlanRequests requests{};
        requests[static_cast<size_t>(c.edit)] = true;
        const bool speed_edit = c.edit == PlanEdit::SpeedUp || c.edit == PlanEdit::SpeedDown;
        EXPECT_EQ(missplan_apply_edits(requests, waypoint), speed_edit) << c.what;
        EXPECT_EQ(static_cast<u32>(waypoint.height_level), c.height_after) << c.what;
        EXPECT_NEAR(waypoint.speed / MS_PER_KMH, c.kmh_after, 0.01f) << c.what;
        EXPECT_EQ(requests, PlanRequests{}) << c.what;
    }
}

TEST(PlanEdits, ActionsToggleAndResponsesCycleThroughThree)
{
    sGuiWaypoint waypoint{};
    waypoint.speed = 50 * MS_PER_KMH;
    waypoint.threat_action = ContactAction::Engage;
    waypoint.weapons_low_response = Response::Home;
    waypoint.damage_level = 1;
    PlanRequests requests{};
    for (const PlanEdit edit : {PlanEdit::Threat, PlanEdit::NonThreat, PlanEdit::WeaponsLow, PlanEdit::FuelLow,
                                PlanEdit::DamageLevel, PlanEdit::DamageResponse})
        requests[static_cast<size_t>(edit)] = true;
    EXPECT_FALSE(missplan_apply_edits(requests, waypoint));
    EXPECT_EQ(waypoint.threat_action, ContactAction::Bypass);
    EXPECT_EQ(waypoint.non_threat_action, ContactAction::Engage);
    EXPECT_EQ(waypoint.weapons_low_response, Response::CarryOn);  // 2 becomes 0 on one click
    EXPECT_EQ(waypoint.fuel_low_response, Response::RallyPoint);
    EXPECT_EQ(waypoint.damage_level, 2u);
    EXPECT_EQ(waypoint.damage_response, Response::RallyPoint);
}

}  // namespace
