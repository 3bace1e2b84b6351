// A campaign's flight: the stable's helicopters draw their weapons from the supply and bring back what they did not
// fire, their damage becomes repair jobs that the crew chiefs work off, and the next flight starts with what is left.
#include "Source/App/Mission.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/LoadoutList.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Mission/GuiWorld.h"
#include "Source/Mission/Objectives.h"
#include "Source/Object/Effects/Wreck.h"
#include "Source/Object/Gunnery/UnitClasses.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Hits.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/World/Damage.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"
#include "tests/Support/Supply.h"

namespace {

class CampaignFlight : public GameTest {
protected:
    ~CampaignFlight() override
    {
        game_tidy_mission();
        game_state.campaign_active = false;
        group_list_free();
        supply_free();
        repairs = {};
    }

    bool start_campaign()
    {
        write_world("test.dat", "");
        if (!start("-dev:nul -noterrain -world:test") || !run_frames())
            return false;
        game_state.campaign_active = true;
        camp_init_language();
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

    static int wrecks_near(const Vec3& where)
    {
        int count = 0;
        for (Handle handle = 1; handle <= obj_table_highest_handle(); ++handle) {
            const sWorld* wreck =
                obj_get(handle) && obj_get(handle)->form == form_Dead ? world_object(handle) : nullptr;
            count += wreck && vec3_length(wreck->position - where) < 1.0f;
        }
        return count;
    }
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
    ASSERT_FALSE(repairs.repair_list.empty());
    EXPECT_EQ(repairs.repair_list.front(), (sRepairEntry{0, static_cast<u32>(Component::Rotor1)}));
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
    EXPECT_TRUE(repairs.repair_list.empty()) << "its jobs fly with it";
    EXPECT_EQ(test_reports(), 0u);
}

// What one campaign mission destroyed is gone from the next: the tank named in it is taken out as the mission starts
// and its wreck stands where it burned; taking it out is no new kill. The wingman shot down is
// the repairs' to bring back, not the list's.
TEST_F(CampaignFlight, WhatAMissionDestroyedIsGoneFromTheNext)
{
    ASSERT_TRUE(start_campaign());
    choose_flight();
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    sWorld* tank = world_object(world_find_object("Tank1"));
    ASSERT_TRUE(tank);
    const Vec3 where = tank->position;
    object_inflict_damage(*tank, 10000.0f, 10000.0f, player_heli);
    sWorld* wingman = world_object(world_find_object("Falcon2"));
    ASSERT_TRUE(wingman);
    object_inflict_damage(*wingman, 10000.0f, 10000.0f, tank->handle, WHOLE_OBJECT_HIT);
    ASSERT_TRUE(run_frames(3));
    game_tidy_mission();
    EXPECT_FALSE(group_name_is_listed("Falcon2")) << "the stable's helicopters come back through the repairs";
    ASSERT_EQ(dead_objects.size(), 1u);
    EXPECT_EQ(dead_objects[0].name, "Tank1");

    choose_flight();
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    worlddb_flush_deleted(world_db);  // as the flight's next frame does
    EXPECT_FALSE(world_find_object("Tank1")) << "it does not fight again";
    EXPECT_TRUE(world_find_object("Tank2"));
    EXPECT_EQ(wrecks_near(where), 1);
    EXPECT_EQ(dead_objects.size(), 1u);
    EXPECT_EQ(mission_score.objectives.front().state, ObjectiveState::Open) << "its removal is no kill";
    EXPECT_EQ(test_reports(), 0u);
}

// A helicopter shot down far from home leaves its crew out there, and the missing counter, which opens the campaign's
// rescue, counts them.
TEST_F(CampaignFlight, ACrewShotDownFarFromHomeIsMissingAndTheCounterSaysSo)
{
    ASSERT_TRUE(start_campaign());
    choose_flight();
    const sFlightMember& member = flight_roster.stable[1];
    ASSERT_TRUE(member.pilot && member.gunner);
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    sWorld* wingman = world_object(world_find_object("Falcon2"));
    ASSERT_TRUE(wingman);
    wingman->position += Vec3{3000.0f, 0.0f, 0.0f};
    object_inflict_damage(*wingman, 10000.0f, 10000.0f, player_heli, WHOLE_OBJECT_HIT);
    ASSERT_TRUE(run_frames(3));
    game_tidy_mission();
    EXPECT_EQ(member.state, StableState::Lost);
    EXPECT_EQ(get_counter(CAMP_MIA_COUNTER), 2) << "its pilot and gunner";
    EXPECT_EQ(test_reports(), 0u);
}

// What a helicopter destroyed is its pilot's and its gunner's, whatever became of it and of the mission: the lead
// helicopter's crew keep a tank and a carrier, and the experience that they bring, though it went down after them;
// the wingman's crew keep the second tank.
TEST_F(CampaignFlight, EachCrewKeepsItsKillsAndTheirExperienceThoughItsHelicopterWentDown)
{
    ASSERT_TRUE(start_campaign());
    choose_flight();
    sCrewRecord* pilot = flight_roster.stable[0].pilot;
    sCrewRecord* gunner = flight_roster.stable[0].gunner;
    sCrewRecord* wing_gunner = flight_roster.stable[1].gunner;
    ASSERT_TRUE(pilot && gunner && wing_gunner);
    const float experience = pilot->experience;
    ASSERT_TRUE(game_start_mission("test.dat", "taj_c01.mis", Area::Taj));
    const auto destroy = [](std::string_view name, Handle by) {
        sWorld* victim = world_object(world_find_object(name));
        ASSERT_TRUE(victim) << name;
        object_inflict_damage(*victim, 10000.0f, 10000.0f, by, WHOLE_OBJECT_HIT);
    };
    destroy("Tank1", player_heli);
    destroy("Carrier1", player_heli);
    destroy("Tank2", world_find_object("Falcon2"));
    destroy("Player", world_find_object("Tank1"));
    ASSERT_TRUE(run_frames(3));
    game_tidy_mission();
    EXPECT_NE(flight_roster.stable[0].state, StableState::Available);

    const size_t tank = static_cast<size_t>(UnitClass::Tank), carrier = static_cast<size_t>(UnitClass::Carrier);
    for (const sCrewRecord* crew : {pilot, gunner}) {
        EXPECT_EQ(crew->kills[tank], 1u) << crew->name.view();
        EXPECT_EQ(crew->kills[carrier], 1u) << crew->name.view();
        EXPECT_EQ(crew->mission_score, 0) << "taken into experience, and cleared";
    }
    EXPECT_GT(pilot->experience, experience);
    EXPECT_EQ(wing_gunner->kills[tank], 1u);
    EXPECT_EQ(wing_gunner->kills[carrier], 0u);
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
