// Keeping to one running instance of a program for each user.
#include "Platform/Instance.h"

#include <cerrno>

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int claim = -1;

// In the abstract name space, so that the name goes with its process however that ends.
sockaddr_un address_of(std::string_view name)
{
    sockaddr_un address = {.sun_family = AF_UNIX};
    fmt::format("{}/{}", getuid(), name).copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return address;
}

}  // namespace

bool instance_claim(std::string_view name)
{
    const sockaddr_un unix_address = address_of(name);
    const auto* address = reinterpret_cast<const sockaddr*>(&unix_address);
    const int endpoint = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (bind(endpoint, address, sizeof unix_address) == 0) {
        claim = endpoint;
        return true;
    }
    const bool taken = errno == EADDRINUSE;
    if (taken)
        sendto(endpoint, "!", 1, 0, address, sizeof unix_address);
    close(endpoint);
    return !taken;
}

bool instance_was_called()
{
    char call;
    return claim >= 0 && recv(claim, &call, 1, 0) > 0;
}
