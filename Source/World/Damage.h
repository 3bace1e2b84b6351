// Armour, damage and the end of a world object's life.
#pragma once

#include <array>
#include <utility>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Memman/Records.h"
#include "SDK/GEN/Objects/Method.h"
#include "Source/Core/Reports.h"

struct sTokenFile;
struct sWorld;

enum class StateOfLife : u32 { Alive, Dying, Dead };
enum class ArmourType : u32 { None, Steel, Composite, Reactive, Mild };
enum class HitSection : u32 { All, Front, Rear, Left, Right };

struct sArmour {
    bool present;
    ArmourType type;
    float value;
};

// By HitSection.
using ArmourTable = std::array<sArmour, 5>;

// To the tutor: the player has destroyed one of his own side, or a bystander. Answers whether that changes the lesson.
constexpr Method<bool()> Friendly_Fire{239};

constexpr u32 DAMAGE_STATE_RUINED = 2;
constexpr u32 DAMAGE_STATE_DESTROYED = 3;

// A form with a damage model of its own derives its record from this one.
struct sDamage {
    float taken;
    std::array<float, 3> levels;
    u32 state;  // how many of the levels have been reached
    bool levels_loaded;
};

// What an explosion does to one object in its reach.
struct sBlast {
    float damage;
    float penetration;
    float push;      // metres a second
    Vec3 direction;  // from the victim to the blast
};

// The object is destroyed: it explodes, leaves its wreck, and goes at the end of the frame. False when it had gone.
constexpr Method<bool()> MSG_DIE{26};
// It goes without a sound, but leaves its wreck.
constexpr Method<void()> MSG_WORLD_71{71};
// Whether it is alive.
constexpr Method<bool()> MSG_WORLD_75{75};
// Its state of life.
constexpr Method<StateOfLife()> MSG_WORLD_76{76};
// Its shape has changed to that of a ruin.
constexpr Method<void()> MSG_CULTURAL_82{82};
constexpr Method<void()> MSG_APPLY_FULL_DAMAGE{88};
// `sections` holds a HitSection in its low four bits.
constexpr Method<void(float amount, float penetration, Handle attacker, u32 sections)> MSG_TAKE_DAMAGE{109};
// A projectile has hit it, flying in that direction.
constexpr Method<void(u32 weapon_type, const Vec3& direction, Handle attacker, float amount)> MSG_WORLD_123{123};
// A blast has reached it.
constexpr Method<void(const sBlast& blast, Handle attacker)> MSG_WORLD_124{124};
// Makes the damage record on first use. Only the form that made it frees it.
constexpr Method<sDamage*()> MSG_GET_DAMAGE{125};
constexpr Method<void()> MSG_TIDY_DAMAGE{126};
// MSG_TAKE_DAMAGE for a remote copy: it tells the machine that drives the object.
constexpr Method<void(float amount, float penetration, Handle attacker, u32 sections)> MSG_WORLD_139{139};

// What damage sets off in the floors above the world, which the game fills in as it registers its forms: the effects
// of a damage state, the explosion, the smoke over the wreck and the wreck itself, a weapon's penetration, the score.
// Until then an object ends without them.
struct sDamageHooks {
    void (*show_state)(const sWorld& object, Handle effects, u32 state) = [](const sWorld&, Handle, u32) {};
    void (*explode)(const sWorld& object) = [](const sWorld&) {};
    void (*smoke_column)(const sWorld& object) = [](const sWorld&) {};
    Handle (*wreck)(const Vec3& position, const Mat3& rotation,
                    const char* shape_name) = [](const Vec3&, const Mat3&, const char*) -> Handle { return 0; };
    float (*penetration)(u32 weapon_type, const sWorld& victim) = [](u32, const sWorld&) { return 0.0f; };
    void (*destroyed)(Handle victim, Handle killer) = [](Handle, Handle) {};
};
inline sDamageHooks damage_hooks;

// Sends whichever of MSG_TAKE_DAMAGE and MSG_WORLD_139 suits the object.
void object_inflict_damage(sWorld& object, float amount, float penetration, Handle attacker, u32 sections = 0);

u32 object_get_damage_state(const sWorld* object);

// The quarter that is struck by something flying along `travel`, and the one that faces `direction`.
HitSection damage_section_from_vector(const sWorld& object, const Vec3& travel);
HitSection damage_section_from_direction(const sWorld& object, const Vec3& direction);

// The contents of KR_Damage and of KR_Armour. Problems are reported.
bool world_read_damage_levels(sWorld& object, sTokenFile& file);
void world_read_armour(sWorld& object, sTokenFile& file);
bool world_write_armour(const sWorld& object, sTokenFile& file);

// The damage record of an object, of the kind that its form keeps: made on first use, and marked as that form's, so
// that only that form frees it (MSG_GET_DAMAGE and MSG_TIDY_DAMAGE).
template <class Record, class Object, class... Args>
sDamage* damage_record_get(Object& object, Handle form, Args&&... args)
{
    if (!object.damage) {
        object.damage = mem_new<Record>(std::forward<Args>(args)...);
        object.damage_form = form;
    }
    return object.damage;
}

template <class Record, class Object>
void damage_record_tidy(Object& object, Handle form)
{
    if (object.damage && object.damage_form != form)
        app_error_box("Tidying damage using wrong object form method");
    else
        mem_delete(static_cast<Record*>(std::exchange(object.damage, nullptr)));
}

// `World`'s handlers.
sDamage* world_get_damage(sWorld& object);
void world_tidy_damage(sWorld& object);
void world_take_damage(sWorld& object, float amount, float penetration, Handle attacker);
void world_apply_full_damage(sWorld& object);
void world_projectile_hit(sWorld& object, u32 weapon_type, const Vec3& direction, Handle attacker, float amount);
void world_weapon_hit(sWorld& object, const sBlast& blast, Handle attacker);
bool world_die(sWorld& object);
void world_remove_quietly(sWorld& object);
