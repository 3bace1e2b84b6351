// A benchmark in a process of its own, which nothing that the benchmarks before it did can have grown or slowed.
#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmark `name` in a new process of this program, takes its counters into `state` and answers true. In
// that new process it answers false, and the benchmark does its work.
bool bench_run_alone(benchmark::State& state, const char* name);

// True in such a process, which prints its figures for the one that started it rather than judging them.
bool bench_is_alone();

// The line in which a figure passes from one to the other.
constexpr const char* ALONE_FIGURE = "figure";
