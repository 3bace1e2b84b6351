// The render-state cache.
#include "tests/SDK/Render/Display/Drawing.h"

namespace {

class RenderStates : public DisplayTest {
protected:
    RenderStates() : DisplayTest(64, 48, 16, DEVICE_NUL) {}
};

TEST_F(RenderStates, RestoringTheDefaultsUndoesFlushedAndPendingChangesAndLocks)
{
    rstate_set_blend_program(3);
    rstate_lock(RenderState::BlendProgram);
    rstate_set_blend_program(4);
    rstate_flush();
    rstate_set_stage(2, StageState::Address, TextureAddress::Clamp);
    EXPECT_EQ(rstate_get(RenderState::BlendProgram).word(), 3u);

    rstate_restore_defaults();
    EXPECT_EQ(rstate_get(RenderState::BlendProgram).word(), 0u);
    EXPECT_EQ(rstate_get_stage(2, StageState::Address), TextureAddress::Tile);
    rstate_set_blend_program(4);
    EXPECT_EQ(rstate_get(RenderState::BlendProgram).word(), 4u);
}

TEST_F(RenderStates, DirectSettingsOutlastTheDefaults)
{
    render_set_fog_mode(FOG_VERTEX);
    rstate_reset_device();
    EXPECT_EQ(rstate_get(RenderState::FogMode), FOG_VERTEX);
}

TEST_F(RenderStates, DefaultsOutlastAModeChangeButNotTheDevice)
{
    rstate_set_default(RenderState::Specular, true);
    ASSERT_TRUE(display_set_mode({MODE_WINDOWED, 32, 32}));
    EXPECT_EQ(rstate_get(RenderState::Specular), true);
    ASSERT_TRUE(display_select_device({DEVICE_NUL}));
    EXPECT_EQ(rstate_get(RenderState::Specular), false);
}

TEST_F(RenderStates, StatesThatDoNotExistAreIgnored)
{
    rstate_set(static_cast<RenderState>(14), 1);
    rstate_set_stage(7, StageState::Filter, 1);
    rstate_set_stage(0, static_cast<StageState>(6), 1);
    rstate_flush();
    EXPECT_EQ(rstate_get_stage(0, StageState::Texture).texture(), nullptr);
    EXPECT_EQ(rstate_get_stage(1, StageState::Texture).texture(), nullptr);
}

TEST_F(RenderStates, TheDepthOffsetIsInStepsOfTheDepthBuffer)
{
    rstate_set(RenderState::DepthOffset, 2);
    EXPECT_EQ(rstate_depth_offset(), 2.0f / 65536);
}

TEST_F(RenderStates, ValidationSaysWhatTheDeviceCannotDraw)
{
    const Ref<sTexture> texture = make_texture(1, {0});
    rstate_set_stage(0, StageState::Texture, texture.get());
    const auto verdict = [](std::initializer_list<sStageProgram> stages) {
        use_program(stages);
        rstate_flush();
        return rstate_validate_device() ? 0 : engine_last_error;
    };
    EXPECT_EQ(verdict({STAGE_TEXTURE, STAGE_MODULATE, STAGE_MODULATE, {}, STAGE_MODULATE}), 0u);
    EXPECT_EQ(verdict({STAGE_TEXTURE, STAGE_MODULATE, STAGE_MODULATE, STAGE_MODULATE}), ERR_TOO_MANY_STAGES);
    EXPECT_EQ(verdict({{{static_cast<StageOp>(25)}}}), ERR_UNSUPPORTED_COLOUR_OP);
    EXPECT_EQ(verdict({{{StageOp::Add}, {StageOp::BumpMap}}}), ERR_UNSUPPORTED_ALPHA_OP);
    EXPECT_EQ(verdict({{{StageOp::Add, 9}}}), ERR_UNSUPPORTED_COLOUR_ARG);
    EXPECT_EQ(verdict({{{StageOp::BumpMap}}, STAGE_TEXTURE}), ERR_WRONG_TEXTURE_FORMAT);
}

}  // namespace
