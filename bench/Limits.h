// The limits that the benchmarks must keep. Each benchmark runs in a sandbox with the engine's heap started.
#pragma once

#include <benchmark/benchmark.h>

// Defined beside its benchmarks: const Limit send_limit("A send", "send", 3.0, "virtual_call");
// A benchmark's time is that of one iteration in its fastest repetition, by the wall clock.
struct Limit {
    // `benchmark` takes at most `seconds`.
    Limit(const char* title, const char* benchmark, double seconds);
    // `benchmark` takes at most `factor` times as long as `reference`.
    Limit(const char* title, const char* benchmark, double factor, const char* reference);
};
