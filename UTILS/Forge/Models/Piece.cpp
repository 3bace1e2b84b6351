// The polygons of one solid or sheet, before they have a material.
#include "UTILS/Forge/Models/Piece.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr float WELD_STEPS_PER_METRE = 10000.0f;
constexpr double NO_AREA = 1e-18;

using GridPoint = std::array<i32, 3>;

GridPoint welded(const Vec3& point)
{
    const Vec3 steps = point * WELD_STEPS_PER_METRE;
    return {round_to_int(steps.x), round_to_int(steps.y), round_to_int(steps.z)};
}

// From 1 at the first ring to 0 at the last.
std::vector<float> ring_heights(std::span<const sRing> rings)
{
    std::vector<float> heights = {0.0f};
    for (size_t i = 1; i < rings.size(); ++i)
        heights.push_back(heights.back() + vec3_length(rings[i].points[0] - rings[i - 1].points[0]));
    const float total = std::max(heights.back(), 1e-6f);
    for (float& height : heights)
        height = 1.0f - height / total;
    return heights;
}

void add_band(sPiece& piece, const sRing& from, const sRing& to, float from_v, float to_v)
{
    const size_t count = from.points.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const float u = static_cast<float>(i) / static_cast<float>(count),
                    next_u = u + 1.0f / static_cast<float>(count);
        piece.faces.push_back({.corners = {{from.points[i], {u, from_v}},
                                           {to.points[i], {u, to_v}},
                                           {to.points[next], {next_u, to_v}},
                                           {from.points[next], {next_u, from_v}}},
                               .has_uv = true,
                               .section = from.section});
    }
}

sFace cap_of(const sRing& ring, const sStatement* section)
{
    sFace cap = face_through(ring.points);
    cap.is_cap = true;
    cap.section = section;
    return cap;
}

bool is_ear(const sFace& face, std::span<const size_t> left, size_t at, const Vec3& normal)
{
    const auto point = [&](size_t i) { return face.corners[left[i % left.size()]].position; };
    const auto turn = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        return vec3_dot(vec3_cross(b - a, c - a), normal);
    };
    const Vec3 a = point(at), b = point(at + 1), c = point(at + 2);
    for (size_t i = 3; i < left.size(); ++i) {
        const Vec3 other = point(at + i);
        const bool is_corner = other == a || other == b || other == c;
        if (!is_corner && turn(a, b, other) >= 0.0 && turn(b, c, other) >= 0.0 && turn(c, a, other) >= 0.0)
            return false;
    }
    return turn(a, b, c) >= 0.0;
}

}  // namespace

Vec3 sFace::area_vector() const
{
    Vec3 sum{};
    for (size_t i = 2; i < corners.size(); ++i)
        sum += vec3_cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum;
}

Vec3 sFace::centre() const
{
    Vec3 sum{};
    for (const sCorner& corner : corners)
        sum += corner.position;
    return sum / static_cast<float>(corners.size());
}

// The first corner stays first, so that both sides of a sheet are cut into the same triangles.
void sFace::reverse()
{
    std::reverse(corners.begin() + 1, corners.end());
}

sExtent sPiece::extent() const
{
    sExtent extent;
    for (const sFace& face : faces) {
        for (const sCorner& corner : face.corners)
            extent.include(corner.position);
    }
    return extent;
}

void sPiece::transform(const Mat34& matrix)
{
    for (sFace& face : faces) {
        for (sCorner& corner : face.corners)
            corner.position = corner.position * matrix;
        if (is_mirrored(matrix.rotation))
            face.reverse();
    }
}

sFace face_through(std::span<const Vec3> points)
{
    sFace face;
    for (const Vec3& point : points)
        face.corners.push_back({point});
    return face;
}

sPiece skin_rings(std::span<const sRing> rings, bool capped, float crease)
{
    sPiece piece = {{cap_of(rings.front(), rings.front().section), cap_of(rings.back(), rings.back().section)}, crease};
    piece.faces[1].reverse();
    const std::vector<float> heights = ring_heights(rings);
    for (size_t i = 1; i < rings.size(); ++i)
        add_band(piece, rings[i - 1], rings[i], heights[i - 1], heights[i]);

    double volume = 0.0;
    for (const sFace& face : piece.faces)
        volume += vec3_dot(face.area_vector(), face.centre() - rings[0].points[0]);
    if (volume < 0.0)
        std::for_each(piece.faces.begin(), piece.faces.end(), [](sFace& face) { face.reverse(); });
    std::erase_if(piece.faces, [&](const sFace& face) {
        return (face.is_cap && !capped) || vec3_length_squared(face.area_vector()) < NO_AREA;
    });
    return piece;
}

std::vector<size_t> triangulate(const sFace& face)
{
    const Vec3 normal = face.normal();
    std::vector<size_t> left(face.corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    while (left.size() >= 3) {
        size_t at = 0;
        while (at + 1 < left.size() && !is_ear(face, left, at, normal))
            ++at;
        const size_t tip = (at + 1) % left.size();
        const size_t a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        const GridPoint points[] = {welded(face.corners[a].position), welded(face.corners[b].position),
                                    welded(face.corners[c].position)};
        if (points[0] != points[1] && points[1] != points[2] && points[2] != points[0])
            triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

void compute_normals(sPiece& piece)
{
    std::map<GridPoint, std::vector<Vec3>> meeting;
    for (const sFace& face : piece.faces) {
        const Vec3 normal = face.normal();
        for (size_t i = 0; i < face.corners.size() && !face.is_cap; ++i) {
            std::vector<Vec3>& normals = meeting[welded(face.corners[i].position)];
            if (std::find(normals.begin(), normals.end(), normal) == normals.end())
                normals.push_back(normal);
        }
    }
    const float least_agreement = std::cos(radians(piece.crease));
    for (sFace& face : piece.faces) {
        const Vec3 own = face.normal();
        for (sCorner& corner : face.corners) {
            Vec3 sum{};
            for (const Vec3& other : meeting[welded(corner.position)]) {
                if (!face.is_cap && vec3_dotf(own, other) > least_agreement)
                    sum += other;
            }
            corner.normal = vec3_normalize(sum, own);
        }
    }
}
