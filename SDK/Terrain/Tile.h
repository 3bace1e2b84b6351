// A square piece of the terrain, read from one file: its samples, its patches and what lies on it.
#pragma once

#include "SDK/Terrain/Patch.h"
#include "SDK/Terrain/Quadtree.h"
#include "SDK/Terrain/SampleBuffer.h"
#include "SDK/Terrain/ShaderRef.h"

struct sTerrainShape;
struct sTerrainTransfer;

constexpr int MAX_TILE_CELLS = 256;  // along a side

enum SampleFlags : u8 {
    SAMPLE_ALWAYS_SELECTED = 0x1,
    SAMPLE_NEEDED = 0x2,  // a finer sample that is always selected depends on it
    SAMPLE_HOLE = 0x4,    // no triangle touches it; a shape may fill the gap
};

enum Side : u32 { NORTH, SOUTH, WEST, EAST };
constexpr std::array<Side, 4> SIDES = {NORTH, SOUTH, WEST, EAST};

struct sTerrainTile {
    sTerrainTile(sTerrain& owner, float west, float north);
    sTerrainTile(const sTerrainTile&) = delete;
    sTerrainTile& operator=(const sTerrainTile&) = delete;
    ~sTerrainTile();

    sTerrain& terrain;
    float x, z;  // the north-west corner
    float side = 0.0f;
    u32 rotation = 0;  // quarter turns between the buffers and the world
    float sample_size = 0.0f;
    float sample_floor = 0.0f, sample_scale = 0.0f;  // height = floor + scale * stored value
    int nsamples = 0;                                // cells along a side; the buffers have one more row and column
    u32 nsamples_log2 = 0;

    // Only the heights are always there; a loaded tile has errors and normals too.
    sSamples<u8> flags;
    sSamples<float> heights;
    sSamples<float> errors;  // squared
    sSamples<u8> normals;    // entries of the direction table, before `rotation`
    sSamples<Colour> colours;
    sSamples<u8> dark;  // 255 for no shadow
    HeapArray<Colour> light_colours;
    const Colour* current_colours = nullptr;  // what is drawn: `colours` or `light_colours`
    bool shares_heights = false;              // with another tile, so its edges cannot be matched

    float error_scale = 1.0f;
    float extra_select_distance = 0.0f;
    std::optional<size_t> forced_patchset;
    float always_select_distance = 0.0f;
    u32 clip_flags;             // this frame's
    u32 last_used = 0;          // the frame in which it was last in view
    HeapArray<u8> sample_bits;  // which samples are vertices of the drawn triangles; not rotated

    std::vector<sShaderRef> shaders;
    std::vector<sPatchSet> patchsets;  // the finest first
    std::vector<sTerrainShape> shapes;
    std::vector<Ref<sTerrainTransfer>> transfers;  // the newest first
    // Of two tiles that touch, only one lists the other: never the finer one.
    std::array<std::vector<sTerrainTile*>, SIDES.size()> neighbours;

    sSquare square() const { return {x, z, side}; }
    Vec3 centre() const { return {square().centre_x(), 0.0f, square().centre_z()}; }
    u32 buffer_side() const { return static_cast<u32>(nsamples) + 1; }
    bool holds(sSamplePoint p) const
    {
        return p.column >= 0 && p.row >= 0 && p.column <= nsamples && p.row <= nsamples;
    }
};

// A tile that is not yet in the terrain's list.
HeapPtr<sTerrainTile> terrain_tile_create(sTerrain& terrain, float x, float z);
// Takes it out of the terrain and of its neighbours, and parks its deformations. Takes null.
void terrain_tile_destroy(sTerrainTile* tile);

// Where the buffers hold a sample.
inline sSamplePoint terrain_rotate_coords(const sTerrainTile& tile, sSamplePoint p)
{
    return grid_turned(p, tile.nsamples, tile.rotation);
}

inline size_t terrain_grid_index(const sTerrainTile& tile, sSamplePoint p)
{
    return p.row * tile.buffer_side() + p.column;
}

inline size_t terrain_sample_index(const sTerrainTile& tile, sSamplePoint p)
{
    return terrain_grid_index(tile, terrain_rotate_coords(tile, p));
}

inline float terrain_sample_height(const sTerrainTile& tile, sSamplePoint p)
{
    return tile.heights[terrain_sample_index(tile, p)] * tile.sample_scale + tile.sample_floor;
}

inline Vec3 terrain_sample_position(const sTerrainTile& tile, sSamplePoint p)
{
    return {tile.x + static_cast<float>(p.column) * tile.sample_size, terrain_sample_height(tile, p),
            tile.z - static_cast<float>(p.row) * tile.sample_size};
}

inline bool terrain_sample_enabled(const sTerrainTile& tile, sSamplePoint p)
{
    const size_t index = terrain_grid_index(tile, p);
    return (tile.sample_bits[index / 8] >> index % 8 & 1) != 0;
}

inline void terrain_sample_set_enabled(sTerrainTile& tile, sSamplePoint p, bool enabled)
{
    const size_t index = terrain_grid_index(tile, p);
    u8& bits = tile.sample_bits[index / 8];
    bits = static_cast<u8>((bits & ~(1 << index % 8)) | enabled << index % 8);
}

inline bool terrain_sample_has_flag(const sTerrainTile& tile, sSamplePoint p, u32 any_of)
{
    return tile.flags && (tile.flags[terrain_sample_index(tile, p)] & any_of) != 0;
}

// The sample north-west of a point; the nearest on the tile for a point outside it.
sSamplePoint terrain_sample_near(const sTerrainTile& tile, float x, float z);

inline bool terrain_colours_are_lit(const sTerrainTile& tile)
{
    return tile.colours && tile.colours.buffer->lit_for;
}

// The normal of the sample at that place in the buffers, as the world sees it.
Vec3 terrain_sample_normal(const sTerrainTile& tile, size_t index);

// The colour less the sample's shadow, if the tile has a dark buffer.
Colour terrain_darken(const sTerrainTile& tile, sSamplePoint p, Colour colour);

// How often the tile's side must be halved to reach a column or row: 0 for its edges.
u32 sample_level(const sTerrainTile& tile, int coordinate);

// Stays within a billion of zero, whatever the value.
inline int floor_to_int(float value)
{
    constexpr float LIMIT = 1e9f;
    const int truncated = static_cast<int>(value > -LIMIT ? std::min(value, LIMIT) : -LIMIT);
    return truncated - (static_cast<float>(truncated) > value ? 1 : 0);
}

// A point in cells from the tile's corner: columns, then rows.
inline Vec2 terrain_grid_position(const sTerrainTile& tile, float x, float z)
{
    return {(x - tile.x) / tile.sample_size, (tile.z - z) / tile.sample_size};
}

inline Vec3 patch_world_centre(const sTerrainTile& tile, const sPatch& patch)
{
    return patch.centre + Vec3{tile.x, 0.0f, tile.z};
}

// The cell south-east of a sample, or the nearest that the tile has.
inline sSamplePoint terrain_nearest_cell(const sTerrainTile& tile, sSamplePoint p)
{
    return {std::clamp(p.column, 0, tile.nsamples - 1), std::clamp(p.row, 0, tile.nsamples - 1)};
}
