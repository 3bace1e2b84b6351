// The figure of the weapons officer. Its shape has one track, which is cut into animations that follow one another
// by chance. During the first, it looks at the helicopter's target.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"

struct sLight;
struct sShapeInstance;

constexpr i32 WSO_BY_CHANCE = -1;
constexpr i32 WSO_LOOKING = 0;
constexpr i32 WSO_ANIMATION_COUNT = 8;

bool wso_setup();
bool wso_tidyup();

// These two answer COCKPIT_REFUSED without a figure. The first answers the animation that plays.
i32 wso_update(const Mat34& cockpit, bool visible);
// Every animation after the next is this one. Answers the previous choice; any other number only asks.
i32 wso_force_animation(i32 animation);

bool wso_attach_light(sLight& light, bool on);

// Null without a figure.
sShapeInstance* wso_shape();
void wso_draw();
