// Lines, shapes and text on a cockpit panel, which follow it when the pilot's head moves. Whatever has a corner outside
// the 2-D clip rectangle is left out whole.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "SDK/Render/Draw2d/Font.h"

struct sPanelPlacement {
    Handle camera = 0;                // without one, coordinates are the screen's
    Mat34 to_world = MAT34_IDENTITY;  // when it is the camera's own matrix, coordinates are only scaled
    Vec2 scale = {1.0f, 1.0f};
};
inline sPanelPlacement cockpit_text_placement;

// To the screen, as the current view sees the panel. False when a vertex lies behind the eye.
bool panel_project(std::span<sScreenVertex> vertices);

// Lines, triangles and points.
void draw2d_poly(std::span<const sScreenVertex> vertices, ShaderHandle shader);
void draw2d_poly_if_inside(std::span<const sScreenVertex> vertices, ShaderHandle shader);
void draw2d_poly_if_inside_2(std::span<const sScreenVertex> vertices, ShaderHandle shader);

void draw2d_circle(i32 x, i32 y, i32 radius, Colour colour);

// A font whose text lies on the panel. It must be one of FONT_TEXTURES.
Ref<sFont> hud_font_create(std::string_view directory, std::string_view name, u32 flags = FONT_TEXTURES);
