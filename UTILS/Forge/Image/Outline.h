// Flat shapes as closed polygons. A point is inside where the polygons wind round it, so those that turn the same way
// unite and one that turns the other way cuts a hole. y runs down, and angles are degrees clockwise from straight up.
#pragma once

#include <span>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"

using Polyline = std::vector<Vec2>;
using Outline = std::vector<Polyline>;

// Where a drawing's axes and origin lie.
struct sPlacement {
    Vec2 x_axis = {1, 0};
    Vec2 y_axis = {0, 1};
    Vec2 origin = {0, 0};

    Vec2 operator()(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }
};

// First `inner`, then `outer`.
sPlacement operator*(const sPlacement& outer, const sPlacement& inner);
sPlacement placement_inverse(const sPlacement& placement);
sPlacement placement_move(Vec2 by);
sPlacement placement_scale(Vec2 by);
sPlacement placement_turn(float angle);

Outline outline_placed(Outline outline, const sPlacement& placement);

Polyline polyline_arc(Vec2 centre, Vec2 radii, float from_angle, float to_angle);
Polyline polyline_ellipse(Vec2 centre, Vec2 radii);
Polyline polyline_box(Vec2 corner, Vec2 size, float corner_radius);

// A curve through the points. One that is given twice is a corner.
Polyline polyline_smooth(std::span<const Vec2> points, bool closed);

// What a pen covers along the line: round at the joints, square at the ends.
Outline outline_stroke(std::span<const Vec2> line, float width, bool closed);
