// `Dead`, the wreck that stands where something was destroyed.
#include "Source/Object/Effects/Wreck.h"

#include "Source/Object/Effects/Effect.h"
#include "Source/World/WorldDb.h"

namespace {

void dead_construct(sWorld& wreck)
{
    effect_construct(wreck);
    wreck.flags |= OBJECT_STATIC;
    wreck.state_of_life = StateOfLife::Dead;
}

}  // namespace

Handle dead_create(const Vec3& position, const Mat3& rotation, const char* shape_name)
{
    sWorld* wreck = world_db ? obj_create<sWorld>(form_Dead) : nullptr;
    if (!wreck)
        return 0;
    obj_send(*wreck, MSG_SET_MATRIX, {rotation, position});
    if (obj_send(*wreck, MSG_CREATE_SHAPE, shape_name) && obj_send(*wreck, MSG_DB_ADD, *world_db))
        return wreck->handle;
    obj_delete(wreck->handle);
    return 0;
}

bool dead_register()
{
    return world_register()
           && form_define<sWorld>(
               form_Dead, "Dead", form_World,
               {method<dead_construct>(MSG_CONSTRUCT), no_method(MSG_TAKE_DAMAGE), no_method(MSG_DIE)});
}
