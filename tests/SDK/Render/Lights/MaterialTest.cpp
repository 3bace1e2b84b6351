// Light materials: how a surface answers vertex lighting.
#include "SDK/Render/Lights/DirectionTable.h"
#include "SDK/Render/Lights/Material.h"
#include "tests/Support/Heap.h"
#include "tests/Support/Tokens.h"

namespace {

class MaterialTest : public HeapTest {
protected:
    ~MaterialTest() override { material_tidyup(); }

    static u32 load(const std::string& materials)
    {
        write_token_text(
            "test.pal",
            "material_palette ( colours ( 2 colour ( 1 0.5 0.25 0 ) colour ( 0 0 0 1 ) ) " + materials + ")", 'm', '0');
        return material_load({}, "test.pal");
    }
};

TEST_F(MaterialTest, LoadsOnePaletteWhoseMaterialsMayOutliveIt)
{
    ASSERT_EQ(load("light_materials ( 2 light_material ( 0 0 0 0 0 0 ) light_material ( 5 0 1 1 0 12 ) )"), 2u);
    EXPECT_EQ(load("light_materials ( 1 light_material ( 0 0 0 0 0 0 ) )"), 0u);
    EXPECT_EQ(engine_last_error, ERR_NO_RESULT);
    EXPECT_EQ(material_get(2), nullptr);

    const Ref<sLightMaterial> held = material_get(1);
    EXPECT_TRUE(material_unload_all());
    EXPECT_FALSE(material_unload_all());
    EXPECT_EQ(held->params.routine_bits, 5u);
    EXPECT_EQ(held->params.diffuse, (sLightColour{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(held->params.specular, (sLightColour{0, 0, 0, 1}));
    EXPECT_EQ(held->params.specular_power, 12.0f);
}

TEST_F(MaterialTest, ADamagedPaletteLeavesNothingLoaded)
{
    for (const char* materials : {"light_materials ( 2 light_material ( 0 0 0 0 0 0 ) light_material ( 0 0 2 0 0 0 ) )",
                                  "light_materials ( 2 light_material ( 0 0 0 0 0 0 ) )", "colours ( 0 )"}) {
        EXPECT_EQ(load(materials), 0u) << materials;
        EXPECT_EQ(material_get(0), nullptr);
    }
}

TEST_F(MaterialTest, TheShippedPaletteLoads)
{
    ASSERT_EQ(material_load("data\\eng\\", "lightmat.pal"), 6u);
    EXPECT_FALSE(material_get(0)->params.has_specular());
    EXPECT_TRUE(material_get(3)->params.has_specular());
}

TEST(DirectionTable, RunsFromStraightUpToTheHorizontal)
{
    const auto& table = direction_table();
    EXPECT_EQ(table[0], AXIS_Y);
    EXPECT_NEAR(vec3_length(table[91] - Vec3{0, 0.7071f, 0.7071f}), 0, 1e-4);
    EXPECT_NEAR(vec3_length(table[240] - Vec3{-0.2079f, 0, 0.9781f}), 0, 1e-4);
    EXPECT_EQ(table[241], Vec3{});
}

}  // namespace
