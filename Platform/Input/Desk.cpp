// The keyboard and the mouse.
#include <optional>
#include <set>

#include "Platform/Input/Sources.h"

namespace {

class DeskController;

struct sDeskDevice {
    std::set<InputCode> down;
    std::vector<DeskController*> listeners;
};

// Never destroyed, so that they outlive a controller that is still open when the process ends.
sDeskDevice& keyboard = *new sDeskDevice;
sDeskDevice& mouse = *new sDeskDevice;

// Scroll Lock's light, as the system had it when first asked, then turned by each press that passes here.
std::optional<bool> scroll_lock;

class DeskController : public Controller {
public:
    DeskController(sDeskDevice& device, DeviceType type, std::string name)
        : device_(device), caps_{{type, {}}, std::move(name), DeviceShape::Plain}
    {
        for (u32 axis = 0; axis < usable_inputs(type).axes; ++axis)
            caps_.inputs.push_back(input_code(InputKind::Axis, axis));
        for (u32 button = 0; button < usable_inputs(type).buttons; ++button)
            caps_.inputs.push_back(input_code(InputKind::Button, button));
        device_.listeners.push_back(this);
    }
    ~DeskController() override { std::erase(device_.listeners, this); }

    const sDeviceCaps& caps() const override { return caps_; }
    bool attached() const override { return true; }
    i32 value(InputCode code) const override { return device_.down.contains(code); }

    using Controller::note_change;

private:
    sDeskDevice& device_;
    sDeviceCaps caps_;
};

void announce(const sDeskDevice& device, InputCode code, i32 value)
{
    for (DeskController* listener : device.listeners)
        listener->note_change(code, value);
}

void set_button(sDeskDevice& device, InputCode code, bool down)
{
    if (down ? device.down.insert(code).second : device.down.erase(code) > 0)
        announce(device, code, down);
}

void follow_key(const sWindowEvent& event)
{
    if (event.kind == EventKind::KeyDown && event.key == Key::ScrollLock && !event.repeat)
        scroll_lock = !keyboard_scroll_lock();
    if (!event.repeat && event.key != Key::None && static_cast<size_t>(event.key) < KEY_COUNT)
        set_button(keyboard, input_code(event.key), event.kind == EventKind::KeyDown);
}

void move_axis(InputCode axis, i32 movement)
{
    if (movement != 0)
        announce(mouse, axis, movement);
}

// Another window will be told when they go up.
void release_all(sDeskDevice& device)
{
    while (!device.down.empty())
        set_button(device, *device.down.begin(), false);
}

}  // namespace

std::unique_ptr<Controller> desk_controller_open(DeviceType type)
{
    if (type == DeviceType::Keyboard)
        return std::make_unique<DeskController>(keyboard, type, "Keyboard");
    return std::make_unique<DeskController>(mouse, type, "Mouse");
}

void desk_follow_event(const sWindowEvent& event)
{
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp: return follow_key(event);
    case EventKind::MouseDown:
    case EventKind::MouseUp: return set_button(mouse, input_code(event.button), event.kind == EventKind::MouseDown);
    case EventKind::MouseWheel: return move_axis(INPUT_AXIS_Z, event.dy * WHEEL_NOTCH);
    case EventKind::MouseMove:
        move_axis(INPUT_AXIS_X, event.dx);
        move_axis(INPUT_AXIS_Y, event.dy);
        return;
    case EventKind::FocusLost:
        release_all(keyboard);
        release_all(mouse);
        return;
    default: return;
    }
}

bool keyboard_scroll_lock()
{
    if (!scroll_lock)
        scroll_lock = SDL_WasInit(SDL_INIT_VIDEO) && (SDL_GetModState() & KMOD_SCROLL) != 0;
    return *scroll_lock;
}
