// The one reader and writer of a waypoint's values, which the world's waypoints and the front end's view share.
#include "Source/Mission/WaypointFile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "SDK/GEN/Maths/Scalar.h"
#include "Shared/Token/Blocks.h"
#include "Source/Mission/Formations.h"
#include "Source/Mission/Waypoint.h"
#include "Source/World/Loading.h"

namespace {

constexpr std::array<TokenId, 4> HEIGHT_KEYWORDS = {KR_NOE, KR_Low, KR_Medium, KR_High};
constexpr std::array<TokenId, 2> ACTION_KEYWORDS = {KR_AOC_Bypass, KR_AOC_Engage};
constexpr std::array<TokenId, 3> RESPONSE_KEYWORDS = {KR_Continue, KR_RallyPt, KR_Home};

// A value that is one of a table's keywords.
struct sWaypointChoice {
    std::string_view reading;  // the line of the trace, if any
    std::string_view missing;  // the report when there is no keyword
    std::string_view bad;      // and when it is not in the table
};

constexpr sWaypointChoice HEIGHT_CHOICE = {"Reading waypoint height", "Cannot find height string", "Bad height string"};
constexpr sWaypointChoice THREAT_CHOICE = {"Reading waypoint threat aoc", "Canot find threat action",
                                           "Bad threat action type"};
constexpr sWaypointChoice NON_THREAT_CHOICE = {"Reading waypoint non-threat aoc", "Canot find non-threat action",
                                               "Bad non-threat action type"};
constexpr sWaypointChoice WEAPONS_LOW_CHOICE = {"Reading waypoint weapons low response",
                                                "Canot find weapons low response", "Bad weapons low response type"};
constexpr sWaypointChoice FUEL_LOW_CHOICE = {"Reading waypoint fuel low response", "Canot find fuel low response",
                                             "Bad fuel low response type"};
// Follows the damage level, whose line of the trace serves for both.
constexpr sWaypointChoice DAMAGE_RESPONSE_CHOICE = {"", "Canot find damage response", "Bad damage response type"};

// The length of a formation's name as files hold it.
constexpr size_t FORMATION_NAME_LENGTH = 24;

// Reads a keyword and finds it in the table; else reports, and the field keeps its value.
template <class T, size_t COUNT>
void read_choice(sTokenFile& file, T& field, const std::array<TokenId, COUNT>& table, const sWaypointChoice& choice)
{
    if (!choice.reading.empty())
        world_log("{}", choice.reading);
    TokenId id{};
    if (!read_value(file, id)) {
        report_at(file, choice.missing);
        return;
    }
    const auto found = std::ranges::find(table, id);
    if (found != table.end())
        field = static_cast<T>(found - table.begin());
    else
        report_at(file, choice.bad);
}

// A name that is no formation's is left out.
void read_formation(sTokenFile& file, sWaypointValues& values)
{
    world_log("Reading waypoint formation");
    FixedText<FORMATION_NAME_LENGTH> name{};
    if (!read_value(file, name)) {
        report_at(file, "World load error - error around NAME - somewhere");
        return;
    }
    if (const std::optional<u32> index = formation_offsets_find(name))
        values.formation = *index;
}

void read_speed(sTokenFile& file, sWaypointValues& values)
{
    world_log("Reading waypoint speed");
    if (float speed; read_or_report(file, "Cannot read speed", speed))
        values.speed = speed * WAYPOINT_KMH_TO_MS;
}

// The level, then the response; without a level there is no response to read.
void read_damage(sTokenFile& file, sWaypointValues& values)
{
    world_log("Reading waypoint damage response");
    TokenId id{};
    if (!read_value(file, id)) {
        report_at(file, "Canot find damage trigger level");
        return;
    }
    if (id == KR_PMC || id == KR_NMC)
        values.damage_level = id == KR_PMC ? 1 : 2;
    else
        report_at(file, "Bad damage trigger level");
    read_choice(file, values.damage_response, RESPONSE_KEYWORDS, DAMAGE_RESPONSE_CHOICE);
}

template <class T, size_t COUNT>
std::optional<TokenId> keyword_of(T value, const std::array<TokenId, COUNT>& table)
{
    const auto index = static_cast<size_t>(value);
    return index < COUNT ? std::optional(table[index]) : std::nullopt;
}

// Written when it is the first or it differs; a value outside the table fails with the message.
template <class T, size_t COUNT>
bool write_choice(sTokenFile& file, TokenId item, T value, const T* previous, const std::array<TokenId, COUNT>& table,
                  std::string_view bad)
{
    if (previous && *previous == value)
        return true;
    const std::optional<TokenId> keyword = keyword_of(value, table);
    if (!keyword)
        return report_failure("{} <{}> writing waypoint data", bad, static_cast<u32>(value));
    return write_item(file, item, *keyword);
}

template <class T>
const T* field_of(const sWaypointValues* values, T sWaypointValues::*field)
{
    return values ? &(values->*field) : nullptr;
}

bool write_place(sTokenFile& file, const sWaypointValues& values)
{
    if (values.marker_name.view() != NO_MARKER_NAME)
        return write_item(file, KR_WayPoint_Marker, values.marker_name.view());
    return write_item(file, KR_Position, values.position);
}

bool write_speed_and_formation(sTokenFile& file, const sWaypointValues& values, const sWaypointValues* previous)
{
    if ((!previous || previous->speed != values.speed)
        && !write_item(file, KR_Speed, values.speed / WAYPOINT_KMH_TO_MS))
        return false;
    if (previous && previous->formation == values.formation)
        return true;
    const sFormationOffsets* formation = formation_offsets_get(values.formation);
    return !formation || write_item(file, KR_Formation, formation->name.view());
}

bool write_damage(sTokenFile& file, const sWaypointValues& values, const sWaypointValues* previous)
{
    if (previous && previous->damage_level == values.damage_level
        && previous->damage_response == values.damage_response)
        return true;
    const std::optional<TokenId> response = keyword_of(values.damage_response, RESPONSE_KEYWORDS);
    if (!response)
        return report_failure("Bad damage response <{}> writing waypoint data",
                              static_cast<u32>(values.damage_response));
    return write_item(file, KR_Damage, values.damage_level == 1 ? KR_PMC : KR_NMC, *response);
}

bool write_choices(sTokenFile& file, const sWaypointValues& values, const sWaypointValues* previous)
{
    return write_choice(file, KR_Height, values.height_level, field_of(previous, &sWaypointValues::height_level),
                        HEIGHT_KEYWORDS, "Bad height_level")
           && write_speed_and_formation(file, values, previous)
           && write_choice(file, KR_AOC_Threat, values.threat_action,
                           field_of(previous, &sWaypointValues::threat_action), ACTION_KEYWORDS, "Bad aoc for threat")
           && write_choice(file, KR_AOC_Non_Threat, values.non_threat_action,
                           field_of(previous, &sWaypointValues::non_threat_action), ACTION_KEYWORDS,
                           "Bad aoc for non-threat")
           && write_choice(file, KR_Weapons_Low, values.weapons_low_response,
                           field_of(previous, &sWaypointValues::weapons_low_response), RESPONSE_KEYWORDS,
                           "Bad weapons low response")
           && write_choice(file, KR_Fuel_Low, values.fuel_low_response,
                           field_of(previous, &sWaypointValues::fuel_low_response), RESPONSE_KEYWORDS,
                           "Bad fuel low response")
           && write_damage(file, values, previous);
}

bool write_flags(sTokenFile& file, const sWaypointValues& values)
{
    return (!values.non_alterable || write_item(file, KR_Non_Alterable, std::string_view()))
           && (!values.target_zone || write_item(file, KR_Target_Zone, std::string_view()));
}

}  // namespace

