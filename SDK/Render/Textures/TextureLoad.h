// Loading image files (".ace") as textures and surfaces. A file loaded twice with the same options is shared.
#pragma once

#include <string>
#include <string_view>

#include "SDK/Render/Display/Display.h"
#include "SDK/Render/Display/Texture.h"

constexpr ErrorCode ERR_TEXTURE_NO_FILE = 0x20006020;
constexpr ErrorCode ERR_TEXTURE_BAD_FILE = 0x20006021;
constexpr ErrorCode ERR_TEXTURE_BAD_FORMAT = 0x20006022;
constexpr ErrorCode ERR_TEXTURE_NO_LOCK = 0x20006023;
constexpr ErrorCode ERR_TEXTURE_NO_DISPLAY = 0x20006024;  // or no level that fits the device

// Load flags. Data files hold these values.
constexpr u32 TEXLOAD_COLOUR_KEY = 0x1;        // pixel 0 is not drawn
constexpr u32 TEXLOAD_DISPLAY_FORMAT = 0x400;  // for pictures that are copied to the screen
constexpr u32 TEXLOAD_SYSTEM_MEMORY = 0x40000;
constexpr u32 TEXLOAD_TEXTURE = 0x80000;  // fitted to the device's limits, and mip-mapped
constexpr u32 TEXLOAD_MANAGED = 0x100000;
constexpr u32 TEXLOAD_16_BITS = 0x400000;        // even when 32-bit textures are allowed
constexpr u32 TEXLOAD_NO_PALETTE = 0x800000;     // a paletted image becomes a 16-bit one
constexpr u32 TEXLOAD_CUT_OUT = 0x1000000;       // a colour key will do where the device has no 1-bit alpha
constexpr u32 TEXLOAD_KEYED_FORMAT = 0x2000000;  // one without alpha, in which masked pixels are 0
constexpr u32 TEXLOAD_IGNORE_MASK = 0x4000000;
constexpr u32 TEXLOAD_IGNORE_ALPHA = 0x8000000;
constexpr u32 TEXLOAD_ALLOW_BUMP = 0x10000000;
constexpr u32 TEXLOAD_ALTERNATIVE_CODE = 0x20000000;  // reads the planar levels of a block-compressed file
constexpr u32 TEXLOAD_UNSHARED = 0x40000000;

constexpr u32 TEXLOAD_NO_BUMP_DEFAULT =
    TEXLOAD_TEXTURE | TEXLOAD_MANAGED | TEXLOAD_16_BITS | TEXLOAD_NO_PALETTE | TEXLOAD_CUT_OUT;  // 0x1D80000
constexpr u32 TEXLOAD_DEFAULT = TEXLOAD_NO_BUMP_DEFAULT | TEXLOAD_ALLOW_BUMP;                    // 0x11D80000

constexpr i32 ALL_LEVELS = -1;
constexpr i32 DETAIL_UNCHANGED = -1;

// The loader's start and end.
bool pixconv_init();
void pixconv_tidyup();

// An empty directory stands for the texture directory. Any stage can show any texture, so `stage` changes nothing.
Ref<sTexture> texture_load(std::string_view directory, std::string_view name, TextureType kind,
                           u32 flags = TEXLOAD_DEFAULT, u32 stage = 0, i32 first_level = 0,
                           i32 level_count = ALL_LEVELS);
Ref<sTexture> texture_load_simple(std::string_view name, TextureType kind, u32 flags = TEXLOAD_DEFAULT, u32 stage = 0,
                                  i32 first_level = 0, i32 level_count = ALL_LEVELS);

// Without a rectangle, the whole image; without a format, the device's best for the file.
Ref<sSurface> texture_load_surface(std::string_view directory, std::string_view name, u32 flags, i32 first_level = 0,
                                   i32 level_count = ALL_LEVELS, const sRect* part = nullptr,
                                   const sPixelFormat* format = nullptr);
Ref<sSurface> texture_load_by_name(std::string_view name, u32 flags, i32 first_level = 0, i32 level_count = ALL_LEVELS,
                                   const sPixelFormat* format = nullptr);

// One level, of the rectangle's size shifted right by `first_level`, with no content.
Ref<sTexture> texture_create_blank(TextureType kind, u32 flags, u32 stage, const sRect& size, i32 first_level = 0);

// Loads every mip-mapped texture again, without as many of its largest levels. The first value is for
// those loaded with TEXLOAD_KEYED_FORMAT.
bool texture_set_detail(i32 keyed_first_level, i32 other_first_level);

void texture_set_allow_32bit(bool allowed);

// Empty, or ending in a backslash. The view holds until the directory is set again.
void texture_set_dir(std::string_view path);
std::string_view texture_get_dir();
// The file that a load of this name from this directory reads, as the loads above find it: for a report.
std::string texture_file_path(std::string_view directory, std::string_view name);

// Sets the texture directory for the length of a scope.
class TextureDirScope {
public:
    explicit TextureDirScope(std::string_view path) : previous_(texture_get_dir()) { texture_set_dir(path); }
    TextureDirScope(const TextureDirScope&) = delete;
    TextureDirScope& operator=(const TextureDirScope&) = delete;
    ~TextureDirScope() { texture_set_dir(previous_); }

private:
    std::string previous_;
};
