// The bombers' block in world and mission files (docs/formats/aircraft.md).
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/Bombers.h"
#include "Source/Object/Aircraft/GroupFile.h"
#include "Source/Object/Aircraft/OwnedArray.h"

namespace {

bool read_aircraft(sTokenFile& file, sBombers& bombers)
{
    FixedText<31> name{};
    if (!read_values(file, name, bombers.aircraft_count))
        return false;
    bombers.aircraft_type = classes_find_type(name);
    if (bombers.aircraft_count > FLIGHT_SLOTS) {
        app_error_box("Bombers <{}> can have at most {} aircraft", bombers.name(), FLIGHT_SLOTS);
        bombers.aircraft_count = FLIGHT_SLOTS;
    }
    return is_fixed_wing_type(bombers.aircraft_type);
}

bool read_route(sTokenFile& file, sRoutePoint*& points, u32& count)
{
    u32 wanted;
    if (!read_count(file, wanted, MAX_ROUTE_POINTS) || !owned_array_allocate(points, count, wanted))
        return false;
    return std::ranges::all_of(std::span(points, count), [&](sRoutePoint& point) {
        if (!read_values(file, point.name, point.height))
            return false;
        point.position.y = point.height;
        return true;
    });
}

bool read_bombers_item(sBombers& bombers, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Bomber_Aircraft: return read_aircraft(file, bombers);
    case KR_Bomb_Height: return read_value(file, bombers.bomb_height);
    case KR_Target_Radius: return read_value(file, bombers.target_radius);
    case KR_Strike_Time: return read_value(file, bombers.strike_time);
    case KR_Ingress: return read_route(file, bombers.ingress, bombers.ingress_count);
    case KR_Egress: return read_route(file, bombers.egress, bombers.egress_count);
    default: return report_invalid_block(id);
    }
}

bool write_route(sTokenFile& file, TokenId id, std::span<const sRoutePoint> points)
{
    return write_block(file, id, [&] {
        return write_value(file, static_cast<u32>(points.size()))
               && std::ranges::all_of(points, [&](const sRoutePoint& point) {
                      return write_values(file, point.name.view(), point.height);
                  });
    });
}

bool write_bombers_items(const sBombers& bombers, sTokenFile& file)
{
    return write_item(file, KR_Bomber_Aircraft, classes_get_type_name(bombers.aircraft_type), bombers.aircraft_count)
           && write_item(file, KR_Bomb_Height, bombers.bomb_height)
           && write_item(file, KR_Target_Radius, bombers.target_radius)
           && write_item(file, KR_Strike_Time, bombers.strike_time)
           && write_route(file, KR_Ingress, bombers.ingress_points())
           && write_route(file, KR_Egress, bombers.egress_points());
}

}  // namespace

bool bombers_load(sBombers& bombers, sTokenFile& file)
{
    return read_group_blocks(bombers, file, "Bombers", "bombers",
                             [&](TokenId id) { return read_bombers_item(bombers, file, id); });
}

bool bombers_save(sBombers& bombers, sTokenFile& file)
{
    return write_form_block(bombers, file, form_Bombers, [&] { return write_bombers_items(bombers, file); });
}

void bombers_free_routes(sBombers& bombers)
{
    owned_array_free(bombers.ingress, bombers.ingress_count);
    owned_array_free(bombers.egress, bombers.egress_count);
}
