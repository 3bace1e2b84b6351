// `Blastwave`: an explosion's pressure.
#include "Source/Object/Weapons/Blastwave.h"

#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Weapons/Impact.h"
#include "Source/World/WorldDb.h"

namespace {

struct sBlastwave : sWorld {
    sBlastType blast;
    Handle attacker;
};

void reach_victim(const sBlastwave& wave, sWorld& victim)
{
    const float distance = object_distance_from(victim, wave.position);
    if (distance >= wave.blast.radius)
        return;
    const float strength = 1.0f - distance / wave.blast.radius;
    const sBlast blast = {wave.blast.damage * strength, wave.blast.penetration * strength, wave.blast.push * strength,
                          vec3_normalize(wave.position - victim.position, AXIS_Y)};
    obj_send(victim, MSG_WORLD_124, blast, wave.attacker);
}

void blastwave_update(sBlastwave& wave)
{
    if (std::exchange(wave.removal_queued, true))
        return;
    worlddb_queue_delete(world_db, wave.handle);
    // The grid is asked for more, as a large object's centre may lie in another cell.
    for (const Handle near : locgrid_collect_near(wave.position, wave.blast.radius + LARGEST_BODY, 0)) {
        if (sWorld* victim = world_object(near))
            reach_victim(wave, *victim);
    }
}

}  // namespace

bool blastwave_register()
{
    return world_register()
           && form_define<sBlastwave>(form_Blastwave, "Blastwave", form_World,
                                      {method<effect_construct>(MSG_CONSTRUCT), method<blastwave_update>(MSG_UPDATE)});
}

Handle blastwave_create(const Vec3& centre, const sBlastType& blast, Handle attacker)
{
    sBlastwave* wave = world_db && blast.radius > 0.0f ? obj_create<sBlastwave>(form_Blastwave) : nullptr;
    if (!wave)
        return 0;
    wave->blast = blast;
    wave->attacker = attacker;
    wave->position = wave->matrix.position = centre;
    obj_send(*wave, MSG_DB_ADD, *world_db);
    return wave->handle;
}
