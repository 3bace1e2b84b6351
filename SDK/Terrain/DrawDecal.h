// Draws a decal on the very triangles with which the ground has just been drawn.
#pragma once

struct sTerrainTile;
struct sTerrainTransfer;

// Only over the tile's finest patches, and only near the eye.
void terrain_decal_draw(const sTerrainTransfer& decal, const sTerrainTile& tile);
