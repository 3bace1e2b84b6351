// Why a terrain file was refused.
#pragma once

#include "SDK/GEN/Base/Errors.h"

constexpr ErrorCode ERR_TERRAIN_SAMPLES = 0x2000E001;  // also any damage that has no code of its own
constexpr ErrorCode ERR_TERRAIN_FLAG_BUFFER = 0x2000E002;
constexpr ErrorCode ERR_TERRAIN_HEIGHT_BUFFER = 0x2000E003;
constexpr ErrorCode ERR_TERRAIN_ERROR_BUFFER = 0x2000E004;
constexpr ErrorCode ERR_TERRAIN_NORMAL_BUFFER = 0x2000E005;
constexpr ErrorCode ERR_TERRAIN_COLOUR_BUFFER = 0x2000E006;  // or the dark buffer
constexpr ErrorCode ERR_TERRAIN_SHADER = 0x2000E007;
constexpr ErrorCode ERR_TERRAIN_PATCH_SET = 0x2000E009;
constexpr ErrorCode ERR_TERRAIN_TRANSFER = 0x2000E00D;

// Fails with `code`, unless a step within has left a closer reason: a terrain code, or a full heap.
inline Failure terrain_fail(ErrorCode code)
{
    const bool explained = engine_last_error == ERR_OUT_OF_MEMORY
                           || (engine_last_error >= ERR_TERRAIN_SAMPLES && engine_last_error <= ERR_TERRAIN_TRANSFER);
    return fail(explained ? engine_last_error : code);
}
