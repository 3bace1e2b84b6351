// The editor's keys, joystick and mouse: four axes fly its camera, held keys steer its tools, and key actions run its
// commands.
#include "Source/Editor/EditorKeys.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "Platform/Input.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Input/InputMap.h"
#include "Source/Editor/Commands.h"
#include "Source/Editor/EditorCallbacks.h"
#include "Source/Editor/EditorMode.h"
#include "Source/Editor/EditorSave.h"
#include "Source/Editor/Groups.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr float AXIS_SCALE = 32767.0f;
constexpr float DEAD_ZONE = 0.2f;
constexpr float TURN_RATE = SHORT_PI<float> / 3.0f;  // radians a second at full deflection
constexpr float ROLL_RATE = SHORT_PI<float> / 6.0f;
constexpr float TOP_SPEED = 250.0f;  // metres a second, at full throttle

constexpr std::string_view LEAVE_ACTION = "leave_editor";
constexpr u32 LEAVE_MODIFIERS = modifiers_down(MODIFIER_CTRL | MODIFIER_SHIFT);

using Handler = void (*)(Word argument);

struct sAxis {
    InputCode code;
};
struct sButton {
    InputCode code;
    i32 sEditorHeld::*held;
};
struct sHeldKey {
    Key key;
    i32 sEditorHeld::*held;
};
struct sKeyAction {
    Key key;
    Handler handler;
    Word argument;
};

struct sBinding {
    std::string_view action;
    std::variant<sAxis, sButton, sHeldKey, sKeyAction> input;
};

bool keys_wanted()
{
    return editor_gui_wants(EditorWants::Keyboard);
}

void key_close(Word)
{
    editor_request_close();
}

void key_save(Word)
{
    if (editor_keys.held.ctrl())
        editor_save();
}

void key_tool(Word tool)
{
    editor_cb_set_state(EDITOR_STATE_TOOL, tool);
}

// Ctrl+Shift+F12 is the leave key's: it leaves the choice as it stands, to be kept for the next time.
void key_updates(Word)
{
    const sEditorHeld& held = editor_keys.held;
    if (!(held.ctrl() && held.shift()))
        editor_cb_set_state(EDITOR_STATE_UPDATES, held.shift() ? 0 : 1);
}

void key_toggle_world(Word)
{
    if (editor_keys.held.ctrl())
        editor_toggle_mission_objects();
    else
        editor_set_edit_target(editor_edit_target() == EditorTarget::WorldFile ? EditorTarget::MissionFile
                                                                               : EditorTarget::WorldFile);
}

void key_group(Word)
{
    if (editor_keys.held.ctrl())
        editor_edit_squads();
    else
        editor_group_ground_units();
}

void key_group_helis(Word)
{
    if (editor_keys.held.ctrl())
        editor_edit_heli_groups();
    else
        editor_group_helis();
}

void key_name_object(Word)
{
    if (!(editor_keys.held.lctrl && editor_keys.held.rctrl))
        editor_name_objects();
}

void key_detail(Word down)
{
    editor_change_detail(down != 0, editor_keys.held.ctrl());
}

void key_display(Word bit)
{
    editor_mode.display_flags ^= static_cast<u32>(bit);
    editor_filter.world_objects = editor_mode.display_flags & EDITOR_SHOW_WORLD;
    editor_filter.mission_objects = editor_mode.display_flags & EDITOR_SHOW_MISSION;
    if (world_db)
        worlddb_broadcast(*world_db, MSG_RALLY_POINT_130);
}

void key_edit_object(Word)
{
    editor_edit_object();
}

void key_side(Word side)
{
    editor_set_side(static_cast<Side>(side));
}

void key_leave(Word)
{
    editor_request_leave();
}

// The keys wait while the editor's GUI has the keyboard.
void on_key(const sInputEvent&, Word binding);

void on_axis(const sInputEvent& event, Word axis)
{
    editor_axis_changed(event.value, static_cast<u32>(axis));
}

