// `Weapon_System`: a helicopter's weapon stations, which of them is selected, and the burst that is being fired.
#pragma once

#include "Source/Audio/Voices.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/Object/Weapons/WeaponTypes.h"
#include "Source/World/World.h"

constexpr u32 GUN_SLOT = 0;
constexpr u32 MAX_WEAPON_SLOTS = 7;  // the gun, and three pylons on each wing
constexpr u32 MAX_WEAPON_TYPES_CARRIED = 4;
constexpr u32 MAX_BURST_LIMITS = 8;
constexpr i32 MAX_SHOTS = 100000;  // in one slot

constexpr u32 WEAPONS_HAVE_TARGET = 0x1;  // the owner has a living one
constexpr u32 WEAPONS_MANUAL_AIM = 0x2;
constexpr u32 WEAPONS_CAN_ENGAGE = 0x4;  // always, for a computer crew

// Radians.
struct sAngleRange {
    float lowest, highest;

    bool holds(float angle) const { return angle >= lowest && angle <= highest; }
};

// Positions are in the helicopter's frame.
struct sWeaponSlot {
    WeaponType type;  // NO_WEAPON on a bare pylon
    Vec3 fire_position;
    Vec3 muzzle_position;
    i32 shots_carried;
    i32 shots_left;
    sAngleRange pitch, yaw;
    sShapeInstance* store;
    ViewCell store_cell;
    bool keep_shape;  // when it is empty
    Handle shell_cases;
};

// The lengths of burst that the crew can choose from for one type.
struct sBurstLimits {
    WeaponType type;
    std::array<i32, MAX_BURST_LIMITS> limits;
    u32 count;
    u32 chosen;

    i32 current() const { return limits[chosen]; }
};

enum class Engagement : u32 { Ready, TooClose, TooFar, Busy, OutsideYaw, OutsidePitch, Ineffective, Impossible };

struct sWeaponSystem : sBase {
    Handle owner;
    bool armed;
    std::array<sWeaponSlot, MAX_WEAPON_SLOTS> slot_array;
    u32 slot_count;
    u32 current_slot;  // never a mirrored one
    std::array<sBurstLimits, MAX_WEAPON_TYPES_CARRIED> burst_limits;
    u32 type_count;
    u32 enable_mask;  // a bit for each slot
    i32 burst_size;

    bool burst_requested;
    u32 requested_slot;
    i32 burst_left;
    float timer;  // seconds; no burst starts until it is below 0
    GameVoice gun_voice;
    Handle last_missile;

    u32 aim_flags;          // WEAPONS_ bits
    Engagement engagement;  // the player's, with the selected weapon
    bool officer_fires;     // by himself

    std::span<sWeaponSlot> slots() { return {slot_array.data(), slot_count}; }
    std::span<const sWeaponSlot> slots() const { return {slot_array.data(), slot_count}; }
    // The same pylon on the other wing. The gun is its own.
    u32 mirror_of(u32 slot) const { return slot == GUN_SLOT ? GUN_SLOT : slot_count - slot; }
    // The slots that can be selected: the gun, and one of each pair.
    u32 pair_count() const { return (slot_count + 1) / 2; }
    WeaponType current_type() const { return slot_count ? slot_array[current_slot].type : NO_WEAPON; }
};

inline Handle form_Weapon_System = 0;
bool weapon_system_register();

// Null for a handle that names no weapon system.
inline sWeaponSystem* weapon_system_object(Handle handle)
{
    return obj_as<sWeaponSystem>(handle, form_Weapon_System);
}

bool weapons_have_ammo(Handle system);
// In the slot and its mirror.
i32 weapons_pair_shots(const sWeaponSystem& system, u32 slot);

// The effective type of which the greatest share is left, or NO_WEAPON.
WeaponType weapons_choose_by_fullness(Handle system, Handle target);

// Whether the selected weapon can engage the target. The first never answers Busy, the second never Ineffective.
Engagement choose_weapon_for_target(Handle system, Handle target);
Engagement heli_choose_weapon(Handle system, Handle target);

// The type's chosen burst limit, or -1.
i32 weapons_find_slot_by_type(const sWeaponSystem* system, WeaponType type);
bool weapons_add_burst_limit(sWeaponSystem& system, WeaponType type, i32 limit);
void weapons_step_burst_limit(sWeaponSystem& system);

// Each selects a slot and answers it: the fullest with that type, or with the gun's; the one before with any shots.
u32 weapons_select_type(Handle system, WeaponType type);
u32 weapons_pick_fullest_slot(Handle system);
i32 weapons_select_previous(Handle system);

// One burst of that type, or of the selected weapon. Nothing while the timer runs.
void weapons_request_fire(Handle system, std::optional<WeaponType> type = std::nullopt);

constexpr u32 JETTISON_MIRRORED_WING = 0x1;  // slots 4 to 6
constexpr u32 JETTISON_LISTED_WING = 0x2;    // slots 1 to 3
void weapons_jettison(Handle system, u32 wings);

// Leaves it without slots.
void weapons_clear_slots(sWeaponSystem& system);
