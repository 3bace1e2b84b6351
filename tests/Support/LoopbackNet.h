// The session layer as the tests and benchmarks set it: on the loopback alone, never a broadcast, with ports of this
// process's own as far as it can, away from the game's.
#pragma once

#include <unistd.h>

#include "SDK/Network/Records.h"

// Eight ports from `base`, moved by the process's id so that tests side by side do not meet.
inline sNetConfig loopback_net_config(u16 base, bool searched = true)
{
    sNetConfig config;
    config.bind_host = IP_LOOPBACK;
    config.first_port = static_cast<u16>(base + (getpid() % 1000) * 8);
    config.port_count = 8;
    config.broadcast = false;
    config.search_hosts = searched ? std::vector<u32>{IP_LOOPBACK} : std::vector<u32>{};
    return config;
}

inline sNetGroup* net_group_named(sNetSessionEntry& session, std::string_view name)
{
    for (sNetGroup* group = session.next_group(nullptr); group; group = session.next_group(group)) {
        if (group->name == name)
            return group;
    }
    return nullptr;
}
