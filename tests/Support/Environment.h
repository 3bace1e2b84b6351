// A fixture with all that an environment needs, and a camera that sees 5000 m.
#pragma once

#include "SDK/Environment/WorldEnv.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Particles/Particles.h"
#include "SDK/Terrain/Terrain.h"
#include "tests/Support/Shaders.h"
#include "tests/Support/Tokens.h"

constexpr float hours(float count)
{
    return count * 3600.0f;
}

class EnvironmentTest : public ShaderTest {
protected:
    static constexpr float AREA_SIZE = 61440.0f;

    explicit EnvironmentTest(i32 width = 160, i32 height = 120) : ShaderTest(width, height)
    {
        EXPECT_TRUE(prim3d_init() && light_init() && material_init() && material_default_init() && zsort_init_default()
                    && particle_slots_init());
        const Vec2 centre = Vec2{static_cast<float>(width), static_cast<float>(height)} * 0.5f;
        camera_set_params(*camera, {1.5f * centre.x, {0, 0, width, height}, centre, 1.0f, 5000.0f, 1.0f});
        render_set_view(camera.get());
        frame_clock.frame_time = 0.1f;
        data_paths = {};  // an area loaded by an earlier test keeps its folders there
    }
    ~EnvironmentTest() override
    {
        world_env_free(env);
        terrain_destroy(terrain);
        particle_slots_tidyup();
        zsort_tidyup();
        material_default_tidyup();
        material_tidyup();
        light_tidyup();
        prim3d_tidyup();
    }

    bool load_file(std::string_view name)
    {
        world_env_free(env);
        env = world_env_load(name);
        return env != nullptr;
    }

    // The inside of the "world" block.
    bool load_text(const std::string& text)
    {
        write_token_text(data_paths.environment + "test.w", "world (\n" + text + "\n)", 'w', '0');
        return load_file("test.w");
    }

    // With the tiles round the camera.
    bool load_area(const std::string& area, std::string_view index_file)
    {
        const std::string folder = "terrain/" + area;
        paths_set_terrain(folder, folder, folder, folder);
        paths_set_world_env(folder, folder);
        terrain = terrain_create(AREA_SIZE);
        terrain_set_smart_load(*terrain, sSmartLoad{camera->far});
        return terrain_load(*terrain, index_file);
    }

    void look(const Vec3& from, const Vec3& direction) { camera->placement = {mat3_look_along(direction), from}; }

    Ref<sCamera> camera = camera_create();
    sWorldEnv* env = nullptr;
    sTerrain* terrain = nullptr;
};
