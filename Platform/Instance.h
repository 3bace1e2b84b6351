// Keeping to one running instance of a program for each user.
#pragma once

#include <string_view>

// False when another process holds the name; that one is then called. The name is held until the process ends.
bool instance_claim(std::string_view name);

// Whether another process has tried to claim our name since this was last asked.
bool instance_was_called();
