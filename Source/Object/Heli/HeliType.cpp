// The helicopters' types: reading "helidata.dat" and finding a type (the records: HeliRecords/HeliType.h).
#include "Source/Object/Heli/HeliType.h"

#include "SDK/GEN/Maths/Scalar.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/World/Loading.h"

namespace {

constexpr float SECONDS_TO_FULL_ACCELERATION = 5.0f;
constexpr std::array<std::string_view, SMOKE_POINT_COUNT> SMOKE_POINT_NAMES = {"LEFT_ENGINE", "RIGHT_ENGINE",
                                                                               "FUSELAGE", "AFT_FUSELAGE", "ROTORS"};

std::vector<sHeliType> heli_types;

bool read_angle(sTokenFile& file, float& angle)
{
    if (!read_value(file, angle))
        return false;
    angle = radians(angle);
    return true;
}

bool read_label(sTokenFile& file, std::string_view expected)
{
    std::string label;
    return read_value(file, label) && label == expected;
}

template <class Read>
bool read_traced(sTokenFile& file, TokenId id, std::string_view what, Read&& read)
{
    world_log("Reading {}", what);
    return read_block(file, id, read);
}

// The flight step divides by its limits, and takes their roots.
bool read_flight_limits(sTokenFile& file, sFlightLimits& limits)
{
    const auto limit = [&](TokenId id, std::string_view what, float& value) {
        return read_traced(file, id, what, [&] { return read_value(file, value) && value > 0.0f; });
    };
    const auto angle = [&](TokenId id, std::string_view what, float& value) {
        return read_traced(file, id, what, [&] { return read_angle(file, value) && value >= 0.0f; });
    };
    // The file's two words are the wrong way round, and its values are tuned to that.
    const auto turn = [&](char axis, TokenId speed, TokenId acceleration, sTurnLimits& turn_limits) {
        return angle(speed, fmt::format("Max {}-Axis Rotational Velocity", axis), turn_limits.acceleration)
               && angle(acceleration, fmt::format("Max {}-Axis Rotational Acceleration", axis), turn_limits.rate);
    };

    const bool read =
        read_traced(file, KR_Surface_Area, "Surface Area", [&] { return read_value(file, limits.surface_area); })
        && limit(KR_Mass, "Mass", limits.mass) && limit(KR_Max_Forward_Speed, "Max Forward Speed", limits.forward_speed)
        && limit(KR_Max_NOE_Speed, "Max NOE Speed", limits.noe_speed)
        && limit(KR_Max_Sideward_Speed, "Max Sideward Speed", limits.sideward_speed)
        && limit(KR_Max_Backward_Speed, "Max Backward Speed", limits.backward_speed)
        && limit(KR_Max_Ground_Accel, "Max Ground Acceleration", limits.ground_acceleration)
        && limit(KR_Max_Vertical_Speed, "Max Vertical Speed", limits.vertical_speed)
        && limit(KR_Max_Vertical_Accel, "Max Vertical Acceleration", limits.vertical_acceleration)
        && turn('X', KR_Max_X_Rot_Speed, KR_Max_X_Rot_Accel, limits.pitch)
        && turn('Y', KR_Max_Y_Rot_Speed, KR_Max_Y_Rot_Accel, limits.yaw)
        && turn('Z', KR_Max_Z_Rot_Speed, KR_Max_Z_Rot_Accel, limits.roll)
        && angle(KR_Max_Rotor_Pitch, "KR_Max_Rotor_Pitch", limits.rotor_pitch)
        && angle(KR_Stabilator_Effect, "KR_Stabilator_Effect", limits.stabilator_effect);
    limits.ground_jerk = limits.ground_acceleration / SECONDS_TO_FULL_ACCELERATION;
    limits.vertical_jerk = limits.vertical_acceleration / SECONDS_TO_FULL_ACCELERATION;
    return read;
}

bool read_class(sTokenFile& file, sHeliType& type)
{
    TokenId keyword;
    if (!read_value(file, keyword))
        return false;
    switch (keyword) {
    case KR_Gunship: type.heli_class = HeliClass::Gunship; return true;
    case KR_LightTransporter: type.heli_class = HeliClass::LightTransporter; return true;
    case KR_HeavyTransporter: type.heli_class = HeliClass::HeavyTransporter; return true;
    default: return report_failure("Bad heli type");
    }
}

bool read_undercarriage(sTokenFile& file, sHeliType& type)
{
    for (sLandingOffset* offset : {&type.gear_down, &type.gear_up}) {
        if (!read_value(file, offset->height) || !read_angle(file, offset->pitch) || !read_angle(file, offset->roll))
            return false;
    }
    return read_block(file, KR_Undercarriage_Shapes, [&] {
        for (i32 bit; read_value(file, bit);)
            type.undercarriage_bits.push_back(bit);
        return true;
    });
}

bool read_factors(sTokenFile& file, sPerformanceFactors& factors)
{
    return read_values(file, factors.speed, factors.agility, factors.steadiness);
}

bool load_heli_components(sTokenFile& file, sHeliType& type)
{
    world_log("Loading heli component data");
    for (size_t section = 0; section < HELI_SECTION_COUNT; ++section) {
        sComponentLimits& limits = type.sections[section];
        if (!read_label(file, HELI_SECTION_NAMES[section])
            || !read_values(file, limits.light, limits.moderate, limits.severe, limits.pmc, limits.nmc)
            || !read_factors(file, limits.at_moderate) || !read_factors(file, limits.at_severe))
            return report_failure("Error loading heli component data");
    }
    return true;
}

// A bad row is reported, and the rest of the file is still read.
bool read_damage(sTokenFile& file, sHeliType& type)
{
    if (classes_get_type_name(type.common_type) == "VORLAK")
        vorlak_load_component_data(file);
    else
        load_heli_components(file, type);
    return true;
}

bool read_smoke_points(sTokenFile& file, sHeliType& type)
{
    for (size_t point = 0; point < SMOKE_POINT_COUNT; ++point) {
        if (!read_label(file, SMOKE_POINT_NAMES[point]) || !read_value(file, type.smoke_points[point]))
            break;
    }
    return true;
}

bool read_sounds(sTokenFile& file, sHeliType& type)
{
    return read_values(file, type.sounds.start, type.sounds.run, type.sounds.stop, type.sounds.spare);
}

bool read_door(sTokenFile& file, sHeliType& type)
{
    return read_value(file, type.door.position) && read_angle(file, type.door.angle)
           && read_value(file, type.door.approach);
}

void read_fuel(sTokenFile& file, sHeliType& type)
{
    std::string label;
    read_values(file, label, type.full_fuel, label, type.low_fuel, label, type.reserve_fuel);
}

void read_still_rotors(sTokenFile& file, sHeliType& type)
{
    auto& [first, second] = type.still_rotors;
    std::string on_tail;
    read_values(file, first.node, first.bit, second.node, second.bit, on_tail);
    type.has_tail_rotor = on_tail == "Y" || on_tail == "y";
}

void read_blurred_rotors(sTokenFile& file, sHeliType& type)
{
    auto& [first, second] = type.blurred_rotors;
    read_values(file, first.node, first.bit, second.node, second.bit);
}

bool read_countermeasures(sTokenFile& file, sCountermeasures& table)
{
    return read_blocks(file, [&](TokenId id) {
        if (id != KR_Name || table.count == table.slots.size())
            return false;
        sCountermeasureEntry& entry = table.slots[table.count++];
        std::string kind;
        const bool read = read_values(file, kind, entry.count, entry.chance);
        entry.kind = countermeasure_kind_from_name(kind);
        return read;
    });
}

bool read_nav_lights(sTokenFile& file, sHeliType& type)
{
    return read_values(file, type.nav_light_positions, type.nav_lights_flash)
           && (!type.nav_lights_flash || read_value(file, type.nav_light_period));
}

bool read_type(sTokenFile& file, sHeliType& type)
{
    const auto block = [&](TokenId id, std::string_view what, bool (*read)(sTokenFile&, sHeliType&)) {
        return read_traced(file, id, what, [&] { return read(file, type); });
    };
    // Neither its keyword nor its values are checked.
    const auto loose_block = [&](std::string_view what, void (*read)(sTokenFile&, sHeliType&)) {
        world_log("Reading {}", what);
        return read_any_block(file, [&](TokenId) { return read(file, type), true; });
    };

    return read_label(file, classes_get_type_name(type.common_type))
           && read_traced(file, KR_Flier, "Flier Data", [&] { return read_flight_limits(file, type.limits); })
           && block(KR_HeliType, "heli type", read_class)
           && block(KR_Undercarriage_Info, "Landing Orientations and offset from the ground", read_undercarriage)
           && read_traced(file, KR_CablePointOffset, "Cable Offset", [&] { return read_value(file, type.hook_offset); })
           && block(KR_Damage, "Damage", read_damage) && block(KR_Smoke, "Smoke Offsets", read_smoke_points)
           && block(KR_Sound, "Outside Engine Sound Wav Names", read_sounds)
           && block(KR_Men_Load_Unload_Info, "Loading/Unloading Info for Men", read_door)
           && loose_block("KR_Fuel", read_fuel) && loose_block("KR_Still_Rotor", read_still_rotors)
           && loose_block("KR_Blurred_Rotor", read_blurred_rotors) && read_item(file, KR_Sensor, type.sensor)
           && read_block(file, KR_CounterMeasure, [&] { return read_countermeasures(file, type.countermeasures); })
           && block(KR_Nav_Light, "KR_Nav_Light", read_nav_lights);
}

bool read_types(sTokenFile& file)
{
    const CommonType first = classes_find_type("MI17");
    const CommonType end = classes_find_type("GROUND_UNIT");
    if (first >= end || end >= classes_count() || !read_traced(file, KR_Drag_Factor, "Drag Factor for AutoFlier", [&] {
            return read_value(file, heli_drag_factor);
        }))
        return false;

    for (CommonType common_type = first; common_type < end; ++common_type) {
        world_log("Reading Data for heli type <{}>", classes_get_type_name(common_type));
        sHeliType& type = heli_types.emplace_back();
        type.common_type = common_type;
        if (!read_block(file, KR_Common_Category, [&] { return read_type(file, type); }))
            return false;
    }
    return true;
}

}  // namespace

bool read_heli_data(std::string_view path)
{
    free_heli_data();
    world_log("Reading heli data from <{}>", path);
    const TokenFilePtr file = stoken_open(path);
    if (!file || !read_types(*file)) {
        free_heli_data();
        return report_failure("Problem reading heli data ({})", file ? file->where() : std::string(path));
    }
    world_log("Finished reading heli data");
    return true;
}

void free_heli_data()
{
    heli_types.clear();
}

const sHeliType* heli_type_find(CommonType type)
{
    const auto found = std::find_if(heli_types.begin(), heli_types.end(),
                                    [&](const sHeliType& candidate) { return candidate.common_type == type; });
    return found != heli_types.end() ? &*found : nullptr;
}
