// The rules of the group dialogs: a squad's appearance, order limits, type and orders' labels, and the helicopter
// groups' list, whose edits are made on copies that only OK commits.
#include "editor/Rules/Groups.h"

#include <algorithm>

#include "editor/Rules/Names.h"

namespace {

constexpr u32 APPEARANCE_PERCENT_MASK = 0xff;
constexpr u32 APPEARANCE_CHOICES = APPEARANCE_BY_GROUP | APPEARANCE_BY_UNIT | 0x400 | 0x800;

constexpr std::array<std::string_view, 21> GROUP_KINDS = {
    "INFANTRY",  "ARMOUR",        "MECHANISED",   "RECON",        "SPECIAL_FORCES", "ENGINEERS",     "WHEELED_INF",
    "TRANSPORT", "ARTILLERY",     "SP_ARTILLERY", "AVIATION",     "ROTARY_WING",    "MARINES",       "PARATROOPS",
    "RADAR",     "ANTI_AIRCRAFT", "HEADQUARTERS", "ROCKET_ARTLY", "ARSP",           "AIRMOBILE_INF", "ALPINE_INF"};

u32 with_percent(u32 appearance, u32 percent)
{
    return (appearance & ~APPEARANCE_PERCENT_MASK) | percent;
}

}  // namespace

u32 appearance_percent(u32 appearance)
{
    return appearance & APPEARANCE_PERCENT_MASK;
}

u32 appearance_more(u32 appearance)
{
    const u32 percent = appearance_percent(appearance);
    return percent <= 90 ? with_percent(appearance, percent + 10) : appearance;
}

u32 appearance_less(u32 appearance)
{
    const u32 percent = appearance_percent(appearance);
    return percent > 10 ? with_percent(appearance, percent - 10) : appearance;
}

u32 appearance_by_group(u32 appearance)
{
    return (appearance & ~APPEARANCE_CHOICES) | APPEARANCE_BY_GROUP;
}

u32 appearance_by_unit(u32 appearance)
{
    return (appearance & ~APPEARANCE_CHOICES) | APPEARANCE_BY_UNIT;
}

bool appearance_choice_enabled(u32 appearance)
{
    return appearance_percent(appearance) != 100;
}

std::optional<size_t> group_order_type(u32 code)
{
    for (size_t type = 0; type < GROUP_ORDER_TYPES.size(); ++type)
        if (GROUP_ORDER_TYPES[type].code == code)
            return type;
    return std::nullopt;
}

std::string_view trigger_label(u32 trigger)
{
    return trigger < TRIGGER_LABELS.size() ? TRIGGER_LABELS[trigger] : std::string_view();
}

std::optional<std::string> group_order_line(const sSquadOrder& order)
{
    const std::optional<size_t> type = group_order_type(static_cast<u32>(order.type));
    if (!type)
        return std::nullopt;
    return std::string(order.name.view()) + " (" + std::string(GROUP_ORDER_TYPES[*type].label) + ")";
}

std::string contingency_line(const sSquadContingency& contingency)
{
    return std::string(contingency.order.name.view()) + " ("
           + std::string(trigger_label(static_cast<u32>(contingency.trigger))) + ")";
}

std::string_view trigger_value_label(u32 trigger)
{
    switch (trigger) {
    case 1: return "Distance (m)";
    case 3: return "Survivors";
    case 4:
    case 5: return "Trigger String";
    default: return "";
    }
}

std::string group_type_name(size_t type)
{
    if (type == 0 || type >= GROUP_TYPES)
        return "NONE";
    const size_t kind = (type - 1) % GROUP_KINDS.size();
    return std::string(type <= GROUP_KINDS.size() ? "FRIENDLY_" : "ENEMY_") + std::string(GROUP_KINDS[kind]);
}

u32 group_type_accept(u32 stored, std::optional<u32> selected)
{
    return selected && *selected < GROUP_TYPES ? *selected : stored;
}

void move_selected_to_front(std::vector<sObjRefInfo>& from, std::vector<sObjRefInfo>& to,
                            const std::vector<size_t>& selected)
{
    std::vector<bool> moved(from.size(), false);
    for (size_t index : selected) {
        if (index >= from.size() || moved[index])
            continue;
        moved[index] = true;
        to.insert(to.begin(), from[index]);
    }
    size_t kept = 0;
    for (size_t index = 0; index < from.size(); ++index)
        if (!moved[index])
            from[kept++] = from[index];
    from.resize(kept);
}

std::string heligroup_new_name(const std::vector<sHeligroupInfo>& groups)
{
    const auto taken = [&](std::string_view name) {
        return std::any_of(groups.begin(), groups.end(), [&](const auto& group) { return group.name.view() == name; });
    };
    return names_first_free("Group", taken).value_or("");
}

bool heligroups_add(sHeliGroupsEdit list, sHeligroupInfo fresh, const EditHeliGroup& edit)
{
    fresh.name = heligroup_new_name(list.groups);
    std::vector<sObjRefInfo> available = list.available;
    if (!edit(fresh, available))
        return false;
    fresh.edit = HeligroupEdit::Added;
    list.groups.push_back(std::move(fresh));
    list.available = std::move(available);
    return true;
}

bool heligroups_edit(sHeliGroupsEdit list, size_t group, const EditHeliGroup& edit)
{
    if (group >= list.groups.size())
        return false;
    std::optional<sHeligroupInfo> copy = list.copy(list.groups[group]);
    std::vector<sObjRefInfo> available = list.available;
    if (!copy || !edit(*copy, available))
        return false;
    if (*copy == list.groups[group])
        return true;
    if (copy->edit != HeligroupEdit::Added)
        copy->edit = HeligroupEdit::Edited;
    list.groups[group] = std::move(*copy);
    list.available = std::move(available);
    return true;
}

void heligroups_remove(sHeliGroupsEdit list, size_t group)
{
    if (group >= list.groups.size())
        return;
    sHeligroupInfo& removed = list.groups[group];
    list.available.insert(list.available.end(), removed.members.begin(), removed.members.end());
    removed.members.clear();
    removed.edit = HeligroupEdit::Removed;
}

std::vector<size_t> heligroups_shown(const std::vector<sHeligroupInfo>& groups)
{
    std::vector<size_t> shown;
    for (size_t group = 0; group < groups.size(); ++group)
        if (groups[group].edit != HeligroupEdit::Removed)
            shown.push_back(group);
    return shown;
}
