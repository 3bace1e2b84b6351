// A model as its recipe describes it, ready to be written as a shape file.
#pragma once

#include "SDK/GEN/Maths/Quaternion.h"
#include "SDK/Render/Lights/MeshVertex.h"
#include "UTILS/Forge/Models/Material.h"
#include "UTILS/Forge/Models/Space.h"

constexpr u32 DEFAULT_PART = 31;       // the one mask bit that no game object switches
constexpr int MODEL_FRAME_RATE = 100;  // key times are whole frames

struct sModelNode {
    std::string name;
    int parent = -1;
    Mat34 rest = MAT34_IDENTITY;      // in the parent's frame
    Mat34 in_model = MAT34_IDENTITY;  // at rest
    bool moves = false;               // the bounding sphere must hold it however it turns
};

// In its node's frame.
struct sModelVertex {
    Vec3 position, normal;
    Vec2 uv;
    float shade;
};

// Whatever one draw can take.
struct sBatchKey {
    u32 node = 0;
    u32 part = DEFAULT_PART;
    u32 separate_node = 0;  // the node for which it must have a sub-object of its own; 0 for none
    PrimitiveClass primitive = PrimitiveClass::Triangles;
    sLook look;

    friend bool operator==(const sBatchKey&, const sBatchKey&) = default;
};

struct sBatch {
    sBatchKey key;
    std::vector<sModelVertex> corners;  // one, two or three for each primitive
};

struct sModelLevel {
    float distance;  // metres, up to which it is drawn
    std::vector<sBatch> batches;
};

struct sModelChannel {
    std::map<u32, Vec3> positions;  // by frame
    std::map<u32, Quat> rotations;
};

struct sModelAnimation {
    std::string name;
    std::vector<sModelChannel> channels;  // one for each node
};

struct sModelSphere {
    Vec3 centre;
    float radius;
};

struct sModel {
    std::string name;
    std::vector<sModelNode> nodes;
    std::vector<sModelLevel> levels;  // the finest first
    std::vector<sModelAnimation> animations;
    sExtent extent;  // at rest
    sModelSphere bounds{};
};

// Every model of a recipe.
std::vector<sModel> models_of(const std::vector<sStatement>& recipe);

sModelAnimation animation_of(const sStatement& animation, std::vector<sModelNode>& nodes);

// Sets the extent and the bounding sphere.
void model_measure(sModel& model);
