// The team's file: read whole or not at all, written beside the old one and renamed, and its copy in a campaign's
// folder.
#include <algorithm>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "Shared/Token/Blocks.h"
#include "Source/Campaign/FlightRoster.h"
#include "Source/Campaign/Kia.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/Reports.h"

namespace {

using TeamName = FixedText<TEAM_TITLE_LENGTH>;

// After the folders, without the team file's extension: "my.team.tea" is the team "my.team".
std::string base_name(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(ends_with_nocase(file, TEAM_EXTENSION) ? file.substr(0, file.size() - TEAM_EXTENSION.size())
                                                              : file);
}

bool read_missions(sTokenFile& file, sTeam& team)
{
    u32 count;
    if (!read_count(file, count, TEAM_MOST_MISSIONS))
        return false;
    team.missions.resize(count);
    return std::ranges::all_of(team.missions, [&](auto& mission) { return read_value(file, mission); });
}

bool read_crews(sTokenFile& file, sTeam& team)
{
    return std::ranges::all_of(team.crews, [&](sCrewRecord& crew) { return crew_record_read(crew, file); });
}

bool read_team(sTokenFile& file, sTeam& team)
{
    return read_values(file, team.title, team.unit, team.badge) && read_missions(file, team) && read_crews(file, team);
}

// The block, whole, into `team`; with the campaign's leading name when `name` is given.
bool read_team_file(std::string_view path, sTeam& team, TeamName* name)
{
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open file {} for reading", path);
    TokenId id;
    const bool read = file->read_blockid(id) && id == KR_DataFile && (!name || read_value(*file, *name))
                      && read_team(*file, team) && file->read_end_block();
    return read || report_failure("Error in team file {}", file->where());
}

bool write_team(sTokenFile& file, const sTeam& team)
{
    return write_values(file, team.title.view(), team.unit.view(), team.badge.view(), team.missions.size())
           && std::ranges::all_of(team.missions, [&](const auto& mission) { return write_value(file, mission.view()); })
           && std::ranges::all_of(team.crews, [&](const sCrewRecord& crew) { return crew_record_write(crew, file); });
}

bool write_team_file(std::string_view path, const sTeam& team, const std::string* name)
{
    const bool written =
        write_token_file(path, SFT_WRITE_BINARY, TEAM_FILE_TYPE, TEAM_FILE_VERSION, [&](sTokenFile& file) {
            return write_block(file, KR_DataFile,
                               [&] { return (!name || write_value(file, *name)) && write_team(file, team); });
        });
    return written || report_failure("Unable to write file {}", path);
}

// What a file brings, over what the team holds for the mission. The places take other members, so that no flight
// member keeps a seat for the one who was there.
void commit(sTeam& team, sTeam&& read)
{
    for (sCrewRecord& crew : team.crews)
        flight_member_unlink(crew);
    team.title = read.title;
    team.unit = read.unit;
    team.badge = read.badge;
    team.crews = read.crews;
    team.missions = std::move(read.missions);
}

std::string join(std::string_view dir, std::string_view file)
{
    return std::string(dir) + std::string(file);
}

}  // namespace

sTeam team_empty()
{
    sTeam team{};
    team.crews.fill(crew_empty_place());
    return team;
}

bool team_name_is_safe(std::string_view name)
{
    return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos
           && name.find("..") == std::string_view::npos;
}

bool team_read_file(std::string_view path, sTeam& team)
{
    const std::string name = base_name(path);
    if (!team_name_is_safe(name))
        return report_failure("Bad team name <{}>", name);
    sTeam read = team_empty();
    if (!read_team_file(path, read, nullptr))
        return false;
    commit(team, std::move(read));
    team.name = name;
    return true;
}

bool team_write_file(std::string_view path, const sTeam& team)
{
    return write_team_file(path, team, nullptr);
}

bool team_save(const sTeam& team)
{
    if (!team_name_is_safe(team.name))
        return report_failure("Bad team name <{}>", team.name);
    return team_write_file(join(TEAM_FOLDER, team.name + std::string(TEAM_EXTENSION)), team);
}

bool team_load_default()
{
    team_state.loaded =
        team_read_file(join(TEAM_FOLDER, std::string(TEAM_DEFAULT) + std::string(TEAM_EXTENSION)), team_state.team);
    return team_state.loaded;
}

bool team_read_campaign(std::string_view dir, std::string_view file)
{
    sTeam read = team_empty();
    TeamName name{};
    const std::string path = join(dir, file);
    if (!read_team_file(path, read, &name))
        return false;
    if (!team_name_is_safe(name.view()))
        return report_failure("Bad team name <{}> in {}", name.view(), path);
    commit(team_state.team, std::move(read));
    team_state.team.name = name.view();
    return true;
}

bool team_write_campaign(std::string_view dir, std::string_view file)
{
    return write_team_file(join(dir, file), team_state.team, &team_state.team.name);
}

std::vector<std::string> team_list_files()
{
    std::vector<std::string> names;
    for (const std::string& file : files_list(TEAM_FOLDER, TEAM_EXTENSION))
        names.push_back(base_name(file));
    return names;
}

void team_tidyup()
{
    team_state = {};
    kia_list_free();
}
