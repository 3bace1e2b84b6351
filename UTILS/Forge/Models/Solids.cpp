// The words of a model recipe that make polygons.
#include "UTILS/Forge/Models/Solids.h"

#include <algorithm>

namespace {

constexpr int DEFAULT_SIDES = 12;
constexpr int DEFAULT_TUBE_SIDES = 6;
constexpr double SIDES_KEPT_PER_LEVEL = 0.6;
constexpr float NO_CREASE = 125.0f;  // degrees: even three sides are shaded as one

template <class Point>
std::vector<Point> points_of(const sStatement& statement, size_t fewest)
{
    const auto points = statement.argument<std::vector<Point>>(0);
    if (points.size() < fewest)
        statement.refuse("it needs more points");
    return points;
}

// Around the frame's z, with a flat side at the bottom.
sRing circle(const Mat34& frame, float radius, int sides)
{
    sRing ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = TWO_PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.points.push_back(Vec3{-std::sin(angle) * radius, -std::cos(angle) * radius, 0.0f} * frame);
    }
    return ring;
}

// Each point of the profile is a radius and a distance along the axis.
sPiece turn_profile(const sStatement& statement, std::span<const Vec2> profile, int sides, float crease)
{
    const Mat3 axes = mat3_look_along(direction_option(statement, "along", AXIS_Y));
    std::vector<sRing> rings;
    for (const Vec2& point : profile)
        rings.push_back(circle({axes, axes.forward * point.y}, point.x, sides));
    return skin_rings(rings, !statement.flag("open"), crease);
}

// The radius goes evenly from its first value to its second.
sPiece follow_path(const sStatement& statement, std::span<const Vec3> path, int sides)
{
    const auto radius = statement.option<Vec2>("radius");
    std::vector<sRing> rings;
    Vec3 up = AXIS_Y;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 arriving = vec3_normalize(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 leaving = vec3_normalize(path[std::min(i + 1, path.size() - 1)] - path[i]);
        const Mat3 axes = mat3_look_along(arriving + leaving, up);
        const float share = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        rings.push_back(circle({axes, path[i]}, std::lerp(radius.x, radius.y, share), sides));
        up = axes.up;
    }
    return skin_rings(rings, !statement.flag("open"), NO_CREASE);
}

sPiece make_cylinder(const sStatement& statement, size_t level)
{
    const int sides = sides_at_level(statement, DEFAULT_SIDES, level);
    if (statement.has("from"))
        return follow_path(statement, {{statement.option<Vec3>("from"), statement.option<Vec3>("to")}}, sides);
    const auto radius = statement.option<Vec2>("radius");
    const float half = statement.option<float>("length") / 2.0f;
    return turn_profile(statement, {{Vec2{radius.x, -half}, Vec2{radius.y, half}}}, sides, NO_CREASE);
}

sPiece make_tube(const sStatement& statement, size_t level)
{
    return follow_path(statement, points_of<Vec3>(statement, 2), sides_at_level(statement, DEFAULT_TUBE_SIDES, level));
}

sPiece make_lathe(const sStatement& statement, size_t level)
{
    return turn_profile(statement, points_of<Vec2>(statement, 2), sides_at_level(statement, DEFAULT_SIDES, level),
                        ROUND_CREASE);
}

sPiece make_ball(const sStatement& statement, size_t level, float lowest_latitude)
{
    const int sides = sides_at_level(statement, DEFAULT_SIDES, level);
    const int bands = std::max(2, round_to_int(static_cast<float>(sides) * (HALF_PI - lowest_latitude) / TWO_PI));
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = std::lerp(lowest_latitude, HALF_PI, static_cast<float>(i) / static_cast<float>(bands));
        profile.push_back({std::abs(latitude) < HALF_PI ? std::cos(latitude) : 0.0f, std::sin(latitude)});
    }
    sPiece piece = turn_profile(statement, profile, sides, NO_CREASE);
    Mat34 stretch = MAT34_IDENTITY;
    mat3_scale_axes(stretch.rotation, statement.option<Vec3>("radius"));
    piece.transform(stretch);
    return piece;
}

// Of flat faces, to each of which a texture is fitted.
sPiece make_prism(const sStatement& statement, std::span<const sRing> rings)
{
    sPiece piece = skin_rings(rings, !statement.flag("open"), 0.0f);
    for (sFace& face : piece.faces)
        face.has_uv = false;
    return piece;
}

// A level rectangle with its corners cut off.
sRing box_ring(const Vec3& half, float y, float inset, float cut)
{
    const float x = half.x - inset, z = half.z - inset;
    if (cut == 0.0f)
        return {{{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}}};
    cut -= inset;
    return {{{-x, y, cut - z},
             {cut - x, y, -z},
             {x - cut, y, -z},
             {x, y, cut - z},
             {x, y, z - cut},
             {x - cut, y, z},
             {cut - x, y, z},
             {-x, y, z - cut}}};
}

