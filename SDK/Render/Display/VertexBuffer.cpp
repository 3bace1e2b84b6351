// Arrays of vertices to draw from.
#include "SDK/Render/Display/VertexBuffer.h"

Ref<sVertexBuffer> vbuf_create(VertexType type, u32 capacity)
{
    if (type >= VERTEX_TYPE_COUNT || capacity == 0)
        return fail(ERR_BAD_ARGUMENT);
    Ref<sVertexBuffer> buffer = make_ref<sVertexBuffer>();
    if (!buffer)
        return nullptr;
    buffer->type = type;
    buffer->capacity = capacity;
    buffer->bytes.resize(size_t{capacity} * vertex_stride(type));
    return buffer;
}

std::byte* vbuf_lock(sVertexBuffer& buffer)
{
    buffer.locked = true;
    return buffer.bytes.data();
}

void vbuf_unlock(sVertexBuffer& buffer)
{
    buffer.locked = false;
}
