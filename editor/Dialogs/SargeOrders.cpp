// A squad's orders: the dialog of its order sequence and contingency orders, the choice of a new order's type, and the
// editors of one order and of one contingency with its trigger.
#include "editor/Dialogs/SargeOrders.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <imgui.h>

#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/Groups.h"
#include "editor/Rules/Lists.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"
#include "editor/Shell/GameRecords.h"

namespace {

constexpr size_t DURATION_SCANNED = 9;  // characters of the duration edit that are read
constexpr size_t NEXT_ORDER_MAX = 15;

// The names of a game list, sorted; empty when it cannot be built or freed.
std::vector<std::string> sorted_names(EditorListCallback build)
{
    std::vector<std::string> names;
    for (const sObjRefInfo& entry : game_list(build).value_or(EditorObjectList{}))
        names.emplace_back(entry.name.view());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<size_t> item_named(const std::vector<std::string>& items, std::string_view text)
{
    const auto found = std::find(items.begin(), items.end(), text);
    if (found != items.end())
        return static_cast<size_t>(found - items.begin());
    return items.empty() ? std::nullopt : std::optional<size_t>(0);
}

std::string text_of(const std::vector<std::string>& items, std::optional<size_t> item)
{
    return item && *item < items.size() ? items[*item] : std::string();
}

std::optional<float> scan_duration(std::string_view text)
{
    return text_scan_lenient(text.substr(0, DURATION_SCANNED));
}

const sGroupOrderType* type_of(SquadOrderType code)
{
    const std::optional<size_t> type = group_order_type(static_cast<u32>(code));
    return type ? &GROUP_ORDER_TYPES[*type] : nullptr;
}

// The destination, formation and target combos and the name and message edits that both order editors share.
struct sOrderFields {
    void fill(const sSquadOrder& order)
    {
        const sEditorCallbacks& game = editor_callbacks();
        destinations = sorted_names(game.list_sargewpts);
        formations = sorted_names(game.read_formations);
        targets = sorted_names(game.list_sarges);
        targets.insert(std::upper_bound(targets.begin(), targets.end(), "NONE"), "NONE");
        name = order.name.view();
        destination = item_named(destinations, order.destination.view());
        formation = item_named(formations, order.formation.view());
        target = item_named(targets, "NONE");
        message.clear();
        if (!order.target.empty()) {
            target = item_named(targets, order.target.view());
            message = order.message.view();
        }
    }

    void draw(const sGroupOrderType* type)
    {
        gui_edit("Order &Name", name, true, 31, 200.0f);
        gui_combo("&Destination", destinations, destination, type && type->destination, 200.0f);
        gui_combo("&Formation", formations, formation, type && type->formation, 200.0f);
        gui_combo("&Target for Message", targets, target, true, 200.0f);
        gui_edit("&Message on Completion", message, true, 31, 200.0f);
    }

    void store(sSquadOrder& order, const sGroupOrderType* type) const
    {
        if (type && type->formation)
            order.formation = text_of(formations, formation);
        if (type && type->destination)
            order.destination = text_of(destinations, destination);
        order.name = name.substr(0, 31);
        const std::string chosen = text_of(targets, target);
        if (!chosen.empty() && chosen != "NONE" && !message.empty()) {
            order.target = chosen.substr(0, 31);
            order.message = message.substr(0, 31);
        }
    }

    std::vector<std::string> destinations, formations, targets;
    std::optional<size_t> destination, formation, target;
    std::string name, message;
};

struct sGroupOrderEditor : sDialog {
    explicit sGroupOrderEditor(sSquadOrder& given_order)
        : sDialog("Sarge Order"), order(given_order), type(type_of(order.type))
    {
        fields.fill(order);
        if (type && type->duration)
            duration = fmt_float(order.duration);
        if (type && type->formation)
            rotation = fmt_float(order.rotation);
    }
    static std::string fmt_float(float value) { return text_format_number(value, 6); }

    void draw() override
    {
        gui_label_width(200.0f);
        gui_edit("Duration (Secs)", duration, type && type->duration, 31, 120.0f);
        gui_edit("Formation Rotation (DEGS)", rotation, false, 31, 120.0f);
        fields.draw(type);
    }

    bool accept() override
    {
        order.duration = type && type->duration ? scan_duration(duration).value_or(order.duration) : 0.0f;
        fields.store(order, type);
        order.rotation = 0.0f;
        return true;
    }

    sSquadOrder& order;
    const sGroupOrderType* type;
    sOrderFields fields;
    std::string duration, rotation;
};

// The order types as "Orders" and the contingency editor offer them: sorted by their labels, as every list of these
// dialogs but the two order lists is, each item standing for its place in the table.
std::vector<size_t> sorted_order_types()
{
    std::vector<size_t> types(GROUP_ORDER_TYPES.size());
    for (size_t type = 0; type < types.size(); ++type)
        types[type] = type;
    std::sort(types.begin(), types.end(),
              [](size_t a, size_t b) { return GROUP_ORDER_TYPES[a].label < GROUP_ORDER_TYPES[b].label; });
    return types;
}

std::vector<std::string> order_type_labels(const std::vector<size_t>& types)
{
    std::vector<std::string> labels;
    for (size_t type : types)
        labels.emplace_back(GROUP_ORDER_TYPES[type].label);
    return labels;
}

// Its trigger combo lists the triggers sorted by their labels, each standing for its number.
std::vector<u32> sorted_triggers()
{
    std::vector<u32> triggers = {1, 2, 3, 4, 5};
    std::sort(triggers.begin(), triggers.end(), [](u32 a, u32 b) { return TRIGGER_LABELS[a] < TRIGGER_LABELS[b]; });
    return triggers;
}

struct sContingencyEditor : sDialog {
    explicit sContingencyEditor(sSquadContingency& given_contingency)
        : sDialog("Sarge Order"),
          contingency(given_contingency),
          trigger(contingency.trigger),
          type(contingency.order.type)
    {
        for (u32 number : triggers)
            trigger_items.emplace_back(TRIGGER_LABELS[number]);
        type_items = order_type_labels(types);
        lay_trigger();
        lay_order();
    }

    void lay_trigger()
    {
        const u32 number = static_cast<u32>(trigger);
        auto found = std::find(triggers.begin(), triggers.end(), number);
        if (found == triggers.end()) {
            found = triggers.begin();
            trigger = static_cast<SquadTrigger>(*found);
        }
        trigger_item = static_cast<size_t>(found - triggers.begin());
        next_order = contingency.next_order.view();
        value.clear();
        if (trigger == contingency.trigger) {
            if (trigger == SquadTrigger::EnemyClose)
                value = text_format_number(contingency.distance, 6);
            else if (trigger == SquadTrigger::Damage)
                value = std::to_string(contingency.survivors);
            else if (trigger != SquadTrigger::UnderFire)
                value = contingency.trigger_text.view();
        }
    }

    void lay_order()
    {
        const sGroupOrderType* shown = type_of(type);
        if (!shown) {
            type = SquadOrderType::Halt;
            shown = type_of(type);
        }
        const auto place = static_cast<size_t>(shown - GROUP_ORDER_TYPES.data());
        type_item = static_cast<size_t>(std::find(types.begin(), types.end(), place) - types.begin());
        fields.fill(contingency.order);
        number_text.clear();
        if (shown->formation)
            number_text = text_format_number(contingency.order.rotation, 6);
        else if (shown->duration)
            number_text = text_format_number(contingency.order.duration, 6);
    }

    void draw() override
    {
        gui_label_width(200.0f);
        if (gui_combo("T&ype", trigger_items, trigger_item, true, 200.0f) && trigger_item) {
            trigger = static_cast<SquadTrigger>(triggers[*trigger_item]);
            lay_trigger();
        }
        gui_edit("Ne&xt Order", next_order, true, NEXT_ORDER_MAX, 200.0f);
        const std::string_view value_label = trigger_value_label(static_cast<u32>(trigger));
        gui_edit(value_label.empty() ? "##value" : std::string(value_label).c_str(), value,
                 trigger != SquadTrigger::UnderFire, 31, 200.0f);
        ImGui::Separator();
        if (gui_combo("&Order Type", type_items, type_item, true, 200.0f) && type_item) {
            type = static_cast<SquadOrderType>(GROUP_ORDER_TYPES[types[*type_item]].code);
            lay_order();
        }
        const sGroupOrderType* shown = type_of(type);
        const char* number_label = shown && shown->formation  ? "Formation Rotation (DEGS)"
                                   : shown && shown->duration ? "Duration (secs)"
                                                              : "##number";
        gui_edit(number_label, number_text, shown && (shown->formation || shown->duration), 31, 120.0f);
        fields.draw(shown);
    }

    bool accept() override
    {
        contingency.next_order = next_order.substr(0, NEXT_ORDER_MAX);
        contingency.trigger = trigger;
        const std::string text = value.substr(0, 31);
        switch (trigger) {
        case SquadTrigger::EnemyClose: contingency.distance = text_scan_lenient(text).value_or(0.0f); break;
        case SquadTrigger::Damage: contingency.survivors = text_scan_count(text).value_or(0); break;
        case SquadTrigger::Message:
        case SquadTrigger::Continue: contingency.trigger_text = text; break;
        default: break;
        }
        sSquadOrder& order = contingency.order;
        order.type = type;
        const sGroupOrderType* shown = type_of(type);
        order.duration = shown && shown->duration ? scan_duration(number_text).value_or(order.duration) : 0.0f;
        if (shown && shown->formation)
            order.rotation = text_scan_lenient(number_text.substr(0, 31)).value_or(order.rotation);
        fields.store(order, shown);
        return true;
    }

    sSquadContingency& contingency;
    const std::vector<u32> triggers = sorted_triggers();
    const std::vector<size_t> types = sorted_order_types();
    std::vector<std::string> trigger_items, type_items;
    std::optional<size_t> trigger_item, type_item;
    SquadTrigger trigger;
    SquadOrderType type;
    std::string next_order, value, number_text;
    sOrderFields fields;
};

struct sOrderTypes : sDialog {
    explicit sOrderTypes(sSquadOrder& given_order) : sDialog("Orders"), order(given_order) {}
    void draw() override
    {
        if (gui_list("", items, selected, 200.0f, 6).activated)
            ok();
    }
    bool accept() override
    {
        if (selected && *selected < types.size()) {
            order.type = static_cast<SquadOrderType>(GROUP_ORDER_TYPES[types[*selected]].code);
            dlg_edit_group_order(order);
        }
        return true;
    }
    void cancelled() override { order.type = static_cast<SquadOrderType>(~0u); }

    sSquadOrder& order;
    const std::vector<size_t> types = sorted_order_types();
    const std::vector<std::string> items = order_type_labels(types);
    std::optional<size_t> selected = 0;  // the first in sorted order
};

struct sGroupOrders : sDialog {
    explicit sGroupOrders(sSquadEditRecord& given_squad)
        : sDialog("Dialog"),
          squad(given_squad),
          orders(squad.orders.begin(), squad.orders.begin() + std::min<u32>(squad.order_count, SQUAD_ORDER_COUNT)),
          contingencies(squad.contingencies.begin(),
                        squad.contingencies.begin() + std::min<u32>(squad.contingency_count, SQUAD_CONTINGENCY_COUNT))
    {
    }

    // Orders of no known type stay in the list but are not shown.
    std::vector<std::string> order_lines(std::vector<size_t>& shown) const
    {
        std::vector<std::string> lines;
        for (size_t i = 0; i < orders.size(); ++i)
            if (std::optional<std::string> line = group_order_line(orders[i])) {
                lines.push_back(std::move(*line));
                shown.push_back(i);
            }
        return lines;
    }

    void draw() override
    {
        draw_group_orders();
        draw_contingencies();
    }

    void draw_group_orders()
    {
        std::vector<size_t> shown;
        const std::vector<std::string> lines = order_lines(shown);
        std::optional<size_t> at = order && *order < shown.size() ? std::optional<size_t>(shown[*order]) : std::nullopt;
        ImGui::BeginGroup();
        gui_list("Group Orders", lines, order, 240.0f, 8);
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::PushID("orders");
        const bool room = group_order_room(orders.size());
        if (gui_button("&Add", room, 80.0f))
            later([this] { add_order(std::nullopt); });
        if (gui_button("&Insert", room, 80.0f))
            later([this, at] { add_order(at); });
        if (gui_button("&Remove", at.has_value(), 80.0f) && at) {
            orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(*at));
            order.reset();
        }
        if (gui_button("&Edit", at.has_value(), 80.0f))
            later([this, at] { dlg_edit_group_order(orders[*at]); });
        ImGui::PopID();
        ImGui::EndGroup();
    }

    void draw_contingencies()
    {
        std::vector<std::string> lines;
        for (const sSquadContingency& entry : contingencies)
            lines.push_back(contingency_line(entry));
        ImGui::BeginGroup();
        gui_list("Group Contingency Orders", lines, contingency, 240.0f, 8);
        ImGui::EndGroup();
        ImGui::SameLine();
        ImGui::BeginGroup();
        ImGui::PushID("contingencies");
        const bool space = contingency_order_room(contingencies.size());
        if (gui_button("A&dd", space, 80.0f))
            later([this] { add_contingency(std::nullopt); });
        if (gui_button("I&nsert", space, 80.0f))
            later([this] { add_contingency(contingency); });
        if (gui_button("Re&move", contingency.has_value(), 80.0f) && contingency) {
            contingencies.erase(contingencies.begin() + static_cast<std::ptrdiff_t>(*contingency));
            contingency.reset();
        }
        if (gui_button("Edi&t", contingency.has_value(), 80.0f))
            later([this] { dlg_edit_contingency(contingencies[*contingency]); });
        ImGui::PopID();
        ImGui::EndGroup();
    }

    void add_order(std::optional<size_t> before)
    {
        sSquadOrder fresh{};
        if (group_order_room(orders.size()) && dlg_choose_order_type(fresh))
            list_insert(orders, before, fresh);
        order.reset();
    }

    void add_contingency(std::optional<size_t> before)
    {
        sSquadContingency fresh{};
        if (contingency_order_room(contingencies.size()) && dlg_edit_contingency(fresh))
            list_insert(contingencies, before, fresh);
        contingency.reset();
    }

    bool accept() override
    {
        // The slots after the last order are cleared, so that nothing of a removed order stays behind.
        std::fill(std::copy(orders.begin(), orders.end(), squad.orders.begin()), squad.orders.end(), sSquadOrder{});
        squad.order_count = static_cast<u32>(orders.size());
        std::fill(std::copy(contingencies.begin(), contingencies.end(), squad.contingencies.begin()),
                  squad.contingencies.end(), sSquadContingency{});
        squad.contingency_count = static_cast<u32>(contingencies.size());
        return true;
    }

    sSquadEditRecord& squad;
    std::vector<sSquadOrder> orders;
    std::vector<sSquadContingency> contingencies;
    std::optional<size_t> order, contingency;
};

}  // namespace

int dlg_group_orders(sSquadEditRecord& squad)
{
    return module_dialog_run<sGroupOrders>(EditorModule::GroupOrders, squad);
}

int dlg_choose_order_type(sSquadOrder& order)
{
    return module_dialog_run<sOrderTypes>(EditorModule::OrderTypes, order);
}

int dlg_edit_group_order(sSquadOrder& order)
{
    return module_dialog_run<sGroupOrderEditor>(EditorModule::GroupOrderEditor, order);
}

int dlg_edit_contingency(sSquadContingency& contingency)
{
    sContingencyEditor dialog(contingency);
    return dialog_run(dialog);
}
