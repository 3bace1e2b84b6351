// Drawing shapes: levels of detail, nodes, animations, skinned meshes, translucent parts and shader passes.
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Group.h"
#include "SDK/Render/Shapes/PartDraw.h"
#include "tests/Support/ImageFiles.h"
#include "tests/Support/Shapes.h"

namespace {

constexpr Colour RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

using ShapeDrawing = ShapeTest;

TEST_F(ShapeDrawing, ALitShapeChangesLevelWithDistance)
{
    light_set_ambient({1, 0.25f, 0.25f, 0.25f});
    const auto sun = light_create(LightKind::Directional, LIGHT_ON | LIGHT_GLOBAL,
                                  {.colour = LIGHT_COLOUR_WHITE, .direction = {0, -0.8f, 0.6f}});
    const auto instance = shape_inst_create(*load_sample(), MAT34_IDENTITY);

    // Grey vertices take 0.5 * 0.6 of the sun; the material adds a quarter of its own colour.
    const std::pair<float, Colour> cases[] = {{19.9f, 0xFF8D4D4D}, {20.1f, 0xFF4D4D8D}, {100.1f, COLOUR_BLACK}};
    for (const auto& [distance, colour] : cases) {
        instance->set_matrix(at({0, 0, distance}));
        draw_frame({instance.get()});
        EXPECT_TRUE(colour_near(seen_at({0, 0, distance}), colour)) << distance;
    }
    EXPECT_EQ(instance->level, NO_LEVEL);
}

TEST_F(ShapeDrawing, NodesMoveAndPartsHide)
{
    const auto instance = shape_inst_create_nodes(*load_sample(), at({0, 0, 15}));
    shape_node_matrix_ex(*instance, "ARM")->position = {0, 3, 0};
    instance->part_mask &= ~1u;
    draw_frame({instance.get()});
    EXPECT_EQ(seen_at({0, 3, 15}), GREEN);
    EXPECT_EQ(seen_at({0, 0, 15}), COLOUR_BLACK);

    mat3_rotate_y(instance->locals[1].rotation, PI);
    draw_frame({instance.get()});
    EXPECT_EQ(seen_at({0, 3, 15}), COLOUR_BLACK) << "its back is not drawn";
}

TEST_F(ShapeDrawing, TheSecondAnimationPlaysAndLoops)
{
    const Ref<sShape> shape = load_sample();
    const auto instance = shape_inst_create(*shape, at({0, 0, 15}), shape_find_animation(*shape, "swing"));
    for (const auto& [time, x] : {Vec2{0.1f, 2.4f}, {1.2f, -3}, {2.1f, 2.4f}, {5.2f, -3}}) {
        instance->player.time = time;
        draw_frame({instance.get()});
        EXPECT_EQ(seen_at({x, 0, 15}), GREEN) << time;
        EXPECT_EQ(seen_at({-x, 0, 15}), COLOUR_BLACK) << time;
    }
}

TEST_F(ShapeDrawing, ASkinnedMeshBends)
{
    TextEdits edits = SKINNED;
    edits.insert(edits.end(), {{"( 1 0 ) 0.5", "( 1 0 ) 1"}, {"( 1 3 ) 0.5", "( 1 3 ) 1"}});  // its left edge stays
    const auto instance = shape_inst_create(*load_sample(edits), at({0, 0, 15}));
    instance->part_mask = 1;
    draw_frame({instance.get()});
    EXPECT_EQ(seen_at({0.9f, -0.8f, 15}), RED);
    EXPECT_EQ(seen_at({0.9f, 1.8f, 15}), COLOUR_BLACK);

    instance->set_animation_time(1);  // the bone rises by 2, and the right edge by half of that
    draw_frame({instance.get()});
    EXPECT_EQ(seen_at({0.9f, -0.8f, 15}), COLOUR_BLACK);
    EXPECT_EQ(seen_at({0.9f, 1.8f, 15}), RED);
    EXPECT_EQ(seen_at({-0.9f, -0.8f, 15}), RED);
    EXPECT_EQ(seen_at({-0.9f, 1.2f, 15}), COLOUR_BLACK);
}

TEST_F(ShapeDrawing, TranslucentPartsDrawFarToNearInTheirOwnLight)
{
    const Ref<sShape> shape = load_sample({{"NoTexture", "DiffuseAlpha"},
                                           {"ff808080", "80808080"},
                                           {"sub_object_header ( 00000000", "sub_object_header ( 00000100"},
                                           {"sub_object_header ( 00000001", "sub_object_header ( 00000300"},
                                           {"sub_object_header ( 00000002", "sub_object_header ( 00000300"}});
    const auto near = shape_inst_create(*shape, at({0, 0, 10})), far = shape_inst_create(*shape, at({0, 0, 30}));
    const auto lamp = light_create(LightKind::Directional, LIGHT_ON, {.colour = {1, 0, 1, 0}, .direction = AXIS_Z});
    far->attach_light(*lamp);

    for (const u32 room : {100, 1}) {  // a full list draws in the middle of the next instance
        ASSERT_TRUE(zsort_init(0, room, 0, 0));
        room > 1 ? draw_frame({near.get(), far.get()}) : draw_frame({far.get(), near.get()});
        EXPECT_TRUE(colour_near(seen_at({0, 0, 10}), 0xFF802040, 2)) << room;
        EXPECT_TRUE(colour_near(seen_at({3, 0, 10}), 0xFF008000, 2)) << room;
        EXPECT_FALSE(near->deferred.lights);
        EXPECT_EQ(near->ref_count, 1u);
    }
}

TEST_F(ShapeDrawing, EachListIsDrawnInEveryPassOfItsShader)
{
    const auto pass = [](std::string_view name, std::string_view factors) {
        return fmt::format(R"(blend_mode_cfg {} ( 1 "TEXBLENDING_LEVEL_0" 0 {} texture_stage_progs ( 1
            texture_stage_prog ( "STOP_SELECTARG1" "STA_DIFFUSE" "STA_DIFFUSE"
                                 "STOP_SELECTARG1" "STA_DIFFUSE" "STA_DIFFUSE" ) ) ))",
                           name, factors);
    };
    write_token_text("twice.fbk",
                     "blend_config ( blend_config_header ( 1 ) filtermode_cfgs ( 0 ) blend_mode_cfgs ( 2 "
                         + pass("First", R"("SBLEND_NONE" "SBLEND_NONE")")
                         + pass("Again", R"("SBLEND_ONE" "SBLEND_ONE")") + R"() shader_cfgs ( 1
        shader_cfg Both ( 0 0 blend_mode_cfg_refs ( 2 "First" "Again" ) texture_slots ( 0 ) ) ) named_filter_modes ( 0 )
        named_shaders ( 1 named_shader Twice ( 00000001 shader_cfg_refs ( 1 shader_cfg_ref ( "Both" ) ) ) ) ))",
                     'f', '0');
    shader_unload();
    ASSERT_TRUE(shader_load_file("default.fbk") && shader_load_file("twice.fbk"));
    shader_load_finish();

    // Two lists follow one state, and each covers its half of the square twice over.
    const Ref<sShape> shape =
        load_sample({{"NoTexture", "Twice"},
                     {"primitives ( 2", "primitives ( 3"},
                     {"vertex_idxs ( 6 0 1 2 0 2 3 ) normal_idxs ( 2 0 3 0 3 )",
                      "vertex_idxs ( 6 0 1 2 0 1 2 ) normal_idxs ( 2 0 3 0 3 ) ) indexed_trilist ( "
                      "vertex_idxs ( 6 0 2 3 0 2 3 ) normal_idxs ( 2 0 3 0 3 )"}});
    ASSERT_TRUE(shape);
    light_set_ambient(LIGHT_COLOUR_WHITE * 0.125f);
    draw_frame({shape_inst_create(*shape, at({0, 0, 15})).get()});
    EXPECT_TRUE(colour_near(seen_at({0.5f, 0.5f, 15}), 0xFF600000));
    EXPECT_TRUE(colour_near(seen_at({-0.5f, -0.5f, 15}), 0xFF600000));
}

