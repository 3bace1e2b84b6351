// `Mobile_Camera`, the object that carries the game's eye. It is in no database: each drawn frame sends it MSG_AI_STEP.
#pragma once

#include <vector>

#include "Platform/Rect.h"
#include "Source/Core/GameState.h"
#include "Source/World/Mobile.h"

struct sCamera;

// Input maps and tutorial scripts hold these numbers.
enum class ViewMode : i32 {
    Frozen = -3,
    Editor = -2,
    DisplayZoom = -1,  // inside, with the eye before one of the cockpit's displays
    Inside = 0,
    Chase = 1,
    FlyBy = 2,
    Dropped = 3,
    Pole = 4,
    FrozenOffset = 5,
    FixedOffset = 6,
    Padlock = 7,  // inside, with the head following an object
    Target = 9,
    Still = 12,
    Drop = 13,  // only a request: it stores the spot for `Dropped`
    NextObject = 14,
    GroundUnit = 15,
    Object = 16,
    Weapon = 17,
};

// The last five are the cockpit's alone.
enum class ViewCommand : i32 { Up, Down, Left, Right, ZoomIn, ZoomOut, Centre, FirstSnap, LastSnap = FirstSnap + 3 };

struct sCameraSetUp {
    float field_of_view;  // radians across
    const sRect* clip_rect;
    float near, far;
    const Mat34* matrix;  // null for the identity
    ViewMode mode;
};

// One of the player's weapons in flight.
struct sWeaponView {
    Handle weapon;
    float pitch_rate;  // of a bomb: 1 / the seconds that it will fall
    float launch_time;
};

struct sMobileCamera : sMobile {
    sCamera* camera;  // null until MSG_CAMERA_CREATE
    ViewMode view_mode;
    bool chase_snap;  // the chase view does not trail behind
    Handle follow;    // what the chase, fly-by, pole, fixed-offset and padlock views look at

    Handle orbit_target;
    Vec3 orbit_centre;  // stays when the target goes
    float orbit_distance, orbit_min_distance;
    float orbit_pitch, orbit_yaw;

    std::vector<sWeaponView>* weapon_views;  // the oldest first; null when there are none
    Handle weapon_view;

    std::array<Handle, 3> side_cursors;  // where `camera_cycle_target` stands, by Side
    Handle heli_cursor;

    bool is_inside() const
    {
        return view_mode == ViewMode::Inside || view_mode == ViewMode::DisplayZoom || view_mode == ViewMode::Padlock;
    }
    bool is_orbiting() const
    {
        return view_mode == ViewMode::Target || (view_mode >= ViewMode::NextObject && view_mode <= ViewMode::Object);
    }
};

// Makes the renderer's camera, or sets it up anew.
constexpr Method<void(const sCameraSetUp& set_up)> MSG_CAMERA_CREATE{52};
// The renderer looks through it from now on. False before MSG_CAMERA_CREATE.
constexpr Method<bool()> MSG_MOBILE_CAMERA_53{53};
// Answers the previous mode, which stays when the new one lacks what it needs. `object` is for Padlock and Object.
constexpr Method<ViewMode(ViewMode mode, Handle object)> Set_Mode{54};
// One frame of steering. The inside view passes it on to the cockpit.
constexpr Method<void(ViewCommand command)> View_Move{56};

// Where ViewMode::Drop has left the camera.
struct sDropView {
    bool stored;
    sAngles angles;
    Vec3 position;
};
inline sDropView drop_view;

constexpr u32 FIXED_OFFSET_COUNT = 11;
constexpr u32 FIRST_FLYBY_PRESET = FIXED_OFFSET_COUNT - 1;  // so that the first fixed view is the first preset
inline u32 flyby_preset = FIRST_FLYBY_PRESET;

// Added to the eye in the inside views; the player's flight model writes it.
inline Vec3 view_shake_offset;

// What a crash seen from the pilot's seat does: the camera moves out to the chase view, and the helicopter is wrecked
// unless it is spared. The player's helicopter fills it in.
enum class InsideCrash { None, Spared, Wrecked };
inline InsideCrash (*inside_crash_hook)(const sWorld& heli, bool eye_in_ground) = nullptr;
// The target of that helicopter's gunner, for the target view; 0 for none. The helicopters fill it in.
inline Handle (*gun_target_hook)(Handle heli) = nullptr;

// The player's own choice, which holds again when the weapon view ends.
inline bool ir_view_wanted = false;
// A Shift key is held.
inline bool view_fast = false;
// Flies the camera while the editor has it (ViewMode::Editor): its place, its angles and the frame's seconds.
inline void (*camera_editor_steer)(Vec3& position, sAngles& angles, float seconds) = nullptr;

inline Handle form_Mobile_Camera = 0;
bool mobile_camera_register();

// Null between missions.
inline sMobileCamera* main_camera_object()
{
    return obj_get<sMobileCamera>(main_camera);
}

enum class CycleStep : i32 { Next, Previous, Nearest, NextHeli, PreviousHeli };

// Orbits another object of that side.
void camera_cycle_target(Handle camera, CycleStep step, Side side);

// The weapons that ViewMode::Weapon can ride: from their launch to their end.
void object_link_add(Handle camera, Handle weapon);
void object_link_remove(Handle camera, Handle weapon);
