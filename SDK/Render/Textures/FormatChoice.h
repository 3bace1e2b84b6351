// Which of the device's formats an image of a given code is loaded into.
#pragma once

#include <optional>

#include "SDK/Render/Display/PixelFormat.h"
#include "SDK/Render/Textures/ImageFormat.h"

struct sFormatChoice {
    const sPixelFormat* format;
    bool colour_keyed;  // the format has no alpha, so pixel 0 stands for a masked one
};

// Nothing, with ERR_TEXTURE_BAD_FORMAT, when the device has none that will do.
std::optional<sFormatChoice> texfmt_choose(ImageCode code, u32 load_flags);
