// What the geometry pipeline calls to colour vertices and to make their texture coordinates.
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Lights/ActiveLights.h"
#include "SDK/Render/Lights/Texgen.h"
#include "SDK/Render/Lights/VertexLighting.h"
#include "tests/Support/View.h"

namespace {

constexpr u32 SHINING = LIGHT_ON | LIGHT_GLOBAL;
constexpr sLightColour ORANGE = {0, 1.0f, 0.5f, 0.25f};
constexpr Vec3 AHEAD = {0, 0, 10};
constexpr Vec3 TO_EYE = {0, 0, -1};
constexpr Vec3 TILTED = {0.8660254f, 0, -0.5f};  // 60 degrees from facing the eye

class VertexLightingTest : public ViewTest {
protected:
    VertexLightingTest() { light_set_ambient({}); }

    sLitColours lit(const sMeshVertex& vertex, PrimitiveClass primitives = PrimitiveClass::Triangles)
    {
        light_update_all();
        light_enable_per_object();
        const sVertexSource source = {{&vertex, 1}, 2, 2, {&second_uv, 1}, {&AXIS_X, 1}};
        const Mat34 to_view = object * mat34_inverse(camera->placement);
        VertexLighter lighter(source, prim3d_node(to_view), primitives);
        constexpr u32 ONLY_VERTEX = 0;
        lighter.prepare({&ONLY_VERTEX, 1});
        return lighter.light(ONLY_VERTEX, (vertex.position * to_view).z, uvs);
    }

    static sMeshVertex white(const Vec3& position, const Vec3& normal)
    {
        return {position, normal, COLOUR_WHITE, SPECULAR_NONE, {0.25f, 0.5f}};
    }

    Colour diffuse(const Vec3& position, const Vec3& normal) { return lit(white(position, normal)).diffuse; }
    u8 fog_factor(const Vec3& position) { return colour_alpha(lit(white(position, TO_EYE)).specular); }

    static Ref<sLight> sun(const Vec3& direction = AXIS_Z)
    {
        Ref<sLight> light = light_create(LightKind::Directional, SHINING, {.colour = ORANGE, .direction = direction});
        light_set_primary(light.get());
        return light;
    }

    static Ref<sLight> fog(const sFogParams& params) { return light_create(LightKind::Fog, SHINING, {.fog = params}); }

