// The GUI's sounds by number and name ("gui_snds.dat"), and the ambient groups that screens play while they are shown.
#include "Source/Gui/GuiSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "SDK/Sound/Sound.h"
#include "Shared/Token/Blocks.h"
#include "Source/Audio/Voices.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/GuiText.h"
#include "Source/World/Random.h"

namespace {

constexpr std::string_view SOUNDS_FILE = "gui_snds.dat";
constexpr std::string_view GUI_SOUND_FOLDER = "sound\\gui\\";
constexpr float GUI_SOUND_PRIORITY = 0.95f;  // may take a channel from a lesser sound
constexpr i32 NO_SOUND = 0;
constexpr i32 NO_RECORD = -1;

constexpr std::array<std::string_view, GUI_SOUND_COUNT> SOUND_NAMES = {
    "NO_SOUND", "CLICK1",        "SCREEN_CHANGE", "SCROLL_BTN_PRESS", "TIME_SLOW",   "TIME_FAST", "ICON_FOCUS",
    "FACTORY1", "FACTORY2",      "MAINTENANCE",   "WARNING",          "FUZZ1",       "RADIO1",    "ERROR",
    "WEAPONS1", "WEAPONS2",      "COMROOM1",      "POWERSTATION",     "ELEC_WARMUP", "CONNECT1",  "OFFICE1",
    "PULSE1",   "MORNING_ATMOS", "DAY_ATMOS",     "EVENING_ATMOS",    "NIGHT_ATMOS",
};

struct sGuiSound {
    std::string file;  // empty for a number without a record
    SampleHandle sample;
    VoiceHandle voice;  // the one that played it last
};

struct sAmbientGroup {
    std::vector<i32> sounds;
    bool looping;
    bool played;
};

struct sGuiSounds {
    std::array<sGuiSound, GUI_SOUND_COUNT> sounds;
    std::array<sAmbientGroup, AMBIENT_GROUP_COUNT> groups;
    i32 current_group = -1;
    i32 ambient = NO_RECORD;  // the sound that the ambient voice plays
    VoiceHandle ambient_voice = 0;
};

sGuiSounds state;

bool read_sound_names(sTokenFile& file)
{
    for (i32 number = 1; number < GUI_SOUND_COUNT; ++number) {
        std::string name, sample_file;
        if (!file.read_word(name) || !gui_same_letters(name, SOUND_NAMES[static_cast<size_t>(number)])
            || !file.read_string8(sample_file) || sample_file.size() > GUI_SOUND_FILE_LENGTH)
            return false;
        state.sounds[static_cast<size_t>(number)].file = sample_file;
    }
    return true;
}

bool read_group(sTokenFile& file, sAmbientGroup& group)
{
    std::string name, kind;
    u32 count;
    if (!file.read_string8(name) || !file.read_word(kind) || (kind != "looping" && kind != "play_once")
        || !read_count(file, count, GUI_SOUND_COUNT * 4))
        return false;
    group.looping = kind == "looping";
    for (u32 index = 0; index < count; ++index) {
        std::string sound;
        const i32 number = file.read_word(sound) ? gui_sound_find(sound) : -1;
        if (number <= NO_SOUND)
            return false;
        group.sounds.push_back(number);
    }
    return true;
}

bool read_sounds(sTokenFile& file)
{
    if (!gui_expect_word(file, "GUI_Sounds:") || !read_sound_names(file) || !gui_expect_word(file, "Ambient_Groups:"))
        return false;
    return std::ranges::all_of(state.groups, [&](sAmbientGroup& group) { return read_group(file, group); });
}

sGuiSound* record_of(i32 number)
{
    if (number <= NO_SOUND || number >= GUI_SOUND_COUNT || state.sounds[static_cast<size_t>(number)].file.empty())
        return nullptr;
    return &state.sounds[static_cast<size_t>(number)];
}

VoiceHandle play_record(sGuiSound& sound)
{
    if (!sound.sample)
        sound.sample = snd_sample_load_from(GUI_SOUND_FOLDER, sound.file, SAMPLE_ADPCM);
    if (snd_voice_is_valid(sound.voice))
        snd_voice_stop(sound.voice);
    sound.voice =
        sound.sample
            ? sound_play_get_channel({.sample = sound.sample, .flags = VOICE_FLAT, .priority = GUI_SOUND_PRIORITY})
            : 0;
    snd_voice_start(sound.voice);
    return sound.voice;
}

void release_group_samples(sAmbientGroup& group)
{
    for (const i32 number : group.sounds) {
        sGuiSound& sound = state.sounds[static_cast<size_t>(number)];
        snd_sample_release(std::exchange(sound.sample, 0));
    }
    group.played = false;
}

// A random sound of the group, but not the one that played last.
i32 pick_sound(const sAmbientGroup& group)
{
    const size_t count = group.sounds.size();
    size_t index = static_cast<size_t>(std::nearbyint(random_float(static_cast<float>(count - 1))));
    index = std::min(index, count - 1);
    if (group.sounds[index] == state.ambient)
        index = (index + 1) % count;
    return group.sounds[index];
}

}  // namespace

