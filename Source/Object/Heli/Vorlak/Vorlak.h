// `Vorlak`, the helicopter that the player and his wingmen fly. To `Helis` it adds a flight model, damage by
// components, a shape that shows the damage, a spotlight and ejection.
#pragma once

#include "Source/Object/Heli/Heli.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Heli/Vorlak/CrewLooks.h"
#include "Source/Object/Heli/Vorlak/EasyFlightModel.h"
#include "Source/Object/Heli/Vorlak/Spotlight.h"

struct sDecoyList;

// Seconds after a repair in a head-to-head game. For the first two of them the ground does no harm either.
constexpr float INVULNERABLE_TIME = 10.0f;
constexpr float GROUND_PROOF_UNTIL = 8.0f;

struct sVorlak : sHelis {
    bool has_been_hit;
    sEasyFlightModel flight_model;
    sSpotlight spotlight;
    sHeliUndercarriage gear;
    std::array<sCrewLook, CREW_COUNT> looks;
    sDecoyList* decoys;  // null until one is released
    Handle eject_object;
    float time_outside;  // the playing area, since the last missile

    i32 kill_tally;  // helicopters that it has shot down, less its own deaths by anything else

    // For head-to-head games.
    float invulnerability;  // seconds left
    float net_hit_points;
};

// To a remote copy: this machine's helicopter has flown into it.
constexpr Method<void()> MSG_VORLAK_89{89};
// Shows the part in that state, and gives it the contact points to match. False without a shape.
constexpr Method<bool(VorlakPart part, PartState state)> MSG_VORLAK_90{90};
// Puts the damage on that component, and on those that it carries.
constexpr Method<void(Component component, float amount)> MSG_VORLAK_111{111};
// Whether any of the components is at that level or worse. The masks hold components 0 to 31, and 32 onwards.
constexpr Method<bool(u32 first_mask, u32 second_mask, DamageLevel level)> Check_Damage{237};
// The crew ejects. False when it cannot.
constexpr Method<bool()> MSG_VORLAK_244{244};

inline Handle form_Vorlak = 0;
// Also fills in the hooks by which the campaign's repairs, the missiles, the kill bookkeeping and the inside view
// reach the player's helicopter.
bool vorlak_register();
void vorlak_offer_repair_hooks();

// Null for a handle that names no `Vorlak`.
inline sVorlak* vorlak_object(Handle handle)
{
    return obj_as<sVorlak>(handle, form_Vorlak);
}

// Not as the mission begins, nor just after a repair.
bool ground_can_harm(const sWorld& heli, float proof_until = GROUND_PROOF_UNTIL);

// Of the player's helicopter. They stay off while a wing or the tail fin is gone.
void vorlak_toggle_nav_lights();
