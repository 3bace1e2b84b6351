// What the land is like at each sample: all that decides what grows there and how it is painted.
#include "UTILS/Forge/Terrain/Survey.h"

namespace {

enum Seed : u32 { SEED_PATCHES = 30, SEED_TONE, SEED_FOREST, SEED_FARMING };

// The painted light stands in the south, where it agrees with the sun at every hour as well as any could.
constexpr Vec2 TOWARDS_LIGHT = {-0.45f, -0.89f};
constexpr float LIGHT_BY_SLOPE = 2.2f;
constexpr float LIGHT_BY_PROMINENCE = 0.035f;  // for each metre above the surroundings
constexpr int SURROUNDINGS = 5;                // samples

constexpr float OUTSKIRTS = 220.0f;  // metres

Map<float> measure_damp(const sRelief& relief)
{
    constexpr float TRICKLE = 1.6f, STREAM = 7.0f;  // the flow, as a power of two
    Map<float> damp;
    damp.fill([&](int column, int row) { return ramp(std::log2(relief.flow.at(column, row)), TRICKLE, STREAM); });
    return map_blurred(damp, 1);
}

// Trees keep to slopes, heights and stream beds, and leave the best land to the plough.
float forest_of(const sAreaPlan& plan, const sLand& land, Vec2 point)
{
    const float chance = 0.6f * map_noise(point, 1500.0f, plan.seed + SEED_FOREST, 4);
    const float liking = 0.5f * ramp(land.slope, 0.05f, 0.25f) + 0.35f * land.damp - 0.25f;
    const float too_high = 2.0f * ramp(land.height, 0.7f * plan.forest.tree_line, 1.3f * plan.forest.tree_line);
    return chance + liking + 1.6f * (plan.forest.share - 0.5f) - too_high;
}

void settle(const sAreaPlan& plan, Map<sLand>& survey)
{
    for (const sSite& site : plan.sites) {
        survey.change_around(site.centre, site.farms, [&](sLand& land, Vec2 point) {
            const float nearness = site.farms > 0.0f ? ramp(length_of(point - site.centre), site.farms, 0.0f) : 0.0f;
            land.farming += 2.0f * nearness;
            land.forest -= 0.2f * nearness;
        });
    }
    for (const sWood& wood : plan.woods) {
        survey.change_around(wood.centre, 2.0f * wood.radius, [&](sLand& land, Vec2 point) {
            const float inside = ramp(length_of(point - wood.centre), 2.0f * wood.radius, 0.5f * wood.radius);
            land.forest = blend(land.forest, std::max(land.forest, 0.3f + 0.3f * land.patches), inside);
        });
    }
    for (const sSite& site : plan.sites) {
        survey.change_around(site.centre, site.radius + OUTSKIRTS, [&](sLand& land, Vec2 point) {
            const float inside = ramp(length_of(point - site.centre), site.radius + OUTSKIRTS, site.radius);
            land.forest = blend(land.forest, -1.0f, inside);
            land.farming = blend(land.farming, -0.3f, inside * inside);
        });
    }
}

void clear_roadsides(const sAreaPlan& plan, Map<sLand>& survey)
{
    constexpr float REACH = 2.0f * CELL_SIZE;
    for (const sRoad& road : plan.roads) {
        course_stamp(road.course, survey, REACH, [&](sLand& land, float distance, Vec2) {
            if (distance < REACH)
                land.forest = std::min(land.forest, distance / CELL_SIZE - 0.8f);
        });
    }
}

}  // namespace

Map<sLand> survey_land(const sAreaPlan& plan, const sRelief& relief)
{
    const Map<float> surroundings = map_blurred(relief.smooth, SURROUNDINGS), damp = measure_damp(relief);
    Map<sLand> survey;
    survey.fill([&](int column, int row) {
        const Vec2 point = map_point(column, row), gradient = map_gradient(relief.smooth, column, row);
        const float prominence = relief.smooth.at(column, row) - surroundings.at(column, row);
        const float shore = relief.shore.at(column, row), inland = ramp(shore, 0.0f, 3.0f * CELL_SIZE);
        sLand land = {
            .height = relief.stored.at(column, row),
            .slope = length_of(gradient),
            .damp = std::max(damp.at(column, row), ramp(shore, 7.0f * CELL_SIZE, 0.0f)),
            .patches = 0.5f + 0.4f * map_noise(point, 800.0f, plan.seed + SEED_PATCHES, 3),
            .tone = 0.5f + 0.4f * map_noise(point, 1300.0f, plan.seed + SEED_TONE, 3),
            .light = inland * (LIGHT_BY_PROMINENCE * prominence - LIGHT_BY_SLOPE * dot(gradient, TOWARDS_LIGHT)),
        };
        land.forest = std::min(forest_of(plan, land, point), shore / CELL_SIZE - 0.5f);
        land.farming = 0.6f * map_noise(point, 3000.0f, plan.seed + SEED_FARMING) + 2.0f * (plan.farming.share - 0.5f);
        return land;
    });
    settle(plan, survey);
    clear_roadsides(plan, survey);
    return survey;
}
