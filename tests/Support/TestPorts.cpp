// The ports of the tests: a block of them for each process, claimed from every run on this machine.
#include "tests/Support/TestPorts.h"

#include <cstdio>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/Support/MachineClaim.h"

namespace {

static_assert(FIRST_TEST_PORT + TEST_PORT_BLOCKS * TEST_PORTS <= 0x10000);

// Nothing outside the claims sits on one of the block's ports.
bool ports_free(int block)
{
    for (int i = 0; i < TEST_PORTS; ++i) {
        const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = {.sin_family = AF_INET,
                                     .sin_port = htons(static_cast<u16>(FIRST_TEST_PORT + block * TEST_PORTS + i)),
                                     .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const bool bound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (!bound)
            return false;
    }
    return true;
}

}  // namespace

u16 test_ports()
{
    static const MachineClaim block("net-ports", TEST_PORT_BLOCKS, ports_free);
    if (!block.held()) {
        std::fprintf(stderr, "Every block of the tests' ports is held by other processes\n");
        std::_Exit(EXIT_FAILURE);  // at once: no test of the process has begun to use the network
    }
    return static_cast<u16>(FIRST_TEST_PORT + block.number() * TEST_PORTS);
}
