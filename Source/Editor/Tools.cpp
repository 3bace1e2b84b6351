// The editor's tools that act on the selection: move, rotate and create, and the idle tool.
#include "Source/Editor/Tools.h"

#include <optional>
#include <string>

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/Placement.h"
#include "Source/Editor/Selection.h"
#include "Source/Editor/WorldEdits.h"
#include "Source/Object/Ground/Grunit.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Heli/HeliFile.h"
#include "Source/View/Camera.h"
#include "Source/World/WorldFile.h"

namespace {

constexpr float MOVE_STEP = 0.5f;  // metres a second with an arrow key
constexpr float FAST_MOVE = 10.0f;
constexpr float TURN_PER_PIXEL = 0.00785398f;  // radians: a quarter turn for 200 pixels
constexpr float ARROW_PIXELS = 5.0f;           // an arrow key counts as so many pixels a frame
constexpr float FAST_TURN = 4.0f;

i32 previous_x = 0, previous_y = 0;

// What the create tool takes, told when it is given objects.
const std::string CREATE_SELECTION_HINT =
    "New objects stand in front of the camera, under the pointer, when nothing is selected, or one on each selected "
    "point of the ground, at most "
    + std::to_string(CREATE_MOST_OBJECTS)
    + ". Click the sky to select nothing; "
      "click the ground for a point, and Ctrl+click for more.";

Vec3 place(const sWorld& object)
{
    return object.position;
}

// Whether the tool may act on the selection this frame; it tells the user once why not.
bool selection_usable(const sMobileCamera& camera)
{
    const sEditorHeld& held = editor_keys.held;
    if (!editor_mouse.left_down && !held.arrow())
        return false;
    sEditorRay ray;
    if (!held.arrow() && !editor_pointer_ray(camera, editor_mouse.x, editor_mouse.y, ray))
        return false;
    const EditorPickKind kind = editor_selection_kind();
    if (kind == EditorPickKind::Object)
        return true;
    editor_mouse.left_down = false;
    editor_ask(kind == EditorPickKind::None ? EditorCommand::NothingSelected : EditorCommand::InvalidSelection);
    return false;
}

// Ground units and helicopters then stand where a load of the mission would stand them: on the ground along its
// slope, or on their gear, from the position and direction that the file will hold.
void set_matrix(Handle object, const Mat3& rotation, const Vec3& position)
{
    editor_note_world_edit(object);
    sGrunit* unit = grunit_object(object);
    sHelis* heli = heli_object(object);
    if (!unit && !(heli && heli->type)) {
        handle_send(object, MSG_SET_MATRIX, {rotation, position});
        return;
    }
    handle_send(object, MSG_SET_MATRIX, world_placement_as_saved({rotation, position}));
    if (unit) {
        grunit_stand_on_ground(*unit);
        if (sSarge* squad = sarge_object(unit->squad))
            sarge_follow_first_member(*squad);  // so that the squad is saved where a load would put it
    } else
        heli_stand_on_ground(*heli);
}

std::optional<Vec3> arrow_move(const sMobileCamera& camera, bool ctrl)
{
    const sEditorHeld& held = editor_keys.held;
    const float step = frame_clock.frame_time * MOVE_STEP * (held.shift() ? FAST_MOVE : 1.0f);
    const float sideways = (held.rarrow ? step : 0.0f) - (held.larrow ? step : 0.0f);
    const float onwards = (held.uarrow ? step : 0.0f) - (held.darrow ? step : 0.0f);
    const Vec3 d = ctrl ? Vec3{sideways, 0.0f, onwards} : Vec3{sideways, onwards, 0.0f};
    const float h = camera.angles.yaw;
    return Vec3{d.x * std::cos(h) + d.z * std::sin(h), d.y, d.z * std::cos(h) - d.x * std::sin(h)};
}

// Where the pointer's ray meets the plane through the centre: facing the camera, or level with ctrl.
std::optional<Vec3> pointer_move(const sMobileCamera& camera, const Vec3& centre, bool ctrl)
{
    sEditorRay ray;
    if (!editor_pointer_ray(camera, editor_mouse.x, editor_mouse.y, ray))
        return std::nullopt;
    const Vec3 normal = ctrl ? AXIS_Y : vec3_mul_mat3({0.0f, 0.0f, -1.0f}, camera.matrix.rotation);
    const float den = vec3_dotf(ray.direction, normal);
    if (den == 0.0f)
        return std::nullopt;
    const float t = (vec3_dotf(centre, normal) - vec3_dotf(ray.origin, normal)) / den;
    if (t <= 0.0f)
        return std::nullopt;
    const Vec3 hit = ray.origin + ray.direction * t;
    if (hit == centre)
        return std::nullopt;
    return hit - centre;
}

// Rows that drifted from a right angle are set square again, keeping the up axis.
Mat3 squared(const Mat3& m)
{
    return placement_frame(m.up, m.forward);
}

}  // namespace

