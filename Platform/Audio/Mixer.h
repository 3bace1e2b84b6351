// What the output asks of the mixer.
#pragma once

#include <span>

#include "Platform/Types.h"

constexpr size_t MIXER_CHANNELS = 2;

// Moves every playing source on. Any thread may call it.
void mixer_mix(std::span<i16> left_and_right, u32 rate);

// Lets go of what the limiter holds back and of its gain, so that a new output starts in silence at full gain rather
// than with the end of the last one, turned down as that was.
void mixer_restart();
