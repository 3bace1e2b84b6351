// The four multi-function displays: which page each shows, where it stands, and its damage.
#pragma once

#include <optional>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Object/Heli/HeliDamage.h"

// From left to right: the pilot's two, then the weapons officer's.
constexpr u32 MFD_COUNT = 4;

constexpr i32 MFD_PAGE_STANDBY = -2, MFD_PAGE_NONE = -1;
constexpr i32 MFD_PAGE_THREATS = 0, MFD_PAGE_NAVIGATION = 1, MFD_PAGE_RADAR = 2, MFD_PAGE_OPTICS = 3;
constexpr i32 MFD_PAGE_WEAPONS = 4, MFD_PAGE_ENGINES = 5, MFD_PAGE_SYSTEMS = 6, MFD_PAGE_MISSION = 7;
constexpr i32 MFD_PAGE_COUNT = 8;

constexpr i32 RADAR_AIR = 0, RADAR_GROUND = 1;  // the radar page's states
// The player's switches of the radar page. A mission begins with both off.
inline bool radar_shows_friendlies = false, radar_shows_labels = false;

struct sMfdSelection {
    i32 page;
    i32 state;
    i32 mode;  // a step of range or zoom
};

bool mfd_load();
bool mfd_release();

// All the rest fail while the displays are not set up.

// The page decides what it makes of the state and of the mode. A new page or state sets the mode to 0.
bool mfd_set_page(u32 display, i32 page, i32 state);
bool mfd_set_page_mode(u32 display, i32 page, i32 mode);
std::optional<sMfdSelection> mfd_get_page(u32 display);

// Answers the previous level; without a level it only asks.
std::optional<DamageLevel> mfd_set_damage(std::optional<DamageLevel> level, u32 display);

// Has that camera look closely at the display.
bool mfd_notify_object(Handle camera, u32 display);
// Turns the cockpit's matrix into that of the eye before that display.
bool mfd_zoom_eye_matrix(Mat34& matrix);

// Before the frame is cleared, which it may use: draws the world for the optics page, if one is to be seen.
void mfd_render_view_page();
// How it draws the world inside its 3-D scene, as the main view does: filled in by the game, whose frame draws both.
inline void (*mfd_world_pass)() = nullptr;
// Under a CabinView.
bool mfd_draw_all(Handle cockpit);
