// Interned names: one record for each name, whatever its letter case, so that names compare by address.
#include "SDK/GEN/Objects/Symbols.h"

#include <array>

#include <fmt/core.h>

#include "Platform/Text.h"
#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Memman/Records.h"
#include "SDK/GEN/Objects/HashTable.h"

namespace {

using Buckets = std::array<sSymbol*, 2048>;

Buckets* buckets;

sSymbol*& bucket_of(u32 hash)
{
    constexpr u32 MASK = 0x1FEC;
    return (*buckets)[((hash >> 14 ^ hash) & MASK) / 4];
}

sSymbol* create_symbol(std::string_view name, u32 hash, sSymbol* next)
{
    char* copy = mem_new_array<char>(name.size() + 1).data();
    sSymbol* symbol = copy ? mem_new<sSymbol>(next, hash, 0u, std::string_view(copy, name.size())) : nullptr;
    if (!symbol) {
        fatal_error(fmt::format("Failed to alloc string size {}\n", name));
        app_exit();
    }
    name.copy(copy, name.size());
    return symbol;
}

void free_symbol(sSymbol* symbol)
{
    mem_delete_array(std::span(const_cast<char*>(symbol->name.data()), symbol->name.size() + 1));
    mem_delete(symbol);
}

bool create_buckets()
{
    buckets = mem_new<Buckets>();
    return buckets != nullptr;
}

void free_buckets()
{
    for (sSymbol* symbol : *buckets) {
        while (symbol)
            free_symbol(std::exchange(symbol, symbol->next));
    }
    mem_delete(std::exchange(buckets, nullptr));
}

constexpr sModuleStep STEPS[] = {{mem_init, mem_tidyup}, {create_buckets, free_buckets}};
constinit CountedModule module(STEPS, {.tidyup_name = "symbols_tidyup"});

}  // namespace

bool symbols_init()
{
    return module.init();
}

void symbols_tidyup()
{
    module.tidyup();
}

sSymbol* getsym(std::string_view name)
{
    if (!buckets)
        return nullptr;
    const u32 hash = hash_string(name);
    sSymbol*& bucket = bucket_of(hash);
    for (sSymbol* symbol = bucket; symbol; symbol = symbol->next) {
        if (symbol->hash == hash && equal_nocase(symbol->name.substr(0, HASHED_LENGTH), name.substr(0, HASHED_LENGTH)))
            return symbol;
    }
    return bucket = create_symbol(name, hash, bucket);
}
