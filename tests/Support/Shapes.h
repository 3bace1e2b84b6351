// A fixture with all that loading and drawing a shape needs. The camera stands at the origin and looks along z.
#pragma once

#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Shapes/Instance.h"
#include "tests/Support/Display.h"
#include "tests/Support/ShapeText.h"
#include "tests/Support/Tokens.h"

class ShapeTest : public DisplayTest {
protected:
    explicit ShapeTest(u32 devices = DEVICE_HAL) : DisplayTest(640, 480, 32, devices)
    {
        EXPECT_TRUE(symbols_init() && fileio_init() && pixconv_init() && prim3d_init() && light_init()
                    && material_init() && zsort_init_default() && shader_init() && shader_load_file("default.fbk"));
        shader_load_finish();
        texture_set_dir("shapes/Texture");
        render_set_view(camera_create().get());
    }

    ~ShapeTest() override
    {
        shader_tidyup();
        zsort_tidyup();
        material_tidyup();
        light_tidyup();
        prim3d_tidyup();
        pixconv_tidyup();
        fileio_tidyup();
        symbols_tidyup();
        data_paths = {};                  // a test that sets the shape folders leaves the next one the defaults
        shape_sub_object_hook = nullptr;  // nor do the parts of the next one's shapes draw as a test wrapped them
    }

    static Ref<sShape> load_sample(const TextEdits& edits = {})
    {
        write_token_text("sample.s", sample_shape_text(edits), 's', '1');
        return shape_load("sample.s", SHAPE_LOAD_PRIVATE);
    }

    static Mat34 at(const Vec3& position) { return {MAT3_IDENTITY, position}; }

    static void draw_frame(std::initializer_list<sDrawable*> drawables)
    {
        render_clear(CLEAR_TARGET | CLEAR_DEPTH);
        render_begin_scene();
        prim3d_set_view_matrix();
        for (sDrawable* drawable : drawables)
            drawable->draw(prim3d_view().to_view);
        zsort_flush();
        render_end_scene();
    }

    // The colour of the last frame where it shows that point of the world.
    static Colour seen_at(const Vec3& point)
    {
        const Vec2 pixel = camera_project(*render_camera(), point);
        return grab().at(round_to_int(pixel.x), round_to_int(pixel.y)) | COLOUR_ALPHA_MASK;
    }
};
