// The geometry pipeline over a small view, unlit unless a test says otherwise.
#pragma once

#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "tests/Support/View.h"

class PipelineTest : public ViewTest {
protected:
    PipelineTest()
    {
        prim3d_init();
        prim3d_set_view_matrix();
        light_set_mode(LightMode::VertexColours);
    }
    ~PipelineTest() override { prim3d_tidyup(); }

    static sMeshVertex vertex(const Vec3& position, Vec2 uv = {}, Colour colour = COLOUR_WHITE)
    {
        return {position, {0, 0, -1}, colour, SPECULAR_NONE, uv};
    }

    static Vec2 pixel_of(const sScreenVertex& vertex) { return {std::round(vertex.x), std::round(vertex.y)}; }
};
