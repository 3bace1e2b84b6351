// The display modes of the front end, the flight and the movies, and the shaders that every screen draws with.
#pragma once

#include <array>
#include <optional>

#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Shaders/Shaders.h"

struct sResolution {
    i32 width, height;
    u32 bits;
};

// What `game_options.resolution_index` chooses from.
constexpr std::array<sResolution, 8> FLIGHT_RESOLUTIONS = {{
    {640, 480, 16},
    {640, 480, 32},
    {800, 600, 16},
    {800, 600, 32},
    {1024, 768, 16},
    {1024, 768, 32},
    {1280, 1024, 16},
    {1280, 1024, 32},
}};

// Screens are laid out for this one.
constexpr sResolution FRONT_END_RESOLUTION = FLIGHT_RESOLUTIONS[0];

// The flight's resolution over the front end's.
inline float screen_scale_x = 1.0f, screen_scale_y = 1.0f;

// Good while the display is open.
inline ShaderHandle shader_diffuse = NO_SHADER;
inline ShaderHandle shader_tex_diff = NO_SHADER;
inline ShaderHandle shader_blend_alpha_diff = NO_SHADER;
inline ShaderHandle shader_blend_atex_diff = NO_SHADER;
inline ShaderHandle shader_font = NO_SHADER;
inline TextureFilter filter_linear = NO_FILTER;

// After `game_options.resolution_index` has changed.
void display_choose_resolution();

// Opens the display anew, with its shaders; without a request, as the command line says. On failure it is closed.
bool display_apply_mode(const sDeviceRequest* request = nullptr);
// The request that would open the display as it is: its device and its mode. Empty while none is open.
std::optional<sDeviceRequest> display_current_request();
// Opens the request's mode, on the open device when it is one of those asked for (its textures and shaders stay),
// else anew as `display_apply_mode` does. The default view is made current.
bool display_change_mode(const sDeviceRequest& request);
bool display_load_shaders();

// The open mode is `display_get_mode()`.
bool display_set_frontend_mode();
bool display_set_flight_mode();  // falls back on the first resolution
bool display_set_movie_mode();

// The whole of the open mode.
sRect display_bounds();

// Makes a camera current that fills the screen, for when there is no mission.
bool display_use_default_view();

// Whether the cockpit's displays are to draw without render targets of their own (-3dfx_mfd).
bool display_is_3dfx();
