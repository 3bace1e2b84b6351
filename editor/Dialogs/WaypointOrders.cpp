// The editors of a helicopter waypoint's orders, one for each kind: engage, deploy, pick up, patrol, wait and land.
#include "editor/Dialogs/WaypointOrders.h"

#include <string>
#include <vector>

#include <imgui.h>

#include "editor/Dialogs/MessageBox.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Lists.h"
#include "editor/Rules/Orders.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/GameRecords.h"

namespace {

// Says why a list edit was refused; the user was already asked about a missing object.
void report(ListEdit edit, std::string_view name)
{
    if (edit == ListEdit::AlreadyListed)
        dlg_message_box(already_listed_text(name), EditorMessageKind::Error);
}

struct sEngageDialog : sDialog {
    explicit sEngageDialog(sEngageInfo& given_engage)
        : sDialog("Edit Engage Order"), engage(given_engage), range(text_format_number(engage.range, 1, 6))
    {
        if (engage.type < ENGAGE_TARGET_LABELS.size())
            target = engage.type;
    }
    void draw() override
    {
        gui_label_width(200.0f);
        gui_combo("&Targets Types:", items, target);
        gui_edit("Engagement &Zone Range (m)", range, true, 31, 100.0f);
    }
    bool accept() override
    {
        engage_accept(engage, target ? std::optional<u32>(static_cast<u32>(*target)) : std::nullopt, range);
        return true;
    }
    sEngageInfo& engage;
    std::vector<std::string> items = gui_items(ENGAGE_TARGET_LABELS);
    std::optional<size_t> target;
    std::string range;
};

struct sDeployDialog : sDialog {
    explicit sDeployDialog(std::vector<sDeployInfo>& given_list) : sDialog("Edit Deploy Order"), list(given_list) {}
    void draw() override
    {
        std::vector<std::string> lines;
        for (const sDeployInfo& entry : list)
            lines.push_back(deploy_line(entry));
        ImGui::BeginGroup();
        const sListResult picked = gui_list("Deployments:-   Name, x, z", lines, selected, 260.0f, 10);
        ImGui::EndGroup();
        if (picked.activated && selected) {
            const sDeployInfo& entry = list[*selected];
            name = entry.name.view();
            x = text_format_number(entry.position.x, 1, 6);
            z = text_format_number(entry.position.z, 1, 6);
        }
        ImGui::SameLine();
        ImGui::BeginGroup();
        gui_label_width(0.0f);
        gui_edit("&Cargo/Sarge Name", name, true, EDITOR_NAME_LENGTH, 180.0f);
        gui_text("Position To Deploy:");
        gui_edit("&x", x, true, 31, 70.0f);
        ImGui::SameLine();
        gui_edit("&z", z, true, 31, 70.0f);
        if (gui_button("<<&Add", true, 90.0f))
            later([this] { report(deploy_add(list, name, x, z, dlg_accept_object_name), name); });
        if (gui_button("<<&Update", selected.has_value(), 90.0f))
            later([this] { report(deploy_update(list, selected, name, x, z, dlg_accept_object_name), name); });
        if (gui_button("<<&Delete", selected.has_value(), 90.0f) && selected && *selected < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(*selected));
            selected.reset();
        }
        ImGui::EndGroup();
    }
    std::vector<sDeployInfo>& list;
    std::optional<size_t> selected;
    std::string name, x, z;
};

struct sPickupDialog : sDialog {
    explicit sPickupDialog(std::vector<EditorName>& given_list) : sDialog("Edit Pickup Order"), list(given_list) {}
    void draw() override
    {
        std::vector<std::string> lines;
        for (const EditorName& entry : list)
            lines.emplace_back(entry.view());
        ImGui::BeginGroup();
        if (gui_list("Cargo/Sarge names to pickup:-", lines, selected, 220.0f, 10).activated && selected)
            name = lines[*selected];
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        gui_label_width(0.0f);
        gui_edit("&Cargo/Sarge Name", name, true, EDITOR_NAME_LENGTH, 180.0f);
        if (gui_button("<<&Add", true, 90.0f))
            later([this] { report(pickup_add(list, name, dlg_accept_object_name), name); });
        if (gui_button("<<&Update", selected.has_value(), 90.0f))
            later([this] { report(pickup_update(list, selected, name, dlg_accept_object_name), name); });
        if (gui_button("<<&Delete", selected.has_value(), 90.0f) && selected && *selected < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(*selected));
            selected.reset();
        }
        ImGui::EndGroup();
    }
    std::vector<EditorName>& list;
    std::optional<size_t> selected;
    std::string name;
};

