// Shader description files, as the first file and on top of the engine's own.
#include <cstdlib>

#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Display/RenderState.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "tests/fuzz/Support.h"

std::vector<std::string> fuzz_start()
{
    lists_init();
    texture_class_init();
    fileio_init();
    pixconv_init();
    display_select_device({DEVICE_NUL, {MODE_WINDOWED}});
    std::atexit(display_close);
    return {seed_file("default.fbk"), seed_file("app.fbk")};
}

void fuzz_one(std::string_view input)
{
    constexpr ShaderHandle HANDLES_TRIED = 100;
    const std::array<sTextureBinding, MAX_SHADER_SLOTS> bindings = {};
    write_user_file("fuzz.fbk", input);
    if (input.size() % 2 != 0)
        shader_load_file("default.fbk");
    shader_load_file("fuzz.fbk");
    shader_load_finish();
    for (ShaderHandle shader = 0; shader < HANDLES_TRIED; ++shader) {
        for (u32 pass = 0; pass < shader_get_pass_count(shader); ++pass) {
            shader_apply(shader, bindings, pass);
            rstate_flush();
        }
    }
    shader_unload();
}
