// Craters: dents in the height field, which a tile gets back whenever it is loaded again.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

struct sTerrain;
struct sTerrainTile;

// Lowers the four corners of the cell under a point, whatever its height.
struct sTerrainDig {
    Vec3 position;
    float depth;  // metres
};

// False when no tile is loaded there; one that is loaded later is dug all the same.
bool terrain_dig_at(sTerrain& terrain, const sTerrainDig& dig);

// Repeats every dig so far on a tile that has just been read.
bool terrain_tile_replay_digs(sTerrainTile& tile);
