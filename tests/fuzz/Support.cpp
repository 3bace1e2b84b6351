// What a fuzz target defines.
#include "tests/fuzz/Support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Platform/Files.h"
#include "SDK/GEN/Memman/Memman.h"

namespace {

constexpr size_t HEAP_SIZE = 60 << 20;

// Pools, caches and symbol tables grow for a while; a leak grows at every try.
constexpr int TRIES_TO_PROVE_A_LEAK = 120;

// Never destroyed, as the targets do not stop their modules: this keeps it in the sight of the leak checker.
sHeap* heap;

[[noreturn]] void give_up(const std::string& reason)
{
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::abort();
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        give_up(std::string(name) + " is not set: use ./check fuzz");
    return value;
}

bool grows_the_heap(std::string_view input)
{
    const size_t before = mem_heap_bytes_in_use(*heap);
    fuzz_one(input);
    return mem_heap_bytes_in_use(*heap) > before;
}

}  // namespace

std::string seed_file(std::string_view name)
{
    const auto bytes = files_read_all(name);
    if (!bytes)
        give_up("There is no seed " + std::string(name));
    return *bytes;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    sandbox_enter(environment("FUZZ_GAME_DIR"));
    std::atexit(sandbox_leave);
    mem_init();
    heap = mem_create_heap(nullptr, HEAP_SIZE);

    int number = 0;
    for (const std::string& seed : fuzz_start())
        std::ofstream(environment("FUZZ_CORPUS") + "/seed" + std::to_string(number++), std::ios::binary) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int tries = 1; grows_the_heap(input); ++tries) {
        if (tries == TRIES_TO_PROVE_A_LEAK)
            give_up("This input leaks blocks of the engine's heap");
    }
    return 0;
}
