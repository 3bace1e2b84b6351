// Winding lines on the map: rivers, roads, valleys and ridges.
#pragma once

#include <optional>

#include "UTILS/Forge/Terrain/Map.h"

struct sWaypoint {
    Vec2 point;
    std::optional<Vec2> direction;  // of unit length: the course runs straight through, this way or the opposite
};

struct sSegment {
    Vec2 from, to;

    Vec2 middle() const { return (from + to) * 0.5f; }
    float length() const { return length_of(to - from); }

    float distance_to(Vec2 point) const
    {
        const Vec2 along = to - from;
        const float share = std::clamp(dot(point - from, along) / std::max(dot(along, along), 1.0f), 0.0f, 1.0f);
        return length_of(point - from - along * share);
    }
};

using Course = std::vector<sSegment>;

// A curve through every waypoint, which between them swings up to `winding` metres to either side.
Course course_through(const std::vector<sWaypoint>& waypoints, float winding, u32 seed);

// Calls `change(value, distance, point)` for each segment and the samples within `reach` of it.
template <class T, class Function>
void course_stamp(const Course& course, Map<T>& map, float reach, Function change)
{
    for (const sSegment& segment : course) {
        map.change_around(segment.middle(), reach + segment.length(),
                          [&](T& value, Vec2 point) { change(value, segment.distance_to(point), point); });
    }
}
