// The world's objects by place: cells of 500 metres over the middle 50 kilometres. What lies beyond is in the edge
// cells.
#pragma once

#include <span>
#include <vector>

#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Objects/ObjectTable.h"

using GridCell = i32;
constexpr GridCell NO_GRID_CELL = -1;

// Answers the new cell, for the caller to keep.
GridCell locgrid_move_object(Handle object, const Vec3& position, GridCell old_cell);
void locgrid_remove_object(Handle object, GridCell cell);
void locgrid_clear();

// Holds until an object enters or leaves the cell.
std::span<const Handle> locgrid_objects(GridCell cell);

// The cells that a square about the point touches; those of the rectangle between two points; those on a segment.
std::vector<GridCell> locgrid_cells_in_box(const Vec3& point, float radius);
std::vector<GridCell> locgrid_cells_between(const Vec3& first, const Vec3& second);
std::vector<GridCell> locgrid_cells_along(const Vec3& start, const Vec3& delta);

// Whatever has its centre within the radius and 50 metres more.
std::vector<Handle> locgrid_collect_near(const Vec3& point, float radius, Handle skip);

// Whatever has a shape that reaches to about 10 metres from the object.
std::vector<Handle> locgrid_collect_around_object(Handle object);

// The height of the highest shape that stands within that reach of the point, seen from above, or the ground's there;
// a shape that stands on the terrain is measured from the ground under it. Aircraft pass over, and do not count.
float locgrid_highest_near(const Vec3& point, float reach, Handle skip);

struct sClosestObject {
    Handle object;  // 0 when none is within 1000 metres
    float distance;
};

// The object whose shape comes nearest to the line between two points.
sClosestObject get_vector_closest(const Vec3& from, const Vec3& to, Handle skip);
