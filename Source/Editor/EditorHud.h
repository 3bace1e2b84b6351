// What the editor draws over the world: three lines of text on what is being edited and shown, the hovered and
// selected things, and the squads' routes.
#pragma once

#include <string>

struct sMobileCamera;

// The 2-D overlay of each editor frame.
void editor_draw_hud();
// Inside the 3-D scene, after the world.
bool editor_draw_objects(const sMobileCamera& camera);

// The third line of the overlay: what is shown.
std::string editor_display_line(unsigned display_flags);
