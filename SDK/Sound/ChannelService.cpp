// What a playing voice needs every frame: more of its stream, and its volume and position passed on.
#include "SDK/Sound/Channel.h"
#include "SDK/Sound/Listener.h"

namespace {

// In samples. Refills are few and large.
constexpr size_t MIN_REFILL = 256;
constexpr size_t MAX_REFILL = 8192;

// Smaller changes are not passed on.
constexpr float VOLUME_STEP = 0.025f;
constexpr float PAN_STEP = 0.04f;

// In hundredths of a decibel, from silence to full volume.
constexpr int DISTANCE_ATTENUATIONS[] = {4350, 3447, 2812, 2342, 1980, 1694, 1462, 1271, 1110, 974, 858,
                                         757,  669,  592,  524,  463,  409,  361,  317,  278,  243, 211,
                                         181,  155,  131,  109,  89,   70,   53,   38,   24,   11};

// Fewer samples only at the end of the last loop.
size_t ds_stream_read(sSndStream& stream, std::span<i16> samples)
{
    size_t done = stream.source->read(samples);
    while (done < samples.size() && stream.loops_remaining != 0 && stream.source->rewind()) {
        if (stream.loops_remaining > 0)
            --stream.loops_remaining;
        const size_t count = stream.source->read(samples.subspan(done));
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

void refill(sSndStream& stream, AudioSource& output)
{
    if (!stream.source) {
        if (output.queued() == 0)
            output.stop();
        return;
    }
    const size_t wanted = std::min(output.room(), MAX_REFILL);
    if (wanted < MIN_REFILL)
        return;

    std::array<i16, MAX_REFILL> samples;
    const size_t count = ds_stream_read(stream, std::span(samples).first(wanted));
    output.write(std::span(samples).first(count));
    if (count < wanted)
        stream.source = nullptr;
}

float unit_clamped(float volume)
{
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

int plain_level(float volume)
{
    return static_cast<int>((volume - 1.0f) * 1500.0f / (volume + 0.15f));
}

int emulated_level(float volume)
{
    return -DISTANCE_ATTENUATIONS[round_to_int(volume * (std::size(DISTANCE_ATTENUATIONS) - 1))];
}

void push_volume(sSndVoice& voice, sSndChannel& channel)
{
    const float volume = unit_clamped(channel.emulates_position ? voice.effective_volume : voice.volume);
    if (!std::exchange(voice.volume_changed, false) && std::abs(volume - channel.last_volume) <= VOLUME_STEP)
        return;
    channel.output.set_volume(channel.emulates_position ? emulated_level(volume) : plain_level(volume));
    channel.last_volume = volume;
}

void push_pan(const sSndVoice& voice, sSndChannel& channel)
{
    const float pan = snd_voice_pan(voice);
    if (std::abs(pan - channel.last_pan) <= PAN_STEP)
        return;
    channel.output.set_pan(static_cast<int>(pan * -AUDIO_SILENT));
    channel.last_pan = pan;
}

}  // namespace

void ds_voice_service(sSndVoice& voice)
{
    sSndChannel& channel = *voice.channel;
    if (channel.stream)
        refill(*channel.stream, channel.output);

    push_volume(voice, channel);
    if (channel.emulates_position)
        push_pan(voice, channel);
    else if (channel.kind != ChannelKind::Static && !(voice.flags & VOICE_FLAT))
        channel.output.set_place(snd_voice_place(voice));
}
