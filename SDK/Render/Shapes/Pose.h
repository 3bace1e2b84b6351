// The node records with which one level of an instance is drawn.
#pragma once

#include "SDK/Render/Shapes/Instance.h"

// Each call of a nested draw has its own: a full depth-sorted list draws another instance in the middle of this one.
class Pose {
public:
    // `to_view` takes the instance's own frame into view space.
    Pose(const sShapeInstance& instance, const sShapeLevel& level, const Mat34& to_view);

    std::span<const sPrim3dNode> nodes() const { return {nodes_.data(), count_}; }

private:
    void compose_rigid(const sShapeInstance& instance, const sShapeLevel& level);
    void compose_skinned(const sShapeInstance& instance, const sShapeLevel& level);

    std::array<sPrim3dNode, MAX_SHAPE_NODES> nodes_;
    size_t count_;
};
