// Lofted solids: an outline carried through rings, rounded or curved, and mirrored.
#include <algorithm>

#include "UTILS/Forge/Models/Solids.h"

namespace {

constexpr int DEFAULT_SIDES = 12;
constexpr int FEWEST_ROUND_SIDES = 6;
constexpr float SQUAREST = 0.02f;

// A wing's section in a unit square, with its leading edge to the right.
constexpr Vec2 FOIL[] = {{0.5f, 0.0f}, {0.42f, 0.36f}, {0.15f, 0.5f}, {-0.5f, 0.0f}, {0.15f, -0.5f}, {0.42f, -0.36f}};

// In a unit square: a circle for a roundness of 1, the square itself for 0. Four sides always make the square.
std::vector<Vec2> rounded_outline(int sides, float roundness)
{
    const float power = sides == 4 ? 0.0f : std::max(roundness, SQUAREST);
    const auto swell = [&](float value) {
        constexpr float ON_THE_AXIS = 1e-4f;
        return std::abs(value) < ON_THE_AXIS ? 0.0f : std::copysign(std::pow(std::abs(value), power), value) / 2.0f;
    };
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = TWO_PI * (static_cast<float>(i) + (sides == 4 ? 0.5f : 0.0f)) / static_cast<float>(sides);
        outline.push_back({swell(-std::sin(angle)), swell(-std::cos(angle))});
    }
    return outline;
}

// A point on the middle line is not doubled, unless it lies between the ends.
void add_mirror_image(std::vector<Vec2>& outline, std::span<const Vec2> pattern)
{
    const size_t count = outline.size();
    for (size_t i = count; i-- > 0;) {
        const bool is_end = i == 0 || i + 1 == count;
        if (!is_end || i >= pattern.size() || pattern[i].x != 0.0f)
            outline.push_back({-outline[i].x, outline[i].y});
    }
}

class Loft {
public:
    Loft(const sStatement& loft, size_t level)
        : loft_(loft),
          axis_(axis_option(loft, "along", 2)),
          sides_(sides_at_level(loft, DEFAULT_SIDES, level, FEWEST_ROUND_SIDES))
    {
    }

    // A section without points of its own has those of the last that had.
    sRing ring_of(const sStatement& section)
    {
        if (section.has("points"))
            take_points(section.option<std::vector<Vec2>>("points"));
        const Vec2 size = points_.empty() ? section.option<Vec2>("size") : section.option<Vec2>("size", {1.0f, 1.0f});
        const float top = section.option("top", loft_.option("top", 1.0f));
        const Mat34 placement = {turn_matrix(turn_option(section)),
                                 outline_point(axis_, section.option<Vec2>("at", {}), section.argument<float>(0))};
        sRing ring = {{}, &section};
        for (const Vec2& point : outline_of(section)) {
            const float narrowing = std::lerp(1.0f, top, point.y + 0.5f);
            ring.points.push_back(outline_point(axis_, {point.x * size.x * narrowing, point.y * size.y}, 0.0f)
                                  * placement);
        }
        return ring;
    }

private:
    void take_points(std::vector<Vec2> points)
    {
        if (first_points_.empty())
            first_points_ = points;
        if (loft_.flag("half"))
            add_mirror_image(points, first_points_);
        points_ = std::move(points);
    }

    std::vector<Vec2> outline_of(const sStatement& section) const
    {
        if (!points_.empty())
            return points_;
        if (loft_.flag("foil"))
            return {std::begin(FOIL), std::end(FOIL)};
        return rounded_outline(sides_, section.option("round", loft_.option("round", 1.0f)));
    }

    const sStatement& loft_;
    int axis_, sides_;
    std::vector<Vec2> points_, first_points_;
};

// The spline's slope at a ring, for a step to or from it of the given length.
Vec3 slope_at(std::span<const sRing> rings, size_t ring, size_t point, float length)
{
    const Vec3 here = rings[ring].points[point];
    const Vec3 before = rings[ring > 0 ? ring - 1 : ring].points[point];
    const Vec3 after = rings[std::min(ring + 1, rings.size() - 1)].points[point];
    const float span = vec3_length(here - before) + vec3_length(after - here);
    return span > 0.0f ? (after - before) * (length / span) : Vec3{};
}

sRing ring_between(std::span<const sRing> rings, size_t first, float t)
{
    sRing ring = rings[first];
    for (size_t i = 0; i < ring.points.size(); ++i) {
        const Vec3 from = rings[first].points[i], to = rings[first + 1].points[i];
        const float length = vec3_length(to - from);
        ring.points[i] = vec3_lerp(from, to, t * t * (3.0f - 2.0f * t))
                         + slope_at(rings, first, i, length) * (t * (1.0f - t) * (1.0f - t))
                         - slope_at(rings, first + 1, i, length) * (t * t * (1.0f - t));
    }
    return ring;
}

std::vector<sRing> curved(std::span<const sRing> rings, int steps)
{
    std::vector<sRing> all;
    for (size_t first = 0; first + 1 < rings.size(); ++first) {
        for (int step = 0; step < steps; ++step)
            all.push_back(ring_between(rings, first, static_cast<float>(step) / static_cast<float>(steps)));
    }
    all.push_back(rings.back());
    return all;
}

}  // namespace

sPiece make_loft(const sStatement& statement, size_t level)
{
    Loft loft(statement, level);
    std::vector<sRing> rings;
    for (const sStatement& section : statement.children) {
        if (section.keyword != "section")
            continue;
        rings.push_back(loft.ring_of(section));
        if (rings.back().points.size() != rings.front().points.size() || rings.back().points.size() < 3)
            section.refuse("all sections have the same number of points, and at least three");
    }
    if (rings.size() < 2)
        statement.refuse("it needs two sections or more");
    const int steps = std::max(statement.option("curve", 1) - static_cast<int>(level), 1);
    return skin_rings(curved(rings, steps), !statement.flag("open"), ROUND_CREASE);
}
