// Which of a joystick's axes is which.
#include "Platform/Input/Axes.h"

#include <algorithm>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr u32 AXIS_CODE_COUNT = usable_inputs(DeviceType::Joystick).axes;

// The codes that suit one of the kernel's axes, the best first.
std::vector<InputCode> codes_for(int axis)
{
    if (axis <= ABS_RZ)
        return {static_cast<InputCode>(axis - ABS_X + INPUT_AXIS_X)};
    switch (axis) {
    case ABS_THROTTLE: return {INPUT_AXIS_Z, INPUT_AXIS_SLIDER0, INPUT_AXIS_SLIDER1};
    case ABS_RUDDER: return {INPUT_AXIS_RZ, INPUT_AXIS_SLIDER0, INPUT_AXIS_SLIDER1};
    default: return {INPUT_AXIS_SLIDER0, INPUT_AXIS_SLIDER1};
    }
}

std::optional<InputCode> first_free(const std::vector<InputCode>& wanted, const AxisCodes& taken)
{
    for (const InputCode code : wanted) {
        if (std::find(taken.begin(), taken.end(), code) == taken.end())
            return code;
    }
    return std::nullopt;
}

AxisCodes in_their_order(size_t count)
{
    AxisCodes codes(count);
    for (InputCode axis = 0; axis < count && axis < AXIS_CODE_COUNT; ++axis)
        codes[axis] = axis;
    return codes;
}

}  // namespace

u64 kernel_axes_of(const char* path)
{
    u64 axes = 0;
    if (const int device = path ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1; device >= 0) {
        ioctl(device, EVIOCGBIT(EV_ABS, sizeof axes), &axes);
        close(device);
    }
    return axes;
}

AxisCodes name_axes(size_t count, u64 kernel_axes)
{
    AxisCodes codes;
    for (int axis = 0; axis < ABS_MAX; ++axis) {
        if ((kernel_axes >> axis & 1) && (axis < ABS_HAT0X || axis > ABS_HAT3Y))
            codes.push_back(first_free(codes_for(axis), codes));
    }
    return codes.size() == count ? codes : in_their_order(count);
}

AxisCodes as_gamepad_axes(AxisCodes codes)
{
    const bool has_triggers = std::count(codes.begin(), codes.end(), INPUT_AXIS_RX);
    for (std::optional<InputCode>& code : codes) {
        if (code == (has_triggers ? INPUT_AXIS_RX : INPUT_AXIS_Z))
            code = INPUT_AXIS_RZ;
        else if (code == INPUT_AXIS_Z)
            code = INPUT_AXIS_SLIDER0;
        else if (code == INPUT_AXIS_RZ)
            code = has_triggers ? INPUT_AXIS_SLIDER1 : INPUT_AXIS_RY;
    }
    return codes;
}
