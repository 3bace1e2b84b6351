// IPv4 addresses and what this machine's interfaces offer: the address to show the player and where a search is heard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

// `host` is a.b.c.d as (a << 24) | (b << 16) | (c << 8) | d; 0 is any address.
struct sNetAddress {
    u32 host = 0;
    u16 port = 0;
    bool operator==(const sNetAddress&) const = default;
};

constexpr u32 IP_ANY = 0;
constexpr u32 IP_LOOPBACK = 0x7F000001;

std::string ip_text(u32 host);
// A dotted address or a host name. Nothing when it names no IPv4 address.
std::optional<u32> ip_resolve(std::string_view name);
// The first IPv4 address of an interface that is up and not the loopback, else 127.0.0.1.
u32 ip_local_address();
// A broadcasting interface's network: a host is on it when its address masked matches the broadcast address masked.
struct sIpNetwork {
    u32 broadcast = 0;
    u32 mask = 0;
};
// Each broadcasting interface's.
std::vector<sIpNetwork> ip_broadcast_networks();
