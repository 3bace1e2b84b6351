// One value for each sample of a tile.
#include "SDK/Terrain/SampleBuffer.h"

namespace {

template <class T>
void forget_source(SamplePool<T>& pool, const void* gone)
{
    for (const auto& buffer : pool) {
        if (buffer->source.heights == gone || buffer->source.colours == gone)
            buffer->source = {};
    }
}

}  // namespace

void sample_pools_forget_source(sSamplePools& pools, const void* buffer)
{
    forget_source(pools.errors, buffer);
    forget_source(pools.normals, buffer);
}
