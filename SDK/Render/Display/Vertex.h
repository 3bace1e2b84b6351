// The vertex types. Object vertices go into the engine's own pipeline; screen vertices come out of it and are all that
// the device draws. A type with more than one set of texture coordinates has the further sets behind the first.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"

struct sObjectVertex {
    Vec3 position;
    Vec3 normal;
    Colour diffuse;
    Colour specular;
    Vec2 uv;
};

// Pixel centres lie on whole numbers. Triangles that run anticlockwise on the screen are not drawn.
struct sScreenVertex {
    float x, y;  // y runs down
    float z;     // 0 at the near plane, 1 at the far plane
    float rhw;   // 1 / view depth
    Colour diffuse;
    Colour specular;  // its alpha is the fog factor: 255 is clear air
    Vec2 uv;
};

constexpr Colour SPECULAR_NONE = COLOUR_BLACK;  // no highlight and no fog

// Added to a pixel's coordinates, gives its top left corner: where a quad must start to show texels one to one.
constexpr float PIXEL_CORNER_OFFSET = -0.5f;

using VertexType = u32;
constexpr u32 MAX_UV_SETS = 8;
constexpr VertexType VERTEX_VIEW = 0;    // a position and one word
constexpr VertexType VERTEX_OBJECT = 1;  // to 8, with as many sets of texture coordinates
constexpr VertexType VERTEX_SCREEN = 9;  // to 16
constexpr VertexType VERTEX_TYPE_COUNT = VERTEX_SCREEN + MAX_UV_SETS;

constexpr u32 vertex_uv_sets(VertexType type)
{
    return type >= VERTEX_SCREEN ? type - MAX_UV_SETS : type;
}

constexpr u32 vertex_stride(VertexType type)
{
    if (type == VERTEX_VIEW)
        return sizeof(Vec3) + sizeof(u32);
    const size_t with_one_set = type >= VERTEX_SCREEN ? sizeof(sScreenVertex) : sizeof(sObjectVertex);
    return static_cast<u32>(with_one_set + (vertex_uv_sets(type) - 1) * sizeof(Vec2));
}
