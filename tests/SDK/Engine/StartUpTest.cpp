// The engine's start-up chain and its tidy-up.
#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Draw2d/Font.h"
#include "SDK/Render/Geometry/Zsort.h"
#include "SDK/Render/Particles/Particles.h"
#include "tests/Support/Heap.h"

using EngineStartUp = HeapTest;

TEST_F(EngineStartUp, OnlyTheLastTidyUpStopsItAndThenNothingIsLeft)
{
    const size_t in_use = bytes_in_use();
    ASSERT_TRUE(app_engine_init() && media_driver_init() && input_module_init() && app_engine_init());
    input_module_tidyup();
    media_driver_tidyup();
    app_engine_tidyup();
    EXPECT_TRUE(getsym("running"));

    app_engine_tidyup();
    EXPECT_FALSE(getsym("stopped"));
    EXPECT_EQ(bytes_in_use(), in_use);
    app_engine_tidyup();  // one too many does nothing
}

TEST_F(EngineStartUp, LeavesParticlesAndDeferredDrawsReadyForUse)
{
    ASSERT_TRUE(app_engine_init());
    sParticleEmitter* emitter = particle_emitter_create(1, 1);
    EXPECT_NE(emitter, nullptr);
    particle_emitter_destroy(emitter);
    zsort_add(
        10.0f, [](Word, u16) { ADD_FAILURE() << "drawn at once"; }, 0);
    app_engine_tidyup();
}

// A tidy-up that left its stop function behind would run the table out of slots.
TEST_F(EngineStartUp, GivesBackItsStopSlotsEachTimeItStops)
{
    for (int run = 0; run < 200; ++run) {
        ASSERT_TRUE(app_engine_init() && media_driver_init() && input_module_init() && empty_module_init());
        empty_module_tidyup();
        input_module_tidyup();
        media_driver_tidyup();
        app_engine_tidyup();
    }
}

// Its pages are textures, which need the renderer's texture list.
TEST_F(EngineStartUp, TheFontClassAloneStartsEnoughToLoadAFont)
{
    ASSERT_TRUE(font_class_init() && display_select_device({DEVICE_NUL, {MODE_WINDOWED}}));
    for (const u32 flags : {FONT_TEXTURES, FONT_BLITTED})
        EXPECT_TRUE(font_load("data\\eng\\eng\\fonts\\", "small0.fnc", 0, flags)) << flags;
    font_class_tidyup();
    EXPECT_FALSE(getsym("the renderer has stopped"));
}
