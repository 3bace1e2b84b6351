// "team\crew.crw": the crew members a new team may take on.
#include "Source/Campaign/CrewRoster.h"

#include <algorithm>

#include "Platform/Text.h"
#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"

namespace {

bool read_roster(sTokenFile& file, std::vector<sCrewRecord>& crews)
{
    u32 count;
    if (!read_count(file, count, CREW_ROSTER_MOST))
        return false;
    crews.resize(count);
    return std::ranges::all_of(crews, [&](sCrewRecord& crew) {
        if (!crew_file_record_read(file, crew))
            return false;
        crew_recalc_ratings(crew);
        return true;
    });
}

bool in_loaded_team(const sCrewRecord& crew)
{
    return std::ranges::any_of(team_state.team.crews,
                               [&](const sCrewRecord& place) { return equal_nocase(place.name, crew.name); });
}

}  // namespace

std::vector<sCrewRecord> crew_file_read_all()
{
    const TokenFilePtr file = stoken_open(CREW_ROSTER_FILE);
    if (!file) {
        app_error_box("Unable to open crew file for reading");
        return {};
    }
    std::vector<sCrewRecord> crews;
    if (!read_roster(*file, crews)) {
        app_error_box("Error in crew file {}", file->where());
        return {};
    }
    return crews;
}

std::vector<sCrewRecord> crew_file_read_available()
{
    std::vector<sCrewRecord> crews = crew_file_read_all();
    std::erase_if(crews, [](const sCrewRecord& crew) {
        return (!crew.name.empty() && kia_list_holds(crew.name)) || in_loaded_team(crew);
    });
    return crews;
}
