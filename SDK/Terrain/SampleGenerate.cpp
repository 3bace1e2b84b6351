// The errors and normals of a tile whose file names none, worked out from its heights.
#include "SDK/Terrain/SampleGenerate.h"

#include "SDK/Render/Lights/DirectionTable.h"
#include "SDK/Terrain/Terrain.h"
#include "SDK/Terrain/TerrainFiles.h"

namespace {

template <class T>
bool claim_generated(sTerrainTile& tile, SamplePool<T>& pool, sSamples<T>& samples, const sSampleSource& source)
{
    if (!samples) {
        const auto same =
            std::find_if(pool.begin(), pool.end(), [&](const auto& other) { return other->source == source; });
        samples = same != pool.end() ? samples_share(**same) : samples_create(pool, tile.buffer_side());
    }
    if (samples)
        samples.buffer->source = source;
    return static_cast<bool>(samples);
}

// The centres of the squares of that side; for a side of 1, every sample.
template <class Visit>
void for_each_centre(const sTerrainTile& tile, int side, Visit visit)
{
    for (int row = side / 2; row <= tile.nsamples; row += side) {
        for (int column = side / 2; column <= tile.nsamples; column += side)
            visit(sSamplePoint{column, row});
    }
}

float colour_error(Colour first, Colour middle, Colour last)
{
    int squares = 0;
    for (const auto channel : {colour_alpha, colour_red, colour_green, colour_blue}) {
        const int difference =
            round_to_int(static_cast<float>(channel(first) + channel(last)) * 0.5f) - channel(middle);
        squares += difference * difference;
    }
    return squares != 0 ? fast_sqrt(static_cast<float>(squares)) : 0.0f;
}

// How far a sample is from the mean of the two that lie `reach` before and after it.
float sample_error(const sTerrainTile& tile, sSamplePoint middle, sSamplePoint reach)
{
    const sSamplePoint first = middle - reach, last = middle + reach;
    if (!tile.holds(first) || !tile.holds(last))
        return 0.0f;
    const float mean = (terrain_sample_height(tile, first) + terrain_sample_height(tile, last)) * 0.5f;
    const float step = mean - terrain_sample_height(tile, middle);
    if (!tile.colours)
        return step * step;
    const auto colour = [&](sSamplePoint p) { return tile.colours[terrain_sample_index(tile, p)]; };
    return step * step + colour_error(colour(first), colour(middle), colour(last));
}

sSamplePoint error_reach(sSamplePoint p, int step)
{
    const int column = p.column / step, row = p.row / step;
    if (row % 2 != 0)
        return {step, 0};
    if (column % 2 == 0)
        return {0, step};
    return {step, ((column ^ row) & 2) == 0 ? step : -step};
}

void inherit_error(sTerrainTile& tile, sSamplePoint p, sSamplePoint dependent)
{
    const size_t index = terrain_sample_index(tile, p);
    tile.errors[index] = std::max(tile.errors[index], tile.errors[terrain_sample_index(tile, dependent)]);
    if (terrain_sample_has_flag(tile, dependent, SAMPLE_ALWAYS_SELECTED | SAMPLE_NEEDED))
        tile.flags[index] |= SAMPLE_NEEDED;
}

// The centre of a square answers for everything inside it, so that refinement can stop where the error is small.
void sample_errors_propagate(sTerrainTile& tile)
{
    terrain_report("Terrain propagating sample errors...");
    for (int side = 2; side <= tile.nsamples; side *= 2) {
        for_each_centre(tile, side, [&](sSamplePoint p) {
            for (const sSamplePoint direction : side == 2 ? EDGE_DIRECTIONS : CORNER_DIRECTIONS)
                inherit_error(tile, p, p + direction * std::max(side / 4, 1));
        });
    }
}

// Adds a triangle's normal to its corners. Columns and rows are the buffers' own, and one unit apart.
void add_triangle(const sTerrainTile& tile, std::vector<Vec3>& sums, const std::array<sSamplePoint, 3>& clockwise)
{
    const auto position = [&](sSamplePoint p) {
        return Vec3{static_cast<float>(p.column), tile.heights[terrain_grid_index(tile, p)] * tile.sample_scale,
                    static_cast<float>(-p.row)};
    };
    const Vec3 first = position(clockwise[0]);
    const Vec3 normal = vec3_normalize_fast(vec3_cross(position(clockwise[1]) - first, position(clockwise[2]) - first));
    for (const sSamplePoint corner : clockwise)
        sums[terrain_grid_index(tile, corner)] += normal;
}

// The diagonals alternate like the squares of a chessboard.
void add_cell(const sTerrainTile& tile, std::vector<Vec3>& sums, sSamplePoint cell)
{
    const std::array<sSamplePoint, 4> corners = square_corners(cell, 1);
    const int from = (cell.column + cell.row) % 2;
    add_triangle(tile, sums, {corners[from], corners[from + 1], corners[from + 2]});
    add_triangle(tile, sums, {corners[from + 2], corners[(from + 3) % 4], corners[from]});
}

}  // namespace

bool terrain_tile_errors(sTerrainTile& tile)
{
    const sSampleSource source = {tile.heights.buffer, tile.colours.buffer, tile.sample_scale};
    return claim_generated(tile, tile.terrain.pools.errors, tile.errors, source);
}

bool terrain_tile_normals(sTerrainTile& tile)
{
    const sSampleSource source = {tile.heights.buffer, nullptr, tile.sample_scale};
    return claim_generated(tile, tile.terrain.pools.normals, tile.normals, source);
}

void sample_errors_generate(sTerrainTile& tile)
{
    terrain_report("Terrain generating sample errors...");
    for (int step = 1; step <= tile.nsamples; step *= 2) {
        for_each_centre(tile, step, [&](sSamplePoint p) {
            float& error = tile.errors[terrain_sample_index(tile, p)];
            error = std::max(error, sample_error(tile, p, error_reach(p, step)));
        });
    }
    sample_errors_propagate(tile);
    tile.errors.buffer->filled = true;
}

void sample_normals_generate(sTerrainTile& tile)
{
    terrain_report("Terrain generating sample normals...");
    std::vector<Vec3> sums(tile.normals.buffer->data.size());
    for (int row = 0; row < tile.nsamples; ++row) {
        for (int column = 0; column < tile.nsamples; ++column)
            add_cell(tile, sums, {column, row});
    }
    for (size_t index = 0; index < sums.size(); ++index)
        tile.normals[index] = normal_to_index(vec3_normalize_fast(sums[index]));
    tile.normals.buffer->filled = true;
}

u8 normal_to_index(const Vec3& normal)
{
    const auto& directions = direction_table();
    size_t best = 0;
    float best_cosine = vec3_dotf(normal, directions[0]);
    for (size_t index = 1; index < directions.size(); ++index) {
        const float cosine = vec3_dotf(normal, directions[index]);
        if (cosine > best_cosine) {
            best = index;
            best_cosine = cosine;
        }
    }
    return static_cast<u8>(best);
}