bool waypoint_values_read(sTokenFile& file, TokenId id, sWaypointValues& values)
{
    switch (id) {
    case KR_Position:
        world_log("Reading waypoint position");
        read_or_report(file, "Cannot read position", values.position);
        return true;
    case KR_WayPoint_Marker:
        world_log("Reading waypoint marker object name");
        read_or_report(file, "Cannot read waypoint marker object name", values.marker_name);
        return true;
    case KR_Height: read_choice(file, values.height_level, HEIGHT_KEYWORDS, HEIGHT_CHOICE); return true;
    case KR_Speed: read_speed(file, values); return true;
    case KR_Formation: read_formation(file, values); return true;
    case KR_AOC_Threat: read_choice(file, values.threat_action, ACTION_KEYWORDS, THREAT_CHOICE); return true;
    case KR_AOC_Non_Threat:
        read_choice(file, values.non_threat_action, ACTION_KEYWORDS, NON_THREAT_CHOICE);
        return true;
    case KR_Weapons_Low:
        read_choice(file, values.weapons_low_response, RESPONSE_KEYWORDS, WEAPONS_LOW_CHOICE);
        return true;
    case KR_Fuel_Low: read_choice(file, values.fuel_low_response, RESPONSE_KEYWORDS, FUEL_LOW_CHOICE); return true;
    case KR_Damage: read_damage(file, values); return true;
    case KR_Non_Alterable: values.non_alterable = true; return true;
    case KR_Target_Zone: values.target_zone = true; return true;
    default: return false;
    }
}

void waypoint_values_cap_speed(sWaypointValues& values)
{
    values.speed = std::min(values.speed, WAYPOINT_SPEED_CAPS[static_cast<u32>(values.height_level) % HEIGHT_LEVELS]);
}

bool waypoint_values_write(sTokenFile& file, const sWaypointValues& values, const sWaypointValues* previous)
{
    return write_place(file, values) && write_choices(file, values, previous) && write_flags(file, values);
}
