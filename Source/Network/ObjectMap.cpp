// Which object of this machine is the copy of which object of another player's.
#include "Source/Network/ObjectMap.h"

#include <utility>

#include "SDK/GEN/Objects/HashTable.h"

namespace {

constexpr size_t MAP_BUCKETS = 4000;

// Each entry is both the key and the value of its place in the table: the key is its player and its number.
using sNetObjectMap = sHashTable<const sNetObjectEntry*, sNetObjectEntry*>;

sNetObjectMap* map = nullptr;

u32 hash_of(const sNetObjectEntry* key)
{
    return key->net_id ^ key->player_id;
}

bool same_identity(const sNetObjectEntry* stored, const sNetObjectEntry* wanted)
{
    return stored->player_id == wanted->player_id && stored->net_id == wanted->net_id;
}

sNetObjectEntry* find(u32 player_id, u32 net_id)
{
    const sNetObjectEntry wanted = {player_id, net_id, 0};
    sNetObjectEntry** found = map ? hash_find(*map, &wanted) : nullptr;
    return found ? *found : nullptr;
}

void free_entry(const sNetObjectEntry*, sNetObjectEntry* entry)
{
    mem_delete(entry);
}

}  // namespace

bool net_map_create()
{
    if (map)
        return false;
    map = hash_create<const sNetObjectEntry*, sNetObjectEntry*>(MAP_BUCKETS, hash_of, same_identity);
    return map != nullptr;
}

bool net_map_clear()
{
    if (map)
        hash_clear_each(*map, free_entry);
    return map != nullptr;
}

bool net_map_destroy()
{
    if (!map)
        return false;
    hash_destroy_each(std::exchange(map, nullptr), free_entry);
    return true;
}

const sNetObjectEntry* net_map_add(u32 player_id, u32 net_id, Handle object)
{
    if (!map || find(player_id, net_id))
        return nullptr;
    sNetObjectEntry* entry = mem_new<sNetObjectEntry>(player_id, net_id, object);
    if (entry && !hash_insert(*map, entry, entry))
        mem_delete(std::exchange(entry, nullptr));
    return entry;
}

const sNetObjectEntry* net_map_lookup(u32 player_id, u32 net_id)
{
    return find(player_id, net_id);
}

bool net_map_remove(u32 player_id, u32 net_id)
{
    sNetObjectEntry* entry = find(player_id, net_id);
    if (!entry || !hash_remove(*map, entry))
        return false;
    mem_delete(entry);
    return true;
}
