// The lines of chat that a key sends whole: read from "netmsg.txt" when a session is set up, sent by their number.
#include "Source/Network/StoredTexts.h"

#include <array>
#include <string>

#include "SDK/GEN/Streams/Stream.h"
#include "Source/Core/TextLines.h"
#include "Source/Network/Session.h"

namespace {

constexpr size_t LINE_BUFFER = 32;  // bytes, with the terminator

struct sStoredTexts {
    std::array<std::string, NET_STORED_TEXTS> lines;
    u32 count = 0;
};

sStoredTexts stored;

}  // namespace

void net_read_stored_texts(std::string_view file_name)
{
    net_free_stored_texts();
    const Ref<sStream> stream = stream_open(file_name, STREAM_READ);
    if (!stream)
        return;
    std::array<char, LINE_BUFFER> buffer{};
    while (stored.count < NET_STORED_TEXTS) {
        const int length = stream_read_line(*stream, buffer);
        if (length < 0)
            break;
        if (length > 0)
            stored.lines[stored.count++].assign(buffer.data(), static_cast<size_t>(length));
    }
}

void net_free_stored_texts()
{
    stored = {};
}

std::string_view net_stored_text(u32 index)
{
    return index < stored.count ? std::string_view(stored.lines[index]) : std::string_view();
}

bool net_send_stored_text(u32 index)
{
    if (index >= NET_STORED_TEXTS)
        return false;
    const std::string_view text = net_stored_text(index);
    return text.empty() || net_send_text(NetAudience::Game, text);
}
