// What the editor's tools work on: the selected objects, or the selected points on the ground, and the pick of what
// lies under the pointer. Both hold handles, and objects that have gone are dropped at the start of each tool step.
#pragma once

#include <span>
#include <vector>

#include "SDK/GEN/Objects/ObjectTable.h"
#include "Shared/Editor/Plugin.h"

struct sMobileCamera;

// The current pick, which follows the pointer in the select tool.
inline sEditorPick editor_pick{};

bool editor_selection_init();
bool editor_selection_tidy();

// Newest first; all of one kind.
std::span<const sEditorPick> editor_selection();
EditorPickKind editor_selection_kind();
// False when it would mix objects and points, when the thing is selected already, or when memory runs out.
bool editor_selection_add(const sEditorPick& pick);
void editor_selection_clear();
// The objects of the selection, newest first, that are still there.
std::vector<Handle> editor_selected_objects();

// Whether the thing is selected.
bool editor_is_selected(const sEditorPick& pick);

// Called when the tool word changes.
void editor_tool_changed(i32 tool);

// The step of each frame for the current tool; answers what the tool points at (the state's target word).
i32 editor_tool_frame(sMobileCamera& camera, i32 tool);

// The ray through a pixel of the game's picture, from the camera. False outside its view.
struct sEditorRay {
    Vec3 origin, direction;
};
bool editor_pointer_ray(const sMobileCamera& camera, i32 x, i32 y, sEditorRay& ray);

// What lies under the pointer: the nearer of the nearest object and the ground. It becomes `editor_pick`.
EditorPickKind editor_pick_under_cursor(const sMobileCamera& camera, sEditorPick& out);

// The mean of the selected places: objects' positions or the points.
Vec3 editor_selection_centre();

// Inside the 3-D scene: the hovered and the selected things.
bool editor_draw_selection(const sMobileCamera& camera);
bool editor_draw_ground_sign(const sMobileCamera& camera, const Vec3& point, const Vec3& normal, bool spinning);
