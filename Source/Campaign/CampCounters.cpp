// The campaign's counters, its objectives' results and its groups' state: values in the world name table, kept in
// "counters.lst" (docs/formats/campaign.md).
#include <algorithm>

#include "SDK/GEN/Streams/Stream.h"
#include "Shared/Token/Blocks.h"
#include "Shared/Token/Values.h"
#include "Source/Campaign/CampGroups.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Core/Reports.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr char COUNTERS_TYPE = 1, COUNTERS_VERSION = 1;

// What a block of "counters.lst" holds after its name and value.
enum class EntryKind : i32 { Counter = 0, Objective = 1, Group = 2 };

struct sEntry {
    std::string name;
    i32 value;
    EntryKind kind;
    i32 variant;
};

bool read_entry(sTokenFile& file, sEntry& entry)
{
    entry = {};
    if (!read_values(file, entry.name, entry.value))
        return false;
    i32 kind = 0;
    if (read_values(file, kind))
        read_values(file, entry.variant);
    entry.kind = static_cast<EntryKind>(std::clamp(kind, 0, 2));
    entry.name.resize(std::min(entry.name.size(), CAMP_COUNTER_NAME_LENGTH));
    return !entry.name.empty();
}

}  // namespace

i32 get_counter(std::string_view name)
{
    const sWorldSymbol* symbol = world_symbol_find(name);
    if (!symbol) {
        app_error_box("passed in NULL to get_counter: this probably means you have an invalid counter name");
        return 0;
    }
    return symbol->kind == SymbolKind::Counter ? symbol->value : 0;
}

void counter_init(std::string_view name, i32 value)
{
    if (!world_symbol_set_value(name, SymbolKind::Counter, value))
        return;
    if (std::find(campaign.counters.begin(), campaign.counters.end(), name) == campaign.counters.end())
        campaign.counters.emplace_back(name);
}

void set_counter(std::string_view name, i32 value)
{
    counter_init(name, value);
}

void camp_counters_free()
{
    for (const std::string& name : campaign.counters)
        world_symbol_remove(name);
    campaign.counters.clear();
}

namespace {

bool parse_file(std::string_view dir, std::vector<sEntry>& entries)
{
    const std::string path = path_join(dir, CAMP_FILE_COUNTERS);
    const TokenFilePtr file = stoken_open(path);
    if (!file)
        return report_failure("Unable to open file {}", path);
    TokenId id;
    while (file->read_blockid(id)) {
        if (id == KR_Camp_Counter) {
            sEntry entry;
            if (!read_entry(*file, entry))
                return report_failure("Error reading file {}", file->where());
            entries.push_back(std::move(entry));
        }
        if (!file->read_end_block())
            return report_failure("Cannot find end of block in {}", file->where());
    }
    return file->at_end() || report_failure("Error reading file {}", file->where());
}

}  // namespace

bool camp_counters_check(std::string_view dir)
{
    std::vector<sEntry> entries;
    return parse_file(dir, entries);
}

bool camp_counters_read(std::string_view dir)
{
    std::vector<sEntry> entries;
    if (!parse_file(dir, entries))
        return false;
    for (const sEntry& entry : entries) {
        switch (entry.kind) {
        case EntryKind::Counter:
            if (world_symbol_find(entry.name))
                app_error_box("counter {} already exists", entry.name);
            counter_init(entry.name, entry.value);
            break;
        case EntryKind::Objective: camp_objective_set(entry.name, entry.value); break;
        case EntryKind::Group:
            if (sScriptGroup* group = script_group_find(entry.name)) {
                group->result = static_cast<u32>(entry.value);
                group->variant = entry.variant;
            }
            break;
        }
    }
    return true;
}

bool camp_counters_write(std::string_view dir)
{
    const std::string path = path_join(dir, CAMP_FILE_COUNTERS);
    TokenFilePtr file = stoken_open(path, SFT_WRITE_TEXT, COUNTERS_TYPE, COUNTERS_VERSION);
    if (!file)
        return report_failure("Unable to open file {} to write", path);
    const auto entry = [&](std::string_view name, i32 value, EntryKind kind, i32 variant) {
        return file->write_blockid(KR_Camp_Counter) && write_values(*file, std::string(name), value)
               && (kind == EntryKind::Counter || write_values(*file, static_cast<i32>(kind), variant))
               && file->write_end_block();
    };
    bool written = true;
    for (const std::string& name : campaign.counters) {
        const sWorldSymbol* symbol = world_symbol_find(name);
        if (symbol && symbol->kind == SymbolKind::Counter)
            written = written && entry(name, symbol->value, EntryKind::Counter, 0);
    }
    for (const std::string& name : campaign.objectives) {
        const sWorldSymbol* symbol = world_symbol_find(name);
        if (symbol && symbol->kind == SymbolKind::Objective)
            written = written && entry(name, symbol->value, EntryKind::Objective, 0);
    }
    for (const sScriptGroup& group : script_groups())
        written = written && entry(group.name, static_cast<i32>(group.result), EntryKind::Group, group.variant);
    if (!written || !stoken_close(std::move(file)))
        return report_failure("Error writing camp counters file");
    return true;
}

void camp_objective_set(std::string_view name, i32 value)
{
    if (!world_symbol_set_value(name, SymbolKind::Objective, value))
        return;
    if (std::find(campaign.objectives.begin(), campaign.objectives.end(), name) == campaign.objectives.end())
        campaign.objectives.emplace_back(name);
}

void camp_objectives_free()
{
    for (const std::string& name : campaign.objectives)
        world_symbol_remove(name);
    campaign.objectives.clear();
}
