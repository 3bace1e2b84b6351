// Functions that data files name by a number. The game registers them; shapes and terrain look them up.
#pragma once

#include <any>
#include <type_traits>

#include "Platform/Types.h"

constexpr u32 NO_CALLBACK = 0xFFFFFFFF;

void callback_table_store(u32 id, std::any function);
const std::any* callback_table_find(u32 id);

// Replaces whatever the id named before.
template <class Function>
void callback_table_set(u32 id, Function* function)
{
    callback_table_store(id, function);
}

// Null also when the id names a function of another type: a file cannot have one called with the wrong arguments.
template <class FunctionPointer>
requires std::is_pointer_v<FunctionPointer> FunctionPointer callback_table_get(u32 id)
{
    const FunctionPointer* function = std::any_cast<FunctionPointer>(callback_table_find(id));
    return function ? *function : nullptr;
}
