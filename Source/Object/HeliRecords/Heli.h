// `Helis`, the form of every helicopter: the computer's, and through `Vorlak` the player's. Its record and methods.
#pragma once

#include "Source/Core/GameState.h"
#include "Source/Object/HeliRecords/Flier.h"
#include "Source/Object/HeliRecords/HeliDamage.h"
#include "Source/Object/HeliRecords/HeliType.h"
#include "Source/Object/HeliRecords/Task.h"
#include "Source/World/Mobile.h"

enum class GameVoice : u32;
struct sNetEngines;

constexpr size_t MAX_CABLES = 4;
constexpr float CARRYING_CABLE_LENGTH = 8.0f;  // metres, once a hooked load is winched up
constexpr i32 NO_RADIO_VOICE = -1;
constexpr i32 FULL_FLARE_LOAD = 30;
constexpr std::string_view NO_GROUP_NAME = "NO_GROUP";

// Metres above the ground, by a waypoint's height level.
constexpr std::array<float, 4> FLYING_HEIGHTS = {5.0f, 10.0f, 20.0f, 40.0f};

// Also the commands of Set_Engines.
enum class EngineState : u32 { Off, Starting, Running, Stopping };

enum class DeathKind : u32 { ShotDown, EnginesLost, Abandoned };

struct sPerformance {
    float pilot_skill;  // 0 to 100
    bool turret_usable;
    sPerformanceFactors factors;
    i32 wing_imbalance;     // -1, 0 or 1: it crabs at speed
    float stabilator_loss;  // 0 to 1
};

constexpr sPerformance INTACT_PERFORMANCE = {50.0f, true, INTACT_FACTORS, 0, 0.0f};

struct sHeliEngines {
    EngineState state;
    float power;        // 0 to 1
    float rotor_speed;  // 0 to 1
    float start_delay;  // seconds until they start by themselves; 0 for never
    float torque;       // percent; kept for the player's only
};

// Each is a SampleHandle.
struct sEngineSamples {
    u32 start, run, stop;
};

struct sEngineSound {
    sEngineSamples samples;
    GameVoice interior, exterior;
    GameVoice airflow;  // past the player's cabin
};

enum class GearMove : i32 { Idle = -1, Raising, Lowering };

// Of a type that names undercarriage parts. `Vorlak` animates its own.
struct sHeliUndercarriage {
    GearMove move;
    float position;  // seconds into the shape's animation
};

// The winch, and what it or the cabin carries.
struct sHeliLoad {
    Handle object;  // a `Cargo` or a `Sarge`
    bool on_cable;
    bool lifted;             // the cargo sets it when the cables are taut
    bool waiting_for_squad;  // until MSG_HELIS_255
    std::array<Handle, MAX_CABLES> cables;
    Vec3 cable_end;  // the hook, in the world; it falls with a dropped cable
    float drop_speed;
    float reel_rate;  // 0 to 1
    float cable_length;
};

struct sHeliAvoidance {
    bool in_conflict;
    float height;  // above the ground, while it is
};

struct sHelis : sMobile {
    sFlier flier;
    const sHeliType* type;  // null until it has loaded
    sPerformance performance;
    sHeliEngines engines;
    sEngineSound sound;
    float fuel;  // seconds at full power

    FixedText<25> group_name;
    Handle group;
    u32 group_slot;
    sTaskInfo task;
    sHeliLoad load;
    sHeliAvoidance avoidance;

    // The flight step keeps these four.
    float ground_height;
    float horizontal_speed;
    float course;       // the direction of travel
    Vec3 acceleration;  // smoothed; the body leans by it
    float height_bias;  // how much higher it flies for the sake of a hanging load
    Vec3 start_position;
    bool ground_known;
    Vec3 ground_point;  // below it at the end of the last update

    bool gear_up;
    sLandingOffset landing_offset;  // for that state of the gear
    sHeliUndercarriage undercarriage;
    bool rotors_blurred;

    Handle weapon_system;
    FixedText<32> loadout_name;
    struct sFlightMember* roster_member;  // of the stable, in a combat mission or a campaign
    Handle gunner;
    Handle gun_target;
    i32 sensor;  // a row of the sensors' table (Source/Object/Gunnery/Sensors.h)
    float last_scan_time;

    sCountermeasures countermeasures;
    bool automatic_countermeasures;
    i32 flare_count;
    bool next_flare_left;

    Fitness fitness;  // the worst of its components'
    bool crashed;     // dead, and has struck the ground
    std::array<Handle, SMOKE_POINT_COUNT> smoke;
    std::array<Handle, NAV_LIGHT_COUNT> nav_lights;
    bool nav_lights_on;
    i32 radio_voice;

    bool is_player() const { return handle == player_heli; }
    bool engines_running() const { return engines.state == EngineState::Running; }
    bool low_on_fuel() const { return type && fuel < type->low_fuel; }
    // Of its wheels above the ground.
    float height() const { return position.y + landing_offset.height - ground_height; }
};

// One step of the player's own flight model, which `Vorlak` has. It moves both the matrix and the position.
constexpr Method<void()> MSG_FLIGHT_MODEL_STEP{24};
// Ends its life. The object stays in the world, and falls.
constexpr Method<void(DeathKind kind)> MSG_HELIS_27{27};
// Its place in its group.
constexpr Method<void(u32 slot)> MSG_HELIS_44{44};
// False for a task that does not exist.
constexpr Method<bool(const sTaskInfo& task)> MSG_SET_TASK{45};
// Refills weapons, fuel and countermeasures. A helicopter takes no notice of the arguments, and gives its own to its
// weapon system.
constexpr Method<void(Handle heli, const char* loadout)> MSG_VORLAK_49{49};
// Starting is taken only when they are off, and Stopping only while they run. The other two act at once.
constexpr Method<void(EngineState command)> Set_Engines{50};
// What it has to do with that load.
constexpr Method<LoadState(Handle load)> MSG_HELIS_61{61};
// Burns one frame's fuel.
constexpr Method<void()> MSG_HELIS_67{67};
// At the end of each frame's update: whatever a derived form adds, and then the moving parts of the shape.
constexpr Method<void()> MSG_VORLAK_92{92};
constexpr Method<void()> MSG_VORLAK_93{93};
// Selects the next weapon, and answers its slot.
constexpr Method<u32()> MSG_HELIS_106{106};
// The machine that flies it has given its engines a command.
constexpr Method<void(const sNetEngines& message)> MSG_HELIS_137{137};
// False when it is refused.
constexpr Method<bool(bool raise)> Landing_Gear{262};
// Its group's waypoint: heli_get_wpt_info.
constexpr Method<i32(float* heading, float* distance, i32 n)> Get_Wpt_Info{234};

inline Handle form_Helis = 0;

// Null for a handle that names no helicopter.
inline sHelis* heli_object(Handle handle)
{
    return obj_as<sHelis>(handle, form_Helis);
}

inline sHelis* player_heli_object()
{
    return heli_object(player_heli);
}
