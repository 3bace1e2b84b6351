// Which object of this machine is the copy of which object of another player's.
#include "Source/Network/ObjectMap.h"

#include <optional>
#include <unordered_map>
#include <utility>

namespace {

using sNetObjectMap = std::unordered_map<u64, sNetObjectEntry>;

std::optional<sNetObjectMap> map;

u64 key_of(u32 player_id, u32 net_id)
{
    return u64{player_id} << 32 | net_id;
}

}  // namespace

bool net_map_create()
{
    if (map)
        return false;
    map.emplace();
    return true;
}

bool net_map_clear()
{
    if (map)
        map->clear();
    return map.has_value();
}

bool net_map_destroy()
{
    return std::exchange(map, std::nullopt).has_value();
}

const sNetObjectEntry* net_map_add(u32 player_id, u32 net_id, Handle object)
{
    if (!map)
        return nullptr;
    const auto [entry, is_new] = map->insert({key_of(player_id, net_id), {player_id, net_id, object}});
    return is_new ? &entry->second : nullptr;
}

const sNetObjectEntry* net_map_lookup(u32 player_id, u32 net_id)
{
    if (!map)
        return nullptr;
    const auto found = map->find(key_of(player_id, net_id));
    return found == map->end() ? nullptr : &found->second;
}

bool net_map_remove(u32 player_id, u32 net_id)
{
    return map && map->erase(key_of(player_id, net_id)) != 0;
}
