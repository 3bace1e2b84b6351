// A campaign's flight: the stable's helicopters draw their weapons from the supply and bring back what they did not
// fire, their damage becomes repair jobs that the crew chiefs work off, and the next flight starts with what is left.
#include "Source/App/Mission.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

class CampaignFlight : public GameTest {
protected:
    ~CampaignFlight() override
    {
        game_tidy_mission();
        game_state.campaign_active = false;
        supply_free();
        repairs = {};
    }

    bool start_campaign()
    {
        write_world("test.dat", "");
        if (!start("-dev:nul -noterrain -world:test") || !run_frames())
            return false;
        game_state.campaign_active = true;
        counter_init(CAMP_MIA_COUNTER, 0);  // every campaign has it: nobody is missing
        repairs_reset();
        for (const sLoadoutWeapon& weapon : heli_loadouts.front().weapons) {
            if (!weapon.weapon.empty() && !supply_count(weapon.weapon))
                weapon_supply.entries.push_back({weapon.display, weapon.weapon, STOCK});
        }
        return !weapon_supply.entries.empty() && heli_roster_read("heli.dat", "");
    }

    static void choose_flight()
    {
        gui_mission_load("taj_c01");
        flight_roster_assign_helis();
        flight_roster_build();
        ASSERT_TRUE(flight_roster_set_player());
    }

    static constexpr i32 STOCK = 100000;
};

TEST_F(CampaignFlight, DamageBecomesRepairJobsAndTheWeaponsThatCameHomeGoBackIntoTheSupply)
{
    ASSERT_TRUE(start_campaign());
    choose_flight();
    const std::string gun = weapon_supply.entries.front().weapon;
    EXPECT_LT(supply_count(gun), STOCK) << "the flight's helicopters drew their loadouts";
    EXPECT_EQ(supply_total(gun), STOCK);
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    sVorlak* player = vorlak_object(player_heli);
    ASSERT_TRUE(player);
    const float moderate = vorlak_component_data(Component::Rotor1).limits.moderate;
    obj_send(*player, MSG_VORLAK_111, Component::Rotor1, moderate * 1.01f);
    ASSERT_TRUE(run_frames(3));
    game_tidy_mission();

    EXPECT_EQ(supply_count(gun), STOCK) << "nothing was fired, and all of it came back";
    EXPECT_TRUE(weapon_supply.drawn[0].loadout.empty());
    const sRepairJob& rotor = repairs.helis[0].jobs[static_cast<size_t>(Component::Rotor1)];
    EXPECT_EQ(rotor.level, RepairLevel::Moderate);
    ASSERT_FALSE(repairs.list.empty());
    EXPECT_EQ(repairs.list.front(), (sRepairEntry{0, static_cast<u32>(Component::Rotor1)}));
    EXPECT_EQ(flight_roster.stable[0].heli, 0u);

    const float work = rotor.work_left;
    ASSERT_GT(work, 0.0f);
    for (int second = 0; second < 180; ++second)
        repairs_tick();
    EXPECT_LT(rotor.work_left, work) << "the crew chiefs are at work";

    choose_flight();
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    player = vorlak_object(player_heli);
    ASSERT_TRUE(player);
    EXPECT_NE(heli_component_damage(*player, Component::Rotor1), DamageLevel::None)
        << "the next flight starts with the damage not yet repaired";
    EXPECT_TRUE(repairs.list.empty()) << "its jobs fly with it";
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