sPiece make_box(const sStatement& statement, size_t level)
{
    sExtent extent;
    extent.include(statement.has("size") ? statement.option<Vec3>("size") * -0.5f : statement.option<Vec3>("from"));
    extent.include(statement.has("size") ? statement.option<Vec3>("size") * 0.5f : statement.option<Vec3>("to"));
    const Vec3 half = extent.size() * 0.5f;
    const float bevel = statement.option("bevel", 0.0f);

    std::vector<sRing> rings = {box_ring(half, -half.y, 0.0f, 0.0f), box_ring(half, half.y, 0.0f, 0.0f)};
    if (bevel > 0.0f && level == 0) {
        rings = {box_ring(half, -half.y, bevel, bevel), box_ring(half, bevel - half.y, 0.0f, bevel),
                 box_ring(half, half.y - bevel, 0.0f, bevel), box_ring(half, half.y, bevel, bevel)};
    }
    sPiece piece = make_prism(statement, rings);
    piece.transform({MAT3_IDENTITY, extent.centre()});
    return piece;
}

sPiece make_extrusion(const sStatement& statement, size_t)
{
    const int axis = axis_option(statement, "along", 2);
    const float half = statement.has("length") ? statement.option<float>("length") / 2.0f : 0.0f;
    const Vec2 ends =
        half > 0.0f ? Vec2{-half, half} : Vec2{statement.option<float>("from"), statement.option<float>("to")};
    sRing rings[2];
    for (const Vec2& point : points_of<Vec2>(statement, 3)) {
        rings[0].points.push_back(outline_point(axis, point, ends.x));
        rings[1].points.push_back(outline_point(axis, point, ends.y));
    }
    return make_prism(statement, rings);
}

void take_uvs(const sStatement& statement, sFace& face)
{
    const auto uvs = statement.find<std::vector<Vec2>>("uv");
    if (uvs && uvs->size() != face.corners.size())
        statement.refuse("uv= needs a pair for each point");
    face.has_uv = uvs.has_value();
    for (size_t i = 0; uvs && i < uvs->size(); ++i)
        face.corners[i].uv = (*uvs)[i];
}

sPiece make_plate(const sStatement& statement, size_t)
{
    const std::vector<Vec3> points = points_of<Vec3>(statement, 3);
    sFace face = face_through(points);
    if (const auto thickness = statement.find<float>("thickness")) {
        sRing rings[2];
        for (const Vec3& point : points) {
            rings[0].points.push_back(point - face.normal() * (*thickness / 2.0f));
            rings[1].points.push_back(point + face.normal() * (*thickness / 2.0f));
        }
        return make_prism(statement, rings);
    }
    take_uvs(statement, face);
    if (vec3_dot(face.normal(), direction_option(statement, "facing", face.normal())) < 0.0)
        face.reverse();
    return {{face}};
}

// The outline runs clockwise, with x to the right and y up as the sheet is seen from its front.
sPiece make_sheet(const sStatement& statement, std::span<const Vec3> outline, const Vec3& usual_facing)
{
    const Vec3 facing = direction_option(statement, "facing", usual_facing);
    sPiece piece = {{face_through(outline)}};
    piece.transform({mat3_look_along(-facing), {}});
    return piece;
}

sPiece make_panel(const sStatement& statement, size_t)
{
    const auto [x, y] = statement.option<Vec2>("size") * 0.5f;
    return make_sheet(statement, {{Vec3{-x, y, 0.0f}, Vec3{x, y, 0.0f}, Vec3{x, -y, 0.0f}, Vec3{-x, -y, 0.0f}}},
                      AXIS_Z);
}

sPiece make_disc(const sStatement& statement, size_t level)
{
    const int sides = sides_at_level(statement, DEFAULT_SIDES, level);
    return make_sheet(statement, circle(MAT34_IDENTITY, statement.option<float>("radius"), sides).points, AXIS_Y);
}

}  // namespace

int sides_at_level(const sStatement& statement, int otherwise, size_t level, int fewest)
{
    const auto given = statement.option<std::vector<int>>("sides", {otherwise});
    if (given.empty() || *std::min_element(given.begin(), given.end()) < 3)
        statement.refuse("there are at least three sides");
    if (given.size() > 1 || level == 0)
        return given[std::min(level, given.size() - 1)];
    const int lessened = 2 * static_cast<int>(std::lround(given[0] * std::pow(SIDES_KEPT_PER_LEVEL, level) / 2.0));
    return std::min(given[0], std::max(lessened, fewest));
}

std::optional<sPiece> piece_of(const sStatement& statement, size_t level)
{
    static const std::map<std::string_view, sPiece (*)(const sStatement&, size_t)> makers = {
        {"box", make_box},
        {"cylinder", make_cylinder},
        {"tube", make_tube},
        {"lathe", make_lathe},
        {"sphere", [](const sStatement& sphere, size_t at) { return make_ball(sphere, at, -HALF_PI); }},
        {"dome", [](const sStatement& dome, size_t at) { return make_ball(dome, at, 0.0f); }},
        {"extrude", make_extrusion},
        {"loft", make_loft},
        {"plate", make_plate},
        {"panel", make_panel},
        {"disc", make_disc},
    };
    const auto found = makers.find(statement.keyword);
    return found == makers.end() ? std::nullopt : std::optional(found->second(statement, level));
}
