// A benchmark in a process of its own, which nothing that the benchmarks before it did can have grown or slowed.
#include "bench/Alone.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <fmt/core.h>

namespace {

constexpr const char* ALONE_VARIABLE = "QUELM_BENCHMARK_ALONE";

std::string command_for(const char* name)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    return fmt::format("{}=1 '{}' '--benchmark_filter=^{}(/|$)' --benchmark_repetitions=1", ALONE_VARIABLE, program,
                       name);
}

// From lines such as "figure battle_hour/resident 161.5", the counters of the benchmark `name`.
size_t take_counters(benchmark::State& state, const std::string& name, FILE* output)
{
    size_t taken = 0;
    char line[256];
    const std::string prefix = name + "/";
    while (std::fgets(line, sizeof line, output)) {
        std::istringstream words(line);
        std::string word, figure;
        double value = 0;
        if (words >> word >> figure >> value && word == ALONE_FIGURE && figure.starts_with(prefix)) {
            state.counters[figure.substr(prefix.size())] = value;
            ++taken;
        }
    }
    return taken;
}

}  // namespace

bool bench_is_alone()
{
    return std::getenv(ALONE_VARIABLE);
}

bool bench_run_alone(benchmark::State& state, const char* name)
{
    if (bench_is_alone())
        return false;
    const std::string command = command_for(name);
    for (auto _ : state) {
        FILE* output = popen(command.c_str(), "r");
        const size_t taken = output ? take_counters(state, name, output) : 0;
        const int status = output ? pclose(output) : -1;
        if (status != 0 || taken == 0)
            state.SkipWithError(fmt::format("{} failed in a process of its own", name).c_str());
    }
    return true;
}