bool load_gui_sounds()
{
    gui_free_sounds();
    const TokenFilePtr file = stoken_open(game_folders.gui + std::string(SOUNDS_FILE), SFT_READ | SFT_TEXT);
    if (!file)
        return report_failure("Unable to open file {}", SOUNDS_FILE);
    TokenId block;
    if (!enter_next_block(*file, block) || !read_sounds(*file))
        return report_failure("Error in file {}", SOUNDS_FILE);
    if (!file->read_end_block())
        app_error_box("Cannot find end of DataFile block");
    return true;
}

i32 gui_sound_find(std::string_view name)
{
    const auto found = std::ranges::find(SOUND_NAMES, name);
    return found == SOUND_NAMES.end() ? -1 : static_cast<i32>(found - SOUND_NAMES.begin());
}

void gui_sound_play(i32 number)
{
    if (sGuiSound* sound = record_of(number))
        play_record(*sound);
}

void gui_ambient_start(i32 group)
{
    if (group < 0 || group >= AMBIENT_GROUP_COUNT || state.groups[static_cast<size_t>(group)].sounds.empty()) {
        gui_ambient_stop();
        state.current_group = -1;
        return;
    }
    if (group == state.current_group)
        return;
    const sAmbientGroup& next = state.groups[static_cast<size_t>(group)];
    const bool carries_on = next.looping && std::ranges::find(next.sounds, state.ambient) != next.sounds.end();
    if (state.current_group >= 0)
        release_group_samples(state.groups[static_cast<size_t>(state.current_group)]);
    if (!carries_on)
        gui_ambient_stop();
    state.current_group = group;
}

void gui_ambient_update()
{
    if (state.current_group < 0 || snd_voice_is_valid(state.ambient_voice))
        return;
    sAmbientGroup& group = state.groups[static_cast<size_t>(state.current_group)];
    if (group.sounds.empty() || (!group.looping && group.played))
        return;
    state.ambient = pick_sound(group);
    state.ambient_voice = play_record(state.sounds[static_cast<size_t>(state.ambient)]);
    group.played = true;
}

void gui_ambient_stop()
{
    if (snd_voice_is_valid(state.ambient_voice))
        snd_voice_stop(state.ambient_voice);
    state.ambient_voice = 0;
}

void gui_sounds_release()
{
    gui_ambient_stop();
    for (sGuiSound& sound : state.sounds)
        snd_sample_release(std::exchange(sound.sample, 0));
    for (sAmbientGroup& group : state.groups)
        group.played = false;
    state.current_group = -1;
}

void gui_free_sounds()
{
    gui_sounds_release();
    state = {};
}
