// The ground forces' squads: the "Group List" of them, and the group dialog of one squad's name, type, appearance,
// members and orders.
#include "editor/Dialogs/GroundGroups.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "editor/Dialogs/ObjectList.h"
#include "editor/Dialogs/SargeOrders.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Groups.h"
#include "editor/Rules/Names.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/GameRecords.h"

namespace {

std::string unit_line(std::string_view name, std::string_view type)
{
    return std::string(name) + " (" + std::string(type) + ")";
}

EditorObjectList built_list(EditorListCallback build)
{
    return game_list(build).value_or(EditorObjectList{});
}

bool has_member(const sSquadEditRecord& squad, u32 unit)
{
    return std::any_of(squad.members.begin(), squad.members.end(),
                       [&](const sSquadMemberRef& member) { return member.unit == unit; });
}

struct sGroupDialog : sDialog {
    sGroupDialog(sSquadEditRecord& given_squad, std::vector<sSquadEditRecord>* given_squads)
        : sDialog("Dialog"), squad(given_squad), squads(given_squads), working(squad)
    {
        for (size_t type = 0; type < GROUP_TYPES; ++type)
            type_items.push_back(group_type_name(type));
        // Sorted by name, each item standing for its type.
        type_order.resize(GROUP_TYPES);
        for (size_t i = 0; i < GROUP_TYPES; ++i)
            type_order[i] = i;
        std::sort(type_order.begin(), type_order.end(),
                  [&](size_t a, size_t b) { return type_items[a] < type_items[b]; });
        for (size_t i = 0; i < GROUP_TYPES; ++i) {
            sorted_types.push_back(type_items[type_order[i]]);
            if (type_order[i] == working.group_type) {
                type_item = i;
                type_text = sorted_types[i];
            }
        }
        refill();
    }

    // Units in another live squad of the list, or already members, are not offered.
    void refill()
    {
        available.clear();
        const EditorObjectList units =
            built_list(squads ? editor_callbacks().list_grunits : editor_callbacks().list_grunits_named);
        for (const sObjRefInfo& unit : units) {
            const bool elsewhere =
                squads && std::any_of(squads->begin(), squads->end(), [&](const auto& other) {
                    return &other != &squad && other.state != SquadEditState::Removed && has_member(other, unit.value);
                });
            if (!elsewhere && !has_member(working, unit.value))
                available.push_back(unit);
        }
        std::sort(available.begin(), available.end(), [](const sObjRefInfo& a, const sObjRefInfo& b) {
            return unit_line(a.name, a.second) < unit_line(b.name, b.second);
        });
        // The list box shows the members sorted, but the squad keeps them in its own order.
        member_order.resize(working.members.size());
        for (size_t i = 0; i < member_order.size(); ++i)
            member_order[i] = i;
        std::sort(member_order.begin(), member_order.end(), [&](size_t a, size_t b) {
            const sSquadMemberRef &first = working.members[a], &second = working.members[b];
            return unit_line(first.name, first.type_name) < unit_line(second.name, second.type_name);
        });
        chosen_available.clear();
        chosen_members.clear();
    }

    void add_units()
    {
        std::vector<size_t> chosen = chosen_available;
        std::sort(chosen.begin(), chosen.end());
        const EditorObjectList every = built_list(editor_callbacks().list_grunits);
        for (size_t item : chosen) {
            const u32 unit = available[item].value;
            const auto found =
                std::find_if(every.begin(), every.end(), [&](const sObjRefInfo& entry) { return entry.value == unit; });
            if (found == every.end())
                continue;
            sSquadMemberRef member{};
            member.name = found->name.view();
            member.type_name = found->second.view();
            member.unit = found->value;
            working.members.insert(working.members.begin(), member);
        }
        refill();
    }

    void remove_units()
    {
        std::vector<u32> units;
        for (size_t item : chosen_members)
            units.push_back(working.members[member_order[item]].unit);
        for (u32 unit : units) {
            const auto found = std::find_if(working.members.begin(), working.members.end(),
                                            [&](const sSquadMemberRef& member) { return member.unit == unit; });
            if (found != working.members.end())
                working.members.erase(found);
        }
        refill();
    }

    void draw() override
    {
        gui_label_width(0.0f);
        gui_text(working.name.view());
        ImGui::SameLine();
        if (gui_button("Re&name"))
            later([this] { rename(); });
        std::vector<std::string> available_lines, member_lines;
        for (const sObjRefInfo& unit : available)
            available_lines.push_back(unit_line(unit.name, unit.second));
        for (size_t member : member_order)
            member_lines.push_back(unit_line(working.members[member].name, working.members[member].type_name));
        ImGui::BeginGroup();
        gui_list_multi("Available Units", available_lines, chosen_available, 200.0f, 7);
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::Dummy({0.0f, 40.0f});
        if (gui_button("&Add->", !chosen_available.empty(), 90.0f))
            later([this] { add_units(); });
        if (gui_button("<-&Remove", !chosen_members.empty(), 90.0f))
            remove_units();
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        gui_list_multi("Group Members", member_lines, chosen_members, 200.0f, 7);
        ImGui::EndGroup();

        draw_appearance();
        bool target_player = working.target_player_only;
        if (gui_check("Target &Player Only", target_player))
            working.target_player_only = target_player;
        gui_label_width(90.0f);
        gui_edit_combo("Group &Type", sorted_types, type_text, type_item, 240.0f);
        if (gui_button("Edit &Orders"))
            later([this] { dlg_group_orders(working); });
    }

