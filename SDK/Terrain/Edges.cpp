// Where tiles meet: who borders whom, one set of samples for both sides of an edge, and one set of vertices.
#include "SDK/Terrain/Edges.h"

#include "SDK/Render/Display/Camera.h"
#include "SDK/Terrain/Refine.h"
#include "SDK/Terrain/SampleGenerate.h"
#include "SDK/Terrain/Terrain.h"

namespace {

constexpr float TOUCHING = 10.0f;        // metres between edges
constexpr float ROUNDING_SLACK = 0.01f;  // of a cell

constexpr Side opposite(Side side)
{
    constexpr std::array<Side, SIDES.size()> OPPOSITES = {SOUTH, NORTH, EAST, WEST};
    return OPPOSITES[side];
}

constexpr bool runs_east(Side side)
{
    return side == NORTH || side == SOUTH;
}

// Where an edge begins, measured in the direction in which its samples are counted.
float edge_start(const sTerrainTile& tile, Side side)
{
    return runs_east(side) ? tile.x : -tile.z;
}

// The coordinate that an edge keeps.
float edge_line(const sTerrainTile& tile, Side side)
{
    if (runs_east(side))
        return side == NORTH ? tile.z : tile.z - tile.side;
    return side == WEST ? tile.x : tile.x + tile.side;
}

sSamplePoint edge_sample(const sTerrainTile& tile, Side side, int along)
{
    const int across = side == NORTH || side == WEST ? 0 : tile.nsamples;
    return runs_east(side) ? sSamplePoint{along, across} : sSamplePoint{across, along};
}

int sample_along(const sTerrainTile& tile, Side side, float position)
{
    const float cells = (position - edge_start(tile, side)) / tile.sample_size;
    return std::clamp(floor_to_int(cells + ROUNDING_SLACK), 0, tile.nsamples);
}

bool borders(const sTerrainTile& a, Side side, const sTerrainTile& b)
{
    const sTerrainTile& small = a.side < b.side ? a : b;
    const sTerrainTile& large = a.side < b.side ? b : a;
    const float offset = edge_start(small, side) - edge_start(large, side);
    return std::abs(edge_line(a, side) - edge_line(b, opposite(side))) < TOUCHING && offset >= 0.0f
           && offset + small.side <= large.side;
}

// The stretch that a tile has in common with a neighbour, whose samples are as close or closer.
struct sSharedEdge {
    sSharedEdge(sTerrainTile& own, Side own_side, sTerrainTile& other)
        : tile(own),
          neighbour(other),
          side(own_side),
          ratio(std::clamp(round_to_int(own.sample_size / other.sample_size), 1, MAX_TILE_CELLS))
    {
        const sTerrainTile& smaller = own.side < other.side ? own : other;
        const float start = edge_start(smaller, side);
        first = sample_along(own, side, start);
        last = sample_along(own, side, start + smaller.side);
        neighbour_first = sample_along(other, side, start);
    }

    // visit(the tile's sample, how far along the neighbour's edge the same place is)
    template <class Visit>
    void for_each_sample(Visit visit) const
    {
        for (int own = first, other = neighbour_first; own <= last && other <= neighbour.nsamples;
             ++own, other += ratio)
            visit(edge_sample(tile, side, own), other);
    }

    sSamplePoint neighbour_sample(int along) const { return edge_sample(neighbour, opposite(side), along); }

