// The view database: the shapes of the world in cells of a kilometre, which are culled whole.
#include "Source/World/ViewDb.h"

#include <unordered_map>

#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Render/Shapes/Group.h"
#include "SDK/Render/Shapes/Instance.h"
#include "SDK/Render/Shapes/RayTests.h"
#include "Source/Core/Reports.h"
#include "Source/World/Geometry.h"
#include "Source/World/RaySquares.h"
#include "Source/World/World.h"

namespace {

constexpr u32 GRID_SIDE = 32;
constexpr float GRID_REACH = GRID_SIDE * VIEW_CELL_SIZE / 2;
constexpr float GROUP_RADIUS = 1414.2135f;
constexpr u32 ROW_SHIFT = 16, COLUMN_MASK = 0xFFFF;

// A shape's bounds as they were when it was added or last moved, side by side with those of the other shapes of its
// cell: a search along a ray reads these and touches only the shapes that the ray may meet. The shape is held, so that
// one that another group took away can still be asked whether it is in the cell.
struct sPackedBounds {
    sBoundingSphere bounds;
    Ref<sDrawable> shape;
};

struct sCell {
    Ref<sLightGroup> group;
    ObjectList notify_list;
    std::vector<sPackedBounds> packed;
    sRaySquares squares;  // of the packed bounds, while `squares_fresh`
    bool squares_fresh;
};

HeapArray<sCell> cells;  // column by column
struct sPackedAt {
    ViewCell cell;
    size_t index;
};
std::unordered_map<const sDrawable*, sPackedAt> packed_at;  // each shape's place among the packed bounds
std::vector<ViewCell> viewdb_visible;

sCell* find_cell(ViewCell cell)
{
    return cell == NO_VIEW_CELL || cells.empty() ? nullptr
                                                 : &cells[(cell & COLUMN_MASK) * GRID_SIDE + (cell >> ROW_SHIFT)];
}

u32 note_group_drawn(sDrawable& group, u32 clip)
{
    viewdb_visible.push_back(static_cast<ViewCell>(group.object_word));
    return clip;
}

Ref<sLightGroup> create_group(ViewCell cell)
{
    const auto middle = [](u32 line) { return (static_cast<float>(line) + 0.5f) * VIEW_CELL_SIZE - GRID_REACH; };
    Ref<sLightGroup> group =
        light_group_create({middle(cell & COLUMN_MASK), 0.0f, middle(cell >> ROW_SHIFT)}, GROUP_RADIUS);
    if (group) {
        group->object_word = cell;
        group->pre_draw = note_group_drawn;
    }
    return group;
}

void unpack(const sDrawable& shape)
{
    const auto at = packed_at.find(&shape);
    if (at == packed_at.end())
        return;
    const auto [cell, index] = at->second;
    packed_at.erase(at);
    std::vector<sPackedBounds>& packed = find_cell(cell)->packed;
    packed[index] = std::move(packed.back());
    packed.pop_back();
    find_cell(cell)->squares_fresh = false;
    if (index < packed.size())
        packed_at[packed[index].shape.get()].index = index;
}

// A shape that is packed already, in another cell, leaves that one first, as it leaves that cell's group.
void pack(ViewCell cell, sDrawable& shape)
{
    unpack(shape);
    sCell& found = *find_cell(cell);
    packed_at[&shape] = {cell, found.packed.size()};
    found.packed.push_back({shape.world_bounds(), &shape});
    found.squares_fresh = false;
}

void repack(const sDrawable& shape)
{
    const auto at = packed_at.find(&shape);
    if (at == packed_at.end())
        return;
    sCell& found = *find_cell(at->second.cell);
    found.packed[at->second.index].bounds = shape.world_bounds();
    found.squares_fresh = false;
}

void refresh_squares(sCell& cell)
{
    if (cell.squares_fresh)
        return;
    std::vector<sBoundingSphere> bounds;
    bounds.reserve(cell.packed.size());
    for (const sPackedBounds& packed : cell.packed)
        bounds.push_back(packed.bounds);
    ray_squares_build(cell.squares, bounds);
    cell.squares_fresh = true;
}

class RaySearch {
public:
    RaySearch(const Vec3& start, const Vec3& direction, RayTest test)
        : start_(start), direction_(direction), test_(test)
    {
    }

    // The shapes of a cell whose packed bounds the ray meets nearer than what it has met already, among those of the
    // squares that it passes near.
    void visit(const sCell& cell)
    {
        for (const sRaySquare& square : cell.squares.squares) {
            if (!ray_square_may_meet(square, start_, direction_))
                continue;
            for (const u32 index : cell.squares.members(square))
                visit(cell, cell.packed[index]);
        }
    }

    void visit(const sCell& cell, const sPackedBounds& packed)
    {
        if (!passes_near(packed.bounds))
            return;
        const auto entry = enter_bounds(packed.bounds);
        if (entry && nearer(*entry) && packed.shape->parent == cell.group.get())
            visit(*packed.shape);
    }

    void visit(const sDrawable& node)
    {
        const auto entry = node.hidden() ? std::nullopt : enter_bounds(node.world_bounds());
        if (!entry || !nearer(*entry))  // whatever the ray meets inside lies beyond where it enters
            return;
        if (node.has_children()) {
            for (const Ref<sDrawable>& child : static_cast<const sLightGroup&>(node).children)
                visit(*child);
        } else if (test_ == RayTest::BoundsOnly) {
            keep_if_nearest(node, *entry, {});
        } else {
            const auto& instance = static_cast<const sShapeInstance&>(node);
            if (const auto hit = geom_query(*instance.shape, instance.matrix(), start_, direction_))
                keep_if_nearest(node, hit->point * instance.matrix(), hit->normal * instance.matrix().rotation);
        }
    }

