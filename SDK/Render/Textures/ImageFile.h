// The steps by which an image file (".ace") is read, in the order of the file. Each also leaves its outcome in
// `image_status`.
#pragma once

#include <vector>

#include "SDK/GEN/Streams/Stream.h"
#include "SDK/Render/Textures/ImageFormat.h"

enum class ImageStatus {
    Ok = 0,
    Damaged = 1,  // the stream failed, or a number in it is out of bounds
    BadVersion = 3,
};

inline ImageStatus image_status = ImageStatus::Ok;

struct sImageHeader {
    u32 flags;  // IMAGE_
    u32 width, height;
    ImageCode code;
    u32 plane_count, palette_count;
    ImageCode alternative_code;   // of a block-compressed image once it is decoded
    bool has_alternative_levels;  // its two smallest levels are rows of that code

    u32 level_count() const { return flags & IMAGE_HAS_MIPS ? image_chain_length(width) : 1; }
};

struct sImagePalette {
    u32 entry_count, entry_size;
    ImagePaletteKind kind;
    std::vector<u8> data;
};

struct sImageFile {
    sImageHeader header = {};
    std::vector<u32> plane_bits;
    std::vector<sImagePalette> palettes;
    std::vector<std::vector<u32>> offsets;  // for each level: of each row, or of its one block
};

ImageStatus image_read_header(sStream& stream, sImageHeader& header);
ImageStatus image_read_planes(sStream& stream, sImageFile& image);
ImageStatus image_read_palettes(sStream& stream, sImageFile& image);
ImageStatus image_read_palette_data(sStream& stream, sImageFile& image);
ImageStatus image_read_level_tables(sStream& stream, sImageFile& image);
ImageStatus image_skip_level_tables(sStream& stream, const sImageFile& image);

// From the header to the level tables.
ImageStatus image_read_description(sStream& stream, sImageFile& image);

// Whether the planes are those that the code calls for.
bool image_planes_match(const sImageFile& image, ImageCode code);

// The first goes to the row and reads its plane 0; the second reads on from wherever the stream is.
ImageStatus image_read_row(sStream& stream, const sImageFile& image, u32 level, u32 row, std::span<u8> buffer);
ImageStatus image_read_plane_row(sStream& stream, const sImageFile& image, u32 level, u32 plane, std::span<u8> buffer);

ImageStatus image_read_level_block(sStream& stream, const sImageFile& image, u32 level, std::span<u8> buffer);
ImageStatus image_seek(sStream& stream, u32 offset);