TEST_F(ShapeDrawing, TwoTexturesTakeTheirOwnCoordinatesBesideAnUnusedSlot)
{
    const auto stage = [](std::string_view op) {
        return fmt::format(R"(texture_stage_prog ( "{}" "STA_TEXTURE" "STA_CURRENT"
                                                   "STOP_SELECTARG1" "STA_DIFFUSE" "STA_DIFFUSE" ) )",
                           op);
    };
    write_token_text("pair.fbk",
                     R"(blend_config ( blend_config_header ( 1 ) filtermode_cfgs ( 0 ) blend_mode_cfgs ( 1
        blend_mode_cfg Sum ( 1 "TEXBLENDING_LEVEL_0" 0 "SBLEND_NONE" "SBLEND_NONE" texture_stage_progs ( 2 )"
                         + stage("STOP_SELECTARG1") + stage("STOP_ADD") + R"( ) ) ) shader_cfgs ( 1
        shader_cfg Both ( 0 0 blend_mode_cfg_refs ( 1 "Sum" ) texture_slots ( 3
            texture_slot ( 1 0 0 "STEXTYPE_RGB" ffffffff ) texture_slot ( 1 0 1 "STEXTYPE_RGB" ffffffff )
            texture_slot ( 0 0 0 "STEXTYPE_INVALID" ffffffff ) ) ) ) named_filter_modes ( 0 )
        named_shaders ( 1 named_shader Pair ( 00000001 shader_cfg_refs ( 1 shader_cfg_ref ( "Both" ) ) ) ) ))",
                     'f', '0');
    shader_unload();
    ASSERT_TRUE(shader_load_file("default.fbk") && shader_load_file("pair.fbk"));
    shader_load_finish();

    // The picture is red on the left and green on the right. The first slot reads its left edge throughout.
    two_pixel_image(ImageCode::Rgb).write("shapes/Texture/pair.ace");
    const Ref<sShape> shape = load_sample({{"NoTexture", "Pair"},
                                           {"plaster", "pair"},
                                           {"tex_idxs ( 1 0 )", "tex_idxs ( 2 0 0 )"},
                                           {"uv_ops ( 1 uvop_copy ( )", "uv_ops ( 2 uvop_copy ( ) uv_op_copy ( 1 1 )"},
                                           {"vertex_uvs ( 1", "vertex_uvs ( 2 0"},
                                           {"000001d2 000001c4", "000002d2 000002c4"}});
    ASSERT_TRUE(shape);
    light_set_ambient(LIGHT_COLOUR_WHITE * 0.0f);  // or the square's own red would pass for the texture's
    draw_frame({shape_inst_create(*shape, at({0, 0, 15})).get()});
    EXPECT_EQ(seen_at({-0.5f, 0, 15}), RED);
    EXPECT_EQ(seen_at({0.5f, 0, 15}), RED | GREEN);
}

