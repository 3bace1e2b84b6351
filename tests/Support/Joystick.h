// A virtual joystick, plugged in for as long as the object lives. Its changes arrive with the next pump or frame.
#pragma once

#include "Platform/Types.h"

class VirtualJoystick {
public:
    // The bits of a hat's position.
    static constexpr u8 UP = 1, RIGHT = 2, DOWN = 4, LEFT = 8;

    explicit VirtualJoystick(int axes = 4, int buttons = 8, int hats = 1);
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;
    ~VirtualJoystick();

    void set_axis(int axis, i16 position);
    void set_button(int button, bool down);
    void set_hat(int hat, u8 position);

private:
    i32 id_;
};
