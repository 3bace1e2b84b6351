// The performance of each type of aeroplane, from "aircraft.dat" (docs/formats/aircraft.md).
#include "Source/Object/Aircraft/AircraftTypes.h"

#include <vector>

#include "Shared/Token/Blocks.h"
#include "Source/Core/Reports.h"

namespace {

struct sFloatItem {
    const char* trace;
    TokenId keyword;
    float sAircraftType::*field;
    bool degrees;
};

// In the order of the file.
constexpr sFloatItem FLOAT_ITEMS[] = {
    {"Reading Taxi Speed", KR_Taxi_Speed, &sAircraftType::taxi_speed, false},
    {"Reading Taxi Accel", KR_Taxi_Accel, &sAircraftType::taxi_accel, false},
    {"Reading Taxi Turn Rate", KR_Taxi_Turn_Rate, &sAircraftType::taxi_turn_rate, true},
    {"Reading Taxi Turn Accel", KR_Taxi_Turn_Accel, &sAircraftType::taxi_turn_accel, true},
    {"Reading Take Off Speed", KR_Take_Off_Speed, &sAircraftType::take_off_speed, false},
    {"Reading Max Speed", KR_Max_Speed, &sAircraftType::max_speed, false},
    {"Reading Acceleration", KR_Accel, &sAircraftType::accel, false},
    {"Reading Take Off Pitch", KR_Take_Off_Pitch, &sAircraftType::take_off_pitch, true},
    {"Reading Touchdown Pitch", KR_Touchdown_Pitch, &sAircraftType::touchdown_pitch, true},
    {"Reading Pitch Rate", KR_Pitch_Rate, &sAircraftType::pitch_rate, true},
    {"Reading Ascent Pitch", KR_Ascent_Pitch, &sAircraftType::ascent_pitch, true},
    {"Reading Descent Pitch", KR_Descent_Pitch, &sAircraftType::descent_pitch, true},
    {"Reading Roll Rate", KR_Roll_Rate, &sAircraftType::roll_rate, true},
    {"Reading Turn Rate", KR_Turn_Rate, &sAircraftType::turn_rate, true},
    {"Reading Max Roll", KR_Max_Roll, &sAircraftType::max_roll, true},
    {"Reading Landing Speed", KR_Landing_Speed, &sAircraftType::landing_speed, false},
    {"Reading Centre Height", KR_BottomOffset, &sAircraftType::centre_height, false},
};

struct {
    CommonType first = 0;
    std::vector<sAircraftType> types;  // zeroed, in the order of the class table
} aircraft;

bool read_float_item(sTokenFile& file, sAircraftType& type, const sFloatItem& item)
{
    world_log("{}", item.trace);
    float& value = type.*item.field;
    if (!read_item(file, item.keyword, value))
        return false;
    if (item.degrees)
        value = radians(value);
    return true;
}

bool read_weapon_info(sTokenFile& file, sAircraftType& type)
{
    world_log("Reading Weapon Info");
    FixedText<31> name{};
    return read_block(file, KR_Weapon_data, [&] {
        if (!read_values(file, name, type.weapon_count))
            return false;
        type.weapon_type = find_weapon_type(name);
        return type.weapon_type < weapon_type_count();
    });
}

// Every rate that a flight mode divides by must be there, and the descent must point the nose up.
bool can_fly(const sAircraftType& type)
{
    return type.max_speed > 0.0f && type.accel > 0.0f && type.taxi_accel > 0.0f && type.pitch_rate > 0.0f
           && type.roll_rate > 0.0f && type.turn_rate > 0.0f && type.max_roll > 0.0f && type.descent_pitch < 0.0f;
}

bool read_type(sTokenFile& file, CommonType common_type, sAircraftType& type)
{
    const std::string_view name = classes_get_type_name(common_type);
    world_log("Reading Data for aircraft type <{}>", name);
    return read_block(file, KR_Common_Category, [&] {
        FixedText<31> category{};
        if (!read_value(file, category) || category.view() != name)
            return false;
        world_log("Reading Shapename");
        if (!read_item(file, KR_Shape, type.shape_name))
            return false;
        for (const sFloatItem& item : FLOAT_ITEMS) {
            if (!read_float_item(file, type, item))
                return false;
        }
        if (!read_weapon_info(file, type))
            return false;
        type.usable = can_fly(type);
        if (!type.usable)
            app_error_box("Aircraft type <{}> cannot fly as its data stand", name);
        return true;
    });
}

bool read_comments(sTokenFile& file)
{
    world_log("Reading Comments");
    TokenId id;
    return enter_next_block(file, id) && id == TK_UNKNOWN && file.read_end_block();
}

bool read_types(sTokenFile& file)
{
    TokenId outer;
    if (!enter_next_block(file, outer) || !read_comments(file))
        return false;
    for (size_t index = 0; index < aircraft.types.size(); ++index) {
        if (!read_type(file, aircraft.first + static_cast<CommonType>(index), aircraft.types[index]))
            return false;
    }
    world_log("Finished reading heli data");
    return file.read_end_block();
}

// A missing or misplaced end leaves no aircraft types.
void make_table()
{
    aircraft.first = classes_find_type(FIRST_AIRCRAFT_TYPE);
    const CommonType end = classes_find_type(END_OF_AIRCRAFT_TYPES);
    const bool known = aircraft.first < classes_count() && end < classes_count() && aircraft.first < end;
    aircraft.types.assign(known ? end - aircraft.first : 0, sAircraftType{});
}

}  // namespace

bool read_aircraft_data(std::string_view path)
{
    world_log("Reading aircraft data from <{}>", path);
    make_table();
    const TokenFilePtr file = stoken_open(path, SFT_READ, 'a', '0');
    if (!file || !read_types(*file)) {
        world_log("Problem reading <{}>", path);
        return report_failure("Problem reading <{}>", path);
    }
    return true;
}

void free_aircraft_data()
{
    aircraft.types = {};
}

u32 aircraft_type_index(CommonType type)
{
    return type - aircraft.first;
}

const sAircraftType* aircraft_type_at(u32 index)
{
    return index < aircraft.types.size() && aircraft.types[index].usable ? &aircraft.types[index] : nullptr;
}

const sAircraftType* aircraft_type_get(CommonType type)
{
    return type >= aircraft.first ? aircraft_type_at(aircraft_type_index(type)) : nullptr;
}

float aircraft_max_speed(CommonType type)
{
    const sAircraftType* found = aircraft_type_get(type);
    return found ? found->max_speed : 0.0f;
}

std::vector<std::string> commontype_name_list()
{
    std::vector<std::string> names;
    for (size_t index = 0; index < aircraft.types.size(); ++index)
        names.emplace_back(classes_get_type_name(aircraft.first + static_cast<CommonType>(index)));
    return names;
}

bool is_fixed_wing_type(CommonType type)
{
    return classes_type_is_a(type, classes_find_type("FIXED_WING")) && type >= aircraft.first
           && aircraft_type_index(type) < aircraft.types.size();
}
