// A view cell's shapes by squares of the ground, so that a search along a ray looks only at the shapes of the squares
// that it passes over, or passes near enough for one of their shapes to reach it.
#include "Source/World/RaySquares.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr u32 SQUARES = RAY_SQUARES_ACROSS * RAY_SQUARES_ACROSS;
constexpr u32 LEFT_OUT = SQUARES;

// A sphere that the quick look passes while the ray starts behind its centre may have that centre as much as
// sqrt(2) radii from the start; the metre covers rounding.
constexpr float BEHIND_FACTOR = 1.5f;
constexpr float ROUNDING_MARGIN = 1.0f;  // metres

struct sExtent {
    float least_x = INFINITY, most_x = -INFINITY, least_z = INFINITY, most_z = -INFINITY;

    void include(const Vec3& point)
    {
        least_x = std::min(least_x, point.x);
        most_x = std::max(most_x, point.x);
        least_z = std::min(least_z, point.z);
        most_z = std::max(most_z, point.z);
    }
};

bool is_finite(const Vec3& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

u32 line_of(float value, float least, float most)
{
    const float step = (most - least) / RAY_SQUARES_ACROSS;
    const float line = step > 0.0f ? (value - least) / step : 0.0f;
    return std::min(static_cast<u32>(std::max(line, 0.0f)), RAY_SQUARES_ACROSS - 1);
}

std::vector<u32> square_of_each(std::span<const sBoundingSphere> bounds)
{
    sExtent extent;
    for (const sBoundingSphere& sphere : bounds)
        if (is_finite(sphere.centre))
            extent.include(sphere.centre);
    std::vector<u32> squares(bounds.size(), LEFT_OUT);
    for (size_t i = 0; i < bounds.size(); ++i) {
        const Vec3& centre = bounds[i].centre;
        if (is_finite(centre))
            squares[i] = line_of(centre.z, extent.least_z, extent.most_z) * RAY_SQUARES_ACROSS
                         + line_of(centre.x, extent.least_x, extent.most_x);
    }
    return squares;
}

sRaySquare square_about(u32 first, std::span<const u32> members, std::span<const sBoundingSphere> bounds)
{
    sExtent extent;
    float largest_radius = 0.0f;
    for (const u32 index : members) {
        extent.include(bounds[index].centre);
        largest_radius = std::max(largest_radius, bounds[index].radius);
    }
    const float half_width = (extent.most_x - extent.least_x) / 2, half_depth = (extent.most_z - extent.least_z) / 2;
    return {first, static_cast<u32>(members.size()), extent.least_x + half_width, extent.least_z + half_depth,
            std::hypot(half_width, half_depth) + BEHIND_FACTOR * largest_radius + ROUNDING_MARGIN};
}

}  // namespace

void ray_squares_build(sRaySquares& squares, std::span<const sBoundingSphere> bounds)
{
    const std::vector<u32> square_of = square_of_each(bounds);
    std::array<u32, SQUARES + 1> starts = {};
    for (const u32 square : square_of)
        ++starts[square];
    u32 total = 0;
    for (u32& start : starts)
        total += std::exchange(start, total);  // from counts to where each square begins
    squares.order.resize(bounds.size());
    std::array<u32, SQUARES + 1> next = starts;
    for (u32 i = 0; i < square_of.size(); ++i)
        squares.order[next[square_of[i]]++] = i;
    squares.order.resize(starts[LEFT_OUT]);  // the shapes that were left out come last
    squares.squares.clear();
    for (u32 square = 0; square < SQUARES; ++square) {
        const u32 first = starts[square], count = next[square] - first;
        if (count)
            squares.squares.push_back(square_about(first, std::span(squares.order).subspan(first, count), bounds));
    }
}

bool ray_square_may_meet(const sRaySquare& square, const Vec3& start, const Vec3& direction)
{
    const float to_x = square.centre_x - start.x, to_z = square.centre_z - start.z;
    const float flat_squared = direction.x * direction.x + direction.z * direction.z;
    const float along = std::max(to_x * direction.x + to_z * direction.z, 0.0f);
    const float nearest = flat_squared > 0.0f ? along / flat_squared : 0.0f;  // of the ray's course over the ground
    const float off_x = to_x - direction.x * nearest, off_z = to_z - direction.z * nearest;
    return off_x * off_x + off_z * off_z <= square.reach * square.reach;
}
