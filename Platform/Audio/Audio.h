// Sound output: any number of mono sources, mixed to stereo.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Types.h"

// Levels are in hundredths of a decibel: 0 is the sound as it is.
constexpr int AUDIO_SILENT = -10000;

// The mix leaves this many frames late (3 ms at 22 kHz), so that its limiter can turn down smoothly before a peak.
constexpr size_t MIXER_LOOKAHEAD_FRAMES = 64;

// Where a sound is, as the listener hears it.
struct sAudioPlace {
    float sideways;  // of the direction to it: -1 is straight to the left, 1 to the right
    float distance;
    float min_distance;  // at full volume inside it
    float max_distance;  // silent beyond it
    float source_speed;  // these two along the line from the listener to the sound, in metres a second
    float listener_speed;
};

using AudioClip = std::shared_ptr<const std::vector<i16>>;

struct sMixerSource;

// Plays either a clip, once, or whatever is written to its ring. A ring that runs empty plays silence.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();

    // These two make the source as new: stopped, at its start, at full volume and in the centre.
    void set_clip(AudioClip clip);
    void set_ring(size_t samples);

    // As many samples as there is room for.
    void write(std::span<const i16> samples);
    size_t room() const;
    size_t queued() const;  // between the play cursor and the end of what was written

    void play();
    void stop();
    bool is_playing() const;

    void set_volume(int level);
    void set_pan(int level);  // above 0 the left side is that much quieter, below 0 the right
    void set_frequency(u32 samples_per_second);
    void set_place(std::optional<sAudioPlace> place);

private:
    std::unique_ptr<sMixerSource> state_;
};

// Without a sound card the sources play all the same, unheard, in time with the platform's clock.
void audio_open(u32 rate);
void audio_close();

// Once a frame. It is what moves the sources on when there is no sound card.
void audio_keep_time();

// Is shown everything that is mixed, left and right in turn. With a sound card it is called on another thread.
void audio_set_tap(std::function<void(std::span<const i16> mix)> tap);
