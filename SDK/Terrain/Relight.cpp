// Bakes the sun into a tile's colours, always from the unlit ones.
#include "SDK/Terrain/Relight.h"

#include "SDK/Terrain/Edges.h"
#include "SDK/Terrain/SampleFiles.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TileLoad.h"

namespace {

// Ground within 60 degrees of facing the light gets all of it.
constexpr float LIGHT_GAIN = 2.0f;

bool restore_unlit_colours(sTerrainTile& tile)
{
    sSampleBuffer<Colour>& buffer = *tile.colours.buffer;
    buffer.lit_for.reset();
    buffer.kept = false;
    return colour_buffer_fill(buffer);
}

// Takes the light out of everything, loaded or kept.
bool remove_light(sTerrain& terrain, bool reload_all)
{
    terrain.loader.reset();
    terrain.lit.reset();
    for (const auto& buffer : terrain.pools.colours)
        buffer->kept = false;
    sample_pool_sweep(terrain.pools, terrain.pools.colours);

    bool reloaded = false;
    for (sTerrainTile* tile : terrain.tiles) {
        tile->current_colours = tile->colours.data;
        if (!terrain_colours_are_lit(*tile) && !(reload_all && tile->colours))
            continue;
        if (!restore_unlit_colours(*tile))
            return false;
        reloaded = true;
    }
    if (reloaded)
        terrain_join_tiles(terrain);
    return true;
}

// The tile's colours become its own, to be overwritten.
Colour* take_colours(sTerrainTile& tile, bool keep)
{
    sSamplePools& pools = tile.terrain.pools;
    if (!tile.colours) {
        tile.colours = samples_create(pools.colours, tile.buffer_side());
        if (!tile.colours || !colour_buffer_fill(*tile.colours.buffer))
            return nullptr;
    }
    if (!samples_make_private(pools, pools.colours, tile.colours))
        return nullptr;
    tile.colours.buffer->lit_for = Vec2{tile.x, tile.z};
    tile.colours.buffer->kept = keep && !tile.colours.buffer->name.empty();
    return tile.colours.data;
}

Colour* lit_destination(sTerrainTile& tile, u32 switches)
{
    if ((switches & RELIGHT_PRIVATE) == 0)
        return take_colours(tile, (switches & RELIGHT_KEEP) != 0);
    return tile.light_colours.resize(tile.heights.buffer->data.size()) ? tile.light_colours.data() : nullptr;
}

Colour lit_colour(const sTerrainTile& tile, size_t index, const sBakedLight& baked)
{
    const Colour unlit = tile.colours ? tile.colours[index] : COLOUR_WHITE;
    const sLightColour base = (baked.switches & RELIGHT_WHITE) != 0 ? LIGHT_COLOUR_WHITE : colour_unpack(unlit);
    const float facing = -LIGHT_GAIN * vec3_dotf(terrain_sample_normal(tile, index), baked.light.direction);
    return colour_pack(baked.light.colour * base * std::clamp(facing, 0.0f, 1.0f), colour_alpha(unlit));
}

using ChannelSums = std::array<u32, sizeof(Colour)>;

void add_channels(ChannelSums& sums, const ChannelSums& more)
{
    for (size_t channel = 0; channel < sums.size(); ++channel)
        sums[channel] += more[channel];
}

// The mean over a square, first along the rows and then down the columns. A rim as wide as the reach stays as it is.
void smooth(std::span<Colour> colours, size_t side, size_t reach)
{
    const size_t width = 2 * reach + 1;
    std::vector<ChannelSums> row_sums(colours.size());
    for (size_t index = 0; index + width <= colours.size(); ++index) {
        for (const Colour colour : colours.subspan(index, width))
            add_channels(row_sums[index + reach],
                         {colour_red(colour), colour_green(colour), colour_blue(colour), colour_alpha(colour)});
    }

    const float weight = 1.0f / static_cast<float>(width * width);
    const auto mean = [weight](u32 sum) { return static_cast<u8>(static_cast<float>(sum) * weight + 0.5f); };
    for (size_t row = reach; row + reach < side; ++row) {
        for (size_t column = reach; column + reach < side; ++column) {
            ChannelSums sums = {};
            for (size_t near = row - reach; near <= row + reach; ++near)
                add_channels(sums, row_sums[near * side + column]);
            colours[row * side + column] = colour_pack(mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3]));
        }
    }
}

}  // namespace

bool terrain_tile_relight(sTerrainTile& tile, const sBakedLight& baked)
{
    if (terrain_colours_are_lit(tile) && !restore_unlit_colours(tile))
        return false;
    Colour* destination = lit_destination(tile, baked.switches);
    tile.current_colours = destination ? destination : tile.colours.data;
    if (!destination)
        return false;

    const std::span<Colour> lit(destination, tile.heights.buffer->data.size());
    for (size_t index = 0; index < lit.size(); ++index)
        lit[index] = lit_colour(tile, index, baked);
    if (baked.filter_size > 2)
        smooth(lit, tile.buffer_side(), (baked.filter_size - 1) / 2);
    return true;
}

bool terrain_tile_catch_up_light(sTerrainTile& tile)
{
    return !tile.terrain.lit || terrain_colours_are_lit(tile) || terrain_tile_relight(tile, *tile.terrain.lit);
}

bool terrain_light(sTerrain& terrain, const sLight* light, u32 filter_size, u32 switches)
{
    if (!remove_light(terrain, (switches & RELIGHT_RELOAD) != 0))
        return false;
    if (!light)
        return true;

    const sBakedLight baked = {light->params, filter_size, switches};
    for (sTerrainTile* tile : terrain.tiles) {
        if (!terrain_tile_relight(*tile, baked))
            return false;
        if (terrain_tick_hook)
            terrain_tick_hook();
    }
    terrain.lit = baked;
    return true;
}
