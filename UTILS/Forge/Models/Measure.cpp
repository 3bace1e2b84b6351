// A model's measurements: the points of every node where it stands and how far the moving ones travel.
#include <algorithm>

#include "UTILS/Forge/Models/Model.h"

namespace {

template <class Visit>
void for_each_point(const sModel& model, Visit visit)
{
    for (const sModelLevel& level : model.levels) {
        for (const sBatch& batch : level.batches) {
            for (const sModelVertex& corner : batch.corners)
                visit(batch.key.node, corner.position * model.nodes[batch.key.node].in_model);
        }
    }
}

// How far the keys take each node from where it rests.
std::vector<float> node_travels(const sModel& model)
{
    std::vector<float> travels(model.nodes.size());
    for (const sModelAnimation& animation : model.animations) {
        for (size_t node = 1; node < travels.size(); ++node) {
            for (const auto& [frame, position] : animation.channels[node].positions)
                travels[node] = std::max(travels[node], vec3_length(position - model.nodes[node].rest.position));
        }
    }
    return travels;
}

}  // namespace

void model_measure(sModel& model)
{
    for_each_point(model, [&](u32, const Vec3& point) { model.extent.include(point); });
    model.bounds = {model.extent.centre(), 0.0f};

    // The farthest that a point can get is with every joint on its way stretched out straight.
    const std::vector<float> travels = node_travels(model);
    for_each_point(model, [&](u32 node, Vec3 point) {
        float reach = 0.0f;
        for (; node > 0; node = static_cast<u32>(model.nodes[node].parent)) {
            reach += travels[node];
            if (model.nodes[node].moves) {
                reach += vec3_length(point - model.nodes[node].in_model.position);
                point = model.nodes[node].in_model.position;
            }
        }
        model.bounds.radius = std::max(model.bounds.radius, reach + vec3_length(point - model.bounds.centre));
    });
}
