// The end of a helicopter's life.
#include "Source/Object/Heli/Death.h"

#include "Source/Audio/Radio.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/GroupMethods.h"
#include "Source/Network/Messages.h"
#include "Source/Object/Effects/Explosion.h"
#include "Source/Object/Effects/Smoke.h"
#include "Source/Object/Heli/Avoidance.h"
#include "Source/Object/Weapons/WeaponMethods.h"
#include "Source/View/MessageLine.h"
#include "Source/World/SideLists.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float OTHERS_DEATH_VOLUME = 0.5f;
// Fire brings a head-to-head player back, and nothing else on the screen says so.
constexpr std::string_view COME_BACK_TEXT = "Press fire to fly again";

void stop_dead(sHelis& heli)
{
    obj_send(heli, Set_Engines, EngineState::Off);
    sound_play({.sample = sound_effect(FX_HELI_CRASH_HARD),
                .volume = (heli.is_player() ? 1.0f : OTHERS_DEATH_VOLUME) * game_options.effects_volume,
                .position = heli.position});
}

void player_goes_down(sHelis& heli, DeathKind kind)
{
    switch (kind) {
    case DeathKind::ShotDown: radio_say(PilotCall::HitAndGoingDown); return stop_dead(heli);
    case DeathKind::EnginesLost:
        radio_say(VeskoraCall::EnterAutorotation);
        radio_say(OfficerCall::EnteringAutorotation);
        obj_send(heli, Set_Engines, EngineState::Running);  // only running engines run down
        return obj_send(heli, Set_Engines, EngineState::Stopping);
    case DeathKind::Abandoned: return stop_dead(heli);
    }
}

void crew_goes_down(sHelis& heli, DeathKind kind)
{
    switch (kind) {
    case DeathKind::ShotDown: radio_say(CrewCall::IAmHitAndGoingDown, heli.radio_voice); return stop_dead(heli);
    case DeathKind::EnginesLost:
        radio_say(CrewCall::MakingAutorotativeLanding, heli.radio_voice);
        return obj_send(heli, Set_Engines, EngineState::Off);
    case DeathKind::Abandoned: radio_say(CrewCall::IAmEjecting, heli.radio_voice); return stop_dead(heli);
    }
}

void set_on_fire(sHelis& heli)
{
    constexpr float BURST_RADIUS = 4.0f;
    explode_create(heli.position, BURST_RADIUS);
    smoke_create(heli.handle, {.kind = SmokeKind::Burning, .lifetime = 30.0f, .size = 2.5f});
}

void tell_network(sHelis& heli, DeathKind kind)
{
    if (net_is_open() && heli.is_mirrored_from_here())
        obj_send(heli, MSG_WORLD_140, static_cast<u32>(kind));
    if (world_db && net_get_game_type() == NetGameType::HeadToHead)
        worlddb_broadcast(*world_db, MSG_GUIDED_267, heli.handle);
}

}  // namespace

void heli_killed(sHelis& heli, DeathKind kind)
{
    if (!heli.is_alive())
        return;
    heli.engines.start_delay = 0.0f;
    if (heli.is_player()) {
        world_log("The player's helicopter goes down");
        player_goes_down(heli, kind);
    } else
        crew_goes_down(heli, kind);

    if (kind == DeathKind::ShotDown && !heli.is_player())
        set_on_fire(heli);

    heli.state_of_life = StateOfLife::Dead;
    handle_send(heli.group, MSG_GROUP_REMOVE_HELI, heli.handle);
    remove_obj_from_avoidance(heli);
    if (!(heli.world_flags & WORLD_OUT_OF_SIDE_LISTS))
        side_list_remove(heli.handle);
    if (heli.is_player())
        handle_send(tutor_object, Player_Killed);
    if (heli.is_player() && net_get_game_type() == NetGameType::HeadToHead)
        debug_text_set_line(COME_BACK_TEXT, 0, MESSAGE_FOR_GOOD);
    tell_network(heli, kind);
}

void heli_show_crash(sHelis& heli, const Vec3& velocity_before)
{
    constexpr float HARD_STOP = 12.0f;  // metres a second, lost in one frame
    if (heli.is_alive() || heli.crashed || vec3_length(heli.velocity - velocity_before) < HARD_STOP)
        return;
    heli.crashed = true;
    const Impact surface = impact_on_terrain(heli.position);
    explode_look("crash", heli.position, surface);
    smokes_detach_owner(heli.handle);
    if (surface == Impact::Ground)
        smoke_create(heli.handle, {.kind = SmokeKind::Column, .lifetime = 180.0f, .size = 3.0f, .final_size = 10.0f});
}

void heli_send_end(sHelis& heli, u32 kind)
{
    net_send(sNetHeliDie{.heli = heli.handle, .value = kind});
}

void heli_come_back_to_life(sHelis& heli)
{
    heli.state_of_life = StateOfLife::Alive;
    heli.crashed = false;
    if (heli.is_player() && message_line_text() == COME_BACK_TEXT)
        debug_text_set_line("", 0, 0.0f);
    give_heli_to_avoidance_handler(heli);
    if (!(heli.world_flags & WORLD_OUT_OF_SIDE_LISTS) && !side_list_get(heli.common.side).contains(heli.handle))
        side_list_add(heli.handle, heli.common.side);
}
