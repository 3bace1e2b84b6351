// The session layer as the tests and benchmarks set it: on the loopback alone, never a broadcast, with ports of this
// process's own, away from the game's.
#pragma once

#include "SDK/Network/Records.h"
#include "tests/Support/TestPorts.h"

// Eight ports, where its hosts listen and, when `searched`, its searches look: the first of the process's block, or
// of another's that started this process.
inline sNetConfig loopback_net_config(bool searched = true, u16 first_port = test_ports())
{
    sNetConfig config;
    config.bind_host = IP_LOOPBACK;
    config.first_port = first_port;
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
