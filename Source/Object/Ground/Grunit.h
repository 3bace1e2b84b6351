// `Grunit`, a ground unit that drives over the terrain to its place in its squad; `Grall`, one that is armed and
// fights; and `Man`, one on foot.
#pragma once

#include "Source/Object/Ground/GroundClasses.h"
#include "Source/World/Mobile.h"

struct sGrunit : sMobile {
    Handle squad;  // 0 while it belongs to no squad; for the sensors, the object that it rides in
    FixedText<32> squad_name;
    const sGroundClass* ground_class;  // null for a type that weaponry.dat does not know
    Vec3 goal;
    bool has_goal;
    bool absent;         // the squad's appearance roll left it out: hidden and inert, but saved
    bool aboard;         // carried by a helicopter: out of sight and out of the grid and the side lists
    float taken_damage;  // so far, as the squad last looked
};

struct sGrall : sGrunit {
    Handle gunner;
    Handle target;
    float next_scan;  // simulation time
    float reload;     // seconds until it may fire again
    u32 rounds;
    bool holds_fire;  // its squad has it move on
    bool has_aim_point;
    Vec3 aim_point;  // shelled instead of a target
    GameVoice gun_voice;
};

// By a helicopter's door or an exit point.
constexpr float UNIT_ARRIVAL_DISTANCE = 2.0f;

inline Handle form_Grunit = 0, form_Grall = 0, form_Man = 0;
bool grunit_register();
bool grall_register();
bool man_register();

// Null for what is no ground unit.
sGrunit* grunit_object(Handle handle);
sGrall* grall_object(Handle handle);

// On the ground where it stands, as a load stands it: vehicles along the slope, keeping their heading seen from
// above; men upright.
void grunit_stand_on_ground(sGrunit& unit);

// Heads for the place, or stops.
void grunit_set_goal(sGrunit& unit, const Vec3& goal);
void grunit_stop(sGrunit& unit);
bool grunit_has_arrived(const sGrunit& unit);
float grunit_speed(const sGrunit& unit);
// Takes it out of the world's lists and sight, or puts it back there.
void grunit_set_aboard(sGrunit& unit, bool aboard);
void grunit_set_absent(sGrunit& unit, bool absent);
bool grunit_is_active(const sGrunit& unit);
// Whether it hides from that observer: its squad's concealment lets only the player's helicopter see it.
bool grunit_hidden_from(Handle unit, Handle observer);

// The update of `Grunit` alone.
void grunit_move(sGrunit& unit);
