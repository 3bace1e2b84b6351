// The game's sounds at play.
#include "Source/Audio/Voices.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Source/Audio/GameSound.h"
#include "Source/Core/GameState.h"
#include "Source/World/Mobile.h"

namespace {

constexpr float SHORTEST_RANGE = 0.1f;  // metres; less means that the voice has none of its own

struct sSoundVoice {
    sSoundRequest sound;
    std::vector<sSoundRequest> queue;
    VoiceHandle channel;
    GameMode start_mode;
    sSoundRange range;
    bool frees_itself;
    bool silent;  // it starts when its mode is back and the listener in range
    bool volume_changed;

    bool plays() const { return channel && snd_voice_is_valid(channel); }
    bool has_range() const { return range.max_distance > SHORTEST_RANGE; }
};

std::map<GameVoice, sSoundVoice> voices;
u32 voices_made;

GameMode current_mode()
{
    return game_state.paused ? GameMode::None : game_get_mode();
}

sSoundVoice* find_voice(GameVoice id)
{
    const auto found = voices.find(id);
    return found == voices.end() ? nullptr : &found->second;
}

sSoundVoice& find_or_make_voice(GameVoice& id)
{
    if (sSoundVoice* voice = find_voice(id))
        return *voice;
    id = GameVoice{++voices_made};
    sSoundVoice& voice = voices[id];
    voice.start_mode = current_mode();
    return voice;
}

void take_request(sSoundVoice& voice, const sSoundRequest& request)
{
    const sWorld* object = world_object(request.object);
    voice.sound = request;
    voice.sound.position = request.position.value_or(object ? object->position : Vec3{});
}

void stop_channel(sSoundVoice& voice)
{
    if (voice.channel)
        snd_voice_stop(std::exchange(voice.channel, 0));
}

void open_channel(sSoundVoice& voice)
{
    const sSoundRequest& sound = voice.sound;
    stop_channel(voice);
    voice.silent = false;
    voice.channel = snd_play(sound.sample, sound.flags, 0, sound.volume, &*sound.position, sound.priority,
                             sound.order_key, sound.loop ? LOOP_FOREVER : 0);
    if (voice.channel && voice.has_range())
        snd_voice_set_distances(voice.channel, voice.range.min_distance, voice.range.max_distance);
}

void start(sSoundVoice& voice)
{
    open_channel(voice);
    if (voice.channel)
        snd_voice_start(voice.channel);
}

VoiceHandle play_once(const sSoundRequest& request, sSoundRange range)
{
    if (!sound_is_ready())
        return 0;
    GameVoice id{};
    sSoundVoice& voice = find_or_make_voice(id);
    voice.frees_itself = true;
    voice.range = range;
    take_request(voice, request);
    open_channel(voice);
    return voice.channel;
}

void suspend(sSoundVoice& voice)
{
    voice.silent |= voice.plays();
    stop_channel(voice);
}

bool is_in_range(const sSoundVoice& voice, const Vec3& listener)
{
    const Vec3 offset = *voice.sound.position - listener;
    return !voice.has_range() || fast_sqrt(vec3_dotf(offset, offset)) < voice.range.max_distance;
}

// The voice keeps its object and its mode.
bool advance_queue(sSoundVoice& voice)
{
    if (voice.queue.empty() || (voice.plays() && !voice.sound.loop))
        return false;
    const sSoundRequest& next = voice.queue.front();
    voice.sound.sample = next.sample;
    voice.sound.priority = next.priority;
    voice.sound.order_key = next.order_key;
    voice.sound.loop = next.loop;
    if (!voice.volume_changed)
        voice.sound.volume = next.volume;
    voice.queue.erase(voice.queue.begin());
    return true;
}

void update_voice(sSoundVoice& voice, const Vec3& listener)
{
    const sWorld* object = world_object(voice.sound.object);
    if (object)
        voice.sound.position = object->position;

    // A loop that is out of range gives its engine voice back: there are only a few dozen.
    if (voice.start_mode != current_mode() || (!voice.frees_itself && !is_in_range(voice, listener)))
        return suspend(voice);
    if (advance_queue(voice) || voice.silent || (voice.sound.loop && !voice.plays()))
        start(voice);
    if (!voice.channel)
        return;

    if (voice.sound.flags & (VOICE_POSITIONAL | VOICE_POSITIONAL_UNPANNED)) {
        const Vec3 velocity = object ? object_velocity(*object) : Vec3{};
        snd_voice_set_position(voice.channel, &*voice.sound.position, &velocity);
    }
    if (std::exchange(voice.volume_changed, false))
        snd_voice_set_volume(voice.channel, voice.sound.volume);
}

}  // namespace

