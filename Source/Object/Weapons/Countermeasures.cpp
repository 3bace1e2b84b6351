// `Flare` and `Chaff`, and how they lead a missile astray.
#include "Source/Object/Weapons/Countermeasures.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Trails.h"
#include "Source/Object/Weapons/Announce.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/View/DynamicLights.h"
#include "Source/World/Ground.h"
#include "Source/World/Mobile.h"
#include "Source/World/Random.h"
#include "Source/World/WorldDb.h"

namespace {

// Metres and seconds.
struct sDrift {
    float throw_speed;
    float drag;  // the share of its speed that the air takes in a second
    float sink_speed;
    float life;
    float decoy_chance;
};

constexpr sDrift FLARE_DRIFT = {32.0f, 0.7f, 8.0f, 6.0f, 0.6f};
constexpr sDrift CHAFF_DRIFT = {50.0f, 1.5f, 1.0f, 6.0f, 0.5f};
constexpr Vec3 CHAFF_OFFSET = {0.0f, 0.5f, -7.0f}, CHAFF_DIRECTION = {0.0f, 0.6f, -0.8f};
constexpr float CHAFF_BLOOM_TIME = 0.4f;
constexpr float RESTING_HEIGHT = 0.3f;
constexpr i32 FLARE_BRIGHTNESS = 6;

struct sDecoy : sMobile {
    Handle owner;
    float age;
    DynLightId light;
};

void decoy_destroy(sDecoy& decoy)
{
    dynlight_destroy(std::exchange(decoy.light, 0));
    handle_send(decoy.owner, MSG_VORLAK_91, decoy.handle);
    form_send(decoy, form_Mobile, MSG_DESTROY);
}

void drift(sDecoy& decoy, const sDrift& kind)
{
    const float seconds = frame_clock.frame_time;
    const Vec3 settled = AXIS_Y * -kind.sink_speed;
    decoy.velocity = settled + (decoy.velocity - settled) * std::exp(-kind.drag * seconds);
    decoy.position += decoy.velocity * seconds;
    if (const float floor = ground_height_at(decoy.position.x, decoy.position.z) + RESTING_HEIGHT;
        decoy.position.y < floor) {
        decoy.position.y = floor;
        decoy.velocity = {};
    }
    decoy.matrix.position = decoy.position;
    decoy.age += seconds;
    if (decoy.age > kind.life)
        worlddb_queue_delete(world_db, decoy.handle);
}

void flare_update(sDecoy& flare)
{
    drift(flare, FLARE_DRIFT);
}

void chaff_update(sDecoy& chaff)
{
    const bool packed = chaff.age < CHAFF_BLOOM_TIME;
    drift(chaff, CHAFF_DRIFT);
    if (packed && chaff.age >= CHAFF_BLOOM_TIME)
        explode_look("chaff", chaff.position);
}

template <void (*UPDATE)(sDecoy&)>
bool define_decoy(Handle& form, const char* name)
{
    return mobile_register()
           && form_define<sDecoy>(form, name, form_Mobile,
                                  {method<effect_construct>(MSG_CONSTRUCT), method<decoy_destroy>(MSG_DESTROY),
                                   method<UPDATE>(MSG_UPDATE), method<UPDATE>(MSG_WORLD_133)});
}

sDecoy* throw_decoy(Handle form, Handle owner, const Mat34& matrix, const Vec3& offset, const Vec3& velocity)
{
    const sWorld* thrower = world_object(owner);
    sDecoy* decoy = world_db && thrower ? obj_create<sDecoy>(form) : nullptr;
    if (decoy) {
        decoy->owner = owner;
        decoy->velocity = object_velocity(*thrower) + velocity * matrix.rotation;
        obj_send(*decoy, MSG_SET_MATRIX, Mat34{matrix.rotation, offset * matrix});
        obj_send(*decoy, MSG_DB_ADD, *world_db);
    }
    return decoy;
}

}  // namespace

bool flare_register()
{
    return define_decoy<flare_update>(form_Flare, "Flare");
}

bool chaff_register()
{
    return define_decoy<chaff_update>(form_Chaff, "Chaff");
}

Handle flare_create(Handle owner, bool send, const Mat34& matrix, const Vec3& offset, const Vec3& direction)
{
    sDecoy* flare = throw_decoy(form_Flare, owner, matrix, offset, direction * FLARE_DRIFT.throw_speed);
    if (!flare)
        return 0;
    flare->light = dynlight_create(flare->handle, {}, DynLightKind::Flare, FLARE_BRIGHTNESS);
    rocket_glow_create(flare->handle, TrailKind::Flare);
    smoke_trail_create(flare->handle, TrailKind::Flare);
    return net_announce_launch(*flare, sNetLaunchFlare{owner, flare->handle}, send);
}

Handle countermeasure_launch(Handle launcher, bool send)
{
    const sWorld* thrower = world_object(launcher);
    sDecoy* chaff = thrower ? throw_decoy(form_Chaff, launcher, thrower->matrix, CHAFF_OFFSET,
                                          CHAFF_DIRECTION * CHAFF_DRIFT.throw_speed)
                            : nullptr;
    return chaff ? net_announce_launch(*chaff, sNetLaunchCountermeasure{launcher, chaff->handle}, send) : 0;
}

bool simple_cm_check(CountermeasureKind kind)
{
    return random_float(1.0f) < (kind == CountermeasureKind::Flares ? FLARE_DRIFT : CHAFF_DRIFT).decoy_chance;
}
