// The words of an input map's source, and the numbers that stand for them in the game's map.
#pragma once

#include <span>
#include <string_view>

#include "Platform/Types.h"

struct sNamedValue {
    std::string_view name;
    u32 value;
};

using NameTable = std::span<const sNamedValue>;

extern const NameTable devtype_table;
extern const NameTable shift_states_table;

// The axes, buttons and keys of a kind of device. A pen has none.
NameTable dev_objid_table(u32 device_type);

// In any letter case.
bool get_equiv(std::string_view name, NameTable table, u32& value);
