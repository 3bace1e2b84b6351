// The sound device: opened on the mixer, fed from it a buffer at a time, and closed; no device is no error.
#include <algorithm>

#include <SDL.h>
#include <dlfcn.h>

#include "Platform/Audio/Audio.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Clock.h"

namespace {

constexpr u16 DEVICE_BUFFER_FRAMES = 512;

struct {
    u32 rate;  // 0 while closed
    SDL_AudioDeviceID device;
    u64 opened_at;
    u64 frames_mixed;  // without a device
} output;

void fill_device_buffer(void*, Uint8* bytes, int size)
{
    mixer_mix({reinterpret_cast<i16*>(bytes), static_cast<size_t>(size) / sizeof(i16)}, output.rate);
}

void drop_sound_library_line(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the system's sound library writes lines of its own on standard error while
// SDL looks for a device, although no device is no error here. SDL loads that library by name, so loading it first
// and handing it a report handler that drops the lines keeps them off the terminal; SDL's load then finds this copy.
void quiet_sound_library()
{
    using ReportHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetReportHandler = int (*)(ReportHandler);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept for the process's life
    if (!library)
        return;
    if (const auto set_handler = reinterpret_cast<SetReportHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set_handler(drop_sound_library_line);
}

SDL_AudioDeviceID open_device(u32 rate)
{
    quiet_sound_library();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    const SDL_AudioSpec wanted = {.freq = static_cast<int>(rate),
                                  .format = AUDIO_S16SYS,
                                  .channels = MIXER_CHANNELS,
                                  .samples = DEVICE_BUFFER_FRAMES,
                                  .callback = fill_device_buffer};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    if (!device)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

void audio_open(u32 rate)
{
    audio_close();
    mixer_restart();
    output = {rate, open_device(rate), clock_read(), 0};
    if (output.device)
        SDL_PauseAudioDevice(output.device, false);
}

void audio_close()
{
    if (output.device) {
        SDL_CloseAudioDevice(output.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    output = {};
}

void audio_keep_time()
{
    if (output.device || output.rate == 0)
        return;
    const double seconds = static_cast<double>(clock_elapsed(output.opened_at)) / clock_frequency();
    const auto due = static_cast<u64>(seconds * output.rate);

    // After a long wait a second is enough: no ring holds more.
    std::vector<i16> mix(std::min<u64>(due - output.frames_mixed, output.rate) * MIXER_CHANNELS);
    output.frames_mixed = due;
    mixer_mix(mix, output.rate);
}
