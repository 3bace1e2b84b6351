// The packets of one logical stream of an Ogg file held in memory.
#include "Platform/VideoPackets.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr size_t READ_SIZE = 4096;
constexpr std::string_view THEORA_MAGIC = "\x80theora", VORBIS_MAGIC = "\x01vorbis";

bool begins_with(const ogg_packet& packet, std::string_view magic)
{
    return packet.bytes >= static_cast<long>(magic.size())
           && std::memcmp(packet.packet, magic.data(), magic.size()) == 0;
}

// What the first packet of a new stream says it is.
void identify(ogg_page& page, sOggStreams& streams)
{
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&page));
    ogg_packet packet;
    if (ogg_stream_pagein(&stream, &page) == 0 && ogg_stream_packetout(&stream, &packet) == 1) {
        if (begins_with(packet, THEORA_MAGIC) && !streams.theora)
            streams.theora = ogg_page_serialno(&page);
        else if (begins_with(packet, VORBIS_MAGIC) && !streams.vorbis)
            streams.vorbis = ogg_page_serialno(&page);
    }
    ogg_stream_clear(&stream);
}

}  // namespace

sOggStreams ogg_find_streams(std::span<const unsigned char> data)
{
    sOggStreams streams;
    if (data.empty())
        return streams;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const size_t head = std::min(data.size(), READ_SIZE * 4);  // every stream begins on the first pages
    std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(head)), data.data(), head);
    ogg_sync_wrote(&sync, static_cast<long>(head));
    ogg_page page;
    for (int found; (found = ogg_sync_pageout(&sync, &page)) != 0;) {
        if (found < 0)
            continue;
        if (!ogg_page_bos(&page))
            break;
        identify(page, streams);
    }
    ogg_sync_clear(&sync);
    return streams;
}

OggPackets::OggPackets(std::span<const unsigned char> data, int serial) : data_(data), serial_(serial)
{
    ogg_sync_init(&sync_);
    ogg_stream_init(&stream_, serial);
}

OggPackets::~OggPackets()
{
    ogg_stream_clear(&stream_);
    ogg_sync_clear(&sync_);
}

bool OggPackets::next(ogg_packet& packet)
{
    for (;;) {
        const int out = ogg_stream_packetout(&stream_, &packet);
        if (out == 1)
            return true;
        if (out < 0) {
            damaged_ = true;
            continue;
        }
        ogg_page page;
        if (!next_page(page)) {
            finished_ = true;
            return false;
        }
        if (ogg_page_serialno(&page) != serial_)
            continue;
        ended_ |= ogg_page_eos(&page) != 0;
        if (ogg_stream_pagein(&stream_, &page) != 0)
            damaged_ = true;
    }
}

bool OggPackets::next_page(ogg_page& page)
{
    for (;;) {
        const int out = ogg_sync_pageout(&sync_, &page);
        if (out == 1)
            return true;
        if (out < 0) {
            damaged_ = true;
            continue;
        }
        if (read_ >= data_.size())
            return false;
        const size_t size = std::min(READ_SIZE, data_.size() - read_);
        std::memcpy(ogg_sync_buffer(&sync_, static_cast<long>(size)), data_.data() + read_, size);
        ogg_sync_wrote(&sync_, static_cast<long>(size));
        read_ += size;
    }
}
