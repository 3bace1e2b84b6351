// A helicopter group's route: the list of its waypoints, one waypoint with its responses and orders, and the choice of
// a new order's kind.
#include "editor/Dialogs/Waypoints.h"

#include <string>

#include <imgui.h>

#include "editor/Dialogs/WaypointOrders.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Lists.h"
#include "editor/Rules/Names.h"
#include "editor/Rules/Orders.h"
#include "editor/Rules/Waypoints.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/GameRecords.h"

namespace {

struct sSelectOrderType : sDialog {
    sSelectOrderType() : sDialog("Select New Order Type") {}
    void draw() override
    {
        if (gui_list("", items, selected, 200.0f, 6).activated)
            ok();
    }
    bool accept() override
    {
        if (!selected)
            close(0);
        return selected.has_value();
    }
    std::vector<std::string> items = gui_items(ORDER_KIND_LABELS);
    std::optional<size_t> selected;
};

constexpr std::string_view HEIGHTS[] = {"NOE", "Low", "Medium", "High"};
constexpr std::string_view SIGHTINGS[] = {"Bypass", "Engage"};
constexpr std::string_view SUPPLIES[] = {"Continue", "Use ARSP", "Go Home"};
constexpr std::string_view DAMAGES[] = {"Continue", "Use Rally Point", "Go Home"};
constexpr std::string_view LEVELS[] = {"PMC", "NMC"};

template <typename Enum>
std::optional<size_t> item_of(Enum value, size_t count)
{
    const size_t item = static_cast<size_t>(value);
    return item < count ? std::optional<size_t>(item) : std::nullopt;
}

struct sWaypointDialog : sDialog {
    sWaypointDialog(sWaypointInfo& given_waypoint, EditorObjectList given_markers)
        : sDialog("Edit Waypoint"), waypoint(given_waypoint), markers(std::move(given_markers))
    {
        refresh();
    }

    // Every control from the record, as after each order action.
    void refresh()
    {
        marker_items = waypoint_marker_items(markers);
        marker = waypoint_marker_item(marker_items, waypoint.marker_name.view());
        height = item_of(waypoint.height_level, 4);
        speed = waypoint_speed_text(waypoint.speed);
        non_threat = item_of(waypoint.non_threat_action, 2);
        threat = item_of(waypoint.threat_action, 2);
        fuel = item_of(waypoint.fuel_low_response, 3);
        weapons = item_of(waypoint.weapons_low_response, 3);
        damage = item_of(waypoint.damage_response, 3);
        level = waypoint.damage_level >= 1 && waypoint.damage_level <= 2
                    ? std::optional<size_t>(waypoint.damage_level - 1)
                    : std::nullopt;
        order.reset();
        recentre = true;
    }

    // A combo's choice goes into the record at once.
    template <typename Enum>
    void store(std::optional<size_t> item, Enum& field)
    {
        if (item)
            field = static_cast<Enum>(*item);
    }

    void store_all()
    {
        if (marker)
            waypoint_marker_chosen(waypoint, marker_items, *marker);
        store(height, waypoint.height_level);
        store(non_threat, waypoint.non_threat_action);
        store(threat, waypoint.threat_action);
        store(fuel, waypoint.fuel_low_response);
        store(weapons, waypoint.weapons_low_response);
        store(damage, waypoint.damage_response);
        if (level)
            waypoint.damage_level = static_cast<u32>(*level + 1);
        waypoint_speed_typed(waypoint, speed);
    }

    void draw() override
    {
        gui_label_width(300.0f);
        bool changed = gui_combo("Waypoint Marker\nObject", marker_items, marker, true, 180.0f);
        changed |= gui_combo("&Height Level", heights, height, true, 180.0f);
        if (gui_edit("Transit &Speed (in km/h)", speed, true, 31, 100.0f))
            waypoint_speed_typed(waypoint, speed);
        gui_text("Responses");
        changed |= gui_combo("Non Threat Sighted", sightings, non_threat, true, 180.0f);
        changed |= gui_combo("Threat Sighted", sightings, threat, true, 180.0f);
        changed |= gui_combo("Fuel Low", supplies, fuel, true, 180.0f);
        changed |= gui_combo("Weapons Low", supplies, weapons, true, 180.0f);
        changed |= gui_combo("Damage", damages, damage, true, 180.0f);
        changed |= gui_combo("Damage Level To Trigger Damage Behaviour", levels, level, true, 180.0f);
        if (changed)
            store_all();
        ImGui::Separator();
        const sWaypointOrderLines shown = waypoint_order_lines(waypoint.orders);
        ImGui::BeginGroup();
        const bool edit_chosen = gui_list("Waypoint Orders", shown.lines, order, 200.0f, 6).activated;
        ImGui::EndGroup();
        // The selected order's place in the record, past those that the list leaves out.
        const std::optional<size_t> at =
            order && *order < shown.orders.size() ? std::optional<size_t>(shown.orders[*order]) : std::nullopt;
        ImGui::SameLine();
        ImGui::BeginGroup();
        if (gui_button("<< &Add", true, 90.0f))
            later([this] { add_order(std::nullopt); });
        if (gui_button("<< &Insert", true, 90.0f))
            later([this, at] { add_order(at); });
        if (gui_button("<< &Edit", at.has_value(), 90.0f) || (edit_chosen && at))
            later([this, at] { edit_selected(at); });
        if (gui_button("<< &Remove", at.has_value(), 90.0f) && at) {
            waypoint.orders.erase(waypoint.orders.begin() + static_cast<std::ptrdiff_t>(*at));
            refresh();
        }
        ImGui::EndGroup();
    }

