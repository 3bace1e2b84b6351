#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Objects/Symbols.h"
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
