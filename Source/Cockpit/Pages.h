// What the displays can show. A page keeps nothing for itself, as two displays may show it in different ways.
#pragma once

#include "Source/Cockpit/Mfd.h"
#include "Source/Cockpit/Pen.h"

struct sHelis;

constexpr Colour MFD_TEXT_COLOUR = COLOUR_WHITE;
constexpr Colour MFD_GOOD = 0xFF6DFF8A, MFD_CAUTION = 0xFFFFE050, MFD_WARNING = 0xFFFF9A2E, MFD_ALARM = 0xFFFF4A38;
constexpr Colour MFD_FRIENDLY = 0xFF6AB4FF, MFD_GRID = 0xFF2E7A48, MFD_FAINT = 0xFF16382A;

// A display is some 150 pixels wide on the smallest screen, so its text is large.
constexpr sPen MFD_PEN = {MFD_TEXT_COLOUR, 1.9f};
constexpr sPen MFD_SMALL_PEN = {MFD_TEXT_COLOUR, 1.55f};
// The smallest print that can still be read there: some 6 pixels to a capital.
constexpr float MFD_SMALLEST_TEXT = 1.45f;

constexpr float PAGE_LEFT = 14.0f, PAGE_RIGHT = 626.0f;
constexpr float PAGE_TITLE_LINE = 34.0f, PAGE_LAST_LINE = 450.0f;

// The steps of range or zoom that each has.
constexpr i32 THREAT_MODES = 5, NAVIGATION_MODES = 5, RADAR_MODES = 4, OPTICS_MODES = 4;

void mfd_threat_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_navigation_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_radar_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_optics_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_weapon_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_engine_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_system_page_draw(const sHelis& heli, const sMfdSelection& selection);
void mfd_status_page_draw(const sHelis& heli, const sMfdSelection& selection);

// The optics' picture has a render target of its own, or else is taken from the screen (`display_is_3dfx`).
bool mfd_optics_init();
void mfd_optics_release();
void mfd_optics_render(const sHelis& heli, i32 mode);

// Covers the page.
void page_draw_picture(struct sTexture& texture, Colour colour);
// For a page whose equipment is destroyed.
void page_draw_failure();
