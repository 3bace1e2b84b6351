// Cuts lines and triangles of the vertex batch to the view volume: by near and far, left and right, then top and
// bottom. The vertices at the cuts are added to the batch. Only this folder uses it.
#pragma once

#include <span>

#include "Platform/Types.h"

// A longer list is clipped piece by piece. Whole triangles and whole lines fill a piece.
constexpr u32 CLIP_PIECE_INDICES = 768;

// A pair of planes cuts a triangle at up to 4 points and into up to 3 triangles.
constexpr u32 CLIP_ROOM = CLIP_PIECE_INDICES / 3 * (4 + 3 * 4 + 9 * 4);

// The answer lasts until the next call.
std::span<const u16> clip_triangles(std::span<const u16> indices);
std::span<const u16> clip_lines(std::span<const u16> indices);