    void draw_appearance()
    {
        const u32 appearance = working.appearance;
        gui_text("Appearance:");
        ImGui::SameLine();
        if (gui_button("--", true, 24.0f))
            working.appearance = appearance_less(appearance);
        ImGui::SameLine();
        gui_text(std::to_string(appearance_percent(working.appearance)));
        ImGui::SameLine();
        if (gui_button("+", true, 24.0f))
            working.appearance = appearance_more(appearance);
        const bool choice = appearance_choice_enabled(working.appearance);
        ImGui::SameLine();
        if (gui_radio("By &Group", (working.appearance & APPEARANCE_BY_GROUP) != 0, choice))
            working.appearance = appearance_by_group(working.appearance);
        ImGui::SameLine();
        if (gui_radio("By &Unit", (working.appearance & APPEARANCE_BY_UNIT) != 0, choice))
            working.appearance = appearance_by_unit(working.appearance);
    }

    void rename()
    {
        std::string name(working.name.view());
        if (dlg_name_entry(name))
            working.name = name;
    }

    bool accept() override
    {
        working.group_type = group_type_accept(
            squad.group_type, type_item ? std::optional<u32>(static_cast<u32>(type_order[*type_item])) : std::nullopt);
        const u32 sarge = squad.squad;
        squad = working;
        squad.squad = sarge;
        return true;
    }

    sSquadEditRecord& squad;
    std::vector<sSquadEditRecord>* squads;
    sSquadEditRecord working;
    EditorObjectList available;
    std::vector<size_t> chosen_available, chosen_members;
    std::vector<size_t> member_order;  // the members by their place in the list box
    std::vector<std::string> type_items, sorted_types;
    std::vector<size_t> type_order;
    std::optional<size_t> type_item;
    std::string type_text;  // what the group type's combo shows, typed or chosen
};

// A squad added in the list: zero-filled, so that nothing of it is left unset, and no sarge yet.
sSquadEditRecord new_squad(const std::vector<sSquadEditRecord>& squads)
{
    sSquadEditRecord squad{};
    const auto taken = [&](std::string_view name) {
        return std::any_of(squads.begin(), squads.end(), [&](const auto& other) { return other.name.view() == name; });
    };
    squad.name = names_first_free("sarge", taken).value_or("");
    squad.state = SquadEditState::Added;
    squad.appearance = SQUAD_NEW_APPEARANCE;
    return squad;
}

struct sGroupList : sDialog {
    explicit sGroupList(std::vector<sSquadEditRecord>& given_squads) : sDialog("Group List"), squads(given_squads)
    {
        shown_items();
        if (!shown.empty())
            selected = 0;
    }

    std::vector<std::string> shown_items()
    {
        shown.clear();
        std::vector<std::string> lines;
        for (size_t i = 0; i < squads.size(); ++i)
            if (squads[i].state != SquadEditState::Removed) {
                shown.push_back(i);
                lines.emplace_back(squads[i].name.view());
            }
        // Sorted by name, as the list shows them.
        std::vector<size_t> order(shown.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lines[a] < lines[b]; });
        std::vector<size_t> sorted_shown;
        std::vector<std::string> sorted_lines;
        for (size_t i : order) {
            sorted_shown.push_back(shown[i]);
            sorted_lines.push_back(lines[i]);
        }
        shown = std::move(sorted_shown);
        return sorted_lines;
    }

    void draw() override
    {
        const std::vector<std::string> lines = shown_items();
        switch (gui_record_list(lines, selected, false)) {
        case ListAction::Add: later([this] { add(); }); break;
        case ListAction::Edit: later([this] { edit(); }); break;
        case ListAction::Remove:
            squads[shown[*selected]].state = SquadEditState::Removed;
            selected.reset();
            break;
        default: break;
        }
    }

    void add()
    {
        sSquadEditRecord fresh = new_squad(squads);
        // The dialog checks the other squads' members against the list, which does not hold the new one yet.
        if (dlg_group_composition(fresh, &squads))
            squads.push_back(std::move(fresh));
    }

    void edit()
    {
        if (selected && *selected < shown.size())
            dlg_group_composition(squads[shown[*selected]], &squads);
    }

    std::vector<sSquadEditRecord>& squads;
    std::vector<size_t> shown;
    std::optional<size_t> selected;
};

}  // namespace

int dlg_group_composition(sSquadEditRecord& squad, std::vector<sSquadEditRecord>* squads)
{
    return module_dialog_run<sGroupDialog>(EditorModule::GroupComposition, squad, squads);
}

int dlg_group_list(std::vector<sSquadEditRecord>& squads)
{
    return module_dialog_run<sGroupList>(EditorModule::GroupList, squads);
}
