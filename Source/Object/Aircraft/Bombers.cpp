// `Bombers`: a flight of one to eight aeroplanes that, at a time worked out back from the strike time, starts at the
// first point of its way in, flies it, bombs the target where the object stands, and flies out along its way out.
#include "Source/Object/Aircraft/Bombers.h"

#include "SDK/GEN/Maths/FastRoots.h"
#include "SDK/Render/Shapes/Instance.h"
#include "Source/Core/GameState.h"
#include "Source/Object/Aircraft/AircraftTypes.h"
#include "Source/Object/Aircraft/Airfield.h"
#include "Source/World/Ground.h"

namespace {

void bombers_destroy(sBombers& bombers)
{
    bombers_free_routes(bombers);
    form_send(bombers, form_World, MSG_DESTROY);
}

void resolve_point(sRoutePoint& point)
{
    const sWorldSymbol* symbol = point.name.view().empty() ? nullptr : world_symbol_find(point.name);
    const sWorld* object = symbol && symbol->kind == SymbolKind::Object ? world_object(symbol->object) : nullptr;
    if (!object)
        return;
    point.position = object->position;
    point.position.y = ground_height_at(point.position.x, point.position.z) + point.height;
}

// Along the way in, and on to the target.
float ingress_length(const sBombers& bombers)
{
    float length = 0.0f;
    for (u32 point = 1; point < bombers.ingress_count; ++point)
        length += vec3_length(bombers.ingress[point].position - bombers.ingress[point - 1].position);
    return length + vec3_length(bombers.position - bombers.ingress[bombers.ingress_count - 1].position);
}

void work_out_launch_time(sBombers& bombers)
{
    const float speed = aircraft_max_speed(bombers.aircraft_type);
    const float flight_time = speed > 0.0f ? ingress_length(bombers) / speed : 0.0f;
    bombers.launch_time = std::max(bombers.strike_time - flight_time, 0.0f);
}

void bombers_resolve_refs(sBombers& bombers)
{
    form_send(bombers, form_World, MSG_RESOLVE_REFS);
    bombers_resolve_routes(bombers);
    if (bombers.shape)
        bombers.shape->set_hidden(true);
}

float launch_heading(const sBombers& bombers)
{
    const Vec3& start = bombers.ingress[0].position;
    const Vec3& next = bombers.ingress_count > 1 ? bombers.ingress[1].position : bombers.position;
    return std::atan2(next.x - start.x, next.z - start.z);
}

// Every aeroplane starts at the first point, parked and hidden until it is its turn to leave.
void launch(sBombers& bombers)
{
    const float heading = launch_heading(bombers);
    for (u32 index = 0; index < bombers.aircraft_count; ++index) {
        sTaxiPlane* aircraft = taxi_plane_create(bombers.aircraft_type, bombers.handle);
        if (!aircraft)
            continue;
        bombers.slots[index] = {aircraft->handle, 0, BomberStage::Ingress};
        aircraft->position = aircraft->matrix.position = bombers.ingress[0].position;
        aircraft->speed = aircraft->wanted_speed = FULL_SPEED;
        aircraft->angles.yaw = heading;
    }
    bombers.launched = true;
}

void bombers_update(sBombers& bombers)
{
    if (bombers.ingress_count && bombers.egress_count && !bombers.launched && bombers.launch_time < game_state.sim_time)
        launch(bombers);
}

}  // namespace

void bombers_resolve_routes(sBombers& bombers)
{
    for (sRoutePoint& point : bombers.ingress_points())
        resolve_point(point);
    for (sRoutePoint& point : bombers.egress_points())
        resolve_point(point);
    if (bombers.ingress_count && bombers.egress_count)
        work_out_launch_time(bombers);
    bombers.position.y = ground_height_at(bombers.position.x, bombers.position.z);
}

bool bombers_register()
{
    return world_register()
           && form_define<sBombers>(form_Bombers, "Bombers", form_World,
                                    {method<world_group_construct>(MSG_CONSTRUCT), method<bombers_destroy>(MSG_DESTROY),
                                     method<bombers_update_order>(MSG_AIRFIELD_142), method<bombers_load>(MSG_LOAD),
                                     method<bombers_save>(MSG_SAVE), method<bombers_update>(MSG_UPDATE),
                                     method<bombers_resolve_refs>(MSG_RESOLVE_REFS)});
}