    std::optional<sViewHit> nearest;

private:
    // A quick look first, as most bounds lie well off the ray: behind its start, or too far to its side.
    bool passes_near(const sBoundingSphere& bounds) const
    {
        const Vec3 to_centre = bounds.centre - start_;
        const float along = vec3_dotf(to_centre, direction_), radius_squared = bounds.radius * bounds.radius;
        const float off_squared = vec3_dotf(to_centre, to_centre) - along * along;
        return off_squared <= radius_squared * 1.001f + 1e-3f
               && (along >= 0 || along * along <= radius_squared * 1.001f);
    }

    std::optional<Vec3> enter_bounds(const sBoundingSphere& bounds) const
    {
        if (!passes_near(bounds))
            return std::nullopt;
        const Vec3 to_centre = bounds.centre - start_;
        const bool lies_behind = vec3_dot(to_centre, direction_) < 0.0 && vec3_length(to_centre) > bounds.radius;
        return lies_behind ? std::nullopt : ray_sphere_hit(start_, direction_, bounds.centre, bounds.radius);
    }

    bool nearer(const Vec3& point) const
    {
        return !nearest || vec3_dotf(point - start_, point - start_) < nearest->distance_squared;
    }

    void keep_if_nearest(const sDrawable& node, const Vec3& point, const Vec3& normal)
    {
        const float distance_squared = vec3_dotf(point - start_, point - start_);
        if (!nearest || distance_squared < nearest->distance_squared)
            nearest = {node.owner, node.object_word, point, normal, distance_squared};
    }

    Vec3 start_, direction_;
    RayTest test_;
};

}  // namespace

bool viewdb_init()
{
    viewdb_tidyup();
    return cells.resize(GRID_SIDE * GRID_SIDE) || report_failure("Error Allocating Memory for View Database");
}

void viewdb_tidyup()
{
    cells.clear();
    packed_at.clear();
    viewdb_visible.clear();
}

ViewCell viewdb_cell_at(const Vec3& position)
{
    const float column = (position.x + GRID_REACH) / VIEW_CELL_SIZE, row = (position.z + GRID_REACH) / VIEW_CELL_SIZE;
    const bool inside = column >= 0.0f && column < GRID_SIDE && row >= 0.0f && row < GRID_SIDE;
    return inside ? static_cast<u32>(row) << ROW_SHIFT | static_cast<u32>(column) : NO_VIEW_CELL;
}

sLightGroup* viewdb_group(ViewCell cell)
{
    const sCell* found = find_cell(cell);
    return found ? found->group.get() : nullptr;
}

bool viewdb_add_object(sDrawable& shape, ViewCell cell)
{
    sCell* found = find_cell(cell);
    if (!found || (!found->group && !(found->group = create_group(cell))))
        return false;
    found->group->add_child(shape);
    pack(cell, shape);
    return true;
}

void viewdb_remove_object(sDrawable& shape, ViewCell cell)
{
    sCell* found = find_cell(cell);
    if (!found)
        return;
    const bool removed = found->group && found->group->remove_child(shape);
    unpack(shape);
    if (removed && found->group->children.empty())
        found->group = nullptr;
}

ViewCell viewdb_move_object(sDrawable& shape, ViewCell old_cell)
{
    const ViewCell cell = viewdb_cell_at(shape.world_bounds().centre);
    if (cell == old_cell) {
        repack(shape);
        return cell;
    }
    viewdb_remove_object(shape, old_cell);
    return viewdb_add_object(shape, cell) ? cell : NO_VIEW_CELL;
}

ViewCell viewdb_notify_move(Handle object, const Vec3& position, ViewCell old_cell)
{
    const ViewCell cell = viewdb_cell_at(position);
    if (cell == old_cell)
        return cell;
    viewdb_notify_remove(object, old_cell);
    if (sCell* found = find_cell(cell))
        found->notify_list.append(object);
    return cell;
}

void viewdb_notify_remove(Handle object, ViewCell cell)
{
    if (sCell* found = find_cell(cell))
        found->notify_list.remove(object);
}

void viewdb_draw_all()
{
    prim3d_set_view_matrix();
    light_enable_per_object();
    light_update_all();
    viewdb_visible.clear();
    for (const sCell& cell : cells) {
        if (cell.group)
            cell.group->draw(prim3d_view().to_view);
    }
}

std::span<const ViewCell> viewdb_drawn_cells()
{
    return viewdb_visible;
}

void viewdb_notify_visible()
{
    for (const ViewCell cell : viewdb_visible) {
        for (const Handle object : find_cell(cell)->notify_list)
            handle_send(object, MSG_CULTURAL_95);
    }
}

std::optional<sViewHit> viewdb_ray_search(const Vec3& start, const Vec3& direction, RayTest test)
{
    RaySearch search(start, direction, test);
    for (sCell& cell : cells) {
        if (cell.group && !cell.group->hidden()) {
            refresh_squares(cell);
            search.visit(cell);
        }
    }
    return search.nearest;
}