    Mat34 object = MAT34_IDENTITY;
    Vec2 second_uv = {2, 3};
    Vec2 uvs[2] = {};
};

TEST_F(VertexLightingTest, ADirectionalLightFallsByTheCosineAndByThePrimitiveClass)
{
    const Ref<sLight> light = sun();
    EXPECT_EQ(diffuse(AHEAD, TO_EYE), 0xFFFF8040);
    EXPECT_EQ(diffuse(AHEAD, TILTED), 0xFF804020);
    EXPECT_EQ(diffuse(AHEAD, AXIS_Z), 0xFF000000);
    EXPECT_EQ(lit(white(AHEAD, AXIS_Z), PrimitiveClass::Points).diffuse, 0xFFFF8040);
    EXPECT_EQ(lit(white(AHEAD, AXIS_X), PrimitiveClass::Lines).diffuse, 0xFFFF8040);
    EXPECT_EQ(lit(white(AHEAD, -TILTED), PrimitiveClass::Lines).diffuse, 0xFF804020);
}

TEST_F(VertexLightingTest, APointLightFadesToItsRangeWhereverObjectAndCameraStand)
{
    const Ref<sLight> light =
        light_create(LightKind::Point, SHINING, {.colour = ORANGE, .position = {5, 0, 20}, .range = 8});
    camera->placement.position = {3, 1, -4};
    mat3_rotate_y(camera->placement.rotation, 0.3f);
    object = {{-AXIS_Z, AXIS_Y, AXIS_X}, {5, 0, 20}};

    EXPECT_TRUE(colour_near(diffuse({4, 0, 0}, -AXIS_X), 0xFF804020));
    EXPECT_TRUE(colour_near(diffuse({0, 6, 0}, -AXIS_Y), 0xFF402010));
    EXPECT_TRUE(colour_near(diffuse({8, 0, 0}, -AXIS_X), 0xFF000000));
    EXPECT_EQ(diffuse({4, 0, 0}, AXIS_X), 0xFF000000);
}

TEST_F(VertexLightingTest, ASpotLightFadesToTheEdgeOfItsCone)
{
    const Ref<sLight> light = light_create(
        LightKind::Spot, SHINING, {.colour = ORANGE, .range = 20, .direction = AXIS_Z, .cone_angle = radians(60)});
    const auto at_cosine = [&](float cosine) {
        const Vec3 ray = {std::sqrt(1 - cosine * cosine), 0, cosine};
        return diffuse(ray * 10, -ray);
    };
    EXPECT_TRUE(colour_near(at_cosine(1.0f), 0xFF804020));
    EXPECT_TRUE(colour_near(at_cosine(0.75f), 0xFF402010));
    EXPECT_EQ(at_cosine(0.49f), 0xFF000000);
}

TEST_F(VertexLightingTest, FogLightsLowerTheFogFactorByTheirTablesAndAddUp)
{
    const Ref<sLight> light = fog({FogMode::Linear, 10, 50, 1});
    EXPECT_EQ(fog_factor({0, 0, 5}), 255);
    EXPECT_EQ(fog_factor({15, 0, 20}), 255 - 64);
    EXPECT_EQ(fog_factor({0, 0, 90}), 255 - 254);
    {
        const Ref<sLight> second = fog({FogMode::Linear, 10, 50, 1});
        EXPECT_EQ(fog_factor({0, 0, 20}), 255 - 128);
        EXPECT_EQ(fog_factor({0, 0, 40}), 0);
    }

    // Only the mode changes, and the table must follow.
    light_set_params(*light, {.fog = {FogMode::Exponential, 10, 50, 1}});
    EXPECT_EQ(fog_factor({0, 0, 30}), 155);  // 255 e^-0.5
    light_set_params(*light, {.fog = {FogMode::RangeExponentialSquared, 10, 50, 1}});
    EXPECT_EQ(fog_factor({18, 0, 24}), 199);  // 255 e^-0.25, 30 away

    const FogTable own = {7, 9};
    light_set_params(*light, {.fog = {FogMode::Linear, 10, 10, 1, &own}});
    EXPECT_EQ(light_fog_at(*light, 9.9f), 7);
    EXPECT_EQ(light_fog_at(*light, 10.0f), 0);
}

TEST_F(VertexLightingTest, HighlightsNeedAGlossyMaterialAndALightThatHasThem)
{
    const Ref<sLight> light = sun();
    const auto highlight = [&](const Vec3& normal) { return lit(white(AHEAD, normal)).specular; };
    EXPECT_EQ(highlight(TO_EYE), 0xFFFF8040);
    EXPECT_EQ(highlight({0.5f, 0, -0.8660254f}), 0xFF0A0503);  // 0.5 / (24 - 23 * 0.5) of the light

    light_enable(false);
    EXPECT_EQ(highlight(TO_EYE), SPECULAR_NONE);
    light_enable(true);

    light_set_texgen(1, {TexgenMode::ReflectMap});
    EXPECT_EQ(highlight(TO_EYE), SPECULAR_NONE);
    rstate_restore_defaults();
    EXPECT_EQ(highlight(TO_EYE), 0xFFFF8040);

    light_set_flags(*light, LIGHT_GLOBAL | LIGHT_NO_SPECULAR);
    EXPECT_EQ(highlight(TO_EYE), SPECULAR_NONE);
    light_set_flags(*light, LIGHT_GLOBAL);

    material_select(material_create({.specular = {1, 0, 0, 0}, .specular_power = 10}).get());
    EXPECT_EQ(highlight(TO_EYE), SPECULAR_NONE);
}

TEST_F(VertexLightingTest, EachModeMixesItsOwnColours)
{
    Ref<sLight> light = light_create(LightKind::Directional, SHINING,
                                     {.colour = {0, 0.5f, 0.5f, 0.5f}, .direction = {0, -0.5f, 0.8660254f}});
    light_set_primary(light.get());
    light_set_ambient({0, 0.25f, 0.25f, 0.25f});
    const sMaterialParams green = {
        .routine_bits = 1, .diffuse = {1, 0, 1, 0}, .ambient = {1, 0.5f, 0.5f, 0.5f}, .emissive = {0, 0, 0, 0.25f}};
    material_select(material_create(green).get());
    const auto in_mode = [&](LightMode mode) {
        light_set_mode(mode);
        return lit({AHEAD, {0, 0.5f, -0.8660254f}, 0x80FF0000, 0xC0001000}).diffuse;
    };
    EXPECT_EQ(in_mode(LightMode::Full), 0x80A03020);
    EXPECT_EQ(in_mode(LightMode::MaterialColour), 0xFF20A060);
    EXPECT_EQ(in_mode(LightMode::FromMaterial), 0xFF20A060);
    EXPECT_EQ(in_mode(LightMode::PrimaryLight), 0x80A02020);
    EXPECT_EQ(in_mode(LightMode::Upward), 0x80602020);
    EXPECT_EQ(in_mode(LightMode::VertexColours), 0x80FF0000);
    EXPECT_EQ(in_mode(LightMode::White), COLOUR_WHITE);

    light = nullptr;
    EXPECT_EQ(in_mode(LightMode::PrimaryLight), 0x80202020);
    EXPECT_EQ(in_mode(LightMode::Upward), 0x80202020);
}

TEST_F(VertexLightingTest, GeneratesTextureCoordinates)
{
    const Ref<sLight> light = sun({0.6f, 0, 0.8f});
    const Vec3 raised = {0, 0.6f, -0.8f};  // reflects the view ray into (0, -0.96, 0.28)
    const struct {
        sTexgen texgen;
        Vec3 normal;
        Vec2 uv;
    } cases[] = {
        {{TexgenMode::Copy, 1}, TO_EYE, {2, 3}},
        {{TexgenMode::UniformScale, 0, {4}}, TO_EYE, {1, 2}},
        {{TexgenMode::NonUniformScale, 1, {2, 3}}, TO_EYE, {4, 9}},
        {{TexgenMode::Transform, 1, {1, 2, 3, 4, 5, 6}}, TO_EYE, {16, 22}},
        {{TexgenMode::Transform, 1, {}, texgen_default_matrix}, TO_EYE, {2, 3}},
        {{TexgenMode::ReflectMap}, raised, {0.5f, 0.02f}},
        {{TexgenMode::ReflectMapFull}, raised, {0.5f, 0.2f}},
        {{TexgenMode::SphereMap}, raised, {0.5f, 0.2f}},
        {{TexgenMode::SphereMapFull}, {0, 0.96f, 0.28f}, {0.5f, 0.2f}},
        {{TexgenMode::SpecularMap}, TO_EYE, {0.8f, 0.5f}},
        {{TexgenMode::SpecularMap}, AXIS_Z, {1.0f, 0.5f}},
        {{TexgenMode::DiffuseMap}, TO_EYE, {0.2f, 0.5f}},
        {{TexgenMode::DiffuseMap}, AXIS_Z, {1.0f, 0.5f}},
        {{TexgenMode::EmbossBump, 0, {0.5f}}, TO_EYE, {0.25f, 0.68f}},
        {{TexgenMode::EmbossBump, 0, {0.5f}}, AXIS_Z, {0.25f, 0.5f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        light_set_texgen(1, test.texgen);
        lit(white(AHEAD, test.normal));
        EXPECT_EQ(uvs[0], (Vec2{0.25f, 0.5f}));
        EXPECT_NEAR(uvs[1].x, test.uv.x, 1e-4f);
        EXPECT_NEAR(uvs[1].y, test.uv.y, 1e-4f);
    }
}

}  // namespace
