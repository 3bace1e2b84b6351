// A helicopter's gunner: his regular look round, and, for the player, the target that he picks and calls out.
#pragma once

#include "SDK/GEN/Objects/Method.h"

struct sGunner;
struct sHelis;

enum class GunnerCommand : u32 {
    NextTarget,
    PreviousTarget,
    BoresightTarget,  // the one nearest to where the nose points
    HoldTarget,       // this and the rest are toggles
    OfferFriendlies,
    PreferPrimary,
    PreferAircraft,
    PreferAirDefence,
    WaitForOrders,
};

// To a helicopter or its gunner. The first three commands answer the new target, which the helicopter takes.
constexpr Method<Handle(GunnerCommand command)> MSG_VORLAK_250{250};

// Its handlers.
Handle gunner_obey(sGunner& gunner, GunnerCommand command);
Handle heli_command_gunner(sHelis& heli, GunnerCommand command);

// Renews the gunner's lists of the enemies that the helicopter's sensor finds.
void heli_rank_visible_enemies(sHelis& heli);

// After that, for the player: his target while it lives and is seen, else the best, or 0.
Handle gunner_scan_targets(Handle gunner, const sHelis& heli);

// Makes it the helicopter's target, and calls out a new one.
void heli_set_gun_target(sHelis& heli, Handle target);

void gunner_announce_target(Handle target);
// The player has destroyed it.
void gunner_report_killed_something(Handle victim);
