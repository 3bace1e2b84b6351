// Makes textures and pictures from ".texture" recipes (docs/makers/textures.md).
#include "UTILS/Forge/Textures/TextureMaker.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/Render/Textures/ImageFormat.h"
#include "UTILS/Forge/Image/Mips.h"
#include "UTILS/Forge/Image/PictureFiles.h"
#include "UTILS/Forge/Textures/Canvas.h"

namespace {

// Small pictures are enlarged, and what is clear shows a chequerboard.
Image preview_of(const Image& image, AceAlpha alpha)
{
    constexpr int LEAST_SIDE = 512, SQUARE = 16;
    constexpr Rgba SQUARES[] = {{0.34f, 0.4f, 0.48f, 1}, {0.42f, 0.48f, 0.56f, 1}};
    const int zoom = std::max(1, LEAST_SIDE / std::max(image.width(), image.height()));
    return image_generate(image.width() * zoom, image.height() * zoom, [&](int x, int y) {
        Rgba pixel = image.at(x / zoom, y / zoom);
        if (alpha != AceAlpha::Blended)
            pixel.a = alpha == AceAlpha::None || pixel.a >= CUT_OUT_THRESHOLD ? 1 : 0;
        return rgba_blend(SQUARES[(x / SQUARE + y / SQUARE) % 2], pixel, Blend::Over);
    });
}

void write_preview(const sJob& job, std::string_view name, const Image& image, AceAlpha alpha)
{
    const char* folder = std::getenv("FORGE_PREVIEW");
    if (!folder)
        return;
    const std::string path = folder / std::filesystem::path(name).filename().replace_extension(".png");
    if (!files_write_all(path, png_encode(preview_of(image, alpha))))
        throw RecipeError(job.source, "cannot write " + path);
}

sAceOptions read_options(const sStatement& statement, const Image& image)
{
    const sAceOptions options = {
        .alpha = statement.flag("cutout")    ? AceAlpha::CutOut
                 : statement.flag("blended") ? AceAlpha::Blended
                                             : AceAlpha::None,
        .mips = statement.keyword == "texture",
        .dither = statement.flag("dither"),
    };
    if (options.mips && !(std::has_single_bit<u32>(image.width()) && std::has_single_bit<u32>(image.height())))
        statement.refuse("the sides of a texture are powers of two");
    if (options.alpha == AceAlpha::CutOut && image.width() % 8 != 0)
        statement.refuse("the width of a cut-out is a multiple of 8");
    return options;
}

// An opaque picture is drawn on black.
void flatten(Image& image)
{
    for (Rgba& pixel : image.pixels())
        pixel = rgba_blend({0, 0, 0, 1}, pixel, Blend::Over);
}

}  // namespace

Image draw_texture(const sStatement& statement)
{
    const Vec2 size = statement.option<Vec2>("size");
    const Vec2 units = statement.option("units", size);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > IMAGE_MAX_SIDE || units.x == 0 || units.y == 0)
        statement.refuse("the size is out of bounds");
    Image image(round_to_int(size.x), round_to_int(size.y));
    canvas_draw({&image, statement.flag("tiling") ? Edge::Wrap : Edge::Clamp, units,
                 placement_scale({size.x / units.x, size.y / units.y})},
                statement.children);
    return image;
}

void make_texture(const sJob& job, const sStatement& statement)
{
    if (statement.keyword != "texture" && statement.keyword != "picture")
        statement.refuse_keyword();
    const auto name = statement.argument<std::string>(0);
    Image image = draw_texture(statement);
    const sAceOptions options = read_options(statement, image);
    if (options.alpha == AceAlpha::None)
        flatten(image);
    if (!ends_with_nocase(name, ".bmp"))
        return job_write_image(job, name, image, options);
    job_write(job, name, bmp_encode(image));
    write_preview(job, name, image, AceAlpha::None);
}

void make_textures(sJob& job, const Statements& recipe)
{
    for (const sStatement& statement : recipe)
        make_texture(job, statement);
}

void job_write_image(const sJob& job, std::string_view name, const Image& image, sAceOptions options)
{
    job_write_stream(job, name, ace_encode(image, options));
    write_preview(job, name, image, options.alpha);
}
