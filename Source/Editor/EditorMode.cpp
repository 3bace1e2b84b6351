// The editor mode: the world stands still (or runs, as the user chooses), the camera flies free, and the `editor`
// plug-in's tools place, turn, name and group the world's objects.
#include "Source/Editor/EditorMode.h"

#include <cmath>
#include <string>

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "SDK/Input/InputMap.h"
#include "Source/Controls/Controls.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorEvents.h"
#include "Source/Editor/EditorGui.h"
#include "Source/Editor/EditorHost.h"
#include "Source/Editor/EditorIni.h"
#include "Source/Editor/EditorKeys.h"
#include "Source/Editor/EditorLibrary.h"
#include "Source/Editor/Selection.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/View/GameDisplay.h"
#include "Source/View/MainCamera.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr std::string_view STATE_SECTION = "State", UPDATES_KEY = "Updates";

EditorTarget edit_target = EditorTarget::MissionFile;

// Squads and their waypoints are seen only in the editor.
void show_editor_objects(bool shown)
{
    if (!world_db)
        return;
    worlddb_broadcast(*world_db, MSG_RALLY_POINT_130);
    for (const ObjectList* list : {&world_db->actives, &world_db->statics}) {
        for (const Handle object : *list) {
            if (handle_send(object, MSG_IS_SARGE) || handle_send(object, MSG_IS_SARGEWPT))
                handle_send(object, shown ? MSG_SHOW_SHAPE : MSG_HIDE_SHAPE);
        }
    }
}

void reset_display_flags()
{
    editor_mode.display_flags = EDITOR_SHOW_DEFAULT;
    editor_filter.world_objects = editor_filter.mission_objects = true;
}

std::string library_path()
{
    if (!editor_mode.library_path.empty())
        return editor_mode.library_path;
    std::string folder = files_game_folder();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + std::string(EDITOR_LIBRARY_NAME);
}

void read_updates()
{
    editor_mode.state = {};
    editor_mode.state.tool = -1;
    editor_mode.state.target = EDITOR_TARGET_OBJECT;
    const std::optional<std::string> text = editor_ini_read(STATE_SECTION, UPDATES_KEY);
    editor_cb_set_state(EDITOR_STATE_UPDATES, text ? std::atoi(text->c_str()) : 0);
    editor_cb_set_state(EDITOR_STATE_TOOL, static_cast<i32>(EditorTool::Select));
}

sEditorInit start_record()
{
    sEditorInit init{};
    init.state = editor_mode.state;
    init.settings_file = EDITOR_INI_NAME.data();
    init.data_folder = game_folders.data.c_str();
    init.host = &editor_host();
    init.callbacks = editor_callbacks();
    return init;
}

bool load_plugin()
{
    const std::string path = library_path();
    std::string why;
    if (editor_load_library(path, start_record(), why))
        return true;
    app_error_box("Could not load dynamic library {}! {}", path, why);
    return false;
}

sDeviceRequest windowed(sDeviceRequest request)
{
    request.devices = request.devices ? request.devices & ~DEVICE_HAL2 : ~DEVICE_HAL2;
    request.mode.flags = (request.mode.flags & ~MODE_FULL_SCREEN) | MODE_WINDOWED;
    return request;
}

bool suits_editor(const sDeviceRequest& request)
{
    return !(request.devices & DEVICE_HAL2)
           && (request.mode.flags & (MODE_WINDOWED | MODE_FULL_SCREEN)) == MODE_WINDOWED;
}

// The camera fits the picture again, and its view is the current one.
bool open_display(const sDeviceRequest& request)
{
    const bool opened = display_change_mode(request);
    main_camera_fit_display();
    return opened;
}

void restore_display()
{
    open_display(editor_mode.saved_display.value_or(sDeviceRequest{}));
}

bool set_editor_display()
{
    editor_mode.saved_display = display_current_request();
    const std::optional<sDeviceRequest> chosen = editor_mode.editor_display;
    return editor_set_display_mode(chosen ? &*chosen : nullptr);
}

// How far the enter got, for its undoing.
struct sEnterSteps {
    bool services, keys, camera, display;
};

