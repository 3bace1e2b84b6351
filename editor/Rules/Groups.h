// The rules of the group dialogs: a squad's appearance, order limits, type and orders' labels, and the helicopter
// groups' list, whose edits are made on copies that only OK commits.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Shared/Editor/Interchange.h"
#include "Shared/Editor/Squads.h"

// A squad's appearance word: the low byte is the percentage shown, 10 to 100 in steps of 10.
constexpr u32 APPEARANCE_BY_GROUP = 0x100;
constexpr u32 APPEARANCE_BY_UNIT = 0x200;
u32 appearance_percent(u32 appearance);
u32 appearance_more(u32 appearance);  // +10 up to 100
u32 appearance_less(u32 appearance);  // -10 down to 10
u32 appearance_by_group(u32 appearance);
u32 appearance_by_unit(u32 appearance);
bool appearance_choice_enabled(u32 appearance);  // By Group and By Unit, below 100

// The slots of a squad record; Add and Insert are greyed at the limit.
inline bool group_order_room(size_t orders)
{
    return orders < SQUAD_ORDER_COUNT;
}
inline bool contingency_order_room(size_t orders)
{
    return orders < SQUAD_CONTINGENCY_COUNT;
}

// A squad's order types, in the order they are offered, with the code that records store.
struct sGroupOrderType {
    std::string_view label;
    u32 code;
    bool duration, destination, formation;
};
constexpr std::array<sGroupOrderType, 6> GROUP_ORDER_TYPES = {{{"Halt", 0, true, false, false},
                                                               {"Defend", 2, false, false, false},
                                                               {"Mobile Defence", 4, false, false, false},
                                                               {"March", 6, false, true, true},
                                                               {"Advance", 5, false, true, true},
                                                               {"Barrage", 3, true, true, false}}};
// The type of a code, or none for a code of no type (such an order is kept but not listed).
std::optional<size_t> group_order_type(u32 code);

// A contingency's triggers by number (0: none yet).
constexpr std::array<std::string_view, 6> TRIGGER_LABELS = {"",       "Enemy Close", "Under Fire",
                                                            "Damage", "Message",     "Continue"};
// A trigger's label; empty for 0 and for a number of no trigger.
std::string_view trigger_label(u32 trigger);

// The lines of the group orders dialog's two lists: "name (type)", none for an order of no known type, and
// "name (trigger)".
std::optional<std::string> group_order_line(const sSquadOrder& order);
std::string contingency_line(const sSquadContingency& contingency);
// What the trigger's value edit is labelled; empty for a trigger without a value.
std::string_view trigger_value_label(u32 trigger);

// "NONE", then the friendly kinds of squad, then the same for the enemy.
constexpr size_t GROUP_TYPES = 43;
std::string group_type_name(size_t type);
// OK keeps the stored type when no item is selected.
u32 group_type_accept(u32 stored, std::optional<u32> selected);

// Moves the selected entries of `from` (indices in selection order) to the front of `to`, each in turn.
void move_selected_to_front(std::vector<sObjRefInfo>& from, std::vector<sObjRefInfo>& to,
                            const std::vector<size_t>& selected);

// The list of helicopter groups while its dialog is open. Add and Edit run the group dialog on a copy of the group
// and of the helicopters still free, and only OK takes both copies; Remove gives the group's members back.
// The copy of a group that Edit works on, as the game makes it; none when it cannot.
using CopyHeliGroup = std::function<std::optional<sHeligroupInfo>(const sHeligroupInfo&)>;
struct sHeliGroupsEdit {
    std::vector<sHeligroupInfo>& groups;
    std::vector<sObjRefInfo>& available;
    CopyHeliGroup copy = [](const sHeligroupInfo& group) { return std::optional(group); };
};
// "Group%d" from 0 that no group bears, removed ones included; empty when all are taken.
std::string heligroup_new_name(const std::vector<sHeligroupInfo>& groups);
// `edit` changes the copies it is given and answers whether OK was pressed. An edited group that OK leaves as it was
// stays untouched, so that the game keeps its route and the orders that it was given.
using EditHeliGroup = std::function<bool(sHeligroupInfo&, std::vector<sObjRefInfo>&)>;
bool heligroups_add(sHeliGroupsEdit list, sHeligroupInfo fresh, const EditHeliGroup& edit);
bool heligroups_edit(sHeliGroupsEdit list, size_t group, const EditHeliGroup& edit);
void heligroups_remove(sHeliGroupsEdit list, size_t group);
// The groups that the list shows, by their index in the record.
std::vector<size_t> heligroups_shown(const std::vector<sHeligroupInfo>& groups);
