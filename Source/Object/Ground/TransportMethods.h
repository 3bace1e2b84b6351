// The methods by which helicopters carry cargo and squads.
#pragma once

#include <span>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/Method.h"

// A landed helicopter's door, in the world.
struct sDoorway {
    Vec3 position;
    Mat34 matrix;   // the helicopter's, turned as the door is
    Vec3 approach;  // from the door to where men line up
};

// To a cargo, twice: the helicopter claims it, and later hooks it. False when another has.
constexpr Method<bool(Handle heli)> MSG_CARGO_60{60};
// To a cargo, each frame on the hook. False once it has let go.
constexpr Method<bool(float cable_length)> MSG_CARGO_64{64};
// To a squad: it gets out and walks to those points, or it boards. After a true answer it owes MSG_HELIS_255.
constexpr Method<bool(const sDoorway& door, const std::span<const Vec3>& exits, Handle heli)> MSG_SARGE_251{251};
constexpr Method<bool(const sDoorway& door, Handle heli)> MSG_SARGE_252{252};
// To the helicopter: the squad has boarded or left.
constexpr Method<void()> MSG_HELIS_255{255};
constexpr Method<bool()> MSG_IS_SARGE{116};
constexpr Method<bool()> MSG_IS_CARGO{229};
