// What can be done to a signal.
#pragma once

#include "UTILS/Forge/Sound/Signal.h"

enum class Pass { Low, High, Band };

constexpr float PLAIN_RESONANCE = 0.707f;

void signal_filter(Signal& signal, Pass pass, const Curve& frequency, float resonance = PLAIN_RESONANCE);

// Beats `rate` times a second: each beat starts at once and dies away, the faster the sharper.
void signal_pulse(Signal& signal, const Curve& rate, float depth, float sharpness);

// Falls to a third in that many seconds.
void signal_decay(Signal& signal, float seconds);

// Rounds the peaks off, as an overloaded amplifier does.
void signal_drive(Signal& signal, float amount);

void signal_echo(Signal& signal, float seconds, float feedback);
void signal_reverb(Signal& signal, float seconds, float amount);
void signal_normalise(Signal& signal, float peak);

// The narrow, squeezed voice of a headset, over a hiss of that level.
void signal_radio(Signal& signal, float hiss);
