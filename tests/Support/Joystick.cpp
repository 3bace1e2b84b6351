// A virtual joystick, plugged in for as long as the object lives.
#include "tests/Support/Joystick.h"

#include <SDL.h>

#include "Platform/Input.h"

VirtualJoystick::VirtualJoystick(int axes, int buttons, int hats)
{
    controllers_attached(DeviceType::Joystick);  // starts SDL's joysticks, as the game would
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, axes, buttons, hats);
    id_ = SDL_JoystickInstanceID(SDL_JoystickOpen(index));
    SDL_JoystickUpdate();  // SDL takes the first positions that it sees for those of rest
}

VirtualJoystick::~VirtualJoystick()
{
    for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id_)
            SDL_JoystickDetachVirtual(index);
    }
}

void VirtualJoystick::set_axis(int axis, i16 position)
{
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id_), axis, position);
}

void VirtualJoystick::set_button(int button, bool down)
{
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id_), button, down);
}

void VirtualJoystick::set_hat(int hat, u8 position)
{
    SDL_JoystickSetVirtualHat(SDL_JoystickFromInstanceID(id_), hat, position);
}
