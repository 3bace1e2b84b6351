// Radio speech.
#include "Source/Audio/Radio.h"

#include <algorithm>
#include <vector>

#include "SDK/GEN/Objects/Send.h"
#include "Source/Audio/GameSound.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/World/Random.h"

namespace {

constexpr float QUIET_START = 0.5f;  // seconds in which a mission's objects set themselves up without a word
constexpr float SPEECH_PRIORITY = 0.9f;
constexpr u32 CHANCE_RANGE = 100;

struct sRadioMessage {
    const sRadioRecord* record;
    Speaker speaker;
    i32 voice;
    u32 subject;
    float time;  // when it was queued; among the recent ones, when it left the queue

    float age() const { return game_state.sim_time - time; }
    u32 priority() const { return record->priority; }
    bool same_speaker(const sRadioMessage& other) const { return speaker == other.speaker && voice == other.voice; }
    bool same_subject(const sRadioMessage& other) const { return subject && subject == other.subject; }
};

struct sRadio {
    std::vector<sRadioMessage> pending;  // the most urgent first
    std::vector<sRadioMessage> recent;
    GameVoice voice{};
    SampleHandle sample = 0;  // held, so that a call that a pause cuts off can begin again
    i32 crew_voices_given = 0;
};

sRadio radio;

bool is_on_air()
{
    return sound_is_ready() && !game_settings.no_radio;
}

bool is_wanted(const sRadioRecord& record)
{
    return !(record.not_in_network_game && game_get_mode() == GameMode::NetSession)
           && static_cast<i32>(record.level) <= game_options.radio_message_level;
}

bool was_just_said(const sRadioMessage& message)
{
    return std::any_of(radio.recent.begin(), radio.recent.end(), [&](const sRadioMessage& said) {
        return (message.record == said.record && message.same_speaker(said))
               || (message.same_subject(said) && message.priority() <= said.priority());
    });
}

// A speaker has one call waiting at most.
void enqueue(const sRadioMessage& message)
{
    const auto is_rival = [&](const sRadioMessage& other) {
        return message.same_subject(other) || message.same_speaker(other);
    };
    auto place = std::find_if(radio.pending.begin(), radio.pending.end(), [&](const sRadioMessage& other) {
        return is_rival(other) || message.priority() > other.priority();
    });
    if (place == radio.pending.end() || !is_rival(*place))
        place = radio.pending.insert(place, message);
    else if (message.priority() >= place->priority())
        *place = message;

    const auto is_overtaken = [&](const sRadioMessage& later) { return message.same_speaker(later); };
    radio.pending.erase(std::remove_if(place + 1, radio.pending.end(), is_overtaken), radio.pending.end());
}

const std::string& folder_of(const sRadioMessage& message)
{
    switch (message.speaker) {
    case Speaker::Pilot: return sound_folders.pilot;
    case Speaker::WeaponsOfficer: return sound_folders.weapons_officer;
    case Speaker::Crew: return sound_folders.crews[static_cast<size_t>(message.voice)];
    default: return sound_folders.veskora;
    }
}

void hold_sample(SampleHandle sample)
{
    if (radio.sample)
        snd_sample_release(radio.sample);
    radio.sample = sample;
}

bool speak(const sRadioMessage& message)
{
    sound_set_sample_dir(folder_of(message));
    hold_sample(sound_load_sample(fmt::format("{}.wav", message.record->file.view()), SAMPLE_ADPCM | SAMPLE_STREAMED));
    if (!radio.sample)
        return false;
    radio.voice = sound_start_voice_3d(radio.voice, {.sample = radio.sample,
                                                     .flags = VOICE_FLAT,
                                                     .volume = game_options.radio_volume,
                                                     .priority = SPEECH_PRIORITY,
                                                     .order_key = 0.0f});
    return radio.voice != GameVoice::None;
}

void speak_next()
{
    for (auto message = radio.pending.begin(); message != radio.pending.end();) {
        const bool is_due = message->age() >= message->record->delay;
        const bool is_dropped =
            is_due && static_cast<u32>(cosmetic_rand.next()) % CHANCE_RANGE > message->record->chance;
        if (!is_dropped && !(is_due && speak(*message))) {
            ++message;
            continue;
        }
        radio.recent.emplace_back(*message).time = game_state.sim_time;
        message = radio.pending.erase(message);
        if (!is_dropped)
            return;
    }
}

}  // namespace

void create_new_message_info(u32 call, Speaker speaker, i32 voice, u32 subject)
{
    if (!is_on_air() || game_state.sim_time < QUIET_START)
        return;
    if (speaker > Speaker::Veskora) {
        app_error_box("Bad speaker type <{}> in create_new_message_info", static_cast<u32>(speaker));
        return;
    }
    if (speaker != Speaker::Crew)
        voice = 0;
    const auto records = radio_records(speaker);
    if (voice < 0 || voice >= CREW_VOICE_COUNT || call >= records.size() || !is_wanted(records[call]))
        return;

    const sRadioMessage message = {&records[call], speaker, voice, subject, game_state.sim_time};
    if (!was_just_said(message))
        enqueue(message);
}

void radio_say(PilotCall call, u32 subject)
{
    create_new_message_info(static_cast<u32>(call), Speaker::Pilot, 0, subject);
}

void radio_say(OfficerCall call, u32 subject)
{
    create_new_message_info(static_cast<u32>(call), Speaker::WeaponsOfficer, 0, subject);
}

void radio_say(VeskoraCall call, u32 subject)
{
    create_new_message_info(static_cast<u32>(call), Speaker::Veskora, 0, subject);
}

void radio_say(CrewCall call, i32 voice, u32 subject)
{
    create_new_message_info(static_cast<u32>(call), Speaker::Crew, voice, subject);
}

i32 radio_next_heli_voice()
{
    return radio.crew_voices_given < CREW_VOICE_COUNT ? radio.crew_voices_given++ : -1;
}

void radio_queue_service()
{
    if (!is_on_air() || game_state.paused || !game_is_in_flight())
        return;
    std::erase_if(radio.pending, [](const sRadioMessage& call) { return call.age() > call.record->longest_wait; });
    std::erase_if(radio.recent, [](const sRadioMessage& call) { return call.age() > call.record->repeat_hold; });
    if (!sound_voice_sample(radio.voice) && !handle_send(tutor_object, Playing_Sound))
        speak_next();
}

bool radio_is_speaking()
{
    return sound_voice_sample(radio.voice) != 0;
}

void radio_reset()
{
    sound_voice_free(radio.voice);
    hold_sample(0);
    radio = {};
}
