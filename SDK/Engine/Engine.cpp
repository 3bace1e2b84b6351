// Starting and stopping the engine, layer by layer.
#include "SDK/Engine/Engine.h"

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Console/SystemConsole.h"
#include "SDK/GEN/Memman/Memman.h"
#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Input/InputMap.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Texture.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Lights/Light.h"
#include "SDK/Render/Lights/Material.h"
#include "SDK/Render/Particles/Particles.h"
#include "SDK/Render/Shaders/Shaders.h"
#include "SDK/Render/Shapes/Animation.h"
#include "SDK/Render/Textures/TextureLoad.h"

namespace {

// Stop functions that do nothing: each holds its pair's place in the stop order, between the modules that it starts
// and those started after it.
void memory_holds_place() {}
void base_holds_place() {}
void renderer_holds_place() {}
void media_holds_place() {}
void input_holds_place() {}
void empty_holds_place() {}
void sdk_holds_place() {}
void application_holds_place() {}

// clang-format off
constexpr sModuleStep MEMORY_STEPS[] = {{mem_init, mem_tidyup}};

constexpr sModuleStep BASE_STEPS[] = {
    {console_init, console_tidyup},
    {lists_init, lists_tidyup},
    {symbols_init, symbols_tidyup},
};

constexpr sModuleStep RENDERER_STEPS[] = {
    {engine_base_init, engine_base_tidyup},
    {fileio_init, fileio_tidyup},
    {nullptr, display_close},
    {texture_class_init, texture_list_tidyup},
    {prim3d_init, prim3d_tidyup},
    {pixconv_init, pixconv_tidyup},
    {anim_init, anim_tidyup},
    {light_init, light_tidyup},
    {material_init, material_tidyup},
    {zsort_init_default, zsort_tidyup},
    {shader_init, shader_tidyup},
};

constexpr sModuleStep MEDIA_STEPS[] = {{mem_init, mem_tidyup}, {engine_init, engine_tidyup}};

constexpr sModuleStep INPUT_STEPS[] = {{input_init, [] { input_tidyup(); }}, {iom_init, [] { iom_tidyup(); }}};

constexpr sModuleStep FONT_STEPS[] = {{engine_init, engine_tidyup}};

constexpr sModuleStep SDK_STEPS[] = {
    {mem_module_init, mem_module_tidyup},
    {engine_init, engine_tidyup},
    {material_default_init, material_default_tidyup},
};

constexpr sModuleStep APPLICATION_STEPS[] = {
    {mem_module_init, mem_module_tidyup},
    {engine_base_init, engine_base_tidyup},
    {engine_init, engine_tidyup},
    {fileio_init, fileio_tidyup},
    {sdk_init, sdk_tidyup},
    {particle_slots_init, particle_slots_tidyup},
};
// clang-format on

constinit CountedModule memory(MEMORY_STEPS, {.stop = memory_holds_place});
constinit CountedModule base(BASE_STEPS, {.stop = base_holds_place});
constinit CountedModule renderer(RENDERER_STEPS, {.stop = renderer_holds_place});
constinit CountedModule media(MEDIA_STEPS, {.stop = media_holds_place});
constinit CountedModule input(INPUT_STEPS, {.stop = input_holds_place});
constinit CountedModule empty({}, {.stop = empty_holds_place});
constinit CountedModule fonts(FONT_STEPS);
constinit CountedModule sdk(SDK_STEPS, {.stop = sdk_holds_place});
constinit CountedModule application(APPLICATION_STEPS, {.stop = application_holds_place});

}  // namespace

bool mem_module_init()
{
    return memory.init();
}

void mem_module_tidyup()
{
    memory.tidyup();
}

bool engine_base_init()
{
    return base.init();
}

void engine_base_tidyup()
{
    base.tidyup();
}

bool engine_init()
{
    return renderer.init();
}

void engine_tidyup()
{
    renderer.tidyup();
}

bool media_driver_init()
{
    return media.init();
}

void media_driver_tidyup()
{
    media.tidyup();
}

bool input_module_init()
{
    return input.init();
}

void input_module_tidyup()
{
    input.tidyup();
}

bool empty_module_init()
{
    return empty.init();
}

void empty_module_tidyup()
{
    empty.tidyup();
}

bool font_class_init()
{
    return fonts.init();
}

void font_class_tidyup()
{
    fonts.tidyup();
}

bool sdk_init()
{
    return sdk.init();
}

void sdk_tidyup()
{
    sdk.tidyup();
}

bool app_engine_init()
{
    return application.init();
}

void app_engine_tidyup()
{
    application.tidyup();
}
