// A fixture with an open display on which the shipped shaders are loaded.
#pragma once

#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "tests/Support/Display.h"

class ShaderTest : public DisplayTest {
protected:
    explicit ShaderTest(i32 width = 640, i32 height = 480, u32 bits = 32, u32 devices = DEVICE_HAL)
        : DisplayTest(width, height, bits, devices)
    {
        EXPECT_TRUE(lists_init() && fileio_init() && pixconv_init() && shader_init());
        EXPECT_TRUE(shader_load_file("default.fbk") && shader_load_file("app.fbk"));
        shader_load_finish();
    }
    ~ShaderTest() override
    {
        shader_tidyup();
        pixconv_tidyup();
        fileio_tidyup();
        lists_tidyup();
    }
};
