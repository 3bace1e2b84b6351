// The shadows that aircraft cast on the terrain.
#include "Source/World/GroundShadow.h"

#include "SDK/Environment/WorldEnv.h"
#include "Source/World/Ground.h"
#include "Source/World/World.h"

void world_cast_shadow(sWorld& object, i32 texture_size, u32 level_bias)
{
    if (object.terrain_transfer)
        terrain_transfer_mark(*object.terrain_transfer);
    else if (world_env && object.shape)
        object.terrain_transfer = terrain_transfer_add(*world_env, *object.shape, texture_size, level_bias);
}

void world_drop_shadow(sWorld& object)
{
    if (sTransferOwner* transfer = std::exchange(object.terrain_transfer, nullptr); transfer && world_env)
        terrain_transfer_remove(*world_env, transfer);
}
