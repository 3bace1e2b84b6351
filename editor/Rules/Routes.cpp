// The rules of the bombing run dialog: the bombers' route and aircraft.
#include "editor/Rules/Routes.h"

#include <algorithm>

#include <fmt/core.h>

#include "editor/Rules/Lists.h"
#include "editor/Rules/Text.h"

bool route_insert(std::vector<sEditRoutePoint>& route, std::optional<std::string_view> object,
                  std::optional<size_t> before)
{
    if (!object || std::any_of(route.begin(), route.end(), [&](const auto& point) { return point.name == *object; }))
        return false;
    list_insert(route, before, {text_clip_name(*object), ROUTE_POINT_HEIGHT});
    return true;
}

bool route_set_height(std::vector<sEditRoutePoint>& route, std::optional<size_t> selected, std::string_view text)
{
    const std::optional<float> height = text_scan_lenient(text);
    if (!height)
        return false;
    if (selected && *selected < route.size())
        route[*selected].height = *height;
    return true;
}

std::string route_line(const sEditRoutePoint& point)
{
    return fmt::format("{:>10} {:.3f}", point.name, point.height);
}

std::optional<size_t> route_type_item(const std::vector<std::string>& types, std::string_view stored)
{
    const auto exact = std::find(types.begin(), types.end(), stored);
    if (exact != types.end())
        return exact - types.begin();
    if (stored.empty())  // which every type would begin with
        return std::nullopt;
    const auto prefixed =
        std::find_if(types.begin(), types.end(), [&](const std::string& type) { return type.starts_with(stored); });
    return prefixed == types.end() ? std::nullopt : std::optional<size_t>(prefixed - types.begin());
}

void route_accept(sBombersEditRecord& record, const sBombersForm& form)
{
    record.name = text_clip_name(form.name);
    float* const fields[] = {&record.position[0], &record.position[2], &record.bomb_height, &record.target_radius,
                             &record.strike_time};
    for (size_t field = 0; field < form.numbers.size(); ++field)
        if (const std::optional<float> value = text_scan_lenient(form.numbers[field]))
            *fields[field] = *value;
    if (form.type_item && *form.type_item < record.common_types.size())
        record.aircraft_type = record.common_types[*form.type_item];
    if (form.count_item && *form.count_item < BOMBERS_MAX)
        record.aircraft_count = static_cast<u32>(*form.count_item) + 1;
    record.cancelled = false;
}
