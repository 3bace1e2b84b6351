#include "Source/App/DisplaySetup.h"

#include "SDK/GEN/Shell/DisplayOptions.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"

namespace {

std::optional<sDeviceRequest> display_mode;

TextureFilter best_filter(const sDisplayInfo& device)
{
    for (const TextureFilter filter : {TextureFilter::LinearMipLinear, TextureFilter::MipLinear}) {
        if (device.filters.has(filter))
            return filter;
    }
    return TextureFilter::Point;
}

void set_device_defaults(const sDisplayInfo& device)
{
    rstate_set_default(RenderState::Specular, device.specular);
    rstate_set_stage_default(0, StageState::Filter, best_filter(device));
    rstate_set_default(RenderState::DepthBuffer, DEPTH_BUFFER_Z);
    rstate_reset_device();
}

bool display_load_shaders()
{
    if (!display_get_info().renders_3d)
        return false;
    shader_unload();
    if (!shader_load_file("default.fbk") || !shader_load_file("app.fbk"))
        return false;
    shader_load_finish();

    shader_diffuse = shader_find("Diffuse");
    shader_tex_diff = shader_find("TexDiff");
    shader_blend_alpha_diff = shader_find("BlendAlphaDiff");
    shader_blend_atex_diff = shader_find("BlendATexDiff");
    shader_font = shader_find("FontShader");
    filter_linear = shader_find("Linear", ShaderKind::Filter);
    set_device_defaults(display_get_info());
    return true;
}

}  // namespace

sDeviceRequest display_default_request()
{
    const sDisplayOptions& options = display_options;
    return {options.device_flags,
            {options.mode_flags, options.width, options.height, static_cast<u32>(options.bits_per_pixel)}};
}

bool display_apply_mode(const sDeviceRequest& request)
{
    game_display_close();
    if (!display_select_device(request) || !display_load_shaders()) {
        display_close();
        return false;
    }
    draw2d_set_clip({0, 0, request.mode.width - 1, request.mode.height - 1});
    display_mode = request;
    return true;
}

void game_display_close()
{
    if (std::exchange(display_mode, std::nullopt))
        display_close();
}

std::optional<sDeviceRequest> display_get_mode()
{
    return display_mode;
}
