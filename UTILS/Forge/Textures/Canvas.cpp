// What the drawing statements of a recipe work on.
#include "UTILS/Forge/Textures/Canvas.h"

#include "UTILS/Forge/Image/Filters.h"
#include "UTILS/Forge/Textures/Paints.h"
#include "UTILS/Forge/Textures/Renders.h"
#include "UTILS/Forge/Textures/Shapes.h"

namespace {

constexpr Rgba WHITE = {1, 1, 1, 1};

Blend read_blend(const sStatement& statement, Blend otherwise)
{
    static const std::map<std::string_view, Blend> blends = {
        {"over", Blend::Over},         {"add", Blend::Add},       {"erase", Blend::Erase},     {"tint", Blend::Tint},
        {"multiply", Blend::Multiply}, {"screen", Blend::Screen}, {"overlay", Blend::Overlay},
    };
    const auto name = statement.find<std::string>("blend");
    if (name && !blends.contains(*name))
        statement.refuse("there is no blend \"" + *name + '"');
    return name ? blends.at(*name) : otherwise;
}

sCanvas styled(sCanvas canvas, const sStatement& statement)
{
    canvas.blend = read_blend(statement, canvas.blend);
    canvas.opacity *= statement.option("opacity", 1.0f);
    return canvas;
}

sCanvas placed(sCanvas canvas, Vec2 at, float turn, Vec2 scale)
{
    canvas.placement = canvas.placement * placement_move(at) * placement_turn(turn) * placement_scale(scale);
    return canvas;
}

sCanvas grouped(const sCanvas& canvas, const sStatement& statement)
{
    return placed(styled(canvas, statement), statement.option("at", Vec2{0, 0}), statement.option("turn", 0.0f),
                  statement.option("scale", Vec2{1, 1}));
}

sBrush brush_of(const sCanvas& canvas, Paint paint)
{
    return {std::move(paint), canvas.blend, canvas.opacity, canvas.shade};
}

// On a clear picture of its own.
Image draw_apart(const sCanvas& canvas, const Statements& drawing)
{
    Image layer(canvas.image->width(), canvas.image->height());
    canvas_draw({&layer, canvas.edge, canvas.size, canvas.placement, Blend::Over, 1, canvas.shade}, drawing);
    return layer;
}

void paint_clipped(const sCanvas& canvas, const Outline& outline, const Statements& drawing)
{
    Image layer = draw_apart(canvas, drawing);
    Image mask(layer.width(), layer.height());
    paint_outline(mask, outline, {[](Vec2) { return WHITE; }}, canvas.edge);
    image_mask(layer, mask);
    paint_layer(*canvas.image, layer, canvas.blend, canvas.opacity);
}

void draw_shape(const sCanvas& canvas, const sStatement& shape, const Outline& outline)
{
    Paint paint;
    if (shape.children.empty())
        paint = [colour = rgba_from_colour(shape.argument<Colour>(0))](Vec2) { return colour; };
    else if (const sStatement& only = shape.children.front(); shape.children.size() == 1 && !only.has("opacity"))
        paint = read_paint(only, canvas);

    if (paint)
        paint_outline(*canvas.image, outline, brush_of(canvas, paint), canvas.edge);
    else
        paint_clipped(canvas, outline, shape.children);
}

void draw_group(const sCanvas& canvas, const sStatement& statement)
{
    canvas_draw(grouped(canvas, statement), statement.children);
}

void draw_layer(const sCanvas& canvas, const sStatement& statement)
{
    const sCanvas inner = grouped(canvas, statement);
    paint_layer(*canvas.image, draw_apart(inner, statement.children), inner.blend, inner.opacity);
}

// Two numbers of 0 to 1 as a place in the area, or in the oval that fits it.
Vec2 scatter_place(const sStatement& statement, const sCanvas& canvas, Vec2 chance)
{
    const Vec2 size = statement.option("size", canvas.size);
    if (statement.flag("oval")) {
        const Vec2 way = {std::cos(TWO_PI * chance.x), std::sin(TWO_PI * chance.x)};
        chance = Vec2{0.5f, 0.5f} + way * (0.5f * std::sqrt(chance.y));
    }
    return statement.option("at", Vec2{0, 0}) + Vec2{size.x * chance.x, size.y * chance.y};
}

void draw_scatter(const sCanvas& canvas, const sStatement& statement)
{
    const auto seed = static_cast<u32>(statement.option("seed", 0));
    for (int copy = 0; copy < statement.argument<int>(0); ++copy) {
        int draws = 0;
        const auto chance = [&] { return noise_random(copy, draws++, seed); };
        const auto within = [&](std::string_view option, float otherwise) {
            const Vec2 range = statement.option(option, Vec2{otherwise, otherwise});
            return range.x + (range.y - range.x) * chance();
        };
        const Vec2 at = scatter_place(statement, canvas, {chance(), chance()});
        const float turn = within("turn", 0), scale = within("scale", 1);
        sCanvas inner = placed(styled(canvas, statement), at, turn, {scale, scale});
        inner.shade *= within("shade", 1);
        canvas_draw(inner, statement.children);
    }
}

void apply_mask(const sCanvas& canvas, const sStatement& statement)
{
    image_mask(*canvas.image, draw_apart(canvas, statement.children));
}

void apply_blur(const sCanvas& canvas, const sStatement& statement)
{
    const Vec2 radius = statement.argument<Vec2>(0);
    image_blur(*canvas.image, {radius.x * canvas.zoom().x, radius.y * canvas.zoom().y}, canvas.edge);
}

void apply_emboss(const sCanvas& canvas, const sStatement& statement)
{
    const Image heights = statement.children.empty() ? *canvas.image : draw_apart(canvas, statement.children);
    image_emboss(*canvas.image, heights, statement.argument<float>(0) * canvas.zoom().x, canvas.edge);
}

void apply_warp(const sCanvas& canvas, const sStatement& statement)
{
    image_warp(*canvas.image, statement.argument<float>(0) * canvas.zoom().x, read_noise_grid(statement),
               read_octaves(statement), canvas.edge);
}

void apply_shadow(const sCanvas& canvas, const sStatement& statement)
{
    const Vec2 offset = canvas.placement(statement.option("offset", Vec2{0, 0})) - canvas.placement.origin;
    image_shadow(*canvas.image, offset, statement.option<float>("radius") * canvas.zoom().x,
                 rgba_from_colour(statement.argument<Colour>(0)), canvas.edge);
}

void apply_recolour(const sCanvas& canvas, const sStatement& statement)
{
    image_recolour(*canvas.image, read_ramp(statement));
}

void apply_grain(const sCanvas& canvas, const sStatement& statement)
{
    image_grain(*canvas.image, statement.argument<float>(0), static_cast<u32>(statement.option("seed", 0)));
}

void draw_statement(const sCanvas& canvas, const sStatement& statement)
{
    static const std::map<std::string_view, void (*)(const sCanvas&, const sStatement&)> operations = {
        {"group", draw_group},        {"layer", draw_layer},    {"scatter", draw_scatter}, {"mask", apply_mask},
        {"blur", apply_blur},         {"emboss", apply_emboss}, {"warp", apply_warp},      {"shadow", apply_shadow},
        {"recolour", apply_recolour}, {"grain", apply_grain},   {"render", draw_render},
    };
    if (const auto operation = operations.find(statement.keyword); operation != operations.end())
        operation->second(canvas, statement);
    else if (const Paint paint = read_paint(statement, canvas))
        paint_all(*canvas.image, brush_of(styled(canvas, statement), paint));
    else if (const auto outline = read_shape(statement, canvas))
        draw_shape(styled(canvas, statement), statement, outline_placed(*outline, canvas.placement));
    else
        statement.refuse_keyword();
}

}  // namespace

void canvas_draw(const sCanvas& canvas, const Statements& drawing)
{
    for (const sStatement& statement : drawing)
        draw_statement(canvas, statement);
}
