// A view cell's shapes by squares of the ground, so that a search along a ray looks only at the shapes of the squares
// that it passes over, or passes near enough for one of their shapes to reach it.
#pragma once

#include <span>
#include <vector>

#include "SDK/Render/Shapes/Shape.h"

constexpr u32 RAY_SQUARES_ACROSS = 16;  // on each side of the ground that the shapes' centres cover

struct sRaySquare {
    u32 first, count;          // of the members
    float centre_x, centre_z;  // of the box about its shapes' centres
    float reach;               // metres over the ground from there within which a ray may meet one of its shapes
};

struct sRaySquares {
    std::span<const u32> members(const sRaySquare& square) const { return {&order[square.first], square.count}; }

    std::vector<u32> order;           // indices of the bounds, square by square, each square's in their own order
    std::vector<sRaySquare> squares;  // only those that hold a shape
};

// A shape whose centre is not a finite point is left out: no ray meets it.
void ray_squares_build(sRaySquares& squares, std::span<const sBoundingSphere> bounds);

// False where the ray, of unit direction, passes too far from the square to meet a sphere that would pass the
// search's quick look.
bool ray_square_may_meet(const sRaySquare& square, const Vec3& start, const Vec3& direction);
