// `Eject`: the crew's escape.
#include "Source/Object/Effects/Eject.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Geometry/Prim3d.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/Reports.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Puffs.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Mobile.h"
#include "Source/World/ShapeFiles.h"
#include "Source/World/WorldDb.h"

namespace {

struct sSeat {
    Vec3 position;
    Vec3 thrust;  // metres a second, in the helicopter's frame: the two part in the air
    float time;
};

constexpr sSeat SEATS[] = {{{-0.4f, 0.6f, 3.0f}, {-6.0f, 26.0f, 0.0f}, 0.3f},
                           {{0.4f, 0.6f, 3.0f}, {6.0f, 24.0f, 0.0f}, 0.7f}};

constexpr float ROCKET_SECONDS = 0.6f;
constexpr float CANOPY_OPENS = 2.0f, OPENING_SECONDS = 0.8f;  // after the seat has fired
constexpr float FREE_DRAG = 0.3f, OPEN_DRAG = 1.5f;           // which lets a man sink at 6.5 metres a second
constexpr float LEAST_OPENING = 0.1f;
constexpr float SWING_ANGLE = 0.14f, SWING_RATE = 1.7f;
constexpr float SECONDS_ON_GROUND = 5.0f;
constexpr sPuffStyle SEAT_FLAME = {Sprite::Flame, 0.15f, 0.6f, 0.3f, 0xFFFFD070, 0xA0FF6018};
constexpr sPuffStyle SEAT_SMOKE = {Sprite::Smoke, 2.0f, 0.5f, 1.8f, 0x90E8E8E8, 0x10E8E8E8};

struct sCrewman {
    sShapeInstance* shape;  // its origin is at his feet
    Vec3 position, velocity;
    bool thrown;
    float seconds_landed;
};

struct sEject : sMobile {
    Handle heli;
    float age;
    std::array<sCrewman, std::size(SEATS)> crew;
};

EffectList<sEject> ejections;

void eject_construct(sEject& eject)
{
    effect_construct(eject);
    ejections.add(eject);
}

void eject_destroy(sEject& eject)
{
    ejections.remove(eject);
    for (sCrewman& man : eject.crew)
        vtbl_release(std::exchange(man.shape, nullptr));
    form_send(eject, form_World, MSG_DESTROY);
}

bool eject_start(sEject& eject, Handle handle)
{
    const sWorld* heli = world_object(handle);
    if (!heli || eject.heli)
        return false;
    eject.heli = handle;
    for (sCrewman& man : eject.crew) {
        if (!(man.shape = shape_load_named("chute.s", MAT34_IDENTITY).detach()))
            return report_failure("Could not create shape <chute.s>");
    }
    eject.angles.yaw = heli->angles.yaw;
    return true;
}

void fire_seat(sCrewman& man, const sSeat& seat, const sWorld& heli)
{
    man.thrown = true;
    man.position = effect_point_on(heli, seat.position);
    man.velocity = object_velocity(heli) + seat.thrust * heli.matrix.rotation;
    sound_play({.sample = sound_effect(FX_ROCKET_LAUNCH), .position = man.position});
}

void fly(sCrewman& man, float age, float opening)
{
    const float seconds = frame_clock.frame_time;
    const float drag = std::lerp(FREE_DRAG, OPEN_DRAG, opening);
    man.velocity = (man.velocity - AXIS_Y * (GRAVITY * seconds)) * (1.0f / (1.0f + drag * seconds));
    man.position += man.velocity * seconds;
    if (age < ROCKET_SECONDS) {
        puff_create(SEAT_FLAME, {man.position});
        puff_create(SEAT_SMOKE, {man.position});
    }
}

void show(sCrewman& man, float yaw, float age, float opening)
{
    const float swing = man.seconds_landed > 0.0f ? 0.0f : SWING_ANGLE * std::sin(age * SWING_RATE);
    man.shape->set_matrix({angles_to_rotation({0.0f, yaw, swing}), man.position});
    if (Mat34* canopy = shape_node_matrix_ex(*man.shape, "CANOPY")) {
        const float height = std::max(opening - man.seconds_landed, LEAST_OPENING), width = height * height;
        canopy->rotation = MAT3_IDENTITY;
        mat3_scale_axes(canopy->rotation, {width, height, width});
    }
}

void crewman_step(sEject& eject, sCrewman& man, const sSeat& seat)
{
    const float age = eject.age - seat.time;
    const sWorld* heli = world_object(eject.heli);
    if (!man.thrown && age >= 0.0f && heli)
        fire_seat(man, seat, *heli);
    if (!man.thrown)
        return;

    const float opening = std::clamp((age - CANOPY_OPENS) / OPENING_SECONDS, 0.0f, 1.0f);
    const float ground = ground_height_at(man.position.x, man.position.z);
    if (man.position.y > ground || man.velocity.y > 0.0f)
        fly(man, age, opening);
    else
        man.seconds_landed += frame_clock.frame_time;
    man.position.y = std::max(man.position.y, ground);
    show(man, eject.angles.yaw, age, opening);
}

bool eject_step(sEject& eject)
{
    eject.age += frame_clock.frame_time;
    for (size_t i = 0; eject.heli && i < eject.crew.size(); ++i)
        crewman_step(eject, eject.crew[i], SEATS[i]);
    if (std::ranges::any_of(eject.crew, [](const sCrewman& man) { return man.seconds_landed < SECONDS_ON_GROUND; }))
        return true;
    worlddb_queue_delete(world_db, eject.handle);
    return false;
}

}  // namespace

bool eject_register()
{
    return mobile_register()
           && form_define<sEject>(form_Eject, "Eject", form_Mobile,
                                  {method<eject_construct>(MSG_CONSTRUCT), method<eject_destroy>(MSG_DESTROY),
                                   method<eject_start>(MSG_GRUNIT_122), method<eject_step>(MSG_EJECT_STEP)});
}

void ejected_parts_draw()
{
    ejections.for_each([](const sEject& eject) {
        for (const sCrewman& man : eject.crew) {
            if (man.thrown && man.shape)
                man.shape->draw(prim3d_view().to_view);
        }
    });
}
