// Runs the benchmarks, prints each figure beside its limit, and fails when one is missed.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "SDK/GEN/Memman/Memman.h"
#include "bench/Alone.h"
#include "bench/Limits.h"
#include "tests/Support/Sandbox.h"

namespace {

constexpr size_t HEAP_SIZE = 60 << 20;

struct sLimit {
    std::string title;
    std::string benchmark;
    double limit;
    std::string reference;  // empty when the limit is in units of its own
    LimitUnit unit = LimitUnit::Seconds;
};

std::vector<sLimit>& limits()
{
    static std::vector<sLimit> all;
    return all;
}

class FastestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred || run.iterations == 0) {
                fmt::print("{} could not run: {}\n", name, run.error_message);
                all_ran = false;
                continue;
            }
            keep_lowest(name, run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                keep_lowest(name + "/" + counter, value.value);
        }
    }

    void keep_lowest(const std::string& name, double figure)
    {
        double& lowest = seconds.try_emplace(name, figure).first->second;
        lowest = std::min(lowest, figure);
    }

    std::map<std::string, double> seconds;
    bool all_ran = true;
};

std::string time_text(double seconds)
{
    if (seconds < 1e-6)
        return fmt::format("{:.1f} ns", seconds * 1e9);
    if (seconds < 1e-3)
        return fmt::format("{:.1f} us", seconds * 1e6);
    return fmt::format("{:.2f} ms", seconds * 1e3);
}

std::string figure_text(double figure, LimitUnit unit)
{
    switch (unit) {
    case LimitUnit::Seconds: return time_text(figure);
    case LimitUnit::Megabytes: return fmt::format("{:.1f} MB", figure);
    case LimitUnit::Ratio: break;
    }
    return fmt::format("{:.3f}", figure);
}

// A benchmark that a filter left out keeps its limit.
bool report_limit(const sLimit& limit, const std::map<std::string, double>& seconds, bool filtered)
{
    const bool is_ratio = !limit.reference.empty();
    if (!seconds.contains(limit.benchmark) || (is_ratio && !seconds.contains(limit.reference))) {
        if (!filtered)
            fmt::print("MISSED {}: not measured\n", limit.title);
        return filtered;
    }
    const double time = seconds.at(limit.benchmark);
    const double figure = is_ratio ? time / seconds.at(limit.reference) : time;
    const bool kept = figure <= limit.limit;
    fmt::print("{:6} {:64} {:>10}  {}\n", kept ? "ok" : "MISSED", limit.title, figure_text(time, limit.unit),
               is_ratio ? fmt::format("{:.2f} x {} (limit {:.2f})", figure, limit.reference, limit.limit)
                        : fmt::format("(limit {})", figure_text(limit.limit, limit.unit)));
    return kept;
}

}  // namespace

Limit::Limit(const char* title, const char* benchmark, double seconds) : Limit(title, benchmark, seconds, "") {}

Limit::Limit(const char* title, const char* benchmark, double factor, const char* reference)
{
    limits().push_back({title, benchmark, factor, reference});
}

Limit::Limit(const char* title, const char* figure, double bound, LimitUnit unit)
{
    limits().push_back({title, figure, bound, "", unit});
}

int main(int argc, char** argv)
{
    std::string repetitions = "--benchmark_repetitions=3";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, repetitions.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    sandbox_enter(QUELM_GAME_DIR);
    mem_init();
    mem_create_heap(nullptr, HEAP_SIZE);
    FastestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    mem_tidyup();
    sandbox_leave();

    if (bench_is_alone()) {
        for (const auto& [name, figure] : times.seconds)
            fmt::print("{} {} {:.17g}\n", ALONE_FIGURE, name, figure);
        return times.all_ran ? 0 : 1;
    }
    bool all_kept = times.all_ran;
    for (const sLimit& limit : limits())
        all_kept &= report_limit(limit, times.seconds, argc > 1);
    return all_kept ? 0 : 1;
}
