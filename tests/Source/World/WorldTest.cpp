// `World`, the form of everything that stands in the world: a name, a place, a shape, a side, armour and damage.
#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/World/SideLists.h"
#include "Source/World/Threats.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Reports.h"
#include "tests/Support/World.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class World : public WorldTest {
protected:
    static void load_references(const std::string& objects)
    {
        loading_reference_objects = true;
        EXPECT_TRUE(load_world(objects, *references));
        loading_reference_objects = false;
    }

    static sMobile& add_mobile(const Vec3& position, Side side = Side::Neutral, u32 flags = 0)
    {
        sMobile& mobile = *obj_create<sMobile>(form_Mobile);
        mobile.common.side = side;
        mobile.flags |= flags;
        obj_send(mobile, MSG_SET_MATRIX, {MAT3_IDENTITY, position});
        obj_send(mobile, MSG_DB_ADD, *world_db);
        return mobile;
    }

    void SetUp() override { references = worlddb_create(); }
    void TearDown() override { worlddb_free(references); }

    static inline sWorldDb* references;
};

constexpr const char* BUNKER = R"(KR_World ( KR_ObjName ( bunker ) KR_Damage ( 10 20 40 ) KR_Armour ( ALL ST 10 )
    KR_Armour ( TOP ST 5 ) KR_Detail_Level ( 3 ) KR_Common ( KR_Common_Category ( MILITARY_BUILDING ) KR_Side ( ENEMY ) ) ))";

TEST_F(World, SurvivesSavingAndLoading)
{
    load_references(BUNKER);
    ASSERT_TRUE(load_world(R"(unheard_of ( 1 ) KR_Mobile ( KR_World ( KR_ObjName ( ramp ) KR_ReferenceObject ( bunker )
        KR_Position ( 100 5 200 ) KR_Direction ( 0.3 1.5708 0 ) KR_Armour ( REAR CH 2 ) KR_Detail_Level ( 99 )
        KR_No_Decal ( ) KR_Common ( KR_MissionSig ( PRIMARY ) ) ) ))"));
    for (int round = 0; round < 2; ++round) {
        const sWorld& ramp = named("ramp");
        EXPECT_EQ(ramp.form, form_Mobile);
        EXPECT_EQ(ramp.position, (Vec3{100, 5, 200}));
        EXPECT_THAT(ramp.matrix.rotation.forward, IsNear(Vec3{std::cos(0.3f), -std::sin(0.3f), 0}));
        EXPECT_THAT(ramp.damage->levels, ElementsAre(10, 20, 40));
        EXPECT_EQ(ramp.armour_all_round().value, 10);
        EXPECT_EQ(ramp.armour[2].type, ArmourType::Composite);
        EXPECT_EQ(ramp.detail_class, MAX_DETAIL_CLASS);
        EXPECT_EQ(ramp.world_flags, WORLD_NO_DECAL);
        EXPECT_EQ(ramp.common.significance, SIGNIFICANCE_PRIMARY);
        EXPECT_EQ(object_get_type_score(ramp.handle), 40);
        EXPECT_THAT(side_list_get(Side::Enemy).handles(), ElementsAre(ramp.handle));

        ASSERT_TRUE(worlddb_save(*world_db, "saved.dat"));
        worlddb_clear(*world_db);
        ASSERT_TRUE(worlddb_load(*world_db, "saved.dat"));
    }
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(World, FineSceneryIsLeftOutAndThenTheWorldCannotBeSaved)
{
    for (const u32 detail_class : {11, 0, 10})
        add_mobile({}, Side::Neutral, OBJECT_STATIC).detail_class = detail_class;
    add_mobile({}, Side::Neutral, OBJECT_OF_MISSION);
    add_mobile({}, Side::Neutral, OBJECT_NEVER_SAVED);
    ASSERT_TRUE(worlddb_save(*world_db, "world.dat"));
    save_kind = SaveKind::Mission;
    game_settings.environment_file = "rain.w";
    ASSERT_TRUE(worlddb_save(*world_db, "test.mis"));

    worlddb_clear(*world_db);
    game_settings.environment_file = "";
    ASSERT_TRUE(worlddb_load(*world_db, "test.mis"));
    EXPECT_EQ(world_db->actives.size(), 1u);
    EXPECT_EQ(game_settings.environment_file, "rain.w");

    save_kind = SaveKind::World;
    ASSERT_TRUE(worlddb_load(*world_db, "world.dat"));
    EXPECT_EQ(world_db->actives.size(), 3u);
    EXPECT_FALSE(worlddb_save(*world_db, "world.dat"));
}

