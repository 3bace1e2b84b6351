// A joystick as the game sees it: its axes, buttons and hats, named and centred.
#include <algorithm>
#include <map>

#include "Platform/Input/Axes.h"
#include "Platform/Input/Sources.h"

namespace {

constexpr sInputCounts USABLE = usable_inputs(DeviceType::Joystick);

bool start_joysticks()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
        return true;
    // The engine decides when to listen; a window without a display never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

SDL_Joystick* open_by_identity(const sDeviceIdentity& identity)
{
    const std::vector<sDeviceIdentity> attached = joysticks_attached();
    const auto place = std::find(attached.begin(), attached.end(), identity);
    return place != attached.end() ? SDL_JoystickOpen(static_cast<int>(place - attached.begin())) : nullptr;
}

DeviceShape shape_of(SDL_Joystick* joystick)
{
    switch (SDL_JoystickGetType(joystick)) {
    case SDL_JOYSTICK_TYPE_WHEEL: return DeviceShape::Wheel;
    case SDL_JOYSTICK_TYPE_GAMECONTROLLER: return DeviceShape::Gamepad;
    default: return DeviceShape::Plain;
    }
}

AxisCodes axes_of(SDL_Joystick* joystick)
{
    const AxisCodes axes = name_axes(SDL_JoystickNumAxes(joystick), kernel_axes_of(SDL_JoystickPath(joystick)));
    return shape_of(joystick) == DeviceShape::Gamepad ? as_gamepad_axes(axes) : axes;
}

i32 hat_angle(u8 position)
{
    constexpr u8 CLOCKWISE[] = {SDL_HAT_UP,   SDL_HAT_RIGHTUP,  SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
                                SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT,  SDL_HAT_LEFTUP};
    constexpr i32 EIGHTH_TURN = 4500;
    const u8* step = std::find(std::begin(CLOCKWISE), std::end(CLOCKWISE), position);
    return step != std::end(CLOCKWISE) ? static_cast<i32>(step - CLOCKWISE) * EIGHTH_TURN : HAT_CENTRED;
}

// These stay where they are put; the others spring back.
bool is_lever(InputCode axis)
{
    return axis == INPUT_AXIS_Z || axis >= INPUT_AXIS_SLIDER0;
}

class Joystick;

// Never destroyed, so that it outlives a joystick that is still open when the process ends.
auto& open_joysticks = *new std::vector<Joystick*>;

class Joystick : public Controller {
public:
    Joystick(SDL_Joystick* handle, const sDeviceIdentity& identity)
        : handle_(handle),
          axes_(axes_of(handle)),
          caps_{identity, SDL_JoystickName(handle) ? SDL_JoystickName(handle) : "", shape_of(handle)}
    {
        for (const std::optional<InputCode> axis : axes_) {
            if (axis)
                caps_.inputs.push_back(*axis);
        }
        add_inputs(InputKind::Button, std::min<int>(SDL_JoystickNumButtons(handle), USABLE.buttons), 0);
        add_inputs(InputKind::Hat, std::min<int>(SDL_JoystickNumHats(handle), USABLE.hats), HAT_CENTRED);
        std::sort(caps_.inputs.begin(), caps_.inputs.end());
        open_joysticks.push_back(this);
    }

    ~Joystick() override
    {
        std::erase(open_joysticks, this);
        SDL_JoystickClose(handle_);
    }

    const sDeviceCaps& caps() const override { return caps_; }
    bool attached() const override { return SDL_JoystickGetAttached(handle_); }
    i32 value(InputCode code) const override { return switches_.contains(code) ? switches_.at(code) : 0; }

    void follow(const SDL_Event& event)
    {
        if (event.type == SDL_JOYDEVICEADDED)
            return reattach();
        if (event.jdevice.which != id_)
            return;
        switch (event.type) {
        case SDL_JOYAXISMOTION: return move_axis(event.jaxis.axis, event.jaxis.value);
        case SDL_JOYHATMOTION:
            return set_switch(input_code(InputKind::Hat, event.jhat.hat), hat_angle(event.jhat.value));
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            return set_switch(input_code(InputKind::Button, event.jbutton.button), event.jbutton.state);
        case SDL_JOYDEVICEREMOVED: return centre_stick();  // SDL has let go of the buttons and hats
        }
    }

private:
    void add_inputs(InputKind kind, int count, i32 rest)
    {
        for (int index = 0; index < count; ++index)
            switches_[caps_.inputs.emplace_back(input_code(kind, index))] = rest;
    }

    // On unplugging, SDL sends each axis back to where it was first seen, which could shut a throttle in flight.
    void move_axis(size_t index, i32 position)
    {
        if (index < axes_.size() && axes_[index] && attached())
            note_change(*axes_[index], position);
    }

    void centre_stick()
    {
        for (const std::optional<InputCode> axis : axes_) {
            if (axis && !is_lever(*axis))
                note_change(*axis, 0);
        }
    }

    void set_switch(InputCode code, i32 position)
    {
        if (switches_.contains(code))
            note_change(code, switches_[code] = position);
    }

    void reattach()
    {
        if (SDL_Joystick* handle = attached() ? nullptr : open_by_identity(caps_.identity)) {
            SDL_JoystickClose(handle_);
            handle_ = handle;
            id_ = SDL_JoystickInstanceID(handle);
        }
    }

    SDL_Joystick* handle_;
    SDL_JoystickID id_ = SDL_JoystickInstanceID(handle_);
    AxisCodes axes_;
    sDeviceCaps caps_;
    std::map<InputCode, i32> switches_;  // buttons and hats
};

}  // namespace

// SDL's GUID names a model, so a second joystick of the same model takes the next number.
std::vector<sDeviceIdentity> joysticks_attached()
{
    std::vector<sDeviceIdentity> attached;
    for (int index = 0; start_joysticks() && index < SDL_NumJoysticks(); ++index) {
        sDeviceIdentity identity = {DeviceType::Joystick, std::to_array(SDL_JoystickGetDeviceGUID(index).data)};
        while (std::find(attached.begin(), attached.end(), identity) != attached.end())
            ++identity.guid.back();
        attached.push_back(identity);
    }
    return attached;
}

std::unique_ptr<Controller> joystick_open(const sDeviceIdentity& identity)
{
    SDL_Joystick* handle = open_by_identity(identity);
    return handle ? std::make_unique<Joystick>(handle, identity) : nullptr;
}

void joysticks_follow_event(const SDL_Event& event)
{
    for (Joystick* joystick : open_joysticks)
        joystick->follow(event);
}
