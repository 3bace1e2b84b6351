// `Bombers`: a flight of one to eight aeroplanes that, at a time worked out back from the strike time, starts at the
// first point of its way in, flies it, bombs the target where the object stands, and flies out along its way out.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Shared/Editor/Records.h"
#include "Source/Object/Aircraft/TaxiPlane.h"

constexpr u32 FLIGHT_SLOTS = 8;  // the most aeroplanes of a flight
constexpr u32 MAX_ROUTE_POINTS = 64;

enum class BomberStage : u32 { Ingress, Run, Egress };

struct sBomberSlot {
    Handle aircraft;
    u32 point;  // of its route
    BomberStage stage;
};

// At a named object, so high above the ground there.
struct sRoutePoint {
    FixedText<31> name;
    float height;
    Vec3 position;  // resolved from the name; else the height above the origin
};

// The object's own position is the target.
struct sBombers : sWorld {
    std::array<sBomberSlot, FLIGHT_SLOTS> slots;
    CommonType aircraft_type;  // one of the "FIXED_WING" types
    u32 aircraft_count;
    u32 ingress_count;
    sRoutePoint* ingress;
    u32 egress_count;
    sRoutePoint* egress;
    float strike_time;  // of the mission, when the first should reach the target
    float launch_time;
    bool launched;
    float target_radius;  // half the side of the square in which bombs may fall
    float last_launch;    // when the last aeroplane left the first point
    float bomb_height;    // above the target

    std::span<sRoutePoint> ingress_points() const { return {ingress, ingress_count}; }
    std::span<sRoutePoint> egress_points() const { return {egress, egress_count}; }
};

inline Handle form_Bombers = 0;
bool bombers_register();

bool bombers_load(sBombers& bombers, sTokenFile& file);
bool bombers_save(sBombers& bombers, sTokenFile& file);
void bombers_free_routes(sBombers& bombers);
// Places the route points at their objects, and works out the launch time.
void bombers_resolve_routes(sBombers& bombers);

// The next leg of an aeroplane of the flight whose mode is done.
bool bombers_update_order(sBombers& bombers, sTaxiPlane& aircraft);

// For the editor. False for what is no `Bombers`.
bool bombers_get_editor_record(Handle object, sBombersEditRecord& record);
// The object's handle, or 0 when the record names no `Bombers` or no aeroplane type.
Handle bombers_set_from_editor_record(const sBombersEditRecord& record);

inline sBombers* bombers_object(Handle handle)
{
    return obj_as<sBombers>(handle, form_Bombers);
}
