// Records what the game's mixer puts out. With the clock held, that is exactly the time by which it is advanced.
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
                left.push_back(mix[i]);
                right.push_back(mix[i + 1]);
            }
        });
    }
    MixRecorder(const MixRecorder&) = delete;
    ~MixRecorder() { audio_set_tap(nullptr); }

    void clear() { left = right = {}; }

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
};
