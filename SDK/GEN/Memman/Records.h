// Typed records and arrays in the engine's heap, so that no caller writes a size.
#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <span>
#include <utility>

#include "SDK/GEN/Base/Errors.h"
#include "SDK/GEN/Memman/Memman.h"

// Without arguments a plain record comes zeroed. Null when the heap is full.
template <class T, class... Args>
T* mem_new(Args&&... args)
{
    static_assert(alignof(T) <= MEM_ALIGNMENT);
    void* block = mem_alloc_fixed(sizeof(T));
    return block ? ::new (block) T{std::forward<Args>(args)...} : nullptr;
}

// T must be the type that was made, not a base of it.
template <class T>
void mem_delete(T* record)
{
    if (!record)
        return;
    record->~T();
    mem_free_fixed(record, sizeof(T));
}

// Zeroed or default-constructed. The data is null when the heap is full, so a count from a file is safe here.
template <class T>
std::span<T> mem_new_array(size_t count)
{
    static_assert(alignof(T) <= MEM_ALIGNMENT);
    const size_t size = count <= SIZE_MAX / sizeof(T) ? count * sizeof(T) : SIZE_MAX;
    T* items = static_cast<T*>(mem_alloc_fixed(size));
    if (!items)
        return {};
    std::uninitialized_value_construct_n(items, count);
    return {items, count};
}

template <class T>
void mem_delete_array(std::span<T> items)
{
    if (!items.data())  // a module's empty array may outlive the memory manager
        return;
    std::destroy(items.begin(), items.end());
    mem_free_fixed(items.data(), items.size_bytes());
}

struct HeapDeleter {
    template <class T>
    void operator()(T* record) const
    {
        mem_delete(record);
    }
};

template <class T>
using HeapPtr = std::unique_ptr<T, HeapDeleter>;

template <class T, class... Args>
HeapPtr<T> mem_make(Args&&... args)
{
    return HeapPtr<T>(mem_new<T>(std::forward<Args>(args)...));
}

// An array that frees itself and, unlike a standard container, answers false when the heap is full.
template <class T>
class HeapArray {
public:
    HeapArray() = default;
    HeapArray(HeapArray&& other) noexcept : items_(std::exchange(other.items_, {})) {}
    HeapArray& operator=(HeapArray&& other) noexcept
    {
        std::swap(items_, other.items_);
        return *this;
    }
    ~HeapArray() { clear(); }

    // Keeps the items that fit and zeroes the new ones. On failure nothing changes.
    [[nodiscard]] bool resize(size_t count)
    {
        const std::span<T> resized = mem_new_array<T>(count);
        if (!resized.data())
            return false;
        std::move(begin(), begin() + std::min(size(), count), resized.begin());
        mem_delete_array(std::exchange(items_, resized));
        return true;
    }

    [[nodiscard]] bool assign(std::span<const T> items)
    {
        if (!resize(items.size()))
            return false;
        std::copy(items.begin(), items.end(), begin());
        return true;
    }

    void clear() { mem_delete_array(std::exchange(items_, {})); }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    T* begin() { return data(); }
    const T* begin() const { return data(); }
    T* end() { return data() + size(); }
    const T* end() const { return data() + size(); }
    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }

private:
    std::span<T> items_;
};
