// Vertices and indices reach OpenGL through two buffers of each kind, filled in turn from the front. A buffer is
// written again only when the draws that read it have been done, and it is never made anew, which would have a
// software renderer clear all of it.
#include <bit>

#include "Platform/Gpu/Backend.h"

namespace {

constexpr size_t FIRST_STREAM_BYTES = 4 << 20;  // of each buffer

void forget_fences(sStream& stream)
{
    for (GLsync& fence : stream.drawn) {
        if (fence)
            glDeleteSync(fence);
        fence = nullptr;
    }
}

// What is being drawn from the old buffers stays with those draws.
void grow(sStream& stream, size_t bytes)
{
    stream.capacity = std::max(FIRST_STREAM_BYTES, std::bit_ceil(bytes));
    for (const GLuint name : stream.names) {
        glBindBuffer(stream.kind, name);
        glBufferData(stream.kind, static_cast<GLsizeiptr>(stream.capacity), nullptr, GL_STREAM_DRAW);
    }
    forget_fences(stream);
    stream.current = 0;
    stream.used = 0;
}

void turn(sStream& stream)
{
    stream.drawn[stream.current] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    stream.current ^= 1;
    if (GLsync& fence = stream.drawn[stream.current]) {
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(fence);
        fence = nullptr;
    }
    stream.used = 0;
}

}  // namespace

void stream_create(sStream& stream, GLenum kind)
{
    stream.kind = kind;
    glGenBuffers(static_cast<GLsizei>(stream.names.size()), stream.names.data());
}

std::byte* stream_map(sStream& stream, size_t bytes, size_t& start)
{
    if (bytes > stream.capacity)
        grow(stream, bytes);
    else if (stream.used + bytes > stream.capacity)
        turn(stream);
    start = stream.used;
    stream.used += bytes;
    glBindBuffer(stream.kind, stream.names[stream.current]);
    constexpr GLbitfield ACCESS = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    return static_cast<std::byte*>(
        glMapBufferRange(stream.kind, static_cast<GLintptr>(start), static_cast<GLsizeiptr>(bytes), ACCESS));
}
