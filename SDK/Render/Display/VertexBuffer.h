// Arrays of vertices to draw from. They are plain memory: what was written stays, through locks and mode changes.
#pragma once

#include <vector>

#include "SDK/GEN/Memman/RefCounted.h"
#include "SDK/Render/Display/Vertex.h"

struct sVertexBuffer : sRefCounted {
    VertexType type = VERTEX_SCREEN;
    u32 capacity = 0;     // vertices
    bool locked = false;  // drawing from the buffer unlocks it
    std::vector<std::byte> bytes;
};

Ref<sVertexBuffer> vbuf_create(VertexType type, u32 capacity);

// The address is the same at every lock.
std::byte* vbuf_lock(sVertexBuffer& buffer);
void vbuf_unlock(sVertexBuffer& buffer);
