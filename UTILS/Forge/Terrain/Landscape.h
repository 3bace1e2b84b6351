// A landscape given as functions of the map, and the terrain files that hold it (docs/formats/terrain.md).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/Terrain/Square.h"

struct sGroundTexture {
    std::string file;
    bool repeats = true;  // otherwise its edge pixels go on
};

struct sGroundShader {
    std::string name = "Diffuse";
    std::vector<sGroundTexture> textures;
    float repeats = 1.0f;         // of the first texture along a tile, whose north-west corner is u = v = 0
    float detail_repeats = 1.0f;  // of the second texture along the first
};

struct sPatchSetPlan {
    int cells;       // along the side of a patch
    float distance;  // nearer than this, the set before it is drawn
};

struct sLandscape {
    float size = 61440.0f;
    u32 depth = 3;    // halvings from the whole to a tile
    int cells = 128;  // along the side of a tile

    // Heights are stored as one of 256 steps above the floor.
    float floor = 0.0f;
    float step = 1.0f;
    std::function<float(float x, float z)> height;
    std::function<Colour(float x, float z)> colour;  // without it the ground is white
    std::function<float(float x, float z)> error;    // without it the loader works the errors out

    std::optional<float> water_level;  // patches that reach below it get water
    std::vector<sPatchSetPlan> patch_sets = {{8, 0.0f}, {32, 2500.0f}};
    float error_scale = 1.0f;  // smaller gives more triangles

    // Both are asked once for each tile, and may be left out. `name` is that of its file, without the extension.
    std::function<sGroundShader(const sSquare& tile, const std::string& name)> shader;
    std::function<u32(const sSquare& tile)> rotation;

    sSquare square() const { return {-size * 0.5f, size * 0.5f, size}; }
};

// By file name.
using TerrainFiles = std::map<std::string, std::string>;

// The index, and for each tile its own file, heights (".y"), normals (".n"), colours (".ace") and errors (".e").
TerrainFiles landscape_files(const sLandscape& landscape, const std::string& index_name);

// The height that the files hold for a sample at that point.
float landscape_stored_height(const sLandscape& landscape, float x, float z);