struct sPatrolDialog : sDialog {
    sPatrolDialog(sPatrolInfo& given_patrol, EditorObjectList given_markers)
        : sDialog("Edit Patrol Order"), patrol(given_patrol), markers(std::move(given_markers))
    {
        cycle_items.push_back("Unlimited");
        for (u32 i = 1; i <= PATROL_CYCLES_MAX; ++i)
            cycle_items.push_back(std::to_string(i));
        if (patrol.cycles <= PATROL_CYCLES_MAX)
            cycles = patrol.cycles;
        if (!markers.empty())
            marker = 0;
    }
    void draw() override
    {
        gui_label_width(200.0f);
        gui_combo("Number Of Patrol &Cycles:", cycle_items, cycles, true, 100.0f);
        std::vector<std::string> marker_lines, point_lines;
        for (const sObjRefInfo& entry : markers)
            marker_lines.emplace_back(entry.name.view());
        for (const sObjRefInfo& entry : patrol.points)
            point_lines.emplace_back(entry.name.view());
        ImGui::BeginGroup();
        const bool dropped = gui_list("Patrol Waypoints", point_lines, point, 180.0f, 10).activated;
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        const bool add = gui_button("<< &Add", marker.has_value(), 90.0f);
        const bool insert = gui_button("<< &Insert", marker.has_value(), 90.0f);
        const bool remove = gui_button("<< &Delete", point.has_value(), 90.0f) || dropped;
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        const bool chosen = gui_list("Wpt Marker Objects", marker_lines, marker, 180.0f, 10).activated;
        ImGui::EndGroup();
        if ((add || chosen || insert) && marker) {
            if (std::optional<sObjRefInfo> copy = game_objref_copy(markers[*marker]))
                list_insert(patrol.points, insert ? point : std::nullopt, std::move(*copy));
        } else if (remove && point && *point < patrol.points.size()) {
            patrol.points.erase(patrol.points.begin() + static_cast<std::ptrdiff_t>(*point));
            point.reset();
        }
    }
    bool accept() override
    {
        patrol_accept(patrol, cycles ? std::optional<u32>(static_cast<u32>(*cycles)) : std::nullopt);
        return true;
    }
    sPatrolInfo& patrol;
    EditorObjectList markers;
    std::vector<std::string> cycle_items;
    std::optional<size_t> cycles, marker, point;
};

struct sWaitDialog : sDialog {
    explicit sWaitDialog(sWaitInfo& given_wait)
        : sDialog("Edit Wait Order"),
          wait(given_wait),
          time(text_format_number(wait.time, 1, 6)),
          name(wait.name.view()),
          range(text_format_number(wait.range, 1, 6))
    {
        if (wait.kind < WAIT_KIND_LABELS.size())
            selected = wait.kind;
    }
    std::optional<u32> kind() const
    {
        return selected ? std::optional<u32>(static_cast<u32>(*selected)) : std::nullopt;
    }
    void draw() override
    {
        gui_label_width(260.0f);
        gui_combo("Wait &Mode:", items, selected, true, 180.0f);
        const bool object = kind() && wait_names_object(*kind());
        gui_edit("&Time (s):", time, !object, 31, 100.0f);
        gui_edit("&Name Of Object/Group to wait for:", name, object, EDITOR_NAME_LENGTH, 180.0f);
        gui_edit("&Range (m):", range, object, 31, 100.0f);
    }
    bool accept() override
    {
        switch (wait_accept(wait, kind(), time, name, range, dlg_accept_object_name)) {
        case WaitRefusal::InvalidName:
            dlg_message_box("Invalid object name <" + name + ">", EditorMessageKind::Error);
            return false;
        case WaitRefusal::Declined: return false;
        case WaitRefusal::None: return true;
        }
        return true;
    }
    sWaitInfo& wait;
    std::vector<std::string> items = gui_items(WAIT_KIND_LABELS);
    std::optional<size_t> selected;
    std::string time, name, range;
};

struct sLandDialog : sDialog {
    explicit sLandDialog(std::array<Vec3, LANDING_PLACES>& given_places)
        : sDialog("Edit Land Order"), places(given_places)
    {
        for (size_t i = 0; i < LANDING_PLACES; ++i)
            rows[i] = {text_format_number(places[i].x, 1, 6), text_format_number(places[i].z, 1, 6)};
    }
    void draw() override
    {
        gui_label_width(0.0f);
        for (size_t i = 0; i < LANDING_PLACES; ++i) {
            ImGui::PushID(static_cast<int>(i));
            gui_text(std::to_string(i + 1) + ".");
            ImGui::SameLine(40.0f);
            gui_edit(i == 0 ? "&X" : "X", rows[i].x, true, 31, 80.0f);
            ImGui::SameLine();
            gui_edit(i == 0 ? "&Z" : "Z", rows[i].z, true, 31, 80.0f);
            ImGui::PopID();
        }
    }
    bool accept() override
    {
        land_accept(places, std::span<const sLandRow, LANDING_PLACES>(rows));
        return true;
    }
    std::array<Vec3, LANDING_PLACES>& places;
    std::array<sLandRow, LANDING_PLACES> rows;
};

}  // namespace

bool dlg_accept_object_name(std::string_view name)
{
    return game_object_exists(name) || dlg_message_box(missing_object_text(name), EditorMessageKind::Question) == 1;
}

int dlg_edit_order(sOrderInfo& order)
{
    switch (order.kind) {
    case OrderInfoKind::Engage: {
        sEngageDialog dialog(order.engage);
        return dialog_run(dialog);
    }
    case OrderInfoKind::Deploy: {
        sDeployDialog dialog(order.deploy);
        return dialog_run(dialog);
    }
    case OrderInfoKind::Pickup: {
        sPickupDialog dialog(order.pickup);
        return dialog_run(dialog);
    }
    case OrderInfoKind::Patrol: {
        std::optional<EditorObjectList> markers = game_list(editor_callbacks().list_sargewpts);
        if (!markers)
            return 0;
        sPatrolDialog dialog(order.patrol, std::move(*markers));
        return dialog_run(dialog);
    }
    case OrderInfoKind::Wait: {
        sWaitDialog dialog(order.wait);
        return dialog_run(dialog);
    }
    case OrderInfoKind::Land: {
        sLandDialog dialog(order.land);
        return dialog_run(dialog);
    }
    }
    return 0;
}
