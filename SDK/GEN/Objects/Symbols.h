// Interned names: one record for each name, whatever its letter case, so that names compare by address.
#pragma once

#include <string_view>

#include "Platform/Types.h"

struct sSymbol {
    sSymbol* next;
    u32 hash;
    u32 method_number;      // 0 until the name is given to a method
    std::string_view name;  // as it was first written; a terminator follows it
};

bool symbols_init();
void symbols_tidyup();  // symbols live until the last one

// Names that agree in their first 32 characters are one symbol. Null when the module is not started.
sSymbol* getsym(std::string_view name);
