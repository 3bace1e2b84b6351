// The ground: a square height field centred on the world's origin, in tiles that come and go with the camera.
// It is loaded through Load.h, drawn through Render.h and asked through Query.h and Ray.h. For the main thread only.
#pragma once

#include "SDK/Render/Lights/ActiveLights.h"
#include "SDK/Terrain/Dig.h"
#include "SDK/Terrain/Load.h"
#include "SDK/Terrain/SampleBuffer.h"

struct sPatch;
struct sPatchCaches;
struct sPatchSet;
struct sTerrainLoader;
struct sTerrainTransfer;

// Drawing of someone else's over the patches that ask for it, before or after the ground itself: water.
struct sSurfacePass {
    u32 count = 0;  // every patch gets pass 0, then every patch pass 1, and so on
    void (*routine)(const sTerrainTile& tile, const sPatchSet& set, const sPatch& patch, u32 pass,
                    void* context) = nullptr;
    void* context = nullptr;
};

enum RelightSwitches : u32 {
    RELIGHT_PRIVATE = 0x1,  // into a copy for each tile; otherwise over the tile's colours
    RELIGHT_WHITE = 0x2,    // as if the colours were white
    RELIGHT_KEEP = 0x4,     // lit colours stay in memory while their tile is unloaded
    RELIGHT_RELOAD = 0x8,   // reads the colours from their file again first
};

struct sBakedLight {
    sLightParams light;
    u32 filter_size;  // samples along the side of the square over which the light is smoothed
    u32 switches;
};

// A deformation whose tile is not loaded.
struct sParkedTransfer {
    Ref<sTerrainTransfer> transfer;
    Vec2 tile_corner;
};

struct sTerrain {
    explicit sTerrain(float side);
    sTerrain(const sTerrain&) = delete;
    sTerrain& operator=(const sTerrain&) = delete;
    ~sTerrain();

    float size;                        // 0 until the first tile gives it
    bool wide_vertices;                // two texture sets
    float near_distance = 2000.0f;     // as far as decals are drawn
    std::optional<sBakedLight> lit;    // tiles that arrive get it too
    Ref<sLight> interface;             // the fog
    sLightLists objects;               // lights other than the sun that fall on the ground
    sSurfacePass pre_pass, post_pass;  // for PATCH_PRE_PASS and PATCH_POST_PASS

    std::optional<sSmartLoad> smart_load;
    std::unique_ptr<sTerrainLoader> loader;  // while a tile is loading in the background

    sSamplePools pools;
    std::vector<sTerrainArea*> areas;  // the newest first
    std::vector<sTerrainTile*> tiles;  // the loaded ones, the newest first
    std::vector<sParkedTransfer> parked_transfers;
    std::vector<sTerrainDig> modifications;
    std::unique_ptr<sPatchCaches> caches;

    sSquare square() const { return {-size * 0.5f, size * 0.5f, size}; }
};

// `size` is the length of a side in metres. The display must be open before.
sTerrain* terrain_create(float size);
// Takes null.
void terrain_destroy(sTerrain* terrain);

// Attaching a light twice is the same as once.
void terrain_attach_object(sTerrain& terrain, sLight& light);
void terrain_detach_object(sTerrain& terrain, sLight& light);

// The fog light.
void terrain_set_interface(sTerrain& terrain, sLight* light);

// Bakes a directional light into the colours of every tile. With null, the primary light falls on the vertices again.
bool terrain_light(sTerrain& terrain, const sLight* light, u32 filter_size = 1, u32 switches = 0);
