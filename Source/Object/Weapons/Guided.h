// `Guided`: a missile that turns after its target until it loses it.
#pragma once

#include <functional>

#include "Source/Object/HeliRecords/Countermeasures.h"
#include "Source/Object/Weapons/Weapon.h"
#include "Source/View/DynamicLights.h"

struct sGuided : sWeapon {
    Handle target;  // 0 once it flies blind
    DynLightId light;
};

// When the player is its target, it asks whether one of his countermeasures is a better one.
constexpr Method<void()> MSG_GUIDED_113{113};
// What it homes on from now on: one of the player's decoys for which `diverts` answers true, or else the target; 0
// when the target has gone. `Vorlak` fills it in.
inline Handle (*missile_decoy_hook)(Handle target, Handle missile,
                                    const std::function<bool(CountermeasureKind kind)>& diverts) = nullptr;

inline Handle form_Guided = 0;
bool guided_register();

// Null for a handle that names no missile.
inline sGuided* guided_object(Handle handle)
{
    return obj_as<sGuided>(handle, form_Guided);
}

// It loses its target, and swerves.
void guided_jam(sGuided& missile);