using enum Key;
const sBinding BINDINGS[] = {
    {"xaxis", sAxis{INPUT_AXIS_X}},
    {"yaxis", sAxis{INPUT_AXIS_Y}},
    {"zaxis", sAxis{INPUT_AXIS_Z}},
    {"rzaxis", sAxis{INPUT_AXIS_RZ}},
    {"jvx", sButton{input_code(InputKind::Button, 0), &sEditorHeld::jvx}},
    {"jvy", sButton{input_code(InputKind::Button, 3), &sEditorHeld::jvy}},
    {"jreverse", sButton{input_code(InputKind::Button, 1), &sEditorHeld::jreverse}},
    {"lshift", sHeldKey{LeftShift, &sEditorHeld::lshift}},
    {"rshift", sHeldKey{RightShift, &sEditorHeld::rshift}},
    {"lctrl", sHeldKey{LeftCtrl, &sEditorHeld::lctrl}},
    {"rctrl", sHeldKey{RightCtrl, &sEditorHeld::rctrl}},
    {"lalt", sHeldKey{LeftAlt, &sEditorHeld::lalt}},
    {"ralt", sHeldKey{RightAlt, &sEditorHeld::ralt}},
    {"larrow", sHeldKey{Left, &sEditorHeld::larrow}},
    {"rarrow", sHeldKey{Right, &sEditorHeld::rarrow}},
    {"uarrow", sHeldKey{Up, &sEditorHeld::uarrow}},
    {"darrow", sHeldKey{Down, &sEditorHeld::darrow}},
    {"kreverse", sHeldKey{R, &sEditorHeld::kreverse}},
    {"resetrot", sHeldKey{O, &sEditorHeld::resetrot}},
    {"vrot", sHeldKey{V, &sEditorHeld::vrot}},
    {"theight", sHeldKey{T, &sEditorHeld::theight}},
    {"tnorm", sHeldKey{N, &sEditorHeld::tnorm}},
    {"display", sHeldKey{D, &sEditorHeld::display}},
    {"delete", sHeldKey{Delete, &sEditorHeld::remove}},
    {"editor", sKeyAction{PadDivide, key_close, 0}},
    {"save", sKeyAction{S, key_save, 0}},
    {"f1", sKeyAction{F1, key_tool, static_cast<Word>(EditorTool::Select)}},
    {"f2", sKeyAction{F2, key_tool, static_cast<Word>(EditorTool::Move)}},
    {"f3", sKeyAction{F3, key_tool, static_cast<Word>(EditorTool::Rotate)}},
    {"f4", sKeyAction{F4, key_tool, static_cast<Word>(EditorTool::Idle)}},
    {"f5", sKeyAction{F5, key_tool, static_cast<Word>(EditorTool::Create)}},
    {"f12", sKeyAction{F12, key_updates, 0}},
    {"group", sKeyAction{G, key_group, 0}},
    {"group_helis", sKeyAction{H, key_group_helis, 0}},
    {"nameobj", sKeyAction{C, key_name_object, 0}},
    {"updetail", sKeyAction{U, key_detail, 0}},
    {"downdetail", sKeyAction{Y, key_detail, 1}},
    {"toggleworld", sKeyAction{W, key_toggle_world, 0}},
    {"missiondraw", sKeyAction{M, key_display, EDITOR_SHOW_MISSION}},
    {"worlddraw", sKeyAction{K, key_display, EDITOR_SHOW_WORLD}},
    {"wptlinedraw", sKeyAction{L, key_display, EDITOR_SHOW_ROUTES}},
    {"edit_object", sKeyAction{E, key_edit_object, 0}},
    {"obj_no_side", sKeyAction{Digit0, key_side, 0}},
    {"obj_good_side", sKeyAction{Digit1, key_side, 1}},
    {"obj_bad_side", sKeyAction{Digit2, key_side, 2}},
};

void on_key(const sInputEvent&, Word binding)
{
    if (keys_wanted())
        return;
    const auto& action = std::get<sKeyAction>(BINDINGS[binding].input);
    action.handler(action.argument);
}

