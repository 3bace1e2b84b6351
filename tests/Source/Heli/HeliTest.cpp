// Helicopters: saving, loading and copying, bad types, engines and damage.
#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Core/Folders.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/World/SideLists.h"
#include "tests/Support/Helis.h"
#include "tests/Support/Reports.h"

namespace {

using Heli = HeliTest;

TEST_F(Heli, SurvivesSavingLoadingAndCopying)
{
    ASSERT_TRUE(load_world(heli_block("lead", 1000, 0, "MI17", "KR_GroupName ( Red ) KR_Weapon_System ( Escort )")));
    ASSERT_TRUE(worlddb_save(*world_db, "saved.dat"));
    worlddb_clear(*world_db);
    ASSERT_TRUE(worlddb_load(*world_db, "saved.dat"));

    const sHelis& heli = named<sHelis>("lead");
    EXPECT_NEAR(heli.position.y, ground_height_at(1000, 0) + 2, 0.01);
    EXPECT_EQ(heli.group_name.view(), NO_GROUP_NAME) << "it never joined its group";
    EXPECT_EQ(heli.loadout_name.view(), "Escort");

    sHelis& copy = *obj_create<sHelis>(form_Helis);
    obj_send(copy, MSG_COPY_FROM, heli);
    EXPECT_TRUE(obj_send(copy, MSG_DB_ADD, *world_db));
    EXPECT_EQ(copy.name(), "heli0");
    EXPECT_EQ(copy.type, heli.type);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Heli, OfNoHelicopterTypeIsReportedAndLeftOut)
{
    EXPECT_TRUE(load_world(heli_block("lorry", 0, 0, "LORRY") + heli_block("good", 0, 0)));
    EXPECT_EQ(world_find_object("lorry"), 0u);
    EXPECT_EQ(world_db->actives.size(), 1u);
    EXPECT_EQ(test_reports(), 1u);
}

TEST_F(Heli, RegistrationFailsOnBrokenTypeData)
{
    heli_unregister();
    write_user_file("data/eng/helidata.dat",
                    stoken_wrap_text("KR_Drag_Factor ( 30 ) KR_Common_Category ( MI17 )", 'w', '1'));
    EXPECT_FALSE(heli_register());
    EXPECT_EQ(test_reports(), 1u);
}

TEST_F(Heli, EnginesSpinUpAndDown)
{
    sHelis& heli = add_heli("engines", 0, 0);
    for (const EngineState ignored : {EngineState::Stopping, static_cast<EngineState>(4)}) {
        obj_send(heli, Set_Engines, ignored);
        EXPECT_EQ(heli.engines.state, EngineState::Off);
    }
    obj_send(heli, Set_Engines, EngineState::Starting);
    ASSERT_TRUE(run_until(10, [&] { return heli.engines_running(); }));
    EXPECT_NEAR(game_state.sim_time, 8, 0.1);

    heli.engines.start_delay = 0;
    obj_send(heli, Set_Engines, EngineState::Stopping);
    ASSERT_TRUE(run_until(9, [&] { return heli.engines.state == EngineState::Off; }));
    EXPECT_GT(heli.engines.rotor_speed, 0.1f) << "the rotor runs on";
    EXPECT_NEAR(heli.type->full_fuel - heli.fuel, 8, 0.2);
}

TEST_F(Heli, DamageWeakensAndThenKillsItOnce)
{
    sHelis& heli = add_running_heli("victim", 0, 0);
    heli.armour[0] = {true, ArmourType::Steel, 10};
    obj_send(heli, MSG_TAKE_DAMAGE, 8, 2, 0, 0);
    EXPECT_FALSE(obj_send(heli, MSG_DIE));
    for (const sComponentDamage& section : static_cast<sHeliDamage*>(heli.damage)->sections)
        EXPECT_EQ(section.amount, 0);

    while (heli.fitness == Fitness::Fmc)
        obj_send(heli, MSG_TAKE_DAMAGE, 1, 10, 0, 0);
    EXPECT_TRUE(heli.is_alive());
    EXPECT_LT(heli.performance.factors.speed, 1);
    EXPECT_EQ(group_of(heli).changes, 1);

    obj_send(heli, MSG_TAKE_DAMAGE, std::numeric_limits<float>::infinity(), 10, 0, 0);
    EXPECT_EQ(heli.state_of_life, StateOfLife::Dead);
    EXPECT_EQ(heli.engines.state, EngineState::Off);
    EXPECT_EQ(group_of(heli).members_lost, 1);
    EXPECT_TRUE(side_list_get(Side::Friendly).empty());
}

TEST_F(Heli, KilledOnTheGroundNeverStarts)
{
    sHelis& heli = add_heli("parked", 0, 0);
    obj_send(heli, MSG_HELIS_27, DeathKind::ShotDown);
    EXPECT_FALSE(run_until(12, [&] { return heli.engines.state != EngineState::Off; }));
}

TEST_F(Heli, AutohoverNeedsSlowLevelFlightAndSomeHeight)
{
    sHelis& heli = add_running_heli("Player", 0, 0);
    run(0.1f);
    const auto engages = [&](float height, const Vec3& velocity, float roll) {
        set_autopilot_mode(AutopilotMode::Off);
        heli.position.y = PLAIN_HEIGHT + height;
        heli.velocity = velocity;
        heli.angles.roll = radians(roll);
        toggle_autopilot_mode(AutopilotMode::Autohover);
        return get_autopilot_mode() == AutopilotMode::Autohover;
    };
    EXPECT_FALSE(engages(30, {0, 0, 21}, 0));
    EXPECT_FALSE(engages(6, {}, 0));
    EXPECT_FALSE(engages(30, {0, -6, 0}, 0));
    EXPECT_FALSE(engages(30, {}, 41));
    ASSERT_TRUE(engages(30, {0, 0, 19}, 20));
    run(15);
    EXPECT_LT(vec3_length(heli.velocity), 0.1f);
    EXPECT_NEAR(heli.angles.roll, 0, 0.01);

    toggle_autopilot_mode(AutopilotMode::Autohover);
    EXPECT_EQ(get_autopilot_mode(), AutopilotMode::Off);
}

TEST_F(Heli, ReadsFormations)
{
    init_formation_data(data_path("formatn.dat"));
    EXPECT_EQ(test_reports(), 0u);
    const sFormationOffsets* trail = formation_offsets_get(formation_offsets_find("Trail").value());
    EXPECT_NEAR(std::abs(trail->places[2].bearing), PI, 1e-4);
    EXPECT_NEAR(trail->places[2].distance, 84, 1e-3);
    formation_offsets_tidyup();

    write_user_file(
        "short.dat",
        stoken_wrap_text("KR_Number ( 1 ) KR_Formation ( Pair 0 0 30 90 40 ) KR_Formation ( Extra )", 'w', '1'));
    init_formation_data("short.dat");
    EXPECT_EQ(test_reports(), 2u) << "a bad angle, and one formation too many";
    EXPECT_EQ(formation_offsets_get(0)->places[1].distance, 30);
    EXPECT_EQ(formation_offsets_get(0)->places[3].distance, 0);
    EXPECT_EQ(formation_offsets_get(1), nullptr);
    formation_offsets_tidyup();
}

}  // namespace
