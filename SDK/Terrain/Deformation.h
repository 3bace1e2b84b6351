// Decals on the ground: a textured rectangle that follows the drawn triangles. Tile files hold some; craters and
// shadows are laid at run time, and are called deformations.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/Terrain/ShaderRef.h"

struct sTerrain;
struct sTerrainTile;

// In the ground plane. Where one is given, either end of an axis may come first.
struct sGroundRect {
    float x0, z0, x1, z1;
};

// The texture's u runs along the rectangle's x and its v along z, from low to high.
struct sTerrainTransfer : sRefCounted {
    bool hidden = false;
    bool from_file = false;
    sShaderRef shader;
    sGroundRect rectangle{};           // in its own frame, low corner first
    Mat34 placement = MAT34_IDENTITY;  // from that frame to the world; it must not scale
    sGroundRect extent{};              // in the world
    sTerrain* terrain = nullptr;       // where it lies or is parked
    std::vector<sTerrainTile*> tiles;  // those that list it
};

// The caller owns one reference, and gives it up with `deformation_release`. Null for an unknown shader.
sTerrainTransfer* deformation_create(sTexture& texture, std::string_view shader_name);

// Moves it to the loaded tiles under the rectangle's corners.
void deformation_place(sTerrainTransfer& deformation, sTerrain& terrain, const sGroundRect& rectangle,
                       const Mat34& placement = MAT34_IDENTITY);

// Takes it off the ground and drops the caller's reference. Takes null; the terrain may have gone before.
void deformation_release(sTerrainTransfer* deformation);

// The inside of a "terrain_transfer" block, which is laid on that tile.
bool transfer_read(sTerrainTile& tile, sTokenFile& file);

// When a tile goes, its deformations wait in the terrain until the tile of the same corner is loaded.
void terrain_tile_park_transfers(sTerrainTile& tile);
void terrain_tile_restore_transfers(sTerrainTile& tile);