struct sFlyKey {
    std::string_view action;
    Key key;
    EditorFlyAxis axis;
    float deflection;  // as the joystick's axis would read
};
// In the order of sEditorFlyKeys; keypad 5, which levels the camera, comes after them.
const sFlyKey FLY_KEYS[EDITOR_FLY_KEYS] = {
    {"kpitchdown", Pad8, EditorFlyAxis::Pitch, -1.0f},    {"kpitchup", Pad2, EditorFlyAxis::Pitch, 1.0f},
    {"krollleft", Pad7, EditorFlyAxis::Roll, -1.0f},      {"krollright", Pad9, EditorFlyAxis::Roll, 1.0f},
    {"kturnleft", Pad4, EditorFlyAxis::Turn, -1.0f},      {"kturnright", Pad6, EditorFlyAxis::Turn, 1.0f},
    {"kforward", PadPlus, EditorFlyAxis::Throttle, 1.0f}, {"kbackward", PadMinus, EditorFlyAxis::Throttle, -1.0f},
};
constexpr std::string_view LEVEL_ACTION = "klevel";
constexpr Key LEVEL_KEY = Pad5;

void on_fly_key(const sInputEvent& event, Word key)
{
    editor_fly_key(static_cast<size_t>(key), event.value != INPUT_RELEASED);
}

void on_leave_key(const sInputEvent&, Word)
{
    if (!keys_wanted())
        key_leave(0);
}

// This machine lacks the device, or the map is busy.
bool tolerated_add()
{
    return engine_last_error == IOM_ERR_NO_DEVICE || engine_last_error == IOM_ERR_REFUSED;
}

bool tolerated_remove()
{
    return engine_last_error == IOM_ERR_NOT_FOUND || engine_last_error == IOM_ERR_REFUSED;
}

bool add(const sBinding& binding, Word index)
{
    const std::string_view action = binding.action;
    i32* held = nullptr;
    bool added = false;
    if (const auto* axis = std::get_if<sAxis>(&binding.input))
        added = iom_add_joystick_action(0, axis->code, action, 0, on_axis, static_cast<Word>(axis->code));
    else if (const auto* button = std::get_if<sButton>(&binding.input))
        added = iom_add_joystick_variable(0, button->code, action, held = &(editor_keys.held.*button->held));
    else if (const auto* key = std::get_if<sHeldKey>(&binding.input))
        added = iom_add_key_variable(key->key, action, held = &(editor_keys.held.*key->held));
    else
        added = iom_add_key_action(std::get<sKeyAction>(binding.input).key, action, ON_PRESS, on_key, index);
    return added || tolerated_add();
}

bool remove(const sBinding& binding)
{
    const std::string_view action = binding.action;
    bool removed = false;
    if (const auto* axis = std::get_if<sAxis>(&binding.input))
        removed = iom_remove_action_handler(action, on_axis) && iom_unbind(FIRST_JOYSTICK, axis->code, action);
    else if (const auto* button = std::get_if<sButton>(&binding.input))
        removed = iom_remove_action_handler(action, &(editor_keys.held.*button->held))
                  && iom_unbind(FIRST_JOYSTICK, button->code, action);
    else if (const auto* key = std::get_if<sHeldKey>(&binding.input))
        removed = iom_remove_action_handler(action, &(editor_keys.held.*key->held))
                  && iom_unbind(FIRST_KEYBOARD, input_code(key->key), action);
    else
        removed = iom_remove_action_handler(action, on_key)
                  && iom_unbind(FIRST_KEYBOARD, input_code(std::get<sKeyAction>(binding.input).key), action);
    return removed || tolerated_remove();
}

bool bind_leave_key(bool bind)
{
    if (bind)
        return (iom_bind(FIRST_KEYBOARD, input_code(Key::F12), LEAVE_ACTION, LEAVE_MODIFIERS)
                && iom_add_action_handler(LEAVE_ACTION, ON_PRESS, on_leave_key))
               || tolerated_add();
    return (iom_remove_action_handler(LEAVE_ACTION, on_leave_key)
            && iom_unbind_ex(FIRST_KEYBOARD, input_code(Key::F12), LEAVE_ACTION, LEAVE_MODIFIERS))
           || tolerated_remove();
}

