// The shape of an area: hills, cut by valleys and water, and levelled at the sites.
#include "UTILS/Forge/Terrain/Relief.h"

#include <fmt/core.h>

#include "UTILS/Forge/Terrain/Erosion.h"

namespace {

enum Seed : u32 { SEED_WARP_X = 10, SEED_WARP_Z, SEED_RANGES, SEED_VALLEY, SEED_SHORE, SEED_HILLS };

// Metres.
constexpr float PLAIN_HEIGHT = 5.0f;  // above the water
constexpr float SHORE_REACH = 600.0f;
constexpr float SITE_MARGIN = 2.3f * CELL_SIZE;  // so that all cells under a site are level, even at a tile's edge
constexpr float SITE_APRON = 350.0f;
constexpr float SITE_CLEARING = 800.0f;

constexpr float BANK_SLOPE = 0.14f;
constexpr float HIGHEST_STEP = 255.0f;

// 0 to about 1. Folding the noise at zero makes creases: valleys between round hills, or upside down, crests.
float hill_shape(const sAreaPlan& plan, Vec2 point)
{
    constexpr int OCTAVES = 5;
    float size = plan.hills.size;
    const float ranges = 0.72f + 0.4f * map_noise(point, 2.7f * size, plan.seed + SEED_RANGES);
    point += Vec2{map_noise(point, size, plan.seed + SEED_WARP_X), map_noise(point, size, plan.seed + SEED_WARP_Z)}
             * (0.2f * size);

    float sum = 0.0f, weight = 0.6f;
    for (u32 octave = 0; octave < OCTAVES; ++octave) {
        const float fold = std::min(std::abs(map_noise(point, size, plan.seed + SEED_HILLS + octave)), 1.0f);
        const float shape = blend(fold * (2.0f - fold), (1.0f - fold) * (1.0f - fold), plan.hills.crags);
        sum += weight * shape;
        weight *= 0.36f + 0.3f * shape;  // high ground is the rougher
        size *= 0.47f;
    }
    return sum * ranges * blend(1.0f, sum, plan.hills.crags);  // crags stand on hollow flanks
}

// Lakes have bays and headlands; a river only swells and narrows a little.
Map<float> measure_shores(const sAreaPlan& plan)
{
    Map<float> shore(SHORE_REACH), swell;
    swell.fill(
        [&](int column, int row) { return map_noise(map_point(column, row), 900.0f, plan.seed + SEED_SHORE, 2); });
    for (const sWaterway& water : plan.waters) {
        const float half = water.width / 2, play = 0.55f * std::max(half - CELL_SIZE, 0.0f);
        course_stamp(water.course, shore, water.width + SHORE_REACH, [&](float& value, float distance, Vec2 point) {
            if (distance < value + water.width)
                value = std::min(value, distance - half - play * swell.sample(point));
        });
    }
    return shore;
}

// 0 on valley floors, and 1 or more where hills may have their full height.
Map<float> measure_room(const sAreaPlan& plan)
{
    constexpr float AMPLE = 1.5f;
    Map<float> room(AMPLE);
    const auto clear = [&](const Course& course, float flat, float sloping) {
        course_stamp(course, room, flat + AMPLE * sloping,
                     [&](float& value, float distance, Vec2) { value = std::min(value, (distance - flat) / sloping); });
    };
    for (const sWaterway& water : plan.waters)
        clear(water.course, water.width / 2, water.valley);
    for (const sFold& valley : plan.valleys)
        clear(valley.course, 0.0f, valley.width);
    for (const sRoad& road : plan.roads)
        clear(road.course, -0.2f * road.valley, road.valley);
    for (const sSite& site : plan.sites)
        clear({{site.centre, site.centre}}, site.radius, SITE_CLEARING);
    return map_blurred(room, 2);
}

Map<float> raise_ridges(const sAreaPlan& plan)
{
    Map<float> lift;
    for (const sFold& ridge : plan.ridges) {
        course_stamp(ridge.course, lift, ridge.width, [&](float& value, float distance, Vec2) {
            value = std::max(value, ridge.height * ramp(distance, ridge.width, -0.2f * ridge.width));
        });
    }
    return lift;
}

// The highest summits are pressed down to what a byte can hold.
Map<float> raise_hills(const sAreaPlan& plan)
{
    const Map<float> room = measure_room(plan), lift = raise_ridges(plan);
    const float plain = plan.water + PLAIN_HEIGHT, headroom = plan.floor + HIGHEST_STEP * plan.step - plain;
    Map<float> heights;
    heights.fill([&](int column, int row) {
        const Vec2 point = map_point(column, row);
        const float spurs = map_noise(point, 900.0f, plan.seed + SEED_VALLEY, 3);
        const float open = ramp(room.at(column, row) * (1.0f + (0.3f + 0.3f * plan.hills.crags) * spurs), 0.0f, 1.0f);
        const float hills = plan.hills.height * hill_shape(plan, point) + lift.at(column, row) * (1.0f + 0.25f * spurs);
        return plain + headroom * std::tanh(hills * open / headroom);
    });
    return heights;
}

void level_sites(const sAreaPlan& plan, Map<float>& heights)
{
    for (const float apron : {SITE_APRON, 1.0f}) {  // the second time mends what a neighbour's apron has tilted
        for (const sSite& site : plan.sites) {
            const float flat = site.radius + SITE_MARGIN;
            heights.change_around(site.centre, flat + apron, [&](float& height, Vec2 point) {
                height = blend(site.height, height, ramp(length_of(point - site.centre), flat, flat + apron));
            });
        }
    }
}

// An even slope through the water line keeps that line smooth, although it falls between the samples.
float cut_bank(const sAreaPlan& plan, float height, float shore)
{
    const float bank = std::max(plan.floor, plan.water + BANK_SLOPE * shore);
    return blend(std::min(height, bank), height, ramp(shore, CELL_SIZE, 3.0f * CELL_SIZE));
}

// A tile's last cell is level (docs/formats/terrain.md), and ground that lay in the water's plane would flicker.
float stored_height(const sAreaPlan& plan, const Map<float>& heights, int column, int row)
{
    const auto stored = [](int index) { return index % TILE_CELLS == TILE_CELLS - 1 ? index + 1 : index; };
    const float height = heights.at(stored(column), stored(row));
    const float stepped = plan.floor + plan.step * std::nearbyint((height - plan.floor) / plan.step);
    return std::abs(stepped - plan.water) < plan.step / 4 ? stepped + std::copysign(plan.step, height - plan.water)
                                                          : stepped;
}

void check_roads(const sAreaPlan& plan, const sRelief& relief)
{
    for (const sRoad& road : plan.roads) {
        for (const sSegment& segment : road.course) {
            const Vec2 point = segment.to;
            const bool bridged = std::any_of(plan.sites.begin(), plan.sites.end(), [&](const sSite& site) {
                return site.bridged && length_of(point - site.centre) < site.radius;
            });
            if (!bridged && relief_height(relief, point) < plan.water)
                throw RecipeError(road.where, fmt::format("a road is under water at {:.0f}, {:.0f}", point.x, point.y));
        }
    }
}

}  // namespace

