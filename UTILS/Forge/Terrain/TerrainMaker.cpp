// Makes an area's terrain files and ground textures from a ".terrain" recipe (docs/makers/terrain.md).
#include "UTILS/Forge/Terrain/TerrainMaker.h"

#include <bit>

#include "UTILS/Forge/Terrain/GroundPainter.h"
#include "UTILS/Forge/Terrain/Landscape.h"
#include "UTILS/Forge/Terrain/SampleErrors.h"
#include "UTILS/Forge/Textures/TextureMaker.h"

namespace {

constexpr float ERROR_SCALE = 0.2f;
constexpr float MAP_SIZE = 32000.0f;  // metres: what the front end's maps cover, about the middle

struct sTilePicture {
    sSquare square;
    std::string file;
    int texels;
};

int texels_for(const sAreaPlan& plan, const sSquare& tile)
{
    const float distance = std::max(std::abs(tile.centre_x()), std::abs(tile.centre_z()));
    const auto found = std::find_if(plan.resolutions.begin(), plan.resolutions.end(),
                                    [&](const sResolution& resolution) { return distance <= resolution.within; });
    return found == plan.resolutions.end() ? TILE_CELLS : found->texels;
}

// Answers the pictures that the tiles name, the largest first.
std::vector<sTilePicture> write_tiles(const sJob& job, const sAreaPlan& plan, const sRelief& relief)
{
    std::vector<sTilePicture> pictures;
    const Map<float> errors = sample_errors(relief.stored, plan.water);
    const sLandscape landscape = {
        .size = AREA_SIZE,
        .cells = TILE_CELLS,
        .floor = plan.floor,
        .step = plan.step,
        .height =
            [&](float x, float z) {
                return relief.stored.sample({x, z});
            },
        .colour = [&](float, float) { return plan.vertex_colour; },
        .error =
            [&](float x, float z) {
                return errors.sample({x, z});
            },
        .water_level = plan.water,
        .error_scale = ERROR_SCALE,
        .shader =
            [&](const sSquare& tile, const std::string& name) {
                pictures.push_back({tile, "ground" + name + ".ace", texels_for(plan, tile)});
                return sGroundShader{"TexDiffDetail",
                                     {{pictures.back().file, false}, {plan.detail_texture}},
                                     1.0f,
                                     std::round(TILE_SIZE / plan.detail_size)};
            },
    };
    TerrainFiles files = landscape_files(landscape, plan.index_names.front());
    for (const std::string& name : plan.index_names)
        files[name] = files[plan.index_names.front()];
    for (const auto& [name, bytes] : files)
        job_write(job, name, bytes);
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.texels > b.texels; });
    return pictures;
}

void write_texture(const sJob& job, const sStatement& statement)
{
    const Image image = draw_texture(statement);
    if (image.width() != image.height() || !std::has_single_bit(static_cast<u32>(image.width())))
        statement.refuse("a ground texture is square, and its side a power of two");
    IndexedImageBuilder indexed(image.width());
    indexed.add_rows(image);
    job_write_stream(job, statement.argument<std::string>(0), ace_encode(indexed.finish()));
}

// The picture of the middle of the area that the front end's maps show, north up, painted as the ground is.
void write_map(const sJob& job, const sStatement& statement, const sScenery& scenery)
{
    const int side = statement.option<int>("size");
    if (side <= 0 || !std::has_single_bit(static_cast<u32>(side)))
        statement.refuse("a map is square, and its side a power of two");
    const sSquare shown = {-MAP_SIZE / 2, MAP_SIZE / 2, MAP_SIZE};
    job_write_image(job, statement.argument<std::string>(0), paint_overview(scenery, shown, side), {.mips = false});
}

}  // namespace

void make_terrain(sJob& job, const Statements& recipe)
{
    const sAreaPlan plan = area_plan_read(recipe);
    if (plan.detail_texture.empty())
        throw RecipeError(job.source, "`detail` is missing");
    for (const sStatement& statement : recipe) {
        if (statement.keyword == "texture")
            write_texture(job, statement);
    }

    const sRelief relief = relief_make(plan);
    const std::vector<sTilePicture> pictures = write_tiles(job, plan, relief);
    const Map<sLand> survey = survey_land(plan, relief);
    const sScenery scenery = {plan, survey};
    in_parallel(static_cast<int>(pictures.size()), [&](int index) {
        const sTilePicture& picture = pictures[index];
        job_write_stream(job, picture.file, ace_encode(paint_ground(scenery, picture.square, picture.texels)));
    });
    for (const sStatement& statement : recipe) {
        if (statement.keyword == "map")
            write_map(job, statement, scenery);
    }
}
