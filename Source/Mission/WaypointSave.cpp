// Writing a waypoint: only what differs from the one before it, which the reader inherits.
#include "SDK/GEN/Objects/Send.h"
#include "Shared/Token/Blocks.h"
#include "Source/Core/Reports.h"
#include "Source/Mission/OrderMethods.h"
#include "Source/Mission/Waypoint.h"
#include "Source/Mission/WaypointFile.h"
#include "Source/Object/Heli/Formations.h"

namespace {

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
const T* field_of(const sWaypoint* waypoint, T sWaypoint::*field)
{
    return waypoint ? &(waypoint->*field) : nullptr;
}

bool write_place(sTokenFile& file, const sWaypoint& waypoint)
{
    if (waypoint.marker_name.view() != NO_MARKER_NAME)
        return write_item(file, KR_WayPoint_Marker, waypoint.marker_name.view());
    return write_item(file, KR_Position, waypoint.position);
}

bool write_speed_and_formation(sTokenFile& file, const sWaypoint& waypoint, const sWaypoint* previous)
{
    if ((!previous || previous->speed != waypoint.speed) && !write_item(file, KR_Speed, waypoint.speed * KMH_PER_MS))
        return false;
    if (previous && previous->formation == waypoint.formation)
        return true;
    const sFormationOffsets* formation = formation_offsets_get(waypoint.formation);
    return !formation || write_item(file, KR_Formation, formation->name.view());
}

bool write_damage(sTokenFile& file, const sWaypoint& waypoint, const sWaypoint* previous)
{
    if (previous && previous->damage_level == waypoint.damage_level
        && previous->damage_response == waypoint.damage_response)
        return true;
    const std::optional<TokenId> response = keyword_of(waypoint.damage_response, RESPONSE_KEYWORDS);
    if (!response)
        return report_failure("Bad damage response <{}> writing waypoint data",
                              static_cast<u32>(waypoint.damage_response));
    return write_item(file, KR_Damage, waypoint.damage_level == 1 ? KR_PMC : KR_NMC, *response);
}

bool write_values(sTokenFile& file, const sWaypoint& waypoint, const sWaypoint* previous)
{
    return write_choice(file, KR_Height, waypoint.height_level, field_of(previous, &sWaypoint::height_level),
                        HEIGHT_KEYWORDS, "Bad height_level")
           && write_speed_and_formation(file, waypoint, previous)
           && write_choice(file, KR_AOC_Threat, waypoint.threat_action, field_of(previous, &sWaypoint::threat_action),
                           ACTION_KEYWORDS, "Bad aoc for threat")
           && write_choice(file, KR_AOC_Non_Threat, waypoint.non_threat_action,
                           field_of(previous, &sWaypoint::non_threat_action), ACTION_KEYWORDS, "Bad aoc for non-threat")
           && write_choice(file, KR_Weapons_Low, waypoint.weapons_low_response,
                           field_of(previous, &sWaypoint::weapons_low_response), RESPONSE_KEYWORDS,
                           "Bad weapons low response")
           && write_choice(file, KR_Fuel_Low, waypoint.fuel_low_response,
                           field_of(previous, &sWaypoint::fuel_low_response), RESPONSE_KEYWORDS,
                           "Bad fuel low response")
           && write_damage(file, waypoint, previous);
}

bool write_flags(sTokenFile& file, const sWaypoint& waypoint)
{
    return (!waypoint.non_alterable || write_item(file, KR_Non_Alterable, std::string_view()))
           && (!waypoint.target_zone || write_item(file, KR_Target_Zone, std::string_view()));
}

// An order that has nothing to write answers nothing, which is no failure.
bool write_orders(sTokenFile& file, const sWaypoint& waypoint)
{
    return write_block(file, KR_Order, [&] {
        for (const Handle order : *waypoint.orders) {
            const sObjectHeader* object = obj_get(order);
            const sForm* form = object ? obj_get<sForm>(object->form) : nullptr;
            const bool can_save = form && form->handlers[form->slot_of_method[MSG_ORDER_SAVE]];
            if (can_save && !handle_send(order, MSG_ORDER_SAVE, file))
                return false;
        }
        return true;
    });
}

}  // namespace

bool waypoint_save(sTokenFile& file, const sWaypoint& waypoint, const sWaypoint* previous)
{
    return write_block(file, KR_WayPoint, [&] {
        return write_place(file, waypoint) && write_values(file, waypoint, previous) && write_flags(file, waypoint)
               && write_orders(file, waypoint);
    });
}
