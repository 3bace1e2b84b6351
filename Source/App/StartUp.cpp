#include "Source/App/StartUp.h"

#include "SDK/Engine/Engine.h"
#include "SDK/GEN/Base/Module.h"

namespace {

constexpr sModuleStep STEPS[] = {
    {mem_module_init, mem_module_tidyup},
    {engine_base_init, engine_base_tidyup},
    {engine_init, engine_tidyup},
    {media_driver_init, media_driver_tidyup},
    {input_module_init, input_module_tidyup},
    {app_engine_init, app_engine_tidyup},
};
constinit CountedModule game(STEPS);

}  // namespace

bool game_init()
{
    return game.init();
}

void game_tidy()
{
    game.tidyup();
}
