// The limits that the benchmarks must keep. Each benchmark runs in a sandbox with the engine's heap started.
#pragma once

#include <benchmark/benchmark.h>

// Defined beside its benchmarks: const Limit send_limit("A send", "send", 3.0, "virtual_call");
// A benchmark's time is that of one iteration in its fastest repetition, by the wall clock. A counter that a benchmark
// sets is a figure of its own, named "benchmark/counter", and its lowest repetition counts.
enum class LimitUnit { Seconds, Megabytes, Ratio };

struct Limit {
    // `benchmark` takes at most `seconds`.
    Limit(const char* title, const char* benchmark, double seconds);
    // `benchmark` takes at most `factor` times as long as `reference`.
    Limit(const char* title, const char* benchmark, double factor, const char* reference);
    // A counter `figure` is at most `bound`, in that unit.
    Limit(const char* title, const char* figure, double bound, LimitUnit unit);
};