void editor_tools_reset_pointer()
{
    previous_x = editor_mouse.x;
    previous_y = editor_mouse.y;
}

i32 editor_tool_move(const sMobileCamera& camera)
{
    const bool ctrl = editor_keys.held.ctrl();
    const i32 result = ctrl ? EDITOR_TARGET_GROUND : EDITOR_TARGET_OBJECT;
    if (!selection_usable(camera))
        return result;
    const std::vector<Handle> objects = editor_selected_objects();
    const Vec3 centre = editor_selection_centre();
    const std::optional<Vec3> delta =
        editor_keys.held.arrow() ? arrow_move(camera, ctrl) : pointer_move(camera, centre, ctrl);
    if (!delta)
        return result;
    for (const Handle handle : objects) {
        if (const sWorld* object = world_object(handle))
            set_matrix(handle, object->matrix.rotation, place(*object) + *delta);
    }
    return result;
}

Mat3 editor_rotation_for(float dx, float dy, bool ctrl)
{
    Mat3 turn = MAT3_IDENTITY;
    mat3_rotate_y(turn, dx * TURN_PER_PIXEL);
    if (!ctrl)
        mat3_rotate_x(turn, dy * TURN_PER_PIXEL);
    else
        mat3_rotate_z(turn, dy * TURN_PER_PIXEL);
    return turn;
}

i32 editor_tool_rotate(const sMobileCamera& camera)
{
    const sEditorHeld& held = editor_keys.held;
    const i32 result =
        (held.ctrl() ? EDITOR_TARGET_GROUND : EDITOR_TARGET_OBJECT) + (held.shift() ? EDITOR_TARGET_ALT : 0);
    const std::vector<Handle> objects = editor_selected_objects();
    if (held.resetrot) {
        for (const Handle handle : objects)
            set_matrix(handle, MAT3_IDENTITY, world_object(handle)->position);
        return result;
    }
    if (!selection_usable(camera))
        return result;
    float dx = static_cast<float>(editor_mouse.x - previous_x), dy = static_cast<float>(editor_mouse.y - previous_y);
    if (held.arrow()) {
        dx = (held.rarrow ? ARROW_PIXELS : 0.0f) - (held.larrow ? ARROW_PIXELS : 0.0f);
        dy = (held.uarrow ? ARROW_PIXELS : 0.0f) - (held.darrow ? ARROW_PIXELS : 0.0f);
    }
    if (dx == 0.0f && dy == 0.0f)
        return result;
    if (held.shift())
        dx *= FAST_TURN, dy *= FAST_TURN;
    Mat3 turn = editor_rotation_for(dx, dy, held.ctrl());
    if (held.vrot) {
        const Mat3& view = camera.matrix.rotation;
        turn = mat3_transposed(view) * turn * view;
    }
    const Vec3 centre = editor_selection_centre();
    for (const Handle handle : objects) {
        const sWorld& object = *world_object(handle);
        const Vec3 pivot = editor_keys.scroll_lock ? object.position : centre;
        set_matrix(handle, squared(object.matrix.rotation * turn), (object.position - pivot) * turn + pivot);
    }
    return result;
}

i32 editor_tool_idle()
{
    if (editor_mouse.click != EditorClick::LeftUp)
        return EDITOR_TARGET_OBJECT;
    const EditorPickKind kind = editor_selection_kind();
    if (kind != EditorPickKind::Object) {
        editor_mouse.left_down = false;
        editor_ask(kind == EditorPickKind::None ? EditorCommand::NothingSelected : EditorCommand::InvalidSelection);
    }
    return EDITOR_TARGET_OBJECT;
}

i32 editor_ask_create_objects(sEditorCreateDialog& dialog)
{
    return editor_callbacks_started()
               ? editor_ask(EditorCommand::CreateObjects, reinterpret_cast<std::intptr_t>(&dialog))
               : 0;
}

