// Preparing a picture for the way that the device samples it.
#pragma once

#include "UTILS/Forge/Image/Image.h"

constexpr float CUT_OUT_THRESHOLD = 0.5f;  // the alpha from which a pixel of a cut-out is there

// Half the size, at least one pixel.
Image image_halved(const Image& image);

// Gives invisible pixels the colour of what is near them, or filtering would draw a dark fringe round every edge.
void image_bleed(Image& image);

// The share of the pixels that a cut-out keeps.
float image_coverage(const Image& image);

// Scales alpha until the cut-out keeps that share, or trees would thin away with distance.
void image_match_coverage(Image& image, float coverage);

// Adds the fine pattern that hides the steps of a 16-bit surface: 4 bits a channel with alpha, otherwise 5, 6 and 5.
void image_dither(Image& image, bool with_alpha);
