// `Gunner`: whoever decides, in a helicopter or a ground unit, which of the enemies in sight matters most.
#pragma once

#include <span>

#include "Source/World/World.h"

constexpr u32 LEAST_TARGET_SCORE = 0x100;
constexpr u32 TARGET_IS_THREAT = 0x10000;  // it can hurt the viewer
constexpr u32 TARGET_FITS_MODE = 0x1000000;

struct sRankedTarget {
    Handle object;
    u32 score;
};

// The best first: threats, then what fits the mode, then the rest. That is not the order of the scores.
struct sTargetList {
    std::array<sRankedTarget, 48> slots;
    u32 count;

    std::span<const sRankedTarget> entries() const { return {slots.data(), count}; }
};

// The numbers are those of the player's orders to his group.
enum class GunnerMode : u32 { Primary = 3, Secondary, Armour, AirDefence, All };

// What the player wants ahead of everything else.
enum class TargetPreference : u32 { None, Primary, Aircraft, AirDefence };

struct sGunner : sBase {
    Handle owner;
    GunnerMode mode;
    sTargetList targets, previous_targets;  // of a helicopter's last two scans; an entry may have died since

    // The player's weapons officer.
    TargetPreference preference;
    bool waits_for_orders;  // he chooses no target by himself
    bool holds_target;      // even out of sight
    bool offers_friendlies;
    u32 missed_scans;  // in a row, of the present target
};

inline Handle form_Gunner = 0;
bool gunner_register();

// Null for a handle that names no gunner.
inline sGunner* gunner_object(Handle handle)
{
    return obj_as<sGunner>(handle, form_Gunner);
}

// Its owner ends it with `obj_delete`.
Handle gunner_create(const sWorld& owner);

bool gunner_set_mode(Handle gunner, GunnerMode mode);

// Null for what has died, gone, or is no longer to be found in the world.
sWorld* living_target(Handle handle);

// The dead are dropped, and so is the worst of a crowd. Among equals the current target comes before the nearest.
sTargetList gunner_rank_targets(Handle gunner, std::span<const Handle> candidates, const sWorld& viewer,
                                Handle current = 0);
