// The terrain tests' fixture: a small display with a camera, and a terrain made from a landscape.
#pragma once

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Lights/Lighting.h"
#include "SDK/Terrain/Query.h"
#include "SDK/Terrain/Tile.h"
#include "UTILS/Forge/Image/AceWriter.h"
#include "tests/Support/Landscape.h"
#include "tests/Support/Shaders.h"

inline float level_ground(float, float)
{
    return 50.0f;
}

// Replaces the first `from`, which must be there.
inline void edit(std::string& text, std::string_view from, std::string_view to)
{
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Adds blocks at the end of a tile file.
inline void append_blocks(std::string& tile, std::string_view blocks)
{
    tile.insert(tile.rfind(')'), blocks);
}

inline void write_picture(std::string_view name, int side, const std::function<Colour(int, int)>& pixel)
{
    const Image image = image_generate(side, side, [&](int x, int y) { return rgba_from_colour(pixel(x, y)); });
    EXPECT_TRUE(stream_write_file(name, bytes_of(ace_encode(image, {.alpha = AceAlpha::Blended, .mips = false}))));
}

class GroundTest : public ShaderTest {
protected:
    static constexpr i32 SIZE = 200;
    static constexpr float HALF = SIZE / 2;

    // The view spans a right angle.
    GroundTest() : ShaderTest(SIZE, SIZE)
    {
        EXPECT_TRUE(symbols_init() && prim3d_init() && light_init() && material_default_init());
        camera_set_params(*camera, {HALF, {0, 0, SIZE, SIZE}, {HALF, HALF}, 1.0f, 6000.0f, 1.0f});
        render_set_view(camera.get());
    }
    ~GroundTest() override
    {
        terrain.reset();
        material_default_tidyup();
        light_tidyup();
        prim3d_tidyup();
        symbols_tidyup();
    }

    [[nodiscard]] bool load(const TerrainFiles& files, float size = 4096.0f, const sAreaRequest& request = {})
    {
        write_terrain_files(files);
        terrain.reset(terrain_create(size));
        return terrain_load(*terrain, LANDSCAPE_INDEX, request);
    }

    [[nodiscard]] bool load(const sLandscape& landscape) { return load(files_of(landscape), landscape.size); }

    static TerrainFiles files_of(const sLandscape& landscape) { return landscape_files(landscape, LANDSCAPE_INDEX); }

    sTerrainSample sample_at(float x, float z, u32 query) const
    {
        sTerrainSample sample;
        EXPECT_TRUE(terrain_sample_at(*terrain, sample, x, z, query)) << x << ", " << z;
        return sample;
    }

    float height_at(float x, float z) const { return sample_at(x, z, QUERY_GRID_HEIGHT).height; }

    // Loads what lies within `distance` of the circles round the tiles, and unloads the rest.
    void fly_to(float x, float z, float distance = 100.0f)
    {
        camera->placement.position = {x, 0.0f, z};
        terrain_set_smart_load(*terrain, sSmartLoad{distance});
        ASSERT_TRUE(terrain_smart_load(*terrain));
    }

    // North is up.
    void look_down(const Vec3& eye) { camera->placement = {{AXIS_X, AXIS_Z, -AXIS_Y}, eye}; }

    sBitmap picture(float error_tolerance = 10.0f)
    {
        EXPECT_TRUE(draw_terrain(*terrain, error_tolerance));
        return grab();
    }

    static bool is_filled_with(const sBitmap& view, Colour colour)
    {
        return count_pixels(view, colour) >= (SIZE - 1) * (SIZE - 1);  // Clipping may leave out a row and a column.
    }

    Colour seen_at(const sBitmap& view, const Vec3& point) const
    {
        const Vec2 pixel = camera_project(*camera, point);
        return view.at(round_to_int(pixel.x), round_to_int(pixel.y));
    }

    static Ref<sLight> make_sun(const Vec3& direction, u32 flags = LIGHT_ON | LIGHT_GLOBAL)
    {
        return light_create(LightKind::Directional, flags,
                            {.colour = LIGHT_COLOUR_WHITE, .direction = vec3_normalize(direction)});
    }

    Ref<sCamera> camera = camera_create();
    HeapPtr<sTerrain> terrain;
};
