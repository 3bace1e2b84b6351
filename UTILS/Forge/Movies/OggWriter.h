// Encodes pictures as Theora and a sound as Vorbis, and weaves both into one Ogg file, the same bytes every time.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Types.h"

struct sMovieSpec {
    i32 width, height;  // multiples of 16
    u32 frame_rate;     // pictures a second
    u32 sample_rate;
    int quality;  // of the picture, 0 to 63
};

class OggWriter {
public:
    explicit OggWriter(const sMovieSpec& spec);
    ~OggWriter();
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    void add_frame(const std::vector<u32>& pixels, bool last);
    // All of it, once.
    void add_sound(std::span<const i16> samples);
    // The whole file; the writer is spent.
    std::string finish();

private:
    struct sState;
    std::unique_ptr<sState> state_;
};
