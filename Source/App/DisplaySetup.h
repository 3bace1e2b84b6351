// Opening the display for the game, with the shaders that it draws with.
#pragma once

#include <optional>

#include "SDK/Render/Shaders/Shaders.h"

// Good while a display is open.
inline ShaderHandle shader_diffuse = NO_SHADER;
inline ShaderHandle shader_tex_diff = NO_SHADER;
inline ShaderHandle shader_blend_alpha_diff = NO_SHADER;
inline ShaderHandle shader_blend_atex_diff = NO_SHADER;
inline ShaderHandle shader_font = NO_SHADER;
inline ShaderHandle filter_linear = NO_SHADER;

// What the command line asks for.
sDeviceRequest display_default_request();

// Closes the display that is open first. On failure none is.
bool display_apply_mode(const sDeviceRequest& request = display_default_request());
void game_display_close();

std::optional<sDeviceRequest> display_get_mode();
