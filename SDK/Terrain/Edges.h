// Where tiles meet: who borders whom, one set of samples for both sides of an edge, and one set of vertices.
#pragma once

#include "SDK/Terrain/Tile.h"

// Links every loaded tile to its neighbours anew, and matches their edges.
void terrain_join_tiles(sTerrain& terrain);

// Lists b among a's neighbours, if they touch and b's samples are no farther apart.
void terrain_link_neighbours(sTerrainTile& a, sTerrainTile& b);

// The tile takes over the edge samples of the neighbours that it lists.
void terrain_match_edges(sTerrainTile& tile);

// After selection: makes the tiles in view use the same vertices along their edges, so that no crack opens.
void terrain_match_seams(sTerrain& terrain);
