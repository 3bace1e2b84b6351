// The mission's helicopter groups: their list, and one group's name, members, rally point, route and the squads that it
// carries from the start.
#include "editor/Dialogs/HeliGroups.h"

#include <string>

#include <imgui.h>

#include "editor/Dialogs/WaypointOrders.h"
#include "editor/Dialogs/Waypoints.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Groups.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/GameRecords.h"

namespace {

std::vector<std::string> names_of(const std::vector<sObjRefInfo>& list)
{
    std::vector<std::string> names;
    for (const sObjRefInfo& entry : list)
        names.emplace_back(entry.name.view());
    return names;
}

struct sEditHeliGroup : sDialog {
    sEditHeliGroup(sHeligroupInfo& given_group, EditorObjectList& given_available)
        : sDialog("Edit Heli Group"), group(given_group), available(given_available), name(group.name.view())
    {
        if (!available.empty())
            chosen_available = {0};
        fill_rally_points();
    }

    void fill_rally_points()
    {
        rally_names.clear();
        rally_values.clear();
        rally.reset();
        for (const sObjRefInfo& entry : game_list(editor_callbacks().list_rally_points).value_or(EditorObjectList{})) {
            if (entry.value == group.rally_point)
                rally = rally_names.size();
            rally_names.emplace_back(entry.name.view());
            rally_values.push_back(entry.value);
        }
    }

    void draw() override
    {
        gui_label_width(0.0f);
        gui_edit("Heli Group &Name", name, true, EDITOR_NAME_LENGTH, 200.0f);
        ImGui::BeginGroup();
        const bool add_chosen =
            gui_list_multi("Available Units", names_of(available), chosen_available, 180.0f, 7).activated;
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::Dummy({0.0f, 40.0f});
        const bool add = gui_button("A&dd->", !chosen_available.empty(), 90.0f) || add_chosen;
        const bool remove = gui_button("<-&Remove", !chosen_members.empty(), 90.0f);
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        const bool remove_chosen =
            gui_list_multi("Group Members", names_of(group.members), chosen_members, 180.0f, 7).activated;
        ImGui::EndGroup();
        if (add) {
            move_selected_to_front(available, group.members, chosen_available);
            chosen_available.clear();
        } else if (remove || remove_chosen) {
            move_selected_to_front(group.members, available, chosen_members);
            chosen_members.clear();
        }
        gui_label_width(100.0f);
        gui_combo("Rally &Point:", rally_names, rally, true, 200.0f);
        if (gui_button("Edit &Waypoints"))
            later([this] { edit_route(); });
        ImGui::SameLine();
        if (gui_button("Edit List Of Sarges Initially In &Transit", group.transit.has_value()))
            later([this] { edit_transit(); });
    }

    void edit_route()
    {
        std::vector<sWaypointInfo> copies;
        for (const sWaypointInfo& waypoint : group.waypoints)
            if (std::optional<sWaypointInfo> copy = game_waypoint_copy(waypoint))
                copies.push_back(std::move(*copy));
        if (copies.size() == group.waypoints.size() && dlg_edit_waypoints(copies))
            group.waypoints = std::move(copies);
        recentre = true;
    }

    void edit_transit()
    {
        std::optional<sOrderInfo> copy = group.transit ? game_order_copy(*group.transit) : std::nullopt;
        if (copy && dlg_edit_order(*copy))
            group.transit = std::move(*copy);
        fill_rally_points();
        recentre = true;
    }

    bool accept() override
    {
        group.name = text_clip_name(name);
        if (rally && *rally < rally_values.size())
            group.rally_point = rally_values[*rally];
        return true;
    }

    sHeligroupInfo& group;
    EditorObjectList& available;
    std::string name;
    std::vector<size_t> chosen_available, chosen_members;
    std::vector<std::string> rally_names;
    std::vector<u32> rally_values;
    std::optional<size_t> rally;
};

struct sListHeliGroups : sDialog {
    sListHeliGroups(std::vector<sHeligroupInfo>& given_groups, EditorObjectList& given_available)
        : sDialog("List Heli Groups"), groups(given_groups), available(given_available)
    {
    }

    void draw() override
    {
        shown = heligroups_shown(groups);
        std::vector<std::string> lines;
        for (size_t group : shown)
            lines.emplace_back(groups[group].name.view());
        switch (gui_record_list(lines, selected, false)) {
        case ListAction::Add: later([this] { add(); }); break;
        case ListAction::Edit: later([this] { edit(); }); break;
        case ListAction::Remove:
            heligroups_remove({groups, available}, shown[*selected]);
            selected.reset();
            recentre = true;
            break;
        default: break;
        }
    }

    void add()
    {
        if (std::optional<sHeligroupInfo> fresh = game_new_heligroup())
            heligroups_add({groups, available}, std::move(*fresh), dlg_edit_heli_group);
        recentre = true;
    }

    void edit()
    {
        if (selected && *selected < shown.size())
            heligroups_edit({groups, available, game_heligroup_copy}, shown[*selected], dlg_edit_heli_group);
        recentre = true;
    }

    std::vector<sHeligroupInfo>& groups;
    EditorObjectList& available;
    std::vector<size_t> shown;
    std::optional<size_t> selected;
};

}  // namespace

int dlg_edit_heli_group(sHeligroupInfo& group, EditorObjectList& available)
{
    return module_dialog_run<sEditHeliGroup>(EditorModule::HeliGroup, group, available);
}

int dlg_list_heli_groups(std::vector<sHeligroupInfo>& groups, EditorObjectList& available)
{
    return module_dialog_run<sListHeliGroups>(EditorModule::HeliGroup, groups, available);
}
