// Keyboard, mouse and joysticks, all alike: numbered inputs, their present values, and their changes in order.
// They follow the events that window_poll_event hands out, injected ones included.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Events.h"

// Input maps hold the numbers of both these enumerations.
enum class DeviceType : u32 { Joystick, Keyboard, Mouse, Any = 0xFFFFFFFF };
enum class InputKind : u16 { Axis, Button, Hat };

// The kind in the high half, the index within the kind in the low half.
using InputCode = u32;

constexpr InputCode input_code(InputKind kind, u32 index)
{
    return static_cast<u32>(kind) << 16 | index;
}

constexpr InputCode input_code(Key key)
{
    return input_code(InputKind::Button, static_cast<u32>(key));
}

constexpr InputCode input_code(MouseButton button)
{
    return input_code(InputKind::Button, static_cast<u32>(button));
}

constexpr InputKind input_kind(InputCode code)
{
    return static_cast<InputKind>(code >> 16);
}

// A mouse has the first three, of which Z is the wheel.
enum : InputCode {
    INPUT_AXIS_X,
    INPUT_AXIS_Y,
    INPUT_AXIS_Z,
    INPUT_AXIS_RX,
    INPUT_AXIS_RY,
    INPUT_AXIS_RZ,
    INPUT_AXIS_SLIDER0,
    INPUT_AXIS_SLIDER1
};

constexpr i32 HAT_CENTRED = -1;
constexpr i32 WHEEL_NOTCH = 120;

struct sInputCounts {
    u16 axes, buttons, hats;
};

// The most that a device of the type has codes for.
constexpr sInputCounts usable_inputs(DeviceType type)
{
    switch (type) {
    case DeviceType::Joystick: return {8, 32, 4};
    case DeviceType::Keyboard: return {0, KEY_COUNT, 0};
    case DeviceType::Mouse: return {3, 4, 0};
    default: return {};
    }
}

// A button is 1 or 0. A joystick's axis is a position, -32768 to 32767; a mouse's is a movement. A hat is in
// hundredths of a degree, clockwise from forward.
struct sDeviceEvent {
    InputCode code;
    i32 value;
    u32 time_stamp;  // milliseconds
    u32 sequence;    // counted over all devices
};

struct sDeviceIdentity {
    DeviceType type;
    std::array<u8, 16> guid;

    bool operator==(const sDeviceIdentity&) const = default;
};

enum class DeviceShape { Plain, Wheel, Gamepad };

struct sDeviceCaps {
    sDeviceIdentity identity;
    std::string name;
    DeviceShape shape;
    std::vector<InputCode> inputs;  // those that it has, in rising order
};

// An open device. It outlasts being unplugged, when its stick and buttons are let go, and resumes when plugged in
// again.
class Controller {
public:
    virtual ~Controller() = default;

    virtual const sDeviceCaps& caps() const = 0;
    virtual bool attached() const = 0;
    // Of a button or a hat.
    virtual i32 value(InputCode code) const = 0;

    // The changes since the last call. Movements of an axis with no other kind of change between them are joined.
    // False when some had to be dropped because nobody asked for a long time.
    bool take_changes(std::vector<sDeviceEvent>& changes);

protected:
    void note_change(InputCode code, i32 value);

private:
    std::vector<sDeviceEvent> changes_;
    bool overflowed_ = false;
};

// The sequence number of the last change that any device noted: what came after an event is stamped at or past it.
u32 input_last_sequence();

// Whether the keyboard's Scroll Lock light is on.
bool keyboard_scroll_lock();

// The attached devices of one type. There is always one keyboard and one mouse.
std::vector<sDeviceIdentity> controllers_attached(DeviceType type);

// Null when no such device is attached.
std::unique_ptr<Controller> controller_open(const sDeviceIdentity& identity);
