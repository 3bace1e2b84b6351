// The display: choosing a device, opening a mode on it, and what that device can do.
#pragma once

#include <span>

#include "Platform/Gpu/Pipeline.h"
#include "SDK/GEN/Shell/DisplayOptions.h"
#include "SDK/Render/Display/PixelFormat.h"

struct sSurface;

constexpr ErrorCode ERR_DEVICE_UNUSABLE = 0x20006002;
constexpr ErrorCode ERR_UNSUPPORTED_MODE = 0x20006005;
constexpr ErrorCode ERR_NO_BACK_BUFFER = 0x20006008;

constexpr u32 MODE_ANTIALIAS = 0x08;    // asks for smoothed edges; dropped, as no device here can give them
constexpr u32 MODE_KEEP_WINDOW = 0x80;  // the window is neither resized nor switched
constexpr u32 MODE_SINGLE_BUFFER = 0x1000;
constexpr u32 MODE_TRIPLE_BUFFER = 0x4000;

struct sDisplayMode {
    u32 flags = MODE_FULL_SCREEN | MODE_DOUBLE_BUFFER;
    i32 width = 640, height = 480;
    u32 bits = 16;                               // 16, 24 or 32
    const sPixelFormat* depth_format = nullptr;  // null for the one that suits `bits`
};

// DEVICE_HAL, DEVICE_HEL and DEVICE_REF are all the one OpenGL device, and there is never a second card for
// DEVICE_HAL2. DEVICE_NUL draws no primitives and needs no OpenGL.
struct sDeviceRequest {
    u32 devices = DEVICE_HAL2 | DEVICE_HAL | DEVICE_HEL;
    sDisplayMode mode;
};

enum class DeviceClass { None, Null, Hardware };

// The values of an enumeration that a device supports.
struct sCapabilitySet {
    u32 bits = 0;

    template <class Value>
    constexpr bool has(Value value) const
    {
        return static_cast<u32>(value) < 32 && (bits >> static_cast<u32>(value) & 1);
    }
};

enum class TextureType : u32 { Invalid, Rgb, Argb, ColourKeyed, BumpMap, Luminance };

// The three parts of a filter, as shader files number them.
enum class TexelFilter : u32 { Point = 1, Linear, Anisotropic };
enum class LevelFilter : u32 { None = 1, Point, Linear };

// All zero while no device is chosen.
struct sDisplayInfo {
    DeviceClass device_class = DeviceClass::None;
    bool renders_3d = false;
    bool specular = false;
    bool lod_bias = false;
    float pixel_centre_offset = 0.0f;

    u32 blend_level = 0;                               // 0 to 10: shader files say which level a blend program needs
    sCapabilitySet source_blends, destination_blends;  // BlendFactor
    sCapabilitySet stage_ops;                          // StageOp
    sCapabilitySet texture_types;                      // TextureType
    sCapabilitySet address_modes;                      // TextureAddress
    sCapabilitySet filters;                            // TextureFilter
    sCapabilitySet mag_filters, min_filters;           // TexelFilter
    sCapabilitySet mip_filters;                        // LevelFilter
    u32 max_anisotropy = 0;

    u32 texture_stages = 0, simultaneous_textures = 0, uv_sets = 0;
    i32 min_texture_size = 0, max_texture_size = 0;
    std::span<const PixelId> texture_formats;  // the preferred ones first
};

// Chooses the first device of the request that works and opens the mode on it. On failure everything is closed.
bool display_select_device(const sDeviceRequest& request);

// Opens another mode on the chosen device and makes its back buffer the render target. On failure no mode is open.
// The current mode is the request with its defaults filled in: full screen, double buffering, and video memory on a
// device that draws (system memory on the null device).
bool display_set_mode(const sDisplayMode& mode);

// Closes the mode and keeps the device.
void display_shutdown();

// Closes the device too, and lets go of the current camera.
void display_close();

const sDisplayInfo& display_get_info();

// These answer null while no mode is open. The back buffer keeps its picture when it is presented, so it is also what
// the player sees.
const sDisplayMode* display_get_mode();
const sPixelFormat* display_pixel_format();
sSurface* display_back_buffer();
sSurface* display_depth_buffer();

struct sVideoMemory {
    size_t total, free;  // bytes
};

// Surfaces are counted against a nominal total.
sVideoMemory display_get_video_memory();
