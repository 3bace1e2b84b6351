// What the player tells his helicopter, apart from flying it.
#include "Source/Object/Heli/PlayerCommands.h"

#include "SDK/GEN/Maths/Rand.h"
#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Audio/Radio.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Network/Session.h"
#include "Source/Object/Heli/Death.h"
#include "Source/Object/Heli/Vorlak/Hits.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/Camera.h"
#include "Source/World/Ground.h"
#include "Source/World/LocationGrid.h"
#include "Source/World/NetPlayers.h"

namespace {

constexpr float STEEPEST_PITCH = radians(35.0f);
constexpr float STEEPEST_ROLL = radians(40.0f);
constexpr float FASTEST_SINK = 5.0f;
constexpr float FASTEST_HOVER_ENTRY = 20.0f;
constexpr float LOWEST_HOVER_ENTRY = 7.0f;
constexpr float DEBUG_HIT_DAMAGE = 60.0f;
constexpr float PIERCES_ANY_ARMOUR = 1000.0f;

AutopilotMode autopilot_mode = AutopilotMode::Off;

bool can_hover(const sHelis& heli)
{
    return vec3_length(heli.velocity) <= FASTEST_HOVER_ENTRY
           && heli.position.y - ground_height_at_2(heli.position.x, heli.position.z) >= LOWEST_HOVER_ENTRY;
}

void engage(sHelis& heli, AutopilotMode mode)
{
    const bool possible = autopilot_can_engage(heli) && (mode != AutopilotMode::Autohover || can_hover(heli));
    if (!possible && !tutor_object)
        return radio_say(OfficerCall::OutsideAutopilotConst);
    if (mode == AutopilotMode::Autopilot)
        handle_send(heli.group, MSG_GROUP_AI_127, heli);
    autopilot_mode = mode;
}

void disengage(sHelis& heli)
{
    if (sVorlak* vorlak = vorlak_object(heli.handle))
        easyheli_take_over(*vorlak);
    autopilot_mode = AutopilotMode::Off;
}

sHelis* dead_player()
{
    sHelis* heli = player_heli_object();
    return heli && !heli->is_alive() ? heli : nullptr;
}

void bring_back(sHelis& heli, const Mat34& place)
{
    obj_send(heli, Set_Engines, EngineState::Running);
    obj_send(heli, MSG_SET_MATRIX, place);
    if (sVorlak* vorlak = vorlak_object(heli.handle))
        vorlak_repair_all(*vorlak);
    heli_come_back_to_life(heli);
}

}  // namespace

AutopilotMode get_autopilot_mode()
{
    return autopilot_mode;
}

void set_autopilot_mode(AutopilotMode mode)
{
    sHelis* heli = player_heli_object();
    if (!heli || mode == autopilot_mode)
        return;
    if (mode == AutopilotMode::Off)
        disengage(*heli);
    else if (heli->engines_running())
        engage(*heli, mode);
}

void toggle_autopilot_mode(AutopilotMode mode)
{
    if (net_get_game_type() != NetGameType::HeadToHead)
        set_autopilot_mode(mode == autopilot_mode ? AutopilotMode::Off : mode);
}

bool autopilot_can_engage(const sHelis& heli)
{
    using enum Component;
    for (const Component needed : {Rotor1, Rotor2, LeftEngine, RightEngine, FuelSystem, Transmission}) {
        if (is_destroyed(heli, needed))
            return false;
    }
    return std::abs(heli.angles.pitch) <= STEEPEST_PITCH && std::abs(heli.angles.roll) <= STEEPEST_ROLL
           && heli.velocity.y >= -FASTEST_SINK;
}

void autopilot_reset()
{
    autopilot_mode = AutopilotMode::Off;
}

void heli_toggle_engines()
{
    sHelis* heli = player_heli_object();
    if (heli && heli->is_alive() && !is_destroyed(*heli, Component::Rotor1) && !is_destroyed(*heli, Component::Rotor2))
        obj_send(*heli, Set_Engines, heli->engines_running() ? EngineState::Stopping : EngineState::Starting);
}

bool revive_player_heli()
{
    sHelis* heli = dead_player();
    if (!heli || net_get_game_type() != NetGameType::HeadToHead)
        return false;
    Vec3 position = heli->position;
    if (const std::optional<Mat34> point = net_choose_respawn_point()) {
        position = point->position;
        position.y =
            std::max(position.y, locgrid_highest_near(position, RESPAWN_CLEARANCE, heli->handle) + LOWEST_RESPAWN);
    }
    bring_back(*heli, {MAT3_IDENTITY, position});
    handle_send(main_camera, Set_Mode, ViewMode::Inside, 0);
    return true;
}

void restore_player_heli()
{
    if (sHelis* heli = dead_player())
        bring_back(*heli, {heli->matrix.rotation, net_choose_respawn_point().value_or(heli->matrix).position});
}

void damage_player_heli()
{
    constexpr HitSection SIDES[] = {HitSection::Front, HitSection::Rear, HitSection::Left, HitSection::Right};
    sHelis* heli = player_heli_object();
    if (!heli || !heli->is_alive())
        return;
    const HitSection side = SIDES[static_cast<size_t>(engine_rand.next()) % std::size(SIDES)];
    object_inflict_damage(*heli, DEBUG_HIT_DAMAGE, PIERCES_ANY_ARMOUR, 0, static_cast<u32>(side));
}

void kill_player_heli()
{
    sHelis* heli = player_heli_object();
    if (heli && heli->is_alive())
        object_inflict_damage(*heli, DEBUG_HIT_DAMAGE, PIERCES_ANY_ARMOUR, 0, WHOLE_OBJECT_HIT);
}