sRelief relief_make(const sAreaPlan& plan)
{
    sRelief relief = {.smooth = raise_hills(plan), .shore = measure_shores(plan)};
    Map<float>& heights = relief.smooth;
    relief.flow = erode(heights, plan.hills.erosion);
    level_sites(plan, heights);
    heights.fill(
        [&](int column, int row) { return cut_bank(plan, heights.at(column, row), relief.shore.at(column, row)); });
    relief.stored.fill([&](int column, int row) { return stored_height(plan, heights, column, row); });
    check_roads(plan, relief);
    return relief;
}

float relief_height(const sRelief& relief, Vec2 point)
{
    const Vec2 position = map_position(point);
    const int column = static_cast<int>(position.x), row = static_cast<int>(position.y);

    // The cells' diagonals alternate; every other cell is mirrored, so that its own runs from the corner 0, 0.
    const bool mirrored = (column + row) % 2 != 0;
    const auto corner = [&](int across, int down) {
        return relief.stored.near(column + (mirrored ? 1 - across : across), row + down);
    };
    const float east = position.x - static_cast<float>(column);
    const float u = mirrored ? 1.0f - east : east, v = position.y - static_cast<float>(row);
    const float between = u > v ? corner(1, 0) : corner(0, 1);
    return corner(0, 0) + (between - corner(0, 0)) * std::max(u, v) + (corner(1, 1) - between) * std::min(u, v);
}
