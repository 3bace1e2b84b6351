// Effects that are set off later, by the simulation's clock.
#include "Source/Object/Effects/Triggers.h"

#include <map>

#include "Source/Audio/Voices.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Effects/Effect.h"
#include "Source/Object/Effects/Explosion.h"

namespace {

constexpr sSoundRange BANG_RANGE = {60.0f, 3000.0f};

struct sTrigger {
    Handle object;
    Mat34 place;  // where it was
    TimedEffect effect;
};

// By the time at which they are due.
std::multimap<float, sTrigger> triggers;

void set_off(const sBurstEffect& burst, const sWorld* object, const Mat34& place)
{
    const Vec3 position = object ? effect_point_on(*object, burst.position) : burst.position * place;
    explode_look(burst.look, position, Impact::Object, burst.scale);
    if (burst.bangs)
        sound_play_ranged({.sample = sound_effect_between(FX_EXPLODE_1, FX_EXPLODE_5), .position = position},
                          BANG_RANGE);
}

void set_off(sSmokeSettings smoke, const sWorld* object, const Mat34& place)
{
    if (!object)
        smoke.position = smoke.position * place;
    smoke_create(object ? object->handle : 0, smoke);
}

}  // namespace

void trigger_create(const sWorld& object, float delay, const TimedEffect& effect)
{
    triggers.emplace(game_state.sim_time + delay,
                     sTrigger{object.handle, {object.matrix.rotation, object.position}, effect});
}

void triggers_execute(float sim_time)
{
    for (; !triggers.empty() && triggers.begin()->first <= sim_time; triggers.erase(triggers.begin())) {
        const sTrigger& trigger = triggers.begin()->second;
        const sWorld* object = world_object(trigger.object);
        if (object && object->removal_queued)
            object = nullptr;
        std::visit([&](const auto& effect) { set_off(effect, object, trigger.place); }, trigger.effect);
    }
}

void triggers_tidy()
{
    triggers.clear();
}
