// The campaign's killed in action: names that the crew roster no longer offers ("kia.dat", docs/formats/teams.md).
#include "Source/Campaign/Kia.h"

#include <algorithm>

#include "Platform/Text.h"
#include "Shared/Token/Blocks.h"
#include "Source/Campaign/Team.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::string_view LAST_LINE = "\n";

bool read_names(sTokenFile& file, std::vector<std::string>& names)
{
    u32 count;
    if (!read_count(file, count, KIA_MOST_NAMES))
        return false;
    for (u32 index = 0; index < count; ++index) {
        FixedText<KIA_NAME_LENGTH> name{};
        if (!read_value(file, name))
            return false;
        if (!name.empty())
            names.insert(names.begin(), std::string(name.view()));
    }
    return true;
}

}  // namespace

bool kia_list_holds(std::string_view name)
{
    return std::ranges::any_of(kia_list, [&](const std::string& dead) { return equal_nocase(dead, name); });
}

void kia_list_add_dead()
{
    if (!game_state.campaign_active || !team_state.loaded)
        return;
    for (const sCrewRecord& crew : team_state.team.crews) {
        if (crew.killed && !crew.name.empty() && !kia_list_holds(crew.name))
            kia_list.insert(kia_list.begin(), std::string(crew.name.view()));
    }
}

void kia_list_free()
{
    kia_list.clear();
}

bool kia_read(std::string_view dir, std::string_view file)
{
    const std::string path = std::string(dir) + std::string(file);
    const TokenFilePtr tokens = stoken_open(path);
    if (!tokens)
        return report_failure("Unable to open file {} for reading", path);
    std::vector<std::string> names = kia_list;
    if (!read_names(*tokens, names))
        return report_failure("Error in file {}", tokens->where());
    kia_list = std::move(names);
    return true;
}

bool kia_write(std::string_view dir, std::string_view file)
{
    const std::string path = std::string(dir) + std::string(file);
    const bool written =
        write_token_file(path, SFT_WRITE_TEXT, KIA_FILE_TYPE, KIA_FILE_VERSION, [&](sTokenFile& tokens) {
            return write_value(tokens, static_cast<i32>(kia_list.size()))
                   && std::ranges::all_of(kia_list, [&](const std::string& name) { return write_value(tokens, name); })
                   && write_value(tokens, LAST_LINE);
        });
    return written || report_failure("Unable to open file {} for writing", path);
}
