// The node records with which one level of an instance is drawn.
#include "SDK/Render/Shapes/Pose.h"

Pose::Pose(const sShapeInstance& instance, const sShapeLevel& level, const Mat34& to_view)
    : count_(level.parents.size())
{
    nodes_[0] = prim3d_node(to_view);
    if (instance.shape->flags & SHAPE_SKINNED)
        compose_skinned(instance, level);
    else
        compose_rigid(instance, level);
}

// A node without a parent hangs from the instance itself.
void Pose::compose_rigid(const sShapeInstance& instance, const sShapeLevel& level)
{
    for (size_t node = 1; node < count_; ++node)
        nodes_[node] = prim3d_node(instance.local_matrix(node) * nodes_[std::max(level.parents[node], 0)].to_view);
}

// The bones stay in the shape's frame, where the vertices are blended before node 0 draws them.
void Pose::compose_skinned(const sShapeInstance& instance, const sShapeLevel& level)
{
    for (size_t node = 1; node < count_; ++node) {
        const i32 parent = level.parents[node];
        const Mat34& local = instance.local_matrix(node);
        nodes_[node] = {parent == NO_PARENT ? local : local * nodes_[parent].to_view, {}};
    }
    for (size_t node = 1; node < count_; ++node)
        nodes_[node].to_view = instance.shape->nodes[node].inverse_bind * nodes_[node].to_view;
}
