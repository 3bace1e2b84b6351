// What the effects share.
#include "Source/Object/Effects/Effect.h"

#include "Source/Core/Options.h"

void effect_construct(sWorld& effect)
{
    form_send(effect, form_World, MSG_CONSTRUCT);
    effect.flags |= OBJECT_NEVER_SAVED;
    effect.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
    effect.always_update = true;
}

Vec3 cosmetic_in_sphere(float radius)
{
    Vec3 point;
    do
        point = {cosmetic_between(-1, 1), cosmetic_between(-1, 1), cosmetic_between(-1, 1)};
    while (vec3_length_squared(point) > 1.0);
    return point * radius;
}

u32 effect_count_for_level(u32 count)
{
    constexpr u32 SHARES = EFFECTS_LEVEL_RANGE.high + 1;
    return (count * static_cast<u32>(game_options.effects_level + 1) + SHARES - 1) / SHARES;
}
