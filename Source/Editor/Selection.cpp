// What the editor's tools work on: the selected objects, or the selected points on the ground, and the pick of what
// lies under the pointer.
#include "Source/Editor/Selection.h"

#include <algorithm>
#include <cmath>

#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Camera.h"
#include "SDK/Terrain/Ray.h"
#include "Source/Editor/Commands.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Tools.h"
#include "Source/View/Camera.h"
#include "Source/View/DebugDrawing.h"
#include "Source/World/Ground.h"
#include "Source/World/ViewDb.h"

namespace {

constexpr float GROUND_REACH = 5000.0f;  // metres along the pointer's ray
constexpr u32 HOVER_HIGHLIGHT = HIGHLIGHT_ONCE | HIGHLIGHT_BRIGHT;
constexpr u32 SELECTED_HIGHLIGHT = HIGHLIGHT_ONCE | HIGHLIGHT_AMBER;
constexpr Colour SIGN_COLOUR = 0xFFFFFFFF;

// Three arrow heads at 120 degrees, pointing outwards, a little above the ground.
constexpr Vec3 SIGN[3][3] = {{{0, 0.2f, 1}, {-1, 0.2f, 3}, {1, 0.2f, 3}},
                             {{-0.86f, 0.2f, -0.5f}, {-2.1f, 0.2f, -2.37f}, {-3.1f, 0.2f, -0.63f}},
                             {{0.86f, 0.2f, -0.5f}, {3.1f, 0.2f, -0.63f}, {2.1f, 0.2f, -2.37f}}};

struct sSelectionModule {
    bool active;
    std::vector<sEditorPick> picks;  // newest first
};
sSelectionModule module;

bool same_thing(const sEditorPick& a, const sEditorPick& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == EditorPickKind::Object)
        return a.object == b.object;
    return a.point[0] == b.point[0] && a.point[1] == b.point[1] && a.point[2] == b.point[2];
}

Vec3 place_of(const sEditorPick& pick)
{
    if (pick.kind == EditorPickKind::Ground)
        return {pick.point[0], pick.point[1], pick.point[2]};
    const sWorld* object = world_object(pick.object);
    return object ? object->position : Vec3{};
}

void drop_gone_objects()
{
    std::erase_if(module.picks, [](const sEditorPick& pick) {
        return pick.kind == EditorPickKind::Object && !world_object(pick.object);
    });
    if (editor_pick.kind == EditorPickKind::Object && !world_object(editor_pick.object))
        editor_pick = {};
}

// While a joystick view button is held the camera turns to face the selection's centre.
void face_selection(sMobileCamera& camera)
{
    const sEditorHeld& held = editor_keys.held;
    if (!(held.jvx || held.jvy) || module.picks.empty())
        return;
    const Vec3 d = editor_selection_centre() - camera.position;
    const float heading = std::atan2(d.x, d.z);
    const float along = d.z * std::cos(-heading) - d.x * std::sin(-heading);
    const float pitch = -std::atan2(d.y, along);
    obj_send(camera, MSG_SET_MATRIX, {angles_to_rotation({pitch, heading, 0.0f}), camera.position});
}

i32 select_tool(const sMobileCamera& camera)
{
    const bool adding = editor_keys.held.ctrl();
    sEditorPick pick{};
    const bool picked = editor_pick_under_cursor(camera, pick) != EditorPickKind::None;
    if (editor_mouse.click == EditorClick::LeftUp) {
        if (!picked || !adding)
            editor_selection_clear();
        if (picked && !editor_selection_add(pick))
            editor_ask(EditorCommand::InvalidSelection);
    }
    return adding ? EDITOR_TARGET_GROUND : EDITOR_TARGET_OBJECT;
}

Vec3 vec_of(const float (&v)[3])
{
    return {v[0], v[1], v[2]};
}

}  // namespace

bool editor_selection_init()
{
    if (module.active)
        return false;
    editor_pick = {};
    editor_selection_clear();
    module.active = true;
    return true;
}

bool editor_selection_tidy()
{
    if (!module.active)
        return false;
    editor_selection_clear();
    editor_pick = {};
    module.active = false;
    return true;
}

std::span<const sEditorPick> editor_selection()
{
    return module.picks;
}

EditorPickKind editor_selection_kind()
{
    return module.picks.empty() ? EditorPickKind::None : module.picks.front().kind;
}

bool editor_is_selected(const sEditorPick& pick)
{
    return std::ranges::any_of(module.picks, [&](const sEditorPick& held) { return same_thing(held, pick); });
}

bool editor_selection_add(const sEditorPick& pick)
{
    if (pick.kind == EditorPickKind::None || (!module.picks.empty() && editor_selection_kind() != pick.kind)
        || editor_is_selected(pick))
        return false;
    module.picks.insert(module.picks.begin(), pick);
    return true;
}

void editor_selection_clear()
{
    module.picks.clear();
}