void sound_play(const sSoundRequest& request)
{
    play_once(request, {});
}

void sound_play_ranged(const sSoundRequest& request, sSoundRange range)
{
    play_once(request, range);
}

VoiceHandle sound_play_get_channel(const sSoundRequest& request)
{
    return play_once(request, {});
}

GameVoice sound_start_voice(const sSoundRequest& request, sSoundRange range)
{
    GameVoice id{};
    if (!sound_is_ready())
        return id;
    sSoundVoice& voice = find_or_make_voice(id);
    take_request(voice, request);
    voice.range = range;
    voice.silent = true;
    return id;
}

GameVoice sound_start_voice_3d(GameVoice id, const sSoundRequest& request)
{
    if (!sound_is_ready() || game_options.sound_effects_level == 0) {
        sound_voice_free(id);
        return id;
    }
    sSoundVoice& voice = find_or_make_voice(id);
    const bool goes_on = voice.sound.sample == request.sample && voice.plays();
    take_request(voice, request);
    if (sound_volume_scaling && !(request.flags & VOICE_FLAT))
        voice.sound.volume *= game_options.rotor_volume;

    if (goes_on)
        snd_voice_set_volume(voice.channel, voice.sound.volume);
    else if (!voice.silent)
        start(voice);
    return id;
}

GameVoice sound_start_voice_3d_params(GameVoice id, const sSoundRequest& request, bool repeat)
{
    if (!sound_is_ready())
        return GameVoice::None;
    sSoundVoice& voice = find_or_make_voice(id);
    const auto is_same = [&](const sSoundRequest& other) { return other.sample == request.sample; };
    if (!repeat
        && ((is_same(voice.sound) && voice.plays()) || std::any_of(voice.queue.begin(), voice.queue.end(), is_same)))
        return id;

    if (voice.plays()) {
        voice.queue.push_back(request);
    } else {
        take_request(voice, request);
        start(voice);
    }
    return id;
}

void sound_voice_set_volume(GameVoice id, float volume)
{
    if (sSoundVoice* voice = find_voice(id)) {
        voice->sound.volume = volume;
        voice->volume_changed = true;
    }
}

SampleHandle sound_voice_sample(GameVoice id)
{
    const sSoundVoice* voice = find_voice(id);
    return voice && (voice->silent || voice->plays()) ? voice->sound.sample : 0;
}

void sound_voice_stop(GameVoice id)
{
    if (sSoundVoice* voice = find_voice(id)) {
        stop_channel(*voice);
        voice->queue.clear();
        voice->silent = voice->sound.loop = false;
    }
}

void sound_voice_free(GameVoice& id)
{
    sound_voice_stop(id);
    voices.erase(std::exchange(id, GameVoice::None));
}

void sound_voices_update(const Vec3& listener)
{
    std::erase_if(voices, [](const auto& entry) { return entry.second.frees_itself && !entry.second.plays(); });
    for (auto& [id, voice] : voices)
        update_voice(voice, listener);
    snd_update();

    // The engine hands the number of a voice that has ended to another.
    for (auto& [id, voice] : voices) {
        if (!voice.plays())
            voice.channel = 0;
    }
}

void sound_voices_free_all()
{
    for (auto& [id, voice] : voices)
        stop_channel(voice);
    voices.clear();
}
