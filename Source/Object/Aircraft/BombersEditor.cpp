// What the editor reads of a flight of bombers, and what it changes.
#include "Source/Core/Reports.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "Source/Object/Aircraft/OwnedArray.h"

namespace {

std::vector<sEditRoutePoint> route_record(std::span<const sRoutePoint> points)
{
    std::vector<sEditRoutePoint> record;
    for (const sRoutePoint& point : points)
        record.push_back({std::string(point.name.view()), point.height});
    return record;
}

// A name that another object has already is refused, and the old one kept. An empty one changes nothing.
void rename_bombers(sBombers& bombers, const std::string& name)
{
    if (name.empty() || (bombers.symbol && bombers.name() == name))
        return;
    if (world_symbol_add(name, bombers.handle) != SymbolStatus::Done) {
        app_error_box("Object name {} already exists", name);
        return;
    }
    const std::string old_name(bombers.name());
    bombers.symbol = world_symbol_find(name);
    if (!old_name.empty())
        world_symbol_remove(old_name);
}

bool set_route(sRoutePoint*& points, u32& count, const std::vector<sEditRoutePoint>& record)
{
    const auto wanted = static_cast<u32>(std::min<size_t>(record.size(), MAX_ROUTE_POINTS));
    if (!owned_array_allocate(points, count, wanted))
        return false;
    for (u32 index = 0; index < count; ++index) {
        points[index].name = record[index].name;
        points[index].height = points[index].position.y = record[index].height;
    }
    return true;
}

}  // namespace

bool bombers_get_editor_record(Handle object, sBombersEditRecord& record)
{
    const sBombers* bombers = bombers_object(object);
    if (!bombers)
        return false;
    record = {
        .object = bombers->handle,
        .name = std::string(bombers->name()),
        .position = {bombers->position.x, bombers->position.y, bombers->position.z},
        .bomb_height = bombers->bomb_height,
        .target_radius = bombers->target_radius,
        .strike_time = bombers->strike_time,
        .aircraft_type = std::string(classes_get_type_name(bombers->aircraft_type)),
        .aircraft_count = bombers->aircraft_count,
        .ingress = route_record(bombers->ingress_points()),
        .egress = route_record(bombers->egress_points()),
        .common_types = commontype_name_list(),
    };
    return true;
}

Handle bombers_set_from_editor_record(const sBombersEditRecord& record)
{
    sBombers* bombers = bombers_object(record.object);
    if (!bombers)
        return 0;
    rename_bombers(*bombers, record.name);
    const CommonType type = classes_find_type(record.aircraft_type);
    if (!is_fixed_wing_type(type))
        return 0;
    bombers->aircraft_type = type;
    bombers->aircraft_count = std::min(record.aircraft_count, FLIGHT_SLOTS);
    bombers->strike_time = record.strike_time;
    bombers->position = {record.position[0], record.position[1], record.position[2]};
    bombers->bomb_height = record.bomb_height;
    bombers->target_radius = record.target_radius;
    set_route(bombers->ingress, bombers->ingress_count, record.ingress);
    set_route(bombers->egress, bombers->egress_count, record.egress);
    bombers_resolve_routes(*bombers);
    obj_send(*bombers, MSG_SET_MATRIX, {bombers->matrix.rotation, bombers->position});
    return bombers->handle;
}
