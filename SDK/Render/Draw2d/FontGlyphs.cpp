// The two ways in which a glyph reaches the screen.
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "SDK/Render/Draw2d/Font.h"

namespace {

sScreenBox clip_box()
{
    const sClipRect clip = draw2d_get_clip();
    const auto left = static_cast<float>(clip.left), top = static_cast<float>(clip.top);
    return {left, top, static_cast<float>(clip.right) + 1 - left, static_cast<float>(clip.bottom) + 1 - top};
}

}  // namespace

void font_reset_draw_state()
{
    for (const RenderState state : {RenderState::DepthMode, RenderState::FogMode, RenderState::Specular})
        rstate_set(state, 0);
}

sPieceQuad font_piece_quad(const sFont& font, i32 x, i32 y, const sGlyphPiece& piece)
{
    const sRect page = font.data->pages[piece.page]->surface->bounds();
    const Vec2 texel = {1.0f / static_cast<float>(page.width), 1.0f / static_cast<float>(page.height)};
    return {
        {x + piece.x_offset * font.scale.x, y + piece.y_offset * font.scale.y, piece.width * font.scale.x,
         piece.height * font.scale.y},
        {piece.x * texel.x, piece.y * texel.y, (piece.x + piece.width) * texel.x, (piece.y + piece.height) * texel.y}};
}

void font_apply_page(const sFont& font, const sGlyphPiece& piece)
{
    shader_apply(font.shader, sTextureBinding{font.data->pages[piece.page].get(), shader_get_filter(font.filter), 0});
}

void font_draw_glyph_quads(const sFont& font, i32 x, i32 y, Colour colour, const sGlyph& glyph)
{
    for (const sGlyphPiece& piece : glyph.pieces) {
        sPieceQuad quad = font_piece_quad(font, x, y, piece);
        if (!screen_box_clip(quad.box, quad.uv, clip_box()))
            continue;
        sScreenVertex vertices[QUAD_VERTEX_COUNT];
        screen_quad_textured(vertices, colour, quad.box, quad.uv, 0.0f, 1.0f);
        font_apply_page(font, piece);
        drawprim_draw(Primitive::Triangles, vertices);
    }
}

void font_draw_glyph_blits(const sFont& font, i32 x, i32 y, Colour, const sGlyph& glyph)
{
    for (const sGlyphPiece& piece : glyph.pieces) {
        const sScreenBox box = font_piece_quad(font, x, y, piece).box;
        draw2d_blit_rect({round_to_int(box.x), round_to_int(box.y), round_to_int(box.width), round_to_int(box.height)},
                         *font.data->pages[piece.page]->surface, sRect{piece.x, piece.y, piece.width, piece.height},
                         BLIT_STRETCH | BLIT_COLOUR_KEY);
    }
}
