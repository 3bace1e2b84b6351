// Shaders are named render-state descriptions: how to blend, in how many passes, with which texture in which stage.
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Textures/Scratch.h"
#include "tests/Support/Shaders.h"
#include "tests/Support/Tokens.h"

namespace {

struct sSections {
    std::string filters = "0", blends = "0", cfgs = "0", named_filters = "0", named_shaders = "0";
    int version = 1;
};

bool load(const sSections& s)
{
    write_token_text(
        "test.fbk",
        fmt::format("blend_config ( blend_config_header ( {} ) filtermode_cfgs ( {} )\n blend_mode_cfgs ( {} )\n"
                    "shader_cfgs ( {} )\n named_filter_modes ( {} )\n named_shaders ( {} ) )",
                    s.version, s.filters, s.blends, s.cfgs, s.named_filters, s.named_shaders),
        'f', '0');
    return shader_load_file("test.fbk");
}

std::string repeat(int count, const std::string& item)
{
    std::string text = std::to_string(count);
    while (count-- > 0)
        text += '\n' + item;
    return text;
}

std::string blend(std::string_view name, std::string_view source = "SBLEND_ONE", int stages = 1)
{
    return fmt::format(
        R"( blend_mode_cfg {} ( 0 "TEXBLENDING_LEVEL_0" 0 "{}" "SBLEND_ONE" texture_stage_progs ( {} ) ))", name,
        source, repeat(stages, R"(texture_stage_prog ( "STOP_SELECTARG1" "STA_DIFFUSE_CMP" "STA_DIFFUSE"
                                                              "STOP_SELECTARG1" "STA_DIFFUSE" "STA_DIFFUSE" ))"));
}

std::string slot(int pass, int stage, std::string_view type = "RGB")
{
    return fmt::format(R"( texture_slot ( 1 {} {} "STEXTYPE_{}" ffffffff ))", pass, stage, type);
}

std::string cfg(std::string_view name, std::string_view passes, std::string_view slots = "0")
{
    return fmt::format(" shader_cfg {} ( 0 0 blend_mode_cfg_refs ( {} ) texture_slots ( {} ) )\n", name, passes, slots);
}

std::string named(std::string_view name, std::string_view first, std::string_view second = "Nothing")
{
    return fmt::format(
        R"( named_shader {} ( 00000001 shader_cfg_refs ( 2 shader_cfg_ref ( "{}" ) shader_cfg_ref ( "{}" ) ) ))", name,
        first, second);
}

Ref<sTexture> plain_texture(Colour colour)
{
    const Ref<sSurface> surface = display_create({SURFACE_TEXTURE, 4, 4, &pixfmt_get(PixelId::A8R8G8B8)});
    surface_fill_rect(*surface, {0, 0, 4, 4}, colour);
    return texture_create(*surface);
}

// What a triangle in the current states makes of the background.
Colour drawn_over(Colour background, Colour vertex_colour)
{
    const auto corner = [&](float x, float y) { return sScreenVertex{x, y, 0, 1, vertex_colour, SPECULAR_NONE, {}}; };
    render_clear_rect({}, background);
    render_begin_scene();
    drawprim_draw(Primitive::Triangles, std::array{corner(0, 0), corner(32, 0), corner(0, 32)});
    render_end_scene();
    return grab().at(4, 4);
}

class Shaders : public ShaderTest {
protected:
    Shaders() : ShaderTest(32, 32) {}
};

TEST_F(Shaders, ShippedOnesDrawWhatTheirNamesSay)
{
    const Ref<sTexture> texture = plain_texture(0x80804020);
    const sTextureBinding binding = {texture.get(), shader_find_filter("Linear"), 0.0f};
    const std::pair<const char*, Colour> cases[] = {
        {"Diffuse", 0x80FF40},     {"Tex", 0x804020},           {"TexDiff", 0x404008},    {"BlendAlphaDiff", 0x509030},
        {"BlendATex", 0x503020},   {"BlendATexDiff", 0x28281A}, {"FontShader", 0x28281A}, {"AddATex", 0x604030},
        {"AddATexDiff", 0x303022}, {"TexDiffDetail", 0x402002},
    };
    for (const auto& [name, expected] : cases) {
        shader_apply(shader_find(name), std::array{binding, binding});
        EXPECT_TRUE(colour_near(drawn_over(0xFF202020, 0x8080FF40), expected, 2)) << name;
    }

    rstate_set_stage(0, StageState::Texture, texture.get());
    EXPECT_TRUE(colour_near(drawn_over(0, 0xFF00FF00), 0x804020)) << "the default program shows the bare texture";

    u32 number = 0;
    for (const char* name : {"Point", "Linear", "MipPoint", "MipLinear", "LinearMipNearest", "LinearMipLinear"})
        EXPECT_EQ(shader_find_filter(name), TextureFilter{number++}) << name;
}

TEST_F(Shaders, OneThatTheDeviceCannotDrawFallsBack)
{
    const std::string undrawable[] = {
        cfg("Fancy", R"(1 "OddFactor")"),
        cfg("Fancy", R"(1 "ManyStages")"),
        cfg("Fancy", repeat(5, R"("Invert")")),
        cfg("Fancy", R"(1 "Invert")", repeat(9, slot(7, 0))),
        cfg("Fancy", R"(1 "Invert")", repeat(4, slot(0, 0))),
        cfg("Fancy", R"(1 "Invert")", "1" + slot(0, 3)),
        cfg("Fancy", R"(1 "Invert")", "1" + slot(0, 0, "LUMINANCE")),
        cfg("Fancy", R"(1 "Invert")", "1" + slot(0, 0, "BUMPMAP")),  // only the device's own trial refuses this
    };
    for (const std::string& fancy : undrawable) {
        SCOPED_TRACE(fancy);
        shader_unload();
        ASSERT_TRUE(load({
            .blends =
                "3" + blend("Invert") + blend("OddFactor", "SBLEND_QUARTER") + blend("ManyStages", "SBLEND_ONE", 9),
            .cfgs = "2" + fancy + cfg("Plain", R"(1 "Invert")"),
            .named_shaders = "2" + named("Best", "Fancy", "Plain") + named("OnlyFancy", "Fancy"),
        }));
        shader_load_finish();
        EXPECT_EQ(shader_find("OnlyFancy"), NO_SHADER);
        EXPECT_EQ(shader_get_stage_count(shader_find("Best")), 0u);
        shader_apply(shader_find("Best"));
        EXPECT_TRUE(colour_near(drawn_over(0xFF101010, 0xFFFF80FF), 0x108F10));
    }
}

// Shaders are tried with textures: without the texture list to make them in, a load would answer true and leave out
// every shader that has one, and what was missing would show only where one of them was looked up.
TEST_F(Shaders, ALoadWithoutTheTextureListFailsAsNotStarted)
{
    shader_unload();
    texture_list_tidyup();
    engine_last_error = 0;
    EXPECT_FALSE(shader_load_file("default.fbk"));
    EXPECT_EQ(engine_last_error, ERR_NOT_STARTED);

    ASSERT_TRUE(texture_class_init());
    ASSERT_TRUE(shader_load_file("default.fbk") && shader_load_file("app.fbk"));
    shader_load_finish();
    for (const char* name : {"Tex", "TexDiffDetail"})
        EXPECT_NE(shader_find(name), NO_SHADER) << name;
}

TEST_F(Shaders, FilesAddUpAndTheFirstDefinitionWins)
{
    shader_unload();
    ASSERT_TRUE(shader_load_file("default.fbk"));
    ASSERT_TRUE(load({
        .filters = R"(2 filter_mode_cfg Sharp ( 00000000 "STFMAG_ANISOTROPIC" "STFMIN_LINEAR" "STFMIP_NONE" 16 )
                        filter_mode_cfg Soft ( 00000000 "STFMAG_LINEAR" "STFMIN_LINEAR" "STFMIP_POINT" 1 ))",
        .named_filters = R"(1 named_filter_mode Finest ( 00000001
                                filtermode_cfg_refs ( 2 filtermode_cfg_ref ( "Sharp" ) filtermode_cfg_ref ( "Soft" ) ) ))",
        .named_shaders = "2" + named("Diffuse", "CfgTex") + named("Alias", "CfgTex"),
    }));
    const ShaderHandle alias = shader_find("Alias");
    EXPECT_EQ(shader_get_record(alias), nullptr) << "not while loading";

    shader_load_finish();
    EXPECT_EQ(shader_find("Alias"), alias);
    EXPECT_EQ(shader_find("Alias", ShaderKind::Filter), NO_SHADER);
    EXPECT_EQ(shader_get_record(alias), shader_get_record(shader_find("Tex")));
    EXPECT_EQ(shader_get_stage_count(shader_find("Diffuse")), 0u);
    EXPECT_EQ(shader_find_filter("Finest"), TextureFilter::MipLinear);
    EXPECT_FALSE(shader_load_file("app.fbk"));
}

