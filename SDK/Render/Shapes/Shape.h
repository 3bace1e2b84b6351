// A shape is a loaded model (docs/formats/shapes.md): nodes, levels of detail and animations. It is shared by the
// instances that place it in the world (Instance.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "SDK/GEN/Memman/RefCounted.h"
#include "SDK/Render/Geometry/Mesh.h"
#include "SDK/Render/Shapes/Animation.h"

struct sShapeInstance;
struct sSymbol;

constexpr u32 MAX_SHAPE_NODES = 60;

struct sBoundingSphere {
    Vec3 centre;
    float radius;
};

struct sBoundingBox {
    Vec3 min, max;
};

// One sub-object of one instance, on its way to the screen.
struct sPartDraw {
    sShapeInstance& instance;
    u32 index;  // within the instance's current level
    std::span<const sPrim3dNode> nodes;
    u32 clip;  // the instance's
};

using PartCallback = void (*)(const sPartDraw& draw);

constexpr u32 PART_PRIORITY_MASK = 0xFF;
constexpr u32 PART_DEPTH_SORTED = 0x100;
constexpr u32 PART_OWN_CLIP_TEST = 0x200;
constexpr u32 PART_NO_SPECULAR = 0x400;
constexpr u32 PART_USER_SHIFT = 11;  // the bits from here up are the game's

// In the shape's frame, with every node at rest.
struct sShapeTriangle {
    Vec3 corners[3];
    Vec3 normal;
};

// A part of a level, which is shown or hidden, and sorted by depth, as a whole.
struct sShapeSubObject {
    PartCallback draw = nullptr;            // one of PartDraw.h; the game may put its own in front
    std::optional<sBoundingSphere> bounds;  // in the shape's frame
    u32 flags = 0;
    u32 node = 0;  // of its first vertices
    sMesh mesh;
    std::vector<u8> vertex_nodes;       // in whose frame each vertex is given
    std::vector<u16> triangle_corners;  // of all its triangle lists
    HeapArray<sShapeTriangle> triangles;

    // Its bit in an instance's `part_mask`.
    u32 mask_bit() const { return 1u << (flags & PART_PRIORITY_MASK) % 32; }
};

struct sShapeLevel {
    float distance_squared = 0.0f;  // up to which it is drawn
    HeapArray<i32> parents;         // NO_PARENT or an earlier node, for each node
    std::vector<sShapeSubObject> sub_objects;
};

struct sShapeNode {
    const sSymbol* name;  // null for none
    Mat34 rest;           // in its parent's frame. An instance's own placement stands in for that of node 0
    Mat34 inverse_bind;   // skinned shapes: from the shape's frame into the node's, at rest
};

struct sShapeAnimation {
    const sSymbol* name = nullptr;
    HeapPtr<sAnimation> animation;
};

// What `kind`, `a` and `b` mean is between the file and the game.
struct sGeometryRef {
    u32 kind;
    u16 level, sub_object, a, b;
};

struct sNamedGeometry {
    const sSymbol* name = nullptr;
    HeapArray<sGeometryRef> refs;
};

constexpr u32 SHAPE_SKINNED = 0x1;
constexpr u32 SHAPE_POINT = 0x2;        // all its parts are sorted by depth
constexpr u32 SHAPE_FIXED_LEVEL = 0x4;  // its instances keep the level that their owner gives them

struct sShape : sRefCounted {
    ~sShape() override;

    u32 flags = 0;
    sBoundingSphere bounds{};
    sBoundingBox box{};               // of the finest level, at rest
    std::vector<sShapeLevel> levels;  // the coarsest first
    HeapArray<sShapeNode> nodes;      // at least one
    HeapArray<sShapeAnimation> animations;
    HeapArray<sNamedGeometry> named_geometry;
};

constexpr u32 SHAPE_LOAD_PRIVATE = 0x1;  // a copy of its own, which the caller may change

// A relative path without a directory is looked for in the folders of `paths_set_shape_dirs`. Without a texture
// directory, textures come from the current one. The shaders, and any material palette, must be loaded.
Ref<sShape> shape_load_from(std::string_view directory, std::string_view path, std::string_view texture_directory = {},
                            u32 flags = 0);

inline Ref<sShape> shape_load(std::string_view path, u32 flags = 0)
{
    return shape_load_from({}, path, {}, flags);
}

// The shape that `shape_load` would share, if it is loaded already.
Ref<sShape> shape_find_loaded(std::string_view path);

// Sees each sub-object as it is loaded, and may change its flags or its draw callback. False fails the load.
inline bool (*shape_sub_object_hook)(sShapeSubObject& sub_object, sShape& shape) = nullptr;

// For a shape that has no instances yet. The coarsest level always stays.
void shape_drop_finest_levels(sShape& shape, size_t count);

// In any letter case; NO_NODE when there is none.
u32 shape_find_node(const sShape& shape, std::string_view name);
const sAnimation* shape_find_animation(const sShape& shape, std::string_view name);
// Letter case counts.
const sNamedGeometry* shape_find_named_geometry(const sShape& shape, std::string_view name);

// The game's own flag bits. Setting fails when one of them is set, clearing when one is clear.
bool shape_set_subobject_bits(sShape& shape, u32 level, u32 sub_object, u32 bits);
bool shape_clear_subobject_bits(sShape& shape, u32 level, u32 sub_object, u32 bits);
