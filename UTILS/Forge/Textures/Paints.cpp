// The statements that give every point a colour: fills, gradients and noise.
#include "UTILS/Forge/Textures/Paints.h"

#include <algorithm>

namespace {

constexpr float DEFAULT_CELLS = 4;
constexpr int DEFAULT_OCTAVES = 4;
constexpr int MAX_OCTAVES = 10;

// Where on the ramp a place in the picture lies.
using Field = std::function<float(Vec2 place)>;

Field linear_field(const sStatement& statement, const sCanvas& canvas)
{
    const Vec2 from = statement.option("from", Vec2{0, 0});
    const Vec2 along = statement.option("to", Vec2{0, canvas.size.y}) - from;
    const float length_squared = along.x * along.x + along.y * along.y;
    if (length_squared == 0)
        statement.refuse("from= and to= are the same");
    return [=, to_units = placement_inverse(canvas.placement)](Vec2 place) {
        const Vec2 offset = to_units(place) - from;
        return (offset.x * along.x + offset.y * along.y) / length_squared;
    };
}

Field radial_field(const sStatement& statement, const sCanvas& canvas)
{
    const sPlacement circle = placement_move(statement.option("at", canvas.size * 0.5f))
                              * placement_scale(statement.option("radius", canvas.size * 0.5f));
    return [to_circle = placement_inverse(canvas.placement * circle)](Vec2 place) {
        const Vec2 offset = to_circle(place);
        return std::sqrt(offset.x * offset.x + offset.y * offset.y);
    };
}

// Noise belongs to the picture and not to the group, so that it always tiles.
template <class Noise>
Field noise_field(const sStatement& statement, const sCanvas& canvas, Noise noise)
{
    const sNoiseGrid grid = read_noise_grid(statement);
    const Vec2 scale = {static_cast<float>(grid.columns) / canvas.image->width(),
                        static_cast<float>(grid.rows) / canvas.image->height()};
    return [=](Vec2 place) { return noise(place.x * scale.x, place.y * scale.y, grid); };
}

Field read_field(const sStatement& statement, const sCanvas& canvas)
{
    const std::string& word = statement.keyword;
    if (word == "linear")
        return linear_field(statement, canvas);
    if (word == "radial")
        return radial_field(statement, canvas);
    if (word == "noise" || word == "ridges") {
        const auto noise = word == "noise" ? noise_clouds : noise_ridges;
        return noise_field(statement, canvas,
                           [noise, octaves = read_octaves(statement)](float x, float y, sNoiseGrid grid) {
                               return noise(x, y, grid, octaves);
                           });
    }
    if (word == "cracks" || word == "patches") {
        const auto part = word == "cracks" ? &sNoiseCell::edge_distance : &sNoiseCell::value;
        return noise_field(statement, canvas,
                           [part](float x, float y, sNoiseGrid grid) { return noise_cell(x, y, grid).*part; });
    }
    return nullptr;
}

}  // namespace

Paint read_paint(const sStatement& statement, const sCanvas& canvas)
{
    if (statement.keyword == "fill")
        return [colour = rgba_from_colour(statement.argument<Colour>(0))](Vec2) { return colour; };
    const Field field = read_field(statement, canvas);
    if (!field)
        return nullptr;
    return [field, ramp = read_ramp(statement)](Vec2 place) { return ramp_colour(ramp, field(place)); };
}

Ramp read_ramp(const sStatement& statement)
{
    Ramp ramp;
    for (const sValue& argument : statement.arguments) {
        for (const Colour colour : argument.as<std::vector<Colour>>())
            ramp.push_back({0, rgba_from_colour(colour)});
    }
    if (ramp.size() < 2)
        statement.refuse("it takes two colours or more");
    const auto stops = statement.find<std::vector<float>>("stops");
    if (stops && (stops->size() != ramp.size() || !std::is_sorted(stops->begin(), stops->end())))
        statement.refuse("stops= takes a number for each colour, in rising order");
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i].position = stops ? (*stops)[i] : static_cast<float>(i) / (ramp.size() - 1);
    return ramp;
}

sNoiseGrid read_noise_grid(const sStatement& statement)
{
    const Vec2 cells = statement.option("cells", Vec2{DEFAULT_CELLS, DEFAULT_CELLS});
    return {std::max(1, round_to_int(cells.x)), std::max(1, round_to_int(cells.y)),
            static_cast<u32>(statement.option("seed", 0))};
}

int read_octaves(const sStatement& statement)
{
    return std::clamp(statement.option("octaves", DEFAULT_OCTAVES), 1, MAX_OCTAVES);
}
