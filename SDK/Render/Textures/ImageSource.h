// An open image file, checked, and the filling of a surface from it.
#pragma once

#include "SDK/Render/Display/Surface.h"
#include "SDK/Render/Textures/ImageFile.h"

struct sImageSource {
    Ref<sStream> stream;
    sImageFile file;
    u32 load_flags;
    ImageCode code;  // of its rows, once they are decoded

    sRect bounds() const { return {0, 0, static_cast<i32>(file.header.width), static_cast<i32>(file.header.height)}; }
};

std::optional<sImageSource> image_source_open(std::string_view path, u32 load_flags);

// Whether the part, which is in the pixels of the file's level 0, lies inside the image.
bool image_source_holds(const sImageSource& source, const sRect& part);

// Fills every level of the surface, the first from the file's `first_level`.
bool image_source_fill(sImageSource& source, sSurface& surface, const sRect& part, i32 first_level);
