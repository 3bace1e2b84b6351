#include "Platform/Audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "Platform/Audio/Audio.h"

using Stereo = std::array<float, MIXER_CHANNELS>;

struct sMixerSource {
    AudioClip clip;
    std::vector<i16> ring;
    size_t cursor = 0;
    size_t queued = 0;
    float fraction = 0.0f;  // of the way from the cursor's sample to the next
    bool playing = false;

    int volume = 0;
    int pan = 0;
    u32 frequency = 22050;
    std::optional<sAudioPlace> place;
    std::optional<Stereo> last_gains;  // a change is spread over one piece of the mix, or it would click

    std::span<const i16> samples() const { return clip ? *clip : ring; }
};

namespace {

constexpr size_t PIECE_FRAMES = 256;
constexpr u32 MIN_FREQUENCY = 100, MAX_FREQUENCY = 100'000;
constexpr float SPEED_OF_SOUND = 343.0f;
constexpr float HEAD_SHADOW = 0.9f;  // the share of a sound's power that the far ear loses
constexpr float FULL_SCALE = 32767.0f;
constexpr float LIMITER_RECOVERY = 1.0001f;  // for each frame: 6 dB in a third of a second

struct sMixer {
    std::mutex lock;
    std::vector<sMixerSource*> sources;
    std::function<void(std::span<const i16>)> tap;
    float limiter_gain = 1.0f;
};

// Never destroyed: the output's thread may outlast the static destructors.
sMixer& mixer = *new sMixer;

float gain_of(int level)
{
    return level <= AUDIO_SILENT ? 0.0f : std::pow(10.0f, static_cast<float>(std::min(level, 0)) / 2000.0f);
}

float distance_gain(const sAudioPlace& place)
{
    if (!(place.distance <= place.max_distance))
        return 0.0f;
    return place.distance > place.min_distance ? place.min_distance / place.distance : 1.0f;
}

float ear_gain(float away_from_ear)
{
    return away_from_ear > 0.0f ? std::sqrt(1.0f - HEAD_SHADOW * std::min(away_from_ear, 1.0f)) : 1.0f;
}

Stereo gains_of(const sMixerSource& source)
{
    const float volume = gain_of(source.volume);
    if (!source.place)
        return {volume * gain_of(-source.pan), volume * gain_of(source.pan)};
    const float heard = volume * distance_gain(*source.place);
    return {heard * ear_gain(source.place->sideways), heard * ear_gain(-source.place->sideways)};
}

// Speeds count up to half that of sound, beyond which the formula runs away.
float doppler_shift(const sAudioPlace& place)
{
    const auto bounded = [](float speed) {
        return std::isfinite(speed) ? std::clamp(speed, -SPEED_OF_SOUND / 2, SPEED_OF_SOUND / 2) : 0.0f;
    };
    return (SPEED_OF_SOUND + bounded(place.listener_speed)) / (SPEED_OF_SOUND + bounded(place.source_speed));
}

void add_source(sMixerSource& source, std::span<Stereo> piece, u32 rate)
{
    const std::span<const i16> samples = source.samples();
    const float step = static_cast<float>(std::clamp(source.frequency, MIN_FREQUENCY, MAX_FREQUENCY))
                       / static_cast<float>(rate) * (source.place ? doppler_shift(*source.place) : 1.0f);
    const auto after = [&](size_t index) { return index + 1 == samples.size() ? 0 : index + 1; };

    const Stereo wanted = gains_of(source);
    Stereo gains = source.last_gains.value_or(wanted);
    const auto frames = static_cast<float>(piece.size());
    const Stereo slope = {(wanted[0] - gains[0]) / frames, (wanted[1] - gains[1]) / frames};
    source.last_gains = wanted;

    for (Stereo& frame : piece) {
        if (source.queued == 0)
            break;
        const float now = samples[source.cursor];
        const float next = source.queued > 1 ? samples[after(source.cursor)] : now;
        const float sample = now + (next - now) * source.fraction;
        frame[0] += sample * (gains[0] += slope[0]);
        frame[1] += sample * (gains[1] += slope[1]);

        for (source.fraction += step; source.fraction >= 1.0f && source.queued > 0; source.fraction -= 1.0f) {
            source.cursor = after(source.cursor);
            --source.queued;
        }
    }
    if (source.queued == 0) {
        source.fraction = 0.0f;
        source.playing = !source.clip;
    }
}

// A mix that would overflow is turned down for a moment instead of being clipped.
void write_limited(std::span<const Stereo> piece, std::span<i16> out)
{
    auto sample = out.begin();
    for (const Stereo& frame : piece) {
        const float peak = std::max({frame[0], frame[1], -frame[0] - 1.0f, -frame[1] - 1.0f, FULL_SCALE});
        mixer.limiter_gain = std::min(mixer.limiter_gain * LIMITER_RECOVERY, FULL_SCALE / peak);
        for (const float side : frame)
            *sample++ = static_cast<i16>(std::lrintf(side * mixer.limiter_gain));
    }
}

}  // namespace

