// The registration of `Helis` (its record and methods: Source/Object/HeliRecords/Heli.h).
#pragma once

#include "Source/Object/Gunnery/Sensors.h"
#include "Source/Object/Heli/Flier.h"
#include "Source/Object/Heli/HeliDamage.h"
#include "Source/Object/Heli/HeliType.h"
#include "Source/Object/Heli/Task.h"
#include "Source/Object/HeliRecords/Heli.h"

// The first call also reads "helidata.dat", and fills in the target view's hook.
bool heli_register();
void heli_unregister();
