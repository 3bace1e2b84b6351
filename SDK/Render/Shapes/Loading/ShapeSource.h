// A shape file's tables and sub-objects as they were read and checked. They last only until the meshes are built.
#pragma once

#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Lights/Material.h"
#include "SDK/Render/Lights/Texgen.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Shapes/Loading/ShapeReader.h"
#include "SDK/Render/Shapes/Shape.h"

// A bit for each texture slot, or for each set of texture coordinates.
using SlotMask = u32;

// How one texture slot gets its coordinates.
struct sUvOp {
    TextureAddress address = TextureAddress::Tile;
    sTexgen texgen;       // its source set counts as the file does; TexgenMode::None shares another slot's
    u32 shared_slot = 0;  // whose coordinates it uses: its own, unless it shares
};

using LightConfig = std::vector<sUvOp>;

struct sTextureSource {
    std::string image;
    TextureFilter filter;
    float lod_bias;
};

constexpr u32 VERTEX_STATE_ALWAYS_LIT = 0x1;  // even the vertices that only back faces use

struct sVertexState {
    u32 flags;
    u32 node;
    Ref<sLightMaterial> material;
    u32 config;
    PrimitiveClass primitive_class;
    u32 skin_node = NO_INDEX;
};

struct sPrimState {
    const sShader* shader;
    std::vector<u32> textures;  // for each slot; NO_INDEX for none
    u32 depth_offset;
    u32 vertex_state;  // or NO_INDEX
    u32 alpha_test = 0;
    u32 config = 0;
    u32 depth_mode = NO_INDEX;
    std::array<Ref<sTexture>, MAX_SHADER_SLOTS> loaded;
};

struct sShapeTables {
    bool skinned = false;
    size_t node_count = 0;
    std::vector<std::optional<sBoundingSphere>> volumes;
    std::vector<const sShader*> shaders;
    std::vector<Vec3> points, normals;
    std::vector<Vec2> uv_points;
    std::vector<sTextureSource> textures;
    std::vector<LightConfig> configs;
    std::vector<sVertexState> vertex_states;
    std::vector<sPrimState> prim_states;
};

// Which sets of texture coordinates a sub-object keeps, and which slots get a set of their own. Both are packed.
struct sUvLayout {
    SlotMask sources = 0, outputs = 0;

    void add(const LightConfig& config, SlotMask slots_in_use);
    u32 input_sets() const { return std::max(std::popcount(sources), 1); }
    u32 output_sets() const { return std::max(std::popcount(outputs), 1); }
    std::optional<u32> input_position(u32 set) const { return position(sources, set); }
    std::optional<u32> output_position(u32 slot) const { return position(outputs, slot); }

private:
    static std::optional<u32> position(SlotMask mask, u32 bit);
};

struct sVertexSet {
    u32 state, first, count;
};

struct sPrimitiveSource {
    enum class Kind { State, Points, Lines, Triangles };

    Kind kind;
    u32 state = NO_INDEX;  // the primitive state in force
    std::vector<u16> indices;
    std::vector<Vec3> face_normals;
};

struct sSubObjectSource {
    sUvLayout layout;
    std::vector<sVertexSet> vertex_sets;
    std::vector<u32> set_of_vertex;  // NO_INDEX for one that nothing draws
    std::vector<sPrimitiveSource> primitives;
};

// From "shape_header" to "prim_states". The shape gets its flags, its sphere and its nodes.
bool shape_read_tables(ShapeReader& in, sShapeTables& tables, sShape& shape);
bool shape_read_light_config(ShapeReader& in, LightConfig& config);

// The sub-object gets its header and its vertices. `number` is its priority unless the file gives one.
bool shape_read_sub_object(ShapeReader& in, const sShapeTables& tables, const sShape& shape, u32 number,
                           sShapeSubObject& sub_object, sSubObjectSource& source);

// Makes the records of its mesh. The textures of its primitive states must have been loaded.
bool shape_build_sub_object(const sShapeTables& tables, const sSubObjectSource& source, sShapeSubObject& sub_object);

SlotMask shader_slots_in_use(const sShader& shader);
