// The triangles of a patch, ready to be projected.
#include "SDK/Terrain/PatchCache.h"

#include <optional>

#include "Platform/Clock.h"
#include "SDK/GEN/Shell/FrameClock.h"

namespace {

constexpr u32 MAX_CACHE_AGE = 200;  // milliseconds
constexpr size_t INDICES_PER_CELL = 6;

// Renews all caches together, so that neighbours that were built at different times come to agree.
struct sRefreshTick {
    u32 frame;
    u32 last_time;
    bool on;
};

std::optional<sRefreshTick> refresh_tick;

bool refresh_is_due()
{
    if (!refresh_tick)
        refresh_tick = {frame_clock.frame_number, clock_milliseconds(), false};
    if (refresh_tick->frame != frame_clock.frame_number) {
        const u32 now = clock_milliseconds();
        const bool on = now - refresh_tick->last_time > MAX_CACHE_AGE;
        refresh_tick = {frame_clock.frame_number, on ? now : refresh_tick->last_time, on};
    }
    return refresh_tick->on;
}

void patch_cache_init(sPatchCache& cache, size_t cells)
{
    cache.vertices.reserve((cells + 1) * (cells + 1));
    cache.indices.reserve(cells * cells * INDICES_PER_CELL);
}

}  // namespace

sPatchCaches::sPatchCaches()
{
    for (sPatchCache& cache : small_caches) {
        patch_cache_init(cache, SMALL_CACHE_CELLS);
        free_small_caches.push_back(&cache);
    }
    patch_cache_init(large_cache, MAX_PATCH_CELLS);
    scratch.reserve(large_cache.vertices.capacity());
}

void patch_cache_request(sPatchCaches& caches, const sPatchSet& set, sPatch& patch)
{
    const bool can_have = set.patch_cells <= SMALL_CACHE_CELLS && caches.small_cache_wants < SMALL_CACHE_COUNT;
    if (can_have && (patch.flags & PATCH_WANTS_SMALL_CACHE) == 0) {
        patch.flags |= PATCH_WANTS_SMALL_CACHE;
        ++caches.small_cache_wants;
    }
}

sPatchCache& patch_cache_take(sPatchCaches& caches, sPatch& patch)
{
    if (!patch.cache && (patch.flags & PATCH_WANTS_SMALL_CACHE) != 0) {
        patch.cache = caches.free_small_caches.back();
        patch.cache->owner = &patch;
        caches.free_small_caches.pop_back();
    }
    return patch.cache ? *patch.cache : caches.large_cache;
}

void patch_cache_release(sPatchCaches& caches, sPatch& patch)
{
    if ((patch.flags & PATCH_WANTS_SMALL_CACHE) == 0)
        return;
    patch.flags &= ~PATCH_WANTS_SMALL_CACHE;
    --caches.small_cache_wants;
    if (sPatchCache* cache = std::exchange(patch.cache, nullptr)) {
        cache->owner = nullptr;
        caches.free_small_caches.push_back(cache);
    }
}

void patch_caches_sweep(sPatchCaches& caches)
{
    for (const sPatchCache& cache : caches.small_caches) {
        if (cache.owner && (cache.owner->flags & PATCH_SELECTED) == 0)
            patch_cache_release(caches, *cache.owner);
    }
}

bool patch_cache_is_stale(const sPatchCache& cache)
{
    const float age = static_cast<float>(frame_clock.frame_number - cache.frame_stamp) * frame_clock.frame_time;
    return refresh_is_due() || age * 1000.0f > MAX_CACHE_AGE;
}
