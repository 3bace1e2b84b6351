// The ports of the tests, the benchmarks and the fuzz targets, all on the loopback. Each process that opens a port of
// its own claims a block of them from every run on this machine (a lock file for each block, MachineClaim), so that
// processes side by side, of one run or of several, never share a port and never wait for one another. The ranges:
//
//   27480-27487   the game's own (NetPort's default), where a game that a player runs may be: no test takes them
//   32768-60999   the system's ephemeral ports, which a socket with no port of its own takes: no test binds them
//   61000-65095   TEST_PORT_BLOCKS blocks of TEST_PORTS ports, each held by one process (test_ports)
//
// A socket that any test binds to a port of its choosing lies in its process's block; every other socket takes a port
// that the system picks.
#pragma once

#include "Platform/Types.h"

constexpr u16 FIRST_TEST_PORT = 61000;  // just beyond the ephemeral ports
constexpr int TEST_PORT_BLOCKS = 256;   // up to 65095
// A block: the first eight are where a host listens and a search looks (NetPort), the next eight are for a test's own
// use.
constexpr u16 TEST_PORTS = 16;

// The first port of this process's block, claimed at the first call and held while the process lives: one that no
// other holder of a block uses, and that no other program had bound when it was claimed. When every block is held,
// the process ends with a failure that says so, since none of its tests could keep to ports of its own.
u16 test_ports();
