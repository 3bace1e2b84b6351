// Drawing and presenting a frame of the world.
#pragma once

using RenderPass = void (*)();

// Any pass may be null.
void game_render_frame(RenderPass pre_2d, RenderPass scene_3d, RenderPass overlay_2d);

void render_scene_3d();
void render_overlay_2d();

// The world alone, for the current camera, inside a 3-D scene.
void render_world_pass();
// The same, with a pass that draws just before the view's objects are drawn.
void render_world_pass_with(RenderPass before_objects);
