// What the drawing statements of a recipe work on.
#pragma once

#include "UTILS/Forge/Image/Painting.h"
#include "UTILS/Forge/Job.h"

// A group passes a changed copy to its statements.
struct sCanvas {
    Image* image;
    Edge edge = Edge::Clamp;
    Vec2 size;             // of the whole picture, in the recipe's units
    sPlacement placement;  // from those units to pixels
    Blend blend = Blend::Over;
    float opacity = 1;
    float shade = 1;

    // Pixels for each unit, along the two axes.
    Vec2 zoom() const
    {
        return {std::hypot(placement.x_axis.x, placement.x_axis.y), std::hypot(placement.y_axis.x, placement.y_axis.y)};
    }
};

void canvas_draw(const sCanvas& canvas, const Statements& drawing);
