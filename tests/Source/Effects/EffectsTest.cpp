// Effects: wrecks and their smoke, a shape's own effects, bad looks and a field of wrecks.
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Object/Effects/Debris.h"
#include "Source/Object/Effects/Destruction.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Effects/Trails.h"
#include "Source/Object/Effects/Wreck.h"
#include "tests/Support/Reports.h"
#include "tests/Support/World.h"

namespace {

class Effects : public WorldTest {
protected:
    Effects()
    {
        EXPECT_TRUE(effects_read_data());
        frame_clock.frame_time = 0.1f;
    }

    ~Effects() override
    {
        damage_effects_free();
        effects_free_data();
    }

    static sWorld& add(std::string_view shape, std::string_view own_items = "")
    {
        EXPECT_TRUE(load_world(
            fmt::format("KR_Mobile ( KR_World ( KR_Shape ( {} ) KR_Position ( 10 0 20 ) {} ) )", shape, own_items)));
        return *world_object(world_db->actives.handles().back());
    }

    static void run(float seconds)
    {
        for (i32 frames = round_to_int(seconds / frame_clock.frame_time); frames > 0; --frames) {
            game_state.sim_time += frame_clock.frame_time;
            worlddb_update_all(world_db);
            effects_update();
            worlddb_flush_deleted(world_db);
        }
    }

    static std::vector<sWorld*> all_of(Handle form)
    {
        std::vector<sWorld*> found;
        for (Handle handle = obj_table_highest_handle(); handle > 0; --handle) {
            if (sWorld* object = obj_as<sWorld>(handle, form))
                found.push_back(object);
        }
        return found;
    }
};

TEST_F(Effects, DeathLeavesAnInertWreckThatSmokesForAWhile)
{
    obj_send(add("lorry.s", "KR_DeadShape ( lorryd.s )"), MSG_APPLY_FULL_DAMAGE);
    EXPECT_GT(puffs_count(), 10u);
    run(30);
    ASSERT_EQ(all_of(form_Dead).size(), 1u);
    sWorld& wreck = *all_of(form_Dead)[0];
    EXPECT_EQ(wreck.shape->matrix().position.z, 20.0f);
    EXPECT_EQ(wreck.location_cell, NO_GRID_CELL);
    EXPECT_FALSE(wreck.is_saved());
    EXPECT_GT(puffs_count(), 10u);

    obj_send(wreck, MSG_APPLY_FULL_DAMAGE);
    run(240);
    EXPECT_EQ(all_of(form_Dead).size(), 1u);
    EXPECT_TRUE(all_of(form_Smoke).empty());
    EXPECT_EQ(puffs_count(), 0u);
}

TEST_F(Effects, QuietRemovalLeavesOnlyTheWreck)
{
    obj_send(add("lorry.s", "KR_DeadShape ( lorryd.s )"), MSG_WORLD_71);
    sWorld& traceless = add("lorry.s", "KR_DeadShape ( lorryd.s )");
    traceless.world_flags |= WORLD_NO_QUIET_WRECK;
    obj_send(traceless, MSG_WORLD_71);
    run(1);
    EXPECT_EQ(all_of(form_Dead).size(), 1u);
    EXPECT_EQ(puffs_count(), 0u);
}

TEST_F(Effects, AShapesOwnEffectsComeOnceForEachStateAndReplaceTheDefault)
{
    write_token_text("data/eng/damagesfx.dat", R"(KR_Shape ( LORRY.s
        KR_Damage ( 1 KR_Smoke ( 1 0 2 0 GREY 100 1 5 1 ) KR_Explode ( 0 0 0 0 nonesuch 1 0 0 ) )
        KR_Damage ( 4 KR_Shatter ( ) )
        KR_Damage ( 3 KR_Smoke ( 2 0 3 0 COLUMN 100 1 5 1 ) KR_Smoke ( 0 0 0 0 PINK 100 1 5 1 ) ) ))");
    damage_effects_read();
    EXPECT_EQ(test_reports(), 3u);

    sWorld& lorry = add("lorry.s");
    object_inflict_damage(lorry, 16, 0, 0);
    object_inflict_damage(lorry, 1, 0, 0);
    run(0.8f);
    EXPECT_TRUE(all_of(form_Smoke).empty());
    run(0.4f);
    EXPECT_EQ(all_of(form_Smoke).size(), 1u);

    const size_t puffs_before = puffs_count();
    obj_send(lorry, MSG_APPLY_FULL_DAMAGE);
    EXPECT_EQ(puffs_count(), puffs_before);
    run(2.5f);
    ASSERT_EQ(all_of(form_Smoke).size(), 1u);
    EXPECT_EQ(all_of(form_Smoke)[0]->position, (Vec3{10, 3.01f, 20}));
}

TEST_F(Effects, BadLooksAreRefused)
{
    for (const char* layer :
         {"MIST", "SMOKE KR_Number ( 1000000 )", "SMOKE KR_Timeout ( -1 0 )", "SMOKE KR_Target ( 1 )"}) {
        write_token_text("data/eng/boom.dat", fmt::format("KR_Explode ( odd KR_Smoke ( {} ) )", layer));
        EXPECT_FALSE(effects_read_data()) << layer;
        EXPECT_FALSE(explosion_look_exists("odd")) << layer;
    }
}

TEST_F(Effects, WhatFollowsAnObjectEndsWithItOrWhenItsTimeIsUp)
{
    sMobile& rocket = static_cast<sMobile&>(add("rocket.s"));
    rocket.velocity = {0, 0, 100};
    const Handle smoke = smoke_create(rocket.handle, {.position = {1, 0, 0}});
    const Handle brief = smoke_create(rocket.handle, {});
    const Handle trail = smoke_trail_create(rocket.handle, TrailKind::Rocket);
    const Handle glow = rocket_glow_create(rocket.handle, TrailKind::Rocket, 0.5f);
    smoke_set_param(brief, 0.5f);
    run(1);
    EXPECT_EQ(world_object(smoke)->position, (rocket.position + Vec3{1, 0, 0}));
    EXPECT_EQ(world_object(trail)->position, rocket.position);
    EXPECT_FALSE(obj_get(glow) || obj_get(brief));

    smoke_detach(rocket.handle);  // as if a smoke's handle had been used again
    obj_send(rocket, MSG_WORLD_71);
    run(0.2f);
    EXPECT_FALSE(obj_get(smoke) || obj_get(trail));
    EXPECT_FALSE(smoke_configure(smoke, {}));
}

TEST_F(Effects, AFieldOfWrecksLeavesHandlesAndRoomForExplosions)
{
    Handle newest = 0;
    for (int i = 0; i < 500; ++i)
        newest = smoke_create(0, {.kind = SmokeKind::Column});
    run(15);
    EXPECT_TRUE(obj_get(newest));
    EXPECT_LT(all_of(form_Smoke).size(), 100u);
    const size_t before = puffs_count();
    explode_create({}, 5);
    EXPECT_GT(puffs_count(), before + 10);
}

TEST_F(Effects, DebrisComesToRestAndGoes)
{
    const Handle debris = debris_create({MAT3_IDENTITY, {0, 50, 0}}, {10, 0, 0});
    run(15);
    EXPECT_EQ(world_object(debris)->position.y, 0.0f);
    EXPECT_EQ(object_velocity(*world_object(debris)), Vec3{});
    run(40);
    EXPECT_FALSE(obj_get(debris));
}

}  // namespace
