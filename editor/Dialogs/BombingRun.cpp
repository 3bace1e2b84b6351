// "Edit Bombing Run Details" and "Edit Rally Point Details": a flight of bombers with its target and routes, and a
// helicopters' rally point with its re-arming and refuelling sites.
#include "editor/Dialogs/BombingRun.h"

#include <string>

#include <imgui.h>

#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/RallyPoint.h"
#include "editor/Rules/Routes.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/GameRecords.h"

namespace {

const std::string ROUTE_HEIGHT_TEXT = "50.0";

struct sRouteColumn {
    std::vector<sEditRoutePoint>& route;
    std::optional<size_t> selected;
    std::string height = ROUTE_HEIGHT_TEXT;
};

struct sBombingRun : sDialog {
    explicit sBombingRun(sBombersEditRecord& given_record) : sDialog("Edit Bombing Run Details"), record(given_record)
    {
        form.name = record.name;
        const float numbers[] = {record.position[0], record.position[2], record.bomb_height, record.target_radius,
                                 record.strike_time};
        for (size_t i = 0; i < form.numbers.size(); ++i)
            form.numbers[i] = text_format_number(numbers[i], 3);
        if (const std::optional<EditorObjectList> list = game_list(editor_callbacks().list_sargewpts))
            for (const sObjRefInfo& entry : *list)
                markers.emplace_back(entry.name.view());
        if (!markers.empty())
            marker = 0;
        form.type_item = route_type_item(record.common_types, record.aircraft_type);
        for (u32 count = 1; count <= BOMBERS_MAX; ++count)
            counts.push_back(std::to_string(count));
        if (record.aircraft_count >= 1 && record.aircraft_count <= BOMBERS_MAX)
            form.count_item = record.aircraft_count - 1;
    }

    void route_column(const char* heading, sRouteColumn& column, const char* add, const char* insert,
                      const char* remove, const char* set_height)
    {
        ImGui::BeginGroup();
        ImGui::PushID(heading);
        std::vector<std::string> lines;
        for (const sEditRoutePoint& point : column.route)
            lines.push_back(route_line(point));
        gui_list(heading, lines, column.selected, 170.0f, 8);
        const std::optional<std::string_view> object =
            marker ? std::optional<std::string_view>(markers[*marker]) : std::nullopt;
        bool rebuilt = false;
        if (gui_button(add, true, 82.0f))
            rebuilt = route_insert(column.route, object, std::nullopt);
        ImGui::SameLine();
        if (gui_button(insert, true, 82.0f))
            rebuilt = route_insert(column.route, object, column.selected);
        if (gui_button(remove, column.selected.has_value(), 82.0f) && column.selected
            && *column.selected < column.route.size()) {
            column.route.erase(column.route.begin() + static_cast<std::ptrdiff_t>(*column.selected));
            column.selected.reset();
            rebuilt = true;
        }
        gui_label_width(0.0f);
        gui_edit("##height", column.height, true, 31, 70.0f);
        ImGui::SameLine();
        if (gui_button(set_height)) {
            route_set_height(column.route, column.selected, column.height);
            rebuilt = true;  // a text without a number only puts the edit back
        }
        if (rebuilt)
            column.height = ROUTE_HEIGHT_TEXT;
        ImGui::PopID();
        ImGui::EndGroup();
    }

