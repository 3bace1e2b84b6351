// The world's objects by place: cells of 500 metres over the middle 50 kilometres.
#include "Source/World/LocationGrid.h"

#include "SDK/Render/Shapes/Instance.h"
#include "Source/World/Classes.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/World.h"

namespace {

constexpr int GRID_SIDE = 100;
constexpr float CELL_SIZE = 500.0f;
constexpr float GRID_REACH = GRID_SIDE * CELL_SIZE / 2;
constexpr float LARGEST_OBJECT_RADIUS = 50.0f;
constexpr float AROUND_MARGIN_SQUARED = 100.0f;
constexpr float CLOSEST_LIMIT = 1000.0f;

std::array<std::vector<Handle>, GRID_SIDE * GRID_SIDE> cells;

// A column for x, a row for z.
int line_of(float coordinate)
{
    const float line = (coordinate + GRID_REACH) / CELL_SIZE;
    return line > 0.0f ? static_cast<int>(std::min(line, GRID_SIDE - 1.0f)) : 0;
}

GridCell cell_at(int column, int row)
{
    return column + GRID_SIDE * row;
}

// The share of a segment at which it leaves the column or row, on its way to `last`.
float share_at_exit(int line, int last, float start, float delta)
{
    if (line == last)
        return HUGE_VALF;
    return (static_cast<float>(line + (last > line)) * CELL_SIZE - GRID_REACH - start) / delta;
}

template <class Visit>
void visit_objects(const std::vector<GridCell>& chosen, Handle skip, Visit visit)
{
    for (const GridCell cell : chosen) {
        for (const Handle handle : locgrid_objects(cell)) {
            if (const sWorld* object = obj_get<sWorld>(handle); object && handle != skip)
                visit(*object);
        }
    }
}

// How far the shape reaches from the object's place, seen from above, however it is turned.
float footprint_radius(const sBoundingBox& box)
{
    const float x = std::max(std::abs(box.min.x), std::abs(box.max.x));
    const float z = std::max(std::abs(box.min.z), std::abs(box.max.z));
    return std::hypot(x, z);
}

// How high the shape stands above the ground under it, or above its place when that is higher.
float top_of(const sWorld& object, const sBoundingBox& box)
{
    return std::max(object.position.y, ground_height_at(object.position.x, object.position.z)) + box.max.y;
}

}  // namespace

GridCell locgrid_move_object(Handle object, const Vec3& position, GridCell old_cell)
{
    const GridCell cell = cell_at(line_of(position.x), line_of(position.z));
    if (cell != old_cell) {
        locgrid_remove_object(object, old_cell);
        cells[static_cast<size_t>(cell)].push_back(object);
    }
    return cell;
}

void locgrid_remove_object(Handle object, GridCell cell)
{
    if (cell != NO_GRID_CELL)
        std::erase(cells[static_cast<size_t>(cell)], object);
}

void locgrid_clear()
{
    cells.fill({});
}

std::span<const Handle> locgrid_objects(GridCell cell)
{
    return cells[static_cast<size_t>(cell)];
}

std::vector<GridCell> locgrid_cells_in_box(const Vec3& point, float radius)
{
    const Vec3 corner = {radius, 0.0f, radius};
    return locgrid_cells_between(point - corner, point + corner);
}

std::vector<GridCell> locgrid_cells_between(const Vec3& first, const Vec3& second)
{
    const auto [west, east] = std::minmax({line_of(first.x), line_of(second.x)});
    const auto [south, north] = std::minmax({line_of(first.z), line_of(second.z)});
    std::vector<GridCell> found;
    for (int row = south; row <= north; ++row) {
        for (int column = west; column <= east; ++column)
            found.push_back(cell_at(column, row));
    }
    return found;
}

std::vector<GridCell> locgrid_cells_along(const Vec3& start, const Vec3& delta)
{
    int column = line_of(start.x), row = line_of(start.z);
    const int last_column = line_of(start.x + delta.x), last_row = line_of(start.z + delta.z);
    std::vector<GridCell> found = {cell_at(column, row)};
    while (column != last_column || row != last_row) {
        if (row == last_row
            || share_at_exit(column, last_column, start.x, delta.x) < share_at_exit(row, last_row, start.z, delta.z))
            column += column < last_column ? 1 : -1;
        else
            row += row < last_row ? 1 : -1;
        found.push_back(cell_at(column, row));
    }
    return found;
}

std::vector<Handle> locgrid_collect_near(const Vec3& point, float radius, Handle skip)
{
    const float reach = radius + LARGEST_OBJECT_RADIUS;
    std::vector<Handle> found;
    visit_objects(locgrid_cells_in_box(point, radius), skip, [&](const sWorld& object) {
        if (vec3_length_squared(object.position - point) < reach * reach)
            found.push_back(object.handle);
    });
    return found;
}

std::vector<Handle> locgrid_collect_around_object(Handle handle)
{
    const sWorld* centre = world_object(handle);
    std::vector<Handle> found;
    if (!centre)
        return found;
    visit_objects(locgrid_cells_in_box(centre->position, LARGEST_OBJECT_RADIUS), handle, [&](const sWorld& object) {
        const float radius = object_radius(object);
        if (object.shape
            && vec3_length_squared(object.position - centre->position) < radius * radius + AROUND_MARGIN_SQUARED)
            found.insert(found.begin(), object.handle);
    });
    return found;
}

sClosestObject get_vector_closest(const Vec3& from, const Vec3& to, Handle skip)
{
    const Vec3 direction = vec3_normalize(to - from);
    const float length = vec3_length(to - from);
    sClosestObject closest = {0, CLOSEST_LIMIT};
    visit_objects(locgrid_cells_between(from, to), skip, [&](const sWorld& object) {
        const auto foot = ray_point_nearest(from, direction, object.position, length);
        if (!foot)
            return;
        const float distance = std::max(fast_sqrt(foot->distance_squared) - object_radius(object), 0.0f);
        if (distance < closest.distance)
            closest = {object.handle, distance};
    });
    return closest;
}

float locgrid_highest_near(const Vec3& point, float reach, Handle skip)
{
    float highest = ground_height_at(point.x, point.z);
    const CommonType aircraft = classes_find_type("AIRCRAFT");
    visit_objects(locgrid_cells_in_box(point, reach + LARGEST_OBJECT_RADIUS), skip, [&](const sWorld& object) {
        if (!object.shape || !object.shape->shape || classes_type_is_a(object.common.type, aircraft))
            return;
        const sBoundingBox& box = object.shape->shape->box;
        const Vec3 offset = object.position - point;
        if (std::hypot(offset.x, offset.z) < reach + footprint_radius(box))
            highest = std::max(highest, top_of(object, box));
    });
    return highest;
}
