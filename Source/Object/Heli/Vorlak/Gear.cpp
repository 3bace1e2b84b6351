// The Vorlak's undercarriage.
#include "Source/Object/Heli/Vorlak/Gear.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Audio/Radio.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"

namespace {

using enum VorlakPart;

constexpr float LOWEST_RAISING_HEIGHT = 4.0f;
constexpr float RAISED_POSITION = 0.92f;  // in the shape's animation
constexpr float TRAVEL_RATE = 0.2376f;

// A move that is under way turns round where it is.
void start_move(sVorlak& heli, GearMove move)
{
    if (std::exchange(heli.gear.move, move) != GearMove::Idle)
        return;
    heli.gear.position = move == GearMove::Lowering ? RAISED_POSITION : 0.0f;
    if (move == GearMove::Lowering)
        vorlak_show_gear(heli, true);
}

void end_move(sVorlak& heli)
{
    if (heli.gear.move == GearMove::Raising)
        vorlak_show_gear(heli, false);
    heli.gear = {GearMove::Idle, 0.0f};
}

}  // namespace

bool vorlak_landing_gear(sVorlak& heli, bool raise)
{
    // The machine that flies a remote copy has judged its height already.
    const bool too_low = heli.height() < LOWEST_RAISING_HEIGHT && !heli.is_remote_copy();
    if (raise ? too_low : vorlak_has_lost_a_wheel(heli))
        return false;
    const bool moves = raise != heli.gear_up;
    if (moves)
        start_move(heli, raise ? GearMove::Raising : GearMove::Lowering);
    form_send(heli, form_Helis, Landing_Gear, raise);
    if (!heli.is_player())
        return true;
    if (moves)
        sound_play({.sample = sound_effect(raise ? FX_UNDERCARRIAGE_UP : FX_UNDERCARRIAGE_DOWN), .flags = VOICE_FLAT});
    radio_say(raise ? PilotCall::UndercarriageIsUp : PilotCall::UndercarriageIsDown);
    return true;
}

void vorlak_move_gear(sVorlak& heli)
{
    sHeliUndercarriage& gear = heli.gear;
    if (gear.move == GearMove::Idle)
        return;
    gear.position += (gear.move == GearMove::Raising ? TRAVEL_RATE : -TRAVEL_RATE) * frame_clock.frame_time;
    if (gear.position < 0.0f || gear.position > RAISED_POSITION)
        end_move(heli);
    heli.shape->set_animation_time(gear.position);
}

void vorlak_show_gear(sVorlak& heli, bool out)
{
    for (const VorlakPart part : {NoseWheel, LeftWheel, RightWheel, LeftGearDoor, RightGearDoor})
        vorlak_show_part(heli, part, out);
    vorlak_show_part(heli, StowedWheels, !out);
    for (const VorlakPart wheel : {NoseWheel, LeftWheel, RightWheel})
        easyheli_set_contact_group(heli.flight_model, wheel, out ? PartState::Intact : PartState::Damaged);
}
