// Winding lines on the map: rivers, roads, valleys and ridges.
#include "UTILS/Forge/Terrain/Course.h"

#include "SDK/GEN/Maths/Scalar.h"

namespace {

// Metres.
constexpr float SEGMENT_LENGTH = 70.0f;
constexpr float STRAIGHT_REACH = 260.0f;
constexpr float BEND_LENGTH = 1700.0f;

Vec2 unit(Vec2 v)
{
    return v * (1.0f / std::max(length_of(v), 1e-3f));
}

// Every waypoint gets a direction, and one that had its own becomes the two ends of a straight.
std::vector<sWaypoint> directed(const std::vector<sWaypoint>& waypoints)
{
    std::vector<sWaypoint> result;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const auto [point, given] = waypoints[i];
        const Vec2 before = waypoints[i > 0 ? i - 1 : i].point;
        const Vec2 after = waypoints[std::min(i + 1, waypoints.size() - 1)].point;
        const Vec2 onward = unit(unit(point - before) + unit(after - point));
        if (!given) {
            result.push_back({point, onward});
            continue;
        }
        const Vec2 direction = dot(*given, onward) < 0.0f ? -*given : *given;
        result.push_back({point - direction * STRAIGHT_REACH, direction});
        result.push_back({point + direction * STRAIGHT_REACH, direction});
    }
    return result;
}

Vec2 curve_point(const sWaypoint& from, const sWaypoint& to, float t)
{
    const float span = length_of(to.point - from.point), rest = 1.0f - t;
    return blend(from.point, to.point, ramp(t, 0.0f, 1.0f))
           + (*from.direction * rest - *to.direction * t) * (span * t * rest);
}

// Nothing at the ends, and nothing at all on a stretch that is too short for a bend.
float swing(Vec2 point, float along, float span, u32 seed)
{
    const float freedom = ramp(std::min(along, span - along), 0.0f, BEND_LENGTH / 3) * ramp(span, 600.0f, 1200.0f);
    const float phase = TWO_PI * along / BEND_LENGTH + 2.0f * map_noise(point, BEND_LENGTH, seed);
    return freedom * std::sin(phase) * (0.7f + 0.4f * map_noise(point, BEND_LENGTH, seed + 1));
}

}  // namespace

Course course_through(const std::vector<sWaypoint>& waypoints, float winding, u32 seed)
{
    const std::vector<sWaypoint> stops = directed(waypoints);
    Vec2 last = stops.front().point;
    Course course = {{last, last}};
    for (size_t i = 1; i < stops.size(); ++i) {
        const Vec2 chord = stops[i].point - stops[i - 1].point, left = unit({-chord.y, chord.x});
        const float span = length_of(chord);
        const int steps = 1 + static_cast<int>(span / SEGMENT_LENGTH);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 point = curve_point(stops[i - 1], stops[i], t);
            course.push_back({last, point + left * (winding * swing(point, t * span, span, seed))});
            last = course.back().to;
        }
    }
    return course;
}