TEST_F(ShapeDrawing, AGroupCullsNotifiesAndReleasesItsChildren)
{
    const auto instance = shape_inst_create(*load_sample(), at({0, 0, 50}));
    Ref<sLightGroup> group = light_group_create({0, 0, -50}, 10);
    group->add_child(*instance);
    group->pre_draw = [](sDrawable& drawn, u32 clip) {
        ++drawn.object_word;
        return clip;
    };
    draw_frame({group.get()});
    EXPECT_EQ(seen_at({0, 0, 50}), COLOUR_BLACK);

    group->bounds.centre.z = 50;
    draw_frame({group.get()});
    EXPECT_EQ(seen_at({0, 0, 50}), BLUE);
    EXPECT_EQ(group->object_word, 1);

    instance->pre_draw = [](sDrawable&, u32) { return VIEW_OUTSIDE; };
    draw_frame({group.get()});
    EXPECT_EQ(seen_at({0, 0, 50}), COLOUR_BLACK);

    group = nullptr;
    EXPECT_EQ(instance->ref_count, 1u);
    EXPECT_FALSE(instance->parent);
}

TEST_F(ShapeDrawing, TheGameCanWrapTheDrawingOfANode)
{
    shape_sub_object_hook = [](sShapeSubObject& part, sShape& shape) {
        const PartCallback dimmed = [](const sPartDraw& draw) {
            light_set_ambient(LIGHT_COLOUR_WHITE * 0.5f);
            shape_part_cb_plain(draw);
            light_set_ambient(LIGHT_COLOUR_WHITE);
        };
        part.draw = part.node == shape_find_node(shape, "ARM") ? dimmed : part.draw;
        return true;
    };
    draw_frame({shape_inst_create(*load_sample(), at({0, 0, 15})).get()});
    EXPECT_TRUE(colour_near(seen_at({3, 0, 15}), 0xFF008000));
    EXPECT_EQ(seen_at({0, 0, 15}), RED);
}

}  // namespace
