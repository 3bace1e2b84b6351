// The editor's keys, joystick and mouse: four axes fly its camera, held keys steer its tools, and key actions run its
// commands. Bound while the editor is active, in place of the game's own controls.
#pragma once

#include "Platform/Events.h"
#include "Source/World/World.h"

// The held keys and buttons, each 0 or 1 as the input map writes it.
struct sEditorHeld {
    i32 jvx, jreverse, jvy;
    i32 lshift, rshift, lctrl, rctrl, lalt, ralt;
    i32 larrow, rarrow, uarrow, darrow;
    i32 kreverse, resetrot, vrot, theight, tnorm, display, remove;

    bool ctrl() const { return lctrl || rctrl; }
    bool shift() const { return lshift || rshift; }
    bool arrow() const { return larrow || rarrow || uarrow || darrow; }
};

// Without a joystick the keypad flies the camera along the joystick's four axes: 8 and 2 as the stick forward and back,
// 7 and 9 as the stick left and right, 4 and 6 as the twist, + and - as the throttle forward and reversed; 5 levels the
// camera. Each key deflects its axis fully while it is held, and for a short while after each tap.
enum class EditorFlyAxis { Pitch, Roll, Turn, Throttle };
constexpr size_t EDITOR_FLY_KEYS = 8;
constexpr float EDITOR_TAP_SECONDS = 0.15f;  // how long a tap flies, however briefly the key was down
// The throttle that + and - stand for, which flies at a quarter of the top speed; with Shift they open it fully.
constexpr float EDITOR_KEY_THROTTLE = 0.5f;

struct sEditorFlyKeys {
    i32 held[EDITOR_FLY_KEYS];
    float tap_left[EDITOR_FLY_KEYS];  // seconds
    // Pressed since the last flight step, whose frame had gone by before: the key is held from the next step on.
    bool just_pressed[EDITOR_FLY_KEYS];
    bool level;  // asked for by keypad 5, done at the next flight step
};

struct sEditorKeys {
    float x, y, z, rz;  // the joystick's axes: -1 to 1, the throttle 0 to 1
    sEditorHeld held;
    bool scroll_lock;  // its light: on or off
    sEditorFlyKeys fly;
};
inline sEditorKeys editor_keys;

// What a click was.
enum class EditorClick : i32 { None, LeftUp, MiddleUp, RightUp, LeftDouble, MiddleDouble, RightDouble };

struct sEditorMouse {
    i32 x, y;  // pixels of the game's picture
    bool left_down, middle_down, right_down;
    u8 doubled;         // a bit for each button (left, middle, right) whose double click awaits its release
    EditorClick click;  // of this frame
    i32 click_x, click_y;
};
inline sEditorMouse editor_mouse;

// Binds the editor's actions, or takes them away again; the inputs that this machine lacks are passed over. The
// keypad's flight is bound only when no joystick is attached.
bool editor_bind_keys(bool bind);
// A key of the keypad's flight (its place in the order above, keypad 5 last) pressed or let go.
void editor_fly_key(size_t key, bool pressed);
void editor_axis_changed(i32 value, u32 axis);

// A window event while the editor is active: the pointer's buttons and place.
void editor_mouse_message(const sWindowEvent& event);
// The click of this frame, where the pointer stands; the tool step clears it.
void editor_on_mouse_click(EditorClick click);
// The rotate tool turns each object about itself while the Scroll Lock light is on; read once a frame.
void editor_read_scroll_lock();

// The keys that a field of the editor's GUI is typed with are not held for the tools: their words are cleared, and a
// key is seen again when it is next pressed. The joystick's buttons stay held.
void editor_release_keyboard();

// The camera's flight by the joystick, or by the keypad, once a frame while the editor has the camera.
void editor_move_view(Vec3& position, sAngles& angles, float seconds);
