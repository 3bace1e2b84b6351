// What surrounds the drawing of a frame: the render target and the camera, clearing, the 3-D scene and the 2-D passes,
// and presenting.
#pragma once

#include <optional>

#include "Platform/Rect.h"
#include "SDK/GEN/Base/Colour.h"

struct sCamera;
struct sSurface;

// With a depth buffer, primitives go to the target as well as 2-D drawing; that needs level 0 of a surface made with
// SURFACE_RENDER_TARGET and a depth buffer at least as large. Holds a reference to both.
bool render_set_target(sSurface* target, sSurface* depth_buffer = nullptr, i32 level = 0);
sSurface* render_target();
sSurface* render_depth_buffer();
i32 render_target_level();

// Holds a reference. During a scene, primitives are cut to the camera's viewport.
void render_set_view(sCamera* camera);
sCamera* render_camera();

void camera_apply_to_device(const sCamera& camera);

// The viewport becomes the whole display, and then that of the current camera if there is one.
void viewport_reset_full();

constexpr u32 CLEAR_TARGET = 1;
constexpr u32 CLEAR_DEPTH = 2;

// Without an area, the current camera's viewport. Depth is cleared to that of `distance`, or of the far plane for 0.
void render_clear(u32 what, std::optional<sRect> area = {}, Colour colour = COLOUR_BLACK, float distance = 0.0f);

// Whether something nearer than the far plane was drawn on the pixel since the depth was cleared to it. False without
// a depth buffer, or off the target.
bool render_pixel_covered(i32 x, i32 y);

// Fills an area of the target, or all of it, whatever the viewport.
void render_clear_rect(std::optional<sRect> area, Colour colour);

void render_begin_scene();
void render_end_scene();
void render_begin_2d();
void render_end_2d();
// Without the wait, for pictures shown while something long runs.
void render_present(bool wait_for_refresh = true);
// Has the device begin on what has been drawn so far, while the scene goes on. For the passes that fill much of the
// screen: in software, over a third of a large frame's time went by before the first pixel was filled.
void render_send();

enum class FramePhase { None, Drawing2d, Drawing3d };

u32 render_frame_number();  // counts scenes

inline void (*hook_before_present)() = nullptr;  // may draw over the finished picture
inline void (*hook_end_of_frame)() = nullptr;    // may draw; sees the finished statistics of the scene
inline void (*hook_scene_ended)() = nullptr;     // closes the geometry pipeline's vertex buffer
