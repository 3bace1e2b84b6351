// Reading a stream line by line.
#include "Source/Core/TextLines.h"

#include "SDK/GEN/Streams/Stream.h"

int stream_read_line(sStream& stream, std::span<char> buffer)
{
    if (buffer.empty())
        return LINE_READ_FAILED;
    size_t length = 0;
    bool ended = false;
    while (length + 1 < buffer.size()) {
        char character;
        const std::optional<size_t> count = stream.read(std::as_writable_bytes(std::span(&character, 1)));
        if (!count)
            return LINE_READ_FAILED;
        ended = *count == 0;
        if (ended || character == '\n')
            break;
        if (character != '\r')
            buffer[length++] = character;
    }
    buffer[length] = '\0';
    return ended && length == 0 ? LINE_END_OF_STREAM : static_cast<int>(length);
}
