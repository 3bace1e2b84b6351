// A small display with a camera at the origin that looks along z, and a record of what reaches the device.
#pragma once

#include <vector>

#include "SDK/Render/Display/Camera.h"
#include "SDK/Render/Display/DrawPrimitive.h"
#include "SDK/Render/Lights/Light.h"
#include "tests/Support/Display.h"

// The view spans a right angle: a point is at pixel (32 + 32 x / z, 32 - 32 y / z).
class ViewTest : public DisplayTest {
protected:
    static constexpr i32 SIZE = 64;
    static constexpr float HALF = SIZE / 2;

    ViewTest() : DisplayTest(SIZE, SIZE)
    {
        camera_set_params(*camera, {HALF, {0, 0, SIZE, SIZE}, {HALF, HALF}, 1.0f, 100.0f, 1.0f});
        render_set_view(camera.get());
        light_init();
    }
    ~ViewTest() override { light_tidyup(); }

    Ref<sCamera> camera = camera_create();
};

// While it lives, draws are noted instead of drawn.
class DrawLog {
public:
    DrawLog()
    {
        current = this;
        drawprim_set_capture([](const sDrawCall& call) {
            std::vector<sScreenVertex>& draw = current->draws.emplace_back();
            for (u32 i = 0; i < call.element_count(); ++i)
                draw.push_back(call.element(i));
        });
    }
    ~DrawLog() { drawprim_set_capture(nullptr); }

    std::vector<sScreenVertex> vertices() const
    {
        std::vector<sScreenVertex> all;
        for (const auto& draw : draws)
            all.insert(all.end(), draw.begin(), draw.end());
        return all;
    }

    std::vector<std::vector<sScreenVertex>> draws;  // each one's vertices, in the order of its indices

private:
    static inline DrawLog* current = nullptr;
};
