// Makes sound files from .sounds recipes: see docs/makers/sounds.md.
#include "UTILS/Forge/Sound/SoundMaker.h"

#include <map>

#include "SDK/GEN/Maths/Rand.h"
#include "SDK/GEN/Objects/HashTable.h"
#include "UTILS/Forge/Sound/AdpcmWriter.h"
#include "UTILS/Forge/Sound/Filters.h"
#include "UTILS/Forge/Sound/Speech.h"

namespace {

constexpr float DEFAULT_PEAK = 0.85f;
constexpr float LOOP_OVERLAP = 0.25f;  // seconds
constexpr float FADE_OUT = 0.01f;      // seconds

// One statement at work on its layer's signal.
struct sStep {
    const sStatement& statement;
    Signal& signal;
    RandomGenerator& random;

    Curve curve() const { return {statement.argument<sValue>(0), signal.size()}; }
    Curve gain() const { return {statement.option<sValue>("gain", {.number = 1.0}), signal.size()}; }
    float number() const { return statement.argument<float>(0); }
    float noise() const { return 2.0f * random.unit() - 1.0f; }
};

void run_steps(const Statements& statements, Signal& signal, RandomGenerator& random);

// A signal grows to hold what is added to it, unless it was given a length.
void mix_in(const sStep& step, const Signal& added, float start)
{
    const size_t offset = samples_in(start);
    if (step.signal.empty())
        step.signal.resize(offset + added.size());
    const Curve gain = step.gain();
    for (size_t i = offset; i < std::min(step.signal.size(), offset + added.size()); ++i)
        step.signal[i] += added[i - offset] * gain[i];
}

// Harmonics above half the sample rate are left out: they would fold back as harsh, unrelated tones.
void add_tone(const sStep& step)
{
    const Curve frequency = step.curve(), gain = step.gain();
    const auto harmonics = step.statement.option<std::vector<float>>("harmonics", {1.0f});
    double cycles = 0.0;
    for (size_t i = 0; i < step.signal.size(); ++i) {
        const float angle = TWO_PI * static_cast<float>(cycles - std::floor(cycles));
        for (size_t h = 1; h <= harmonics.size() && frequency[i] * static_cast<float>(h) < SND_RATE / 2.0f; ++h)
            step.signal[i] += gain[i] * harmonics[h - 1] * std::sin(angle * static_cast<float>(h));
        cycles += double{frequency[i]} / SND_RATE;
    }
}

void add_noise(const sStep& step)
{
    const Curve gain = step.gain();
    for (size_t i = 0; i < step.signal.size(); ++i)
        step.signal[i] += step.noise() * gain[i];
}

// Snaps of random strength, so many a second.
void add_crackle(const sStep& step)
{
    const Curve rate = step.curve(), gain = step.gain();
    const float fade = std::exp(-SECONDS_PER_SAMPLE / step.statement.option("decay", 0.002f));
    float strength = 0.0f;
    for (size_t i = 0; i < step.signal.size(); ++i) {
        if (step.random.unit() < rate[i] * SECONDS_PER_SAMPLE)
            strength = std::max(strength, std::pow(step.random.unit(), 2.0f));
        step.signal[i] += step.noise() * (strength *= fade) * gain[i];
    }
}

// A layer is brought to full scale before its gain, so that gains compare whatever was filtered away.
void add_layer(const sStep& step)
{
    const float start = step.statement.option("start", 0.0f);
    const float rest = static_cast<float>(step.signal.size()) * SECONDS_PER_SAMPLE - start;
    Signal layer(samples_in(step.statement.option("seconds", rest)));
    run_steps(step.statement.children, layer, step.random);
    signal_normalise(layer, 1.0f);
    mix_in(step, layer, start);
}

void apply_envelope(const sStep& step)
{
    const Curve level = step.curve();
    for (size_t i = 0; i < step.signal.size(); ++i)
        step.signal[i] *= level[i];
}

template <Pass PASS>
void apply_filter(const sStep& step)
{
    signal_filter(step.signal, PASS, step.curve(), step.statement.option("q", PLAIN_RESONANCE));
}

void apply_pulse(const sStep& step)
{
    signal_pulse(step.signal, step.curve(), step.statement.option("depth", 1.0f),
                 step.statement.option("sharpness", 3.0f));
}

const std::map<std::string_view, void (*)(const sStep&)> STEPS = {
    {"tone", add_tone},
    {"noise", add_noise},
    {"crackle", add_crackle},
    {"layer", add_layer},
    {"say", [](const sStep& s) { mix_in(s, speech_say(s.statement), s.statement.option("start", 0.0f)); }},
    {"envelope", apply_envelope},
    {"lowpass", apply_filter<Pass::Low>},
    {"highpass", apply_filter<Pass::High>},
    {"bandpass", apply_filter<Pass::Band>},
    {"pulse", apply_pulse},
    {"decay", [](const sStep& s) { signal_decay(s.signal, s.number()); }},
    {"drive", [](const sStep& s) { signal_drive(s.signal, s.number()); }},
    {"echo", [](const sStep& s) { signal_echo(s.signal, s.number(), s.statement.option("feedback", 0.4f)); }},
    {"reverb", [](const sStep& s) { signal_reverb(s.signal, s.number(), s.statement.option("amount", 0.5f)); }},
    {"radio", [](const sStep& s) { signal_radio(s.signal, s.statement.option("hiss", 0.04f)); }},
    {"pause", [](const sStep& s) { s.signal.resize(s.signal.size() + samples_in(s.number())); }},
};

void run_steps(const Statements& statements, Signal& signal, RandomGenerator& random)
{
    for (const sStatement& statement : statements) {
        const auto step = STEPS.find(statement.keyword);
        if (step == STEPS.end())
            statement.refuse_keyword();
        step->second({statement, signal, random});
    }
}

// What was made beyond the loop's length fades into its start. The gain lies between what keeps noise
// level and what keeps a tone level.
void close_loop(Signal& signal, size_t length)
{
    const size_t overlap = std::min(signal.size() - length, length);
    for (size_t i = 0; i < overlap; ++i) {
        const float angle = HALF_PI * static_cast<float>(i) / static_cast<float>(overlap);
        const float start = std::sin(angle), tail = std::cos(angle);
        signal[i] = (signal[i] * start + signal[length + i] * tail) / std::sqrt(start + tail);
    }
    signal.resize(length);
}

void fade_out(Signal& signal)
{
    const size_t length = std::min(signal.size(), samples_in(FADE_OUT));
    for (size_t i = 0; i < length; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

}  // namespace

std::vector<i16> make_sound(const sStatement& sound)
{
    const bool loops = sound.flag("loop");
    const size_t length = samples_in(loops ? sound.option<float>("seconds") : sound.option("seconds", 0.0f));
    Signal signal(length + (loops ? samples_in(LOOP_OVERLAP) : 0));
    RandomGenerator random = {hash_string(sound.argument<std::string>(0))};
    run_steps(sound.children, signal, random);

    if (loops)
        close_loop(signal, length);
    else
        fade_out(signal);
    signal_normalise(signal, std::min(sound.option("peak", DEFAULT_PEAK), 1.0f) * INT16_MAX);

    std::vector<i16> samples;
    for (const float sample : signal)
        samples.push_back(static_cast<i16>(round_to_int(sample)));
    return samples;
}

void make_sounds(sJob& job, const Statements& recipe)
{
    statements_each(recipe, "sound", [&](const sStatement& sound) {
        job_write(job, sound.argument<std::string>(0) + ".wav", adpcm_encode_file(make_sound(sound), SND_RATE));
    });
}
