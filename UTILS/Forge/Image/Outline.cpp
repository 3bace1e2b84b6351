// Flat shapes as closed polygons.
#include "UTILS/Forge/Image/Outline.h"

#include <algorithm>

namespace {

constexpr float FULL_TURN = 360;
constexpr float QUARTER_TURN = 90;
constexpr float ARC_STEP = 5;     // degrees
constexpr float JOINT_STEP = 30;  // degrees
constexpr int STEPS_PER_CURVE = 10;

Vec2 bearing(float angle)
{
    return {std::sin(radians(angle)), -std::cos(radians(angle))};
}

Polyline arc_in_steps(Vec2 centre, Vec2 radii, float from, float to, float step)
{
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / step)));
    Polyline line;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 way = bearing(from + (to - from) * i / steps);
        line.push_back(centre + Vec2{way.x * radii.x, way.y * radii.y});
    }
    return line;
}

// From `b` to `c`, with `a` before and `d` after them.
Vec2 spline_point(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t)
{
    return 0.5f * (2 * b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
}

// Clockwise, like the joints.
Polyline stroke_segment(Vec2 from, Vec2 to, float width)
{
    const Vec2 along = to - from;
    const Vec2 left = Vec2{along.y, -along.x} * (0.5f * width / std::hypot(along.x, along.y));
    return {from + left, to + left, to - left, from - left};
}

}  // namespace

sPlacement operator*(const sPlacement& outer, const sPlacement& inner)
{
    const sPlacement turned = {outer.x_axis, outer.y_axis};
    return {turned(inner.x_axis), turned(inner.y_axis), outer(inner.origin)};
}

sPlacement placement_inverse(const sPlacement& p)
{
    const float area = p.x_axis.x * p.y_axis.y - p.x_axis.y * p.y_axis.x;
    const float scale = area != 0 ? 1 / area : 0;
    sPlacement inverse = {Vec2{p.y_axis.y, -p.x_axis.y} * scale, Vec2{-p.y_axis.x, p.x_axis.x} * scale};
    inverse.origin = -inverse(p.origin);
    return inverse;
}

sPlacement placement_move(Vec2 by)
{
    return {.origin = by};
}

sPlacement placement_scale(Vec2 by)
{
    return {{by.x, 0}, {0, by.y}};
}

sPlacement placement_turn(float angle)
{
    const Vec2 up = bearing(angle);
    return {{-up.y, up.x}, -up};
}

Outline outline_placed(Outline outline, const sPlacement& placement)
{
    for (Polyline& polygon : outline)
        std::transform(polygon.begin(), polygon.end(), polygon.begin(), placement);
    return outline;
}

Polyline polyline_arc(Vec2 centre, Vec2 radii, float from_angle, float to_angle)
{
    return arc_in_steps(centre, radii, from_angle, to_angle, ARC_STEP);
}

Polyline polyline_ellipse(Vec2 centre, Vec2 radii)
{
    return polyline_arc(centre, radii, 0, FULL_TURN - ARC_STEP);
}

Polyline polyline_box(Vec2 corner, Vec2 size, float corner_radius)
{
    const float r = std::min({corner_radius, std::abs(size.x) / 2, std::abs(size.y) / 2});
    const Vec2 centres[] = {{size.x - r, r}, {size.x - r, size.y - r}, {r, size.y - r}, {r, r}};
    Polyline box;
    float angle = 0;
    for (const Vec2 centre : centres) {
        const Polyline bend = polyline_arc(corner + centre, {r, r}, angle, angle + (r > 0 ? QUARTER_TURN : 0));
        box.insert(box.end(), bend.begin(), bend.end());
        angle += QUARTER_TURN;
    }
    return box;
}

Polyline polyline_smooth(std::span<const Vec2> points, bool closed)
{
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Polyline curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < STEPS_PER_CURVE && at(i) != at(i + 1); ++step)
            curve.push_back(spline_point(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / STEPS_PER_CURVE));
    }
    if (!closed && count > 0)
        curve.push_back(points.back());
    return curve;
}

Outline outline_stroke(std::span<const Vec2> line, float width, bool closed)
{
    Outline outline;
    for (size_t i = 0; i + (closed ? 0 : 1) < line.size(); ++i) {
        const Vec2 from = line[i], to = line[(i + 1) % line.size()];
        if (from == to)
            continue;
        outline.push_back(stroke_segment(from, to, width));
        if (closed || i > 0)
            outline.push_back(arc_in_steps(from, {width / 2, width / 2}, 0, FULL_TURN - JOINT_STEP, JOINT_STEP));
    }
    return outline;
}
