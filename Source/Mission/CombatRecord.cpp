// The combat record that a campaign keeps from mission to mission, and its file "campsco.dat"
// (docs/formats/score-files.md).
#include "Source/Mission/CombatRecord.h"

#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Values.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/Objectives.h"

namespace {

constexpr char CAMPSCO_TYPE = 1, CAMPSCO_VERSION = 1;  // saves of older versions have '1' and '1', read alike

}  // namespace

void combat_record_add_mission()
{
    const sMissionRating rating = mission_rating_get();
    if (rating.level > 0)
        combat_record.rating_total += mission_score.levels[static_cast<size_t>(rating.level - 1)].rating;
    ++combat_record.missions_flown;
    combat_record.last_rating = rating.level;
}

bool campsco_read(std::string_view file_name, std::string_view directory)
{
    const std::string path = path_join(directory, file_name);
    const TokenFilePtr file = stoken_open(path);
    sCombatRecord record{};
    if (!file
        || !read_values(*file, record.missions_flown, record.rating_total, record.last_rating, record.last_mission,
                        record.priority_mission))
        return report_failure("Unable to open file {} for reading", path);
    combat_record = record;
    return true;
}

bool campsco_write(std::string_view file_name, std::string_view directory)
{
    const std::string path = path_join(directory, file_name);
    TokenFilePtr file = stoken_open(path, SFT_WRITE_TEXT, CAMPSCO_TYPE, CAMPSCO_VERSION);
    const sCombatRecord& record = combat_record;
    const bool written = file
                         && write_values(*file, record.missions_flown, record.rating_total, record.last_rating,
                                         record.last_mission, record.priority_mission)
                         && stoken_close(std::move(file));
    return written || report_failure("Unable to open file {} for writing", path);
}
