// The engine's heaps.
#include <cstring>
#include <random>

#include "SDK/GEN/Memman/Heap.h"
#include "SDK/GEN/Memman/Records.h"
#include "tests/Support/Heap.h"

namespace {

constexpr size_t HEAP_SIZE = 256 << 10;

class Memman : public HeapTest {
protected:
    Memman() : HeapTest(HEAP_SIZE) {}
};

// A fixed or a movable block, filled with one value.
struct sHeld {
    void* fixed;
    sHandle* movable;
    size_t size;
    std::byte fill;

    std::span<std::byte> bytes() const { return {movable ? movable->block : static_cast<std::byte*>(fixed), size}; }
    bool is_intact() const { return std::count(bytes().begin(), bytes().end(), fill) == std::ssize(bytes()); }

    bool resize(size_t new_size, Resize how)
    {
        return movable ? mem_realloc_movable(*movable, size, new_size, how)
                       : mem_realloc_fixed(fixed, size, new_size, how);
    }

    void free() const { movable ? mem_free_movable(movable, size) : mem_free_fixed(fixed, size); }
};

void expect_sound_free_list(const sHeapZone& zone)
{
    size_t total = 0;
    const std::byte* end_of_last = nullptr;
    for (const std::byte* block = zone.first_free; block; block = peek<std::byte*>(block)) {
        ASSERT_GT(block - SIZE_WORD, end_of_last) << "out of order, or two free blocks touch";
        end_of_last = block + size_word(block);
        total += size_word(block);
    }
    EXPECT_LE(end_of_last, zone.base + zone.size);
    EXPECT_EQ(total, zone.free_bytes);
}

// The heap is small enough to run full again and again, which is when pools are cut up and zones compacted.
TEST_F(Memman, RandomUseKeepsContentsAlignmentAndTotals)
{
    std::mt19937 random(1);
    const auto random_size = [&] { return random() % 8 ? random() % 65 : random() % 3000; };
    std::vector<sHeld> held;
    int refusals = 0;

    for (u32 step = 0; step < 120'000; ++step) {
        const bool filling = step / 10'000 % 2 == 0;
        const u32 action = held.empty() ? 0 : random() % 10;
        if (action < (filling ? 6u : 2u)) {
            sHeld block = {.size = random_size()};
            if (random() % 4 ? !(block.fixed = mem_alloc_fixed(block.size))
                             : !(block.movable = mem_alloc_movable(block.size))) {
                ++refusals;
                continue;
            }
            held.push_back(block);
        } else {
            std::swap(held[random() % held.size()], held.back());
            ASSERT_TRUE(held.back().is_intact()) << step;
            if (action < 8) {
                held.back().free();
                held.pop_back();
                continue;
            }
            const size_t size = random_size();
            if (!held.back().resize(size, action == 8 ? Resize::InPlace : Resize::Anywhere))
                continue;
            held.back().size = std::min(held.back().size, size);
            ASSERT_TRUE(held.back().is_intact()) << step;
            held.back().size = size;
        }
        sHeld& block = held.back();
        ASSERT_EQ(reinterpret_cast<uintptr_t>(block.bytes().data()) % MEM_ALIGNMENT, 0u);
        std::fill(block.bytes().begin(), block.bytes().end(), block.fill = static_cast<std::byte>(step));
        if (step % 100 == 0) {
            expect_sound_free_list(heap->fixed);
            expect_sound_free_list(heap->movable);
        }
    }
    EXPECT_GT(refusals, 100);

    for (const sHeld& block : held) {
        ASSERT_TRUE(block.is_intact());
        block.free();
    }
    mem_reorganise_small_blocks(heap->fixed);
    mem_reorganise_small_blocks(heap->movable);
    EXPECT_EQ(bytes_in_use(), 0u);
    EXPECT_EQ(mem_heap_free_bytes(*heap) + mem_heap_free_bytes_movable(*heap), HEAP_SIZE - 2 * SIZE_WORD);
}

TEST_F(Memman, TheFixedZoneGrowsIntoTheCompactedMovableOne)
{
    EXPECT_EQ(mem_heap_free_bytes(*heap), HEAP_SIZE / 4 * 3 - SIZE_WORD);
    sHandle* high = mem_alloc_movable(30'000);
    sHandle* low = mem_alloc_movable(30'000);
    std::memcpy(low->block, "kept", 5);
    mem_free_movable(high, 30'000);
    ASSERT_TRUE(mem_alloc_fixed(heap->fixed.free_bytes));

    EXPECT_TRUE(mem_alloc_fixed(20'000));
    EXPECT_EQ(heap->fixed.size, HEAP_SIZE / 4 * 3 + 20'008);
    EXPECT_EQ(low->block + 30'000, heap->base + HEAP_SIZE);
    EXPECT_STREQ(reinterpret_cast<char*>(low->block), "kept");

    EXPECT_FALSE(mem_alloc_fixed(20'000));
    EXPECT_EQ(engine_last_error, ERR_OUT_OF_MEMORY);
}

TEST_F(Memman, ALockedMovableZoneKeepsItsBlocksWhereTheyAre)
{
    sHandle* high = mem_alloc_movable(30'000);
    sHandle* low = mem_alloc_movable(30'000);
    std::byte* const place = low->block;
    mem_free_movable(high, 30'000);
    ASSERT_TRUE(mem_alloc_fixed(heap->fixed.free_bytes));

    mem_lock_movable_zone(*heap, true);
    EXPECT_FALSE(mem_alloc_fixed(20'000)) << "only a compaction would make room";
    EXPECT_FALSE(mem_alloc_movable(40'000));
    EXPECT_EQ(low->block, place);
    mem_lock_movable_zone(*heap, false);
    EXPECT_TRUE(mem_alloc_fixed(20'000));
    EXPECT_NE(low->block, place);
}

// The movable zone's one free block lies above its blocks, where the fixed zone cannot reach it until they move up.
TEST_F(Memman, TheFixedZoneGrowsPastMovableBlocksBelowTheOnlyFreeSpace)
{
    sHandle* high = mem_alloc_movable(30'000);
    sHandle* low = mem_alloc_movable(20'000);
    std::memcpy(low->block, "kept", 5);
    ASSERT_TRUE(mem_alloc_fixed(heap->fixed.free_bytes));
    ASSERT_TRUE(mem_alloc_fixed(heap->movable.free_bytes));
    mem_free_movable(high, 30'000);
    ASSERT_EQ(size_word(heap->movable.first_free), heap->movable.free_bytes) << "one free block";
    ASSERT_NE(heap->movable.first_free, heap->movable.base + SIZE_WORD) << "not at the base";

    EXPECT_TRUE(mem_alloc_fixed(20'000));
    EXPECT_EQ(low->block + 20'000, heap->base + HEAP_SIZE);
    EXPECT_STREQ(reinterpret_cast<char*>(low->block), "kept");
}

// Of the pools of one size, the first that has room serves, however recently another got a block back.
TEST_F(Memman, SmallBlocksComeFromTheFirstPoolWithRoom)
{
    constexpr size_t SIZE = 16, PER_POOL = POOL_BUFFER_SIZE / SIZE;
    std::vector<void*> blocks;
    for (size_t i = 0; i < 2 * PER_POOL + 10; ++i)
        blocks.push_back(mem_alloc_fixed(SIZE));
    EXPECT_EQ(static_cast<std::byte*>(blocks[1]), static_cast<std::byte*>(blocks[0]) + SIZE);
    ASSERT_EQ(heap->fixed.chains[SIZE / MEM_ALIGNMENT - 1].pools.size(), 3u);

    void* in_first = blocks[5];
    void* in_second = blocks[PER_POOL + 5];
    mem_free_fixed(in_first, SIZE);
    mem_free_fixed(in_second, SIZE);
    EXPECT_EQ(mem_alloc_fixed(SIZE), in_first);
    EXPECT_EQ(mem_alloc_fixed(SIZE), in_second);
    EXPECT_EQ(mem_alloc_fixed(SIZE), static_cast<std::byte*>(blocks.back()) + SIZE);
}

TEST_F(Memman, SizesThatOverflowAreRefused)
{
    EXPECT_FALSE(mem_alloc_fixed(SIZE_MAX - 2));
    EXPECT_EQ(engine_last_error, ERR_OUT_OF_MEMORY);
    EXPECT_FALSE(HeapArray<u64>().resize(SIZE_MAX / 8 + 2));
}

TEST_F(Memman, TheLastBytesOfAHeapServeASmallBlock)
{
    ASSERT_TRUE(mem_alloc_fixed(heap->fixed.free_bytes - 40));
    ASSERT_TRUE(mem_alloc_fixed(heap->movable.free_bytes));
    EXPECT_TRUE(mem_alloc_fixed(32));
    EXPECT_FALSE(mem_alloc_fixed(32));
}

TEST_F(Memman, DestroyingTheCurrentHeapUncoversTheOneBelow)
{
    sHeap* second = mem_create_heap(nullptr, 1001);
    EXPECT_EQ(mem_current_heap(), second);
    EXPECT_EQ(mem_heap_free_bytes(*second), 736u);
    EXPECT_EQ(mem_heap_free_bytes_movable(*second), 240u);
    mem_destroy_heap(second);
    EXPECT_EQ(mem_current_heap(), heap);
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(Memman, TheSanitizerCatchesOverrunsAndStaleBlocks)
{
    for (const size_t size : {12, 200}) {
        volatile char* block = mem_new_array<char>(size).data();
        EXPECT_DEATH(block[size] = 1, "use-after-poison");
        mem_free_fixed(const_cast<char*>(block), size);
        EXPECT_DEATH(block[0] = 1, "use-after-poison");
    }
}
#endif

}  // namespace