std::vector<Mat34> editor_placement_at(const sEditorCreateDialog& dialog, const Vec3& point, const Mat3& camera)
{
    const auto axes = [&](i32 option, bool relative) {
        std::pair<Vec3, Vec3> pair = option == 2   ? std::pair{AXIS_Y, Vec3{0, 0, -1}}
                                     : option == 3 ? std::pair{AXIS_Z, AXIS_Y}
                                                   : std::pair{AXIS_X, AXIS_Y};
        if (relative)
            pair = {vec3_mul_mat3(pair.first, camera), vec3_mul_mat3(pair.second, camera)};
        return pair;
    };
    const auto [a, b] = axes(dialog.layout_axis, dialog.layout_camera_relative);
    const auto [forward, up] = axes(dialog.orientation_axis, dialog.orientation_camera_relative);
    const Mat3 orientation = placement_frame(up, forward);
    std::vector<Mat34> matrices;
    const u32 count = std::clamp<u32>(dialog.count, 1, CREATE_MOST_OBJECTS);
    for (const Vec3& position : placement_ring(point, count, dialog.spacing, mat3_look_along(a, b)))
        matrices.push_back({orientation, position});
    return matrices;
}

namespace {

// At the pointer, on the plane that faces the camera at the dialog's distance; none when the dialog is cancelled or
// the plane cannot be reached.
std::optional<std::vector<Mat34>> placement_at_pointer(const sMobileCamera& camera, sEditorCreateDialog& dialog)
{
    sEditorRay ray;
    if (!editor_pointer_ray(camera, editor_mouse.x, editor_mouse.y, ray))
        return std::nullopt;
    dialog.field_mask = 0xFFFF;
    if (!editor_ask_create_objects(dialog))
        return std::nullopt;
    const Mat3& view = camera.matrix.rotation;
    const float den = vec3_dotf(ray.direction, view.forward);
    const float t = den == 0.0f ? 0.0f : dialog.camera_distance / den;
    if (t <= 0.0f)
        return std::nullopt;
    return editor_placement_at(dialog, ray.origin + ray.direction * t, view);
}

// One object on each selected ground point; none when the dialog is cancelled.
std::optional<std::vector<Mat34>> placement_on_selected_points(sEditorCreateDialog& dialog)
{
    std::vector<Vec3> points, normals;
    for (const sEditorPick& pick : editor_selection()) {
        points.push_back({pick.point[0], pick.point[1], pick.point[2]});
        normals.push_back({pick.normal[0], pick.normal[1], pick.normal[2]});
    }
    dialog.flags = CREATE_ON_POINTS;
    dialog.field_mask = 3;
    dialog.count = static_cast<u32>(points.size());
    if (!editor_ask_create_objects(dialog))
        return std::nullopt;
    return placement_on_points(points, normals);
}

// The select tool, with the new objects as the selection.
void select_created(const std::vector<Handle>& created)
{
    editor_cb_set_state(EDITOR_STATE_TOOL, static_cast<i32>(EditorTool::Select));
    for (const Handle object : created) {
        editor_note_world_edit(object);
        editor_selection_add(
            {.kind = EditorPickKind::Object, .object = object, .ground_unit = handle_send(object, MSG_IS_GRUNIT) != 0});
    }
}

}  // namespace

i32 editor_tool_create(const sMobileCamera& camera)
{
    // A click whose press and release fall in one frame is a press too.
    if (!editor_mouse.left_down && editor_mouse.click != EditorClick::LeftUp)
        return EDITOR_TARGET_OBJECT;
    editor_mouse.left_down = false;  // one press, one placement
    editor_mouse.click = EditorClick::None;
    const EditorPickKind kind = editor_selection_kind();
    if (kind == EditorPickKind::Object) {
        editor_ask(EditorCommand::InvalidSelection, reinterpret_cast<std::intptr_t>(CREATE_SELECTION_HINT.c_str()));
        return EDITOR_TARGET_OBJECT;
    }
    sEditorCreateDialog dialog{};
    dialog.object_type = -1;
    std::optional<std::vector<Mat34>> matrices =
        kind == EditorPickKind::None ? placement_at_pointer(camera, dialog) : placement_on_selected_points(dialog);
    std::vector<Handle> created;
    if (matrices
        && editor_create_objects({static_cast<u32>(dialog.object_type), dialog.reference_name, std::move(*matrices)},
                                 &created))
        select_created(created);
    return EDITOR_TARGET_OBJECT;
}