// The loading context lives in the scratch pool, whose movable block the load holds until the table is made.
TEST_F(Shaders, ALoadHoldsTheScratchPoolUntilItEnds)
{
    shader_unload();
    const size_t movable_free = mem_heap_free_bytes_movable(*heap);
    ASSERT_TRUE(shader_load_file("default.fbk") && load({}));
    EXPECT_GT(scratch_remaining(), 0u);
    EXPECT_LT(mem_heap_free_bytes_movable(*heap), movable_free);
    shader_load_finish();
    EXPECT_EQ(scratch_remaining(), 0u);
    EXPECT_EQ(mem_heap_free_bytes_movable(*heap), movable_free);

    shader_unload();
    ASSERT_TRUE(load({}));
    shader_unload();
    EXPECT_EQ(mem_heap_free_bytes_movable(*heap), movable_free) << "unloading ends the load too";
}

TEST_F(Shaders, ADamagedFileKeepsItsBeginningOnlyWhenItIsNotTheFirst)
{
    const sSections damaged = {.blends = "2" + blend("Early") + blend("Late", "SBLEND_UNHEARD_OF")};
    shader_unload();
    EXPECT_FALSE(load({.version = 2}));
    EXPECT_FALSE(load(damaged));
    EXPECT_EQ(shader_find("Early", ShaderKind::BlendCfg), NO_SHADER);

    EXPECT_TRUE(load({}));
    EXPECT_FALSE(load(damaged));
    EXPECT_NE(shader_find("Early", ShaderKind::BlendCfg), NO_SHADER);
}

