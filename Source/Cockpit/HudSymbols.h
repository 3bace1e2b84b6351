// The head-up display's elements. They are drawn on a page that fills the view when the pilot looks ahead.
#pragma once

#include "Source/Cockpit/Hud.h"
#include "Source/Cockpit/Pen.h"

sPen hud_pen(HudLight light);

// Where a direction in the world meets the page. Nothing for one that points behind it.
std::optional<Vec2> hud_place(const sWorld& heli, const Vec3& direction);

// The lower row of text under the aiming mark, where the engagement cue stands, in the page's pixels.
constexpr float HUD_LOWER_ROW = 303.0f;
constexpr float HUD_POINTER_LENGTH = 9.0f;  // pixels from the tip of the pointer to a target off the nose to its base
// Where that pointer has its tip, for the target's direction on the page: on an oval about the aiming mark, flat
// enough that the pointer stays clear of the rows of text below it.
Vec2 hud_target_pointer_tip(Vec2 direction);

void hud_draw_flight_symbols(const sHelis& heli);
void hud_draw_weapon_symbols(const sHelis& heli);
void hud_draw_radar(const sHelis& heli);
