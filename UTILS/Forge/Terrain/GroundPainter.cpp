// Paints the picture that is draped over a tile.
#include "UTILS/Forge/Terrain/GroundPainter.h"

#include "UTILS/Forge/Image/Painting.h"

namespace {

constexpr int BAND_ROWS = 32;  // painted at a time

// Metres.
constexpr float FIELD_REACH = 1500.0f;  // none is longer
constexpr float HEDGE_WIDTH = 8.0f;
constexpr float HEADLAND = 4.0f;  // left unploughed round a field
constexpr float FURROW_SPACING = 19.0f;
constexpr float VERGE_WIDTH = 5.0f;
constexpr float BEACH_HEIGHT = 1.6f;

// How far the grain shifts what a cover's bands are compared with.
constexpr float FRAY_HEIGHT = 14.0f, FRAY_SLOPE = 0.3f, FRAY_SHARE = 0.22f, FRAY_FOREST = 0.13f;

// From 1 to -1 and back in each whole step of a positive phase.
float zigzag(float phase)
{
    return std::abs(4.0f * (phase - static_cast<float>(static_cast<int>(phase))) - 2.0f) - 1.0f;
}

float share_in(const Band& band, float value)
{
    return band ? ramp(value, band->x, band->y) : 1.0f;
}

// While painting, a texel's alpha says how far it is kept clear of trees.
// `colour` goes over the texel as far as its own alpha and `share` say.
void coat(Rgba& texel, const Rgba& colour, float share)
{
    texel = rgba_mix(texel, {colour.r, colour.g, colour.b, texel.a}, share * colour.a);
}

// Level bands of uneven thickness, from -1 to 1.
float strata_at(float height)
{
    constexpr float THIN = 13.0f, THICK = 37.0f;  // metres
    return 0.5f * (zigzag(height / THIN) + zigzag(height / THICK));
}

Rgba open_ground(const sAreaPlan& plan, const sLand& land, const sGrain& grain)
{
    const float tone = std::clamp(land.tone + 0.35f * grain.mottle, 0.0f, 1.0f);
    Rgba texel;
    for (const sCover& cover : plan.covers) {
        const float share = share_in(cover.height, land.height + FRAY_HEIGHT * grain.mottle)
                            * share_in(cover.slope, land.slope * (1.0f + FRAY_SLOPE * (grain.fray - grain.crags)))
                            * share_in(cover.damp, land.damp + FRAY_SHARE * grain.fray)
                            * share_in(cover.patches, land.patches + FRAY_SHARE * grain.fray);
        if (share <= 0.0f)
            continue;
        const float strata = cover.strata > 0.0f ? cover.strata * strata_at(land.height + 4.0f * grain.mottle) : 0.0f;
        coat(texel, rgba_shade(rgba_mix(cover.dark, cover.light, tone), 1.0f + cover.rough * grain.crags + strata),
             share);
    }
    return texel;
}

Rgba tree_tops(const sForest& forest, const sLand& land, const sGrain& grain)
{
    const float kind = std::clamp(1.2f * land.patches - 0.1f + 0.4f * grain.mottle, 0.0f, 1.0f);
    Rgba colour = rgba_shade(rgba_mix(forest.dark, forest.light, kind), 1.0f + 0.33f * grain.crowns);
    coat(colour, forest.gaps, ramp(grain.crowns + 0.6f * grain.fray, 0.1f, 1.3f));
    return colour;
}

// A forest frays into clumps and single trees, and the ground round those lies in their shade.
void add_forest(Rgba& texel, const sForest& forest, const sLand& land, const sGrain& grain)
{
    constexpr float SHADE_REACH = -0.05f, EDGE = 0.02f;
    const float density = land.forest + FRAY_FOREST * (grain.fray + 0.45f * grain.crowns) - texel.a;
    if (density < SHADE_REACH)
        return;
    texel = rgba_shade(texel, 1.0f - 0.25f * ramp(density, SHADE_REACH, 0.0f));
    coat(texel, tree_tops(forest, land, grain), ramp(density, -EDGE, EDGE));
}

// The bed has the water's colour, and stands in for it where distant ground is drawn too coarsely to dip under.
void add_shore(Rgba& texel, const sAreaPlan& plan, const sLand& land, const sGrain& grain)
{
    const float above = land.height - plan.water;
    if (above > 2.0f * BEACH_HEIGHT)
        return;
    coat(texel, plan.shore, ramp(above + grain.fray, BEACH_HEIGHT * (0.4f + land.patches), 0.0f));
    coat(texel, plan.bed, ramp(above, 0.3f, -1.2f));
}

// The engine's light is even on all gentle slopes under a high sun, so the relief is painted in.
Rgba in_relief(const Rgba& texel, const sAreaPlan& plan, const sLand& land)
{
    const float light = plan.relief_light * land.light, eased = light / (1.0f + std::abs(light));
    if (eased >= 0.0f)
        return rgba_shade(texel, 1.0f + 0.4f * eased);
    return rgba_mix(texel, {texel.r * plan.shadow.r, texel.g * plan.shadow.g, texel.b * plan.shadow.b}, -eased);
}

class Painter {
public:
    // The outermost texels lie on the tile's edge, and so equal those of the next tile.
    Painter(const sScenery& scenery, const sSquare& square, int texels)
        : scenery_(scenery),
          plan_(scenery.plan),
          square_(square),
          image_(texels, std::min(texels, BAND_ROWS)),
          spacing_(square.side / static_cast<float>(texels - 1))
    {
        const sSquare near = {square.x - FIELD_REACH, square.z + FIELD_REACH, square.side + 2.0f * FIELD_REACH};
        std::copy_if(scenery.fields.begin(), scenery.fields.end(), std::back_inserter(fields_),
                     [&](const sField& field) { return near.contains(field.corners[0].x, field.corners[0].y); });
    }