    void add_order(std::optional<size_t> before)
    {
        OrderInfoKind kind{};
        if (!dlg_select_order_type(kind))
            return;
        std::optional<sOrderInfo> fresh = game_new_order(kind);
        if (fresh && dlg_edit_order(*fresh))
            list_insert(waypoint.orders, before, std::move(*fresh));
        refresh();
    }

    void edit_selected(std::optional<size_t> at)
    {
        if (!at || *at >= waypoint.orders.size())
            return;
        std::optional<sOrderInfo> copy = game_order_copy(waypoint.orders[*at]);
        if (copy && dlg_edit_order(*copy))
            waypoint.orders[*at] = std::move(*copy);
        refresh();
    }

    bool accept() override
    {
        store_all();
        return true;
    }

    sWaypointInfo& waypoint;
    EditorObjectList markers;
    std::vector<std::string> marker_items;
    const std::vector<std::string> heights = gui_items(HEIGHTS), sightings = gui_items(SIGHTINGS),
                                   supplies = gui_items(SUPPLIES), damages = gui_items(DAMAGES),
                                   levels = gui_items(LEVELS);
    std::optional<size_t> marker, height, non_threat, threat, fuel, weapons, damage, level, order;
    std::string speed;
};

struct sWaypointsDialog : sDialog {
    explicit sWaypointsDialog(std::vector<sWaypointInfo>& given_waypoints)
        : sDialog("Edit Waypoints"), waypoints(given_waypoints)
    {
    }

    void draw() override
    {
        std::vector<std::string> lines;
        u32 unnamed = 0;
        for (const sWaypointInfo& waypoint : waypoints)
            lines.push_back(names_waypoint_label(
                waypoint.marker_name.view() == NO_MARKER_NAME ? std::string_view() : waypoint.marker_name.view(),
                unnamed));
        switch (gui_record_list(lines, selected, true)) {
        case ListAction::Add: later([this] { add(std::nullopt); }); break;
        case ListAction::Insert: later([this] { add(selected); }); break;
        case ListAction::Edit: later([this] { edit(); }); break;
        case ListAction::Remove:
            waypoints.erase(waypoints.begin() + static_cast<std::ptrdiff_t>(*selected));
            selected.reset();
            recentre = true;
            break;
        default: break;
        }
    }

    void add(std::optional<size_t> before)
    {
        std::optional<sWaypointInfo> fresh = game_new_waypoint();
        if (!fresh)
            return;
        if (const std::optional<size_t> from = waypoint_template(waypoints.size(), before))
            waypoint_inherit(*fresh, waypoints[*from]);
        if (dlg_edit_waypoint(*fresh))
            list_insert(waypoints, before, std::move(*fresh));
        recentre = true;
    }

    void edit()
    {
        if (!selected || *selected >= waypoints.size())
            return;
        std::optional<sWaypointInfo> copy = game_waypoint_copy(waypoints[*selected]);
        if (copy && dlg_edit_waypoint(*copy))
            waypoints[*selected] = std::move(*copy);
        recentre = true;
    }

    std::vector<sWaypointInfo>& waypoints;
    std::optional<size_t> selected;
};

}  // namespace

int dlg_edit_waypoints(std::vector<sWaypointInfo>& waypoints)
{
    sWaypointsDialog dialog(waypoints);
    return dialog_run(dialog);
}

int dlg_edit_waypoint(sWaypointInfo& waypoint)
{
    std::optional<EditorObjectList> markers = game_list(editor_callbacks().list_sargewpts);
    if (!markers)
        return 0;
    sWaypointDialog dialog(waypoint, std::move(*markers));
    return dialog_run(dialog);
}

int dlg_select_order_type(OrderInfoKind& kind)
{
    sSelectOrderType dialog;
    if (dialog_run(dialog) != 1 || !dialog.selected)
        return 0;
    kind = static_cast<OrderInfoKind>(*dialog.selected);
    return 1;
}
