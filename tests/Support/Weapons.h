// The shipped weapons on the helicopters' made-up landscape, with things to shoot at.
#pragma once

#include "Source/Object/Weapons/Launch.h"
#include "Source/Object/Weapons/Loadouts.h"
#include "Source/Object/Weapons/Weapon.h"
#include "tests/Support/Helis.h"

class WeaponTest : public HeliTest {
protected:
    WeaponTest() { EXPECT_TRUE(read_weapon_data() && read_heli_weapons()); }

    // On the plain. It takes any amount of damage, and keeps the sum.
    static sMobile& add_target(float x, float z, std::string_view type = "LORRY", std::string_view items = "")
    {
        const std::string name = fmt::format("target{}", obj_table_highest_handle());
        EXPECT_TRUE(load_world(
            fmt::format("KR_Mobile ( KR_World ( KR_ObjName ( {} ) KR_Shape ( tank.s ) KR_Position ( {} {} {} ) "
                        "KR_Damage ( 1e6 1e6 1e6 ) KR_Common ( KR_Common_Category ( {} ) KR_Side ( ENEMY ) ) {} ) ) ",
                        name, x, PLAIN_HEIGHT, z, type, items)));
        return named<sMobile>(name);
    }

    static sMobile& add_tank(float x, float z) { return add_target(x, z, "BATTLE_TANK", "KR_Armour ( ALL CH 60 )"); }

    // From a point that many metres above the plain.
    static Handle fire(std::string_view type, const Vec3& from, Handle target, bool send = true)
    {
        return weapon_launch(0, from + AXIS_Y * PLAIN_HEIGHT, MAT34_IDENTITY, target, find_weapon_type(type), send,
                             0.0f);
    }

    static void run_frame()
    {
        run_until(1.0f, [] { return true; });
        worlddb_flush_deleted(world_db);
    }

    static void run_until_gone(Handle projectile)
    {
        ASSERT_TRUE(world_object(projectile));
        for (const float end = game_state.sim_time + 90.0f; world_object(projectile) && game_state.sim_time < end;)
            run_frame();
        EXPECT_FALSE(world_object(projectile)) << "it flies for ever";
    }

    static size_t count_of(Handle form)
    {
        return std::ranges::count_if(world_db->actives.handles(),
                                     [&](Handle one) { return obj_get(one)->form == form; });
    }
};
