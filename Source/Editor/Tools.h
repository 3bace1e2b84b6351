// The editor's tools that act on the selection: move, rotate and create, and the idle tool. Each runs once a frame
// and answers what it points at, for the plug-in's cursor.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "Shared/Editor/Plugin.h"

struct sMobileCamera;

i32 editor_tool_move(const sMobileCamera& camera);
i32 editor_tool_rotate(const sMobileCamera& camera);
i32 editor_tool_create(const sMobileCamera& camera);
i32 editor_tool_idle();

// The plug-in's Create New Objects dialog on the record: non-zero when confirmed; 0 while the editor is not running.
i32 editor_ask_create_objects(sEditorCreateDialog& dialog);

// The pointer's place now becomes the previous one, from which the next frame's movement counts.
void editor_tools_reset_pointer();

// The turn of the rotate tool for a movement of the pointer, in pixels: about y by dx, and about x (or with `ctrl`
// about z) by dy.
Mat3 editor_rotation_for(float dx, float dy, bool ctrl);

// The matrices of the create dialog's answer at the point where it places them: one object, or a ring of them.
std::vector<Mat34> editor_placement_at(const sEditorCreateDialog& dialog, const Vec3& point, const Mat3& camera);
