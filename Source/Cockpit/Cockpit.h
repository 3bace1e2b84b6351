// `Cockpit`, the form of `cockpit_object`: the cabin around the player, and the turn of his head (docs/cockpit.md).
// It is in no database: each drawn frame sends it MSG_AI_STEP, right after the camera.
#pragma once

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Base/Errors.h"
#include "Source/Core/GameState.h"
#include "Source/World/World.h"

struct sLight;

constexpr ErrorCode ERR_ALREADY_STARTED = 0x20005009;

// What the cockpit's switches take to change nothing, and what they answer when they cannot act.
constexpr i32 COCKPIT_QUERY = -1;
constexpr i32 COCKPIT_REFUSED = -2;

constexpr i32 COCKPIT_SHOWN = 0, COCKPIT_HIDDEN = 1;
constexpr i32 OWN_LIGHT_OFF = 0, OWN_LIGHT_ON = 1, OWN_LIGHT_TOGGLE = 2;

// Radians: right and down.
struct sHeadTurn {
    float yaw, pitch;
};

struct sHead {
    sHeadTurn turn;
    sHeadTurn goal;  // which it follows smoothly
    float zoom;      // 1 or more
};

// Its matrix is the helicopter's, moved to the seat.
struct sCockpit : sWorld {
    i32 mode;
    sHead head;
    sLight* light;
};

// Each answers the previous setting. Hiding the cabin leaves the head-up display.
constexpr Method<i32(i32 mode)> Cockpit_Set_Mode{103};
constexpr Method<i32(i32 hud_mode)> Cockpit_Hud_Mode{104};
constexpr Method<i32(i32 animation)> Cockpit_WSO_Mode{105};

inline Handle form_Cockpit = 0;
bool cockpit_register();

// Null between missions.
inline sCockpit* cockpit_get()
{
    return obj_as<sCockpit>(cockpit_object, form_Cockpit);
}

// The object, with its head-up display and its four displays. Both bear repeating.
bool cockpit_init();
void cockpit_tidyup();

// Inside a 3-D scene, after the world: the cabin, the sparks, the crew and the displays.
void cockpit_draw();
// Before the world: the world is not drawn where the cabin's opaque panels will cover it.
void cockpit_mask_world();

// False when the object is gone, or the head cannot turn that far.
bool cockpit_head_track_object(Handle target);

// The cabin's light. The first answers its previous state.
i32 cockpit_own_light_switch(i32 state);
bool cockpit_own_light_colour(Colour& colour, bool set);
