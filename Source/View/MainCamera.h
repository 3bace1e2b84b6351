// The mission's own camera, `main_camera`.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

// Fills the open display mode and becomes the current view.
bool main_camera_create();
void main_camera_destroy();

// After the display mode or the draw distance has changed. It stays where it is, in the view that it has.
void main_camera_fit_display();

// Once the mission's objects are there: the cockpit, or without one the chase view, or without a player the scenery.
void main_camera_choose_first_view();

// The view database leaves the player's helicopter out, as it is not to be seen from its own cockpit.
void draw_player_heli();

// In front of the camera, and near enough for small effects to be worth making.
bool effect_visible_from_camera(const Vec3& point);
