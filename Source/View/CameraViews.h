// What the files of `Mobile_Camera` share.
#pragma once

#include "Source/View/Camera.h"

// The form's handlers.
ViewMode camera_set_mode(sMobileCamera& camera, ViewMode mode, Handle object);
void camera_view_move(sMobileCamera& camera, ViewCommand command);
void camera_update(sMobileCamera& camera);

// A point of the frame that the object's position and angles make.
inline Vec3 point_beside(const sWorld& object, const Vec3& offset)
{
    return object.position + offset * angles_to_rotation(object.angles);
}

// Where the orbit's angles and distance put the camera, in the orbit views or on the pole.
Vec3 camera_orbit_position(const sMobileCamera& camera);

void camera_keep_above_ground(sMobileCamera& camera);

// These two set the matrix themselves.
void camera_update_inside(sMobileCamera& camera);
void camera_update_weapon_view(sMobileCamera& camera);

// To the newest weapon, or from the one that it rides to the one launched before. False when there is none.
bool camera_choose_weapon(sMobileCamera& camera);
