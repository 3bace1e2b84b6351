// What the output asks of the mixer.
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
constexpr float CEILING = 0.89f * FULL_SCALE;  // 1 dB below full scale, which the mix never reaches
constexpr float LIMITER_RECOVERY = 1.0001f;    // for each frame: 6 dB in a third of a second

// The mix is held back by the lookahead, so that the gain falls smoothly to what a peak needs by the time it leaves.
// A gain that jumped at the peak itself would flatten it, which is heard as a crackle.
struct sLimiter {
    std::array<Stereo, MIXER_LOOKAHEAD_FRAMES> held{};
    std::array<float, MIXER_LOOKAHEAD_FRAMES> cut{};  // the share of the gain that each held frame must lose
    size_t oldest = 0;
    float gain = 1.0f;
};

struct sMixer {
    std::mutex lock;
    std::vector<sMixerSource*> sources;
    std::function<void(std::span<const i16>)> tap;
    sLimiter limiter;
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

// The gain moves in a straight line from where it is to what each held frame needs, arriving as that frame leaves.
float allowed_gain(const sLimiter& limiter)
{
    float allowed = limiter.gain * LIMITER_RECOVERY;
    for (size_t ahead = 0; ahead < MIXER_LOOKAHEAD_FRAMES; ++ahead) {
        const float needed = 1.0f - limiter.cut[(limiter.oldest + ahead) % MIXER_LOOKAHEAD_FRAMES];
        const float still_to_come = static_cast<float>(ahead) / static_cast<float>(MIXER_LOOKAHEAD_FRAMES);
        if (needed < limiter.gain)
            allowed = std::min(allowed, needed + (limiter.gain - needed) * still_to_come);
    }
    return std::min(allowed, 1.0f);
}

// A mix that would overflow is turned down for a moment instead of being clipped.
void write_limited(std::span<const Stereo> piece, std::span<i16> out)
{
    sLimiter& limiter = mixer.limiter;
    auto sample = out.begin();
    for (const Stereo& frame : piece) {
        limiter.gain = allowed_gain(limiter);
        for (const float side : limiter.held[limiter.oldest])
            *sample++ = static_cast<i16>(std::lrintf(side * limiter.gain));

        const float peak = std::max({std::abs(frame[0]), std::abs(frame[1]), CEILING});
        limiter.held[limiter.oldest] = frame;
        limiter.cut[limiter.oldest] = 1.0f - CEILING / peak;
        limiter.oldest = (limiter.oldest + 1) % MIXER_LOOKAHEAD_FRAMES;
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

void mixer_restart()
{
    const std::scoped_lock locked(mixer.lock);
    mixer.limiter = {};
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
