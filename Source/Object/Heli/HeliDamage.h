// Damage to helicopters: the rating of their components, and the handlers (the records: HeliRecords/HeliDamage.h).
#pragma once

#include "Source/Object/HeliRecords/HeliDamage.h"

// Sets the component's level and fitness from its amount, and lowers the helicopter's factors to match. Answers how far
// the damage is through its level, from 0 to 1.
float heli_rate_component(sHelis& heli, sComponentDamage& component, const sComponentLimits& limits);

// Starts the smoke of that point, or changes it. `progress` is what `heli_rate_component` answered.
void heli_smoke_from(sHelis& heli, SmokePoint point, DamageLevel level, float progress);

// What is left of a hit behind the armour.
float heli_damage_after_armour(const sHelis& heli, float amount, float penetration);

// The handlers of `Helis`.
sDamage* heli_get_damage(sHelis& heli);
void heli_tidy_damage(sHelis& heli);
void heli_take_damage(sHelis& heli, float amount, float penetration, Handle attacker);
// A helicopter of the player's side, other than his own, has been hit: its group's leader says so.
void heli_report_hit(const sHelis& heli);
