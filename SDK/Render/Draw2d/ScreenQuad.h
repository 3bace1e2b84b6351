// The six screen vertices (two triangles) of an upright rectangle, placed so that texels fall on pixels.
#pragma once

#include <span>

#include "SDK/Render/Display/Vertex.h"

constexpr size_t QUAD_VERTEX_COUNT = 6;
using QuadVertices = std::span<sScreenVertex, QUAD_VERTEX_COUNT>;

// In pixels.
struct sScreenBox {
    float x, y, width, height;
};

// The texture coordinates at the top left and the bottom right.
struct sUvBox {
    float s0, t0, s1, t1;
};

void screen_quad_textured(QuadVertices vertices, Colour colour, sScreenBox box, sUvBox uv, float z, float rhw);
void screen_quad_plain(QuadVertices vertices, Colour colour, sScreenBox box, float z, float rhw);

// Cut, with its texture, to the screen as far as the current camera's right and bottom edges.
void screen_quad_clipped(QuadVertices vertices, Colour colour, sScreenBox box, sUvBox uv, float z, float rhw);

// Cuts the box, and its texture in proportion, to the limits. False when nothing is left.
bool screen_box_clip(sScreenBox& box, sUvBox& uv, sScreenBox limits);
