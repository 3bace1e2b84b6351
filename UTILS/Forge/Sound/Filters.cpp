// What can be done to a signal.
#include "UTILS/Forge/Sound/Filters.h"

#include <algorithm>

#include "SDK/GEN/Maths/Rand.h"

namespace {

void filter_at(Signal& signal, Pass pass, double frequency)
{
    signal_filter(signal, pass, Curve({.number = frequency}, signal.size()));
}

// Smears each echo into many, without colouring it.
void diffuse(Signal& signal, size_t delay)
{
    constexpr float FEEDBACK = 0.6f;
    const Signal dry = signal;
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = -FEEDBACK * dry[i] + (i < delay ? 0.0f : dry[i - delay] + FEEDBACK * signal[i - delay]);
}

}  // namespace

// A state-variable filter, which stays stable while its frequency moves.
void signal_filter(Signal& signal, Pass pass, const Curve& frequency, float resonance)
{
    constexpr float HIGHEST = 0.49f * SND_RATE;
    const float damping = 1.0f / resonance;
    float band_state = 0.0f, low_state = 0.0f;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float gain = std::tan(PI * std::clamp(frequency[i], 1.0f, HIGHEST) * SECONDS_PER_SAMPLE);
        const float high = (signal[i] - (damping + gain) * band_state - low_state) / (1.0f + gain * (gain + damping));
        const float band = gain * high + band_state;
        const float low = gain * band + low_state;
        band_state = band + gain * high;
        low_state = low + gain * band;
        signal[i] = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
    }
}

void signal_pulse(Signal& signal, const Curve& rate, float depth, float sharpness)
{
    constexpr float RISE = 0.06f;  // of a beat
    double beats = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const auto phase = static_cast<float>(beats - std::floor(beats));
        const float beat = phase < RISE ? phase / RISE : std::pow((1.0f - phase) / (1.0f - RISE), sharpness);
        signal[i] *= std::lerp(1.0f, beat, depth);
        beats += double{rate[i]} / SND_RATE;
    }
}

void signal_decay(Signal& signal, float seconds)
{
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] *= std::exp(-static_cast<float>(i) * SECONDS_PER_SAMPLE / seconds);
}

void signal_drive(Signal& signal, float amount)
{
    signal_normalise(signal, 1.0f);
    for (float& sample : signal)
        sample = std::tanh(sample * amount) / std::tanh(amount);
}

void signal_echo(Signal& signal, float seconds, float feedback)
{
    const size_t delay = std::max<size_t>(samples_in(seconds), 1);
    for (size_t i = delay; i < signal.size(); ++i)
        signal[i] += signal[i - delay] * feedback;
}

void signal_reverb(Signal& signal, float seconds, float amount)
{
    constexpr float ECHO_TIMES[] = {0.0313f, 0.0389f, 0.0467f, 0.0571f};
    constexpr float DIED_AWAY = 0.001f;
    constexpr double DULLNESS = 2500.0;
    Signal wet(signal.size());
    for (const float time : ECHO_TIMES) {
        Signal echoes = signal;
        signal_echo(echoes, time, std::pow(DIED_AWAY, time / seconds));
        for (size_t i = 0; i < wet.size(); ++i)
            wet[i] += (echoes[i] - signal[i]) / std::size(ECHO_TIMES);
    }
    for (const size_t delay : {113, 37})
        diffuse(wet, delay);
    filter_at(wet, Pass::Low, DULLNESS);
    for (size_t i = 0; i < wet.size(); ++i)
        signal[i] += wet[i] * amount;
}

void signal_normalise(Signal& signal, float peak)
{
    float largest = 0.0f;
    for (const float sample : signal)
        largest = std::max(largest, std::abs(sample));
    for (float& sample : signal)
        sample *= largest > 0.0f ? peak / largest : 0.0f;
}

void signal_radio(Signal& signal, float hiss)
{
    constexpr double LOWEST = 330.0, HIGHEST = 3400.0;
    constexpr float SQUEEZE = 2.5f;
    filter_at(signal, Pass::High, LOWEST);
    signal_drive(signal, SQUEEZE);

    RandomGenerator random = {static_cast<u32>(signal.size())};
    for (float& sample : signal)
        sample += (2.0f * random.unit() - 1.0f) * hiss;
    filter_at(signal, Pass::High, LOWEST);
    filter_at(signal, Pass::Low, HIGHEST);
    filter_at(signal, Pass::Low, HIGHEST);
}
