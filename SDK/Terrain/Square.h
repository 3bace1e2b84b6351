// Squares of the ground plane, their quarters, and the file names that follow from them. Forge shares this header.
#pragma once

#include <array>
#include <string>

#include "Platform/Types.h"

// Covers x to x + side and z - side to z: (x, z) is the north-west corner.
struct sSquare {
    float x, z, side;

    float centre_x() const { return x + side * 0.5f; }
    float centre_z() const { return z - side * 0.5f; }
    bool contains(float px, float pz) const { return px >= x && px <= x + side && pz >= z - side && pz <= z; }
};

enum Quadrant : u32 { NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST };
constexpr std::array<Quadrant, 4> QUADRANTS = {NORTH_WEST, NORTH_EAST, SOUTH_EAST, SOUTH_WEST};

inline sSquare square_quadrant(const sSquare& square, Quadrant quadrant)
{
    const float half = square.side * 0.5f;
    const bool east = quadrant == NORTH_EAST || quadrant == SOUTH_EAST;
    const bool south = quadrant == SOUTH_EAST || quadrant == SOUTH_WEST;
    return {east ? square.x + half : square.x, south ? square.z - half : square.z, half};
}

// A point on a centre line counts as south, and then as west; in the north half as east.
inline Quadrant square_quadrant_of(const sSquare& square, float x, float z)
{
    if (z > square.centre_z())
        return x < square.centre_x() ? NORTH_WEST : NORTH_EAST;
    return x > square.centre_x() ? SOUTH_EAST : SOUTH_WEST;
}

// The file of the tile that covers `tile`, `depth` halvings down from the whole terrain: "-1c.t" is reached by way of
// quadrants 0, 1 and 3.
inline std::string terrain_tile_name(const sSquare& whole_terrain, u32 depth, const sSquare& tile)
{
    sSquare square = whole_terrain;
    const auto descend = [&] {
        const Quadrant quadrant = square_quadrant_of(square, tile.centre_x(), tile.centre_z());
        square = square_quadrant(square, quadrant);
        return quadrant;
    };

    std::string name = depth % 2 != 0 ? "-" : "_";
    for (u32 level = 0; level < depth; level += 2) {
        const size_t first = descend() * QUADRANTS.size();
        name += "0123456789abcdef"[level + 1 < depth ? first + descend() : first];
    }
    return name + ".t";
}
