// A shape instance places a shape in the world, with its own node matrices, visible parts, lights and animation time.
#pragma once

#include "SDK/Render/Shapes/AnimPlayer.h"
#include "SDK/Render/Shapes/Drawable.h"

enum class InstanceKind : u16 {
    Simple = 3,    // every node stays at rest
    Nodes = 4,     // its owner may move the nodes
    Animated = 5,  // and so does an animation
};

constexpr i32 NO_LEVEL = -1;
constexpr u32 ALL_PARTS = 0xFFFFFFFF;

// What the parts that wait in the depth-sorted list share.
struct sDeferredParts {
    u32 count = 0;
    i32 level = NO_LEVEL;
    Mat34 to_view{};
    Ref<sLightSnapshot> lights;
};

struct sShapeInstance final : sDrawable {
    // Culls it, picks its level of detail, and draws or queues its parts. Queued ones appear at `zsort_flush`.
    void draw(const Mat34& to_view, u32 clip = VIEW_CLIP_ALL) override;
    sBoundingSphere world_bounds() const override;

    const Mat34& matrix() const { return placement; }
    void set_matrix(const Mat34& matrix);
    const Mat34& local_matrix(size_t node) const { return locals.empty() ? shape->nodes[node].rest : locals[node]; }

    // These do nothing, or answer 0, unless it is animated.
    const sAnimation* animation() const { return player.animation; }
    float animation_length() const { return player.animation ? player.animation->duration : 0.0f; }
    float animation_time() const { return player.time; }
    // In seconds. The node matrices follow at once.
    void set_animation_time(float time);
    // Starts another of the shape's animations, and answers the one that it replaces; null when its nodes do not match.
    const sAnimation* set_animation(const sAnimation& animation);
    // Makes the root's movement count from where the instance is now.
    void rebase_animation();

    InstanceKind kind = InstanceKind::Simple;
    Ref<sShape> shape;
    i32 level = NO_LEVEL;       // chosen at the last draw
    u32 part_mask = ALL_PARTS;  // a sub-object is drawn while its bit is set
    sAnimPlayer player;         // `player.nodes[n].driver` takes a node away from the animation

    Mat34 placement = MAT34_IDENTITY;  // written by `set_matrix`, and by an animation that moves the root
    Mat34 leading = MAT34_IDENTITY;    // the root's animated matrix, and then this, make the placement
    HeapArray<Mat34> locals;           // each node in its parent's frame; empty for a simple instance
    HeapArray<u8> part_clips;          // the clip code of each sub-object at the last draw
    sDeferredParts deferred;
};

// Of the simplest kind that serves the shape. Without an animation, the shape's first.
Ref<sShapeInstance> shape_inst_create(sShape& shape, const Mat34& matrix, const sAnimation* animation = nullptr);
Ref<sShapeInstance> shape_inst_create_simple(sShape& shape, const Mat34& matrix);
Ref<sShapeInstance> shape_inst_create_nodes(sShape& shape, const Mat34& matrix);
Ref<sShapeInstance> shape_inst_create_animated(sShape& shape, const Mat34& matrix,
                                               const sAnimation* animation = nullptr);

// A node's matrix in its parent's frame, for the owner to read or turn; by index or by name. Null when there is no such
// node, and for a simple instance.
Mat34* shape_node_matrix(sShapeInstance& instance, u32 node);
Mat34* shape_node_matrix_ex(sShapeInstance& instance, std::string_view name);

// Draws it alone, outside the world's passes, for the current camera.
void shape_inst_draw_now(sShapeInstance& instance);

// Sends the visible, opaque parts of one level straight to `prim3d_draw`: no culling, sorting, hooks or callbacks.
// Under a Prim3dCapture this yields its silhouette, to which the blur of a rotor must not add a solid disc.
void shape_inst_draw_level(sShapeInstance& instance, u32 level, const Mat34& to_view);
