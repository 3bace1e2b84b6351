// The polygons of one solid or sheet, before they have a material.
#pragma once

#include <span>

#include "UTILS/Forge/Models/Space.h"

struct sCorner {
    Vec3 position;
    Vec2 uv{};
    Vec3 normal{};
    float shade = 1.0f;
};

// Seen from its front, its corners run clockwise.
struct sFace {
    std::vector<sCorner> corners;
    bool has_uv = false;
    bool is_cap = false;                  // it shares no normal with its neighbours
    const sStatement* section = nullptr;  // of a loft: it may have material words of its own

    Vec3 area_vector() const;  // along the normal, and twice the area long
    Vec3 normal() const { return vec3_normalize(area_vector()); }
    Vec3 centre() const;
    void reverse();
};

struct sPiece {
    std::vector<sFace> faces;
    float crease = 0.0f;  // degrees: faces that meet at less are shaded as one

    sExtent extent() const;
    void transform(const Mat34& matrix);
};

struct sRing {
    std::vector<Vec3> points;
    const sStatement* section = nullptr;
};

sFace face_through(std::span<const Vec3> points);

// Joins rings of equally many points, and turns the faces outward. The texture goes once around, from the last ring at
// its top to the first.
sPiece skin_rings(std::span<const sRing> rings, bool capped, float crease);

// The corners' numbers, three for each triangle. The face may be concave.
std::vector<size_t> triangulate(const sFace& face);

void compute_normals(sPiece& piece);
