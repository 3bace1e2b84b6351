// Pictures of the game's own shapes, drawn through the engine by ShapeView, for other pictures to place.
#include "UTILS/Forge/Textures/Renders.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/Programs.h"
#include "UTILS/Forge/Image/Filters.h"
#include "UTILS/Forge/Image/PictureFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BLACK = "#000000", WHITE = "#ffffff";

std::string numbers(const std::vector<float>& values)
{
    std::string text;
    for (const float value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

// ShapeView's options, as its command line takes them.
std::vector<std::string> view_arguments(const sStatement& statement)
{
    const std::string shape = statement.argument<std::string>(0);
    if (shape.empty() || shape.find("..") != shape.npos || shape.front() == '/' || shape.front() == '-')
        statement.refuse("a shape is named from the shapes' folders");
    std::vector<std::string> arguments = {shape, "area=" + statement.option<std::string>("area", "Bel"),
                                          "fov=" + std::to_string(statement.option("fov", 60.0f)),
                                          "light=" + std::to_string(statement.option("light", 1.0f))};
    for (const char* option : {"eye", "look"}) {
        if (statement.has(option))
            arguments.push_back(option + ("=" + numbers(statement.option<std::vector<float>>(option))));
    }
    return arguments;
}

bool run_shape_view(const std::string& picture, std::vector<std::string> arguments, std::string_view background)
{
    arguments.insert(arguments.begin(), picture);
    arguments.push_back("background=" + std::string(background));
    return program_run_beside("ShapeView", arguments);
}

std::optional<Image> read_picture(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::error_code ignored;
    fs::remove(path, ignored);
    return png_decode(bytes.str());
}

// The shape on black and on white tells each pixel's cover and its colour.
Image matte(const Image& on_black, const Image& on_white)
{
    Image shape(on_black.width(), on_black.height());
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            const Rgba b = on_black.at(x, y), w = on_white.at(x, y);
            const float cover = std::clamp(1.0f - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / 3.0f, 0.0f, 1.0f);
            const float keep = cover > 0 ? 1.0f / cover : 0.0f;
            shape.at(x, y) = {std::min(b.r * keep, 1.0f), std::min(b.g * keep, 1.0f), std::min(b.b * keep, 1.0f),
                              cover};
        }
    }
    return shape;
}

Image render_shape(const sStatement& statement)
{
    static std::atomic<int> count = 0;
    const std::vector<std::string> arguments = view_arguments(statement);
    std::optional<Image> pictures[2];
    for (const std::string_view background : {BLACK, WHITE}) {
        const fs::path path = fs::temp_directory_path()
                              / ("forge-" + std::to_string(program_id()) + "-" + std::to_string(count++) + ".png");
        if (!run_shape_view(path, arguments, background))
            statement.refuse("ShapeView made no picture of it; are the shapes made?");
        pictures[background == WHITE] = read_picture(path);
    }
    if (!pictures[0] || !pictures[1])
        statement.refuse("ShapeView's picture cannot be read");
    return matte(*pictures[0], *pictures[1]);
}

}  // namespace

void draw_render(const sCanvas& canvas, const sStatement& statement)
{
    Image shape = render_shape(statement);
    const Vec2 at = statement.option("at", Vec2{0, 0});
    const Vec2 first = canvas.placement(at), last = canvas.placement(at + statement.option<Vec2>("size"));
    const float across = std::abs(last.x - first.x);
    if (across < 1 || std::abs(last.y - first.y) < 1)
        statement.refuse("size= is too small to show");
    // Many of the shape's pixels go into each of the picture's: blur them first, so that edges do not crawl.
    const float shrink = static_cast<float>(shape.width()) / across;
    if (shrink > 1.5f)
        image_blur(shape, {0.5f * shrink, 0.5f * shrink}, Edge::Clamp);
    const Paint paint = [&](Vec2 place) {
        const float u = (place.x - first.x) / (last.x - first.x), v = (place.y - first.y) / (last.y - first.y);
        if (u < 0 || u > 1 || v < 0 || v > 1)
            return Rgba{};
        return shape.sample(u * static_cast<float>(shape.width()), v * static_cast<float>(shape.height()), Edge::Clamp);
    };
    paint_all(*canvas.image, {paint, canvas.blend, canvas.opacity, canvas.shade});
}
