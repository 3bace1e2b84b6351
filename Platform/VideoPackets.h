// The packets of one logical stream of an Ogg file held in memory. Private to the video decoder.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <ogg/ogg.h>

enum class OggCodec { Theora, Vorbis };

struct sOggStreams {
    std::optional<int> theora, vorbis;  // serial numbers
};

// The streams that the file begins, as their first packets tell.
sOggStreams ogg_find_streams(std::span<const unsigned char> data);

class OggPackets {
public:
    OggPackets(std::span<const unsigned char> data, int serial);
    ~OggPackets();
    OggPackets(const OggPackets&) = delete;
    OggPackets& operator=(const OggPackets&) = delete;

    // The packet is valid until the next call. False at the end of the file.
    bool next(ogg_packet& packet);
    // Whether bytes were skipped or a packet was lost on the way, or the file ended before the stream did.
    bool damaged() const { return damaged_ || (finished_ && !ended_); }

private:
    bool next_page(ogg_page& page);

    std::span<const unsigned char> data_;
    size_t read_ = 0;
    ogg_sync_state sync_;
    ogg_stream_state stream_;
    int serial_;
    bool damaged_ = false;
    bool finished_ = false;  // the file is read to its end
    bool ended_ = false;     // the stream's last page was seen
};