// A machine with a joystick flies by it alone, as the editor always did.
bool bind_fly_keys(bool bind)
{
    if (bind && !controllers_attached(DeviceType::Joystick).empty())
        return true;
    for (size_t i = 0; i <= EDITOR_FLY_KEYS; ++i) {
        const std::string_view action = i < EDITOR_FLY_KEYS ? FLY_KEYS[i].action : LEVEL_ACTION;
        const Key key = i < EDITOR_FLY_KEYS ? FLY_KEYS[i].key : LEVEL_KEY;
        const bool done =
            bind ? iom_add_key_action(key, action, ON_CHANGE, on_fly_key, static_cast<Word>(i))
                 : iom_remove_action_handler(action, on_fly_key) && iom_unbind(FIRST_KEYBOARD, input_code(key), action);
        if (!done && !(bind ? tolerated_add() : tolerated_remove()))
            return false;
    }
    return true;
}

// How far each axis of the keys is deflected this frame, times the seconds that it is: a key held through the whole
// frame for all of it, one tapped or pressed in it for what is left of its tap, so that a tap flies as far however
// long the frame.
struct sKeyFlight {
    float pitch, roll, turn, throttle;
};

sKeyFlight key_flight(float seconds)
{
    sKeyFlight flight{};
    sEditorFlyKeys& fly = editor_keys.fly;
    for (size_t i = 0; i < EDITOR_FLY_KEYS; ++i) {
        const bool held_through = !std::exchange(fly.just_pressed[i], false) && fly.held[i];
        const float time = held_through ? seconds : std::min(seconds, fly.tap_left[i]);
        fly.tap_left[i] = std::max(0.0f, fly.tap_left[i] - seconds);
        const float amount = FLY_KEYS[i].deflection * time;
        switch (FLY_KEYS[i].axis) {
        case EditorFlyAxis::Pitch: flight.pitch += amount; break;
        case EditorFlyAxis::Roll: flight.roll += amount; break;
        case EditorFlyAxis::Turn: flight.turn += amount; break;
        case EditorFlyAxis::Throttle: flight.throttle += amount; break;
        }
    }
    return flight;
}

float dead_zone(float value)
{
    return std::fabs(value) < DEAD_ZONE ? 0.0f : value;
}

float wrap(float angle)
{
    if (angle <= -SHORT_PI<float>)
        return angle + SHORT_TWO_PI;
    if (angle >= SHORT_PI<float>)
        return angle - SHORT_TWO_PI;
    return angle;
}

// The keys turn the camera as the joystick's axes do at full deflection, and move it at the keys' throttle.
void fly_by_keys(Vec3& position, sAngles& angles, float seconds)
{
    if (std::exchange(editor_keys.fly.level, false))
        angles.pitch = angles.roll = 0.0f;
    const sKeyFlight flight = key_flight(seconds);
    if (flight.pitch != 0 || flight.turn != 0 || flight.roll != 0) {
        angles.pitch = wrap(angles.pitch - TURN_RATE * flight.pitch);
        angles.yaw = wrap(angles.yaw + TURN_RATE * flight.turn);
        angles.roll = wrap(angles.roll - ROLL_RATE * flight.roll);
    }
    if (flight.throttle == 0)
        return;
    const float throttle = editor_keys.held.shift() ? 1.0f : EDITOR_KEY_THROTTLE;
    position += angles_to_rotation(angles).forward * (TOP_SPEED * throttle * throttle * flight.throttle);
}

}  // namespace

void editor_axis_changed(i32 value, u32 axis)
{
    const float position = static_cast<float>(value);
    switch (axis) {
    case INPUT_AXIS_X: editor_keys.x = position / AXIS_SCALE; break;
    case INPUT_AXIS_Y: editor_keys.y = position / AXIS_SCALE; break;
    case INPUT_AXIS_Z: editor_keys.z = (AXIS_SCALE - position) / (2 * AXIS_SCALE); break;
    case INPUT_AXIS_RZ: editor_keys.rz = position / AXIS_SCALE; break;
    default: break;
    }
}

