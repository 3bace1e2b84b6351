// Small surfaces, quads and blend programs for the display's tests.
#pragma once

#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Display/Texture.h"
#include "tests/Support/Display.h"

constexpr Colour RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

constexpr sStageProgram STAGE_TEXTURE = {{StageOp::SelectFirst}, {StageOp::SelectFirst}};
constexpr sStageProgram STAGE_MODULATE = {{StageOp::Modulate}, {StageOp::Modulate}};

class SmallDisplayTest : public DisplayTest {
protected:
    static constexpr i32 SIZE = 32;
    static constexpr sRect SCREEN = {0, 0, SIZE, SIZE};

    SmallDisplayTest() : DisplayTest(SIZE, SIZE) {}
};

inline Ref<sSurface> make_surface(PixelId format, i32 width, const std::vector<u32>& pixels)
{
    const i32 count = static_cast<i32>(pixels.size());
    Ref<sSurface> surface = display_create({SURFACE_TEXTURE, width, count / width, &pixfmt_get(format)});
    sSurfaceLock lock = *surface_lock(*surface);
    for (i32 i = 0; i < count; ++i)
        pixel_write(lock.row(i / width), i % width, surface->desc.format->bits, pixels[i]);
    surface_unlock(*surface, lock);
    return surface;
}

inline Ref<sTexture> make_texture(i32 width, const std::vector<u32>& pixels, PixelId format = PixelId::A8R8G8B8)
{
    return texture_create(*make_surface(format, width, pixels));
}

inline void use_program(std::initializer_list<sStageProgram> stages, BlendFactor source = BlendFactor::None,
                        BlendFactor destination = BlendFactor::None)
{
    sBlendProgram program = {0, source, destination, static_cast<u32>(stages.size())};
    std::ranges::copy(stages, program.stages.begin());
    rstate_build_blend_program(1, &program);
    rstate_set_blend_program(1);
}

inline void show_texture(const Ref<sTexture>& texture)
{
    use_program({STAGE_TEXTURE});
    rstate_set_stage(0, StageState::Texture, texture.get());
}

struct sQuad {
    Colour diffuse = COLOUR_WHITE;
    Colour specular = SPECULAR_NONE;
    float z = 0.5f;
    float uv_end = 1.0f;
};

// Clockwise from the top left.
inline std::array<sScreenVertex, 4> quad_vertices(const sRect& area, const sQuad& quad = {})
{
    const auto corner = [&](i32 right, i32 down) {
        return sScreenVertex{static_cast<float>(area.x + right * area.width) + PIXEL_CORNER_OFFSET,
                             static_cast<float>(area.y + down * area.height) + PIXEL_CORNER_OFFSET,
                             quad.z,
                             1.0f,
                             quad.diffuse,
                             quad.specular,
                             Vec2{static_cast<float>(right), static_cast<float>(down)} * quad.uv_end};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

inline void draw_quad(const sRect& area, const sQuad& quad = {})
{
    drawprim_draw(Primitive::TriangleFan, quad_vertices(area, quad));
}

inline std::vector<Colour> pixels_of(const sRect& area, const sBitmap& picture = grab())
{
    std::vector<Colour> pixels;
    for (i32 i = 0; i < area.width * area.height; ++i)
        pixels.push_back(picture.at(area.x + i % area.width, area.y + i / area.width));
    return pixels;
}
