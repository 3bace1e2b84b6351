// Large opaque textures in 256 colours. They are taken row by row, so that none is ever held whole as an Image.
#pragma once

#include "UTILS/Forge/Image/Image.h"

struct sIndexedImage {
    int side;
    std::vector<Colour> palette;
    std::vector<std::vector<u8>> levels;  // the whole mip chain
};

class IndexedImageBuilder {
public:
    // The side is a power of two.
    explicit IndexedImageBuilder(int side);

    // From the top down.
    void add_rows(const Image& band);

    // The palette is chosen among the colours of a 16-bit texture, which is what the game makes of it.
    sIndexedImage finish() const;

private:
    struct sLevel {
        std::vector<u16> texels;
        std::vector<Rgba> next_row;  // of the level after it, summed so far
    };

    void add_row(std::span<const Rgba> row, size_t level_index);

    int side_;
    std::vector<sLevel> levels_;
};
