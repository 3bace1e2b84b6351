// Effects that are set off later, by the simulation's clock.
#pragma once

#include <string>
#include <variant>

#include "Source/Object/Effects/Smoke.h"

struct sWorld;

struct sBurstEffect {
    std::string look;
    Vec3 position;
    float scale;
    bool bangs;
};

// Positions are in the object's frame. Smoke stays with an object that still exists, and else stands where it was.
using TimedEffect = std::variant<sBurstEffect, sSmokeSettings>;

// Smoke takes a handle, so neither it nor its delay may depend on the view, the options or `cosmetic_rand`.
void trigger_create(const sWorld& object, float delay, const TimedEffect& effect);

void triggers_execute(float sim_time);
void triggers_tidy();