TEST_F(Shaders, EachPassBindsItsOwnSlotsAndUnbindsTheOthers)
{
    shader_unload();
    ASSERT_TRUE(load({.blends = "1" + blend("Invert"),
                      .cfgs = "1" + cfg("Twice", R"(2 "Invert" "Invert")", "3" + slot(0, 0) + slot(0, 1) + slot(1, 0)),
                      .named_shaders = "1" + named("TwoPasses", "Twice")}));
    shader_load_finish();
    const ShaderHandle shader = shader_find("TwoPasses");
    EXPECT_EQ(shader_get_record(shader)->slots[0].load_flags, 0x11D80000u);

    const Ref<sTexture> a = plain_texture(1), b = plain_texture(2), c = plain_texture(3);
    const sTextureBinding bindings[] = {{a.get(), TextureFilter::Point, 0.0f},
                                        {b.get(), TextureFilter::MipLinear, -1.0f},
                                        {c.get(), TextureFilter::Linear, 0.0f}};
    const auto bound = [] {
        return std::pair(rstate_get_stage(0, StageState::Texture).texture(),
                         rstate_get_stage(1, StageState::Texture).texture());
    };
    shader_apply(shader, bindings, 0);
    EXPECT_EQ(bound(), std::pair(a.get(), b.get()));
    EXPECT_EQ(rstate_get_stage(1, StageState::Filter), TextureFilter::MipLinear);
    EXPECT_EQ(rstate_get_stage(1, StageState::LodBias), -1.0f);

    shader_apply(NO_SHADER);
    EXPECT_EQ(bound(), std::pair(a.get(), b.get()));
    EXPECT_EQ(shader_get_pass_count(NO_SHADER), 0u);

    shader_apply(shader, bindings, 1);
    EXPECT_EQ(bound(), std::pair(c.get(), static_cast<sTexture*>(nullptr)));
}

}  // namespace
