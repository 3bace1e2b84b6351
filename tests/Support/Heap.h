// A fixture for code that needs the engine's heap and nothing else.
#pragma once

#include <gtest/gtest.h>

#include "SDK/GEN/Memman/Memman.h"

class HeapTest : public testing::Test {
protected:
    explicit HeapTest(size_t size = 60 << 20)
    {
        mem_init();
        heap = mem_create_heap(nullptr, size);
    }
    ~HeapTest() override { mem_tidyup(); }

    // For finding leaks: take it before and after.
    size_t bytes_in_use() const { return mem_heap_bytes_in_use(*heap); }

    sHeap* heap;
};
