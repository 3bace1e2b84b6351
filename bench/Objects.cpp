// The engine's own costs against plain C++: small blocks against malloc, and a send by handle against a virtual call.
#include <cstdlib>
#include <random>

#include "SDK/GEN/Objects/FormDefinition.h"
#include "bench/Limits.h"

namespace {

// Frees a block chosen at random, and allocates one of another size in its place.
template <void* (*ALLOCATE)(size_t), void (*FREE)(void*, size_t)>
void churn(benchmark::State& state)
{
    struct sBlock {
        void* address;
        size_t size;
    };
    std::minstd_rand random;
    const auto allocate = [&] {
        const size_t size = 1 + random() % 64;
        auto* bytes = static_cast<char*>(ALLOCATE(size));
        *bytes = 1;
        return sBlock{bytes, size};
    };

    std::vector<sBlock> live(100'000);
    std::generate(live.begin(), live.end(), allocate);
    for (auto _ : state) {
        sBlock& block = live[random() % live.size()];
        FREE(block.address, block.size);
        block = allocate();
    }
    for (const sBlock& block : live)
        FREE(block.address, block.size);
}

void free_fixed(void* block, size_t size)
{
    mem_free_fixed(block, size);
}

void free_system(void* block, size_t)
{
    std::free(block);
}

BENCHMARK(churn<mem_alloc_fixed, free_fixed>)->Name("small_blocks");
BENCHMARK(churn<std::malloc, free_system>)->Name("malloc");
const Limit small_block_limit("Small-block allocate and free, 100,000 live", "small_blocks", 1.5, "malloc");

struct sCounter : sObjectHeader {
    int total;
};

constexpr Method<int(int)> MSG_ADD{20};

int counter_add(sCounter& counter, int amount)
{
    return counter.total += amount;
}

void send(benchmark::State& state)
{
    Handle form = 0;
    objects_init();
    form_define<sCounter>(form, "Counter", form_Object, {method<counter_add>(MSG_ADD)});
    Handle counter = handle_send(form, MSG_CREATE_INSTANCE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(counter);
        benchmark::DoNotOptimize(handle_send(counter, MSG_ADD, 0));
    }
    obj_delete(counter);
    form_undefine(form);
    objects_tidyup();
}

}  // namespace

// Outside the unnamed namespace, where the compiler would know that nothing overrides it.
struct VirtualCounter {
    [[gnu::noinline]] virtual int add(int amount) { return total += amount; }
    int total = 0;
};

namespace {

void virtual_call(benchmark::State& state)
{
    VirtualCounter object;
    VirtualCounter* counter = &object;
    for (auto _ : state) {
        benchmark::DoNotOptimize(counter);
        benchmark::DoNotOptimize(counter->add(0));
    }
}

BENCHMARK(send);
BENCHMARK(virtual_call);
const Limit send_limit("A send by handle", "send", 3.0, "virtual_call");

}  // namespace
