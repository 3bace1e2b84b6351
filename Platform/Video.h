// Movies: an Ogg file of one Theora picture stream and perhaps one Vorbis sound stream (docs/formats/movies.md).
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

struct sVideoFormat {
    i32 width, height;  // of the picture that is shown
    double frame_rate;  // pictures a second
    u32 sample_rate;    // of the sound; 0 for a silent movie
};

class Video {
public:
    virtual ~Video() = default;

    virtual const sVideoFormat& format() const = 0;
    // The next picture as colours 0xAARRGGBB, row by row from the top. False at the end, and at a picture that cannot
    // be decoded, after which damaged() says so.
    virtual bool next_frame(std::vector<u32>& pixels) = 0;
    // The sound, in order, as one channel: as many samples as there is room for, fewer at its end.
    virtual size_t read_sound(std::span<i16> samples) = 0;
    virtual bool damaged() const = 0;
};

// Through the file layer. None for a file that is missing or holds no picture stream.
std::unique_ptr<Video> video_open(std::string_view name);
