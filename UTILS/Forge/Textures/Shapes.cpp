// The statements that describe a shape.
#include "UTILS/Forge/Textures/Shapes.h"

#include "UTILS/Forge/Textures/Paints.h"

namespace {

constexpr Vec2 ORIGIN = {0, 0};

Polyline read_points(const sStatement& statement, bool closed)
{
    Polyline points;
    for (const sValue& argument : statement.arguments) {
        if (argument.kind == sValue::Kind::List) {
            const auto more = argument.as<Polyline>();
            points.insert(points.end(), more.begin(), more.end());
        }
    }
    if (points.size() < 2)
        statement.refuse("it takes two points or more");
    return statement.flag("smooth") ? polyline_smooth(points, closed) : points;
}

Outline read_rect(const sStatement& statement, const sCanvas&)
{
    const Vec2 size = statement.option<Vec2>("size");
    const Vec2 corner =
        statement.has("centre") ? statement.option<Vec2>("centre") - size * 0.5f : statement.option("at", ORIGIN);
    return {polyline_box(corner, size, statement.option("round", 0.0f))};
}

Outline read_circle(const sStatement& statement, const sCanvas&)
{
    return {polyline_ellipse(statement.option("at", ORIGIN), statement.option<Vec2>("radius"))};
}

Outline read_polygon(const sStatement& statement, const sCanvas&)
{
    return {read_points(statement, true)};
}

Outline read_line(const sStatement& statement, const sCanvas&)
{
    return outline_stroke(read_points(statement, false), statement.option("width", 1.0f), false);
}

Outline read_arc(const sStatement& statement, const sCanvas&)
{
    const Vec2 centre = statement.option("at", ORIGIN);
    Polyline arc = polyline_arc(centre, statement.option<Vec2>("radius"), statement.option<float>("from"),
                                statement.option<float>("to"));
    if (const auto width = statement.find<float>("width"))
        return outline_stroke(arc, *width, false);
    arc.push_back(centre);
    return {arc};
}

Outline read_text(const sStatement& statement, const sCanvas&)
{
    const size_t last = statement.arguments.empty() ? 0 : statement.arguments.size() - 1;
    const float size = statement.option<float>("size");
    const auto text = read_typeface(statement).lay_out(statement.argument<std::string>(last), size,
                                                       statement.option("spacing", 0.0f));
    const auto align = statement.option<std::string>("align", "centre");
    if (align != "left" && align != "centre" && align != "right")
        statement.refuse("align= is left, centre or right");
    const float before = align == "left" ? 0 : align == "centre" ? text.width / 2 : text.width;
    return outline_placed(text.outline, placement_move(statement.option("at", ORIGIN) + Vec2{-before, size / 2}));
}

Outline read_skyline(const sStatement& statement, const sCanvas& canvas)
{
    const sNoiseGrid grid = read_noise_grid(statement);
    const auto noise = statement.flag("peaks") ? noise_ridges : noise_clouds;
    const float foot = statement.option<float>("y"), height = statement.option<float>("height");
    const int steps = canvas.image->width(), octaves = read_octaves(statement);
    Polyline land = {canvas.size, {0, canvas.size.y}};
    for (int step = 0; step <= steps; ++step) {
        const float across = static_cast<float>(step) / steps;
        land.push_back({across * canvas.size.x, foot - height * noise(across * grid.columns, 0.5f, grid, octaves)});
    }
    return {land};
}

Outline traced(const Outline& outline, float width)
{
    Outline trace;
    for (const Polyline& polygon : outline) {
        const Outline stroke = outline_stroke(polygon, width, true);
        trace.insert(trace.end(), stroke.begin(), stroke.end());
    }
    return trace;
}

}  // namespace

std::optional<Outline> read_shape(const sStatement& statement, const sCanvas& canvas)
{
    static const std::map<std::string_view, Outline (*)(const sStatement&, const sCanvas&)> readers = {
        {"rect", read_rect}, {"circle", read_circle}, {"polygon", read_polygon}, {"line", read_line},
        {"arc", read_arc},   {"text", read_text},     {"skyline", read_skyline},
    };
    const auto reader = readers.find(statement.keyword);
    if (reader == readers.end())
        return std::nullopt;
    Outline outline = reader->second(statement, canvas);
    const auto width = statement.find<float>("outline");
    return width ? traced(outline, *width) : outline;
}

Typeface& read_typeface(const sStatement& statement)
{
    static std::map<std::string, std::unique_ptr<Typeface>> opened;
    const auto name = statement.option<std::string>("face", "bold");
    auto& typeface = opened[name];
    if (!typeface && !(typeface = Typeface::open(name)))
        statement.refuse("the typeface \"" + name + "\" is unknown or not installed");
    return *typeface;
}
