// Directions and placements as model recipes write them.
#include "UTILS/Forge/Models/Space.h"

#include <algorithm>

Vec3 direction_of(const sValue& value)
{
    static const std::map<std::string, Vec3> named = {
        {"x", AXIS_X},  {"right", AXIS_X},   {"left", -AXIS_X}, {"y", AXIS_Y},
        {"up", AXIS_Y}, {"top", AXIS_Y},     {"down", -AXIS_Y}, {"bottom", -AXIS_Y},
        {"z", AXIS_Z},  {"forward", AXIS_Z}, {"front", AXIS_Z}, {"back", -AXIS_Z},
    };
    if (value.kind == sValue::Kind::List)
        return vec3_normalize(value.as<Vec3>(), AXIS_Y);
    const auto found = named.find(value.as<std::string>());
    if (found == named.end())
        value.refuse("a direction");
    return found->second;
}

Vec3 direction_option(const sStatement& statement, std::string_view name, const Vec3& otherwise)
{
    return statement.has(name) ? direction_of(statement.option<sValue>(name)) : otherwise;
}

int axis_option(const sStatement& statement, std::string_view name, int otherwise)
{
    if (!statement.has(name))
        return otherwise;
    const Vec3 direction = direction_option(statement, name, {});
    return std::abs(direction.x) > 0.5f ? 0 : std::abs(direction.y) > 0.5f ? 1 : 2;
}

Vec3 outline_point(int axis, Vec2 point, float along)
{
    if (axis == 0)
        return {along, point.y, point.x};
    return axis == 1 ? Vec3{point.x, along, point.y} : Vec3{point.x, point.y, along};
}

Vec3 turn_option(const sStatement& statement)
{
    const std::optional<sValue> turn = statement.find<sValue>("turn");
    if (!turn)
        return {};
    return turn->kind == sValue::Kind::List ? turn->as<Vec3>() : AXIS_Y * turn->as<float>();
}

Mat3 turn_matrix(const Vec3& turn)
{
    Mat3 m = MAT3_IDENTITY;
    mat3_rotate_y(m, radians(turn.y));
    mat3_rotate_x(m, radians(turn.x));
    mat3_rotate_z(m, radians(turn.z));
    return m;
}

Mat34 placement_of(const sStatement& statement)
{
    Mat3 scale = MAT3_IDENTITY;
    mat3_scale_axes(scale, statement.option<Vec3>("scale", {1.0f, 1.0f, 1.0f}));
    return {scale * turn_matrix(turn_option(statement)), statement.option<Vec3>("at", {})};
}

bool is_mirrored(const Mat3& m)
{
    return vec3_dot(vec3_cross(m.right, m.up), m.forward) < 0.0;
}

void sExtent::include(const Vec3& point)
{
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = std::min(min[axis], point[axis]);
        max[axis] = std::max(max[axis], point[axis]);
    }
}

bool sExtent::contains(const Vec3& point) const
{
    sExtent grown = *this;
    grown.include(point);
    return grown.min == min && grown.max == max;
}

float sExtent::share(const Vec3& point, int axis) const
{
    return size()[axis] > 0.0f ? (point[axis] - min[axis]) / size()[axis] : 1.0f;
}
