// The pool of channels: the mixer's sources, of which a playing voice has one.
#include "SDK/Sound/Channel.h"

#include <vector>

namespace {

constexpr size_t STREAMING_CAPACITY = SND_RATE * 300 / 1000;
constexpr size_t DEFAULT_CHANNEL_COUNT = 8;
constexpr size_t DEFAULT_STATIC_SIZE = 131072;
constexpr float NEVER_SENT = 10.0f;  // no volume or pan is near it

struct sPool {
    std::vector<HeapPtr<sSndChannel>> channels;  // the streaming ones first
    std::vector<HeapPtr<sSndChannel>> duplicates;
    size_t static_capacity;
    bool fixed_size;
};

sPool* pool;

ChannelKind ds_channel_kind_for(const sSndVoice& voice)
{
    const sSndSample& sample = *voice.sample;
    if (sample.flags & SAMPLE_STREAMED || voice.flags & VOICE_STREAMED || voice.loop_count != 0)
        return ChannelKind::Streaming;
    if (sample.wave && sample.wave->format.sample_count > pool->static_capacity)
        return pool->fixed_size ? ChannelKind::Streaming : ChannelKind::Long;
    return ChannelKind::Static;
}

bool serves(const sSndChannel& channel, ChannelKind needed)
{
    return channel.kind == needed || channel.kind == ChannelKind::Long;
}

bool is_free(const sSndChannel& channel)
{
    return !channel.in_use && channel.duplicate_count == 0;
}

bool add_channels(size_t count, ChannelKind kind, size_t capacity)
{
    for (size_t i = 0; i < count; ++i) {
        HeapPtr<sSndChannel> channel = mem_make<sSndChannel>(kind, capacity);
        if (!channel)
            return false;
        pool->channels.push_back(std::move(channel));
    }
    return true;
}

sSndChannel* duplicate(sSndChannel& source)
{
    HeapPtr<sSndChannel> channel = mem_make<sSndChannel>(source.kind, source.capacity);
    if (!channel)
        return nullptr;
    channel->held_sample = source.held_sample;
    channel->held_clip = source.held_clip;
    channel->duplicate_of = &source;
    ++source.duplicate_count;
    return pool->duplicates.emplace_back(std::move(channel)).get();
}

sSndChannel* find_streaming_channel(ChannelKind needed)
{
    for (const auto& channel : pool->channels) {
        if (serves(*channel, needed) && is_free(*channel))
            return channel.get();
    }
    return nullptr;
}

// One that holds the sample already, else an empty one, else the one whose sample has been played least.
sSndChannel* find_data_channel(const sSndSample& sample)
{
    const auto worth = [](const sSndChannel& channel) {
        return channel.held_sample ? channel.held_sample->static_starts : 0;
    };
    sSndChannel* cheapest = nullptr;
    for (const auto& channel : pool->channels) {
        if (channel->held_sample == &sample)
            return channel->in_use ? duplicate(*channel) : channel.get();
        if (serves(*channel, ChannelKind::Static) && is_free(*channel)
            && (!cheapest || worth(*channel) < worth(*cheapest)))
            cheapest = channel.get();
    }
    return cheapest;
}

bool attach_clip(sSndChannel& channel, sSndSample& sample)
{
    ++sample.static_starts;
    if (channel.held_sample != &sample) {
        std::vector<i16> samples;
        if (sample.wave) {
            const Ref<sWavSource> source = ds_stream_open(sample);
            if (!source)
                return false;
            samples.resize(source->format.sample_count);
            source->read(samples);
        }
        channel.held_sample = &sample;
        channel.held_clip = std::make_shared<const std::vector<i16>>(std::move(samples));
    }
    channel.output.set_clip(channel.held_clip);
    channel.output.set_frequency(sample.wave ? sample.wave->format.rate : SND_RATE);
    return true;
}

bool ds_stream_create(sSndChannel& channel, const sSndVoice& voice)
{
    Ref<sWavSource> source = ds_stream_open(*voice.sample);
    if (!source)
        return false;
    channel.held_sample = nullptr;
    channel.held_clip = nullptr;
    channel.output.set_ring(channel.capacity);
    channel.output.set_frequency(source->format.rate);
    channel.stream = {std::move(source), voice.loop_count};
    return true;
}

}  // namespace

