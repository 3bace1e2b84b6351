// The sparks that a damaged instrument throws: an animated shape with a flickering light.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct sShapeInstance;

void cockpit_sparks_init();
void cockpit_sparks_tidyup();

// They light the cockpit's shape, in whose frame the placement is. A failure is reported.
void cockpit_sparks_create(sShapeInstance& cockpit, const Mat34& placement);
void cockpit_sparks_update();

// Answers how many there are.
size_t cockpit_damage_effects_draw();