    void draw() override
    {
        gui_label_width(180.0f);
        gui_edit("Bombing Run &Name", form.name, true, EDITOR_NAME_LENGTH, 200.0f);
        gui_edit("Target Location (x,z)", form.numbers[0], true, 31, 95.0f);
        ImGui::SameLine();
        gui_edit("##z", form.numbers[1], true, 31, 95.0f);
        gui_edit("Bomb Release Height (m)", form.numbers[2], true, 31, 95.0f);
        gui_edit("Attack Area Radius (m)", form.numbers[3], true, 31, 95.0f);
        gui_edit("Attack Time (s) ", form.numbers[4], true, 31, 95.0f);
        gui_combo("Aircraft Type", record.common_types, form.type_item, true, 200.0f);
        gui_combo("Num Aircraft", counts, form.count_item, true, 60.0f);
        ImGui::Separator();
        route_column("Ingress Wpts", ingress, "<< Add", "<< Insert", "<< Delete", "Set Height (m)");
        ImGui::SameLine();
        ImGui::BeginGroup();
        gui_list("Wpt Marker Objects", markers, marker, 150.0f, 8);
        ImGui::EndGroup();
        ImGui::SameLine();
        route_column("Egress Wpts", egress, "Add >>", "Insert >>", "Delete >>", "Set Height (m)");
    }

    bool accept() override
    {
        route_accept(record, form);
        return true;
    }

    void cancelled() override { record.cancelled = true; }

    sBombersEditRecord& record;
    sBombersForm form;
    std::vector<std::string> markers, counts;
    std::optional<size_t> marker;
    sRouteColumn ingress{record.ingress}, egress{record.egress};
};

struct sRallyPoint : sDialog {
    explicit sRallyPoint(sRallyPointInfo& given_rally)
        : sDialog("Edit Rally Point Details"),
          rally(given_rally),
          name(rally.name.view()),
          x(text_format_number(rally.position.x, 3)),
          z(text_format_number(rally.position.z, 3))
    {
        select(rally.landing_positions.empty() ? std::nullopt : std::optional<size_t>(0));
    }

    void select(std::optional<size_t> site)
    {
        selected = site;
        if (site && *site < rally.landing_positions.size()) {
            site_x = text_format_number(rally.landing_positions[*site].x, 1, 6);
            site_z = text_format_number(rally.landing_positions[*site].z, 1, 6);
        }
    }

    void draw() override
    {
        gui_label_width(200.0f);
        gui_edit("Rally Point &Name", name, true, EDITOR_NAME_LENGTH, 200.0f);
        gui_edit("Rally Point Position (x, z)", x, true, 31, 95.0f);
        ImGui::SameLine();
        gui_edit("##z", z, true, 31, 95.0f);
        std::vector<std::string> lines;
        for (const Vec3& site : rally.landing_positions)
            lines.push_back(rally_site_line(site));
        ImGui::BeginGroup();
        if (gui_list("ARSP Locations", lines, selected, 170.0f, 8).changed)
            select(selected);
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        gui_label_width(0.0f);
        gui_edit("x", site_x, true, 31, 70.0f);
        gui_edit("z", site_z, true, 31, 70.0f);
        if (gui_button("<< &Add", true, 90.0f)) {
            rally_add_site(rally);
            select(rally.landing_positions.size() - 1);
        }
        if (gui_button("<< &Delete", selected.has_value(), 90.0f) && selected
            && *selected < rally.landing_positions.size()) {
            rally.landing_positions.erase(rally.landing_positions.begin() + static_cast<std::ptrdiff_t>(*selected));
            select(rally.landing_positions.empty() ? std::nullopt : std::optional<size_t>(0));
        }
        if (gui_button("<< &Update", selected.has_value(), 90.0f) && rally_update_site(rally, selected, site_x, site_z))
            selected.reset();
        ImGui::EndGroup();
    }

    bool accept() override
    {
        rally_accept(rally, name, x, z);
        return true;
    }

    void cancelled() override { rally.cancelled = true; }

    sRallyPointInfo& rally;
    std::string name, x, z, site_x, site_z;
    std::optional<size_t> selected;
};

}  // namespace

int dlg_edit_bombing_run(sBombersEditRecord& record)
{
    return module_dialog_run<sBombingRun>(EditorModule::BombingRun, record);
}

int dlg_edit_rally_point(sRallyPointInfo& rally)
{
    return module_dialog_run<sRallyPoint>(EditorModule::RallyPoint, rally);
}
