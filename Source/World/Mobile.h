// `Mobile`, the form of whatever moves by itself.
#pragma once

#include "Source/World/World.h"

struct sMobile : sWorld {
    Vec3 velocity;             // metres a second
    sAngles angular_velocity;  // radians a second
};

constexpr Method<bool()> MSG_IS_MOBILE{65};
// One step of whatever a form does apart from moving.
constexpr Method<void()> MSG_AI_STEP{55};
// Over the ground, in metres a second.
constexpr Method<bool(float& speed)> Get_Speed{233};

inline Handle form_Mobile = 0;
bool mobile_register();

// Zero for what is no `Mobile`.
Vec3 object_velocity(const sWorld& object);
