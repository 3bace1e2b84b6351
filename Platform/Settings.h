// The installation's settings: lines of "Name = number" in settings.ini, in the user's folder. Names ignore case.
#pragma once

#include <optional>
#include <string_view>

#include "Platform/Types.h"

std::optional<u32> settings_read(std::string_view name);
