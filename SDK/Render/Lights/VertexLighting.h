// What the geometry pipeline calls to colour vertices and to make their texture coordinates.
#pragma once

#include "SDK/Render/Lights/Light.h"
#include "SDK/Render/Lights/LightSample.h"
#include "SDK/Render/Lights/Lighting.h"

// The state that a new renderer starts with.
void lighting_reset();

struct sLitColours {
    Colour diffuse;
    Colour specular;  // its alpha is the fog factor
};

// The current node's view of the camera and of the primary light, for the texture generators.
struct sTexgenFrame {
    Mat3 to_camera;
    Mat3 light_basis;  // its forward axis is the primary light's direction
};

// Lights vertices of one node by the lighting state and the active lights as they are when it is made.
class VertexLighter {
public:
    VertexLighter(const sVertexSource& source, const sPrim3dNode& node, PrimitiveClass primitives);

    // Works out beforehand what the vertices need that depends on nothing but their own place and normal: in a loop of
    // its own, the long chains of arithmetic of many vertices overlap. Only these can be lit after it.
    void prepare(std::span<const u32> indices);
    // Writes the source's `output_sets` pairs to `uvs`.
    sLitColours light(size_t index, float depth, Vec2* uvs);

    // For the statistics.
    u32 lights_per_vertex() const;

private:
    void start_sample(size_t index, const sMeshVertex& vertex, float depth);
    sLitColours colours(const sMeshVertex& vertex);
    sLitColours light_fully(const sLightColour& surface, const sLightColour& glow, u8 alpha);
    sLitColours light_by_primary(const sMeshVertex& vertex, const Vec3& normal);

    const sVertexSource& source_;
    std::span<sLight* const> lights_;
    const sLight* primary_;  // null unless it is active
    LightMode mode_;
    bool needs_reflection_;
    bool copies_uv_;  // nothing to generate: the one output set is set 0
    sLightSample sample_;
};

// From Texgen.cpp.
bool texgen_needs_reflection();
bool texgen_copies_first_set();
sTexgenFrame texgen_frame(const sPrim3dNode& node, const sLight* primary);
void texgen_generate(const sVertexSource& source, size_t index, const sLightSample& sample, const sTexgenFrame& frame,
                     Vec2* uvs);
