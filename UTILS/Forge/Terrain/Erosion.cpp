// Rain that runs off the hills and cuts branching valleys into them.
#include "UTILS/Forge/Terrain/Erosion.h"

#include <numbers>

#include "UTILS/Forge/Image/Noise.h"

namespace {

constexpr int ROUNDS = 4;
constexpr int SAMPLE_COUNT = MAP_SIDE * MAP_SIDE;
constexpr float CUTTING_RATE = 0.15f;
constexpr float SLUMP = 0.22f;  // how far each round rounds off what it has cut

// The sample that water runs to, or this one in a hollow. Chance tips the choice, or streams would keep to eight
// headings.
int outlet_of(const Map<float>& heights, int column, int row, u32 round)
{
    int outlet = row * MAP_SIDE + column;
    if (std::min(column, row) == 0 || std::max(column, row) == AREA_CELLS)
        return outlet;
    const float diagonal = 1.0f / std::numbers::sqrt2_v<float> + 0.5f * (noise_random(column, row, round) - 0.5f);
    float steepest = 0.0f;
    for (int south = -1; south <= 1; ++south) {
        for (int east = -1; east <= 1; ++east) {
            const float drop = heights.at(column, row) - heights.at(column + east, row + south);
            const float fall = east != 0 && south != 0 ? drop * diagonal : drop;
            outlet = fall > steepest ? (row + south) * MAP_SIDE + column + east : outlet;
            steepest = std::max(steepest, fall);
        }
    }
    return outlet;
}

// Every sample comes before its outlet.
std::vector<int> downstream_order(const Map<int>& outlets)
{
    constexpr u8 LISTED = 0xFF;
    Map<u8> inlets;
    for (int sample = 0; sample < SAMPLE_COUNT; ++sample)
        inlets[outlets[sample]] += outlets[sample] != sample;

    std::vector<int> order;
    order.reserve(SAMPLE_COUNT);
    for (int source = 0; source < SAMPLE_COUNT; ++source) {
        for (int sample = source; inlets[sample] == 0; sample = outlets[sample]) {
            order.push_back(sample);
            inlets[sample] = LISTED;
            --inlets[outlets[sample]];
        }
    }
    return order;
}

// The more water passes a sample, the nearer it sinks to the height of its outlet.
Map<float> cut_streams(Map<float>& heights, float strength, u32 round)
{
    Map<int> outlets;
    outlets.fill([&](int column, int row) { return outlet_of(heights, column, row, round); });
    const std::vector<int> order = downstream_order(outlets);

    Map<float> flow(1.0f);
    for (const int sample : order)
        flow[outlets[sample]] += outlets[sample] != sample ? flow[sample] : 0.0f;
    for (auto sample = order.rbegin(); sample != order.rend(); ++sample) {
        const float power = strength * CUTTING_RATE * std::sqrt(flow[*sample] - 1.0f);
        heights[*sample] = blend(heights[*sample], heights[outlets[*sample]], power / (1.0f + power));
    }
    return flow;
}

}  // namespace

Map<float> erode(Map<float>& heights, float strength)
{
    Map<float> flow;
    for (u32 round = 0; round < ROUNDS; ++round) {
        flow = cut_streams(heights, strength, round);
        const Map<float> smooth = map_blurred(heights, 1);
        for (int sample = 0; sample < SAMPLE_COUNT; ++sample)
            heights[sample] = blend(heights[sample], smooth[sample], SLUMP);
    }
    return flow;
}
