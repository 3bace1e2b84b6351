// `Slider`: a drag control whose area is the track and whose picture is the handle. The position is kept in layout
// units along the track; the value is in the range that the caller sets. It may snap to so many positions.
#pragma once

#include "Source/Gui/Region.h"

enum class SliderOrientation : i32 { Horizontal, Vertical };

struct sSlider : sRegion {
    i32 hotspot_x, hotspot_y;  // of the handle's picture, from its corner
    SliderOrientation orientation;
    float minimum, maximum;
    float shown_position;  // a copy of the position
    float position;        // 0 to the track's length
    i32 positions;         // to snap to; 0 for none
    float step;            // between them
};

// The event that a slider raises itself when the pointer leaves it, so that a drag off the track ends there.
constexpr GuiEvent SLIDER_LEFT = static_cast<GuiEvent>(13);

inline Handle form_Slider = 0;
bool slider_register();

// All answer or set nothing for a handle that is no slider. A range of no width puts the handle at the start.
float slider_set_value(Handle slider, float value);  // answers the value, clamped to the range
float slider_get_value(Handle slider);
void slider_set_range(Handle slider, float minimum, float maximum);
// Fewer than two positions do not snap.
void slider_set_steps(Handle slider, i32 positions);

// The track's length: the width, or the height of a vertical slider.
float slider_track_length(const sSlider& slider);
