// Which of a joystick's axes is which. SDL only counts them, so that a twist grip may come third on one stick and a
// throttle on another; the kernel knows what they are.
#pragma once

#include <optional>
#include <vector>

#include "Platform/Input.h"

// For each of SDL's axes, its code; nothing for one that no code is left for.
using AxisCodes = std::vector<std::optional<InputCode>>;

// A bit for each of the kernel's absolute axes that the device at `path` has; 0 when that cannot be learned.
u64 kernel_axes_of(const char* path);

// In their own order when the kernel's axes do not come to `count`.
AxisCodes name_axes(size_t count, u64 kernel_axes);

// A gamepad calls its triggers or its second stick Z and RZ, which would pass for a throttle and for pedals held hard
// over. This leaves it no throttle, and makes the second stick its pedals.
AxisCodes as_gamepad_axes(AxisCodes codes);
