// The campaign's thirteen files: what a folder of them holds, read all together or not at all, and written whole.
#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/CampScript.h"
#include "Source/Campaign/CampText.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/MissionResult.h"
#include "Source/Campaign/Repairs.h"
#include "Source/Campaign/Supply.h"
#include "Source/Campaign/Team.h"
#include "Source/Campaign/Treats.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/CombatRecord.h"

namespace {

constexpr std::string_view UNDO_FOLDER = ".undo\\";

// The files that other parts of the campaign read and write; the front end adds the news.
std::map<std::string, sCampFileHandler, std::less<>>& handlers()
{
    static std::map<std::string, sCampFileHandler, std::less<>> table = {
        {std::string(CAMP_FILE_REPAIRS),
         {[](std::string_view dir, std::string_view name) { return Read_Maintenance(name, dir); },
          [](std::string_view dir, std::string_view name) { return Write_Maintenance(name, dir); },
          [] {
              repair_list_free();
              repairs_reset();
          }}},
        {std::string(CAMP_FILE_SUPPLY),
         {[](std::string_view dir, std::string_view name) { return read_supply_file(name, dir); },
          [](std::string_view dir, std::string_view name) { return write_supply_file(name, dir); }, supply_free}},
        {std::string(CAMP_FILE_TREATS),
         {[](std::string_view dir, std::string_view) { return read_treats(dir); },
          [](std::string_view dir, std::string_view) { return write_treats(dir); }, free_treats}},
    };
    return table;
}

// What "campaign.dat" holds.
struct sCampHead {
    std::string save_name;
    i32 area;
    double clock;
};

// Both lines whole: the game ends the second with a line feed, and a file cut within it would read a clock of 0.
std::optional<sCampHead> parse_head(std::string_view text)
{
    const size_t first_end = text.find('\n');
    if (first_end == std::string_view::npos || text.find('\n', first_end + 1) == std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string_view> lines = camp_split_lines(text);
    if (lines.size() < 2)
        return std::nullopt;
    const std::vector<std::string> name = camp_split_words(lines[0]);
    const std::vector<std::string> second = camp_split_words(lines[1]);
    if (second.size() < 2)
        return std::nullopt;
    const i32 area = camp_saturated_int(second[0]);
    if (area < 1 || area > 3)
        return std::nullopt;
    const double clock = std::clamp(camp_parse_time(second[1]), 0.0, CAMP_CLOCK_LIMIT);
    return sCampHead{name.empty() ? std::string() : name[0], area, clock};
}

// "Unable to write <kind> file <path>"; a file that the campaign only carries is named by itself.
bool write_text(std::string_view dir, std::string_view name, std::string_view text, std::string_view kind = "")
{
    const std::string path = path_join(dir, name);
    if (files_write_all(path, text))
        return true;
    return kind.empty() ? report_failure("Unable to write {}", path)
                        : report_failure("Unable to write {} file {}", kind, path);
}

bool write_own(std::string_view dir)
{
    const std::string head = fmt::format("\"{}\"\n{} {}\n", campaign.save_name, campaign.area, get_camp_timestr(0));
    return write_text(dir, CAMP_FILE_CAMPAIGN, head, "campaign")
           && write_text(dir, CAMP_FILE_MISSIONS, camp_missions_format(campaign.missions), "groups")
           && camp_counters_write(dir) && deadobjs_write(dir) && write_campaign_gui_state(CAMP_FILE_GUI, dir)
           && campsco_write(CAMP_FILE_SCORES, dir);
}

bool write_others(std::string_view dir)
{
    bool written = team_write_campaign(dir, CAMP_FILE_TEAM) && kia_write(dir, CAMP_FILE_KIA)
                   && heli_roster_write(CAMP_FILE_HELIS, dir);
    for (std::string_view name : {CAMP_FILE_REPAIRS, CAMP_FILE_NEWS, CAMP_FILE_SUPPLY, CAMP_FILE_TREATS}) {
        if (!written)
            break;
        const auto found = handlers().find(name);
        if (found != handlers().end() && found->second.write) {
            written = found->second.write(dir, name);
            continue;
        }
        const auto carried = std::find_if(campaign.carried.begin(), campaign.carried.end(),
                                          [&](const auto& file) { return file.first == name; });
        written = write_text(dir, name, carried == campaign.carried.end() ? std::string_view() : carried->second);
    }
    return written;
}

// What a folder holds of the files that the campaign keeps itself, read before anything changes.
struct sStaged {
    sCampHead head;
    std::vector<sCampMission> missions;
    i32 next_id;
    std::vector<sDeadObject> dead;
    std::vector<std::pair<std::string, std::string>> carried;
};

std::optional<sStaged> stage(std::string_view dir, bool whole_slot)
{
    if (whole_slot) {
        for (std::string_view name : CAMP_FILES) {
            if (!files_exist(path_join(dir, name))) {
                app_error_box("The saved campaign in {} lacks its file {}", dir, name);
                return std::nullopt;
            }
        }
    }
    sStaged staged;
    const std::string head_path = path_join(dir, CAMP_FILE_CAMPAIGN);
    const std::optional<std::string> head = files_read_all(head_path);
    const std::optional<sCampHead> parsed = head ? parse_head(*head) : std::nullopt;
    if (!parsed) {
        app_error_box("Unable to read campaign file {}", head_path);
        return std::nullopt;
    }
    staged.head = *parsed;
    const std::string missions_path = path_join(dir, CAMP_FILE_MISSIONS);
    const std::optional<std::string> missions = files_read_all(missions_path);
    if (!missions) {
        app_error_box("Unable to read missions file {}", missions_path);
        return std::nullopt;
    }
    const bool counters = whole_slot || files_exist(path_join(dir, CAMP_FILE_COUNTERS));
    if (!camp_missions_parse(*missions, staged.missions, staged.next_id, missions_path)
        || (counters && !camp_counters_check(dir)) || !script_groups_check_file(camp_area_dir(staged.head.area, "sta")))
        return std::nullopt;
    if (files_exist(path_join(dir, CAMP_FILE_DEAD_OBJECTS)) && !deadobjs_read(dir, staged.dead))
        return std::nullopt;
    for (std::string_view name : {CAMP_FILE_REPAIRS, CAMP_FILE_NEWS, CAMP_FILE_SUPPLY, CAMP_FILE_TREATS}) {
        if (!handlers().contains(name))
            staged.carried.emplace_back(name, files_read_all(path_join(dir, name)).value_or(""));
    }
    return staged;
}

// The files that other parts read; false at the first that fails.
bool read_others(std::string_view dir, bool whole_slot)
{
    // A new campaign's initial folder may leave out what a save adds.
    const auto present = [&](std::string_view name) { return whole_slot || files_exist(path_join(dir, name)); };
    if ((present(CAMP_FILE_SCORES) && !campsco_read(CAMP_FILE_SCORES, dir))
        || (present(CAMP_FILE_COUNTERS) && !camp_counters_read(dir)))
        return false;
    if (whole_slot
        && (!read_campaign_gui_state(CAMP_FILE_GUI, dir) || !team_read_campaign(dir, CAMP_FILE_TEAM)
            || !kia_read(dir, CAMP_FILE_KIA)))
        return false;
    if (files_exist(path_join(dir, CAMP_FILE_HELIS)) && !heli_roster_read(CAMP_FILE_HELIS, dir))
        return false;
    for (auto& [name, handler] : handlers()) {
        const bool there = files_exist(path_join(dir, name));
        if (!there && handler.reset)
            handler.reset();
        if (there && handler.read && !handler.read(dir, name))
            return false;
    }
    return true;
}

void commit(sStaged&& staged)
{
    camp_tidyup();
    campaign.save_name = staged.head.save_name;
    campaign.area = staged.head.area;
    campaign.clock = staged.head.clock;
    campaign.missions = std::move(staged.missions);
    campaign.next_mission_id = staged.next_id;
    campaign.carried = std::move(staged.carried);
    campaign.waiting = 1;
    campaign.next_recovery = campaign.clock + CREW_RECOVERY_STEP;
    combat_record = {};  // a slot's own record follows with its other files
    dead_objects = std::move(staged.dead);
    camp_set_area_paths(campaign.area);
    script_groups_read(campaign.start_dir);
}

}  // namespace

void camp_file_handler_set(std::string_view name, sCampFileHandler handler)
{
    handlers()[std::string(name)] = std::move(handler);
}

bool camp_write_dir(std::string_view dir)
{
    return write_own(dir) && write_others(dir);
}

namespace {

// A failed load puts back the campaign kept aside.
bool read_dir(std::string_view folder, bool whole_slot, bool keep_aside)
{
    const std::string dir(folder);  // the campaign's own folders change as it loads
    std::optional<sStaged> staged = stage(dir, whole_slot);
    if (!staged)
        return false;
    const bool running = keep_aside && campaign_is_active() && campaign.area != 0;
    const std::string undo = campaign.language_dir + std::string(UNDO_FOLDER);
    if (running && (!files_delete_folder(undo) || !camp_write_dir(undo)))
        return report_failure("The running campaign could not be kept aside, so {} is not loaded", dir);
    commit(std::move(*staged));
    if (read_others(dir, whole_slot)) {
        if (running)
            files_delete_folder(undo);
        return true;
    }
    app_error_box("The campaign in {} is damaged and is not loaded", dir);
    if (running && !read_dir(undo, true, false))
        camp_tidyup();
    if (running)
        files_delete_folder(undo);
    return false;
}

}  // namespace

bool camp_read_dir(std::string_view folder, bool whole_slot)
{
    return read_dir(folder, whole_slot, true);
}

bool camp_load_dir(std::string_view dir)
{
    return camp_read_dir(dir, true);
}

std::optional<std::pair<std::string, std::string>> camp_read_summary(std::string_view dir)
{
    const std::optional<std::string> text = files_read_all(path_join(dir, CAMP_FILE_CAMPAIGN));
    const std::optional<sCampHead> head = text ? parse_head(std::string_view(*text).substr(0, 511)) : std::nullopt;
    if (!head)
        return std::nullopt;
    return std::pair{fmt::format("[{}] {}", head->area == 1 ? 'B' : 'T', head->save_name),
                     ctime_to_timestr(2, head->clock)};
}
