// The world's name table: files refer to objects by name, the running game by handle.
#pragma once

#include <string_view>

#include "SDK/GEN/Objects/ObjectTable.h"

// A campaign also keeps its script groups, counters and mission objectives' results here, by value.
// A reserved name holds no object: the editor keeps it for a squad that the user is still making.
enum class SymbolKind { Object, ReferenceObject, Group, Counter, Objective, Reserved };

struct sWorldSymbol {
    std::string_view name;
    Handle object;
    SymbolKind kind;
    i32 value;  // of a counter or an objective: 1 open, 2 failed, 3 achieved
};

enum class SymbolStatus { Done, NoTable, AlreadyThere, TableFull, NotThere = 5 };

// Counted. The table holds twice its capacity.
bool world_symbol_table_init(size_t capacity);
void world_symbol_table_tidyup();

// A refusal is reported.
SymbolStatus world_symbol_add(std::string_view name, Handle object, SymbolKind kind = SymbolKind::Object);
SymbolStatus world_symbol_remove(std::string_view name);

// A counter's or an objective's value; a name not yet there is added. False when the table refuses it.
bool world_symbol_set_value(std::string_view name, SymbolKind kind, i32 value);

// The record stays where it is until its name is removed.
const sWorldSymbol* world_symbol_find(std::string_view name);

// 0 for a name that is not there.
Handle world_find_object(std::string_view name);

// The names in the table now.
size_t world_symbol_count();