std::vector<Handle> editor_selected_objects()
{
    std::vector<Handle> objects;
    for (const sEditorPick& pick : module.picks) {
        if (pick.kind == EditorPickKind::Object && world_object(pick.object))
            objects.push_back(pick.object);
    }
    return objects;
}

Vec3 editor_selection_centre()
{
    Vec3 sum{};
    for (const sEditorPick& pick : module.picks)
        sum += place_of(pick);
    return module.picks.empty() ? sum : sum * (1.0f / static_cast<float>(module.picks.size()));
}

void editor_tool_changed(i32 tool)
{
    if (!module.active)
        return;
    editor_pick.kind = EditorPickKind::None;
    editor_mouse.click = EditorClick::None;
    if (tool == static_cast<i32>(EditorTool::Select))
        editor_selection_clear();
    editor_tools_reset_pointer();
}

i32 editor_tool_frame(sMobileCamera& camera, i32 tool)
{
    if (!module.active || tool < 0 || tool >= EDITOR_TOOLS)
        return EDITOR_TARGET_OBJECT;
    drop_gone_objects();
    face_selection(camera);
    i32 target = EDITOR_TARGET_OBJECT;
    switch (static_cast<EditorTool>(tool)) {
    case EditorTool::Select: target = select_tool(camera); break;
    case EditorTool::Move: target = editor_tool_move(camera); break;
    case EditorTool::Rotate: target = editor_tool_rotate(camera); break;
    case EditorTool::Create: target = editor_tool_create(camera); break;
    case EditorTool::Idle: target = editor_tool_idle(); break;
    }
    editor_apply_selection_keys();
    editor_mouse.click = EditorClick::None;
    editor_tools_reset_pointer();
    return target;
}

bool editor_pointer_ray(const sMobileCamera& camera, i32 x, i32 y, sEditorRay& ray)
{
    if (!camera.camera)
        return false;
    const sRect view = camera_get_viewport(*camera.camera);
    if (x < view.x || x > view.x + view.width || y < view.y || y > view.y + view.height)
        return false;
    ray.origin = camera.camera->placement.position;
    ray.direction = camera_screen_to_direction(*camera.camera, {static_cast<float>(x), static_cast<float>(y)});
    return true;
}

EditorPickKind editor_pick_under_cursor(const sMobileCamera& camera, sEditorPick& out)
{
    out = {};
    sEditorRay ray;
    if (editor_pointer_ray(camera, editor_mouse.x, editor_mouse.y, ray)) {
        const std::optional<sViewHit> object = viewdb_ray_search(ray.origin, ray.direction, RayTest::Triangles);
        std::optional<sTerrainHit> ground;
        if (world_terrain)
            ground = terrain_ray_intersect(*world_terrain, {ray.origin, ray.direction, GROUND_REACH});
        const float ground_distance =
            ground ? static_cast<float>(vec3_length_squared(ground->point - ray.origin)) : 3.4e38f;
        if (object && world_object(object->object) && object->distance_squared <= ground_distance) {
            out.kind = EditorPickKind::Object;
            out.object = object->object;
            out.ground_unit = handle_send(object->object, MSG_IS_GRUNIT);
        } else if (ground) {
            out.kind = EditorPickKind::Ground;
            for (int i = 0; i < 3; ++i) {
                out.point[i] = ground->point[i];
                out.normal[i] = ground->normal[i];
            }
        }
    }
    editor_pick = out;
    return out.kind;
}

bool editor_draw_selection(const sMobileCamera& camera)
{
    bool drawn = false;
    if (editor_pick.kind != EditorPickKind::None && !editor_is_selected(editor_pick)) {
        if (editor_pick.kind == EditorPickKind::Ground)
            drawn |= editor_draw_ground_sign(camera, vec_of(editor_pick.point), vec_of(editor_pick.normal), true);
        else
            handle_send(editor_pick.object, Highlight, HOVER_HIGHLIGHT);
    }
    for (const sEditorPick& pick : module.picks) {
        if (pick.kind == EditorPickKind::Ground)
            drawn |= editor_draw_ground_sign(camera, vec_of(pick.point), vec_of(pick.normal), false);
        else if (!editor_keys.held.display)
            handle_send(pick.object, Highlight, SELECTED_HIGHLIGHT);
    }
    return drawn;
}

bool editor_draw_ground_sign(const sMobileCamera& camera, const Vec3& point, const Vec3& normal, bool spinning)
{
    if (!camera.camera)
        return false;
    const float turn = spinning ? std::fmod(SHORT_TWO_PI * frame_clock.run_time, SHORT_TWO_PI) - SHORT_PI<float> : 0.0f;
    const Mat3 frame = mat3_axis_angle(normal, turn);
    bool drawn = false;
    for (const auto& triangle : SIGN) {
        Vec3 corners[4];
        for (int i = 0; i < 3; ++i)
            corners[i] = vec3_mul_mat3(triangle[i], frame) + point;
        corners[3] = corners[0];
        drawn |= debug_draw_object_frame(*camera.camera, corners, SIGN_COLOUR);
    }
    return drawn;
}
