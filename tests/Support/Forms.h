// The game's forms and the engine, on a display of the given device, with nothing loaded: what the world and GUI
// fixtures stand on. The settings are those of a fresh process, and at the end every object must have gone.
#pragma once

#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Objects/Form.h"
#include "SDK/Render/Display/Display.h"
#include "Source/App/FormTable.h"
#include "Source/Core/Reports.h"
#include "Source/World/WorldSymbols.h"
#include "tests/Support/FreshEachTest.h"
#include "tests/Support/Heap.h"

class FormsTest : public HeapTest {
protected:
    explicit FormsTest(u32 device)
    {
        settings_make_fresh();
        EXPECT_TRUE(app_engine_init() && objects_init() && world_symbol_table_init(1000) && register_all_forms());
        EXPECT_TRUE(sdk_init() && display_select_device({device, {MODE_WINDOWED, 640, 480}}));
    }

    ~FormsTest() override
    {
        tidy_all_forms();
        EXPECT_EQ(obj_table_highest_handle(), form_Object) << "objects are left over";
        world_symbol_table_tidyup();
        display_close();
        sdk_tidyup();
        objects_tidyup();
        app_engine_tidyup();
    }
};
