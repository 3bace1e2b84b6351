// What the command line asks of the display. The renderer lies above the shell, so it looks here.
#pragma once

#include "Platform/Types.h"

// The devices that may be tried.
constexpr u32 DEVICE_HEL = 0x02;
constexpr u32 DEVICE_REF = 0x08;
constexpr u32 DEVICE_NUL = 0x10;
constexpr u32 DEVICE_HAL = 0x20;
constexpr u32 DEVICE_HAL2 = 0x80;

// The mode flags that options can change.
constexpr u32 MODE_WINDOWED = 0x0010;
constexpr u32 MODE_FULL_SCREEN = 0x0020;
constexpr u32 MODE_VIDEO_MEMORY = 0x0100;
constexpr u32 MODE_SYSTEM_MEMORY = 0x0200;
constexpr u32 MODE_DOUBLE_BUFFER = 0x2000;

struct sDisplayOptions {
    u32 device_flags = DEVICE_HAL2 | DEVICE_HAL | DEVICE_HEL;  // -dev
    u32 mode_flags = MODE_FULL_SCREEN | MODE_DOUBLE_BUFFER;    // -vm, as are the next three
    int width = 640;
    int height = 480;
    int bits_per_pixel = 16;
    bool allow_32bit_textures = false;  // -tex:32bit

    bool operator==(const sDisplayOptions&) const = default;
};

inline sDisplayOptions display_options;
