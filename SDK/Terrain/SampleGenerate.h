// The errors and normals of a tile whose file names none, worked out from its heights.
#pragma once

#include "SDK/GEN/Maths/Vector.h"

struct sTerrainTile;

// A tile that has no such buffer shares one that came from the same samples, or gets an empty one.
bool terrain_tile_errors(sTerrainTile& tile);
bool terrain_tile_normals(sTerrainTile& tile);

// These fill that buffer, and are for any thread.
void sample_errors_generate(sTerrainTile& tile);
void sample_normals_generate(sTerrainTile& tile);

// The entry of the direction table that is closest to a unit vector.
u8 normal_to_index(const Vec3& normal);
