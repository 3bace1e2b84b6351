// The player's weapons in a running mission: arming, picking a tank and destroying it, and a restart.
#include <fmt/core.h>

#include "Source/App/Mission.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Effects/Wreck.h"
#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/PlayerCommands.h"
#include "Source/Object/Weapons/Countermeasures.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/Object/Weapons/WeaponSystem.h"
#include "Source/View/Camera.h"
#include "tests/Support/Game.h"
#include "tests/Support/Network.h"
#include "tests/Support/Reports.h"

namespace {

constexpr u32 TANK_MISSILES = 3;

class Weapons : public GameTest {
protected:
    // The player stands at that place, with a tank to the north.
    bool start_at(float x)
    {
        return start_flight(
            fmt::format("KR_Vorlak ( KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( Player ) KR_Shape ( skarn.s ) "
                        "KR_Position ( {0} 0 0 ) KR_Common ( KR_Common_Category ( VORLAK ) KR_Side ( FRIENDLY ) ) ) ) "
                        "KR_Weapon_System ( Anti-Armor ) ) ) "
                        "KR_Mobile ( KR_World ( KR_ObjName ( Tank ) KR_Shape ( tank.s ) KR_DeadShape ( tankd.s ) "
                        "KR_Position ( {0} 0 900 ) KR_Armour ( ALL CH 60 ) "
                        "KR_Common ( KR_Common_Category ( BATTLE_TANK ) KR_Side ( ENEMY ) ) ) ) ",
                        x));
    }

    void hit(Key key)
    {
        press(key);
        run_frames(2);
        release(key);
        run_frames(2);
    }

    static int shots_in_the_air() { return count_of(form_Bullet) + count_of(form_Rocket) + count_of(form_Guided); }

    static int count_of(Handle form)
    {
        int count = 0;
        for (Handle handle = 1; handle <= obj_table_highest_handle(); ++handle)
            count += handle != form && obj_get(handle) && obj_get(handle)->form == form;
        return count;
    }
};

TEST_F(Weapons, ThePlayerArmsPicksATankAndDestroysItWithAMissile)
{
    ASSERT_TRUE(start_at(0.0f));
    const Handle tank = world_find_object("Tank");
    hit(Key::Enter);
    ASSERT_TRUE(run_until([&] { return hit(Key::T), player_heli_object()->gun_target == tank; }, 1.0));
    hit(Key::Space);
    EXPECT_EQ(handle_send(player_heli, Ammo, TANK_MISSILES), 8) << "the master arm is off";
    EXPECT_EQ(count_of(form_Guided), 0);

    hit(Key::Backspace);
    hit(Key::Space);
    EXPECT_EQ(handle_send(player_heli, Ammo, TANK_MISSILES), 7);
    ASSERT_EQ(count_of(form_Guided), 1);
    const sGuided* missile = nullptr;
    for (Handle handle = 1; !missile && handle <= obj_table_highest_handle(); ++handle)
        missile = guided_object(handle);
    EXPECT_EQ(sound_voice_sample(missile->ambient.voice), sound_effect(FX_MISSILE_IN_FLIGHT)) << "it is heard";
    hit(Key::F7);
    run_seconds(2.0);
    EXPECT_EQ(main_camera_object()->view_mode, ViewMode::Weapon);
    EXPECT_GT(main_camera_object()->position.z, 400.0f);

    run_seconds(6.0);
    EXPECT_NE(main_camera_object()->view_mode, ViewMode::Weapon);
    EXPECT_EQ(world_find_object("Tank"), 0u);
    EXPECT_EQ(count_of(form_Dead), 1);
    EXPECT_GE(count_of(form_Smoke), 1);
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Weapons, LeavingTheAreaDrawsAMissileAndARestartLeavesNothingInTheAir)
{
    ASSERT_TRUE(start_at(15500.0f));
    const Handle handles_at_start = obj_table_highest_handle();
    frame_time = 0.1;
    ASSERT_TRUE(run_until([] { return count_of(form_Guided) == 1; }, 10.5));
    for (const Key key : {Key::F, Key::C, Key::Backspace, Key::Space})
        hit(key);
    EXPECT_EQ(std::tuple(count_of(form_Flare), count_of(form_Chaff), count_of(form_Guided)), std::tuple(1, 1, 1));
    EXPECT_GT(count_of(form_Bullet), 0);

    ASSERT_TRUE(game_restart_mission() && run_frames());
    EXPECT_EQ(obj_table_highest_handle(), handles_at_start);
    EXPECT_EQ(test_reports(), 0u);
}

// A downed head-to-head player comes back with a press of fire, which fires nothing however long it is held: only the
// next press does.
TEST_F(Weapons, ThePressOfFireThatBringsADownedPlayerBackFiresNothing)
{
    ASSERT_TRUE(start_at(0.0f));
    StandInSession session(NetGameType::HeadToHead);
    hit(Key::Backspace);
    kill_player_heli();
    ASSERT_TRUE(run_frames(2));
    ASSERT_FALSE(player_heli_object()->is_alive());
    press(Key::Space);
    ASSERT_TRUE(run_seconds(1.0));
    EXPECT_TRUE(player_heli_object()->is_alive());
    EXPECT_EQ(shots_in_the_air(), 0);
    release(Key::Space);
    hit(Key::Space);
    EXPECT_GT(shots_in_the_air(), 0) << "the next press fires";
}

}  // namespace
