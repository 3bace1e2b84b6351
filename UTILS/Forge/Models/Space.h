// Directions and placements as model recipes write them.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "UTILS/Forge/Recipe/Recipe.h"

// A word (left, right, top, bottom, front, back, x, y, z...) or a vector; of unit length.
Vec3 direction_of(const sValue& value);
Vec3 direction_option(const sStatement& statement, std::string_view name, const Vec3& otherwise);

// 0, 1 or 2.
int axis_option(const sStatement& statement, std::string_view name, int otherwise);

// A point of an outline that is drawn across `axis`: (z, y) for x, (x, z) for y, (x, y) for z.
Vec3 outline_point(int axis, Vec2 point, float along);

// turn= in degrees about x, y and z; one number turns about y.
Vec3 turn_option(const sStatement& statement);
Mat3 turn_matrix(const Vec3& turn);

// scale=, then turn=, then at=.
Mat34 placement_of(const sStatement& statement);

bool is_mirrored(const Mat3& m);

constexpr Vec3 scaled(const Vec3& v, const Vec3& scale)
{
    return {v.x * scale.x, v.y * scale.y, v.z * scale.z};
}

struct sExtent {
    Vec3 min = {INFINITY, INFINITY, INFINITY}, max = {-INFINITY, -INFINITY, -INFINITY};

    void include(const Vec3& point);
    bool contains(const Vec3& point) const;
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    // From 0 at `min` to 1 at `max`.
    float share(const Vec3& point, int axis) const;
};
