// Radio speech. Calls wait in a queue by priority and are spoken one at a time; one that has waited too long, or has
// just been said, is dropped.
//
//     radio_say(OfficerCall::TankSelected, target);
#pragma once

#include "SDK/GEN/Objects/Method.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Audio/RadioCalls.h"

// Whether the tutor is speaking: the radio waits for him.
constexpr Method<bool()> Playing_Sound{241};

// `voice` counts for Speaker::Crew alone. Of the calls about one subject (0 for none), the most urgent is spoken.
void create_new_message_info(u32 call, Speaker speaker, i32 voice, u32 subject);

void radio_say(PilotCall call, u32 subject = 0);
void radio_say(OfficerCall call, u32 subject = 0);
void radio_say(VeskoraCall call, u32 subject = 0);
void radio_say(CrewCall call, i32 voice, u32 subject = 0);

// A voice for one more helicopter's crew, or -1 when all are taken.
i32 radio_next_heli_voice();

void radio_queue_service();
// Whether a call is being spoken now.
bool radio_is_speaking();
void radio_reset();
