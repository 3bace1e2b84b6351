// An index, a tile or one of its buffers, chosen by the first byte. Ground that loads is also lit, dug, drawn and
// asked.
#include <cstdlib>

#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Textures/TextureLoad.h"
#include "SDK/Terrain/Query.h"
#include "SDK/Terrain/Ray.h"
#include "tests/Support/Landscape.h"
#include "tests/fuzz/Support.h"

namespace {

constexpr const char* FUZZED_FILES[] = {"-0.t", "-0.t", "-0.t", LANDSCAPE_INDEX, "-0.ace", "-0.n"};
constexpr float TERRAIN_SIZE = 4096.0f;
constexpr u32 EVERY_DETAIL = QUERY_COLOUR | QUERY_TEXEL | QUERY_SAMPLE_FLAGS | QUERY_ENABLED;

TerrainFiles sound_files;

void start_renderer()
{
    lists_init();
    texture_class_init();
    symbols_init();
    fileio_init();
    pixconv_init();
    shader_init();
    prim3d_init();
    light_init();
    display_select_device({DEVICE_NUL, {MODE_WINDOWED}});
    std::atexit(display_close);
    shader_load_file("default.fbk");
    shader_load_file("app.fbk");
    shader_load_finish();

    const Ref<sCamera> camera = camera_create();
    camera_set_depth_range(*camera, 1.0f, TERRAIN_SIZE);
    camera_look_at(*camera, {-2000.0f, 400.0f, 2000.0f}, {});
    render_set_view(camera.get());
}

// With every optional block.
std::string rich_tile(std::string tile)
{
    tile.insert(tile.find("terrain_sample_nbuffer"), R"(terrain_sample_fbuffer ( "-0.n" )
        terrain_sample_dbuffer ( "-0.y" ) terrain_sample_ebuffer ( "-4.t" ) )");
    tile.insert(tile.find("terrain_patchset_patches"), R"(terrain_patchset_fbuffer ( "-0.y" ) )");
    tile.insert(tile.rfind(')'), R"(terrain_alwaysselect_maxdist ( 900 )
        terrain_transfers ( 1 terrain_transfer ( terrain_shader ( BlendAlphaDiff ) -1500 1500 -900 900 ) )
        terrain_shapes ( 1 terrain_shape ( "shapes/house.s" 1 1 2 2 0 1 0 ) ))");
    return tile;
}

void use(sTerrain& terrain)
{
    const Ref<sLight> sun = light_create(LightKind::Directional, 0, {.direction = -AXIS_Y});
    terrain_light(terrain, sun.get(), 5, RELIGHT_KEEP);
    terrain_dig_at(terrain, {{-10.0f, 0.0f, 10.0f}, 6.0f});
    draw_terrain(terrain);
    for (const float x : {-2048.0f, -1500.0f, -1.0f}) {
        sTerrainSample sample;
        for (const u32 height : {QUERY_GRID_HEIGHT, QUERY_DRAWN_HEIGHT, QUERY_STORED_NORMAL})
            terrain_sample_at(terrain, sample, x, -x, height | EVERY_DETAIL);
        terrain_ray_intersect(terrain, {{x, 500.0f, -x}, {0.6f, -0.8f, 0.0f}});
    }
}

}  // namespace

std::vector<std::string> fuzz_start()
{
    start_renderer();
    sLandscape landscape = small_landscape();
    landscape.cells = 8;
    landscape.patch_sets = {{4, 0.0f}, {8, 1500.0f}};
    landscape.colour = [](float, float) { return COLOUR_WHITE; };
    landscape.shader = [](auto&, auto&) { return sGroundShader{"TexDiffDetail", {{"-4.ace"}, {"-8.ace"}}}; };
    sound_files = landscape_files(landscape, LANDSCAPE_INDEX);
    write_terrain_files(sound_files);

    std::vector<std::string> seeds = {'\0' + rich_tile(sound_files.at(FUZZED_FILES[0]))};
    for (const char* name : FUZZED_FILES)
        seeds.push_back(static_cast<char>(seeds.size() - 1) + sound_files.at(name));
    return seeds;
}

void fuzz_one(std::string_view input)
{
    if (input.empty())
        return;
    const char* name = FUZZED_FILES[static_cast<u8>(input[0]) % std::size(FUZZED_FILES)];
    write_user_file(name, input.substr(1));
    const HeapPtr<sTerrain> terrain(terrain_create(TERRAIN_SIZE));
    if (terrain_load(*terrain, LANDSCAPE_INDEX))
        use(*terrain);
    write_user_file(name, sound_files.at(name));
}
