// `Cultural`, the form of buildings, trees and other scenery.
#include "SDK/Render/Shapes/Instance.h"
#include "Source/World/Cultural.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Reports.h"
#include "tests/Support/World.h"

namespace {

using testing::ElementsAre;

class Scenery : public WorldTest {
protected:
    Scenery()
    {
        write_token_text("data/eng/cultshad.dat", "KR_NoShadow ( FIR.S )");
        write_token_text("data/eng/shape_extremes.dat", "KR_Shape ( House.s -8 0 -4 5 7 3 )");
        cultural_data_init(true);
    }

    ~Scenery() override
    {
        worlddb_clear(*world_db);
        cultural_data_init(false);
    }

    static std::string block(std::string_view name, std::string_view shape, float x, std::string_view own = "")
    {
        return fmt::format("KR_Cultural ( KR_World ( KR_ObjName ( {} ) KR_Shape ( {} ) KR_Position ( {} 40 0 ) ) {} ) ",
                           name, shape, x, own);
    }
};

TEST_F(Scenery, KeepsItsStyleThroughReferencesAndFiles)
{
    sWorldDb* references = worlddb_create();
    loading_reference_objects = true;
    ASSERT_TRUE(load_world(
        block("plan", "house.s", 0, "KR_Terrain_Placement ( KR_Use_Terrain_Normal ) KR_NoShadow ( )"), *references));
    loading_reference_objects = false;
    ASSERT_TRUE(load_world(
        "KR_Cultural ( KR_World ( KR_ObjName ( copy ) KR_ReferenceObject ( plan ) KR_Position ( 9000 0 0 ) ) )"
        + block("bridge", "house.s", 50) + block("tree", "fir.s", 100)));
    write_user_file(
        "data/eng/Editor/RefObj/cultural.dat",
        stoken_wrap_text(
            "KR_WorldFile ( " + block("any", "fir.s", 0, "KR_Terrain_Placement ( KR_Use_Terrain_Height )") + ")", 'w',
            '1'));
    EXPECT_EQ(named("tree").position.y, 40);

    ASSERT_TRUE(worlddb_save(*world_db, "saved.dat"));
    worlddb_clear(*world_db);
    worlddb_free(references);
    ASSERT_TRUE(worlddb_load(*world_db, "saved.dat"));
    EXPECT_EQ(world_db->statics.size(), 3u);
    EXPECT_EQ(named<sCultural>("copy").style.placement, Placement::TerrainNormal);
    EXPECT_EQ(named("copy").position, (Vec3{9000, 0, 0}));
    EXPECT_EQ(named("tree").position.y, 0) << "the editor's list decides";
    EXPECT_FALSE(named<sCultural>("copy").shadow || named<sCultural>("tree").shadow);

    sCultural& bridge = named<sCultural>("bridge");
    obj_send(bridge, MSG_CULTURAL_95);
    EXPECT_EQ(bridge.position.y, 40);
    obj_send(bridge, MSG_SET_MATRIX, {MAT3_IDENTITY, {3000, 10, 0}});
    EXPECT_THAT(bridge.shadow->matrix().position, IsWithin(2.0f, Vec3{3000, 10.2f, 0}));
    EXPECT_EQ(bridge.shadow_cell, viewdb_cell_at(bridge.shadow->matrix().position));
    EXPECT_EQ(test_reports(), 0u);
}

TEST_F(Scenery, IsFoundAlongASegmentByItsExtremes)
{
    ASSERT_TRUE(load_world(block("house", "house.s", 100) + block("tree", "fir.s", 700) + block("behind", "house.s", 20)
                           + "KR_Mobile ( KR_World ( KR_Position ( 200 0 0 ) ) )"));
    const Handle house = named("house").handle, tree = named("tree").handle;
    EXPECT_THAT(locgrid_line_search({50, 300, 11}, {630, 0, 0}), ElementsAre(house, tree));
    EXPECT_THAT(locgrid_line_search({50, 300, 13}, {900, 0, 0}), ElementsAre(tree));
    EXPECT_THAT(locgrid_line_search({50, 300, 0}, {600, 0, 0}), ElementsAre(house));

    Vec3 scale;
    EXPECT_TRUE(shadow_lookup("HOUSE.S", scale));
    EXPECT_EQ(scale, (Vec3{8, 7, 4}));
    EXPECT_FALSE(shadow_lookup("fir.s", scale));
    EXPECT_EQ(scale, (Vec3{1, 1, 1}));
}

}  // namespace