    sTerrainTile& tile;
    sTerrainTile& neighbour;
    Side side;
    int ratio;  // the neighbour's cells to one of the tile's
    int first, last, neighbour_first;
};

template <class Visit>
void for_each_shared_edge(sTerrainTile& tile, Visit visit)
{
    for (const Side side : SIDES) {
        for (sTerrainTile* neighbour : tile.neighbours[side])
            visit(sSharedEdge(tile, side, *neighbour));
    }
}

void copy_sample(sTerrainTile& to, sSamplePoint to_point, const sTerrainTile& from, sSamplePoint from_point)
{
    const size_t to_index = terrain_sample_index(to, to_point);
    const size_t from_index = terrain_sample_index(from, from_point);
    const auto copy = [&](const auto& to_samples, const auto& from_samples) {
        if (to_samples && from_samples)
            to_samples[to_index] = from_samples[from_index];
    };

    if (to.sample_scale != 0.0f)
        to.heights[to_index] = (terrain_sample_height(from, from_point) - to.sample_floor) / to.sample_scale;
    copy(to.flags, from.flags);
    copy(to.errors, from.errors);
    copy(to.dark, from.dark);
    if (to.rotation == from.rotation)
        copy(to.normals, from.normals);
    else
        to.normals[to_index] = normal_to_index(quarter_turns(terrain_sample_normal(from, from_index), 4 - to.rotation));
    if (terrain_colours_are_lit(to) == terrain_colours_are_lit(from))
        copy(to.colours, from.colours);
}

// Answers whether a vertex was switched on.
bool match_seam(const sSharedEdge& edge)
{
    bool added = false;
    edge.for_each_sample([&](sSamplePoint own, int along) {
        const sSamplePoint other = edge.neighbour_sample(along);
        if (terrain_sample_enabled(edge.tile, own) != terrain_sample_enabled(edge.neighbour, other)) {
            terrain_vertex_enable(edge.tile, own);
            terrain_vertex_enable(edge.neighbour, other);
            added = true;
        }
        const bool at_end = own == edge_sample(edge.tile, edge.side, edge.last);
        for (int between = along + 1; !at_end && between < std::min(along + edge.ratio, edge.neighbour.nsamples);
             ++between)
            terrain_sample_set_enabled(edge.neighbour, edge.neighbour_sample(between), false);
    });
    return added;
}

bool terrain_tile_match_seams(sTerrainTile& tile)
{
    bool added = false;
    for_each_shared_edge(tile, [&](const sSharedEdge& edge) {
        if (((tile.clip_flags | edge.neighbour.clip_flags) & VIEW_OUTSIDE) == 0)
            added |= match_seam(edge);
    });
    return added;
}

void terrain_clear_neighbours(sTerrainTile& tile)
{
    for (std::vector<sTerrainTile*>& neighbours : tile.neighbours)
        neighbours.clear();
}

}  // namespace

void terrain_link_neighbours(sTerrainTile& a, sTerrainTile& b)
{
    if (&a == &b)
        return;
    if (a.heights.data == b.heights.data)
        a.shares_heights = b.shares_heights = true;

    const auto side = std::find_if(SIDES.begin(), SIDES.end(), [&](Side which) { return borders(a, which, b); });
    if (side == SIDES.end() || b.sample_size > a.sample_size)
        return;
    std::erase(b.neighbours[opposite(*side)], &a);
    a.neighbours[*side].insert(a.neighbours[*side].begin(), &b);
}

void terrain_match_edges(sTerrainTile& tile)
{
    if (tile.shares_heights)
        return;
    for_each_shared_edge(tile, [&](const sSharedEdge& edge) {
        edge.for_each_sample(
            [&](sSamplePoint own, int along) { copy_sample(tile, own, edge.neighbour, edge.neighbour_sample(along)); });
    });
}

void terrain_join_tiles(sTerrain& terrain)
{
    for (sTerrainTile* tile : terrain.tiles)
        terrain_clear_neighbours(*tile);
    for (sTerrainTile* a : terrain.tiles) {
        for (sTerrainTile* b : terrain.tiles)
            terrain_link_neighbours(*a, *b);
    }
    for (sTerrainTile* tile : terrain.tiles)
        terrain_match_edges(*tile);
}

void terrain_match_seams(sTerrain& terrain)
{
    // A vertex near a corner depends on others of the next edge, which may have been matched already.
    constexpr int MOST_ROUNDS = 8;
    bool added = true;
    for (int round = 0; added && round < MOST_ROUNDS; ++round) {
        added = false;
        for (sTerrainTile* tile : terrain.tiles)
            added |= terrain_tile_match_seams(*tile);
    }
}
