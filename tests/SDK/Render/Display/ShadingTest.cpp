// The colour that a pixel gets, against values worked out by hand.
#include <gmock/gmock.h>

#include "tests/SDK/Render/Display/Drawing.h"

using testing::ElementsAre;

namespace {

class Shading : public SmallDisplayTest {
protected:
    static Colour shade(const sQuad& quad = {})
    {
        draw_quad(SCREEN, quad);
        return grab().at(SIZE / 2, SIZE / 2);
    }
};

TEST_F(Shading, TwoStagesEachWithTheirOwnCoordinates)
{
    struct sTwoSets {
        sScreenVertex vertex;
        Vec2 second_uv;
    };
    std::vector<sTwoSets> vertices;
    for (const sScreenVertex& vertex : quad_vertices(SCREEN, {.diffuse = 0xFF80FF80}))
        vertices.push_back({vertex, {0.75f, 0.5f}});
    const Ref<sTexture> base = make_texture(1, {0xFFC86428}), detail = make_texture(2, {COLOUR_BLACK, 0xFF40A0FF});
    use_program({STAGE_MODULATE, {{StageOp::Modulate2x}}});
    rstate_set_stage(0, StageState::Texture, base.get());
    rstate_set_stage(1, StageState::Texture, detail.get());
    rstate_set_stage(1, StageState::UvSet, 1);
    drawprim_draw(Primitive::TriangleFan, VERTEX_SCREEN + 1, vertices.data(), 4);

    // (200, 100, 40) * (128, 255, 128) * (64, 160, 255) * 2
    EXPECT_TRUE(colour_near(grab().at(2, 2), colour_pack(50, 125, 40)));
}

TEST_F(Shading, StageOperations)
{
    // The texture is (0.8, 0.4, 0.2) with alpha 0.2; the diffuse colour (0.4, 0.4, 0.8) with alpha 0.6.
    const struct {
        sStageFormula formula;
        Colour expected;
    } cases[] = {
        {{StageOp::SelectSecond, ARG_TEXTURE, ARG_FACTOR}, 0x102030},
        {{StageOp::SelectFirst, ARG_TEXTURE | ARG_COMPLEMENT}, colour_pack(51, 153, 204)},
        {{StageOp::SelectFirst, ARG_DIFFUSE | ARG_ALPHA_REPLICATE}, colour_pack(153, 153, 153)},
        {{StageOp::Modulate4x}, colour_pack(255, 163, 163)},
        {{StageOp::Add}, colour_pack(255, 204, 255)},
        {{StageOp::AddSigned}, colour_pack(178, 76, 127)},
        {{StageOp::AddSigned2x}, colour_pack(255, 153, 255)},
        {{StageOp::Subtract}, colour_pack(102, 0, 0)},
        {{StageOp::AddSmooth}, colour_pack(224, 163, 214)},
        {{StageOp::BlendDiffuseAlpha}, colour_pack(163, 102, 112)},
        {{StageOp::BlendTextureAlpha}, colour_pack(122, 102, 173)},
        {{StageOp::BlendTextureAlphaPremultiplied}, colour_pack(255, 184, 214)},
        {{StageOp::ModulateAlphaAddColour}, colour_pack(224, 122, 92)},
        {{StageOp::ModulateInverseColourAddAlpha}, colour_pack(71, 112, 214)},
        {{StageOp::DotProduct, ARG_TEXTURE, ARG_TEXTURE}, colour_pack(194, 194, 194)},
    };
    const Ref<sTexture> texture = make_texture(1, {0x33CC6633});
    rstate_set_stage(0, StageState::Texture, texture.get());
    rstate_set(RenderState::TextureFactor, 0xFF102030);
    for (const auto& [formula, expected] : cases) {
        use_program({{formula}});
        EXPECT_TRUE(colour_near(shade({.diffuse = 0x996666CC}), expected)) << static_cast<u32>(formula.op);
    }
}

TEST_F(Shading, BumpMapsAndPremodulationReachIntoTheNextStage)
{
    const Ref<sTexture> bump = make_texture(1, {64}, PixelId::Bump), grey = make_texture(1, {0xFF808080});
    const Ref<sTexture> halves = make_texture(2, {RED, GREEN});
    rstate_set_stage(1, StageState::Texture, halves.get());
    rstate_set_stage(1, StageState::Filter, TextureFilter::Point);

    rstate_set_stage(0, StageState::Texture, bump.get());
    use_program({{{StageOp::BumpMap}}, STAGE_TEXTURE});
    EXPECT_EQ(shade({.uv_end = 0.0f}), GREEN);

    rstate_set_stage(0, StageState::Texture, grey.get());
    use_program({{{StageOp::Premodulate}}, {{StageOp::SelectSecond}}});
    EXPECT_TRUE(colour_near(shade({.uv_end = 0.0f}), 0xFF800000));
}

TEST_F(Shading, AStageWithoutItsTexturePassesTheColourOn)
{
    show_texture(make_texture(1, {RED}));  // gone before the draw
    EXPECT_EQ(shade({.diffuse = GREEN}), GREEN);
}

TEST_F(Shading, SpecularIsAddedAndThenFogMixedIn)
{
    const sQuad quad = {.diffuse = 0xFF6400C8, .specular = 0x40642864};
    EXPECT_EQ(shade(quad), 0xFF6400C8);
    rstate_set(RenderState::Specular, true);
    EXPECT_EQ(shade(quad), 0xFFC828FF);
    render_set_fog_mode(FOG_VERTEX);
    render_set_fog_colour(0xFF00FF80);
    EXPECT_TRUE(colour_near(shade(quad), colour_pack(50, 201, 160)));  // a quarter of the colour is left
}

TEST_F(Shading, AlphaTestKeepsPixelsFromTheReferenceUp)
{
    const Ref<sTexture> texture = make_texture(2, {0xC3FF0000, 0xC400FF00});
    show_texture(texture);
    rstate_set(RenderState::AlphaTest, true);
    draw_quad({0, 0, 2, 1});
    EXPECT_THAT(pixels_of({0, 0, 2, 1}), ElementsAre(COLOUR_BLACK, GREEN));
}

TEST_F(Shading, KeyedTexelsLeaveColourAndDepthAlone)
{
    const Ref<sTexture> texture = make_texture(2, {0xF800, 0x07E0}, PixelId::R5G6B5);
    surface_set_colour_key(*texture->surface, 0xF800);
    show_texture(texture);
    draw_quad({0, 0, 2, 1}, {.z = 0.1f});
    rstate_restore_defaults();
    draw_quad(SCREEN, {.diffuse = BLUE});
    EXPECT_THAT(pixels_of({0, 0, 2, 1}), ElementsAre(BLUE, GREEN));
}

TEST_F(Shading, BlendsWithTheTarget)
{
    const struct {
        BlendFactor source, destination;
        Colour expected;
    } cases[] = {{BlendFactor::SourceAlpha, BlendFactor::InverseSourceAlpha, colour_pack(133, 82, 102)},
                 {BlendFactor::SourceAlpha, BlendFactor::One, colour_pack(153, 102, 122)},
                 {BlendFactor::DestinationColour, BlendFactor::Zero, colour_pack(102, 0, 41)}};
    for (const auto& [source, destination, expected] : cases) {
        render_clear(CLEAR_TARGET, {}, 0xFF666666);
        use_program({}, source, destination);
        EXPECT_TRUE(colour_near(shade({.diffuse = 0x33FF0066}), expected));
    }
}

TEST_F(Shading, AQuadShowsTexelsOneToOneWithEveryFilter)
{
    constexpr sRect AREA = {3, 5, 16, 8};
    std::vector<u32> texels;
    for (u32 i = 1; i <= AREA.width * AREA.height; ++i)
        texels.push_back(COLOUR_ALPHA_MASK | i * 0x9E3779B1);
    const Ref<sTexture> texture = make_texture(AREA.width, texels);
    show_texture(texture);
    for (const TextureFilter filter : {TextureFilter::Point, TextureFilter::Linear, TextureFilter::LinearMipLinear}) {
        render_clear(CLEAR_TARGET);
        rstate_set_stage(0, StageState::Filter, filter);
        draw_quad(AREA);
        EXPECT_EQ(pixels_of(AREA), texels);
        EXPECT_EQ(count_pixels(grab(), COLOUR_BLACK), SIZE * SIZE - texels.size());
    }
}

TEST_F(Shading, AddressModes)
{
    const struct {
        TextureAddress address;
        std::vector<Colour> expected;
    } cases[] = {{TextureAddress::Tile, {RED, GREEN, RED, GREEN}},
                 {TextureAddress::Mirror, {RED, GREEN, GREEN, RED}},
                 {TextureAddress::Clamp, {RED, GREEN, GREEN, GREEN}},
                 {TextureAddress::Border, {RED, GREEN, BLUE, BLUE}},
                 {TextureAddress::WrapU, {RED, RED, RED, RED}}};  // from 0 to 2 is no way at all round a cylinder
    const Ref<sTexture> texture = make_texture(2, {RED, GREEN});
    show_texture(texture);
    rstate_set_stage(0, StageState::Filter, TextureFilter::Point);
    rstate_set_stage(0, StageState::BorderColour, BLUE);
    for (const auto& [address, expected] : cases) {
        rstate_set_stage(0, StageState::Address, address);
        draw_quad({0, 0, 4, 2}, {.uv_end = 2.0f});
        EXPECT_EQ(pixels_of({0, 0, 4, 1}), expected);
    }
}

TEST_F(Shading, ChoosesTheLevelBySizeBiasAndLimit)
{
    const Ref<sSurface> surface = display_create({SURFACE_TEXTURE | SURFACE_MIPMAPPED, 8, 2, nullptr, 3});
    const Colour level_colours[] = {RED, GREEN, BLUE};
    for (i32 level = 0; level < 3; ++level)
        surface_fill_rect(*surface, surface->bounds(level), level_colours[level], level);
    const Ref<sTexture> texture = texture_create(*surface);
    show_texture(texture);
    const auto drawn_with_width = [](i32 width) {
        draw_quad({0, 0, width, 2});
        return grab().at(0, 0);
    };

    EXPECT_EQ(drawn_with_width(8), RED);
    EXPECT_EQ(drawn_with_width(2), BLUE);
    rstate_set_stage(0, StageState::LodBias, -1.0f);
    EXPECT_EQ(drawn_with_width(2), GREEN);
    rstate_set_stage(0, StageState::Filter, TextureFilter::Linear);
    EXPECT_EQ(drawn_with_width(2), RED);
    texture->finest_level = 1;
    EXPECT_EQ(drawn_with_width(8), GREEN);
}

TEST_F(Shading, TexturesAreDrawnInPerspective)
{
    const Ref<sTexture> texture = make_texture(2, {RED, GREEN});
    show_texture(texture);
    rstate_set_stage(0, StageState::Filter, TextureFilter::Point);
    auto vertices = quad_vertices({0, 0, SIZE, 1});
    vertices[1].rhw = vertices[2].rhw = 1.0f / 3;
    drawprim_draw(Primitive::TriangleFan, vertices);
    EXPECT_EQ(count_pixels(grab(), RED), size_t{SIZE} * 3 / 4);
}

}  // namespace
