// Binding inputs to actions. A device is open from its first binding until its last is removed.
#include <algorithm>

#include "SDK/Input/MapState.h"

namespace {

sInputDeviceEntry* add_entry(const std::vector<sDeviceIdentity>& attached, size_t number)
{
    Ref<sDInputDevice> device = number < attached.size() ? input_map.dinput->create_device(attached[number]) : nullptr;
    if (!device)
        return fail(IOM_ERR_NO_DEVICE);
    return &input_map.devices.emplace_front(sInputDeviceEntry{std::move(device), static_cast<u32>(number)});
}

sInputDeviceEntry* iom_open_device(const sDeviceAddress& address)
{
    if (!input_map.dinput)
        return fail(ERR_NOT_STARTED);
    if (address.identity) {
        const std::vector<sDeviceIdentity> attached = controllers_attached(address.identity->type);
        const auto place = std::find(attached.begin(), attached.end(), *address.identity);
        if (sInputDeviceEntry* entry = add_entry(attached, place - attached.begin()))
            return entry;
    }
    return add_entry(controllers_attached(address.type), address.number);
}

sInputDeviceEntry* find_or_open_device(const sDeviceAddress& address)
{
    sInputDeviceEntry* entry = iom_find_device(address);
    return entry ? entry : iom_open_device(address);
}

void close_if_unbound(const sInputDeviceEntry& entry)
{
    if (entry.slots.empty())
        input_map.devices.remove_if([&](const sInputDeviceEntry& open) { return &open == &entry; });
}

bool is_down(const sInputDeviceEntry& entry, InputCode code)
{
    return input_kind(code) == InputKind::Button && kbd_key_down(*entry.device, code);
}

bool remove_binding(sInputDeviceEntry& entry, InputCode code, const sInputAction* action, u32 modifiers)
{
    const auto slot = entry.slots.find(code);
    if (slot == entry.slots.end())
        return false;
    std::vector<sInputBinding>& chain = slot->second;
    const auto binding = std::find_if(chain.begin(), chain.end(), [&](const sInputBinding& candidate) {
        return candidate.action == action && candidate.modifiers == modifiers;
    });
    if (binding == chain.end())
        return false;
    chain.erase(binding);
    if (chain.empty())
        entry.slots.erase(slot);
    return true;
}

}  // namespace

sInputDeviceEntry* iom_find_device(const sDeviceAddress& address)
{
    for (sInputDeviceEntry& entry : input_map.devices) {
        if (entry.device->caps().identity == address.identity)
            return &entry;
    }
    for (sInputDeviceEntry& entry : input_map.devices) {
        if (entry.device->caps().identity.type == address.type && entry.number == address.number)
            return &entry;
    }
    return nullptr;
}

bool iom_bind(const sDeviceAddress& device, InputCode code, std::string_view name, u32 modifiers)
{
    sInputDeviceEntry* entry = input_map.locked ? fail(IOM_ERR_REFUSED) : find_or_open_device(device);
    if (!entry)
        return false;
    sInputAction* action = entry->device->has_input(code) ? action_find_or_create(name) : fail(IOM_ERR_REFUSED);
    if (!action) {
        close_if_unbound(*entry);
        return false;
    }

    // The first binding of an input stays first; the others follow it, newest first.
    std::vector<sInputBinding>& chain = entry->slots[code];
    chain.insert(chain.begin() + (chain.empty() ? 0 : 1), {action, modifiers});
    if (is_down(*entry, code) && ++action->value == 1)
        action_hold(*action);
    return true;
}

bool iom_unbind_ex(const sDeviceAddress& device, InputCode code, std::string_view name, u32 modifiers)
{
    sInputDeviceEntry* entry = iom_find_device(device);
    if (input_map.locked || (entry && !entry->device->has_input(code)))
        return fail(IOM_ERR_REFUSED);
    sInputAction* action = action_find(name);
    if (!entry || !remove_binding(*entry, code, action, modifiers))
        return fail(IOM_ERR_NOT_FOUND);

    if (is_down(*entry, code) && action->value > 0 && --action->value == 0)
        action_let_go(*action);
    close_if_unbound(*entry);
    return true;
}

bool iom_unbind(const sDeviceAddress& device, InputCode code, std::string_view action)
{
    return iom_unbind_ex(device, code, action, 0);
}

Ref<sDInputDevice> iom_get_device(const sDeviceAddress& device)
{
    const sInputDeviceEntry* entry = iom_find_device(device);
    if (!entry)
        return fail(ERR_NO_RESULT);
    return entry->device;
}

bool iom_set_device_hook(const sDeviceAddress& device, InputHandler hook, Word user)
{
    sInputDeviceEntry* entry = hook ? find_or_open_device(device) : iom_find_device(device);
    if (!entry)
        return false;
    entry->hook = hook;
    entry->hook_user = user;
    return true;
}
