// Actions, and the calling of their handlers.
#include <algorithm>
#include <iterator>

#include "SDK/Input/MapState.h"

namespace {

// A damaged journal can claim any number.
constexpr u32 MAX_BUTTONS_DOWN = KEY_COUNT;

bool wants_button(const sInputHandler& handler, bool pressed)
{
    if (handler.flags == 0)
        return !pressed;
    return handler.flags & (pressed ? ON_PRESS : ON_RELEASE);
}

i32 value_of(const sInputAction& action)
{
    return action.digital ? action.value != 0 : static_cast<i32>(action.value);
}

// A press that a slow frame sees come and go before its held handlers run still gets its one call from them.
void keep_uncalled(const sInputAction& action)
{
    const auto of_action = [&](const sHeldEntry& entry) { return entry.action == &action; };
    for (const auto* list : {&input_map.newly_held, &input_map.uncalled})
        std::ranges::copy_if(*list, std::back_inserter(input_map.let_go), of_action);
}

void count_button(sInputAction& action, bool pressed)
{
    if (pressed && ++action.value == 1)
        action_hold(action);
    if (!pressed && action.value > 0 && --action.value == 0)
        keep_uncalled(action);
    if (action.value == 0)
        action_let_go(action);
}

void call_handlers(const sInputAction& action, const sInputEvent& event)
{
    for (const sInputHandler& handler : action.handlers) {
        if (action.disabled || (action.digital && !wants_button(handler, event.value != INPUT_RELEASED)))
            continue;
        if (handler.function)
            handler.function(event, handler.user);
        else
            *handler.variable = value_of(action);
    }
}

bool is_held(const sHeldEntry& entry)
{
    return std::count(input_map.held.begin(), input_map.held.end(), entry)
           || std::count(input_map.newly_held.begin(), input_map.newly_held.end(), entry);
}

}  // namespace

sInputAction* action_find(std::string_view name)
{
    const sSymbol* symbol = getsym(name);
    for (sInputAction& action : input_map.actions) {
        if (action.symbol == symbol)
            return &action;
    }
    return nullptr;
}

sInputAction* action_find_or_create(std::string_view name)
{
    if (sInputAction* action = action_find(name))
        return action;
    const sSymbol* symbol = input_map.dinput ? getsym(name) : fail(ERR_NOT_STARTED);
    return symbol ? &input_map.actions.emplace_front(sInputAction{symbol}) : nullptr;
}

void action_hold(const sInputAction& action)
{
    for (const sInputHandler& handler : action.handlers) {
        if ((handler.flags & WHILE_HELD) && !is_held({&handler, &action}))
            input_map.newly_held.push_back({&handler, &action});
    }
}

void action_let_go(const sInputAction& action)
{
    const auto of_action = [&](const sHeldEntry& entry) { return entry.action == &action; };
    for (auto* list : {&input_map.held, &input_map.newly_held, &input_map.uncalled})
        std::erase_if(*list, of_action);
}

void admit_newly_held()
{
    input_map.held.insert(input_map.held.end(), input_map.newly_held.begin(), input_map.newly_held.end());
    input_map.uncalled.insert(input_map.uncalled.end(), input_map.newly_held.begin(), input_map.newly_held.end());
    input_map.newly_held.clear();
}

sInputEvent action_apply(sInputAction& action, InputKind kind, sInputEvent event, bool modified)
{
    action.digital = kind == InputKind::Button;
    if (action.digital)
        count_button(action, event.value != INPUT_RELEASED);
    else
        action.value = event.value;
    event.symbol = action.symbol;
    event.count = !action.digital ? 0 : modified ? 1 : action.value;
    call_handlers(action, event);
    return event;
}

void action_release_all(sInputAction& action)
{
    const u32 buttons = action.digital ? std::min(action.value, MAX_BUTTONS_DOWN) : 0;
    action.value = 0;
    action_let_go(action);
    if (action.disabled)
        return;
    for (const sInputHandler& handler : action.handlers) {
        if (handler.variable)
            *handler.variable = 0;
        for (u32 left = buttons; left > 0 && handler.function && (handler.flags & ON_RELEASE); --left)
            handler.function({.value = INPUT_RELEASED, .symbol = action.symbol, .count = left - 1}, handler.user);
    }
}

std::optional<i32> iom_get_action_value(std::string_view name)
{
    const sInputAction* action = action_find(name);
    return action && !action->disabled ? std::optional(value_of(*action)) : std::nullopt;
}

bool iom_disable_action(std::optional<std::string_view> name, bool disable)
{
    if (!name) {
        for (sInputAction& action : input_map.actions)
            action.disabled = disable;
        return !input_map.actions.empty();
    }
    sInputAction* action = action_find(*name);
    if (action)
        action->disabled = disable;
    return action != nullptr;
}