bool ds_open()
{
    pool = mem_new<sPool>();
    if (!pool)
        return false;
    audio_open(SND_RATE);
    return true;
}

void ds_close()
{
    audio_close();
    mem_delete(std::exchange(pool, nullptr));
}

bool ds_channels_setup(size_t streaming_count, size_t data_count, size_t static_size)
{
    if (!pool)
        return fail(ERR_NOT_STARTED);
    if (!pool->duplicates.empty() || std::any_of(pool->channels.begin(), pool->channels.end(), [](const auto& channel) {
            return channel->in_use;
        }))
        return fail(ERR_BAD_ARGUMENT);

    if (data_count == 0)
        data_count = DEFAULT_CHANNEL_COUNT - std::min(streaming_count, DEFAULT_CHANNEL_COUNT);
    *pool = {.static_capacity = (static_size ? static_size : DEFAULT_STATIC_SIZE) / sizeof(i16),
             .fixed_size = static_size != 0};
    return add_channels(streaming_count, ChannelKind::Streaming, STREAMING_CAPACITY)
           && add_channels(data_count, pool->fixed_size ? ChannelKind::Static : ChannelKind::Long,
                           pool->static_capacity);
}

// A duplicate counts against the pool like the channel that it copies.
bool ds_channel_available(const sSndVoice& voice)
{
    const ChannelKind needed = ds_channel_kind_for(voice);
    const auto is_idle = [&](const auto& channel) { return serves(*channel, needed) && !channel->in_use; };
    const auto competes = [&](const auto& channel) { return serves(*channel, needed); };
    return std::count_if(pool->channels.begin(), pool->channels.end(), is_idle)
           > std::count_if(pool->duplicates.begin(), pool->duplicates.end(), competes);
}

bool ds_channel_can_pass_to(const sSndChannel& channel, const sSndVoice& voice)
{
    return serves(channel, ds_channel_kind_for(voice)) && channel.duplicate_count == 0;
}

sSndChannel* ds_channel_acquire(const sSndVoice& voice)
{
    const ChannelKind needed = ds_channel_kind_for(voice);
    sSndChannel* channel =
        needed == ChannelKind::Static ? find_data_channel(*voice.sample) : find_streaming_channel(needed);
    return channel ? ds_channel_reuse(voice, *channel) : nullptr;
}

sSndChannel* ds_channel_reuse(const sSndVoice& voice, sSndChannel& channel)
{
    const bool holds_whole = ds_channel_kind_for(voice) == ChannelKind::Static;
    if (holds_whole ? !attach_clip(channel, *voice.sample) : !ds_stream_create(channel, voice))
        return nullptr;
    channel.in_use = true;
    channel.emulates_position = channel.kind == ChannelKind::Static && voice.flags & VOICE_POSITIONAL;
    channel.last_volume = channel.last_pan = NEVER_SENT;
    return &channel;
}

sSndChannel* ds_channel_release(sSndChannel& channel)
{
    channel.output.stop();
    channel.stream.reset();
    channel.in_use = false;
    if (!channel.duplicate_of)
        return &channel;

    --channel.duplicate_of->duplicate_count;
    std::erase_if(pool->duplicates, [&](const auto& other) { return other.get() == &channel; });
    return nullptr;
}

void ds_channel_play(sSndChannel& channel)
{
    channel.output.play();
}

bool ds_channel_poll(const sSndChannel& channel)
{
    return channel.output.is_playing();
}

void ds_forget_sample(const sSndSample& sample)
{
    for (const auto& channel : pool->channels) {
        if (channel->held_sample == &sample) {
            channel->held_sample = nullptr;
            channel->held_clip = nullptr;
        }
    }
}
