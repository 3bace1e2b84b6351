// The patchwork of fields: large plots, divided again and again as if among heirs.
#include "UTILS/Forge/Terrain/Farmland.h"

#include "UTILS/Forge/Image/Noise.h"

namespace {

enum Seed : u32 { SEED_BEND_X = 40, SEED_BEND_Z, SEED_LOTS };

using Corners = std::array<Vec2, 4>;

constexpr float PLOT_SIZE = 960.0f;  // metres
constexpr float STEEPEST_FIELD = 0.17f;
constexpr float FLOOD_HEIGHT = 3.5f;  // metres above the water
constexpr float HEDGED_SHARE = 0.4f;

class Divider {
public:
    Divider(const sAreaPlan& plan, const Map<sLand>& survey) : plan_(plan), survey_(survey) {}

    // The longer way is cut across, never quite in the middle or quite straight.
    void divide(Corners c)
    {
        if (length_of(c[1] - c[0]) * (0.7f + 0.6f * chance()) < length_of(c[3] - c[0]))
            std::rotate(c.begin(), c.begin() + 1, c.end());
        if (length_of(c[1] - c[0]) < plan_.farming.field_size * (0.6f + 1.2f * chance()))
            return sow(c);
        const float cut = 0.35f + 0.3f * chance(), skew = 0.1f * (chance() - 0.5f);
        const Vec2 top = blend(c[0], c[1], cut + skew), bottom = blend(c[3], c[2], cut - skew);
        divide({c[0], top, bottom, c[3]});
        divide({top, c[1], c[2], bottom});
    }

    std::vector<sField> fields;

private:
    float chance() { return noise_random(++draws_, 0, plan_.seed + SEED_LOTS); }

    bool is_arable(Vec2 point) const
    {
        const sLand land = survey_.sample(point);
        return land.farming > 0.0f && land.forest < DENSE_FOREST && land.slope < STEEPEST_FIELD
               && land.height > plan_.water + FLOOD_HEIGHT;
    }

    void sow(const Corners& c)
    {
        const Vec2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        if (!is_arable(centre) || !std::all_of(c.begin(), c.end(), [&](Vec2 corner) { return is_arable(corner); }))
            return;
        const std::vector<Rgba>& crops = plan_.farming.crops;
        const Rgba crop = crops[static_cast<size_t>(chance() * static_cast<float>(crops.size()))];
        sField field = {c, rgba_shade(crop, 0.92f + 0.16f * chance()), chance()};
        for (size_t side = 0; side < c.size(); ++side)
            field.hedges |= u32{chance() < HEDGED_SHARE} << side;
        fields.push_back(field);
    }

    const sAreaPlan& plan_;
    const Map<sLand>& survey_;
    int draws_ = 0;
};

// The plots' lattice lies askew and is bent, so that no line runs far.
Vec2 plot_corner(int column, int row, u32 seed)
{
    const Vec2 point = Vec2{0.88f, 0.47f} * (PLOT_SIZE * static_cast<float>(column))
                       + Vec2{0.47f, -0.88f} * (PLOT_SIZE * static_cast<float>(row));
    const auto bend = [&](u32 way) {
        return 0.8f * map_noise(point, 6.0f * PLOT_SIZE, way) + 0.3f * (noise_random(column, row, way) - 0.5f);
    };
    return point + Vec2{bend(seed + SEED_BEND_X), bend(seed + SEED_BEND_Z)} * PLOT_SIZE;
}

}  // namespace

std::vector<sField> farmland_divide(const sAreaPlan& plan, const Map<sLand>& survey)
{
    constexpr int REACH = static_cast<int>(0.7f * AREA_SIZE / PLOT_SIZE);  // to the area's corners
    if (plan.farming.crops.empty())
        return {};
    Divider divider(plan, survey);
    for (int row = -REACH; row < REACH; ++row) {
        for (int column = -REACH; column < REACH; ++column) {
            divider.divide({plot_corner(column, row, plan.seed), plot_corner(column + 1, row, plan.seed),
                            plot_corner(column + 1, row + 1, plan.seed), plot_corner(column, row + 1, plan.seed)});
        }
    }
    return std::move(divider.fields);
}
