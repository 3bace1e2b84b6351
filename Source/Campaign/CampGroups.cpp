// The script groups: named sets of sub-groups whose results and variants the campaign's scripts test and set. An
// area declares them in its start folder's "groups.lst" (docs/formats/campaign.md).
#include "Source/Campaign/CampGroups.h"

#include <algorithm>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Platform/Text.h"
#include "Platform/Words.h"
#include "SDK/GEN/Streams/Stream.h"
#include "Source/Campaign/CampText.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Core/Reports.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr size_t GROUP_FILE_NAME_LENGTH = 15;
constexpr i32 NOT_LOADED = -1;

std::vector<sScriptGroup> groups;

bool comment(std::string_view line)
{
    const size_t start = line.find_first_not_of(" \t");
    return start == std::string_view::npos || line[start] == '#' || line[start] == END_OF_FILE_MARK;
}

sScriptGroup& declare(std::string_view name)
{
    if (sScriptGroup* found = script_group_find(name))
        return *found;
    world_symbol_set_value(name, SymbolKind::Group, 0);
    sScriptGroup& group = groups.emplace_back();
    group.name = name;
    group.loaded_variant = NOT_LOADED;
    return group;
}

}  // namespace

std::vector<sScriptGroup>& script_groups()
{
    return groups;
}

void free_script_groups()
{
    for (const sScriptGroup& group : groups) {
        const sWorldSymbol* symbol = world_symbol_find(group.name);
        if (symbol && symbol->kind == SymbolKind::Group)
            world_symbol_remove(group.name);
    }
    groups.clear();
}

namespace {

bool is_plain_name(std::string_view word)
{
    return std::ranges::all_of(word, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// What holds whatever names the world already has: a file cut short, emptied or scrambled.
bool whole(std::string_view text, std::string_view file_name)
{
    if (!text.empty() && !text.ends_with('\n'))
        return report_failure("{} is cut short: its last line has no end", file_name);
    size_t declared = 0;
    for (std::string_view line : camp_split_lines(text)) {
        if (comment(line))
            continue;
        for (const std::string& word : camp_split_words(line)) {
            if (!is_plain_name(word))
                return report_failure("{}: {} is no group's name: {}", file_name, word, line);
        }
        ++declared;
    }
    return declared > 0 || report_failure("{} declares no group", file_name);
}

}  // namespace

bool script_groups_check_file(std::string_view dir)
{
    const std::string path = path_join(dir, CAMP_GROUPS_FILE);
    if (!files_exist(path))
        return true;
    const std::optional<std::string> text = files_read_all(path);
    return text ? whole(*text, path) : report_failure("Unable to read group file {}", path);
}

bool script_groups_parse(std::string_view text, std::string_view file_name)
{
    if (!whole(text, file_name))
        return false;
    std::vector<std::vector<std::string>> lines;
    for (std::string_view line : camp_split_lines(text)) {
        if (comment(line))
            continue;
        std::vector<std::string> words = camp_split_words(line);
        for (const std::string& word : words) {
            if (word.empty() || word.size() > CAMP_COUNTER_NAME_LENGTH)
                return report_failure("{}: a group's name is empty or longer than {}: {}", file_name,
                                      CAMP_COUNTER_NAME_LENGTH, line);
            const sWorldSymbol* symbol = world_symbol_find(word);
            if (symbol && symbol->kind != SymbolKind::Group)
                return report_failure("{}: {} is already the name of something else", file_name, word);
        }
        lines.push_back(std::move(words));
    }
    for (const auto& words : lines) {
        declare(words[0]);
        for (size_t i = 1; i < words.size(); ++i) {
            declare(words[i]);
            sScriptGroup& group = *script_group_find(words[0]);
            if (std::find(group.members.begin(), group.members.end(), words[i]) == group.members.end()
                && !equal_nocase(words[i], words[0]))
                group.members.push_back(words[i]);
        }
    }
    return true;
}

bool script_groups_read(std::string_view dir)
{
    free_script_groups();
    const std::string path = path_join(dir, CAMP_GROUPS_FILE);
    const std::optional<std::string> text = files_read_all(path);
    return !text || script_groups_parse(*text, path);
}

sScriptGroup* script_group_find(std::string_view name)
{
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const sScriptGroup& group) { return group.name == name; });
    return found == groups.end() ? nullptr : &*found;
}

u32 script_group_percent(std::string_view name)
{
    sScriptGroup* group = script_group_find(name);
    if (!group || group->result != 0 || group->members.empty())
        return 100;
    u32 ended = 0, highest = 0;
    for (const std::string& member : group->members) {
        const sScriptGroup* sub = script_group_find(member);
        const u32 result = sub ? sub->result : 0;
        ended += result != 0;
        highest = std::max(highest, result);
    }
    const auto count = static_cast<u32>(group->members.size());
    if (ended < count)
        return ended * 100 / count;
    group->result = highest;
    return 100;
}

u32 script_group_get_result(std::string_view name)
{
    script_group_percent(name);
    const sScriptGroup* group = script_group_find(name);
    return group ? group->result : 0;
}

i32 script_group_get_variant(std::string_view name)
{
    const sScriptGroup* group = script_group_find(name);
    return group && group->result == 0 ? group->variant : 0;
}

void script_group_set_variant(std::string_view name, i32 variant)
{
    sScriptGroup* group = script_group_find(name);
    if (!group || group->result != 0)
        return;
    group->variant = variant;
    group_file_read(*group);
}

void script_group_set_result(std::string_view name, u32 result)
{
    sScriptGroup* group = script_group_find(name);
    if (!group)
        return;
    group->result = result;
    for (const std::string& member : group->members) {
        sScriptGroup* sub = script_group_find(member);
        if (sub && sub->result == 0)
            sub->result = result;
    }
}

void group_file_read(sScriptGroup& group)
{
    if (group.variant == group.loaded_variant)
        return;
    const std::string path = campaign.start_dir + fmt::format("{}_{}.rep", group.name, group.variant);
    const std::optional<std::string> text = files_read_all(path);
    if (!text) {
        app_error_box("Unable to read group file {}", path);
        return;
    }
    const std::vector<std::string_view> lines = camp_split_lines(*text);
    const std::vector<std::string> first = lines.empty() ? std::vector<std::string>() : camp_split_words(lines[0]);
    group.file_name = first.empty() ? std::string() : first[0].substr(0, GROUP_FILE_NAME_LENGTH);
    group.file_number = first.size() > 1 ? camp_saturated_int(first[1]) : 0;
    std::fill(std::begin(group.file_values), std::end(group.file_values), 0.0f);
    if (lines.size() > 1 && !comment(lines[1])) {
        const std::vector<std::string> values = camp_split_words(lines[1]);
        for (size_t i = 0; i < std::min<size_t>(values.size(), 3); ++i)
            group.file_values[i] = leading_number<float>(values[i]);
    }
    group.loaded_variant = group.variant;
}
