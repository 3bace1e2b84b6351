// One value for each sample of a tile. Tiles that name the same file, or would generate the same values, share one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SDK/GEN/Base/Colour.h"
#include "SDK/GEN/Maths/Vector.h"
#include "SDK/GEN/Memman/Records.h"

template <class T>
struct sSampleBuffer;

// What errors or normals were worked out from.
struct sSampleSource {
    const sSampleBuffer<float>* heights = nullptr;
    const sSampleBuffer<Colour>* colours = nullptr;
    float sample_scale = 0.0f;

    friend bool operator==(const sSampleSource&, const sSampleSource&) = default;
};

template <class T>
struct sSampleBuffer {
    u32 refs = 1;
    std::string name;  // of its file; empty when it has none, or may no longer be shared
    u32 side = 0;      // entries in a row
    HeapArray<T> data;
    bool filled = false;  // false from its making until it is read or generated
    sSampleSource source;
    // Colours with a light baked in: the corner of the tile that they belong to.
    std::optional<Vec2> lit_for;
    bool kept = false;  // stays in its pool without references
};

template <class T>
using SamplePool = std::vector<HeapPtr<sSampleBuffer<T>>>;

struct sSamplePools {
    SamplePool<u8> flags;
    SamplePool<float> heights;
    SamplePool<float> errors;
    SamplePool<u8> normals;
    SamplePool<Colour> colours;
    SamplePool<u8> dark;
};

// A tile's reference to a buffer; reads like the array itself.
template <class T>
struct sSamples {
    sSampleBuffer<T>* buffer = nullptr;
    T* data = nullptr;

    explicit operator bool() const { return data != nullptr; }
    T& operator[](size_t index) const { return data[index]; }
};

template <class T>
sSamples<T> samples_share(sSampleBuffer<T>& buffer)
{
    ++buffer.refs;
    return {&buffer, buffer.data.data()};
}

// Zeroed and without a name. Empty when the heap is full.
template <class T>
sSamples<T> samples_create(SamplePool<T>& pool, u32 side)
{
    HeapPtr<sSampleBuffer<T>> buffer = mem_make<sSampleBuffer<T>>();
    if (!buffer || !buffer->data.resize(size_t{side} * side))
        return {};
    buffer->side = side;
    pool.insert(pool.begin(), std::move(buffer));
    return {pool.front().get(), pool.front()->data.data()};
}

// Stops the sharing of what was worked out from a buffer that changes or goes.
void sample_pools_forget_source(sSamplePools& pools, const void* buffer);

// Frees the buffers that nothing needs.
template <class T>
void sample_pool_sweep(sSamplePools& pools, SamplePool<T>& pool)
{
    const auto unused = [](const auto& buffer) { return buffer->refs == 0 && !buffer->kept; };
    for (const auto& buffer : pool) {
        if (unused(buffer))
            sample_pools_forget_source(pools, buffer.get());
    }
    std::erase_if(pool, unused);
}

template <class T>
void samples_release(sSamplePools& pools, SamplePool<T>& pool, sSamples<T>& samples)
{
    if (samples && --samples.buffer->refs == 0)
        sample_pool_sweep(pools, pool);
    samples = {};
}

// Before a change that other tiles must not see: a shared buffer is exchanged for a copy of the same name.
template <class T>
bool samples_make_private(sSamplePools& pools, SamplePool<T>& pool, sSamples<T>& samples)
{
    const sSampleBuffer<T>& shared = *samples.buffer;
    if (shared.refs == 1) {
        sample_pools_forget_source(pools, &shared);
        return true;
    }
    const sSamples<T> copy = samples_create(pool, shared.side);
    if (!copy)
        return false;
    std::copy(shared.data.begin(), shared.data.end(), copy.data);
    copy.buffer->name = shared.name;
    copy.buffer->filled = true;
    samples_release(pools, pool, samples);
    samples = copy;
    return true;
}
