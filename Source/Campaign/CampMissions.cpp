// "missions.lst": the campaign's missions, their windows and options, one a line (docs/formats/campaign.md).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "Source/Campaign/CampText.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Reports.h"

namespace {

i32 option_number(std::string_view word)
{
    return camp_saturated_int(word);
}

bool is_number(std::string_view word)
{
    if (word.starts_with('-') || word.starts_with('+'))
        word.remove_prefix(1);
    return !word.empty() && std::isdigit(static_cast<unsigned char>(word[0]));
}

// The words after a priority: three times, which end at the next option or the line's end.
void read_priority(sCampMission& mission, const std::vector<std::string>& words, size_t& index)
{
    for (double& time : mission.priority_times) {
        if (index + 1 < words.size())
            time = camp_parse_time(words[++index]);
    }
}

constexpr u32 TEXT_CHUNK_MASK = (1u << CAMP_TEXT_CHUNKS) - 1;

enum class OptionRead { Known, Unknown, Refused };

// A type that the file gives: 0 (the word alone) and 1 are a mission, 3 a news item; any other is none.
std::optional<CampMissionType> mission_type(i32 number)
{
    switch (number) {
    case 0:
    case static_cast<i32>(CampMissionType::Plain): return CampMissionType::Plain;
    case static_cast<i32>(CampMissionType::News): return CampMissionType::News;
    default: return std::nullopt;
    }
}

OptionRead read_type(sCampMission& mission, i32 number, std::string_view file_name)
{
    const std::optional<CampMissionType> type = mission_type(number);
    if (!type) {
        report_failure("{}: mission {} has the type {}, which is neither 1, a mission, nor 3, a news item", file_name,
                       mission.name.view(), number);
        return OptionRead::Refused;
    }
    mission.type = *type;
    return OptionRead::Known;
}

OptionRead read_option(sCampMission& mission, const std::vector<std::string>& words, size_t& index,
                       std::string_view file_name)
{
    const std::string& word = words[index];
    if (word.empty())  // a quoted "" is no option
        return OptionRead::Unknown;
    const char option = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    const std::string_view rest = std::string_view(word).substr(1);
    // The number is the word's own rest, else the next word when that is a number; another option is left alone.
    auto number = [&] {
        if (!rest.empty())
            return option_number(rest);
        return index + 1 < words.size() && is_number(words[index + 1]) ? option_number(words[++index]) : 0;
    };
    switch (option) {
    case '!':
        mission.priority = std::max(number(), 1);
        read_priority(mission, words, index);
        return OptionRead::Known;
    case 'a': mission.available_since = std::max(number(), 0); return OptionRead::Known;
    case 'c': mission.text_chunks = static_cast<u32>(number()) & TEXT_CHUNK_MASK; return OptionRead::Known;
    case 'f': mission.final = true; return OptionRead::Known;
    case 't': return read_type(mission, number(), file_name);
    default: return OptionRead::Unknown;
    }
}

// An unknown option is reported and skipped; false for one whose number is refused.
bool read_options(sCampMission& mission, const std::vector<std::string>& words, size_t index,
                  std::string_view file_name)
{
    for (; index < words.size(); ++index) {
        const OptionRead read = read_option(mission, words, index, file_name);
        if (read == OptionRead::Refused)
            return false;
        if (read == OptionRead::Unknown)
            app_error_box("missions.lst: unknown option {} of mission {}", words[index], mission.name.view());
    }
    return true;
}

// False, reported, for a line that lacks its window or name or gives a number that the game has no meaning for.
bool parse_line(std::string_view line, sCampMission& mission, std::string_view file_name)
{
    const std::vector<std::string> words = camp_split_words(line);
    if (words.size() < 3)
        return report_failure("{}: a line lacks its window or name: {}", file_name, line);
    mission = {};
    mission.start_time = std::max(camp_parse_time(words[0]), 0.0);
    mission.end_time = std::max(camp_parse_time(words[1]), 0.0);
    mission.name = std::string_view(words[2]).substr(0, CAMP_MISSION_NAME_LENGTH);
    size_t index = 3;
    if (index < words.size() && std::isdigit(static_cast<unsigned char>(words[index][0])))
        mission.id = std::max(option_number(words[index++]), 0);
    return read_options(mission, words, index, file_name);
}

// Automatic ids lie above the highest that the file gives.
void give_ids(std::vector<sCampMission>& missions, i32& next_id)
{
    i32 highest = 0;
    for (const sCampMission& mission : missions)
        highest = std::max(highest, mission.id);
    next_id = std::max(next_id, highest == std::numeric_limits<i32>::max() ? highest : highest + 1);
    for (sCampMission& mission : missions) {
        if (mission.id == 0 && next_id < std::numeric_limits<i32>::max())
            mission.id = next_id++;
    }
}

void widen_short_window(sCampMission& mission)
{
    if (mission.end_time - mission.start_time >= CAMP_SHORTEST_WINDOW)
        return;
    app_error_box("Warning: mission {} {} has very short time window.", mission.id, mission.name.view());
    app_error_box("         mission end time now set to be start time + 1 minute.");
    mission.end_time = mission.start_time + CAMP_SHORTEST_WINDOW;
}

}  // namespace

bool camp_missions_parse(std::string_view text, std::vector<sCampMission>& missions, i32& next_id,
                         std::string_view file_name)
{
    missions.clear();
    next_id = 1;
    bool closed = false;  // by the empty line that the game always writes after the last mission
    for (std::string_view line : camp_split_lines(text)) {
        if (line.empty()) {
            closed = true;
            break;
        }
        if (line[0] == '\0' || line[0] == END_OF_FILE_MARK)
            continue;
        sCampMission mission;
        if (!parse_line(line, mission, file_name))
            return false;
        missions.push_back(std::move(mission));
    }
    // Else the file was cut short, and the missions after the cut would be lost without a word.
    if (!closed)
        return report_failure("{} is cut short: no empty line closes its list of missions", file_name);
    give_ids(missions, next_id);
    for (sCampMission& mission : missions)  // after the ids, so that the warning names the mission's own
        widen_short_window(mission);
    return true;
}

std::string camp_missions_format(const std::vector<sCampMission>& missions)
{
    std::string text;
    for (const sCampMission& mission : missions) {
        text += fmt::format("{} {} {} {}", ctime_to_timestr(0, mission.start_time),
                            ctime_to_timestr(0, mission.end_time), camp_quote_word(mission.name.view()), mission.id);
        if (mission.priority != 0) {
            text += fmt::format(" !{}", mission.priority);
            for (double time : mission.priority_times)
                text += " " + ctime_to_timestr(0, time);
        }
        if (mission.type != CampMissionType::None)
            text += fmt::format(" t{}", static_cast<i32>(mission.type));
        if (mission.available())
            text += fmt::format(" a{}", std::llrint(mission.available_since));
        if (mission.final)
            text += " f";
        text += fmt::format(" c{}\n", mission.text_chunks);
    }
    return text + "\n\n\n";
}
