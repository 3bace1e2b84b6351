// Makes movies from ".movie" recipes: pictures drawn as textures are, and a sound made as sounds are
// (docs/makers/movies.md).
#include "UTILS/Forge/Movies/MovieMaker.h"

#include <algorithm>

#include "SDK/Sound/Sound.h"
#include "UTILS/Forge/Image/Painting.h"
#include "UTILS/Forge/Movies/OggWriter.h"
#include "UTILS/Forge/Sound/SoundMaker.h"
#include "UTILS/Forge/Textures/TextureMaker.h"

namespace {

constexpr int DEFAULT_QUALITY = 40;
constexpr u32 DEFAULT_RATE = 15;
constexpr int MACROBLOCK = 16;

struct sScene {
    std::vector<u32> pixels;
    int frames;
    int fade_frames;  // from and to black
};

std::vector<u32> pixels_of(const Image& image)
{
    std::vector<u32> pixels;
    for (const Rgba& pixel : image.pixels())
        pixels.push_back(rgba_to_colour(rgba_blend({0, 0, 0, 1}, pixel, Blend::Over)) | 0xFF000000);
    return pixels;
}

sValue number_value(double number)
{
    sValue value;
    value.number = number;
    return value;
}

// What the copy used counts as used in the recipe.
void mark_read(const sStatement& original, const sStatement& copy)
{
    for (size_t index = 0; index < original.arguments.size(); ++index)
        original.arguments[index].was_read |= copy.arguments[index].was_read;
    for (const auto& [name, value] : original.options) {
        if (const auto found = copy.options.find(name); found != copy.options.end())
            value.was_read |= found->second.was_read;
    }
    for (size_t index = 0; index < original.children.size(); ++index)
        mark_read(original.children[index], copy.children[index]);
}

// A scene is drawn as a picture of the movie's size.
sScene draw_scene(const sStatement& scene, const Vec2& size, const Vec2& units, u32 rate)
{
    sStatement picture = scene;
    picture.keyword = "picture";
    sValue sides;
    sides.kind = sValue::Kind::List;
    sides.items = {number_value(size.x), number_value(size.y)};
    picture.options.insert_or_assign("size", sides);
    sides.items = {number_value(units.x), number_value(units.y)};
    picture.options.insert_or_assign("units", sides);
    const auto frames_in = [&](float seconds) { return std::max(0, round_to_int(seconds * static_cast<float>(rate))); };
    const Image image = draw_texture(picture);
    mark_read(scene, picture);
    return {pixels_of(image), std::max(1, frames_in(scene.option<float>("seconds"))),
            frames_in(scene.option("fade", 0.0f))};
}

u32 faded(u32 pixel, float level)
{
    const auto channel = [&](int shift) {
        return static_cast<u32>(static_cast<float>(pixel >> shift & 0xFF) * level + 0.5f) << shift;
    };
    return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

float fade_level(const sScene& scene, int frame)
{
    if (scene.fade_frames == 0)
        return 1;
    const int from_edge = std::min(frame + 1, scene.frames - frame);
    return std::min(1.0f, static_cast<float>(from_edge) / static_cast<float>(scene.fade_frames));
}

void add_scene(OggWriter& writer, const sScene& scene, bool last_scene)
{
    std::vector<u32> frame(scene.pixels.size());
    for (int index = 0; index < scene.frames; ++index) {
        const float level = fade_level(scene, index);
        std::ranges::transform(scene.pixels, frame.begin(), [&](u32 pixel) { return faded(pixel, level); });
        writer.add_frame(frame, last_scene && index == scene.frames - 1);
    }
}

void make_movie(sJob& job, const sStatement& movie)
{
    const Vec2 size = movie.option<Vec2>("size");
    const Vec2 units = movie.option("units", size);
    const u32 rate = static_cast<u32>(movie.option("rate", static_cast<float>(DEFAULT_RATE)));
    if (round_to_int(size.x) % MACROBLOCK != 0 || round_to_int(size.y) % MACROBLOCK != 0 || size.x < MACROBLOCK
        || size.y < MACROBLOCK || rate == 0)
        movie.refuse("the sides are multiples of 16, and the rate is at least 1");
    OggWriter writer({round_to_int(size.x), round_to_int(size.y), rate, SND_RATE,
                      static_cast<int>(movie.option("quality", static_cast<float>(DEFAULT_QUALITY)))});
    std::vector<const sStatement*> scenes;
    for (const sStatement& part : movie.children) {
        if (part.keyword == "sound")
            writer.add_sound(make_sound(part));
        else if (part.keyword == "scene")
            scenes.push_back(&part);
        else
            part.refuse_keyword();
    }
    if (scenes.empty())
        movie.refuse("a movie has at least one scene");
    for (const sStatement* scene : scenes)
        add_scene(writer, draw_scene(*scene, size, units, rate), scene == scenes.back());
    job_write(job, movie.argument<std::string>(0), writer.finish());
}

}  // namespace

void make_movies(sJob& job, const Statements& recipe)
{
    statements_each(recipe, "movie", [&](const sStatement& movie) { make_movie(job, movie); });
}
