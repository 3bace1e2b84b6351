// What a ".terrain" recipe asks for (docs/makers/terrain.md). Lengths are in metres.
#pragma once

#include "UTILS/Forge/Image/Image.h"
#include "UTILS/Forge/Job.h"
#include "UTILS/Forge/Terrain/Course.h"

// Level ground.
struct sSite {
    Vec2 centre;
    float height, radius;
    bool bridged;  // a river runs through it
    Rgba colour;   // its alpha says how much of it shows
    float farms;   // how far fields spread around it
};

// A river or a lake.
struct sWaterway {
    Course course;
    float width;
    float valley;  // from the shore to where hills have their full height
};

struct sRoad {
    Course course;
    float width, valley;
    Rgba colour, verge;
    std::string where;
};

// A ridge, or a dry valley.
struct sFold {
    Course course;
    float width;  // to either side
    float height;
};

struct sWood {
    Vec2 centre;
    float radius;
};

struct sHills {
    float height, size;
    float crags;    // 0 rounded to 1 sharp
    float erosion;  // 0 for none
};

// From nothing at x to all at y, which may be the smaller.
using Band = std::optional<Vec2>;

// A coat of colour on the ground that lies in all of its bands.
struct sCover {
    Rgba dark, light;
    Band height, slope, damp, patches;
    float rough;   // how much small relief shows in it
    float strata;  // and how much the layers of rock
};

struct sForest {
    Rgba dark, light;
    float share;  // of the land, roughly
    float tree_line;
    Rgba gaps;  // between the trees
};

struct sFarming {
    std::vector<Rgba> crops;
    Rgba hedge;
    float field_size, share;
};

struct sResolution {
    int texels;    // along a tile
    float within;  // of the centre, east-west and north-south
};

struct sAreaPlan {
    std::vector<std::string> index_names;
    u32 seed = 0;
    float water = 0.0f, floor = 0.0f, step = 1.0f;

    sHills hills = {0.0f, 1.0f, 0.0f, 0.0f};
    std::vector<sFold> ridges, valleys;
    std::vector<sWaterway> waters;
    std::vector<sSite> sites;
    std::vector<sRoad> roads;
    std::vector<sWood> woods;

    std::vector<sCover> covers;
    sForest forest = {};
    sFarming farming = {};
    Rgba shore, bed;
    float relief_light = 1.0f;
    Rgba shadow;
    Colour vertex_colour = COLOUR_WHITE;

    std::vector<sResolution> resolutions;  // the finest first
    std::string detail_texture;
    float detail_size = 1.0f;
};

// `texture` and `map` statements are left to the caller.
sAreaPlan area_plan_read(const Statements& recipe);
