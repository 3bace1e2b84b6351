// The names by which shader description files give blend factors, stage operations, filters and the like.
#pragma once

#include <optional>
#include <string_view>

#include "Platform/Types.h"

std::optional<u32> shader_constant(std::string_view name);