TEST_F(World, DestroyingOneOfTwoCopiesLeavesTheOtherWhole)
{
    load_references(BUNKER);
    ASSERT_TRUE(load_world("KR_World ( KR_ReferenceObject ( bunker ) KR_ObjName ( first ) )"));
    sWorld& first = named("first");
    sWorld& second = add_mobile({900, 0, 0}, Side::Enemy);
    ASSERT_TRUE(form_send(second, form_World, MSG_COPY_FROM, first));

    const std::pair<float, u32> hits[] = {{5, 0}, {16, 1}, {15, 1}, {7, 2}, {100, 3}, {100, 3}};
    for (const auto& [amount, state] : hits) {
        obj_send(first, MSG_TAKE_DAMAGE, amount, 4.0f, 0, 0);
        EXPECT_EQ(object_get_damage_state(&first), state) << amount;
    }
    EXPECT_FALSE(obj_send(first, MSG_DIE));
    EXPECT_EQ(world_db->delete_queue.size(), 1u);
    worlddb_flush_deleted(world_db);

    EXPECT_EQ(world_find_object("first"), 0u);
    EXPECT_THAT(side_list_get(Side::Enemy).handles(), ElementsAre(second.handle));
    EXPECT_EQ(second.damage->taken, 0);
    EXPECT_EQ(second.damage->levels[2], 40);
    EXPECT_EQ(named("bunker").damage->taken, 0);
}

Handle victim;

void remove_victim_at_once(sMobile&)
{
    handle_send(victim, MSG_DB_REMOVE, *world_db);
    obj_delete(victim);
}

TEST_F(World, TheFramePassSurvivesTheRemovalOfAnyObject)
{
    Handle form = 0;
    ASSERT_TRUE(form_define<sMobile>(form, "Cutter", form_Mobile, {method<remove_victim_at_once>(MSG_UPDATE)}));
    obj_send(*obj_create(form), MSG_DB_ADD, *world_db);
    form_undefine(form);
    victim = add_mobile({}).handle;
    sMobile& last = add_mobile({});
    last.velocity = {10, -1, 0};
    worlddb_queue_delete(world_db, last.handle);

    frame_clock.frame_time = 0.5f;
    worlddb_update_all(world_db);
    EXPECT_EQ(last.position, (Vec3{5, 0.01f, 0}));
    EXPECT_EQ(world_db->actives.size(), 2u);
}

TEST_F(World, HitsFallOnTheQuarterThatFacesThem)
{
    sMobile& facing_east = add_mobile({});
    obj_send(facing_east, MSG_SET_MATRIX, {mat3_look_along(AXIS_X), {}});
    EXPECT_EQ(damage_section_from_vector(facing_east, AXIS_X), HitSection::Rear);
    EXPECT_EQ(damage_section_from_vector(facing_east, -AXIS_Z), HitSection::Left);
    EXPECT_EQ(damage_section_from_direction(facing_east, {1, 0, 0.9f}), HitSection::Front);
    EXPECT_EQ(damage_section_from_direction(facing_east, -AXIS_Z), HitSection::Right);

    const Mat3 banked = angles_to_rotation({0.4f, 2.5f, -1.0f});
    EXPECT_THAT(angles_to_rotation(rotation_to_angles(banked)), IsNear(banked));
}

TEST_F(World, ObjectsAreFoundByPlaceAndSide)
{
    const Handle near = add_mobile({490, 0, 0}, Side::Enemy).handle,
                 next = add_mobile({560, 0, 10}, Side::Enemy).handle;
    const Handle outside = add_mobile({-30000, 0, 600}, Side::Friendly).handle;

    EXPECT_THAT(locgrid_collect_near({480, 0, 0}, 40, 0), UnorderedElementsAre(near, next));
    EXPECT_THAT(locgrid_objects(5100), ElementsAre(outside)) << "at the edge of its own row";
    EXPECT_THAT(get_side_objects_within(near, Side::Enemy, 100), ElementsAre(next));
    EXPECT_EQ(side_nearest_object({600, 0, 0}, Side::Enemy, 500, 0), next);
    EXPECT_EQ(get_vector_closest({0, 0, 12}, {900, 0, 12}, 0).object, next);

    EXPECT_THAT(locgrid_cells_along({100, 0, 100}, {1000, 0, 600}), ElementsAre(5050, 5051, 5151, 5152));
    EXPECT_THAT(locgrid_cells_along({-24400, 0, 0}, {-9000, 0, 0}), ElementsAre(5001, 5000));
}

TEST_F(World, TypesInheritTheirThreatsAndAnUnknownOneIsNothing)
{
    const auto type = classes_find_type;
    EXPECT_TRUE(classes_type_is_a(type("BATTLE_TANK"), type("GROUND_UNIT")));
    EXPECT_FALSE(classes_type_is_a(type("GROUND_UNIT"), type("TANK")));
    EXPECT_EQ(threat_lookup(type("GUNSHIP"), type("MISSILE_LAUNCHER"))->priority, 10);
    EXPECT_FALSE(threat_lookup(type("LORRY"), type("VORLAK")));
    EXPECT_EQ(test_reports(), 0u);

    const CommonType unknown = type("DRAGON");
    EXPECT_FALSE(classes_type_is_a(unknown, BASE_TYPE) || classes_get_score(unknown));
    EXPECT_FALSE(threat_lookup(unknown, type("TANK")) || threat_lookup(type("TANK"), unknown));
}

}  // namespace