    const Image& paint_band(int first_row)
    {
        corner_ = {square_.x, square_.z - static_cast<float>(first_row) * spacing_};
        everywhere(
            [&](Rgba& texel, const sLand& land, const sGrain& grain) { texel = open_ground(plan_, land, grain); });
        for (const sField& field : fields_)
            paint_field(field);
        for (const sField& field : fields_)
            paint_hedges(field);
        for (const sSite& site : plan_.sites)
            paint_site(site);
        paint_roads();
        everywhere([&](Rgba& texel, const sLand& land, const sGrain& grain) {
            add_forest(texel, plan_.forest, land, grain);
            add_shore(texel, plan_, land, grain);
            texel = in_relief(texel, plan_, land);
        });
        return image_;
    }

private:
    Vec2 point_of(int x, int y) const
    {
        return corner_ + Vec2{static_cast<float>(x), static_cast<float>(-y)} * spacing_;
    }

    // Each row of texels is first drawn out of the survey cell by cell, which leaves one blend for each texel.
    template <class Function>
    void everywhere(Function paint)
    {
        std::array<sLand, TILE_CELLS + 2> row;
        for (int y = 0; y < image_.height(); ++y) {
            for (size_t cell = 0; cell < row.size(); ++cell)
                row[cell] = scenery_.survey.sample(point_of(0, y) + Vec2{static_cast<float>(cell) * CELL_SIZE, 0.0f});
            for (int x = 0; x < image_.width(); ++x) {
                const float position = static_cast<float>(x) * spacing_ * (1.0f / CELL_SIZE);
                const int cell = static_cast<int>(position);
                paint(image_.at(x, y), blend(row[cell], row[cell + 1], position - static_cast<float>(cell)),
                      scenery_.grain.at(point_of(x, y)));
            }
        }
    }

