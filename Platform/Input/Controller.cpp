// Game controllers as they come and go: opened when attached, and their changes taken a frame at a time.
#include <utility>

#include "Platform/Clock.h"
#include "Platform/Input.h"
#include "Platform/Input/Sources.h"

namespace {

constexpr size_t MAX_CHANGES = 512;

u32 last_sequence;

}  // namespace

bool Controller::take_changes(std::vector<sDeviceEvent>& changes)
{
    changes.clear();
    changes.swap(changes_);
    return !std::exchange(overflowed_, false);
}

void Controller::note_change(InputCode code, i32 value)
{
    const bool relative = caps().identity.type == DeviceType::Mouse;
    for (auto last = changes_.rbegin(); last != changes_.rend() && input_kind(last->code) == InputKind::Axis; ++last) {
        if (last->code == code) {
            last->value = relative ? last->value + value : value;
            return;
        }
    }
    if (changes_.size() < MAX_CHANGES)
        changes_.push_back({code, value, clock_milliseconds(), ++last_sequence});
    else
        overflowed_ = true;
}

u32 input_last_sequence()
{
    return last_sequence;
}

std::vector<sDeviceIdentity> controllers_attached(DeviceType type)
{
    switch (type) {
    case DeviceType::Joystick: return joysticks_attached();
    case DeviceType::Keyboard:
    case DeviceType::Mouse: return {{type, {}}};
    default: return {};
    }
}

std::unique_ptr<Controller> controller_open(const sDeviceIdentity& identity)
{
    if (identity.type == DeviceType::Joystick)
        return joystick_open(identity);
    return controllers_attached(identity.type) == std::vector{identity} ? desk_controller_open(identity.type) : nullptr;
}
