// Mission sets: the lists of missions that a screen offers, one token file each in the GUI folder
// (docs/formats/mission-sets.md).
#include "Source/Mission/MissionSet.h"

#include <algorithm>
#include <array>

#include "Platform/Files.h"
#include "Shared/Token/Blocks.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::array<std::string_view, 3> WEATHER_NAMES = {"CLEAR", "RAIN", "SNOW"};
constexpr std::array<std::string_view, 3> DIFFICULTY_NAMES = {"EASY", "MEDIUM", "HARD"};
constexpr std::string_view MISSION_EXTENSION = ".mis", WORLD_EXTENSION = ".w";

using FileName = FixedText<MISSION_FILE_LENGTH>;

// An unknown word leaves the first.
template <class Enum>
Enum find_word(std::span<const std::string_view> names, std::string_view word)
{
    const auto found = std::ranges::find(names, word);
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

std::string gui_set_path(std::string_view name)
{
    return game_folders.gui + std::string(name);
}

bool read_entry(sTokenFile& file, sMissionSetEntry& entry, bool with_done)
{
    FixedText<MISSION_DISPLAY_LENGTH> display{};
    FileName mission{}, terrain{}, world{}, weather{}, difficulty{};
    i32 done = 1;
    if (!read_values(file, display, mission, entry.area, terrain, entry.time_of_day, entry.ambient, world, weather,
                     difficulty, entry.best_level)
        || (with_done && !read_value(file, done)))
        return false;
    entry.display_name = display.view();
    entry.mission_file = std::string(mission.view()) + std::string(MISSION_EXTENSION);
    entry.world_file = std::string(world.view()) + std::string(WORLD_EXTENSION);
    entry.terrain = terrain.view();
    entry.weather = find_word<MissionWeather>(WEATHER_NAMES, weather);
    entry.difficulty = find_word<MissionDifficulty>(DIFFICULTY_NAMES, difficulty);
    entry.done = done != 0;
    return true;
}

std::string_view before_dot(std::string_view name)
{
    return name.substr(0, name.find('.'));
}

// A file that can be read but is no token file is there and damaged, not missing.
void report_unopened(const std::string& path)
{
    if (files_read_all(path))
        app_error_box("The mission list {} is damaged: it is not a token file, and offers no missions", path);
    else
        app_error_box("Unable to open file {}", path);
}

bool write_entry(sTokenFile& file, const sMissionSetEntry& entry, bool with_done)
{
    return write_block(file, KR_Mission, [&] {
        return write_values(file, std::string_view(entry.display_name), before_dot(entry.mission_file), entry.area,
                            std::string_view(entry.terrain), entry.time_of_day, entry.ambient,
                            before_dot(entry.world_file), mission_weather_name(entry.weather),
                            mission_difficulty_name(entry.difficulty), entry.best_level)
               && (!with_done || write_value(file, static_cast<i32>(entry.done)));
    });
}

}  // namespace

std::string_view mission_weather_name(MissionWeather weather)
{
    return WEATHER_NAMES.at(static_cast<size_t>(weather));
}

std::string_view mission_difficulty_name(MissionDifficulty difficulty)
{
    return DIFFICULTY_NAMES.at(static_cast<size_t>(difficulty));
}

MissionSet mission_set_read(std::string_view name, bool with_done)
{
    const std::string path = gui_set_path(name);
    const TokenFilePtr file = stoken_open(path);
    MissionSet entries;
    if (!file) {
        report_unopened(path);
        return entries;
    }
    for (TokenId id; entries.size() < MISSION_SET_MOST && file->read_blockid(id);) {
        auto entry = std::make_unique<sMissionSetEntry>();
        if (id != KR_Mission)
            app_error_box("Expected to read 'KR_Mission'");
        else if (read_entry(*file, *entry, with_done))
            entries.push_back(std::move(entry));
        else
            report_failure("Error in mission set {}", file->where());
        if (!file->read_end_block()) {
            app_error_box("Cannot find end of block");
            break;
        }
    }
    return entries;
}

bool mission_set_write(std::string_view name, const MissionSet& entries, bool with_done)
{
    const std::string path = gui_set_path(name);
    const bool written = write_token_file(
        path, SFT_WRITE_BINARY, MISSION_SET_FILE_TYPE, MISSION_SET_FILE_VERSION, [&](sTokenFile& file) {
            return std::ranges::all_of(entries,
                                       [&](const auto& entry) { return write_entry(file, *entry, with_done); });
        });
    return written || report_failure("Unable to open file {} for writing", path);
}
