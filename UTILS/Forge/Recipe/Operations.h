// The operators and functions of recipes.
#pragma once

#include <span>

#include "UTILS/Forge/Recipe/Value.h"

// Arithmetic on lists goes item by item.
sValue operation_apply(std::string_view symbol, const sValue& left, const sValue& right, const std::string& where);

sValue function_apply(std::string_view name, std::span<const sValue> arguments, const std::string& where);
