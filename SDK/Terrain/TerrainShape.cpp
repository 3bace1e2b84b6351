// A shape that is part of the ground, such as a cliff or a cave mouth: its vertices are pulled onto a rectangle of
// samples, which are usually holes in the grid.
#include "SDK/Terrain/TerrainShape.h"

#include "SDK/Render/Shapes/RayTests.h"
#include "Shared/Token/Values.h"

namespace {

Mat34 placement_of(const sTerrainShape& record, const sTerrainTile& tile)
{
    const sSamplePoint size = record.last - record.first;
    Mat34 placement = {MAT3_IDENTITY,
                       terrain_sample_position(tile, record.first + sSamplePoint{size.column / 2, size.row / 2})};
    mat3_rotate_y(placement.rotation, record.angles.y);
    mat3_rotate_x(placement.rotation, record.angles.x);
    mat3_rotate_z(placement.rotation, record.angles.z);
    return placement;
}

template <class Visit>
void for_each_mesh(sShape& shape, Visit visit)
{
    for (sShapeLevel& level : shape.levels) {
        for (sShapeSubObject& sub_object : level.sub_objects)
            visit(sub_object.mesh);
    }
}

template <class Visit>
void for_each_sample(const sTerrainShape& record, Visit visit)
{
    for (int row = record.first.row; row <= record.last.row; ++row) {
        for (int column = record.first.column; column <= record.last.column; ++column)
            visit(sSamplePoint{column, row});
    }
}

void pull_nearest_vertex(sMesh& mesh, const Vec3& position, const Vec3& normal)
{
    const auto distance_squared = [&](const sMeshVertex& vertex) {
        const Vec3 offset = vertex.position - position;
        return offset.x * offset.x + offset.z * offset.z;
    };
    sMeshVertex* nearest = std::min_element(mesh.vertices.begin(), mesh.vertices.end(), [&](auto& a, auto& b) {
        return distance_squared(a) < distance_squared(b);
    });
    if (nearest != mesh.vertices.end()) {
        nearest->position = position;
        nearest->normal = normal;
    }
}

void stitch(sTerrainShape& record, const sTerrainTile& tile, const Mat34& placement)
{
    sBoundingSphere& bounds = record.shape->bounds;
    for_each_sample(record, [&](sSamplePoint p) {
        const Vec3 position = mat34_to_local(placement, terrain_sample_position(tile, p));
        const Vec3 normal =
            vec3_mul_mat3_transposed(terrain_sample_normal(tile, terrain_sample_index(tile, p)), placement.rotation);
        for_each_mesh(*record.shape, [&](sMesh& mesh) { pull_nearest_vertex(mesh, position, normal); });
        bounds.radius = std::max(bounds.radius, vec3_length(position - bounds.centre));
    });
}

// No patch under the shape is culled below the shape's top.
void mark_patches(const sTerrainShape& record, sTerrainTile& tile)
{
    const sBoundingSphere bounds = record.instance->world_bounds();
    const float top = bounds.centre.y + bounds.radius;
    for_each_sample(record, [&](sSamplePoint p) {
        for (sPatchSet& set : tile.patchsets) {
            sPatch& patch = set.patches[set.index_of(terrain_nearest_cell(tile, p))];
            patch.flags |= PATCH_UNDER_SHAPE;
            patch.radius = std::max({patch.radius, top, top - patch.centre.y});
        }
    });
}

}  // namespace

bool terrain_shape_read(sTerrainShape& record, const sTerrainTile& tile, sTokenFile& file)
{
    std::string name;
    sSamplePoint &first = record.first, &last = record.last;
    if (!read_values(file, name, first.column, first.row, last.column, last.row, record.angles))
        return false;
    if (!tile.holds(first) || !tile.holds(last) || !tile.holds(last - first) || !vec3_is_finite(record.angles))
        return false;
    record.shape = shape_load(name, SHAPE_LOAD_PRIVATE);
    return static_cast<bool>(record.shape);
}

bool terrain_shape_place(sTerrainShape& record, sTerrainTile& tile)
{
    const Mat34 placement = placement_of(record, tile);
    stitch(record, tile, placement);
    record.instance = shape_inst_create(*record.shape, placement);
    if (!record.instance || !shape_compute_face_normals(*record.shape))
        return false;
    mark_patches(record, tile);
    return true;
}

std::optional<sTerrainHit> terrain_shape_hit(const sTerrainShape& record, const sTerrainRay& ray)
{
    const Mat34& placement = record.instance->matrix();
    const auto hit = shape_ray_hit(*record.shape, placement, ray.origin, ray.direction, ray.max_distance);
    if (!hit)
        return std::nullopt;
    return sTerrainHit{hit->point * placement, hit->normal * placement.rotation};
}
