// The input map's start, its tidy-up and its update.
#include "SDK/Input/InputMap.h"

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Objects/List.h"
#include "SDK/Input/MapState.h"

// Never destroyed: it holds references into the engine's heap, which is gone by the time the process ends.
sInputMap& input_map = *new sInputMap;

namespace {

struct sModifierKey {
    Key key;
    u32 modifier;
};

constexpr sModifierKey MODIFIER_KEYS[] = {{Key::LeftShift, MODIFIER_SHIFT}, {Key::RightShift, MODIFIER_SHIFT},
                                          {Key::LeftCtrl, MODIFIER_CTRL},   {Key::RightCtrl, MODIFIER_CTRL},
                                          {Key::RightAlt, MODIFIER_ALT},    {Key::LeftWin, MODIFIER_WIN},
                                          {Key::RightWin, MODIFIER_WIN}};

u32 modifiers_held(const sDInputDevice& device)
{
    if (device.caps().identity.type != DeviceType::Keyboard)
        return 0;
    u32 held = 0;
    for (const sModifierKey& modifier : MODIFIER_KEYS) {
        if (kbd_key_down(device, input_code(modifier.key)))
            held |= modifier.modifier;
    }
    return held;
}

// The modifier keys down as a frame's events arrive: those held when the frame began, and those pressed since and not
// yet let go. A bit for each of MODIFIER_KEYS.
class ModifierKeysDown {
public:
    // Before the device reads the frame's events.
    explicit ModifierKeysDown(const sDInputDevice& device)
        : keyboard_(device.caps().identity.type == DeviceType::Keyboard)
    {
        for (size_t index = 0; keyboard_ && index < std::size(MODIFIER_KEYS); ++index)
            set(index, kbd_key_down(device, input_code(MODIFIER_KEYS[index].key)));
    }

    void follow(const sDeviceEvent& change)
    {
        for (size_t index = 0; keyboard_ && index < std::size(MODIFIER_KEYS); ++index) {
            if (change.code == input_code(MODIFIER_KEYS[index].key))
                set(index, change.value != INPUT_RELEASED);
        }
    }

    u32 modifiers() const
    {
        u32 held = 0;
        for (size_t index = 0; index < std::size(MODIFIER_KEYS); ++index) {
            if (down_ & (1u << index))
                held |= MODIFIER_KEYS[index].modifier;
        }
        return held;
    }

private:
    void set(size_t index, bool down) { down_ = down ? down_ | 1u << index : down_ & ~(1u << index); }

    bool keyboard_;
    u32 down_ = 0;
};

bool modifiers_pass(u32 word, u32 held)
{
    const u8 mask = static_cast<u8>(word >> 8);
    return (held & mask) == (word & mask);
}

void call_hook(const sInputDeviceEntry& entry, const sInputEvent& event)
{
    if (entry.hook)
        entry.hook(event, entry.hook_user);
}

void deliver(const sInputDeviceEntry& entry, const sDeviceEvent& change, u32 held)
{
    sInputEvent event = {.value = change.value, .time_stamp = change.time_stamp, .sequence = change.sequence};
    const auto slot = entry.slots.find(change.code);
    if (slot == entry.slots.end()) {
        event.code = change.code;
        return call_hook(entry, event);
    }

    const InputKind kind = input_kind(change.code);
    for (const sInputBinding& binding : slot->second) {
        const bool modified = kind == InputKind::Button && change.value && binding.modifiers;
        const bool replayed = input_map.journal == JournalState::Playing && binding.action->journal_index;
        if (replayed || (modified && !modifiers_pass(binding.modifiers, held)))
            continue;
        event = action_apply(*binding.action, kind, event, modified);
        journal_note_event(*binding.action, kind, event);
        call_hook(entry, event);
    }
}

// A key is modified by what is held at the end of the frame, so that Shift and a key may arrive in either order, and by
// what is down as it goes down, so that a chord made between two frames counts, and one let go before the frame ends
// as a slow frame lets a quick hand do.
void update_device(const sInputDeviceEntry& entry)
{
    ModifierKeysDown down(*entry.device);
    entry.device->read();
    const u32 at_end = modifiers_held(*entry.device);
    while (const std::optional<sDeviceEvent> change = entry.device->next_event()) {
        down.follow(*change);
        deliver(entry, *change, at_end | down.modifiers());
    }
}

// By index, as a handler that ends the playback empties the lists.
void call_held_handlers(const std::vector<sHeldEntry>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto [handler, action] = entries[i];
        if (!action->disabled)
            handler->function({.value = INPUT_HELD, .symbol = action->symbol}, handler->user);
    }
}

void call_held_handlers()
{
    call_held_handlers(input_map.held);
    call_held_handlers(input_map.let_go);
    input_map.let_go.clear();
    input_map.uncalled.clear();
}

bool create_map()
{
    input_map.dinput = dinput_create();
    return static_cast<bool>(input_map.dinput);
}

void destroy_map()
{
    input_map = {};
}

constexpr sModuleStep STEPS[] = {{lists_init, lists_tidyup}, {symbols_init, symbols_tidyup}, {create_map, destroy_map}};
constinit CountedModule map_module(STEPS);

}  // namespace

bool iom_init()
{
    return map_module.init();
}

int iom_tidyup()
{
    return map_module.tidyup();
}

void iom_update()
{
    input_map.locked = true;
    journal_begin_frame();
    for (const sInputDeviceEntry& entry : input_map.devices)
        update_device(entry);
    call_held_handlers();
    admit_newly_held();
    journal_end_frame();
    input_map.locked = false;
}

void iom_resynchronise()
{
    for (const sInputDeviceEntry& entry : input_map.devices)
        entry.device->resynchronise();
}
