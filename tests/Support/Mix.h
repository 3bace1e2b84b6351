// Records what the game's mixer puts out. With the clock held, that is exactly the time by which it is advanced. The
// mixer's lookahead is left out at each start, so that what is recorded lines up with the clock: the frames that
// came out first still belonged to the time before.
#pragma once

#include <cmath>
#include <vector>

#include "Platform/Audio/Audio.h"

class MixRecorder {
public:
    MixRecorder()
    {
        audio_set_tap([this](std::span<const i16> mix) {
            for (size_t i = 0; i < mix.size(); i += 2) {
                if (late_frames_ > 0) {
                    --late_frames_;
                    continue;
                }
                left.push_back(mix[i]);
                right.push_back(mix[i + 1]);
            }
        });
    }
    MixRecorder(const MixRecorder&) = delete;
    ~MixRecorder() { audio_set_tap(nullptr); }

    void clear()
    {
        left = right = {};
        late_frames_ = MIXER_LOOKAHEAD_FRAMES;
    }

    // The root mean square of what was recorded; full scale is 32767.
    static double level(std::span<const i16> samples)
    {
        double sum = 0.0;
        for (const double sample : samples)
            sum += sample * sample;
        return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    }
    double level() const { return (level(left) + level(right)) / 2.0; }

    std::vector<i16> left, right;

private:
    size_t late_frames_ = MIXER_LOOKAHEAD_FRAMES;
};
