// `Taxi_Plane`: an aeroplane that nobody flies.
#include "Source/Object/Aircraft/TaxiPlane.h"

#include <cmath>

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Audio/Ambient.h"
#include "Source/Audio/SoundFile.h"
#include "Source/Object/Aircraft/FlightModes.h"
#include "Source/World/Ground.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr std::string_view ENGINE_SOUND = "taxi1";
constexpr float SOUND_NEAR = 100.0f, SOUND_FAR = 500.0f;  // metres
constexpr float FAR_AWAY = 1000000.0f;                    // metres, so that the first frame of a mode comes nearer

void taxi_plane_construct(sTaxiPlane& plane)
{
    form_send(plane, form_Mobile, MSG_CONSTRUCT);
    plane.flags |= OBJECT_NEVER_SAVED;
    plane.weapon_type = NO_WEAPON;
    plane.last_distance = FAR_AWAY;
    plane.ambient.normal = ENGINE_SOUND;
    plane.ambient.has_range = true;
    plane.ambient.min_distance = SOUND_NEAR;
    plane.ambient.max_distance = SOUND_FAR;
    plane.ambient.level = FxLevel::Medium;
}

void taxi_plane_destroy(sTaxiPlane& plane)
{
    form_send(plane, form_Mobile, MSG_DESTROY);
}

// A parked aeroplane is neither seen nor heard.
void show_when_moving(sTaxiPlane& plane)
{
    const bool parked = plane.mode == FlightMode::Parked;
    if (parked && plane.ambient.is_started())
        ambient_sound_stop(plane.ambient);
    else if (!parked && !plane.ambient.is_started())
        ambient_sound_start(plane.handle, plane.ambient);
    if (plane.shape)
        plane.shape->set_hidden(parked);
}

void ask_owner(sTaxiPlane& plane)
{
    plane.aligned = false;
    plane.last_distance = FAR_AWAY;
    if (!handle_send(plane.owner, MSG_AIRFIELD_142, plane))
        plane.mode = FlightMode::Delete;  // its owner is gone
}

void taxi_plane_update(sTaxiPlane& plane)
{
    const sAircraftType* type = aircraft_type_at(plane.type);
    if (!type || plane.removal_queued)
        return;
    show_when_moving(plane);
    plane.speed = std::min(plane.speed, type->max_speed);
    plane.wanted_speed = std::min(plane.wanted_speed, type->max_speed);
    if (flight_mode_step(plane, *type))
        ask_owner(plane);
    if (plane.shape) {
        world_place_shape(plane, plane.matrix);
        world_update_location(plane);
    }
}

// Its up axis follows the slope beneath it.
void taxi_plane_sit_on_ground(sTaxiPlane& plane)
{
    const sAircraftType* type = aircraft_type_at(plane.type);
    Vec3 normal = AXIS_Y;
    const float ground = ground_height_at_2(plane.position.x, plane.position.z, &normal);
    Mat3& rotation = plane.matrix.rotation;
    mat3_rotate_x(rotation, std::atan2(vec3_dotf(normal, rotation.forward), vec3_dotf(normal, rotation.up)));
    mat3_rotate_z(rotation, -std::atan2(vec3_dotf(normal, rotation.right), vec3_dotf(normal, rotation.up)));
    plane.position.y = ground + (type ? type->centre_height : 0.0f);
    mat3_set_translation(plane.matrix, plane.position);
}

bool give_shape(sTaxiPlane& plane, const sAircraftType& type)
{
    const std::string file_name = std::string(type.shape_name.view()) + ".s";
    return obj_send(plane, MSG_CREATE_SHAPE, file_name.c_str()) && plane.shape;
}

}  // namespace

sTaxiPlane* taxi_plane_create(CommonType common_type, Handle owner)
{
    const sAircraftType* type = aircraft_type_get(common_type);
    sTaxiPlane* plane = type && world_db ? obj_create<sTaxiPlane>(form_Taxi_Plane) : nullptr;
    if (!plane)
        return nullptr;
    plane->type = aircraft_type_index(common_type);
    plane->common.type = common_type;
    plane->common.side = object_get_side(owner);
    plane->weapon_type = type->weapon_type;
    plane->bombs_left = type->weapon_count;
    if (!give_shape(*plane, *type) || !obj_send(*plane, MSG_DB_ADD, *world_db)) {
        obj_delete(plane->handle);
        return nullptr;
    }
    plane->owner = owner;
    return plane;
}

bool taxi_plane_register()
{
    return mobile_register()
           && form_define<sTaxiPlane>(
               form_Taxi_Plane, "Taxi_Plane", form_Mobile,
               {method<taxi_plane_construct>(MSG_CONSTRUCT), method<taxi_plane_destroy>(MSG_DESTROY),
                method<taxi_plane_update>(MSG_UPDATE), method<taxi_plane_sit_on_ground>(MSG_TAXI_PLANE_77)});
}

void taxi_plane_tidy()
{
    free_aircraft_data();
}
