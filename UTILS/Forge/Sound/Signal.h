// Sound while it is being made.
#pragma once

#include <vector>

#include "SDK/Sound/Sound.h"
#include "UTILS/Forge/Recipe/Recipe.h"

// At SND_RATE; full scale is 1.
using Signal = std::vector<float>;

constexpr float SECONDS_PER_SAMPLE = 1.0f / SND_RATE;

inline size_t samples_in(float seconds)
{
    return static_cast<size_t>(std::max(0, round_to_int(seconds * SND_RATE)));
}

// A value that changes over a signal: one number, several spread evenly over its length, or [seconds, value] pairs.
class Curve {
public:
    Curve(const sValue& value, size_t length);

    float operator[](size_t sample) const;

private:
    std::vector<Vec2> points_;  // sample, value
};