void undo_enter(const sEnterSteps& steps)
{
    if (steps.keys && editor_bind_keys(false))
        bind_game_controls(true);
    if (steps.camera)
        handle_send(main_camera, Set_Mode, editor_mode.saved_camera_mode, 0);
    if (steps.display)
        restore_display();
    if (steps.services)
        editor_callbacks_stop();
    editor_selection_tidy();
    editor_mode.active = false;
}

Mat3 rotation_of(const Vec3& angles)
{
    return angles_to_rotation({angles.x, angles.y, angles.z});
}

void apply_camera_requests(sMobileCamera* camera)
{
    if (camera && (editor_mode.pending_position || editor_mode.pending_orientation)) {
        const Vec3 position = editor_mode.pending_position.value_or(camera->position);
        const Vec3 angles = editor_mode.pending_orientation.value_or(
            Vec3{camera->angles.pitch, camera->angles.yaw, camera->angles.roll});
        obj_send(*camera, MSG_SET_MATRIX, {rotation_of(angles), position});
    }
    editor_mode.pending_position.reset();
    editor_mode.pending_orientation.reset();
}

void copy_shape_name(const sEditorPick& pick, char (&out)[EDITOR_SHAPE_NAME + 1])
{
    out[0] = '\0';
    const sWorld* object = pick.kind == EditorPickKind::Object ? world_object(pick.object) : nullptr;
    if (!object)
        return;
    const std::string_view name = object->shape_name.view();
    const size_t length = std::min(name.size(), EDITOR_SHAPE_NAME);
    name.copy(out, length);
    out[length] = '\0';
}

void refresh_state(const sMobileCamera& camera)
{
    sEditorState& state = editor_mode.state;
    const Vec3 angles{camera.angles.pitch, camera.angles.yaw, camera.angles.roll};
    for (int i = 0; i < 3; ++i) {
        state.camera_position[i] = camera.position[i];
        state.camera_orientation[i] = angles[i];
    }
    state.pick = editor_pick;
    copy_shape_name(editor_pick, state.shape_name);
}

// The dialog took the buttons and the pointer's moves: none is held, and the tools look where the pointer stands now,
// not where it stood when the dialog opened.
void mouse_after_dialog()
{
    const sPointerPosition pointer = window_pointer_position();
    editor_mouse.x = pointer.x;
    editor_mouse.y = pointer.y;
    editor_mouse.left_down = editor_mouse.middle_down = editor_mouse.right_down = false;
    editor_mouse.doubled = 0;
}

}  // namespace

bool editor_is_active()
{
    return editor_mode.active;
}

EditorTarget editor_edit_target()
{
    return edit_target;
}

void editor_set_edit_target(EditorTarget target)
{
    edit_target = target;
    save_kind = target == EditorTarget::WorldFile ? SaveKind::World : SaveKind::Mission;
}

bool editor_request_enter()
{
    if (editor_mode.active || !editor_request_mode_hook)
        return fail(ERR_EDITOR_LOADED);
    editor_request_mode_hook(GameMode::Editor);
    editor_mode.pending_position.reset();
    editor_mode.pending_orientation.reset();
    reset_display_flags();
    show_editor_objects(true);
    return true;
}

bool editor_request_leave()
{
    if (!editor_mode.active || !editor_request_mode_hook)
        return fail(ERR_NOT_STARTED);
    editor_request_mode_hook(editor_mode.previous);
    reset_display_flags();
    show_editor_objects(false);
    return true;
}

bool editor_request_close()
{
    if (!editor_mode.active)
        return fail(ERR_NOT_STARTED);
    if (!editor_ask(EditorCommand::ConfirmQuit))
        return false;
    if (editor_mode.active)
        return editor_request_leave();
    engine_last_error = ERR_NOT_STARTED;  // left while the question stood: being left all the same
    return true;
}

