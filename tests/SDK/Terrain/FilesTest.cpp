// The terrain's files: quadrants, damage, older patches, shared tiles, normals and the loading screen.
#include <gmock/gmock.h>

#include "SDK/Terrain/Errors.h"
#include "Shared/Token/TokenFile.h"
#include "tests/SDK/Terrain/Ground.h"

namespace {

using TerrainFilesTest = GroundTest;

constexpr const char* NORTH_WEST_TILE = "-0.t";

TEST(TerrainTileName, FollowsTheQuadrants)
{
    const sSquare whole = {-4, 4, 8};
    EXPECT_EQ(terrain_tile_name(whole, 0, whole), "_.t");
    EXPECT_EQ(terrain_tile_name(whole, 1, {0, 0, 4}), "-8.t");
    EXPECT_EQ(terrain_tile_name(whole, 2, {0, 2, 2}), "_7.t");
    EXPECT_EQ(terrain_tile_name(whole, 3, {-2, 3, 1}), "-1c.t");
}

TEST_F(TerrainFilesTest, DamageIsRefusedWithItsCodeAndLeavesNothing)
{
    const std::string normals = "terrain_sample_nbuffer";
    const auto buffer = [&](std::string_view kind, std::string_view file) {
        return fmt::format("terrain_sample_{}buffer ( \"{}\" ) {}", kind, file, normals);
    };
    const struct {
        std::string from, to;
        ErrorCode code;
    } cases[] = {
        {"nsamples ( 32 )", "nsamples ( 24 )", ERR_TERRAIN_SAMPLES},
        {"nsamples ( 32 )", "nsamples ( 512 )", ERR_TERRAIN_SAMPLES},
        {normals, "terrain_nsamples ( 64 ) " + normals, ERR_TERRAIN_SAMPLES},
        {"sample_size ( 64 )", "sample_size ( 32 )", ERR_TERRAIN_SAMPLES},
        {"terrain_sample_ybuffer", "terrain_patch_map", ERR_TERRAIN_SAMPLES},
        {"terrain_samples (", "terrain_shaders ( 0 ) terrain_samples (", ERR_TERRAIN_SAMPLES},
        {"terrain_patches (", "terrain_patch_map (", ERR_TERRAIN_SAMPLES},
        {normals, buffer("f", "short"), ERR_TERRAIN_FLAG_BUFFER},
        {"-0.y", "short", ERR_TERRAIN_HEIGHT_BUFFER},
        {normals, buffer("e", "-0.y"), ERR_TERRAIN_ERROR_BUFFER},
        {"-0.n", "missing", ERR_TERRAIN_NORMAL_BUFFER},
        {normals, buffer("c", "small.ace"), ERR_TERRAIN_COLOUR_BUFFER},
        {normals, buffer("d", "short"), ERR_TERRAIN_COLOUR_BUFFER},
        {"\"Diffuse\"", "\"Unheard\"", ERR_TERRAIN_SHADER},
        {"\"Diffuse\"\nterrain_texslots ( 0", "\"Tex\"\nterrain_texslots ( 9", ERR_TERRAIN_SHADER},
        {"\"Diffuse\"", "\"Tex\" terrain_uvcalcs ( 1 terrain_uvcalc ( 4 0 0 7 ) )", ERR_TERRAIN_SHADER},
        {"npatches ( 8 )", "npatches ( 0 )", ERR_TERRAIN_PATCH_SET},
        {"npatches ( 8 )", "npatches ( 32 )", ERR_TERRAIN_PATCH_SET},
        {"npatches ( 8 )", "npatches ( 16 )", ERR_TERRAIN_PATCH_SET},  // too few patches follow
        {"npatches ( 8 )", "npatches ( 1 )", ERR_TERRAIN_PATCH_SET},   // coarser than the next
        {"patchsets ( 2", "patchsets ( 0", ERR_TERRAIN_PATCH_SET},
        {" 128 0 0 0 ", " 128 1 0 0 ", ERR_TERRAIN_PATCH_SET},  // the tile has one shader
    };
    write_user_file("short", "abc");
    write_picture("small.ace", 16, [](int, int) { return COLOUR_WHITE; });
    const TerrainFiles sound = files_of(small_landscape());
    ASSERT_TRUE(load(sound));
    terrain.reset();
    const size_t before = bytes_in_use();

    const auto expect_refused = [&](const std::string& name, const std::string& damaged, ErrorCode code) {
        EXPECT_FALSE(load({{name, damaged}}));
        EXPECT_EQ(engine_last_error, code);
        EXPECT_TRUE(terrain->areas.empty() && terrain->tiles.empty());
        terrain.reset();
        EXPECT_EQ(bytes_in_use(), before);
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.to);
        std::string tile = sound.at(NORTH_WEST_TILE);
        edit(tile, damage.from, damage.to);
        expect_refused(NORTH_WEST_TILE, tile, damage.code);
    }

