// The editor's commands on the selected objects: onto the ground, upright on its slope, deleted, in finer or coarser
// detail, into the world file or the mission file, onto a side, named, and the dialogs of bomber runs and rally points.
#pragma once

#include <string_view>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/World/Classes.h"

// Once a frame, after the tool: the held keys that set objects on the ground, on its slope, and delete them.
void editor_apply_selection_keys();

// Of the selected objects only, or of the whole world's view. 1 to 10.
void editor_change_detail(bool down, bool selected_only);
constexpr u32 EDITOR_FINEST_DETAIL = 10;

void editor_toggle_mission_objects();
void editor_set_side(Side side);
// Opens the dialog of the one selected bomber flight or rally point. False for any other selection.
bool editor_edit_object();
// The names of the selected objects, in a dialog.
void editor_name_objects();

// Gives the object the name, or takes its name away for an empty one. False, with the reason reported, when another
// object has that name or the table takes no more names; the object then keeps its old one.
bool editor_rename_object(Handle object, std::string_view name);

// An object's frame standing on the ground's normal there, facing world z as far as the slope lets it.
Mat3 editor_frame_on_slope(const Vec3& normal);
