// Voices, as the rest of the sound system sees them.
#include "SDK/Sound/Voice.h"

#include "SDK/Sound/Channel.h"
#include "SDK/Sound/HandleTable.h"
#include "SDK/Sound/Listener.h"
#include "SDK/Sound/Sample.h"

namespace {

constexpr float AUDIBLE_VOLUME = 0.005f;
constexpr float PRIORITY_TO_END_OTHERS = 0.9f;
constexpr float EQUAL_PRIORITIES = 1e-7f;

struct sVoices {
    HandleTable<sSndVoice, 64> table;
    sList<sSndVoice*>* waiting = list_create<sSndVoice*>();
    sList<sSndVoice*>* playing = list_create<sSndVoice*>();
    float default_min_distance = 10.0f;
    float default_max_distance = 500.0f;

    ~sVoices()
    {
        list_destroy(waiting);
        list_destroy(playing);
    }
};

sVoices* voices;

bool is_worth_a_channel(const sSndVoice& voice)
{
    return voice.flags & VOICE_EVEN_IF_INAUDIBLE || voice.effective_volume >= AUDIBLE_VOLUME;
}

// Answers the channel, if it is one of the pool's.
sSndChannel* give_up_channel(sSndVoice& voice)
{
    list_remove(*voices->playing, &voice);
    return voice.channel ? ds_channel_release(*std::exchange(voice.channel, nullptr)) : nullptr;
}

void free_voice(sSndVoice& voice)
{
    give_up_channel(voice);
    list_remove(*voices->waiting, &voice);
    --voice.sample->voice_count;
    if (voice.handle)
        voices->table.release(voice.handle);
    mem_delete(&voice);
}

// An endless loop waits for its next chance; any other voice ends.
sSndChannel* silence(sSndVoice& voice)
{
    sSndChannel* channel = give_up_channel(voice);
    if (voice.loop_count != LOOP_FOREVER || !list_insert_head(*voices->waiting, &voice))
        free_voice(voice);
    return channel;
}

// Silences the least important loop, or else, for an urgent voice, the least important voice of all. The channel that
// comes back is null when the victim had only a duplicate.
std::optional<sSndChannel*> snd_voice_steal_channel(sSndVoice& voice)
{
    sSndVoice *to_suspend = &voice, *to_end = &voice;
    for (sSndVoice* other : *voices->playing) {
        if (!ds_channel_can_pass_to(*other->channel, voice))
            continue;
        if (other->loop_count == LOOP_FOREVER && other->effective_priority < to_suspend->effective_priority)
            to_suspend = other;
        if (other->effective_priority < to_end->effective_priority)
            to_end = other;
    }
    if (to_suspend != &voice)
        return silence(*to_suspend);
    if (to_end != &voice && voice.priority > PRIORITY_TO_END_OTHERS)
        return silence(*to_end);
    return std::nullopt;
}

enum class Start { Started, Failed, ChannelsAllBusy };

Start start_waiting_voice(sSndVoice& voice)
{
    sSndChannel* stolen = nullptr;
    if (!ds_channel_available(voice)) {
        const auto freed = snd_voice_steal_channel(voice);
        if (!freed)
            return Start::ChannelsAllBusy;
        stolen = *freed;
    }
    voice.channel = stolen ? ds_channel_reuse(voice, *stolen) : ds_channel_acquire(voice);
    if (!voice.channel || !list_append(*voices->playing, &voice)) {
        give_up_channel(voice);
        return Start::Failed;
    }
    list_remove(*voices->waiting, &voice);

    if (!(voice.sample->flags & SAMPLE_PLACEHOLDER)) {
        ds_voice_service(voice);
        ds_channel_play(*voice.channel);
    }
    return Start::Started;
}

void end_finished_voices()
{
    for (sSndVoice* voice : *voices->playing) {
        snd_voice_attenuate(*voice);
        if (voice->flags & VOICE_KEPT)
            continue;
        if (!ds_channel_poll(*voice->channel))
            free_voice(*voice);
        else if (!is_worth_a_channel(*voice))
            silence(*voice);
    }
}

bool snd_voice_compare(const sSndVoice* a, const sSndVoice* b)
{
    if (std::abs(a->effective_priority - b->effective_priority) >= EQUAL_PRIORITIES)
        return a->effective_priority > b->effective_priority;
    return a->order_key > b->order_key;
}

// Once one voice finds every channel busy, the less important ones do not try.
void start_waiting_voices()
{
    for (sSndVoice* voice : *voices->waiting)
        snd_voice_attenuate(*voice);
    list_sort(*voices->waiting, snd_voice_compare);

    bool all_busy = false;
    for (sSndVoice* voice : *voices->waiting) {
        if (!all_busy && is_worth_a_channel(*voice))
            all_busy = start_waiting_voice(*voice) == Start::ChannelsAllBusy;
        if (!voice->channel && voice->loop_count != LOOP_FOREVER)
            free_voice(*voice);
    }
}

}  // namespace