bool editor_bind_keys(bool bind)
{
    editor_keys = {};
    editor_read_scroll_lock();
    editor_mouse = {};
    for (Word i = 0; i < static_cast<Word>(std::size(BINDINGS)); ++i) {
        if (!(bind ? add(BINDINGS[i], i) : remove(BINDINGS[i])))
            return false;
    }
    if (!bind_leave_key(bind) || !bind_fly_keys(bind))
        return false;
    if (bind) {
        for (const sBinding& binding : BINDINGS) {
            if (const auto* axis = std::get_if<sAxis>(&binding.input))
                editor_axis_changed(
                    iom_get_action_value(binding.action).value_or(axis->code == INPUT_AXIS_Z ? 32767 : 0), axis->code);
        }
    }
    return true;
}

void editor_mouse_message(const sWindowEvent& event)
{
    sEditorMouse& mouse = editor_mouse;
    if (event.kind != EventKind::MouseMove && event.kind != EventKind::MouseDown && event.kind != EventKind::MouseUp)
        return;
    if (event.kind == EventKind::MouseMove) {
        mouse.x = event.x;
        mouse.y = event.y;
        return;
    }
    const bool down = event.kind == EventKind::MouseDown;
    const int button = event.button == MouseButton::Left ? 0 : event.button == MouseButton::Right ? 2 : 1;
    const u8 bit = static_cast<u8>(1u << button);
    // A double click leaves the button's down word alone, but its release is a click as any other.
    if (down && event.double_click) {
        mouse.doubled |= bit;
        editor_on_mouse_click(static_cast<EditorClick>(static_cast<i32>(EditorClick::LeftDouble) + button));
        return;
    }
    // A release whose press a dialog took is no click.
    bool& held = button == 0 ? mouse.left_down : button == 2 ? mouse.right_down : mouse.middle_down;
    if (!down && (held || (mouse.doubled & bit)))
        editor_on_mouse_click(static_cast<EditorClick>(static_cast<i32>(EditorClick::LeftUp) + button));
    mouse.doubled &= static_cast<u8>(~bit);
    held = down;
}

void editor_release_keyboard()
{
    const sEditorHeld held = editor_keys.held;
    editor_keys.held = {};
    editor_keys.held.jvx = held.jvx;
    editor_keys.held.jreverse = held.jreverse;
    editor_keys.held.jvy = held.jvy;
    editor_keys.fly = {};
}

void editor_fly_key(size_t key, bool pressed)
{
    sEditorFlyKeys& fly = editor_keys.fly;
    if (key >= EDITOR_FLY_KEYS) {
        fly.level = fly.level || (pressed && !keys_wanted());
        return;
    }
    if (!pressed) {
        fly.held[key] = 0;
    } else if (!keys_wanted()) {
        fly.held[key] = 1;
        fly.just_pressed[key] = true;
        fly.tap_left[key] += EDITOR_TAP_SECONDS;  // two quick taps fly twice as far
    }
}

void editor_on_mouse_click(EditorClick click)
{
    editor_mouse.click = click;
    editor_mouse.click_x = editor_mouse.x;
    editor_mouse.click_y = editor_mouse.y;
}

void editor_read_scroll_lock()
{
    editor_keys.scroll_lock = keyboard_scroll_lock();
}

void editor_move_view(Vec3& position, sAngles& angles, float seconds)
{
    if (!editor_is_active())
        return;
    fly_by_keys(position, angles, seconds);
    const float x = dead_zone(editor_keys.x), y = dead_zone(editor_keys.y);
    const float z = dead_zone(editor_keys.z), rz = dead_zone(editor_keys.rz);
    if (y != 0 || rz != 0 || x != 0) {
        angles.pitch = wrap(angles.pitch - seconds * TURN_RATE * y);
        angles.yaw = wrap(angles.yaw + TURN_RATE * seconds * rz);
        angles.roll = wrap(angles.roll - ROLL_RATE * seconds * x);
    }
    if (z == 0)
        return;
    const sEditorHeld& held = editor_keys.held;
    float speed = TOP_SPEED * seconds * z * z;
    if (held.kreverse || held.jreverse)
        speed = -speed;
    const Mat3 rotation = angles_to_rotation(angles);
    position += (held.jvx ? rotation.right : held.jvy ? rotation.up : rotation.forward) * speed;
}
