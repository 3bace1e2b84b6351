// The display modes of the front end, the flight and the movies, and the shaders that every screen draws with.
#include "Source/View/GameDisplay.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Core/Options.h"
#include "Source/Core/Reports.h"

namespace {

constexpr sResolution LOW_MOVIE_RESOLUTION = {320, 240, 16};

const sResolution& flight_resolution()
{
    if (static_cast<size_t>(game_options.resolution_index) >= FLIGHT_RESOLUTIONS.size())
        game_options.resolution_index = 0;
    return FLIGHT_RESOLUTIONS[game_options.resolution_index];
}

sDeviceRequest default_request()
{
    const sDisplayOptions& options = display_options;
    return {options.device_flags,
            {options.mode_flags, options.width, options.height, static_cast<u32>(options.bits_per_pixel)}};
}

void set_device_defaults()
{
    const sDisplayInfo& info = display_get_info();
    const TextureFilter filter = info.filters.has(TextureFilter::LinearMipLinear) ? TextureFilter::LinearMipLinear
                                 : info.filters.has(TextureFilter::MipLinear)     ? TextureFilter::MipLinear
                                                                                  : TextureFilter::Point;
    rstate_set_default(RenderState::Specular, info.specular);
    rstate_set_stage_default(0, StageState::Filter, filter);
    rstate_set_default(RenderState::DepthBuffer, DEPTH_BUFFER_Z);
    rstate_reset_device();
}

void fit_2d_drawing()
{
    constexpr i32 WIDTHS_ACROSS = 128, SPACINGS_ACROSS = 320, HEIGHT_IN_480 = 7;
    const sRect screen = display_bounds();
    draw2d_set_clip({0, 0, screen.width - 1, screen.height - 1});
    draw2d_debug_font_init(screen.width / WIDTHS_ACROSS, screen.height * HEIGHT_IN_480 / FRONT_END_RESOLUTION.height,
                           screen.width / SPACINGS_ACROSS);
}

bool set_resolution(const sResolution& wanted)
{
    const sDisplayMode* open = display_get_mode();
    if (open && open->width == wanted.width && open->height == wanted.height && open->bits == wanted.bits)
        return true;
    sDeviceRequest request = default_request();
    request.mode = {open ? open->flags : request.mode.flags, wanted.width, wanted.height, wanted.bits};
    return display_change_mode(request);
}

// The device flags that ask for the device in use.
u32 devices_in_use()
{
    switch (display_get_info().device_class) {
    case DeviceClass::Hardware: return DEVICE_HAL | DEVICE_HEL;
    case DeviceClass::Null: return DEVICE_NUL;
    default: return 0;
    }
}

}  // namespace

void display_choose_resolution()
{
    const sResolution& flight = flight_resolution();
    screen_scale_x = static_cast<float>(flight.width) / FRONT_END_RESOLUTION.width;
    screen_scale_y = static_cast<float>(flight.height) / FRONT_END_RESOLUTION.height;
}

bool display_apply_mode(const sDeviceRequest* request)
{
    display_close();
    if (display_select_device(request ? *request : default_request()) && display_load_shaders()
        && display_use_default_view()) {
        fit_2d_drawing();
        return true;
    }
    display_close();
    return false;
}

std::optional<sDeviceRequest> display_current_request()
{
    const sDisplayMode* mode = display_get_mode();
    return mode ? std::optional<sDeviceRequest>({devices_in_use(), *mode}) : std::nullopt;
}

bool display_change_mode(const sDeviceRequest& request)
{
    if (!display_get_info().renders_3d || !(request.devices & devices_in_use()))
        return display_apply_mode(&request);
    if (!display_set_mode(request.mode))
        return false;
    set_device_defaults();
    fit_2d_drawing();
    return display_use_default_view();
}

bool display_load_shaders()
{
    if (!display_get_info().renders_3d)
        return false;
    shader_unload();
    for (const std::string_view file : {"default.fbk", "app.fbk"}) {
        if (!shader_load_file(file))
            return report_failure("Cannot read <{}>", file);
    }
    shader_load_finish();

    shader_diffuse = shader_find("Diffuse");
    shader_tex_diff = shader_find("TexDiff");
    shader_blend_alpha_diff = shader_find("BlendAlphaDiff");
    shader_blend_atex_diff = shader_find("BlendATexDiff");
    shader_font = shader_find("FontShader");
    filter_linear = shader_find_filter("Linear");
    set_device_defaults();
    return true;
}

bool display_set_frontend_mode()
{
    return set_resolution(FRONT_END_RESOLUTION);
}

bool display_set_flight_mode()
{
    if (set_resolution(flight_resolution()))
        return true;
    game_options.resolution_index = 0;
    display_choose_resolution();
    return set_resolution(flight_resolution());
}

bool display_set_movie_mode()
{
    set_resolution(game_settings.video_resolution == VideoResolution::High ? FRONT_END_RESOLUTION
                                                                           : LOW_MOVIE_RESOLUTION);
    return true;
}

sRect display_bounds()
{
    const sDisplayMode* mode = display_get_mode();
    return mode ? sRect{0, 0, mode->width, mode->height} : sRect{};
}

bool display_use_default_view()
{
    const Ref<sCamera> camera = display_get_mode() ? camera_create() : nullptr;
    if (!camera)
        return false;
    const sRect screen = display_bounds();
    const Vec2 centre = Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)} * 0.5f;
    camera_set_params(*camera, {camera_fov_scale(screen, centre.x, game_settings.field_of_view), screen, centre,
                                game_settings.near_clip, settings_far_clip(), 1.0f});
    render_set_view(camera.get());
    return true;
}

// No card of today needs it, so only the command line can ask.
bool display_is_3dfx()
{
    return game_settings.plain_mfd;
}