bool snd_voices_create()
{
    HeapPtr<sVoices> made = mem_make<sVoices>();
    voices = made && made->waiting && made->playing ? made.release() : nullptr;
    return voices != nullptr;
}

void snd_voices_destroy()
{
    voices->table.for_each([](VoiceHandle, sSndVoice& voice) { free_voice(voice); });
    mem_delete(std::exchange(voices, nullptr));
}

void snd_voices_update()
{
    end_finished_voices();
    start_waiting_voices();
    for (sSndVoice* voice : *voices->playing)
        ds_voice_service(*voice);
}

VoiceHandle snd_play(SampleHandle sample_handle, u32 flags, u32 owner, float volume, const Vec3* position,
                     float priority, float order_key, i32 loop_count)
{
    sSndSample* sample = snd_sample_get(sample_handle);
    sSndVoice* voice = sample ? mem_new<sSndVoice>() : nullptr;
    if (!voice)
        return 0;
    *voice = {.handle = voices->table.take(*voice),
              .flags = flags & VOICE_MODES ? flags : flags | VOICE_POSITIONAL,
              .owner = owner,
              .sample = sample,
              .loop_count = loop_count,
              .priority = priority,
              .order_key = order_key,
              .position = position ? *position : Vec3{},
              .volume = volume,
              .min_distance = voices->default_min_distance,
              .max_distance = voices->default_max_distance};
    ++sample->voice_count;
    if (voice->handle && list_insert_head(*voices->waiting, voice))
        return voice->handle;
    free_voice(*voice);
    return 0;
}

sSndVoice* snd_voice_get(VoiceHandle handle)
{
    return voices ? voices->table.find(handle) : fail(ERR_NOT_STARTED);
}

bool snd_voice_is_valid(VoiceHandle handle)
{
    return snd_voice_get(handle) != nullptr;
}

bool snd_voice_start(VoiceHandle handle)
{
    sSndVoice* voice = snd_voice_get(handle);
    if (!voice || voice->channel)
        return false;
    snd_voice_attenuate(*voice);
    return is_worth_a_channel(*voice) && start_waiting_voice(*voice) == Start::Started;
}

bool snd_voice_stop(VoiceHandle handle)
{
    sSndVoice* voice = snd_voice_get(handle);
    if (!voice)
        return false;
    free_voice(*voice);
    return true;
}

bool snd_voice_set_volume(VoiceHandle handle, float volume)
{
    sSndVoice* voice = snd_voice_get(handle);
    if (!voice)
        return false;
    voice->volume = volume;
    voice->volume_changed = true;
    return true;
}

bool snd_voice_set_distances(VoiceHandle handle, float min_distance, float max_distance)
{
    sSndVoice* voice = snd_voice_get(handle);
    if (!voice)
        return false;
    voice->min_distance = min_distance;
    voice->max_distance = max_distance;
    return true;
}

bool snd_voice_set_position(VoiceHandle handle, const Vec3* position, const Vec3* velocity)
{
    sSndVoice* voice = snd_voice_get(handle);
    if (!voice)
        return false;
    voice->position = position ? *position : voice->position;
    voice->velocity = velocity ? *velocity : voice->velocity;
    return true;
}

void snd_set_default_distances(float min_distance, float max_distance)
{
    if (!voices)
        return;
    voices->default_min_distance = min_distance;
    voices->default_max_distance = max_distance;
}

void snd_stop_all_voices()
{
    if (!voices)
        return;
    voices->table.for_each([](VoiceHandle, sSndVoice& voice) {
        if (!voice.channel || !(voice.flags & VOICE_KEPT))
            free_voice(voice);
    });
}
