// The playing of the sounds that world objects carry.
#include "Source/Audio/Ambient.h"

#include <map>

#include "Source/Audio/GameSound.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Audio/Voices.h"
#include "Source/World/Loading.h"

namespace {

constexpr size_t MAX_AMBIENT_SAMPLES = 256;
constexpr float LOOP_PRIORITY = 0.7f, DYING_PRIORITY = 0.5f;

std::map<std::string, SampleHandle, std::less<>> samples;

sSoundRange range_of(const sAmbientSound& sound)
{
    return sound.has_range ? sSoundRange{sound.min_distance, sound.max_distance} : sSoundRange{};
}

void read_ambient_item(sAmbientSound& sound, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Normal: read_or_report(file, "Couldn't read normal ambient sound name", sound.normal); break;
    case KR_Dying: read_or_report(file, "Couldn't read dying ambient sound name", sound.dying); break;
    case KR_Attenuation:
        sound.has_range = read_or_report(file, "Couldn't read attenuation", sound.min_distance, sound.max_distance);
        break;
    case KR_FX_Level:
        if (!read_fx_level(file, sound.level))
            report_at(file, "Couldn't read fx level");
        break;
    default: break;
    }
}

}  // namespace

SampleHandle ambient_sound_load(std::string_view name)
{
    if (!sound_is_ready() || name.empty())
        return 0;
    if (const auto found = samples.find(name); found != samples.end())
        return found->second;
    if (samples.size() == MAX_AMBIENT_SAMPLES) {
        app_error_box("Too many ambient sounds <{}>", samples.size());
        return 0;
    }
    sound_set_sample_dir(sound_folders.effects);
    return samples[std::string(name)] = sound_load_sample(fmt::format("{}.wav", name), SAMPLE_ADPCM);
}

void ambient_samples_release()
{
    for (const auto& [name, sample] : std::exchange(samples, {})) {
        if (sample)
            snd_sample_release(sample);
    }
}

void ambient_sound_read(sAmbientSound& sound, sTokenFile& file)
{
    world_log("Reading ambient sound");
    read_game_blocks(file, [&](TokenId id) { read_ambient_item(sound, file, id); });
}

bool ambient_sound_write(const sAmbientSound& sound, sTokenFile& file)
{
    return (sound.normal.empty() && sound.dying.empty()) || write_block(file, KR_Ambient_Sound, [&] {
               return (sound.normal.empty() || write_item(file, KR_Normal, sound.normal.view()))
                      && (sound.dying.empty() || write_item(file, KR_Dying, sound.dying.view()))
                      && (!sound.has_range || write_item(file, KR_Attenuation, sound.min_distance, sound.max_distance))
                      && write_block(file, KR_FX_Level, [&] { return write_fx_level(file, sound.level); });
           });
}

void ambient_sound_start(Handle object, sAmbientSound& sound)
{
    ambient_sound_stop(sound);
    if (const SampleHandle sample = ambient_sound_load(sound.normal)) {
        sound.voice = sound_start_voice(
            {.object = object, .sample = sample, .priority = LOOP_PRIORITY, .order_key = LOOP_PRIORITY, .loop = true},
            range_of(sound));
    }
    ambient_sound_load(sound.dying);
}

void ambient_sound_start_dying(Handle object, const Vec3& position, sAmbientSound& sound)
{
    ambient_sound_stop(sound);
    if (const SampleHandle sample = ambient_sound_load(sound.dying)) {
        sound_play_ranged({.object = object,
                           .sample = sample,
                           .priority = DYING_PRIORITY,
                           .order_key = DYING_PRIORITY,
                           .position = position},
                          range_of(sound));
    }
}

void ambient_sound_stop(sAmbientSound& sound)
{
    sound_voice_free(sound.voice);
}
