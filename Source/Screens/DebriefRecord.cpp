// The debrief's lists: the objectives, the crews and, in a campaign, the campaign's own.
#include <string>

#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Team.h"
#include "Source/Screens/Debrief.h"
#include "Source/Screens/ScreenParts.h"

namespace {

constexpr i32 OBJECTIVE_HEADING_STRING = 219;
constexpr i32 NOT_ACHIEVED_STRING = 224, ACHIEVED_STRING = 225;

std::string objective_lines(size_t number, std::string_view name, ObjectiveState state)
{
    const i32 verdict = state == ObjectiveState::Achieved ? ACHIEVED_STRING : NOT_ACHIEVED_STRING;
    std::string lines = debrief_number_heading(screens_string(OBJECTIVE_HEADING_STRING), number) + "\n";
    if (!name.empty())
        lines += std::string(name);
    return lines + "\n[ " + std::string(screens_string(verdict)) + " ]\n";
}

void add_crew(std::vector<size_t>& crews, const sCrewRecord* crew)
{
    const auto& places = loaded_team().crews;
    if (crew && crew >= places.data() && crew < places.data() + places.size())
        crews.push_back(static_cast<size_t>(crew - places.data()));
}

// The helicopters that flew, as the repairs have them before they take the damage, and their crews.
void build_campaign_lists(sDebriefRecord& record)
{
    for (size_t heli = 0; heli < STABLE_SIZE; ++heli) {
        if (!repairs.helis[heli].in_use)
            continue;
        record.helis.push_back(heli);
        add_crew(record.crews, flight_roster.stable[heli].pilot);
        add_crew(record.crews, flight_roster.stable[heli].gunner);
    }
}

}  // namespace

std::string debrief_number_heading(std::string_view heading, size_t number)
{
    std::string text(heading);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

void debrief_build_lists()
{
    debrief_record = {objectives_status_text(false), mission_rating_get(), mission_score.kills, {}, {}};
    if (campaign_is_active())
        build_campaign_lists(debrief_record);
}

std::string debrief_objective_text(const sObjectivesStatus& status)
{
    std::string text;
    for (size_t index = 0; index < status.states.size(); ++index) {
        if (index > 0)
            text += "\n";
        const std::string_view name =
            index < status.descriptions.size() ? std::string_view(status.descriptions[index]) : std::string_view();
        text += objective_lines(index + 1, name, status.states[index]);
    }
    return text;
}
