// The triangles of a patch, ready to be projected. The smallest patches keep theirs for a few frames; all others are
// built in one large cache each time that they are drawn.
#pragma once

#include <vector>

#include "SDK/Render/Geometry/PatchBatch.h"
#include "SDK/Terrain/Patch.h"

constexpr int SMALL_CACHE_CELLS = 4;
constexpr size_t SMALL_CACHE_COUNT = 256;

struct sPatchCache {
    u32 frame_stamp = 0;  // when it was built
    std::vector<sPatchVertex> vertices;
    std::vector<u16> indices;
    sPatch* owner = nullptr;
};

struct sPatchCaches {
    sPatchCaches();

    std::array<sPatchCache, SMALL_CACHE_COUNT> small_caches;
    std::vector<sPatchCache*> free_small_caches;
    size_t small_cache_wants = 0;  // patches that hold one or have been promised one
    sPatchCache large_cache;
    std::vector<u16> scratch;  // while a patch is built: the vertex that each of its samples has become
};

// Promises the patch a small cache, if it is small and one is left.
void patch_cache_request(sPatchCaches& caches, const sPatchSet& set, sPatch& patch);
// The one that it holds or was promised, or else the large one.
sPatchCache& patch_cache_take(sPatchCaches& caches, sPatch& patch);
void patch_cache_release(sPatchCaches& caches, sPatch& patch);
// Frees the caches of the patches that are not selected.
void patch_caches_sweep(sPatchCaches& caches);

// For a patch with a cache: light and detail may have changed since it was built.
bool patch_cache_is_stale(const sPatchCache& cache);
