// The weapon table, from "weapons.dat" and "blast.dat" (docs/formats/weapons.md).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Source/World/Classes.h"
#include "Source/World/Damage.h"

// A row of the table. A number beyond it is no weapon.
using WeaponType = u32;
constexpr u32 MAX_WEAPON_TYPES = 255;  // the network's messages have a byte for it
constexpr WeaponType NO_WEAPON = ~0u;

enum class Guidance : u32 { Ballistic, Rocket, Guided };
// What a missile homes on. The first follows its launcher's beam.
enum class Seeker : u32 { Beam, Infrared, Radar };

struct sWeaponCategory {
    std::string name;
    Guidance guidance = Guidance::Ballistic;
    std::array<float, 5> against_armour = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};  // scales the penetration, by ArmourType
};

// At its centre. It weakens to nothing at the radius.
struct sBlastType {
    float radius;  // 0 for a weapon without a blast
    float damage;
    float penetration;
    float push;  // metres a second
    bool crater;
};

// Metres, seconds and radians.
struct sWeaponType {
    std::string name;
    u32 category = 0;
    float start_speed = 0.0f;
    float speed = 0.0f;
    float boost_time = 0.0f;  // from the one to the other
    float min_range = 0.0f;
    float max_range = 0.0f;
    float dispersion = 0.0f;        // how far a shot may stray in a kilometre
    float release_interval = 0.0f;  // the least time between two shots
    float damage = 0.0f;            // of a direct hit
    float min_penetration = 0.0f;
    float max_penetration = 0.0f;
    Seeker seeker = Seeker::Beam;
    float turn_rate = 0.0f;
    std::string shape;
    std::string explosion;  // a look of "boom.dat"
    float explosion_scale = 1.0f;
    std::vector<CommonType> effective_classes;
    sBlastType blast = {};

    Guidance guidance() const;
    bool is_bomb() const;
    bool reaches(float distance) const { return distance >= min_range && distance <= max_range; }
};

// Needs the class table. Reading it again keeps every type's number. Problems are reported; false without a file.
bool read_weapon_data();
void free_weapon_data();

u32 weapon_type_count();
// Null for what is no weapon.
const sWeaponType* weapon_type_get(WeaponType type);
const sWeaponCategory& weapon_category_of(const sWeaponType& type);

// An unknown name gives the number of types. The first reports it.
WeaponType find_weapon_type(std::string_view name);
WeaponType weapon_type_named(std::string_view name);

bool weapon_effective_against(WeaponType type, CommonType target);

// A random value in the type's range, scaled for that armour.
std::optional<float> weapon_draw_penetration(WeaponType type, ArmourType armour);
// The same against the object's all-round armour; 0 for what is no weapon.
float weapon_penetration_of_hit(WeaponType type, const sWorld& victim);
