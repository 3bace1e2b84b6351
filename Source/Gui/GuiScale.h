// From the 640 by 480 layout to pixels. The front end over a flight keeps the flight's display and scales its drawing;
// the pointer is given in pixels of the game's picture, so hit tests always scale.
#pragma once

#include "Platform/Rect.h"
#include "Source/Core/GameState.h"

constexpr i32 GUI_LAYOUT_WIDTH = 640;
constexpr i32 GUI_LAYOUT_HEIGHT = 480;
constexpr float GUI_SCALE_X = 0.0015625f;     // 1 / 640
constexpr float GUI_SCALE_Y = 0.0020833334f;  // 1 / 480

// How the front end was entered: the full front end, or one of the visits from a flight.
inline FlightRequest gui_entry_kind()
{
    return gui_flight_request;
}

// Whether drawing scales from the layout: over a flight.
inline bool gui_draw_scaled()
{
    return gui_entry_kind() != FlightRequest::None;
}

// The display's size over the layout's.
float gui_scale_x();
float gui_scale_y();

// A layout rectangle in pixels of the game's picture, rounded.
sRect gui_to_pixels(const sRect& layout);
// The same for drawing: unchanged unless drawing scales.
sRect gui_to_drawn(const sRect& layout);
