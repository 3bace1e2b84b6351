// Numbers for methods that are given by name.
#pragma once

#include <string_view>

#include "SDK/GEN/Objects/Method.h"

constexpr MethodId FIRST_NAMED_METHOD = 512;  // the fixed numbers stay below

bool method_names_init();
void method_names_tidyup();

// 0 when the numbers have run out, or the module is not started.
MethodId method_number_of_name(std::string_view name);
