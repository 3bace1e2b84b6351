// Bakes the sun into a tile's colours, always from the unlit ones.
#pragma once

struct sBakedLight;
struct sTerrainTile;

bool terrain_tile_relight(sTerrainTile& tile, const sBakedLight& baked);

// For a tile that has just been read: gives it the terrain's baked light, unless its colours have kept that.
bool terrain_tile_catch_up_light(sTerrainTile& tile);
