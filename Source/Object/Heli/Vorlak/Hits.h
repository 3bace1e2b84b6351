// How a hit on the Vorlak is shared out among its components. These are handlers of the form.
#pragma once

#include "Source/Object/Heli/Vorlak/Components.h"

// In place of a HitSection: it wrecks the helicopter outright.
constexpr u32 WHOLE_OBJECT_HIT = 0x10;

void vorlak_take_damage(sVorlak& heli, float amount, float penetration, Handle attacker, u32 sections);
void vorlak_damage_component(sVorlak& heli, Component component, float amount);
void vorlak_projectile_hit(sVorlak& heli, u32 weapon_type, const Vec3& direction, Handle attacker, float amount);
void vorlak_blast_hit(sVorlak& heli, const sBlast& blast, Handle attacker);
