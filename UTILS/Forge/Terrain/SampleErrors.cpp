// How much each sample matters to the drawn ground.
#include "UTILS/Forge/Terrain/SampleErrors.h"

namespace {

constexpr float SHORE_WEIGHT = 4.0f;  // where the ground meets water, a small rise moves the shore a long way

// Of leaving out a sample that halves the line from so many samples before it to as many after it.
float omission_error(const Map<float>& heights, float water_level, int column, int row, int east, int south)
{
    const float height = heights.at(column, row);
    const float first = heights.at(column - east, row - south), last = heights.at(column + east, row + south);
    const bool at_shore =
        std::min({first, height, last}) < water_level && std::max({first, height, last}) > water_level;
    const float error = ((first + last) / 2 - height) * (at_shore ? SHORE_WEIGHT : 1.0f);
    return error * error;
}

// A sample halves a side or a diagonal of a square, whose size its lowest set bit gives.
float own_error(const Map<float>& heights, float water_level, int column, int row)
{
    const int step = (column | row) & -(column | row);
    if (step == 0 || step >= TILE_CELLS)
        return 0.0f;
    const bool rising = (column & row & step) != 0 && ((column ^ row) & 2 * step) != 0;
    return omission_error(heights, water_level, column, row, column & step, rising ? -step : row & step);
}

// A square's centre also brings in the two of its corners that halve its parent's sides.
float square_error(const Map<float>& own, const Map<float>& errors, int column, int row, int step)
{
    float error = own.at(column, row);
    for (const int south : {-step, step}) {
        error = std::max({error, own.at(column, row + south), own.at(column + south, row)});
        for (const int east : {-step, step}) {
            if ((((column + east) ^ (row + south)) & 2 * step) != 0)
                error = std::max(error, own.at(column + east, row + south));
            error = std::max(error, errors.at(column + east / 2, row + south / 2));
        }
    }
    return error;
}

// A file holds one value for a tile's last two columns, and one for its last two rows.
float stored_error(const Map<float>& errors, int column, int row)
{
    const int west = column % TILE_CELLS == 0 ? column - 1 : column, north = row % TILE_CELLS == 0 ? row - 1 : row;
    return std::max(
        {errors.at(column, row), errors.near(west, row), errors.near(column, north), errors.near(west, north)});
}

}  // namespace

Map<float> sample_errors(const Map<float>& heights, float water_level)
{
    Map<float> own;
    own.fill([&](int column, int row) { return own_error(heights, water_level, column, row); });
    Map<float> errors = own;
    for (int step = 1; step < TILE_CELLS; step *= 2) {
        for (int row = step; row < AREA_CELLS; row += 2 * step) {
            for (int column = step; column < AREA_CELLS; column += 2 * step)
                errors.at(column, row) = square_error(own, errors, column, row, step);
        }
    }
    own.fill([&](int column, int row) { return stored_error(errors, column, row); });
    return own;
}
