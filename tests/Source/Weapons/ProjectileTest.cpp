// Projectiles: hits at any frame time, armour, the first object or the ground, buildings, shells and blasts.
#include "Source/Object/Weapons/Ballistics.h"
#include "Source/Object/Weapons/Blastwave.h"
#include "Source/Object/Weapons/Guided.h"
#include "tests/Support/Network.h"
#include "tests/Support/Weapons.h"

namespace {

using Projectile = WeaponTest;

float damage_of(std::string_view type)
{
    return weapon_type_get(find_weapon_type(type))->damage;
}

TEST_F(Projectile, HitsACrossingTargetAtAnyFrameTime)
{
    sMobile& target = add_target(0.0f, 0.0f);
    for (const float frame_time : {0.005f, 0.3f}) {
        for (const char* type : {"GUN30", "ROCKET80", "ATGM"}) {
            SCOPED_TRACE(fmt::format("{} at {}", type, frame_time));
            set_frame_rate(1.0f / frame_time);
            target.velocity = {12.0f, 0.0f, 0.0f};
            target.damage->taken = 0.0f;
            run_until_gone(fire(type, {0.0f, 60.0f, -900.0f}, target.handle));
            EXPECT_GE(target.damage->taken, damage_of(type));
        }
    }
}

TEST_F(Projectile, TheGunDoesNotHarmHeavyArmourButAMissileDoes)
{
    const sMobile& tank = add_tank(0.0f, 0.0f);
    for (int shot = 0; shot < 30; ++shot)
        run_until_gone(fire("GUN30", {0.0f, 20.0f, -100.0f}, tank.handle));
    EXPECT_EQ(tank.damage->taken, 0.0f);
    run_until_gone(fire("ATGM", {0.0f, 20.0f, -600.0f}, tank.handle));
    EXPECT_EQ(tank.damage->taken, damage_of("ATGM"));
}

TEST_F(Projectile, StopsAtTheFirstObjectOrTheGround)
{
    set_frame_rate(1.0f / 0.3f);
    const sMobile &far = add_target(0.0f, 20.0f), &near = add_target(0.0f, 0.0f), &hidden = add_target(1500.0f, 0.0f);
    run_until_gone(fire("RIFLE", {0.0f, 1.0f, -100.0f}, far.handle));
    EXPECT_EQ(near.damage->taken, damage_of("RIFLE"));
    run_until_gone(fire("TANKGUN", {500.0f, 50.0f, 0.0f}, hidden.handle));
    EXPECT_EQ(far.damage->taken + hidden.damage->taken, 0.0f);
}

TEST_F(Projectile, ABuildingStopsWhatHitsItsWallsOrRoofFromAnySide)
{
    ASSERT_TRUE(load_world("KR_Cultural ( KR_World ( KR_ObjName ( house ) KR_Shape ( house.s ) KR_Position ( 0 40 0 ) "
                           "KR_Direction ( 0 0.5 0 ) KR_Damage ( 1e6 1e6 1e6 ) ) )"));
    const sWorld& house = named("house");
    for (int side = 0; side < 8; ++side) {
        const float height = side % 2 ? 150.0f : 2.0f;
        run_until_gone(fire("RIFLE", heading_vector(side * 0.8f) * 100.0f + AXIS_Y * height, house.handle));
        EXPECT_EQ(house.damage->taken, damage_of("RIFLE") * (side + 1));
    }
}

TEST_F(Projectile, ShellsAndBombsLandWhereTheyAreReckonedTo)
{
    const auto landing_of = [](Handle projectile) {
        const sWorld& flying = *world_object(projectile);
        run_until(60.0f, [&] { return flying.removal_queued; });
        return flying.position;
    };
    const Vec3 gun = {0.0f, PLAIN_HEIGHT + 2.0f, -1900.0f}, mark = {0.0f, PLAIN_HEIGHT, 1900.0f};
    const WeaponType howitzer = find_weapon_type("HOWITZER");
    Mat34 barrel = MAT34_IDENTITY;
    mat3_rotate_x(barrel.rotation, -calc_ballistic_elevation(gun, mark, howitzer));
    EXPECT_LT(vec3_length(landing_of(bullet_launch(0, gun, barrel, 0, howitzer, true, 0.0f)) - mark), 1.0f);
    EXPECT_EQ(calc_ballistic_elevation(gun, mark * 20.0f, howitzer), PI / 2);

    sMobile& bomber = add_target(-500.0f, 0.0f);
    bomber.velocity = {0.0f, 5.0f, 80.0f};
    const Vec3 release = predict_ground_impact(AXIS_Y * 300.0f, AXIS_Y * PLAIN_HEIGHT, bomber.velocity);
    const Handle bomb =
        bullet_launch(bomber.handle, release, MAT34_IDENTITY, 0, find_weapon_type("BOMB250"), true, 0.0f);
    EXPECT_EQ(obj_get(bomb)->form, form_Bomb);
    EXPECT_LT(flat_distance(landing_of(bomb), {}), 2.0f);
    EXPECT_EQ(crater_count(), 1u);
}

TEST_F(Projectile, ABlastReachesEachObjectOnceAndWeakensWithDistance)
{
    // The first two lie on either side of a line of the location grid.
    const sMobile &near = add_target(-5.0f, 0.0f), &far = add_target(25.0f, 0.0f), &safe = add_target(60.0f, 0.0f);
    blastwave_create({-5.0f, PLAIN_HEIGHT + 1.0f, 0.0f}, {.radius = 50.0f, .damage = 100.0f}, 0);
    run(0.2f);
    EXPECT_EQ(near.damage->taken, 100.0f);
    EXPECT_NEAR(far.damage->taken, 43.0f, 3.0f);
    EXPECT_EQ(safe.damage->taken, 0.0f);
}

TEST_F(Projectile, AMissileTurnsAtItsRateAndEndsWithoutATarget)
{
    const sMobile& target = add_target(-900.0f, 100.0f);
    sGuided& missile = *guided_object(fire("ATGM", {0.0f, 300.0f, 0.0f}, 0));
    missile.target = target.handle;
    run(0.49f);
    EXPECT_NEAR(std::acos(missile.matrix.rotation.forward.z), missile.kind().turn_rate * 0.5f, 0.02f);
    obj_send(missile, MSG_GUIDED_267, target.handle);
    run_until_gone(missile.handle);
    EXPECT_EQ(target.damage->taken, 0.0f);
}

TEST_F(Projectile, InANetworkGameItIsAnnouncedAndACopyFliesButDoesNoHarm)
{
    StandInSession session;
    const sMobile& target = add_target(0.0f, 0.0f);
    const sWorld& copy = *world_object(fire("ROCKET80", {0.0f, 30.0f, -300.0f}, target.handle, false));
    for (int frame = 0; frame < 60; ++frame)
        worlddb_update_all(world_db, ObjectPass::Network);
    EXPECT_LT(flat_distance(copy.position, target.position), 5.0f);
    EXPECT_EQ(target.damage->taken, 0.0f);
    EXPECT_TRUE(session.sent.empty());

    const Handle missile = fire("ATGM", {10.0f, 30.0f, -300.0f}, target.handle);
    ASSERT_EQ(session.sent.size(), 1u);
    const auto message = net_decode<sNetFireGuided>(session.sent[0].bytes);
    ASSERT_TRUE(message);
    EXPECT_EQ(std::tuple(message->missile, message->target, message->kind, message->position.x),
              std::tuple(missile, target.handle, find_weapon_type("ATGM"), 10.0f));
}

}  // namespace
