// "QUELM.GD": numbers and texts for designers to tune, by section and name (docs/formats/game-data.md).
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "Platform/Types.h"

using sGameDataValue = std::variant<std::string, i32, float>;

// A mistake is shown, and leaves no table. Refused while there is one. It holds twice its capacity.
bool gamedata_parse_file(std::string_view path, size_t capacity);
void gamedata_tidyup();

// Null when absent. Only 8 characters of a section and 10 of a name count.
const sGameDataValue* gamedata_lookup(std::string_view section, std::string_view name);
bool gamedata_add(std::string_view key, sGameDataValue value);

// These answer the fallback for a value that is absent, or a text in place of a number or the reverse.
float gamedata_number(std::string_view section, std::string_view name, float fallback);
std::string_view gamedata_text(std::string_view section, std::string_view name, std::string_view fallback);