void mixer_mix(std::span<i16> left_and_right, u32 rate)
{
    const std::scoped_lock locked(mixer.lock);
    for (std::span<i16> rest = left_and_right; !rest.empty();) {
        std::array<Stereo, PIECE_FRAMES> sums{};
        const auto piece = std::span(sums).first(std::min(PIECE_FRAMES, rest.size() / MIXER_CHANNELS));
        for (sMixerSource* source : mixer.sources) {
            if (source->playing)
                add_source(*source, piece, rate);
        }
        write_limited(piece, rest);
        rest = rest.subspan(piece.size() * MIXER_CHANNELS);
    }
    if (mixer.tap)
        mixer.tap(left_and_right);
}

void audio_set_tap(std::function<void(std::span<const i16>)> tap)
{
    const std::scoped_lock locked(mixer.lock);
    mixer.tap = std::move(tap);
}

AudioSource::AudioSource() : state_(std::make_unique<sMixerSource>())
{
    const std::scoped_lock locked(mixer.lock);
    mixer.sources.push_back(state_.get());
}

AudioSource::~AudioSource()
{
    const std::scoped_lock locked(mixer.lock);
    std::erase(mixer.sources, state_.get());
}

void AudioSource::set_clip(AudioClip clip)
{
    const std::scoped_lock locked(mixer.lock);
    const size_t length = clip->size();
    *state_ = {.clip = std::move(clip), .queued = length};
}

void AudioSource::set_ring(size_t samples)
{
    const std::scoped_lock locked(mixer.lock);
    *state_ = {.ring = std::vector<i16>(samples)};
}

void AudioSource::write(std::span<const i16> samples)
{
    const std::scoped_lock locked(mixer.lock);
    std::vector<i16>& ring = state_->ring;
    for (size_t i = 0; i < samples.size() && state_->queued < ring.size(); ++i)
        ring[(state_->cursor + state_->queued++) % ring.size()] = samples[i];
}

size_t AudioSource::room() const
{
    const std::scoped_lock locked(mixer.lock);
    return state_->clip ? 0 : state_->ring.size() - state_->queued;
}

size_t AudioSource::queued() const
{
    const std::scoped_lock locked(mixer.lock);
    return state_->queued;
}

void AudioSource::play()
{
    const std::scoped_lock locked(mixer.lock);
    state_->playing = true;
}

void AudioSource::stop()
{
    const std::scoped_lock locked(mixer.lock);
    state_->playing = false;
}

bool AudioSource::is_playing() const
{
    const std::scoped_lock locked(mixer.lock);
    return state_->playing;
}

void AudioSource::set_volume(int level)
{
    const std::scoped_lock locked(mixer.lock);
    state_->volume = level;
}

void AudioSource::set_pan(int level)
{
    const std::scoped_lock locked(mixer.lock);
    state_->pan = level;
}

void AudioSource::set_frequency(u32 samples_per_second)
{
    const std::scoped_lock locked(mixer.lock);
    state_->frequency = samples_per_second;
}

void AudioSource::set_place(std::optional<sAudioPlace> place)
{
    const std::scoped_lock locked(mixer.lock);
    state_->place = place;
}
