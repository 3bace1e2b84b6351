// IPv4 addresses and what this machine's interfaces offer: the address to show the player and where a search is heard.
#include "Platform/Net/Address.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

namespace {

// Walks the IPv4 interfaces that are up; `visit` answers true to stop.
template <class Visit>
void for_each_ipv4_interface(Visit visit)
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && (entry->ifa_flags & IFF_UP) && visit(*entry))
            break;
    }
    freeifaddrs(interfaces);
}

u32 host_of(const sockaddr* address)
{
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

}  // namespace

std::string ip_text(u32 host)
{
    return fmt::format("{}.{}.{}.{}", host >> 24, (host >> 16) & 0xFF, (host >> 8) & 0xFF, host & 0xFF);
}

std::optional<u32> ip_resolve(std::string_view name)
{
    const std::string text(name);
    in_addr dotted{};
    if (inet_pton(AF_INET, text.c_str(), &dotted) == 1)
        return ntohl(dotted.s_addr);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (text.empty() || getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    const u32 host = host_of(found->ai_addr);
    freeaddrinfo(found);
    return host;
}

u32 ip_local_address()
{
    u32 address = IP_LOOPBACK;
    for_each_ipv4_interface([&](const ifaddrs& entry) {
        if (entry.ifa_flags & IFF_LOOPBACK)
            return false;
        address = host_of(entry.ifa_addr);
        return true;
    });
    return address;
}

std::vector<sIpNetwork> ip_broadcast_networks()
{
    std::vector<sIpNetwork> networks;
    for_each_ipv4_interface([&](const ifaddrs& entry) {
        if ((entry.ifa_flags & IFF_BROADCAST) && entry.ifa_broadaddr && entry.ifa_netmask)
            networks.push_back({host_of(entry.ifa_broadaddr), host_of(entry.ifa_netmask)});
        return false;
    });
    return networks;
}
