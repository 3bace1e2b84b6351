// Functions that data files name by a number.
#include "SDK/GEN/Shell/CallbackTable.h"

#include <map>

namespace {

std::map<u32, std::any> callbacks;

}  // namespace

void callback_table_store(u32 id, std::any function)
{
    if (id != NO_CALLBACK)
        callbacks[id] = std::move(function);
}

const std::any* callback_table_find(u32 id)
{
    const auto entry = callbacks.find(id);
    return entry != callbacks.end() ? &entry->second : nullptr;
}
