// The world's name table: files refer to objects by name, the running game by handle.
#include "Source/World/WorldSymbols.h"

#include <map>

#include "Source/Core/Reports.h"

namespace {

constexpr size_t MIN_CAPACITY = 50;

struct {
    int users;
    size_t limit;
    std::map<std::string, sWorldSymbol, std::less<>> symbols;
} table;

SymbolStatus insert(std::string_view name, Handle object, SymbolKind kind)
{
    if (table.users == 0)
        return SymbolStatus::NoTable;
    if (table.symbols.contains(name))
        return SymbolStatus::AlreadyThere;
    if (table.symbols.size() >= table.limit)
        return SymbolStatus::TableFull;
    auto& [key, symbol] = *table.symbols.try_emplace(std::string(name)).first;
    symbol = {key, object, kind, 0};
    return SymbolStatus::Done;
}

}  // namespace

bool world_symbol_table_init(size_t capacity)
{
    if (table.users++ == 0)
        table.limit = 2 * std::max(capacity, MIN_CAPACITY);
    return true;
}

void world_symbol_table_tidyup()
{
    if (table.users > 0 && --table.users == 0)
        table.symbols.clear();
}

SymbolStatus world_symbol_add(std::string_view name, Handle object, SymbolKind kind)
{
    const SymbolStatus status = insert(name, object, kind);
    if (status != SymbolStatus::Done)
        app_error_box("I've stopped creating symbols");
    return status;
}

SymbolStatus world_symbol_remove(std::string_view name)
{
    const auto found = table.symbols.find(name);
    if (found == table.symbols.end())
        return table.users == 0 ? SymbolStatus::NoTable : SymbolStatus::NotThere;
    table.symbols.erase(found);
    return SymbolStatus::Done;
}

bool world_symbol_set_value(std::string_view name, SymbolKind kind, i32 value)
{
    const auto found = table.symbols.find(name);
    if (found == table.symbols.end() && world_symbol_add(name, 0, kind) != SymbolStatus::Done)
        return false;
    sWorldSymbol& symbol = table.symbols.find(name)->second;
    symbol.kind = kind;
    symbol.value = value;
    return true;
}

const sWorldSymbol* world_symbol_find(std::string_view name)
{
    const auto found = table.symbols.find(name);
    return found == table.symbols.end() ? nullptr : &found->second;
}

Handle world_find_object(std::string_view name)
{
    const sWorldSymbol* symbol = world_symbol_find(name);
    return symbol ? symbol->object : 0;
}

size_t world_symbol_count()
{
    return table.symbols.size();
}
