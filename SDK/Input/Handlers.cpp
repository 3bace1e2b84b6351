// Adding and removing the handlers of actions.
#include <algorithm>

#include "SDK/Input/MapState.h"

namespace {

bool is_busy()
{
    return input_map.locked || input_map.journal != JournalState::Idle;
}

bool add_handler(std::string_view name, const sInputHandler& handler)
{
    if (is_busy())
        return fail(IOM_ERR_REFUSED);
    sInputAction* action = action_find_or_create(name);
    if (action)
        action->handlers.push_front(handler);
    return action != nullptr;
}

bool bind_with_handler(const sDeviceAddress& device, InputCode code, std::string_view name,
                       const sInputHandler& handler)
{
    if (!iom_bind(device, code, name))
        return false;
    if (add_handler(name, handler))
        return true;
    iom_unbind(device, code, name);
    return false;
}

bool remove_handler(std::string_view name, InputHandler function, const i32* variable)
{
    if (is_busy())
        return fail(IOM_ERR_REFUSED);
    sInputAction* action = action_find(name);
    if (!action)
        return fail(IOM_ERR_NOT_FOUND);
    const auto handler = std::find_if(action->handlers.begin(), action->handlers.end(), [&](const sInputHandler& at) {
        return at.function == function && at.variable == variable;
    });
    if (handler == action->handlers.end())
        return fail(IOM_ERR_NOT_FOUND);

    for (auto* list : {&input_map.held, &input_map.newly_held, &input_map.uncalled, &input_map.let_go})
        std::erase(*list, sHeldEntry{&*handler, action});
    action->handlers.erase(handler);
    return true;
}

}  // namespace

bool iom_add_action_handler(std::string_view action, u32 flags, InputHandler handler, Word user)
{
    return add_handler(action, {handler, nullptr, user, flags});
}

bool iom_remove_action_handler(std::string_view action, InputHandler handler)
{
    return remove_handler(action, handler, nullptr);
}

bool iom_remove_action_handler(std::string_view action, i32* variable)
{
    return remove_handler(action, nullptr, variable);
}

bool iom_add_key_action(Key key, std::string_view action, u32 flags, InputHandler handler, Word user)
{
    return bind_with_handler(FIRST_KEYBOARD, input_code(key), action, {handler, nullptr, user, flags});
}

bool iom_add_joystick_action(u32 number, InputCode code, std::string_view action, u32 flags, InputHandler handler,
                             Word user)
{
    return bind_with_handler({DeviceType::Joystick, number}, code, action, {handler, nullptr, user, flags});
}

bool iom_add_mouse_action(u32 number, InputCode code, std::string_view action, u32 flags, InputHandler handler,
                          Word user)
{
    return bind_with_handler({DeviceType::Mouse, number}, code, action, {handler, nullptr, user, flags});
}

bool iom_add_key_variable(Key key, std::string_view action, i32* variable)
{
    return bind_with_handler(FIRST_KEYBOARD, input_code(key), action, {nullptr, variable, 0, ON_CHANGE});
}

bool iom_add_joystick_variable(u32 number, InputCode code, std::string_view action, i32* variable)
{
    return bind_with_handler({DeviceType::Joystick, number}, code, action, {nullptr, variable, 0, ON_CHANGE});
}
