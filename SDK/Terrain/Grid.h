// Places on a tile's grid of samples, and the quarter turns by which a tile may be stored.
#pragma once

#include <array>

#include "SDK/GEN/Maths/Vector.h"

// A sample of a tile, as the world sees it: 0 to `nsamples` eastwards and southwards.
struct sSamplePoint {
    int column, row;

    friend constexpr bool operator==(sSamplePoint, sSamplePoint) = default;
    friend constexpr sSamplePoint operator+(sSamplePoint a, sSamplePoint b)
    {
        return {a.column + b.column, a.row + b.row};
    }
    friend constexpr sSamplePoint operator-(sSamplePoint a, sSamplePoint b)
    {
        return {a.column - b.column, a.row - b.row};
    }
    friend constexpr sSamplePoint operator*(sSamplePoint p, int scale) { return {p.column * scale, p.row * scale}; }
};

// From the centre of a square, clockwise: to its edges from the north one, and to its corners from the north-west.
constexpr std::array<sSamplePoint, 4> EDGE_DIRECTIONS = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr std::array<sSamplePoint, 4> CORNER_DIRECTIONS = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// Clockwise from the north-west.
constexpr std::array<sSamplePoint, 4> square_corners(sSamplePoint north_west, int side)
{
    return {north_west, north_west + sSamplePoint{side, 0}, north_west + sSamplePoint{side, side},
            north_west + sSamplePoint{0, side}};
}

constexpr sSamplePoint square_centre(sSamplePoint north_west, int side)
{
    return north_west + sSamplePoint{side / 2, side / 2};
}

// Where a grid of that many cells a side holds a sample, when its tile is turned.
constexpr sSamplePoint grid_turned(sSamplePoint p, int cells, u32 turns)
{
    switch (turns) {
    case 1: return {p.row, cells - p.column};
    case 2: return {cells - p.column, cells - p.row};
    case 3: return {cells - p.row, p.column};
    default: return p;
    }
}

// Each turns north towards east.
constexpr Vec3 quarter_turns(const Vec3& v, u32 turns)
{
    switch (turns) {
    case 1: return {v.z, v.y, -v.x};
    case 2: return {-v.x, v.y, -v.z};
    case 3: return {-v.z, v.y, v.x};
    default: return v;
    }
}
