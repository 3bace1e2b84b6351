// A picture as the bytes of an image file (".ace").
#pragma once

#include <string>

#include "UTILS/Forge/Image/Indexed.h"

enum class AceAlpha {
    None,
    CutOut,  // each pixel is there or not; the width must be a multiple of 8
    Blended,
};

struct sAceOptions {
    AceAlpha alpha = AceAlpha::None;
    bool mips = true;     // the sides should then be powers of two
    bool dither = false;  // for smooth gradients that will be shown in 16 bits
    bool bleed = true;    // off where alpha is data, and the colour under it must be kept
};

std::string ace_encode(const Image& image, sAceOptions options = {});
std::string ace_encode(const sIndexedImage& image);
