// "sound.dat": how sound carries, the effects' samples, and the rules of the radio calls (docs/formats/sound.md).
#include "Source/Audio/SoundFile.h"

#include "Source/Audio/GameSound.h"
#include "Source/Audio/SoundEffects.h"
#include "Source/Audio/SoundNames.h"
#include "Source/Core/Folders.h"
#include "Source/World/Loading.h"
#include "Source/World/Random.h"

namespace {

constexpr TokenId LEVEL_TOKENS[] = {KR_Low, KR_Medium, KR_High};  // by FxLevel

struct sRadioSection {
    std::string_view heading;
    std::span<const std::string_view> names;
};

// By Speaker.
constexpr sRadioSection RADIO_SECTIONS[] = {
    {"Pilot_Messages", PILOT_CALL_NAMES},
    {"Weapons_Officer_Messages", OFFICER_CALL_NAMES},
    {"Heli_Messages", CREW_CALL_NAMES},
    {"Veskora_Messages", VESKORA_CALL_NAMES},
};
static_assert(std::size(EFFECT_NAMES) == FX_COUNT);

struct sAcoustics {
    float doppler, min_distance, max_distance, rolloff;
};

using Name = FixedText<32>;

std::array<SampleHandle, FX_COUNT> effects;
std::array<std::vector<sRadioRecord>, std::size(RADIO_SECTIONS)> radio_tables;

bool expect_name(sTokenFile& file, std::string_view expected)
{
    Name name{};
    return read_value(file, name) && name.view() == expected;
}

bool skip_comment(sTokenFile& file)
{
    world_log("Reading Comments");
    TokenId id;
    return file.read_blockid(id) && (id == TK_comment || id == TK_UNKNOWN) && file.read_end_block();
}

template <class... Values>
bool read_logged(sTokenFile& file, std::string_view what, TokenId id, Values&... values)
{
    world_log("Reading {}", what);
    return read_item(file, id, values...);
}

bool read_acoustics(sTokenFile& file, sAcoustics& acoustics)
{
    return skip_comment(file) && read_logged(file, "Doppler Multiplier", KR_Doppler, acoustics.doppler)
           && read_logged(file, "Attenuation", KR_Attenuation, acoustics.min_distance, acoustics.max_distance)
           && read_logged(file, "Rolloff", KR_Rolloff, acoustics.rolloff);
}

bool read_effects(sTokenFile& file)
{
    if (!skip_comment(file))
        return false;
    sound_set_sample_dir(sound_folders.effects);
    for (size_t effect = 0; effect < FX_COUNT; ++effect) {
        Name stem{};
        if (expect_name(file, EFFECT_NAMES[effect]) && read_value(file, stem))
            effects[effect] = sound_load_sample(fmt::format("{}.wav", stem.view()), SAMPLE_ADPCM);
        if (!effects[effect])
            return report_failure("Error reading soundfx file");
    }
    return true;
}

bool read_radio_record(sTokenFile& file, sRadioRecord& record)
{
    TokenId network;
    if (!read_values(file, record.file, record.priority, record.longest_wait, record.repeat_hold, record.delay,
                     network))
        return false;
    record.not_in_network_game = network == KR_True;
    return read_fx_level(file, record.level) && read_value(file, record.chance);
}

bool read_radio_section(sTokenFile& file, const sRadioSection& section, std::vector<sRadioRecord>& table)
{
    table.clear();
    return expect_name(file, section.heading)
           && std::all_of(section.names.begin(), section.names.end(), [&](std::string_view name) {
                  return expect_name(file, name) && read_radio_record(file, table.emplace_back());
              });
}

bool read_radio_tables(sTokenFile& file)
{
    if (!skip_comment(file))
        return false;
    for (size_t speaker = 0; speaker < radio_tables.size(); ++speaker) {
        if (!read_radio_section(file, RADIO_SECTIONS[speaker], radio_tables[speaker]))
            return false;
    }
    return true;
}

}  // namespace

bool sound_file_read()
{
    const std::string path = game_folders.language_data + "sound.dat";
    world_log("Reading sound data from <{}>", path);
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Cannot open {}", path);

    sound_effects_release();
    sAcoustics acoustics;
    if (!read_acoustics(*file, acoustics) || !read_effects(*file) || !read_radio_tables(*file))
        return report_at(*file, "Unexpected entry");
    world_log("Finished reading sound data");

    snd_set_default_distances(acoustics.min_distance, acoustics.max_distance);
    snd_set_doppler_factor(acoustics.doppler);
    snd_set_rolloff_factor(acoustics.rolloff);
    return true;
}

SampleHandle sound_effect(SoundEffect effect)
{
    return effect < FX_COUNT ? effects[effect] : 0;
}

SampleHandle sound_effect_between(SoundEffect first, SoundEffect last)
{
    return sound_effect(static_cast<SoundEffect>(first + static_cast<u32>(cosmetic_rand.next()) % (last - first + 1)));
}

void sound_effects_release()
{
    for (SampleHandle& sample : effects) {
        if (sample)
            snd_sample_release(std::exchange(sample, 0));
    }
}

std::span<const sRadioRecord> radio_records(Speaker speaker)
{
    const auto index = static_cast<size_t>(speaker);
    return index < radio_tables.size() ? radio_tables[index] : std::span<const sRadioRecord>();
}

bool read_fx_level(sTokenFile& file, FxLevel& level)
{
    TokenId token;
    if (!read_value(file, token))
        return false;
    const auto found = std::find(std::begin(LEVEL_TOKENS), std::end(LEVEL_TOKENS), token);
    if (found == std::end(LEVEL_TOKENS))
        report_at(file, "Bad fx level");
    else
        level = static_cast<FxLevel>(found - LEVEL_TOKENS);
    return true;
}

bool write_fx_level(sTokenFile& file, FxLevel level)
{
    return write_value(file, LEVEL_TOKENS[static_cast<size_t>(level)]);
}
