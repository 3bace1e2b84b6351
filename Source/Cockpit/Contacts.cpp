// What the radar finds, and plans that show it around the helicopter, nose up.
#include "Source/Cockpit/Contacts.h"

#include <algorithm>

#include <fmt/core.h>

#include "Source/Object/Heli/Heli.h"
#include "Source/World/Geometry.h"
#include "Source/World/SideLists.h"

namespace {

constexpr size_t LONGEST_LABEL = 4;
constexpr float KILOMETRE = 1000.0f;
constexpr i32 DEGREES_IN_TURN = 360;

}  // namespace

std::vector<const sWorld*> radar_contacts(const sHelis& heli, Side side, ContactKind kind, float range)
{
    const CommonType aircraft = classes_find_type("AIRCRAFT"), ground_unit = classes_find_type("GROUND_UNIT");
    const auto wanted = [&](CommonType type) {
        return (kind != ContactKind::Ground && classes_type_is_a(type, aircraft))
               || (kind != ContactKind::Air && classes_type_is_a(type, ground_unit));
    };
    std::vector<const sWorld*> contacts;
    for (const Handle handle : side_list_get(side)) {
        const sWorld* object = world_object(handle);
        if (object && handle != heli.handle && object->is_alive() && wanted(object->common.type)
            && flat_distance(object->position, heli.position) <= range)
            contacts.push_back(object);
    }
    return contacts;
}

bool is_aircraft(const sWorld& object)
{
    return classes_type_is_a(object.common.type, classes_find_type("AIRCRAFT"));
}

std::string contact_name(const sWorld& object)
{
    std::string name(classes_get_type_name(object.common.type));
    std::ranges::replace(name, '_', ' ');
    return name;
}

std::string contact_label(const sWorld& object)
{
    return std::string(classes_get_type_name(classes_get_parent(object.common.type)).substr(0, LONGEST_LABEL));
}

std::string distance_text(float metres)
{
    return metres < KILOMETRE ? fmt::format("{:.0f} m", metres) : fmt::format("{:.1f} km", metres / KILOMETRE);
}

std::string heading_text(float heading)
{
    return fmt::format("{:03}", (round_to_int(degrees(wrap_angle(heading))) + DEGREES_IN_TURN) % DEGREES_IN_TURN);
}

Vec2 sPlan::place(const Vec3& point) const
{
    const float share = std::min(flat_distance(point, own.position) / range, 1.0f);
    return centre + page_direction(heading_of(point - own.position) - own.angles.yaw) * (share * radius);
}

void sPlan::mark(const sPen& pen, const sWorld& object, float size) const
{
    const Vec2 at = place(object.position);
    if (is_aircraft(object))
        pen.path({{-size, size}, {0.0f, -size}, {size, size}, {0.0f, size * 0.4f}, {-size, size}}, at);
    else
        pen.fill(at - Vec2{size, size} * 0.6f, Vec2{size, size} * 1.2f);
}

std::optional<Vec2> PlanLabels::place(Vec2 mark, Vec2 size)
{
    const bool on_the_right = mark.x + gap_ + size.x <= right_edge_;
    const Vec2 at = {on_the_right ? mark.x + gap_ : mark.x - gap_ - size.x, mark.y};
    const sBox box = {at - Vec2{0.0f, size.y * 0.5f}, at + Vec2{size.x, size.y * 0.5f}};
    const auto covered = [&](const sBox& other) {
        return box.top_left.x < other.bottom_right.x && other.top_left.x < box.bottom_right.x
               && box.top_left.y < other.bottom_right.y && other.top_left.y < box.bottom_right.y;
    };
    if (std::ranges::any_of(placed_, covered))
        return std::nullopt;
    placed_.push_back(box);
    return at;
}