    const std::pair<const char*, ErrorCode> extras[] = {
        {"terrain_transfers ( 1 terrain_transfer ( terrain_shader ( Diffuse ) 1 2 ) )", ERR_TERRAIN_TRANSFER},
        {"terrain_shapes ( 1 terrain_shape ( any.s 30 30 33 33 0 0 0 ) )", ERR_TERRAIN_SAMPLES},
    };
    for (const auto& [blocks, code] : extras) {
        std::string tile = sound.at(NORTH_WEST_TILE);
        append_blocks(tile, blocks);
        expect_refused(NORTH_WEST_TILE, tile, code);
    }

    // One that ends early, and one that splits down to less than a metre.
    for (const char* tiles : {"2 f00f", "14 8080808080808080808080808000"}) {
        const std::string index = fmt::format("terrain_desc ( terrain_desc_tiles ( {} ) )", tiles);
        expect_refused(LANDSCAPE_INDEX, stoken_wrap_text(index, 'd', '1'), ERR_TERRAIN_SAMPLES);
    }
}

TEST_F(TerrainFilesTest, OlderPatchesAndFlagBuffersAreRead)
{
    const std::string text = R"(terrain (
        terrain_samples ( terrain_nsamples ( 2 ) terrain_sample_size ( 1024 ) terrain_sample_scale ( 1 )
                          terrain_sample_ybuffer ( heights ) )
        terrain_shaders ( 1 terrain_shader ( Diffuse ) terrain_shader ( Unheard ) )
        terrain_patches ( terrain_patchsets ( 1 terrain_patchset (
            terrain_patchset_npatches ( 1 ) terrain_patchset_fbuffer ( flags )
            terrain_patchset_patches ( terrain_patchset_patch ( 1  1024 0 -1024  1500  0  1 2 3 4 5 6 ) ) ) ) ) ))";
    ASSERT_TRUE(load({{LANDSCAPE_INDEX, stoken_wrap_text("terrain_desc ( terrain_desc_tiles ( 1 08 ) )", 'd', '1')},
                      {NORTH_WEST_TILE, stoken_wrap_text(text, 't', '5')},
                      {"heights", "\1\2\3\4"},
                      {"flags", "\x70"}}));

    const sPatch& patch = terrain->tiles.at(0)->patchsets.at(0).patches[0];
    EXPECT_EQ(patch.flags, PATCH_WATER);
    EXPECT_EQ(patch.half_width, 1500.0f);
    EXPECT_EQ(patch.error_factor, 1.0f);
    EXPECT_EQ(patch.mapping.at(10, 100), (Vec2{1 + 30 + 400, 2 + 50 + 600}));
    EXPECT_NEAR(height_at(-1.0f, 1.0f), 4.0f, 1e-3f);
}

TEST_F(TerrainFilesTest, TilesShareWhatTheyNameAndWhatFollowsFromIt)
{
    sLandscape landscape = small_landscape(level_ground);
    landscape.colour = [](float, float) { return COLOUR_WHITE; };
    TerrainFiles files = files_of(landscape);
    for (const std::string tile : {"-0", "-4", "-8", "-c"}) {
        edit(files[tile + ".t"], tile + ".y", tile == "-0" ? "-0.y" : "-0.Y");
        edit(files[tile + ".t"], "terrain_sample_nbuffer", "terrain_patch_map");
    }
    ASSERT_TRUE(load(files));

    EXPECT_EQ(terrain->pools.heights.size(), 1u);
    EXPECT_EQ(terrain->pools.normals.size(), 1u);
    EXPECT_EQ(terrain->pools.errors.size(), 4u);  // their colours are four files
    EXPECT_THAT(std::span(terrain->pools.errors[0]->data), testing::Each(0.0f));
}

TEST_F(TerrainFilesTest, GeneratedNormalsTakeTheSamplesToBeAMetreApart)
{
    sLandscape landscape = small_landscape([](float x, float) { return 100.0f + x / 64.0f; });
    for (const u32 rotation : {0, 1}) {
        landscape.rotation = [=](const sSquare&) { return rotation; };
        TerrainFiles files = files_of(landscape);
        edit(files[NORTH_WEST_TILE], "terrain_sample_nbuffer", "terrain_patch_map");
        ASSERT_TRUE(load(files));
        const Vec3 normal = sample_at(-1000.0f, 1000.0f, QUERY_STORED_NORMAL).normal;
        EXPECT_GT(vec3_dotf(normal, vec3_normalize({-1.0f, 1.0f, 0.0f})), 0.99f);
    }
}

TEST_F(TerrainFilesTest, ALoadingScreenHearsOfEachStep)
{
    static std::vector<std::string> heard;
    terrain_progress_hook = [](std::string_view text) { heard.emplace_back(text); };
    terrain_tick_hook = [] { heard.emplace_back("tick"); };
    ASSERT_TRUE(load(small_landscape()) && terrain_light(*terrain, make_sun(-AXIS_Y).get()));
    terrain_progress_hook = nullptr;
    terrain_tick_hook = nullptr;

    for (const char* text : {"Terrain loading tile...", "Terrain generating sample errors...", "Done", "tick"})
        EXPECT_EQ(std::count(heard.begin(), heard.end(), text), 4) << text;
}

}  // namespace
