// The save slots: whole folders "saveNN\" beside the live campaign, numbered from 0 without a gap. A save writes a
// new folder and swaps it with the old in one step; a delete moves whole folders. Whatever interrupts either, the
// next count finds every slot its complete old or new self.
#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "Platform/Files.h"
#include "Source/Campaign/Campaign.h"
#include "Source/Campaign/CampaignFiles.h"
#include "Source/Core/Reports.h"

namespace {

constexpr std::string_view SLOT_PREFIX = "save";
constexpr std::string_view NEW_SLOT = ".new";
constexpr std::string_view OLD_SLOT = ".old";
constexpr std::string_view GONE_SLOT = ".gone";

std::string folder(std::string_view name)
{
    return campaign.language_dir + std::string(name) + "\\";
}

std::optional<size_t> slot_number(std::string_view name)
{
    if (!name.starts_with(SLOT_PREFIX) || name.size() < SLOT_PREFIX.size() + 2)
        return std::nullopt;
    const std::string_view digits = name.substr(SLOT_PREFIX.size());
    size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// A folder that a save or delete left half done goes; the slots close up.
void repair()
{
    for (std::string_view scratch : {NEW_SLOT, OLD_SLOT, GONE_SLOT})
        files_delete_folder(folder(scratch));
    std::vector<std::pair<size_t, std::string>> slots;
    for (const std::string& name : files_list_folders(campaign.language_dir)) {
        if (const auto number = slot_number(name))
            slots.emplace_back(*number, name);
    }
    std::sort(slots.begin(), slots.end());
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].first != i && !files_rename(folder(slots[i].second), campaign_save_dir(i))) {
            app_error_box("The saved campaign {} cannot be renumbered", slots[i].second);
            return;
        }
    }
    files_sync_folder(campaign.language_dir);
}

bool exists(size_t slot)
{
    return files_exist(campaign_save_dir(slot) + std::string(CAMP_FILE_CAMPAIGN))
           || std::ranges::count(files_list_folders(campaign.language_dir), fmt::format("{}{:02}", SLOT_PREFIX, slot));
}

}  // namespace

std::string campaign_save_dir(size_t slot)
{
    return folder(fmt::format("{}{:02}", SLOT_PREFIX, slot));
}

size_t camp_slot_count()
{
    if (!campaign.started)
        camp_init_language();
    repair();
    size_t count = 0;
    while (exists(count))
        ++count;
    return count;
}

bool camp_save(size_t slot)
{
    const size_t count = camp_slot_count();
    if (slot > count)
        return report_failure("There is no save slot {}", slot);
    const std::string fresh = folder(NEW_SLOT);
    const bool written = files_make_folder(fresh) && camp_write_dir(fresh) && files_sync_folder(fresh);
    const std::string target = campaign_save_dir(slot);
    const bool placed = written && (slot == count ? files_rename(fresh, target) : files_exchange(fresh, target))
                        && files_sync_folder(campaign.language_dir);
    const std::string why = placed ? std::string() : files_last_failure();  // before the tidy-up's own call
    files_delete_folder(fresh);
    if (placed)
        return true;
    return why.empty() ? report_failure("The campaign could not be saved in {}", target)
                       : report_failure("The campaign could not be saved in {}: {}", target, why);
}

bool camp_load(size_t slot)
{
    if (slot >= camp_slot_count())
        return report_failure("There is no save slot {}", slot);
    return camp_load_dir(campaign_save_dir(slot));
}

bool camp_delete_slot(size_t slot)
{
    const size_t count = camp_slot_count();
    if (slot >= count)
        return report_failure("There is no save slot {}", slot);
    if (!files_rename(campaign_save_dir(slot), folder(GONE_SLOT)))
        return report_failure("The saved campaign in {} cannot be deleted", campaign_save_dir(slot));
    for (size_t later = slot + 1; later < count; ++later) {
        if (!files_rename(campaign_save_dir(later), campaign_save_dir(later - 1)))
            return report_failure("The saved campaign in {} cannot be moved", campaign_save_dir(later));
    }
    files_delete_folder(folder(GONE_SLOT));
    return files_sync_folder(campaign.language_dir);
}
