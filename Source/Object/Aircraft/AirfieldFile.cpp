// The airfield's block in world and mission files (docs/formats/aircraft.md).
#include <numeric>

#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/Airfield.h"
#include "Source/Object/Aircraft/GroupFile.h"
#include "Source/Object/Aircraft/OwnedArray.h"

namespace {

bool read_point(sTokenFile& file, Vec3& point)
{
    point.y = 0.0f;
    return read_values(file, point.x, point.z);
}

bool read_path(sTokenFile& file, Vec3*& points, u32& count, u32 least)
{
    u32 wanted;
    if (!read_count(file, wanted, MAX_PATH_POINTS) || wanted < least || !owned_array_allocate(points, count, wanted))
        return false;
    return std::ranges::all_of(std::span(points, count), [&](Vec3& point) { return read_point(file, point); });
}

bool read_kind(sTokenFile& file, sAirfieldAircraft& kind)
{
    FixedText<31> name{};
    if (!read_values(file, name, kind.chance, kind.number_chances))
        return false;
    kind.type = classes_find_type(name);
    if (!is_fixed_wing_type(kind.type))
        return false;
    const u32 numbers = std::accumulate(kind.number_chances.begin(), kind.number_chances.end(), 0u);
    return numbers == WHOLE_CHANCE
           || report_failure("Total chance for {} numbers in airfield is <{}>,not 100", name.view(), numbers);
}

bool read_kinds(sTokenFile& file, sAirfield& airfield)
{
    u32 count;
    if (!read_count(file, count, MAX_AIRCRAFT_KINDS)
        || !owned_array_allocate(airfield.kinds, airfield.kind_count, count))
        return false;
    u32 total = 0;
    for (sAirfieldAircraft& kind : airfield.kind_list()) {
        if (!read_kind(file, kind))
            return false;
        total += kind.chance;
    }
    return total == WHOLE_CHANCE || report_failure("Total chance for all aircraft in airfield is <{}>,not 100", total);
}

bool read_degrees(sTokenFile& file, float& angle)
{
    float value;
    if (!read_value(file, value))
        return false;
    angle = radians(value);
    return true;
}

bool read_airfield_item(sAirfield& airfield, sTokenFile& file, TokenId id)
{
    switch (id) {
    case KR_Take_Off_Points:
        return std::ranges::all_of(airfield.take_off_points, [&](Vec3& point) { return read_point(file, point); });
    case KR_Runway_Direction: return read_degrees(file, airfield.runway_direction);
    case KR_Taxi_To_Runway: return read_path(file, airfield.taxi_out, airfield.taxi_out_count, MIN_TAXI_OUT_POINTS);
    case KR_Taxi_From_Runway: return read_path(file, airfield.taxi_in, airfield.taxi_in_count, 1);
    case KR_Take_Off_Periodicity: return read_value(file, airfield.take_off_period);
    case KR_Land_Periodicity: return read_value(file, airfield.landing_period);
    case KR_Aircraft_Using_Airfield: return read_kinds(file, airfield);
    default: return report_invalid_block(id);
    }
}

bool write_point(sTokenFile& file, const Vec3& point)
{
    return write_values(file, point.x, point.z);
}

bool write_path(sTokenFile& file, TokenId id, std::span<const Vec3> points)
{
    return write_block(file, id, [&] {
        return write_value(file, static_cast<u32>(points.size()))
               && std::ranges::all_of(points, [&](const Vec3& point) { return write_point(file, point); });
    });
}

bool write_kinds(sTokenFile& file, std::span<const sAirfieldAircraft> kinds)
{
    return write_block(file, KR_Aircraft_Using_Airfield, [&] {
        return write_value(file, static_cast<u32>(kinds.size()))
               && std::ranges::all_of(kinds, [&](const sAirfieldAircraft& kind) {
                      return write_values(file, classes_get_type_name(kind.type), kind.chance, kind.number_chances);
                  });
    });
}

bool write_airfield_items(const sAirfield& airfield, sTokenFile& file)
{
    return write_block(file, KR_Take_Off_Points,
                       [&] {
                           return std::ranges::all_of(airfield.take_off_points,
                                                      [&](const Vec3& point) { return write_point(file, point); });
                       })
           && write_item(file, KR_Runway_Direction, degrees(airfield.runway_direction))
           && write_path(file, KR_Taxi_To_Runway, airfield.taxi_out_points())
           && write_path(file, KR_Taxi_From_Runway, airfield.taxi_in_points())
           && write_item(file, KR_Take_Off_Periodicity, airfield.take_off_period)
           && write_item(file, KR_Land_Periodicity, airfield.landing_period) && write_kinds(file, airfield.kind_list());
}

}  // namespace

bool airfield_load(sAirfield& airfield, sTokenFile& file)
{
    if (!read_group_blocks(airfield, file, "Airfield", "airfield",
                           [&](TokenId id) { return read_airfield_item(airfield, file, id); }))
        return false;
    airfield.last_take_off_wave = -airfield.take_off_period;
    airfield.last_landing_wave = -airfield.landing_period;
    return true;
}

bool airfield_save(sAirfield& airfield, sTokenFile& file)
{
    return write_form_block(airfield, file, form_Airfield, [&] { return write_airfield_items(airfield, file); });
}

void airfield_free_arrays(sAirfield& airfield)
{
    owned_array_free(airfield.kinds, airfield.kind_count);
    owned_array_free(airfield.taxi_out, airfield.taxi_out_count);
    owned_array_free(airfield.taxi_in, airfield.taxi_in_count);
}
