// Putting paint on a picture.
#pragma once

#include <functional>

#include "UTILS/Forge/Image/Image.h"
#include "UTILS/Forge/Image/Outline.h"

enum class Blend {
    Over,
    Add,
    Erase,  // takes alpha away
    // These leave alpha as it is.
    Tint,  // like Over
    Multiply,
    Screen,
    Overlay,  // mid-grey changes nothing
};

Rgba rgba_blend(Rgba under, Rgba paint, Blend blend);

// Colours along a line from 0 to 1.
struct sRampStop {
    float position;
    Rgba colour;
};
using Ramp = std::vector<sRampStop>;

// The stops are in order, and there is at least one.
Rgba ramp_colour(const Ramp& ramp, float position);

// The colour at a place in the picture, in pixels.
using Paint = std::function<Rgba(Vec2 place)>;

struct sBrush {
    Paint paint;
    Blend blend = Blend::Over;
    float opacity = 1;
    float shade = 1;  // multiplies the paint's colour
};

void paint_all(Image& image, const sBrush& brush);

// With Edge::Wrap, what leaves one side comes in at the other.
void paint_outline(Image& image, const Outline& outline, const sBrush& brush, Edge edge = Edge::Clamp);

// The layer has the picture's size.
void paint_layer(Image& image, const Image& layer, Blend blend, float opacity);
