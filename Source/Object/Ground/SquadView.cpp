// What the ground-unit view prints about the unit that it shows: its squad and the order that it is carrying out.
#include "Source/Object/Ground/SquadView.h"

#include <fmt/core.h>

#include "SDK/Render/Draw2d/SegmentFont.h"
#include "Source/Core/ControlWords.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/View/Camera.h"

namespace {

constexpr Colour OVERLAY_COLOUR = 0xFFFFE040;
constexpr i32 OVERLAY_LEFT = 4, OVERLAY_TOP = 120, LINE_GAP = 4;  // pixels

const char* order_label(SquadOrderType type)
{
    switch (type) {
    case SquadOrderType::Halt: return "Halt";
    case SquadOrderType::Defend: return "Defend";
    case SquadOrderType::Barrage: return "Barrage";
    case SquadOrderType::MobileDefence: return "Mobile Defence";
    case SquadOrderType::Advance: return "Advance";
    case SquadOrderType::March: return "March";
    default: return "?";
    }
}

std::string order_line(const sSarge& squad)
{
    const sSquadOrder* order = squad.order();
    if (squad.transport.activity != SquadActivity::Orders)
        return squad.transport.activity == SquadActivity::Aboard ? "Aboard a helicopter" : "With a helicopter";
    if (!order)
        return "No more orders";
    std::string line = fmt::format("{}: {} - {}", squad.running_contingency >= 0 ? "Contingency" : "Order",
                                   order->name.view(), order_label(order->type));
    if (!order->destination.empty())
        line += fmt::format(" to {}", order->destination.view());
    return line;
}

}  // namespace

std::vector<std::string> grunit_order_lines(const sGrunit& unit)
{
    const std::string_view name = unit.name().empty() ? "NIL" : unit.name();
    std::vector<std::string> lines = {unit.squad_name.empty()
                                          ? fmt::format("{}, unattached", name)
                                          : fmt::format("{}, squad {}", name, unit.squad_name.view())};
    if (const sSarge* squad = sarge_object(unit.squad))
        lines.push_back(order_line(*squad));
    if (!unit.is_alive())
        lines.emplace_back("Destroyed");
    return lines;
}

void grunit_view_overlay()
{
    const sMobileCamera* camera = main_camera_object();
    const sGrunit* unit = ground_unit_view && camera ? grunit_object(camera->orbit_target) : nullptr;
    if (!unit)
        return;
    i32 y = OVERLAY_TOP;
    for (const std::string& line : grunit_order_lines(*unit)) {
        draw2d_text(OVERLAY_LEFT, y, OVERLAY_COLOUR, line);
        y += draw2d_debug_font_metrics().height + LINE_GAP;
    }
}
