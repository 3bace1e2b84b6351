// The input devices as the input map reads them: once a frame, into a queue of events, and not at all while the
// application is inactive.
#include "SDK/Input/Devices.h"

#include <algorithm>

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Objects/List.h"
#include "SDK/GEN/Shell/Activity.h"

namespace {

sDInput* dinput;

void follow_activity(bool active)
{
    dinput->set_suspended(!active);
}

// The system closes the devices with the process.
void input_stop()
{
    hook_cursor_shown = nullptr;
}

i32 rest_value(InputCode code)
{
    return input_kind(code) == InputKind::Hat ? HAT_CENTRED : 0;
}

constexpr sModuleStep STEPS[] = {{lists_init, lists_tidyup}};
constinit CountedModule device_layer(STEPS, {.stop = input_stop});

}  // namespace

bool input_init()
{
    return device_layer.init();
}

int input_tidyup()
{
    if (device_layer.started())
        return device_layer.tidyup();
    fail(ERR_NOT_STARTED);
    return -1;
}

Ref<sDInput> dinput_create()
{
    if (dinput)
        return dinput;
    Ref<sDInput> created = make_ref<sDInput>();
    dinput = created.get();
    if (created)
        hook_cursor_shown = follow_activity;
    return created;
}

sDInput::~sDInput()
{
    hook_cursor_shown = nullptr;
    dinput = nullptr;
}

std::vector<sDeviceCaps> sDInput::enumerate_devices(DeviceType type)
{
    std::vector<sDeviceCaps> found;
    for (const DeviceType each : {DeviceType::Joystick, DeviceType::Keyboard, DeviceType::Mouse}) {
        if (type != each && type != DeviceType::Any)
            continue;
        for (const sDeviceIdentity& identity : controllers_attached(each)) {
            if (const Ref<sDInputDevice> device = create_device(identity))
                found.push_back(device->caps());
        }
    }
    changed = false;
    return found;
}

Ref<sDInputDevice> sDInput::create_device(const sDeviceIdentity& identity)
{
    for (sDInputDevice* device : devices) {
        if (device->caps().identity == identity)
            return device;
    }
    if (identity.type > DeviceType::Mouse)
        return fail(ERR_BAD_ARGUMENT);
    std::unique_ptr<Controller> controller = controller_open(identity);
    if (!controller)
        return fail(IOM_ERR_NO_DEVICE);
    return make_ref<sDInputDevice>(*this, std::move(controller));
}

void sDInput::check_devices()
{
    for (sDInputDevice* device : devices) {
        const bool attached = device->controller_->attached();
        changed |= std::exchange(device->attached_, attached) != attached;
    }
}

void sDInput::set_suspended(bool suspend)
{
    if (!std::exchange(suspended, suspend) || suspend)
        return;
    for (sDInputDevice* device : devices)
        device->resynchronise();
}

sDInputDevice::sDInputDevice(sDInput& owner, std::unique_ptr<Controller> controller)
    : owner_(&owner), controller_(std::move(controller))
{
    owner.devices.push_back(this);
}

sDInputDevice::~sDInputDevice()
{
    std::erase(owner_->devices, this);
}

bool sDInputDevice::has_input(InputCode code) const
{
    return std::binary_search(caps().inputs.begin(), caps().inputs.end(), code);
}

void sDInputDevice::read()
{
    if (!std::exchange(keep_queue_, false))
        queue_.clear();
    if (owner_->suspended)
        return;

    const bool complete = controller_->take_changes(changes_);
    if (std::exchange(resynchronise_, false)) {
        queue_stick_moves();
        return queue_differences();
    }
    for (const sDeviceEvent& change : changes_)
        queue_change(change);
    if (!complete)
        queue_differences();
}

std::optional<sDeviceEvent> sDInputDevice::peek_event() const
{
    return queue_.empty() ? std::nullopt : std::optional(queue_.front());
}

std::optional<sDeviceEvent> sDInputDevice::next_event()
{
    const std::optional<sDeviceEvent> event = peek_event();
    if (event)
        queue_.pop_front();
    return event;
}

i32 sDInputDevice::known_value(InputCode code) const
{
    const auto known = known_.find(code);
    return known != known_.end() ? known->second : rest_value(code);
}

void sDInputDevice::queue_change(const sDeviceEvent& event)
{
    const bool is_key = caps().identity.type == DeviceType::Keyboard;
    if (is_key && event.code == input_code(Key::LeftAlt) && event.value)
        return;  // it starts the desktop's own short cuts
    if (input_kind(event.code) != InputKind::Axis) {
        if (!is_key && event.value == known_value(event.code))
            return;
        known_[event.code] = event.value;
    }
    queue_.push_back(event);
    owner_->last_time_stamp = event.time_stamp;
    owner_->last_sequence = event.sequence;
}

void sDInputDevice::queue_own_event(InputCode code, i32 value)
{
    queue_change({code, value, owner_->last_time_stamp, owner_->last_sequence});
}

// A joystick's axes say where they stand, so that a lever moved while nobody listened is not left where it was.
void sDInputDevice::queue_stick_moves()
{
    if (caps().identity.type != DeviceType::Joystick)
        return;
    for (const sDeviceEvent& change : changes_) {
        if (input_kind(change.code) == InputKind::Axis)
            queue_change(change);
    }
}

void sDInputDevice::queue_differences()
{
    for (const InputKind kind : {InputKind::Hat, InputKind::Button}) {
        for (const InputCode code : caps().inputs) {
            if (input_kind(code) == kind && controller_->value(code) != known_value(code))
                queue_own_event(code, controller_->value(code));
        }
    }
}

void input_device_reset(sDInputDevice& device)
{
    device.queue_.clear();
    device.known_.clear();
    device.resynchronise_ = device.keep_queue_ = true;
    if (device.caps().identity.type != DeviceType::Joystick)
        return;
    for (const InputCode code : device.caps().inputs) {
        if (input_kind(code) != InputKind::Button)
            device.queue_.push_back(
                {code, rest_value(code), device.owner_->last_time_stamp, device.owner_->last_sequence});
    }
}
