// Spoken lines, by espeak-ng.
#include "UTILS/Forge/Sound/Speech.h"

#include <cstdlib>

#include <espeak-ng/espeak_ng.h>

namespace {

constexpr int WORDS_A_MINUTE = 170;
constexpr int MIDDLE = 50;  // pitch and range run from 0 to 100

int take_samples(short* samples, int count, espeak_EVENT* events)
{
    Signal& signal = *static_cast<Signal*>(events->user_data);
    for (int i = 0; i < count; ++i)
        signal.push_back(static_cast<float>(samples[i]) / INT16_MAX);
    return 0;
}

bool start_synthesiser()
{
    espeak_ng_InitializePath(nullptr);
    if (espeak_ng_Initialize(nullptr) != ENS_OK
        || espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(take_samples);
    return espeak_ng_GetSampleRate() == SND_RATE;
}

}  // namespace

Signal speech_say(const sStatement& line)
{
    static const bool started = start_synthesiser();
    if (!started)
        line.refuse("espeak-ng does not start");
    if (espeak_ng_SetVoiceByName(line.option<std::string>("voice", "en").c_str()) != ENS_OK)
        line.refuse("espeak-ng has no such voice");
    espeak_SetParameter(espeakRATE, line.option("speed", WORDS_A_MINUTE), 0);
    espeak_SetParameter(espeakPITCH, line.option("pitch", MIDDLE), 0);
    espeak_SetParameter(espeakRANGE, line.option("range", MIDDLE), 0);
    std::srand(1);  // its breath noise comes from the C library's generator

    Signal signal;
    const auto text = line.argument<std::string>(0);
    if (espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &signal)
        != ENS_OK)
        line.refuse("espeak-ng cannot say this");
    return signal;
}
