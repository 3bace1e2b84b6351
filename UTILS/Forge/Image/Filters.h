// Changes to a whole picture. Distances are in pixels.
#pragma once

#include "UTILS/Forge/Image/Noise.h"
#include "UTILS/Forge/Image/Painting.h"

// Bell-shaped; most of a pixel stays within the radius.
void image_blur(Image& image, Vec2 radius, Edge edge);

// Lights the picture from the top left as if it were a relief: what is bright in `heights` stands `depth` higher.
void image_emboss(Image& image, const Image& heights, float depth, Edge edge);

// Pushes the pixels about, by up to `distance`.
void image_warp(Image& image, float distance, const sNoiseGrid& grid, int octaves, Edge edge);

// Keeps what is under the bright parts of the mask.
void image_mask(Image& image, const Image& mask);

// Replaces each colour by the ramp's at its brightness.
void image_recolour(Image& image, const Ramp& ramp);

// Puts a blurred silhouette behind what the picture shows: a shadow or a glow.
void image_shadow(Image& image, Vec2 offset, float radius, Rgba colour, Edge edge);

// Makes each pixel lighter or darker by up to the given share.
void image_grain(Image& image, float strength, u32 seed);