i32 editor_ask(EditorCommand command, std::intptr_t arg, std::intptr_t arg2)
{
    const sEditorLibrary& library = editor_library();
    if (!library.module)
        return 0;
    editor_gui_dialog_begins();
    const i32 answer = library.window(static_cast<u32>(command), arg, arg2);
    editor_gui_dialog_ends();
    iom_resynchronise();  // the keys and buttons that the dialog saw are not seen again
    mouse_after_dialog();
    return answer;
}

bool editor_gui_wants(EditorWants wants)
{
    const sEditorLibrary& library = editor_library();
    return library.module && (editor_gui_captures(wants) || library.is_editor_window(static_cast<u32>(wants)));
}

bool editor_forward_window_message(const sWindowEvent& event)
{
    const sEditorLibrary& library = editor_library();
    sEditorEvent gui{};
    if (library.module && editor_event_from(event, gui))
        library.win_messages(&gui);
    editor_forward_input(event);
    return false;
}

void editor_forward_input(const sWindowEvent& event)
{
    const bool button_up = event.kind == EventKind::MouseUp;  // so that no button stays held
    if (editor_mode.active && (button_up || !editor_gui_wants(EditorWants::Pointer)))
        editor_mouse_message(event);
}

bool editor_enter(GameMode previous)
{
    if (editor_mode.active)
        return fail(ERR_EDITOR_LOADED);
    editor_mode.active = true;
    sEnterSteps steps{};
    if (!editor_selection_init() || !(steps.services = editor_callbacks_start())) {
        undo_enter(steps);
        return fail(ERR_NO_RESULT);
    }
    steps.keys = true;
    if (!bind_game_controls(false) || !editor_bind_keys(true)) {
        undo_enter(steps);
        return false;
    }
    editor_mode.saved_camera_mode = handle_send(main_camera, Set_Mode, ViewMode::Editor, 0);
    steps.camera = main_camera_object() != nullptr;
    editor_set_edit_target(edit_target);
    read_updates();
    editor_mode.previous = previous;
    if (!(steps.display = set_editor_display()) || !load_plugin()) {
        undo_enter(steps);
        return false;
    }
    return true;
}

bool editor_leave(GameMode)
{
    if (!editor_mode.active)
        return fail(ERR_NOT_STARTED);
    editor_mode.active = false;
    editor_ini_write(STATE_SECTION, UPDATES_KEY, std::to_string(editor_mode.state.updates));
    if (editor_bind_keys(false))
        bind_game_controls(true);
    handle_send(main_camera, Set_Mode, editor_mode.saved_camera_mode, 0);
    std::string why;
    if (!editor_unload_library(why))
        message_log("The editor could not be unloaded: " + why);
    restore_display();
    editor_gui_release();
    editor_selection_tidy();
    editor_callbacks_stop();
    save_kind = SaveKind::World;
    return true;
}

bool editor_set_display_mode(const sDeviceRequest* request)
{
    const sDeviceRequest found = editor_mode.active && editor_mode.saved_display
                                     ? *editor_mode.saved_display
                                     : display_current_request().value_or(sDeviceRequest{});
    const sDeviceRequest chosen = request ? *request : windowed(found);
    if (!suits_editor(chosen))
        return fail(ERR_EDITOR_DISPLAY_REFUSED);
    const std::optional<sDeviceRequest> open = display_current_request();
    if (editor_mode.active && !open_display(chosen)) {
        if (open)
            open_display(*open);  // a mode that cannot be opened leaves the one that was
        return false;
    }
    editor_mode.editor_display = chosen;
    return true;
}

void editor_frame(sWorldDb& db)
{
    if (editor_mode.state.updates == 1)
        worlddb_update_all(&db);
    else
        worlddb_broadcast(db, MSG_CULTURAL_94);
    editor_read_scroll_lock();
    sMobileCamera* camera = main_camera_object();
    apply_camera_requests(camera);
    if (camera) {
        if (editor_gui_wants(EditorWants::Keyboard))
            editor_release_keyboard();
        editor_mode.state.target = editor_tool_frame(*camera, editor_mode.state.tool);
        refresh_state(*camera);
    }
    if (const sEditorLibrary& library = editor_library(); library.module)
        library.update(editor_mode.state);
    worlddb_flush_deleted(&db);
}
