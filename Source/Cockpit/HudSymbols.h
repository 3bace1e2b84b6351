// The head-up display's elements. They are drawn on a page that fills the view when the pilot looks ahead.
#pragma once

#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Pen.h"

sPen hud_pen(HudLight light);

// Where a direction in the world meets the page. Nothing for one that points behind it.
std::optional<Vec2> hud_place(const sWorld& heli, const Vec3& direction);

void hud_draw_flight_symbols(const sHelis& heli);
void hud_draw_weapon_symbols(const sHelis& heli);
void hud_draw_radar(const sHelis& heli);
