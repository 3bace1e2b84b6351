// Writes the game's sound files.
#pragma once

#include <span>
#include <string>

#include "Platform/Types.h"

// The bytes of a mono IMA ADPCM file.
std::string adpcm_encode_file(std::span<const i16> samples, u32 rate);
