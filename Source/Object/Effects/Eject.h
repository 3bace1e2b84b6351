// `Eject`: the crew's escape. The rotor blades are blown off, the seats fire, and the parachutes come down.
#pragma once

#include "SDK/GEN/Objects/Method.h"

// Starts it from that helicopter, which then ends itself. When it fails the caller deletes the object; otherwise it
// deletes itself, after the frame in which MSG_EJECT_STEP answers false.
constexpr Method<bool(Handle heli)> MSG_GRUNIT_122{122};
// MSG_AI_STEP with an answer. The helicopter sends it each frame, and forgets the handle when it answers false.
constexpr Method<bool()> MSG_EJECT_STEP{55};

inline Handle form_Eject = 0;
bool eject_register();

void ejected_parts_draw();