    // Calls `paint(texel, point)` in the box round the points, widened by `margin`.
    template <class Function>
    void around(std::span<const Vec2> points, float margin, Function paint)
    {
        Vec2 low = points[0], high = low;
        for (const Vec2 point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        const auto texel = [&](float metres) { return std::max(static_cast<int>(metres / spacing_ + 1.0f), 0); };
        const int left = texel(low.x - margin - corner_.x), top = texel(corner_.y - high.y - margin);
        const int right = std::min(texel(high.x + margin - corner_.x), image_.width());
        const int bottom = std::min(texel(corner_.y - low.y + margin), image_.height());
        for (int y = top; y < bottom && left < right; ++y) {
            for (int x = left; x < right; ++x)
                paint(image_.at(x, y), point_of(x, y));
        }
    }

    // How much of a texel is covered by what begins `depth` metres before its centre.
    float coverage(float depth) const { return std::clamp(0.5f + depth / (1.3f * spacing_), 0.0f, 1.0f); }

    // Calls `paint(texel, point, share)`. A line thinner than a texel is fainter.
    template <class Function>
    void stroke(const sSegment& segment, float width, Function paint)
    {
        around(std::array{segment.from, segment.to}, width / 2 + spacing_, [&](Rgba& texel, Vec2 point) {
            const float distance = segment.distance_to(point);
            if (const float share = coverage(width / 2 - distance) - coverage(-width / 2 - distance); share > 0.0f)
                paint(texel, point, share);
        });
    }

    void paint_field(const sField& field)
    {
        std::array<Vec2, 4> inward;
        for (size_t side = 0; side < inward.size(); ++side) {
            const Vec2 along = field.corners[(side + 1) % inward.size()] - field.corners[side];
            inward[side] = Vec2{along.y, -along.x} * (1.0f / length_of(along));
        }
        const float furrows = 0.07f * field.furrows * ramp(spacing_, FURROW_SPACING / 2, FURROW_SPACING / 4);
        around(field.corners, 0.0f, [&](Rgba& texel, Vec2 point) {
            const auto depth = [&](size_t side) { return dot(point - field.corners[side], inward[side]); };
            const float share = coverage(std::min({depth(0), depth(1), depth(2), depth(3)}) - HEADLAND);
            if (share <= 0.0f)
                return;
            const float stripe = zigzag(depth(0) / FURROW_SPACING);
            const float shade = 1.0f + furrows * stripe + 0.05f * scenery_.grain.at(point).mottle;
            coat(texel, rgba_shade(field.colour, shade), share);
            texel.a = share;
        });
    }

    void paint_hedges(const sField& field)
    {
        for (size_t side = 0; side < field.corners.size(); ++side) {
            if ((field.hedges >> side & 1) == 0)
                continue;
            const sSegment hedge = {field.corners[side], field.corners[(side + 1) % field.corners.size()]};
            stroke(hedge, HEDGE_WIDTH, [&](Rgba& texel, Vec2 point, float share) {
                const sGrain& grain = scenery_.grain.at(point);
                coat(texel, rgba_shade(plan_.farming.hedge, 1.0f + 0.25f * grain.crowns),
                     share * ramp(grain.fray + 0.3f * grain.crowns, -0.7f, 0.0f));
            });
        }
    }

    void paint_site(const sSite& site)
    {
        around({&site.centre, 1}, 1.5f * site.radius, [&](Rgba& texel, Vec2 point) {
            const sGrain& grain = scenery_.grain.at(point);
            const float distance = length_of(point - site.centre) / site.radius + 0.3f * grain.fray;
            coat(texel, rgba_shade(site.colour, 1.0f + 0.1f * grain.mottle), ramp(distance, 1.1f, 0.5f));
        });
    }

    // All verges come first, so that none cuts across a junction.
    void paint_roads()
    {
        const auto lay = [&](const sRoad& road, float width, const Rgba& colour) {
            for (const sSegment& segment : road.course)
                stroke(segment, width, [&](Rgba& texel, Vec2, float share) { coat(texel, colour, share); });
        };
        for (const sRoad& road : plan_.roads)
            lay(road, road.width + 2.0f * VERGE_WIDTH, road.verge);
        for (const sRoad& road : plan_.roads)
            lay(road, road.width, road.colour);
    }

    const sScenery& scenery_;
    const sAreaPlan& plan_;
    sSquare square_;
    std::vector<sField> fields_;
    Vec2 corner_;  // of the band
    Image image_;
    float spacing_;  // metres between texels
};

}  // namespace

sIndexedImage paint_ground(const sScenery& scenery, const sSquare& square, int texels)
{
    Painter painter(scenery, square, texels);
    IndexedImageBuilder picture(texels);
    for (int row = 0; row < texels; row += BAND_ROWS)
        picture.add_rows(painter.paint_band(row));
    return picture.finish();
}

// Sites and roads, which are narrower than a texel of the overview, drawn at a width that shows.
void mark_overview(Image& image, const sAreaPlan& plan, const sSquare& square, float spacing)
{
    constexpr float ROAD_PIXELS = 1.4f, SMALLEST_SITE_PIXELS = 2.0f;
    const auto pixel = [&](Vec2 point) { return Vec2{(point.x - square.x) / spacing, (square.z - point.y) / spacing}; };
    const auto solid = [](Rgba colour) { return sBrush{[colour](Vec2) { return colour; }}; };
    for (const sSite& site : plan.sites) {
        const float radius = std::max(site.radius / spacing, SMALLEST_SITE_PIXELS);
        paint_outline(image, {polyline_ellipse(pixel(site.centre), {radius, radius})}, solid(site.colour));
    }
    for (const sRoad& road : plan.roads) {
        Polyline line;
        for (const sSegment& segment : road.course)
            line.push_back(pixel(segment.from));
        if (!road.course.empty())
            line.push_back(pixel(road.course.back().to));
        paint_outline(image, outline_stroke(line, ROAD_PIXELS, false),
                      solid({road.colour.r, road.colour.g, road.colour.b, 0.9f}));
    }
}

Image paint_overview(const sScenery& scenery, const sSquare& square, int side)
{
    Image image(side, side);
    const float spacing = square.side / static_cast<float>(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 point = {square.x + (static_cast<float>(x) + 0.5f) * spacing,
                                square.z - (static_cast<float>(y) + 0.5f) * spacing};
            const sLand land = scenery.survey.sample(point);
            const sGrain& grain = scenery.grain.at(point);
            Rgba texel = open_ground(scenery.plan, land, grain);
            add_forest(texel, scenery.plan.forest, land, grain);
            add_shore(texel, scenery.plan, land, grain);
            texel = in_relief(texel, scenery.plan, land);
            image.at(x, y) = {texel.r, texel.g, texel.b, 1.0f};
        }
    }
    mark_overview(image, scenery.plan, square, spacing);
    return image;
}
