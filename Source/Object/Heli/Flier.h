// The registration of `Flier` (its record and methods: Source/Object/HeliRecords/Flier.h).
#pragma once

#include "Source/Mission/Formations.h"
#include "Source/Object/Heli/HeliType.h"
#include "Source/Object/HeliRecords/Flier.h"

bool flier_register();
