// What flies off: the shards of "shatter.dat" (docs/formats/effects.md), which take no handles and are fewer at low
// effects levels, and `Debris`, one large burning piece.
#include "Source/Object/Effects/Debris.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Effects/Tumbling.h"
#include "Source/World/Mobile.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float DEBRIS_SECONDS = 45.0f;
constexpr float TUMBLE_RATE = 3.0f;
constexpr sSmokeSettings DEBRIS_SMOKE = {
    .kind = SmokeKind::Burning, .lifetime = 15.0f, .size = 1.2f, .final_size = 3.0f};

struct sDebris : sMobile {
    sTumble tumble;
    float age;
};

void debris_update(sDebris& debris)
{
    tumble_step(debris.matrix, debris.velocity, debris.tumble, object_radius(debris));
    debris.position = debris.matrix.position;
    world_place_shape(debris, debris.matrix);
    debris.age += frame_clock.frame_time;
    if (debris.age > DEBRIS_SECONDS)
        worlddb_queue_delete(world_db, debris.handle);
}

}  // namespace

Handle debris_create(const Mat34& matrix, const Vec3& velocity, const char* shape_name)
{
    sDebris* debris = world_db ? obj_create<sDebris>(form_Debris) : nullptr;
    if (!debris)
        return 0;
    debris->velocity = velocity;
    debris->tumble = tumble_at_random(TUMBLE_RATE);
    obj_send(*debris, MSG_SET_MATRIX, matrix);
    if (!obj_send(*debris, MSG_CREATE_SHAPE, shape_name) || !obj_send(*debris, MSG_DB_ADD, *world_db)) {
        obj_delete(debris->handle);
        return 0;
    }
    smoke_create(debris->handle, DEBRIS_SMOKE);
    return debris->handle;
}

bool debris_register()
{
    return mobile_register()
           && form_define<sDebris>(form_Debris, "Debris", form_Mobile,
                                   {method<effect_construct>(MSG_CONSTRUCT), method<debris_update>(MSG_UPDATE),
                                    method<debris_update>(MSG_WORLD_133)});
}

bool debris_source_register()
{
    return world_register()
           && form_define<sWorld>(form_Debris_Source, "Debris_Source", form_World,
                                  {method<effect_construct>(MSG_CONSTRUCT)});
}
