// The input map, between the devices and the game: inputs are bound to named actions, and actions call handlers.
// Nothing can be bound, added or removed from inside a handler, and no handler while the journal records or plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input.h"
#include "SDK/GEN/Base/Word.h"
#include "SDK/GEN/Objects/Symbols.h"
#include "SDK/Input/Devices.h"

constexpr ErrorCode IOM_ERR_NOT_FOUND = 0x20001002;  // no such binding, action or handler
constexpr ErrorCode IOM_ERR_REFUSED = 0x20001005;    // the map is busy, or the device has no such input

// The device with the identity if that is attached, else the one with this place among those of its type.
struct sDeviceAddress {
    DeviceType type;
    u32 number = 0;
    std::optional<sDeviceIdentity> identity = {};
};

constexpr sDeviceAddress FIRST_JOYSTICK = {DeviceType::Joystick};
constexpr sDeviceAddress FIRST_KEYBOARD = {DeviceType::Keyboard};
constexpr sDeviceAddress FIRST_MOUSE = {DeviceType::Mouse};

// A binding's modifier word has the modifiers that matter in its high byte, and which of them must be down in its low.
constexpr u32 MODIFIER_WIN = 1;
constexpr u32 MODIFIER_ALT = 2;  // the right one only
constexpr u32 MODIFIER_CTRL = 4;
constexpr u32 MODIFIER_SHIFT = 8;

constexpr u32 modifiers_up(u32 modifiers)
{
    return modifiers << 8;
}

constexpr u32 modifiers_down(u32 modifiers)
{
    return modifiers_up(modifiers) | modifiers;
}

// When a button calls a handler; no flags at all mean on release. Every value of an axis or a hat calls every handler.
constexpr u32 ON_RELEASE = 1;
constexpr u32 ON_PRESS = 2;
constexpr u32 ON_CHANGE = ON_RELEASE | ON_PRESS;
constexpr u32 WHILE_HELD = 4;  // every frame from the one after the press

// The values of a button's event.
enum : i32 { INPUT_RELEASED, INPUT_PRESSED, INPUT_HELD };

struct sInputEvent {
    i32 value;
    const sSymbol* symbol;  // the action's name; null for an input that is not bound
    u32 time_stamp;         // milliseconds
    u32 sequence;
    u32 count;       // how many of the action's buttons are down
    InputCode code;  // only for an input that is not bound
};

using InputHandler = void (*)(const sInputEvent& event, Word user);

bool iom_init();
int iom_tidyup();  // the starts that remain

// Reads the devices and calls the handlers. Once a frame.
void iom_update();

// One input may drive several actions, and several inputs one action.
bool iom_bind(const sDeviceAddress& device, InputCode code, std::string_view action, u32 modifiers = 0);
bool iom_unbind_ex(const sDeviceAddress& device, InputCode code, std::string_view action, u32 modifiers);
bool iom_unbind(const sDeviceAddress& device, InputCode code, std::string_view action);

enum class MapMode { Bind, Unbind };

// Applies an input-map file, passing over the devices and inputs that this machine lacks. `actions` gets the action
// of each binding that was made or taken away. A file cut short keeps what was applied before the cut, and fails.
bool iom_load_file(std::string_view folder, std::string_view name, MapMode mode,
                   std::vector<std::string>* actions = nullptr);

// The newest handler is called first.
bool iom_add_action_handler(std::string_view action, u32 flags, InputHandler handler, Word user = 0);
bool iom_remove_action_handler(std::string_view action, InputHandler handler);
bool iom_remove_action_handler(std::string_view action, i32* variable);

// These bind an input and add a handler, both or neither. A variable follows its action's value.
bool iom_add_key_action(Key key, std::string_view action, u32 flags, InputHandler handler, Word user = 0);
bool iom_add_joystick_action(u32 number, InputCode code, std::string_view action, u32 flags, InputHandler handler,
                             Word user = 0);
bool iom_add_mouse_action(u32 number, InputCode code, std::string_view action, u32 flags, InputHandler handler,
                          Word user = 0);
bool iom_add_key_variable(Key key, std::string_view action, i32* variable);
bool iom_add_joystick_variable(u32 number, InputCode code, std::string_view action, i32* variable);

// 1 or 0 for buttons. Nothing for an action that is absent or disabled.
std::optional<i32> iom_get_action_value(std::string_view action);

constexpr std::optional<std::string_view> ALL_ACTIONS;

// A disabled action still counts its presses, but calls no handler. False when there is no such action.
bool iom_disable_action(std::optional<std::string_view> action, bool disable);

// Only a device that is open: one with a binding or a hook.
Ref<sDInputDevice> iom_get_device(const sDeviceAddress& device);

// The hook sees every event of the device, whether bound, disabled or not. Null removes it.
bool iom_set_device_hook(const sDeviceAddress& device, InputHandler hook, Word user = 0);

// For when updates were left out: the next one passes over what happened meanwhile and only brings the buttons up to
// date.
void iom_resynchronise();

// The input channel of the replay journal. During playback, live input drives only actions that the recording lacks;
// a damaged record ends the playback.
bool iom_record(bool on);
bool iom_playback(bool on);
