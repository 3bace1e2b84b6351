// Reading 10 MB of numbers from a token file.

#include <charconv>

#include "Shared/Token/Blocks.h"
#include "bench/Limits.h"

namespace {

constexpr double FILE_SIZE = 10e6;
constexpr double TEXT_BYTES_PER_NUMBER = 8.4;
constexpr double BINARY_BYTES_PER_SECOND = 200e6;

void write_numbers(u32 flags, double bytes_per_number)
{
    const auto numbers = [&](sTokenFile& file) {
        u32 state = 1;
        for (double size = 0; size < FILE_SIZE; size += bytes_per_number) {
            state = state * 1664525 + 1013904223;
            file.write_float(static_cast<float>(static_cast<i32>(state)) * 1e-6f);
        }
        return true;
    };
    benchmark::DoNotOptimize(write_token_file("numbers", flags, 0, 0, [&](sTokenFile& file) {
        return write_block(file, TK_points, [&] { return numbers(file); });
    }));
}

void read_numbers(benchmark::State& state)
{
    for (auto _ : state) {
        const TokenFilePtr file = stoken_open("numbers");
        if (!file || !enter_block(*file, TK_points))
            return state.SkipWithError("no numbers");
        for (float number; file->read_float(number);)
            benchmark::DoNotOptimize(number);
        if (!file->at_end())
            return state.SkipWithError("a number was not read");
    }
}

void tokens_from_chars(benchmark::State& state)
{
    write_numbers(SFT_WRITE_TEXT, TEXT_BYTES_PER_NUMBER);
    const std::string text = stream_read_file("numbers").value();
    for (auto _ : state) {
        const char* const end = text.data() + text.size();
        float number = 0;
        for (const char* at = text.data(); at < end; ++at) {
            at = std::from_chars(at, end, number).ptr;
            benchmark::DoNotOptimize(number);
        }
    }
}

void tokens_text(benchmark::State& state)
{
    write_numbers(SFT_WRITE_TEXT, TEXT_BYTES_PER_NUMBER);
    read_numbers(state);
}

void tokens_binary(benchmark::State& state)
{
    write_numbers(SFT_WRITE_BINARY, sizeof(float));
    read_numbers(state);
}

BENCHMARK(tokens_from_chars);
BENCHMARK(tokens_text);
BENCHMARK(tokens_binary);

const Limit text_limit("10 MB of numbers in a text token file", "tokens_text", 2.0, "tokens_from_chars");
const Limit binary_limit("10 MB of numbers in a binary token file", "tokens_binary",
                         FILE_SIZE / BINARY_BYTES_PER_SECOND);

}  // namespace
